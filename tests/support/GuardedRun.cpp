#include "GuardedRun.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <sys/resource.h>

namespace {
const char childVariable[] = "QUILLOR_GUARDED_CHILD";

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
// The data segment in use now, from /proc; 0 when unknown.
[[maybe_unused]] rlim_t dataInUse()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmData:"))
            return rlim_t(line.mid(7).trimmed().split(' ').value(0).toULongLong()) * 1024;
    }
    return 0;
}

// The sanitizers reserve vast shadow mappings; there only the time limit applies.
void capMemory()
{
    const rlim_t inUse = dataInUse();
    if (inUse == 0)
        return;
    const rlimit limit { inUse + (rlim_t(1) << 30), inUse + (rlim_t(1) << 30) };
    setrlimit(RLIMIT_DATA, &limit);
}
#else
void capMemory() {}
#endif
}

bool GuardedRun::inChild()
{
    static const bool child = [] {
        if (!qEnvironmentVariableIsSet(childVariable))
            return false;
        capMemory();
        return true;
    }();
    return child;
}

void GuardedRun::verify(int seconds, const QMap<QString, QString> &extra)
{
    QString test = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        test += QLatin1Char(':') + QString::fromLocal8Bit(QTest::currentDataTag());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        environment.insert(it.key(), it.value());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), { test });
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    if (!child.waitForFinished(seconds * 1000)) {
        child.kill();
        child.waitForFinished();
        QFAIL(qPrintable(QStringLiteral("%1 did not end within %2 s:\n%3")
                             .arg(test)
                             .arg(seconds)
                             .arg(QString::fromLocal8Bit(child.readAll()))));
    }
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(QStringLiteral("%1 failed in its child process:\n%2")
                            .arg(test, QString::fromLocal8Bit(child.readAll()))));
}
