/*
 * Sets up what a conversation window test needs and records what the window does. Static helpers
 * show a window, choose the locale and translation, and answer modal dialogs from a timer;
 * SignalRecorder turns signals into strings that can be compared, and OpenedFiles diverts file
 * URLs into a list. Locale, translator and URL handler belong to the whole process, so what one
 * test sets stays in force for the next until it is changed.
 */
#include "ChatFixture.h"

#include "TestSettings.h"
#include "foundation/DataDirectory.h"

#include <QDesktopServices>
#include <QLocale>
#include <QTranslator>
#include <QtTest>

std::unique_ptr<ChatWindow> ChatFixture::shownWindow(const QString &mail, const QString &title, QSize size)
{
    auto window = std::make_unique<ChatWindow>(mail, title);
    window->resize(size);
    window->show();
    window->activateWindow();
    // A timeout only warns, and the window is returned all the same, so a test that depends on
    // focus may fail later than this point.
    if (!QTest::qWaitForWindowExposed(window.get()) || !QTest::qWaitForWindowActive(window.get()))
        qWarning("ChatFixture: the window did not become active");
    return window;
}

QTranslator &ChatFixture::english()
{
    // installTranslator() does not take ownership, so the translator must outlive every window
    // that uses it; a function static does.
    static QTranslator translator;
    return translator;
}

bool ChatFixture::useEnglish()
{
    QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
    // The translator stays empty until a load succeeds, so later calls skip the file, while a
    // failed load is tried again.
    if (english().isEmpty() && !english().load(QStringLiteral("translations/quillor_en"), dataDirectory()))
        return false;
    return QCoreApplication::installTranslator(&english());
}

// Call this before the step that opens the dialog, because a dialog's exec() blocks its caller.
// The timer still fires inside the dialog's nested event loop. 400 tries at 5 ms make the two
// seconds; the 400th empty tick brings the count to 0, warns and ends the wait without calling
// act.
void ChatFixture::onModal(std::function<void(QWidget *)> act)
{
    auto *poll = new QTimer(qApp);
    poll->setObjectName(QStringLiteral("ChatFixture::onModal"));
    poll->setInterval(5);
    auto tries = std::make_shared<int>(400);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, tries, act = std::move(act)] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            if (--*tries > 0)
                return;
            qWarning("ChatFixture: no modal dialog came");
        }
        // The timer stops before act runs: act may spin an event loop itself, and a live timer
        // would call it again. Deletion is deferred because the timer is still emitting.
        poll->stop();
        poll->deleteLater();
        if (modal)
            act(modal);
    });
    poll->start();
}

void ChatFixture::stopWaitingForModals()
{
    // The name must stay the same as the one set in onModal(), as it is how the timers are found.
    qDeleteAll(qApp->findChildren<QTimer *>(QStringLiteral("ChatFixture::onModal"), Qt::FindDirectChildrenOnly));
}

void ChatFixture::useAmericanDates()
{
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    TestSettings::put(QStringLiteral("ChatSize"), QString());
    TestSettings::put(QStringLiteral("Sounds"), QStringLiteral("no"));
}

// The window is the parent, so the recorder and its calls are gone once the window is destroyed.
SignalRecorder::SignalRecorder(ChatWindow *window) : QObject(window)
{
    auto add = [this](const QString &call) { calls.append(call); };
    connect(window, &ChatWindow::closeChat, this, [add](QString mail) { add("closeChat(" + mail + ")"); });
    connect(window, &ChatWindow::sendMessage, this,
            [add](QString mail, QString text) { add("sendMessage(" + mail + "," + text + ")"); });
    connect(window, &ChatWindow::seen, this, [add](QString mail) { add("seen(" + mail + ")"); });
    connect(window, &ChatWindow::userTyping, this, [add](QString mail, bool on) {
        add("userTyping(" + mail + "," + (on ? "true" : "false") + ")");
    });
    connect(window, &ChatWindow::requestOlder, this, [add](QString mail, qint64 fromId) {
        add("requestOlder(" + mail + "," + QString::number(fromId) + ")");
    });
    connect(window, &ChatWindow::draft, this,
            [add](QString mail, QString text) { add("draft(" + mail + "," + text + ")"); });
    connect(window, &ChatWindow::requestFile, this,
            [add](int fileId) { add("requestFile(" + QString::number(fileId) + ")"); });
    connect(window, &ChatWindow::optionsRequested, this, [add, window](QWidget *over) {
        add(over == window ? QStringLiteral("optionsRequested(window)") : QStringLiteral("optionsRequested(other)"));
    });
    connect(window, &ChatWindow::requestDeleteOptions, this, [add](QString mail, qint64 id) {
        add("requestDeleteOptions(" + mail + "," + QString::number(id) + ")");
    });
    connect(window, &ChatWindow::deleteMessage, this, [add](QString mail, qint64 id, bool revoke) {
        add("deleteMessage(" + mail + "," + QString::number(id) + "," + (revoke ? "true" : "false") + ")");
    });
}

QStringList SignalRecorder::named(const QString &name) const
{
    QStringList found;
    for (const QString &call : calls) {
        // The bracket belongs to the match, so "request" does not find "requestOlder(1001,5)".
        if (call.startsWith(name + QLatin1Char('(')))
            found.append(call);
    }
    return found;
}

// The handler is looked up by the slot name "open", so renaming the slot breaks it. A scheme has
// one handler, so a second instance alive at once would take over from the first.
OpenedFiles::OpenedFiles()
{
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

OpenedFiles::~OpenedFiles()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void OpenedFiles::open(const QUrl &url)
{
    paths << url.toLocalFile();
}
