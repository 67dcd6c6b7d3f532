/*
 * Puts the main window together from a central view, menu bar, tray icon and banner, and turns
 * menu choices, window events and session signals into calls on them. Menu actions sit in one map
 * keyed by number; the same number selects the action's text, its state and its branch in the
 * handler. Construction order matters: settings and translators come before any child widget, the
 * view and tray before the menu that uses them, and copies of the original palette and font before
 * the first skin. A flag set on the way out keeps the final hiding of the window from being stored
 * as the user's wish.
 */
#include "mainwindow/MainWindow.h"

#include "contacts/Banner.h"
#include "contacts/ContactList.h"
#include "foundation/ArchiveLock.h"
#include "foundation/BringToFront.h"
#include "foundation/DataDirectory.h"
#include "foundation/Language.h"
#include "foundation/ModalRun.h"
#include "foundation/Settings.h"
#include "foundation/StatusIcon.h"
#include "foundation/UserPaths.h"
#include "foundation/WindowFit.h"
#include "foundation/WindowTheme.h"
#include "mainwindow/CursorImages.h"
#include "mainwindow/MainView.h"
#include "mainwindow/PasswordDialog.h"
#include "mainwindow/TrayIcon.h"
#include "options/OptionsDialog.h"
#include "telegram/TelegramConnection.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

namespace {
// The current group is state shared through Settings, so methods choose it again before they touch
// entries instead of relying on an earlier call.
void selectGroup()
{
    Settings::setGroup(QStringLiteral("Settings"));
}

// The palette keys of a skin, in look-up order, with the role each sets.
struct RoleKey
{
    // The middle part of a settings key: "Base" in the active group is looked up as
    // "WActiveBaseColor".
    const char *name;
    QPalette::ColorRole role;
};
// "Background" and "Foreground" are the key names for Window and WindowText. No role occurs twice,
// so the order does not affect the resulting palette.
const RoleKey roleKeys[] = {
    {"Base", QPalette::Base},
    {"Light", QPalette::Light},
    {"HighlightedText", QPalette::HighlightedText},
    {"Midlight", QPalette::Midlight},
    {"Background", QPalette::Window},
    {"Button", QPalette::Button},
    {"Dark", QPalette::Dark},
    {"Mid", QPalette::Mid},
    {"Shadow", QPalette::Shadow},
    {"Highlight", QPalette::Highlight},
    {"Text", QPalette::Text},
    {"ButtonText", QPalette::ButtonText},
    {"Foreground", QPalette::WindowText},
};
}

MainWindow::MainWindow(QWidget *parent) : QWidget(parent)
{
    Settings::load();
    selectGroup();

    appTranslator = new QTranslator(qApp);
    qtTranslator = new QTranslator(qApp);
    // Qt asks the translator installed last first, so the program's own texts win over Qt's where
    // both have an entry.
    QCoreApplication::installTranslator(qtTranslator);
    QCoreApplication::installTranslator(appTranslator);

    // On a first run no language is stored. The system's is written at once, so later readers find
    // the same value instead of their own default.
    if (Settings::readEntry(QStringLiteral("Language"), QString()).isEmpty())
        Settings::writeEntry(QStringLiteral("Language"), Language::fromSystem());
    // Done before any child widget exists, so texts fetched with tr() in their constructors are
    // already in the right language.
    loadTranslation();

    // The window filters its own events, which lets eventFilter decide about a close before
    // QWidget handles it.
    installEventFilter(this);

    // The size that stays if restoreWindowGeometry finds nothing usable.
    resize(272, 480);
    restoreWindowGeometry();

    // Once the program or the desktop session is ending, a hidden window no longer means that the
    // user sent it to the tray; saveWindowVisible returns early while this flag is set.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this]() { closing = true; });
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { closing = true; });

    view = new MainView(this);
    view->show();

    // Must come before createMenu, which asks whether the icon is visible and hands it two
    // actions.
    tray = new TrayIcon(this);
    tray->show();

    createMenu();

    QIcon icon;
    icon.addFile(dataPath(QStringLiteral("skins/default/zel-upping1.png")), QSize(16, 16));
    icon.addFile(dataPath(QStringLiteral("skins/default/quillor32.png")), QSize(32, 32));
    setWindowIcon(icon);
    setWindowTitle(QStringLiteral("Quillor"));
    setCursor(CursorImages::arrow());

    connect(view, &MainView::sessionChanged, tray, &TrayIcon::setSession);
    connect(view->connection, &TelegramConnection::statusChanged, tray, &TrayIcon::setStatus);
    connect(view->connection, &TelegramConnection::newPublicName, tray, &TrayIcon::setName);
    TrayIcon *trayIcon = tray;
    connect(view->connection, &TelegramConnection::unreadChanged, tray,
            [trayIcon](uint total, const QString &, const QString &) { trayIcon->setUnread(total); });

    // With an icon in place the window may be hidden while the program goes on running, so losing
    // the last window must not quit it.
    if (tray->isVisible())
        QGuiApplication::setQuitOnLastWindowClosed(false);
    connect(tray, &TrayIcon::trayChanged, this, &MainWindow::trayChanged);

    banner = new Banner(this);
    // createMenu has already hidden the menu bar for the signed-out state, at a time when there
    // was no banner to hide with it; the banner catches up here.
    banner->setVisible(!menuBar->isHidden());

    applyMinimumSize();

    connect(this, &MainWindow::loadLanguage, view, &MainView::loadLanguage);

    // Taken before loadSkin first changes the application's palette and font, because each skin is
    // applied on top of these originals.
    savedPalette = new QPalette(QGuiApplication::palette());
    savedFont = new QFont(QApplication::font());

    loadSkin();
    // Once the minimum size is known: the skin's font may widen the sign-in form.
    fitToScreen();

    // A zero timer fires once the event loop runs, so the automatic connection starts after
    // construction has finished.
    QTimer::singleShot(0, view, &MainView::autoConnect);
}

