/*
 * Reruns the current test function in a child process and turns the outcome into the parent's
 * result. verify() marks the child through an environment variable and passes it the function name
 * and data row; in the child, inChild() sees the mark and caps the memory before the checks run.
 */
#include "GuardedRun.h"

#include "MemoryCap.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

namespace {
const char childVariable[] = "QUILLOR_GUARDED_CHILD";
}

bool GuardedRun::inChild()
{
    // Evaluated once per process, so later calls do not apply the cap again.
    static const bool child = [] {
        if (!qEnvironmentVariableIsSet(childVariable))
            return false;
        MemoryCap::above(rlim_t(1) << 30);
        return true;
    }();
    return child;
}

void GuardedRun::verify(int seconds, const QMap<QString, QString> &extra)
{
    QString test = QString::fromLatin1(QTest::currentTestFunction());
    // For function fifo and row empty the argument becomes fifo:empty, so just that row runs.
    if (QTest::currentDataTag())
        test += QLatin1Char(':') + QString::fromLocal8Bit(QTest::currentDataTag());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator takes no cap on the data segment: there no one allocation
    // may take 1 GB instead, and one that would fails as it would under the cap.
    QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    if (!asan.isEmpty())
        asan += QLatin1Char(':');
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       asan + QStringLiteral("max_allocation_size_mb=1024:allocator_may_return_null=1"));
#endif
    // Inserted last, so the caller's values win over inherited ones.
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        environment.insert(it.key(), it.value());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), { test });
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    if (!child.waitForFinished(seconds * 1000)) {
        child.kill();
        // Waits for the killed child to end, so the output it left can go into the message.
        child.waitForFinished();
        QFAIL(qPrintable(QStringLiteral("%1 did not end within %2 s:\n%3")
                             .arg(test)
                             .arg(seconds)
                             .arg(QString::fromLocal8Bit(child.readAll()))));
    }
    // The exit code means something only after a normal exit, so a crash is checked for first.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(QStringLiteral("%1 failed in its child process:\n%2")
                            .arg(test, QString::fromLocal8Bit(child.readAll()))));
}
