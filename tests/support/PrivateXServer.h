#pragma once

#include "support/TestEnvironment.h"

#include <QApplication>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QtTest>

// An X server (Xvfb) of the test's own, for a test that needs real windows with their
// activation and must not share them with the tests running beside it. Started before
// the application object: it points DISPLAY at the new server and the platform at xcb.
class PrivateXServer
{
public:
    PrivateXServer() = default;
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer &) = delete;
    PrivateXServer &operator=(const PrivateXServer &) = delete;

    // Starts the server on the first free display with one screen of the given size;
    // true once it accepts clients.
    bool start(const QSize &size = QSize(1280, 1024));
    QString display() const { return name; }

private:
    QProcess process;
    QString name;
};

// Like QUILLOR_TEST_MAIN, on an X server of the test's own: windows are activated as on
// a desktop (a window shown minimised does not take the focus, as it does on the
// offscreen platform), and no test running beside it takes the focus away.
#define QUILLOR_TEST_MAIN_PRIVATE_X(TestObject) QUILLOR_TEST_MAIN_PRIVATE_X_SIZED(TestObject, 1280, 1024)

// The same on a screen of the given size.
#define QUILLOR_TEST_MAIN_PRIVATE_X_SIZED(TestObject, width, height)                  \
    int main(int argc, char *argv[])                                                   \
    {                                                                                  \
        TestEnvironment::prepare();                                                    \
        PrivateXServer server;                                                         \
        if (!server.start(QSize(width, height))) {                                     \
            qCritical("no X server could be started");                                 \
            return 1;                                                                  \
        }                                                                              \
        QApplication app(argc, argv);                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                       \
        TestObject tc;                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                     \
        return QTest::qExec(&tc, argc, argv);                                          \
    }