MainWindow::~MainWindow()
{
    // Removed first, since the close branch of the filter uses the tray without a null check. The
    // pointers below are cleared after deletion because refreshWindow and applyMinimumSize test
    // them for null.
    removeEventFilter(this);
    delete savedPalette;
    savedPalette = nullptr;
    delete savedFont;
    savedFont = nullptr;
    delete menuBar;
    menuBar = nullptr;
    delete tray;
    tray = nullptr;
    delete view;
    view = nullptr;
    delete banner;
    banner = nullptr;
    // Writes nothing if the window is hidden by now; the record then stays as the last move,
    // resize or show left it.
    saveWindowGeometry();
    Settings::sync();
}

QString MainWindow::website()
{
    return QStringLiteral("https://quillor.app");
}

void MainWindow::showAtStart()
{
    // Never hidden without a tray icon to bring it back.
    if (wasVisible() || !tray->isVisible())
        show();
}

// Only a stored "no" counts as hidden. A missing entry reads as "yes", so the first start shows
// the window.
bool MainWindow::wasVisible()
{
    selectGroup();
    return Settings::readEntry(QStringLiteral("MainWindowVisible"), QStringLiteral("yes")) != QLatin1String("no");
}

// Loads new contents into the two translators that are already installed, so it serves both the
// start and a later change of language. For "es" the program's file is quillor_es in the
// translations folder of the data directory. If it can't be loaded, a message is logged and the
// texts stay as written in the source.
void MainWindow::loadTranslation()
{
    selectGroup();
    const QString language = Settings::readEntry(QStringLiteral("Language"), QStringLiteral("en"));
    if (!appTranslator->load(QStringLiteral("translations/quillor_") + language, dataDirectory()))
        qDebug("quillor: no se pudo cargar la traducción");
    // Locale objects created without an explicit language take this default from here on.
    QLocale::setDefault(QLocale(Language::localeName(language)));

    const QString qtName = Language::qtName(language);
    bool loaded = false;
    if (!qtName.isEmpty()) {
        const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        const QString ownDir = dataPath(QStringLiteral("translations"));
        // The first file that loads ends the search: Qt's own directory goes before the program's,
        // and within each the qtbase_ name before the qt_ name.
        loaded = qtTranslator->load(QStringLiteral("qtbase_") + qtName, qtDir) ||
                 qtTranslator->load(QStringLiteral("qt_") + qtName, qtDir) ||
                 qtTranslator->load(QStringLiteral("qtbase_") + qtName, ownDir) ||
                 qtTranslator->load(QStringLiteral("qt_") + qtName, ownDir);
    }
    if (!loaded) {
        // Loading nothing empties the translator, so no Qt text of an earlier
        // language stays in force.
        (void)qtTranslator->load(QString(), QString(), QString(), QString());
    }
}

