/*
 * Runs a program in a temporary home under an environment built from nothing but a fixed list, so
 * the caller's own settings stay out of it. The usual order is to seed the home with one of the
 * two login states, adjust `environment`, call start(), then poll output() and mapped() while the
 * program runs. waitForEnd() comes before the exit is judged. What the program prints gathers in
 * `log`, which output() extends and returns.
 */
#include "QuillorProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

QuillorProcess::QuillorProcess()
{
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    // XDG_RUNTIME_DIR has to be private to its owner, and mkpath() leaves the mode to the umask,
    // hence the chmod that follows.
    QDir().mkpath(runtime);
    ::chmod(QFile::encodeName(runtime).constData(), 0700);
    const QList<std::pair<QString, QString>> variables = {
        {"HOME", home.path()},
        {"XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share"))},
        {"XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config"))},
        {"XDG_CACHE_HOME", home.filePath(QStringLiteral(".cache"))},
        {"XDG_RUNTIME_DIR", runtime},
        {"DISPLAY", qEnvironmentVariable("DISPLAY")},
        {"PATH", qEnvironmentVariable("PATH")},
        {"LANG", QStringLiteral("C.UTF-8")},
        {"TZ", QStringLiteral("UTC")},
        {"QT_QPA_PLATFORM", QStringLiteral("xcb")},
        {"LSAN_OPTIONS", qEnvironmentVariable("LSAN_OPTIONS")},
    };
    for (const auto &[name, value] : variables)
        environment.insert(name, value);
    // Error output lands in the same stream, so readAll() in output() picks up both in the order
    // they came.
    process.setProcessChannelMode(QProcess::MergedChannels);
}

QuillorProcess::~QuillorProcess()
{
    // The child has to be gone before `home` is destroyed, or it could still write into the folder
    // while QTemporaryDir removes it.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
}

QString QuillorProcess::build()
{
    // Two levels up from the folder of the running test: /b/tests/app becomes /b.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../.."));
}

QString QuillorProcess::program()
{
    return build() + QStringLiteral("/bin/quillor");
}

QString QuillorProcess::fakeLibrary()
{
    return build() + QStringLiteral("/lib/libfaketdjson.so");
}

QString QuillorProcess::data() const
{
    return home.filePath(QStringLiteral(".local/share/quillor"));
}

bool QuillorProcess::writeFile(const QString &path, const QByteArray &content, int mode)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        return false;
    file.close();
    // Creating a file is subject to the umask and truncating keeps an old mode, so the exact mode
    // is set afterwards.
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

bool QuillorProcess::rememberFakeLogin(const QByteArray &settings)
{
    // The folder and two configuration files start out readable by others, so a test can see the
    // program narrow them to 0700 and 0600. `settings` is appended as it is, so each entry needs
    // its own newline.
    if (!QDir().mkpath(data()) || ::chmod(QFile::encodeName(data()).constData(), 0755) != 0)
        return false;
    return writeFile(data() + QStringLiteral("/quillor.conf"),
                     "[Settings]\nAutoSignIn=yes\nLanguage=en\nLogin=+15550100\nMainWindowVisible=yes\n"
                     "SavePassword=yes\nWasConnected=yes\n" + settings,
                     0644)
        && writeFile(data() + QStringLiteral("/telegram.conf"),
                     "api_id = 12345\napi_hash = 0123456789abcdef0123456789abcdef\n", 0644)
        // The session the fake Telegram kept for that account: ready without a code.
        && writeFile(data() + QStringLiteral("/tdlib/15550100/fake-telegram-session"), "15550100", 0600);
}

bool QuillorProcess::signedOut()
{
    return writeFile(data() + QStringLiteral("/quillor.conf"),
                     "[Settings]\nAutoSignIn=no\nLanguage=en\nLogin=+15550100\nMainWindowVisible=yes\n"
                     "WasConnected=no\n",
                     0600)
        && writeFile(data() + QStringLiteral("/telegram.conf"),
                     "api_id = 12345\napi_hash = 0123456789abcdef0123456789abcdef\n", 0600);
}

bool QuillorProcess::start(const QString &executable, const QStringList &arguments, const QString &folder)
{
    // QProcess takes a copy here: later changes to `environment` do not reach the running child.
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder.isEmpty() ? home.path() : folder);
    // pid() and mapped() refer to `executable` itself, so a wrapper such as a shell must exec the
    // program, which keeps the process ID.
    process.start(executable.isEmpty() ? program() : executable, arguments);
    return process.waitForStarted();
}

QString QuillorProcess::output()
{
    // readAll() hands out each byte once, so the text is accumulated for repeated calls.
    log += QString::fromLocal8Bit(process.readAll());
    return log;
}

QStringList QuillorProcess::mapped(const QString &name) const
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(process.processId()));
    // The explanation makes the list non-empty, so a check that a library is absent does not pass
    // for a process that has gone.
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("no map of process %1").arg(process.processId())};
    QStringList lines;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        // Matching starts after the last slash, so folder names do not count, and anonymous
        // mappings are skipped. libfaketdjson.so matches "tdjson" but not "libtdjson".
        const int slash = line.lastIndexOf('/');
        if (slash >= 0 && line.mid(slash + 1).contains(name.toLocal8Bit()))
            lines.append(QString::fromLocal8Bit(line));
    }
    return lines;
}

bool QuillorProcess::waitForEnd(int milliseconds)
{
    const bool ended = process.waitForFinished(milliseconds);
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    // Collects what was printed up to the end, so a failure message has the whole log.
    output();
    return ended;
}

bool QuillorProcess::endedCleanly() const
{
    // Call it after the end: QProcess has no valid exit code before. A killed program counts as
    // crashed, so it fails here.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString QuillorProcess::exitText() const
{
    if (process.state() != QProcess::NotRunning)
        return QStringLiteral("running");
    return process.exitStatus() == QProcess::NormalExit ? QStringLiteral("exit code %1").arg(process.exitCode())
                                                        : QStringLiteral("crashed");
}
