/*
 * Prepares the surroundings of the alert tests and stands in for the mouse. Screens are chosen
 * through the environment before the application starts, and a skin is written to the data
 * directory and then selected in the settings. Pointer events are built by hand and sent
 * synchronously to the alert, so their effects are in place when a helper returns and the real
 * cursor plays no part.
 */
#include "AlertFixture.h"

#include "contacts/Notification.h"
#include "foundation/Settings.h"
#include "foundation/UserPaths.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QMouseEvent>

namespace {
void writeImage(const QString &path, const QSize &size, const QColor &colour)
{
    // The alpha channel is needed for the clear border image, which would turn opaque in a format
    // without one.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    // QImage::save() does not create missing folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    image.save(path, "PNG");
}
}

void AlertFixture::useFixedScreens()
{
    const QByteArray config = QFile::encodeName(TestEnvironment::sourceDir()) + "/tests/contacts/screen-1920x1080.json";
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
}

void AlertFixture::useFlatSkin()
{
    const QString folder = UserPaths::dataDirectory() + QStringLiteral("/skins/flatalerts");
    writeImage(folder + QStringLiteral("/notify/notifybg.png"), QSize(148, 120), Qt::white);
    writeImage(folder + QStringLiteral("/notify/notifyborder.png"), QSize(148, 120), Qt::transparent);
    writeImage(folder + QStringLiteral("/notify/notifyclose.png"), QSize(13, 13), QColor(255, 0, 0));
    writeImage(folder + QStringLiteral("/notify/notifycloseactive.png"), QSize(13, 13), QColor(0, 255, 0));
    // The skin folder exists by now, because writing the images into its notify subfolder created
    // both.
    QFile conf(folder + QStringLiteral("/skin.conf"));
    if (conf.open(QIODevice::WriteOnly | QIODevice::Truncate))
        conf.write("NotifyTextColor=0,0,0\nNotifyLinkColor=0,0,255\n");
    conf.close();
    Settings::setGroup(QStringLiteral("Settings"));
    // Selected last, when the images and the configuration are already on disk.
    Settings::setSkinName(QStringLiteral("flatalerts"));
}

void AlertFixture::useDefaultSkin()
{
    Settings::setGroup(QStringLiteral("Settings"));
    Settings::setSkinName(QStringLiteral("default"));
}

void AlertFixture::enter(Notification *alert)
{
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), alert->mapToGlobal(QPointF(1, 1)));
    QApplication::sendEvent(alert, &event);
}

void AlertFixture::leave(Notification *alert)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(alert, &event);
}

void AlertFixture::move(Notification *alert, const QPoint &at)
{
    // No button is held, so this is a hover and not a drag. The position is relative to the alert
    // itself.
    QMouseEvent event(QEvent::MouseMove, QPointF(at), alert->mapToGlobal(QPointF(at)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(alert, &event);
}

void AlertFixture::press(Notification *alert, const QPoint &at, Qt::MouseButton button)
{
    // The button appears twice: as the one that caused the event and in the set of those now held.
    // No release follows.
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(at), alert->mapToGlobal(QPointF(at)), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(alert, &event);
}

void AlertFixture::flushDeletes()
{
    // Deferred deletes are otherwise left to the event loop, and naming the type sends them now,
    // for all objects. Pointers to objects deleted this way dangle afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QImage AlertFixture::paint(Notification *alert)
{
    // Placing comes first so that the grab sees the full 120 pixels, the height of the flat skin's
    // background. The RGB32 copy has no alpha, so tests compare plain colours.
    alert->place(120);
    return alert->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