// Tries the full saved record first, then a plain "x,y,width,height" entry. If neither is usable,
// the size set by the caller stands.
void MainWindow::restoreWindowGeometry()
{
    selectGroup();
    const QByteArray geometry = QByteArray::fromBase64(
        Settings::readEntry(QStringLiteral("MainWindowGeometry"), QString()).toLatin1());
    if (!geometry.isEmpty() && restoreGeometry(geometry))
        return;

    const QStringList parts = Settings::readEntry(QStringLiteral("MainWindow"), QString()).split(QLatin1Char(','));
    if (parts.size() != 4)
        return;
    const int x = parts.at(0).toInt();
    const int y = parts.at(1).toInt();
    const int w = parts.at(2).toInt();
    const int h = parts.at(3).toInt();
    // toInt gives 0 for text that is no number, so a damaged width or height is turned away here
    // as well.
    if (w < 100 || h < 100)
        return;
    resize(w, h);
    // The position is taken only if a screen holds the window's centre. For "100,50,300,600" that
    // is the point (249, 349); if no screen covers it, the size is kept and the place is left to
    // the system.
    if (QGuiApplication::screenAt(QRect(x, y, w, h).center()))
        move(x, y);
}

void MainWindow::fitToScreen()
{
    selectGroup();
    // The frame of the last run, as the record kept it; else the one windows have now.
    QMargins frame = WindowFit::savedFrame(
        QByteArray::fromBase64(Settings::readEntry(QStringLiteral("MainWindowGeometry"), QString()).toLatin1()));
    // isNull is true when all four margins are zero, which here counts as having no saved frame.
    if (frame.isNull())
        frame = WindowFit::currentFrame();
    WindowFit::fit(this, frame);
}

// Does nothing while the window is hidden, so the changes of size and place during construction
// don't overwrite the stored record. The bytes are kept as Base64 because the entry is text.
void MainWindow::saveWindowGeometry()
{
    if (!isVisible())
        return;
    selectGroup();
    Settings::writeEntry(QStringLiteral("MainWindowGeometry"), QString::fromLatin1(saveGeometry().toBase64()));
}

// Records whether the window should show at the next start. Skipped while the program is closing,
// since the hiding that belongs to the exit would otherwise be stored as "no".
void MainWindow::saveWindowVisible()
{
    if (closing)
        return;
    selectGroup();
    Settings::writeEntry(QStringLiteral("MainWindowVisible"), isVisible() ? QStringLiteral("yes") : QStringLiteral("no"));
}

// Stacks the menu bar, the view and the banner by hand, as there is no layout. In a window 400 by
// 700 with a 22-pixel menu bar and the banner shown, the view starts at 22 and is 618 high, and
// the banner starts at 640.
void MainWindow::refreshWindow()
{
    const int W = width();
    const int H = height();
    int mb = 0;
    // isHidden is asked rather than isVisible: before the window itself is shown its children are
    // not visible, yet they need their room.
    if (menuBar && !menuBar->isHidden()) {
        // A menu bar can wrap onto more lines in a narrow window, so its height depends on the
        // width. A result of zero or less means no such height is available.
        mb = menuBar->heightForWidth(W);
        if (mb <= 0)
            mb = menuBar->sizeHint().height();
        menuBar->setGeometry(0, 0, W, mb);
    }
    const int b = banner && !banner->isHidden() ? 60 : 0;
    const int viewHeight = H - mb - b;
    if (view)
        view->setGeometry(0, mb, W, viewHeight);
    // A hidden banner is placed too; it then starts at the window's lower edge, as the view has
    // taken its room.
    if (banner)
        banner->setGeometry(0, mb + viewHeight, W, 60);
}

// A hidden menu bar stands for the signed-out state, where the sign-in form must fit. A form
// needing 420 by 500 gives 420 by 560. Without a view the empty size is -1 by -1, so the floor of
// 400 by 560 applies.
void MainWindow::applyMinimumSize()
{
    if (!menuBar || menuBar->isHidden()) {
        const QSize s = view ? view->loginMinimumSize() : QSize();
        setMinimumSize(std::max(400, s.width()), std::max(560, s.height()));
    } else {
        setMinimumSize(300, 560);
    }
}

