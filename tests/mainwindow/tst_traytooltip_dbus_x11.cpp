#include "support/TestMain.h"

#include "mainwindow/TrayIcon.h"
#include "support/FakeDesktop.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QSystemTrayIcon>
#include <QTextDocument>

namespace {
// The tool tip of a status-notifier item as a host reads it from the bus.
struct HostToolTip
{
    QString title;
    QString subtitle;
};

HostToolTip readToolTip(const QString &service)
{
    QDBusMessage get = QDBusMessage::createMethodCall(service, QStringLiteral("/StatusNotifierItem"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << QStringLiteral("org.kde.StatusNotifierItem") << QStringLiteral("ToolTip");
    // Our own item answers: the event loop must run meanwhile.
    QDBusPendingReply<QDBusVariant> reply = QDBusConnection::sessionBus().asyncCall(get);
    if (!QTest::qWaitFor([&] { return reply.isFinished(); }, 5000) || reply.isError())
        return {QStringLiteral("<no answer>"), QString()};
    const QDBusArgument argument = reply.value().variant().value<QDBusArgument>();
    HostToolTip tip;
    QString iconName;
    argument.beginStructure();
    argument >> iconName;
    argument.beginArray();
    while (!argument.atEnd()) {
        int width = 0;
        int height = 0;
        QByteArray pixels;
        argument.beginStructure();
        argument >> width >> height >> pixels;
        argument.endStructure();
    }
    argument.endArray();
    argument >> tip.title >> tip.subtitle;
    argument.endStructure();
    return tip;
}
}

// The tray icon on a desktop with a status-notifier tray: the watcher runs on the
// private bus, and the tool tip is read where a host reads it.
class TestTrayToolTip : public QObject
{
    Q_OBJECT

private:
    FakeDesktop desktop;

private Q_SLOTS:
    void initTestCase()
    {
        // Before anything asks whether there is a tray: the toolkit asks only once.
        QVERIFY(desktop.start({QStringLiteral("watcher")}));
        QGuiApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(QSystemTrayIcon::isSystemTrayAvailable());
    }

    void ownName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        // Worked out by hand: < > & as U+2039, U+203A, U+FF06.
        QTest::newRow("tags") << "<b>x</b>" << "Quillor\n\u2039b\u203Ax\u2039/b\u203A (Online)";
        QTest::newRow("entity") << "&amp;" << "Quillor\n\uFF06amp; (Online)";
        QTest::newRow("line feed") << "a\nb" << "Quillor\na\nb (Online)";
        QTest::newRow("picture") << "<img src=\"/tmp/picture.png\">"
                                 << "Quillor\n\u2039img src=\"/tmp/picture.png\"\u203A (Online)";
        QTest::newRow("plain") << "Ann Lee" << "Quillor\nAnn Lee (Online)";
    }

    // The host gets the whole text as the tool tip's title, and no subtitle. Whether it
    // shows the title as plain text, reads it as markup when it looks like markup, or
    // always reads it as markup, it shows the same: there is nothing of markup in it.
    void ownName()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QWidget window;
        TrayIcon tray(&window);
        tray.show();
        QTRY_VERIFY(!desktop.trayItems().isEmpty());
        tray.setSession(3);
        tray.setName(name);
        const HostToolTip tip = readToolTip(desktop.trayItems().last().section(QLatin1Char('/'), 0, 0));
        QCOMPARE(tip.title, title);
        QCOMPARE(tip.subtitle, QString());
        QVERIFY(!Qt::mightBeRichText(tip.title));
        QTextDocument asMarkup;
        asMarkup.setHtml(QStringLiteral("<p style=\"white-space:pre-wrap\">") + tip.title + QStringLiteral("</p>"));
        QCOMPARE(asMarkup.toPlainText(), tip.title);
    }
};

QUILLOR_TEST_MAIN(TestTrayToolTip)
#include "tst_traytooltip_dbus_x11.moc"
