#pragma once

#include <QProcess>
#include <QString>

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

    // Starts the server on the first free display; true once it accepts clients.
    bool start();
    QString display() const { return name; }

private:
    QProcess process;
    QString name;
};