// Starts from the saved palette, not the current one, so colours of the previous skin don't
// linger. A general colour replaces the whole palette first, and the keys for single roles then
// override parts of it.
void MainWindow::loadSkin()
{
    QPalette palette = *savedPalette;
    if (Settings::readEntrySkinColor(QStringLiteral("WGeneralColor")))
        palette = QPalette(Settings::tempColor());
    const std::pair<QPalette::ColorGroup, const char *> groups[] = {
        {QPalette::Active, "Active"}, {QPalette::Inactive, "Inactive"}, {QPalette::Disabled, "Disabled"}};
    for (const auto &group : groups) {
        for (const RoleKey &key : roleKeys) {
            const QString name =
                QStringLiteral("W%1%2Color").arg(QLatin1String(group.second), QLatin1String(key.name));
            // A key the skin lacks leaves the brush as it was. The colour found is fetched from
            // tempColor right away, before the next look-up.
            if (Settings::readEntrySkinColor(name))
                palette.setBrush(group.first, key.role, QBrush(Settings::tempColor()));
        }
    }
    if (Settings::readEntrySkinFont(QStringLiteral("WGeneralFont")))
        WindowTheme::apply(*savedPalette, *savedFont, palette, Settings::tempFont());
    else
        WindowTheme::apply(*savedPalette, *savedFont, palette, std::nullopt);

    // The style sheet holds fixed colour names, so it is built again for each skin, and after the
    // theme is applied so that the application palette already has the new colours.
    if (menuBar) {
        const QPalette app = QGuiApplication::palette();
        menuBar->setStyleSheet(
            QStringLiteral("QMenuBar { background: %1; color: %2; }"
                           "QMenuBar::item { padding: 3px 4px; background: transparent; }"
                           "QMenuBar::item:selected { background: %3; color: %4; }")
                .arg(app.color(QPalette::Window).name(), app.color(QPalette::WindowText).name(),
                     app.color(QPalette::Highlight).name(), app.color(QPalette::HighlightedText).name()));
    }

    view->loadSkin();
    if (banner)
        banner->loadSkin();
    // The skin may have changed the font, and with it the size of the sign-in form and the menu
    // bar.
    applyMinimumSize();
    refreshWindow();
}

// The translators are refilled first, as all the steps after it fetch their texts through them.
// New texts can have other widths, hence the new minimum size and layout at the end.
void MainWindow::reloadLanguage()
{
    loadTranslation();
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(qApp, &change);
    setMenuTexts();
    tray->loadLanguage();
    Q_EMIT loadLanguage();
    applyMinimumSize();
    refreshWindow();
}

