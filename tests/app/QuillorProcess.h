#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// The built quillor program, started as a user starts it: a home folder of its own, on
// the X server of scripts/test, without a session bus.
class QuillorProcess
{
public:
    QuillorProcess();
    ~QuillorProcess();
    QuillorProcess(const QuillorProcess &) = delete;
    QuillorProcess &operator=(const QuillorProcess &) = delete;

    // The build tree, its program and the fake Telegram's library.
    static QString build();
    static QString program();
    static QString fakeLibrary();

    bool isValid() const { return home.isValid(); }
    QString homePath() const { return home.path(); }
    // ~/.local/share/quillor of that home.
    QString data() const;

    // Writes the file with the content and mode, making its folder.
    static bool writeFile(const QString &path, const QByteArray &content, int mode);
    // Signed in at the last end on the fake's account (+1 555 0100), remembered and
    // automatic, with a session the fake kept: the next start signs in by itself.
    // `settings` is added to the [Settings] group.
    bool rememberFakeLogin(const QByteArray &settings = QByteArray());
    // A sign-in form with the fake's number filled in, not signing in by itself.
    bool signedOut();

    // The environment of the program; set a variable before start().
    QProcessEnvironment environment;
    // Starts `executable` (default: the built program) in `folder` (default: the home).
    bool start(const QString &executable = QString(), const QStringList &arguments = {},
               const QString &folder = QString());
    qint64 pid() const { return process.processId(); }
    bool isRunning() const { return process.state() == QProcess::Running; }
    // What it printed so far.
    QString output();
    // The lines of the program's memory map that name a file whose name holds `name`.
    QStringList mapped(const QString &name) const;
    // Waits for the program to end; kills it when it does not within the time.
    bool waitForEnd(int milliseconds);
    bool endedCleanly() const;
    QString exitText() const;

private:
    QTemporaryDir home;
    QProcess process;
    QString log;
};