void MainWindow::about()
{
    // The link is added outside tr(), so translations don't carry the address. Its visible text is
    // just the host name.
    const QString text =
        tr("<h3>Quillor %1</h3>"
           "<p>Quillor is an instant-messaging client connected to the Telegram network.</p>"
           "<p>Copyright &copy; 2024 the Quillor developers. All rights reserved.</p>"
           "<p></p>")
            .arg(QCoreApplication::applicationVersion()) +
        QStringLiteral("<p><a href=\"%1\">%2</a></p>").arg(website(), QUrl(website()).host());
    QMessageBox::about(this, tr("About Quillor"), text);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        if (event->type() == QEvent::Close) {
            // A close that did not come from the window system was started by the program, as by
            // close() in menuEvent, and is a real end. The flag is set before the window hides.
            if (!event->spontaneous()) {
                closing = true;
            } else if (!isHidden() && tray->isVisible()) {
                // Only an icon actually standing in a tray can bring the window back.
                hide();
                // Ignoring the event and returning true stops the close here, so the window stays
                // alive behind the tray icon.
                event->ignore();
                return true;
            } else {
                // Without a tray, closing the window ends the program, which was
                // shown: it starts shown next time. A tray there at the start may
                // have gone since.
                closing = true;
                // The constructor may have switched this off because of an icon that is no longer
                // there; without it the program would run on with no window.
                QGuiApplication::setQuitOnLastWindowClosed(true);
            }
        } else if (event->type() == QEvent::WindowActivate) {
            if (view && view->contactList)
                view->contactList->activate(true);
        } else if (event->type() == QEvent::WindowDeactivate) {
            if (view && view->contactList)
                view->contactList->activate(false);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::trayChanged(bool there)
{
    // Only a window that had a tray at the start hides into one.
    if (!items.contains(11))
        return;
    // The action is hidden rather than removed, so the test above still holds when the icon comes
    // back.
    items.value(11)->setVisible(there);
    QGuiApplication::setQuitOnLastWindowClosed(!there);
    // Nothing could bring a hidden window back any more.
    if (!there && isHidden())
        bringToFront(this, false);
}

// Saving with each move matters because the destructor saves nothing for a window that is hidden
// when the program ends.
void MainWindow::moveEvent(QMoveEvent *)
{
    saveWindowGeometry();
}

void MainWindow::resizeEvent(QResizeEvent *)
{
    refreshWindow();
    saveWindowGeometry();
}

void MainWindow::showEvent(QShowEvent *)
{
    saveWindowVisible();
    saveWindowGeometry();
}

void MainWindow::hideEvent(QHideEvent *event)
{
    // A spontaneous hide comes from the window system, for instance on minimising, and must not be
    // recorded as a window put away in the tray.
    if (!event->spontaneous())
        saveWindowVisible();
}

// ---- Menu bar ----

QAction *MainWindow::insertItem(QMenu *menu, int id, const QString &text, bool checkable)
{
    QAction *action = menu->addAction(text);
    action->setCheckable(checkable);
    items.insert(id, action);
    // Unlike toggled, triggered is not emitted by setChecked, so setItemChecked can adjust a mark
    // without running menuEvent.
    connect(action, &QAction::triggered, this, [this, id]() { menuEvent(id); });
    return action;
}

void MainWindow::setItemChecked(int id, bool on)
{
    // An unknown id yields a null pointer and is passed over. That happens for 11 when no tray was
    // there at the start.
    if (QAction *a = items.value(id))
        a->setChecked(on);
}

bool MainWindow::isItemChecked(int id) const
{
    QAction *a = items.value(id);
    return a && a->isChecked();
}

void MainWindow::changeItem(int id, const QString &text)
{
    if (QAction *a = items.value(id))
        a->setText(text);
}

void MainWindow::setAlwaysOnTop(bool on)
{
    // Qt hides a window whose flags change, so its state is noted here and it is shown again at
    // the end.
    const bool visible = isVisible();
    // Before the window exists on screen its restored position is that of its frame;
    // a change of flags forgets that, and the window would open lower by its title bar
    // at every start. The place is taken again after the change.
    const bool keepPlace = !testAttribute(Qt::WA_WState_Created) && testAttribute(Qt::WA_Moved);
    const QByteArray place = keepPlace ? saveGeometry() : QByteArray();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (keepPlace)
        restoreGeometry(place);
    if (visible)
        show();
}

// Builds the menus with empty texts, then lets sessionChanged set the signed-out state and
// setMenuTexts fill in the words. The ids given here are the ones those two methods and menuEvent
// use.
void MainWindow::createMenu()
{
    selectGroup();
    auto *file = new QMenu(this);
    insertItem(file, 5, QString(), false);
    insertItem(file, 6, QString(), false);
    auto *statusMenu = new QMenu(this);
    // The group is exclusive, so marking one of the two statuses clears the other.
    auto *statusGroup = new QActionGroup(this);
    statusGroup->addAction(insertItem(statusMenu, 8, QString(), true));
    statusGroup->addAction(insertItem(statusMenu, 9, QString(), true));
    items.value(8)->setIcon(StatusIcon::icon(StatusIcon::Online));
    items.value(9)->setIcon(StatusIcon::icon(StatusIcon::AppearOffline));
    // The submenu's own action gets an id as well, so the whole submenu can be renamed or hidden
    // like a single item.
    items.insert(7, file->addMenu(statusMenu));
    // Only 3 marks Appear Offline. Other values, such as 1 for away, mark Online.
    connect(view->connection, &TelegramConnection::statusChanged, this,
            [this](int s) { setItemChecked(s == 3 ? 9 : 8, true); });
    insertItem(file, 10, QString(), false);
    file->addSeparator();
    // The item exists only if an icon is there now; trayChanged takes its presence as the sign
    // that this window can hide into a tray.
    if (tray->isVisible())
        insertItem(file, 11, QString(), false);
    insertItem(file, 12, QString(), false);
    tray->setSessionActions(items.value(7), items.value(6));

    auto *contacts = new QMenu(this);
    insertItem(contacts, 14, QString(), false);
    insertItem(contacts, 13, QString(), false);
    contacts->addSeparator();
    insertItem(contacts, 16, QString(), true);
    // Archived chats under a password start unmarked even if the stored entry says "yes".
    setItemChecked(16, Settings::readEntry(QStringLiteral("ShowArchived"), QStringLiteral("no")) ==
                               QLatin1String("yes") &&
                           !ArchiveLock::isProtected());

    auto *tools = new QMenu(this);
    insertItem(tools, 15, QString(), true);
    selectGroup();
    if (Settings::readEntry(QStringLiteral("AlwaysOnTop"), QStringLiteral("false")).toLower() == QLatin1String("true")) {
        // Marking the item doesn't trigger it, so the window flag has to be set separately.
        setAlwaysOnTop(true);
        setItemChecked(15, true);
    }
    tools->addSeparator();
    insertItem(tools, 17, QString(), false);

    auto *help = new QMenu(this);
    insertItem(help, 18, QString(), false);
    help->addSeparator();
    insertItem(help, 19, QString(), false);
    insertItem(help, 20, QString(), false);

    menuBar = new QMenuBar(this);
    items.insert(1, menuBar->addMenu(file));
    items.insert(2, menuBar->addMenu(contacts));
    items.insert(3, menuBar->addMenu(tools));
    items.insert(4, menuBar->addMenu(help));
    // Shown first so that sessionChanged(0) finds a bar that is not hidden, hides it and applies
    // the signed-out sizes.
    menuBar->show();

    connect(view, &MainView::sessionChanged, this, &MainWindow::sessionChanged);
    connect(view, &MainView::optionsRequested, this, &MainWindow::showOptions);

    sessionChanged(0);
    setMenuTexts();
}

void MainWindow::setMenuTexts()
{
    changeItem(1, tr("&File"));
    changeItem(5, tr("&Sign In..."));
    changeItem(6, tr("Sign &Out"));
    changeItem(7, tr("&My Status"));
    changeItem(8, tr("&Online"));
    changeItem(9, tr("&Appear Offline"));
    changeItem(10, tr("Change My &Name..."));
    changeItem(11, tr("&Close"));
    changeItem(12, tr("E&xit"));
    changeItem(2, tr("&Contacts"));
    changeItem(14, tr("&Add a Contact..."));
    changeItem(13, tr("Send an Instant &Message..."));
    changeItem(16, tr("Show A&rchived Chats"));
    changeItem(3, tr("&Tools"));
    changeItem(15, tr("Always o&n Top"));
    changeItem(17, tr("&Options..."));
    changeItem(4, tr("&Help"));
    changeItem(18, tr("Quillor &Website"));
    changeItem(19, tr("&About Quillor"));
    changeItem(20, tr("About &Qt"));
}

void MainWindow::sessionChanged(int status)
{
    // This is the session's state, not the presence: 3 means signed in here, while setStatus(3)
    // means appearing offline.
    const bool signedIn = status == 3;
    // Runs only when the bar's visibility has to change, so a step between two signed-out states
    // causes no new layout.
    if (menuBar && signedIn != !menuBar->isHidden()) {
        menuBar->setVisible(signedIn);
        if (banner)
            banner->setVisible(signedIn);
        applyMinimumSize();
        refreshWindow();
    }
    auto set = [this](int id, auto apply) {
        if (QAction *a = items.value(id))
            apply(a);
    };
    set(5, [&](QAction *a) {
        a->setVisible(!signedIn);
        // While signing in, the status is neither 0 nor 3: the item stays in the menu but is
        // greyed, so a second attempt can't be started from it.
        a->setEnabled(status == 0);
    });
    set(6, [&](QAction *a) { a->setVisible(signedIn); });
    set(7, [&](QAction *a) { a->setVisible(signedIn); });
    set(10, [&](QAction *a) { a->setVisible(signedIn); });
    set(13, [&](QAction *a) { a->setEnabled(signedIn); });
    set(14, [&](QAction *a) { a->setEnabled(signedIn); });
}

// Carries out the action with this id. Qt has already flipped a checkable item before it triggers,
// so isItemChecked gives the new state.
void MainWindow::menuEvent(int id)
{
    selectGroup();
    switch (id) {
    case 5:
        view->signIn();
        break;
    case 6:
        view->closeSession();
        break;
    case 8:
        view->connection->setStatus(0);
        break;
    case 9:
        view->connection->setStatus(3);
        break;
    case 10:
        view->personalSettingsDialog();
        break;
    case 11:
        // Into the tray only while there is one to bring the window back.
        if (tray->isVisible()) {
            hide();
        } else {
            // The window was perhaps set up to outlive its closing. Now it must not, and the
            // close() that follows reaches eventFilter as the program's own.
            QGuiApplication::setQuitOnLastWindowClosed(true);
            close();
        }
        break;
    case 12:
        QCoreApplication::quit();
        break;
    case 13:
        view->sendMessage();
        break;
    case 14:
        view->addContactDialog();
        break;
    case 15: {
        const bool on = isItemChecked(15);
        setAlwaysOnTop(on);
        selectGroup();
        Settings::writeEntry(QStringLiteral("AlwaysOnTop"), on ? QStringLiteral("true") : QStringLiteral("false"));
        break;
    }
    case 16:
        if (isItemChecked(16)) {
            // A refusal takes the mark back and leaves both the stored entry and the connection
            // untouched.
            if (!unlockArchived()) {
                setItemChecked(16, false);
                break;
            }
            selectGroup();
            // Asked after unlockArchived, where a password may just have been chosen. With one
            // set, "no" is stored although the chats are shown now, so the next start doesn't show
            // them without asking.
            Settings::writeEntry(QStringLiteral("ShowArchived"),
                                 ArchiveLock::isProtected() ? QStringLiteral("no") : QStringLiteral("yes"));
            view->connection->setShowArchived(true);
        } else {
            selectGroup();
            Settings::writeEntry(QStringLiteral("ShowArchived"), QStringLiteral("no"));
            view->connection->setShowArchived(false);
        }
        break;
    case 17:
        showOptions(this);
        break;
    case 18:
        QDesktopServices::openUrl(QUrl(website(), QUrl::TolerantMode));
        break;
    case 19:
        about();
        break;
    case 20:
        QMessageBox::aboutQt(this, QString());
        break;
    default:
        break;
    }
}

// Returns whether the archived chats may be shown. An existing password must be entered; otherwise
// the user is offered one, unless that question was turned off before.
bool MainWindow::unlockArchived()
{
    const QString title = tr("Show archived chats");
    if (ArchiveLock::isProtected())
        return PasswordDialog::verify(this, title);
    if (ArchiveLock::askedBefore())
        return true;
    auto *box = new QMessageBox(
        QMessageBox::Question, title,
        tr("Do you want to protect the archived chats with a password? It will be asked every time you want to show them."),
        QMessageBox::NoButton, this);
    QPushButton *setPassword = box->addButton(tr("&Set a Password..."), QMessageBox::AcceptRole);
    box->addButton(tr("&Not Now"), QMessageBox::RejectRole);
    box->setCheckBox(new QCheckBox(tr("&Don't ask again")));
    // False means the box was dismissed or went away with its window, so it is neither read nor
    // deleted after this.
    if (!ModalRun::exec(box, this))
        return false;
    const bool chosen = box->clickedButton() == setPassword;
    const bool dontAsk = box->checkBox()->isChecked();
    delete box;
    // Whether a password was really set isn't looked at here; the caller asks ArchiveLock again.
    // Either button leads to the chats being shown.
    if (chosen)
        PasswordDialog::chooseNew(this);
    if (dontAsk)
        ArchiveLock::setAsked(true);
    return true;
}

void MainWindow::showOptions(QWidget *over)
{
    // The dialog's parent may be a conversation window, which the end of the session
    // takes off the screen while the dialog runs, dismissing the dialog.
    selectGroup();
    // Noted before the dialog opens, because its previews change the language and skin while it
    // runs.
    const QString language = Settings::readEntry(QStringLiteral("Language"), QStringLiteral("en"));
    const QString skin = Settings::skinName();
    auto *dialog = new OptionsDialog(over);
    connect(dialog, &OptionsDialog::languageChanged, this, &MainWindow::reloadLanguage);
    connect(dialog, &OptionsDialog::themeChanged, this, &MainWindow::loadSkin);
    // This window may be destroyed while the dialog runs its event loop; the pointer then becomes
    // null.
    const QPointer<MainWindow> self(this);
    if (ModalRun::exec(dialog, this)) {
        delete dialog;
        return;
    }
    // Dismissed or gone with its window, neither accepted nor cancelled: the previews
    // end as with Cancel; the windows take them back only while they exist.
    const bool languageBack = OptionsDialog::restoreLanguage(language);
    // Both settings are put back before the check on the window, so they are restored even if it
    // no longer exists.
    const bool skinBack = OptionsDialog::restoreSkin(skin);
    if (!self)
        return;
    if (languageBack)
        reloadLanguage();
    if (skinBack)
        loadSkin();
}
