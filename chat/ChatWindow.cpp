/*
 * Runs one conversation window: a message view, an input box under it, and the menu, picker,
 * status bar and timers around them. The constructor makes the children first, then setTexts()
 * gives them words, loadSkin() colours, and showWindow() places them by hand, since no layout
 * manager is used. Keys typed in the input and the window's own activation and closing pass
 * through eventFilter(). Edits of the input start the draft timer and reach the typing and
 * command-list handlers. The height of the input is shared by the layout and the mouse handlers,
 * which let the user drag its upper edge.
 */
#include "chat/ChatWindow.h"

#include "chat/ChatInput.h"
#include "foundation/AppFontFamily.h"
#include "foundation/DataDirectory.h"
#include "foundation/ModalRun.h"
#include "foundation/Settings.h"
#include "foundation/WindowFit.h"
#include "mainwindow/CursorImages.h"
#include "richtext/MessageView.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>

#include <algorithm>

namespace {
const QString settingsGroup = QStringLiteral("Settings");

// The picker's own table: one short code and its image per entry, in picker order.
const char *const pickerTable[][2] = {
    {":)", "smile"},       {":D", "smiled"},      {";)", "wink"},       {":O", "smileo"},
    {":P", "smilep"},      {":(", "sad"},         {":S", "crooked"},    {":|", "disgust"},
    {":'(", "crysmile"},   {":$", "embaressed"},  {":@", "angry"},      {":[", "vampire"},
    {"(A)", "angel"},      {"(6)", "devil"},      {"(H)", "emhottie"},  {"(Y)", "thumbu"},
    {"(N)", "thumbd"},     {"(L)", "love"},       {"(U)", "unlove"},    {"(K)", "lips"},
    {"(F)", "rose"},       {"(W)", "wiltedrose"}, {"(G)", "gift"},      {"(^)", "cake"},
    {"(B)", "beer"},       {"(D)", "coctail"},    {"(C)", "emcup"},     {"(*)", "emstar"},
    {"(#)", "sun"},        {"(R)", "rainbow"},    {"(8)", "emnote"},    {"(I)", "embulb"},
    {"(Z)", "emboy"},      {"(X)", "emgirl"},     {"({)", "dudehug"},   {"(})", "girlhug"},
    {"(@)", "emcat"},      {"(&)", "bowwow"},     {"(S)", "emsleep"},   {"(T)", "emphone"},
    {"(E)", "email"},      {"(M)", "embuddy"},    {"(P)", "photo"},     {"(~)", "film"},
    {"(O)", "emclock"},    {"(?)", "help"},       {"(%)", "handcuffs"},
};

// Vertical double arrow shown over the strip that resizes the input box.
const char *const splitterXpm[] = {
    "9 21 3 1",
    "  c None",
    ". c #FFFFFF",
    "+ c #000000",
    "    .    ",
    "   .+.   ",
    "  .+++.  ",
    " .+++++. ",
    ".+++++++.",
    "....+....",
    "   .+.   ",
    "   .+.   ",
    "   .+.   ",
    "   .+.   ",
    "   .+.   ",
    "   .+.   ",
    "   .+.   ",
    "   .+.   ",
    "   .+.   ",
    "....+....",
    ".+++++++.",
    " .+++++. ",
    "  .+++.  ",
    "   .+.   ",
    "    .    ",
};

// An image of the default skin, read once per process while Qt's pixmap cache keeps it.
QIcon defaultSkinIcon(const QString &name)
{
    const QString path = dataPath(QStringLiteral("skins/default/%1.png").arg(name));
    QPixmap pixmap;
    // The full path is the cache key, so windows share one pixmap; if the cache has dropped it,
    // the file is read again.
    if (!QPixmapCache::find(path, &pixmap)) {
        pixmap = QPixmap(path);
        QPixmapCache::insert(path, pixmap);
    }
    return QIcon(pixmap);
}

// (to - from) * f + from + 0.5 per component, truncated.
QColor mixed(const QColor &from, const QColor &to, double f)
{
    // The added 0.5 turns truncation into rounding for these non-negative values: from 1 to 255
    // with f = 0.83 gives 210.82 + 1 + 0.5 = 212.32, so 212.
    auto mix = [f](int a, int b) { return int((b - a) * f + a + 0.5); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

// "[*]" in a window title is the modification mark; a title from outside keeps it as text.
QString literalWindowTitle(const QString &text)
{
    QString escaped = text;
    // Qt shows a doubled mark as one plain "[*]", so "a[*]b" is passed on as "a[*][*]b" and
    // appears as it was given.
    return escaped.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

// The stored "W,H" size: two integers of at least 200, else 400 x 360.
QSize storedSize(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() == 2) {
        bool okWidth = false;
        bool okHeight = false;
        const int w = parts.at(0).toInt(&okWidth, 10);
        const int h = parts.at(1).toInt(&okHeight, 10);
        // One bad half rejects both: "500,150" gives 400 x 360, not 500 x 360.
        if (okWidth && okHeight && w >= 200 && h >= 200)
            return QSize(w, h);
    }
    return QSize(400, 360);
}
}

// The order of construction matters: createMenu() connects to the view and the input, and
// setTexts(), loadSkin() and showWindow() use nearly every child without a null check, so they
// come last.
ChatWindow::ChatWindow(QString mail, QString title, QWidget *parent)
    : QWidget(parent), mail(std::move(mail)), title(std::move(title))
{
    // Qt no longer clears the background before a paint, so whatever no child covers must be
    // painted in full by the window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves arrive only while a button is held, and the resize cursor would not
    // appear on hovering.
    setMouseTracking(true);
    setCursor(CursorImages::arrow());
    // The window filters its own events too, which is how eventFilter() gets to see WindowActivate
    // and Close.
    installEventFilter(this);
    hide();
    dragging = false;
    resizeCursorShown = false;

    view = new MessageView(this);

    input = new ChatInput(this);
    input->setFrameShape(QFrame::NoFrame);
    input->setFont(QFont(appFontFamily(), 10, 400, false));
    input->installEventFilter(this);

    sendButton = new QPushButton(tr("&Send"), this);
    // A click leaves the keyboard in the input, for the next message.
    connect(sendButton, &QPushButton::clicked, this, [this] {
        send();
        input->setFocus(Qt::OtherFocusReason);
    });

    // The parameter of the same name was moved from in the initialiser list, so the title must be
    // read from the member.
    setWindowTitle(tr("%1 - Conversation").arg(literalWindowTitle(this->title)));

    // The settings group is a static choice shared with other users of Settings, so each method
    // here selects it again before it reads or writes.
    Settings::setGroup(settingsGroup);
    // The children showWindow() needs do not all exist yet. This works because a hidden window
    // gets no resize event, so keep the window hidden up to the end of the constructor.
    resize(storedSize(Settings::readEntry(QStringLiteral("ChatSize"), QString())));
    setMinimumSize(132, 251);
    // A size kept from a larger screen shrinks to this one, frame included.
    WindowFit::fit(this, WindowFit::currentFrame());

    typing = false;
    inputHasSelection = false;
    viewHasSelection = false;
    typingTimer = new QTimer(this);
    typingTimer->setSingleShot(true);
    connect(typingTimer, &QTimer::timeout, this, &ChatWindow::typingTimedOut);
    // Qt calls slots in the order of connection, so on each edit inputChanged() runs first, then
    // refreshCommandList(), then the restart of the draft timer.
    connect(input, &QPlainTextEdit::textChanged, this, &ChatWindow::inputChanged);

    createMenu();

    setWindowIcon(defaultSkinIcon(QStringLiteral("zel-chat")));

    statusBar = new QStatusBar(this);
    statusBar->setSizeGripEnabled(false);
    statusBar->show();

    createEmoticons();

    // Made after the view, so that it stacks above it when it pops up. It takes no focus: typing
    // goes on in the input, and eventFilter() steers the list from there.
    commandList = new QListWidget(this);
    commandList->setFocusPolicy(Qt::NoFocus);
    commandList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    commandList->hide();
    connect(commandList, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // chooseCommand() gets no item, so the clicked one is made current first. The argument
        // true is what Enter passes as well; Tab passes false.
        commandList->setCurrentItem(item);
        chooseCommand(true);
    });
    connect(input, &QPlainTextEdit::textChanged, this, &ChatWindow::refreshCommandList);

    input->setFocus(Qt::OtherFocusReason);

    // Starting a running timer sets it back to the full 100 ms, so requests that follow each other
    // closely end in a single redraw().
    redrawTimer = new QTimer(this);
    redrawTimer->setSingleShot(true);
    redrawTimer->setInterval(100);
    connect(redrawTimer, &QTimer::timeout, this, &ChatWindow::redraw);
    olderRetryTimer = new QTimer(this);
    olderRetryTimer->setSingleShot(true);
    connect(olderRetryTimer, &QTimer::timeout, this, [this] {
        // The user may have scrolled down while the timer ran; then older messages are no longer
        // asked for.
        if (view->scrollValue() == 0)
            requestMoreHistory();
    });
    olderGuardTimer = new QTimer(this);
    olderGuardTimer->setSingleShot(true);
    connect(olderGuardTimer, &QTimer::timeout, this, &ChatWindow::olderHistoryTimedOut);
    loadingOlder = false;
    historyComplete = false;

    minuteTimer = new QTimer(this);
    minuteTimer->setInterval(60000);
    connect(minuteTimer, &QTimer::timeout, this, &ChatWindow::minuteTick);
    minuteTimer->start();

    newMessagesButton = new QToolButton(statusBar);
    newMessagesButton->setText(tr("New messages ↓"));
    newMessagesButton->setAutoRaise(true);
    newMessagesButton->hide();
    statusBar->addPermanentWidget(newMessagesButton, 0);
    newMessagesButton->hide();
    connect(newMessagesButton, &QToolButton::clicked, this, [this] {
        view->scrollToEnd();
        newMessagesButton->hide();
    });

    connect(view, &MessageView::scrolled, this, [this](bool atBottom) {
        if (atBottom)
            newMessagesButton->hide();
    });
    connect(view, &MessageView::reachedTop, this, &ChatWindow::requestMoreHistory);
    connect(view, &MessageView::imageClicked, this, &ChatWindow::openMedia);
    connect(view, &MessageView::deleteRequested, this,
            [this](qlonglong messageId) { emit requestDeleteOptions(this->mail, messageId); });

    draftTimer = new QTimer(this);
    draftTimer->setSingleShot(true);
    draftTimer->setInterval(2000);
    connect(draftTimer, &QTimer::timeout, this, &ChatWindow::saveDraft);
    // Each edit restarts the two seconds, so the draft is saved once the typing pauses and not at
    // every key.
    connect(input, &QPlainTextEdit::textChanged, draftTimer, qOverload<>(&QTimer::start));

    // 59 is also the smallest height showWindow() allows, so a new window starts with the input at
    // its lowest.
    inputHeight = preferredInputHeight = 59;

    // The menu items have no text until this call, which therefore has to follow createMenu(),
    // createEmoticons() and the making of newMessagesButton.
    setTexts();
    loadSkin();
    // A hidden window gets no resize event: its children are placed now, so that a
    // history set before it is shown is laid out once, at the view's real width.
    showWindow();
}

ChatWindow::~ChatWindow()
{
    // These children report changes to the window while they go; they go first,
    // while every member they could reach is still whole.
    disconnect(input, nullptr, this, nullptr);
    // Deleting a child by hand also takes it out of the parent's list, so QWidget's destructor
    // does not delete it a second time.
    delete input;
    input = nullptr;
    delete sendButton;
    sendButton = nullptr;
    disconnect(view, nullptr, this, nullptr);
    delete view;
    view = nullptr;
    delete menuBar;
    menuBar = nullptr;
    // These actions belong to menus owned by the bar and went with it. updateCopyAction() tests
    // copyAction for null; syncEditActions() tests nothing and must not be called from here on.
    undoAction = redoAction = cutAction = copyAction = deleteAction = nullptr;
    translatable.clear();
    delete statusBar;
    statusBar = nullptr;
    // The button was a child of the status bar and is already deleted.
    newMessagesButton = nullptr;
}

// Builds the items without text and notes each with its source string in translatable, from which
// setTexts() fills them in. QT_TR_NOOP only marks a string for the translation tools. An item
// added without addMenu() or addItem() would not follow a change of language.
void ChatWindow::createMenu()
{
    menuBar = new QMenuBar(this);
    auto addMenu = [this](const char *text) {
        QMenu *menu = menuBar->addMenu(QString());
        translatable.append({menu->menuAction(), text});
        return menu;
    };
    auto addItem = [this](QMenu *menu, const char *text) {
        QAction *action = menu->addAction(QString());
        translatable.append({action, text});
        return action;
    };

    QMenu *file = addMenu(QT_TR_NOOP("&File"));
    QAction *save = addItem(file, QT_TR_NOOP("&Save Conversation As..."));
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, &ChatWindow::saveConversation);
    file->addSeparator();
    QAction *closeItem = addItem(file, QT_TR_NOOP("&Close"));
    QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    // Escape also closes the command list. While that is open, eventFilter() claims the key before
    // this shortcut can close the whole window.
    closeKeys.append(QKeySequence(Qt::Key_Escape));
    closeItem->setShortcuts(closeKeys);
    connect(closeItem, &QAction::triggered, this, &QWidget::close);

    QMenu *edit = addMenu(QT_TR_NOOP("&Edit"));
    // In a read-only chat the hidden input takes no change: nothing could be sent, and a
    // typing notice or a draft would go to a chat the user cannot write in.
    QAction *undo = undoAction = addItem(edit, QT_TR_NOOP("&Undo"));
    undo->setShortcut(QKeySequence::Undo);
    connect(undo, &QAction::triggered, this, [this] {
        if (!readOnly)
            input->undo();
    });
    QAction *redo = redoAction = addItem(edit, QT_TR_NOOP("&Redo"));
    redo->setShortcut(QKeySequence::Redo);
    connect(redo, &QAction::triggered, this, [this] {
        if (!readOnly)
            input->redo();
    });
    edit->addSeparator();
    QAction *cut = cutAction = addItem(edit, QT_TR_NOOP("Cu&t"));
    cut->setShortcut(QKeySequence::Cut);
    connect(cut, &QAction::triggered, this, [this] {
        if (!readOnly)
            input->cut();
    });
    copyAction = addItem(edit, QT_TR_NOOP("&Copy"));
    copyAction->setShortcut(QKeySequence::Copy);
    connect(copyAction, &QAction::triggered, this, [this] {
        // If both the input and the view have a selection, the input's is the one copied.
        if (inputHasSelection)
            input->copy();
        else
            view->copy();
    });
    QAction *paste = addItem(edit, QT_TR_NOOP("&Paste"));
    paste->setShortcut(QKeySequence::Paste);
    connect(paste, &QAction::triggered, this, [this] {
        if (!readOnly)
            input->paste();
    });
    QAction *erase = deleteAction = addItem(edit, QT_TR_NOOP("&Delete"));
    connect(erase, &QAction::triggered, this, [this] {
        if (readOnly)
            return;
        // textCursor() returns a copy, but the copy works on the same document, so removing its
        // selection changes the input and can be undone.
        QTextCursor cursor = input->textCursor();
        cursor.removeSelectedText();
    });
    edit->addSeparator();
    QAction *selectAll = addItem(edit, QT_TR_NOOP("Select &All"));
    selectAll->setShortcut(QKeySequence::SelectAll);
    connect(selectAll, &QAction::triggered, this, [this] {
        // Only a focused view is selected as a whole; with the focus anywhere else the input is
        // taken.
        if (view->hasFocus())
            view->selectAll();
        else
            input->selectAll();
    });

    QMenu *actions = addMenu(QT_TR_NOOP("&Actions"));
    // A mail that starts with '-' gets no nudge. createEmoticons() and setReadOnly() make the same
    // test for the button, so the three have to change together.
    if (!mail.startsWith(QLatin1Char('-'))) {
        QAction *nudge = addItem(actions, QT_TR_NOOP("Send a &Nudge"));
        connect(nudge, &QAction::triggered, this, &ChatWindow::sendNudge);
    }
    QAction *emoticon = addItem(actions, QT_TR_NOOP("Insert an &Emoticon..."));
    connect(emoticon, &QAction::triggered, this, [this] {
        // A read-only chat has no input for the emoticon to go into.
        if (!readOnly)
            emoticonButton->showMenu();
    });

    QMenu *tools = addMenu(QT_TR_NOOP("&Tools"));
    QAction *onTop = addItem(tools, QT_TR_NOOP("Always o&n Top"));
    onTop->setCheckable(true);
    Settings::setGroup(settingsGroup);
    if (Settings::readEntry(QStringLiteral("ChatAlwaysOnTop"), QStringLiteral("no")) == QLatin1String("yes")) {
        // setChecked() does not emit triggered, so restoring the choice does not write it back.
        // The window is still hidden here, so the new flag needs no show() after it.
        onTop->setChecked(true);
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
    connect(onTop, &QAction::triggered, this, &ChatWindow::setAlwaysOnTop);
    QAction *earlier = addItem(tools, QT_TR_NOOP("Show &Earlier Messages"));
    connect(earlier, &QAction::triggered, this, [this] {
        view->setScrollValue(0);
        requestMoreHistory();
    });
    tools->addSeparator();
    QAction *options = addItem(tools, QT_TR_NOOP("&Options..."));
    connect(options, &QAction::triggered, this, [this] { emit optionsRequested(this); });

    // The signals connected below report only changes. A new input has no selection and nothing to
    // undo, so the matching state is set by hand.
    undo->setEnabled(false);
    redo->setEnabled(false);
    cut->setEnabled(false);
    copyAction->setEnabled(false);
    erase->setEnabled(false);
    connect(input, &QPlainTextEdit::undoAvailable, undo, &QAction::setEnabled);
    connect(input, &QPlainTextEdit::redoAvailable, redo, &QAction::setEnabled);
    connect(input, &QPlainTextEdit::copyAvailable, cut, &QAction::setEnabled);
    connect(input, &QPlainTextEdit::copyAvailable, erase, &QAction::setEnabled);
    // Copy serves two widgets, so neither may switch it directly: a selection lost in the input
    // must not disable it while the view still has one. Both keep a flag, and updateCopyAction()
    // joins them.
    connect(input, &QPlainTextEdit::copyAvailable, this, [this](bool available) {
        inputHasSelection = available;
        updateCopyAction();
    });
    connect(view, &MessageView::copyAvailable, this, [this](bool available) {
        viewHasSelection = available;
        updateCopyAction();
    });
    menuBar->show();
}

void ChatWindow::updateCopyAction()
{
    if (copyAction)
        copyAction->setEnabled(inputHasSelection || viewHasSelection);
}

// Takes the state from the input itself instead of waiting for its signals, which come only on a
// change. The view's flag is left as it is, so Copy stays enabled for a selection there. The input
// and the menu must exist.
void ChatWindow::syncEditActions()
{
    const bool selection = input->textCursor().hasSelection();
    undoAction->setEnabled(input->document()->isUndoAvailable());
    redoAction->setEnabled(input->document()->isRedoAvailable());
    cutAction->setEnabled(selection);
    deleteAction->setEnabled(selection);
    inputHasSelection = selection;
    updateCopyAction();
}

void ChatWindow::setAlwaysOnTop(bool on)
{
    Settings::setGroup(settingsGroup);
    Settings::writeEntry(QStringLiteral("ChatAlwaysOnTop"), on ? QStringLiteral("yes") : QStringLiteral("no"));
    // Changing a window flag makes Qt hide the window, so its visibility is noted before and
    // restored after. A window that was hidden stays hidden.
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (wasVisible)
        show();
}

// Makes the picker and the nudge button. The picker is a menu whose single entry is a panel of
// buttons; the menu belongs to emoticonButton, and the menu item for emoticons opens it through
// that button too.
void ChatWindow::createEmoticons()
{
    emoticonButton = new QToolButton(this);
    emoticonButton->setIcon(defaultSkinIcon(QStringLiteral("smile")));
    emoticonButton->setToolTip(tr("Emoticons"));
    emoticonButton->setAutoRaise(true);
    emoticonButton->setPopupMode(QToolButton::InstantPopup);

    QMenu *menu = new QMenu(emoticonButton);
    QWidgetAction *action = new QWidgetAction(menu);
    QWidget *panel = new QWidget(menu);
    QGridLayout *grid = new QGridLayout(panel);
    grid->setSpacing(1);
    grid->setContentsMargins(3, 3, 3, 3);
    int k = 0;
    for (const auto &entry : pickerTable) {
        const QString code = QString::fromLatin1(entry[0]);
        QToolButton *button = new QToolButton(panel);
        button->setIcon(defaultSkinIcon(QLatin1String(entry[1])));
        button->setIconSize(QSize(19, 19));
        button->setAutoRaise(true);
        button->setToolTip(code);
        // Eight buttons to a row: ":@" is the eleventh entry, so k = 10 puts it in row 1, column
        // 2. The 47 entries fill five rows and seven places of a sixth.
        grid->addWidget(button, k / 8, k % 8);
        connect(button, &QToolButton::clicked, this, [this, menu, code] {
            // A click on a widget inside a menu does not close the menu as a click on a plain item
            // would.
            menu->close();
            // The short code goes in as text at the cursor, replacing a selection. It counts as an
            // edit, so the textChanged handlers run as they do for typing.
            input->insertPlainText(code);
            input->setFocus(Qt::OtherFocusReason);
        });
        ++k;
    }
    action->setDefaultWidget(panel);
    menu->addAction(action);
    emoticonButton->setMenu(menu);
    // The picker holds the pointer while it is open, and some window managers tell the
    // button nothing when the pointer left it meanwhile: it would stay drawn raised.
    connect(menu, &QMenu::aboutToHide, emoticonButton, [button = emoticonButton] {
        // Waits for the event loop, so that the check is made after the menu has finished hiding.
        // The button is the context object: if it is deleted first, the call is dropped.
        QTimer::singleShot(0, button, [button] {
            if (!button->rect().contains(button->mapFromGlobal(QCursor::pos()))) {
                button->setAttribute(Qt::WA_UnderMouse, false);
                button->update();
            }
        });
    });

    nudgeButton = new QToolButton(this);
    nudgeButton->setIcon(defaultSkinIcon(QStringLiteral("nudge")));
    nudgeButton->setIconSize(QSize(19, 19));
    nudgeButton->setToolTip(tr("Send a nudge"));
    nudgeButton->setAutoRaise(true);
    nudgeButton->setVisible(!mail.startsWith(QLatin1Char('-')));
    connect(nudgeButton, &QToolButton::clicked, this, &ChatWindow::sendNudge);
}

// Sets the fixed texts in the current language. It runs at the end of construction and again on
// each change of language, so a new translated text of a lasting widget belongs here too.
void ChatWindow::setTexts()
{
    for (const auto &item : std::as_const(translatable))
        item.first->setText(tr(item.second));
    sendButton->setText(tr("&Send"));
    setWindowTitle(tr("%1 - Conversation").arg(literalWindowTitle(title)));
    newMessagesButton->setText(tr("New messages ↓"));
    emoticonButton->setToolTip(tr("Emoticons"));
    nudgeButton->setToolTip(tr("Send a nudge"));
    // The label is null until setReadOnly(true) is called for the first time.
    if (readOnlyLabel)
        readOnlyLabel->setText(tr("You don't have permission to send messages here."));
    refreshStatus();
}

void ChatWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Qt sends this event when a translator is installed or removed, so an open window changes
        // language in place.
        setTexts();
        // The Send button's width follows its text.
        showWindow();
        if (!messages.isEmpty())
            redraw();
        update();
    }
    QWidget::changeEvent(event);
}

// Reads the skin's colours and hands them to the children. The order matters, as a colour the skin
// lacks falls back on one read before it: the chat background on the general background, the chat
// text on the contact text.
void ChatWindow::loadSkin()
{
    Settings::setGroup(settingsGroup);
    const QColor base = QApplication::palette().color(QPalette::Active, QPalette::Base);
    const QColor background = Settings::readEntrySkinColor(QStringLiteral("BackGroundColor"), base);
    borderColor = Settings::readEntrySkinColor(QStringLiteral("BorderColor"), QColor(1, 72, 178));
    chatBackground = Settings::readEntrySkinColor(QStringLiteral("ChatBackGroundColor"), background);
    // Lightness runs from 0 to 255, and its middle divides light skins from dark ones. The
    // fallbacks for names, toolbar and selection depend on it.
    const bool light = chatBackground.lightness() >= 128;
    const QColor contactText
        = Settings::readEntrySkinTextColor(QStringLiteral("ContactTextColor"), QColor(Qt::black), chatBackground);
    chatTextColor = Settings::readEntrySkinTextColor(QStringLiteral("ChatTextColor"), contactText, chatBackground);
    nameColor = Settings::readEntrySkinTextColor(QStringLiteral("ChatNameColor"), QColor(128, 128, 128),
                                                 chatBackground);
    // Called without a default, the reader tells whether the skin names this colour. Only when it
    // does not is the grey for dark backgrounds used, so a skin's own choice is kept.
    if (!light && !Settings::readEntrySkinColor(QStringLiteral("ChatNameColor")))
        nameColor = QColor(140, 150, 166);
    // With the default border (1, 72, 178) on a white background, 0.83 of the way gives (212, 224,
    // 242), a pale tint of the border. Dark skins stop at 0.55 and keep more of the border's
    // colour.
    toolbarColor = Settings::readEntrySkinColor(QStringLiteral("ChatToolbarColor"),
                                                mixed(borderColor, chatBackground, light ? 0.83 : 0.55));
    const QColor link
        = Settings::readEntrySkinTextColor(QStringLiteral("ChatLinkColor"), QColor(0, 0, 238), chatBackground);
    // On a black background the fallback is 0.6 of the way to (70, 120, 200), which is (42, 72,
    // 120).
    const QColor selection = Settings::readEntrySkinColor(
        QStringLiteral("ChatSelectionColor"),
        light ? QColor(173, 207, 255) : mixed(chatBackground, QColor(70, 120, 200), 0.6));

    view->setColors(chatBackground, link, selection);
    QPalette palette = input->palette();
    palette.setColor(QPalette::All, QPalette::Base, chatBackground);
    palette.setColor(QPalette::All, QPalette::Text, chatTextColor);
    palette.setColor(QPalette::All, QPalette::Highlight, selection);
    // Selected text keeps its normal colour; only the background behind it changes.
    palette.setColor(QPalette::All, QPalette::HighlightedText, chatTextColor);
    // The viewports too: a style sheet for the whole program (the XP theme) gives each
    // its own copy of the palette it had then, which no longer follows the input's.
    for (QAbstractScrollArea *area : {static_cast<QAbstractScrollArea *>(input),
                                      static_cast<QAbstractScrollArea *>(commandList)}) {
        area->setPalette(palette);
        area->viewport()->setPalette(palette);
    }
    // Must follow the palette change above, because the label's colours are taken from the input.
    if (readOnlyLabel)
        styleReadOnlyLabel();

    // The menu bar uses the application's colours, not the skin's.
    const QPalette app = QApplication::palette();
    menuBar->setStyleSheet(QStringLiteral("QMenuBar { background: %1; color: %2; }"
                                          "QMenuBar::item { padding: 3px 4px; background: transparent; }"
                                          "QMenuBar::item:selected { background: %3; color: %4; }")
                               .arg(app.color(QPalette::Window).name(), app.color(QPalette::WindowText).name(),
                                    app.color(QPalette::Highlight).name(),
                                    app.color(QPalette::HighlightedText).name()));
    if (!messages.isEmpty())
        redraw();
    update();
}

// Gives the label the input's palette with the text at 60 percent opacity, so that the notice
// looks fainter than a message. The label must exist.
void ChatWindow::styleReadOnlyLabel()
{
    QPalette palette = input->palette();
    QColor text = palette.color(QPalette::Text);
    text.setAlphaF(0.6);
    palette.setColor(QPalette::All, QPalette::Text, text);
    readOnlyLabel->setPalette(palette);
}

int ChatWindow::statusHeight() const
{
    return statusBar->height();
}

namespace {
// The Send button is 55 pixels wide unless its text, in a longer language, needs more.
int sendButtonWidth(const QPushButton *button)
{
    const QStyle *style = button->style();
    // TextShowMnemonic leaves the "&" of "&Send" out of the measured width. A text 60 pixels wide
    // with a margin of 4 and a frame of 2 needs 60 + 8 + 4 = 72.
    const int needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() +
                       2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                       2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    return std::max(55, needed);
}
}

// Places the children from the window's size and preferredInputHeight. From the top come the menu
// bar, a strip of 43 pixels, the view, a strip of 37 with the two tool buttons, the input and the
// status bar. It can be run at any time once the children exist.
void ChatWindow::showWindow()
{
    const int W = width();
    const int H = height();
    menuBar->setGeometry(0, 0, W, menuBar->sizeHint().height());
    const int M = menuBar->height();

    // The status bar's height before it is placed below; 22 from the first layout on.
    int S = statusHeight();
    int I = preferredInputHeight;
    if (H - M - S - I - 37 <= 132)
        I = H - M - S - 170;
    // The input's minimum comes second and so wins in a low window: H = 251 with the same bars
    // gives 37 above, which is raised to 59, and the view shrinks to 68.
    if (I <= 58)
        I = 59;
    // Only the height in use is changed. The preferred one stays, so an input squeezed by a small
    // window grows back when the window does.
    inputHeight = I;

    statusBar->setGeometry(0, H - 22, W, 22);
    // Read again, because the first layout has only now brought the bar to 22 pixels; the
    // positions below need the new height.
    S = statusHeight();
    view->setGeometry(3, M + 43, W - 6, H - M - S - I - 80);
    const int Y = H - S - I + 3;
    const int B = sendButtonWidth(sendButton);
    // Leaves 3 pixels at the left, between input and button, and at the right: with W = 400 and B
    // = 55 the input spans 3 to 339 and the button 342 to 397.
    input->setGeometry(3, Y, W - 9 - B, I - 6);
    sendButton->setGeometry(W - 3 - B, Y, B, I - 6);
    if (readOnlyLabel)
        readOnlyLabel->setGeometry(3, Y, W - 6, I - 6);
    // The view ends 37 pixels above the input area and the button starts 33 above it, which leaves
    // 4 free on both sides of its 29.
    emoticonButton->setGeometry(8, H - S - I - 33, 29, 29);
    // Checked by the list's own flag, so that a list shown before the window is placed too.
    if (!commandList->isHidden())
        placeCommandList();
    nudgeButton->setGeometry(39, H - S - I - 33, 29, 29);
}

// Puts the list one pixel above the input, so the input must be placed first. Up to six rows show
// and the rest scroll: ten rows of 18 pixels with a frame of 1 give 6 * 18 + 2 = 110.
void ChatWindow::placeCommandList()
{
    const int rows = std::min(commandList->count(), 6);
    const int h = rows * commandList->sizeHintForRow(0) + 2 * commandList->frameWidth();
    commandList->setGeometry(3, input->y() - h - 1, width() - 6, h);
}

void ChatWindow::resizeEvent(QResizeEvent *)
{
    showWindow();
}

void ChatWindow::setReadOnly(bool on)
{
    readOnly = on;
    // The label is made on first need and then kept; later calls only show or hide it.
    if (on && !readOnlyLabel) {
        readOnlyLabel = new QLabel(tr("You don't have permission to send messages here."), this);
        readOnlyLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        readOnlyLabel->setWordWrap(true);
        readOnlyLabel->setFrameShape(QFrame::StyledPanel);
        readOnlyLabel->setAutoFillBackground(true);
        readOnlyLabel->setBackgroundRole(QPalette::Base);
        readOnlyLabel->setForegroundRole(QPalette::Text);
        styleReadOnlyLabel();
        // The new label has no place yet, and no resize event is due to give it one.
        showWindow();
    }
    // Disabled too, so that it keeps no keyboard focus: the window's own keys and the
    // edit items, which do nothing here, get the keys instead.
    input->setEnabled(!readOnly);
    input->setVisible(!readOnly);
    sendButton->setVisible(!readOnly);
    emoticonButton->setVisible(!readOnly);
    nudgeButton->setVisible(!readOnly && !mail.startsWith(QLatin1Char('-')));
    if (readOnlyLabel)
        readOnlyLabel->setVisible(readOnly);
}

// Puts the window away without closing it: the draft is saved at once, and dialogs and menus over
// it go too. Neither closeChat is emitted nor the size stored, which close() would cause through
// eventFilter().
void ChatWindow::retire()
{
    // Stopped first, or the pending timer would save the draft again later.
    draftTimer->stop();
    saveDraft();
    ModalRun::dismissOver(this);
    // findChildren() searches all levels, so the emoticon menu is found too; ordinary child
    // widgets are not windows and keep their own visibility.
    for (QWidget *child : findChildren<QWidget *>())
        if (child->isWindow())
            child->hide();
    hide();
}

// Returning true ends an event here. Anything not handled goes on to its widget, so ordinary
// typing reaches the input unchanged.
bool ChatWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        if (event->type() == QEvent::WindowActivate) {
            emit seen(mail);
        } else if (event->type() == QEvent::Close) {
            Settings::setGroup(settingsGroup);
            // Written in the "W,H" form that storedSize() reads for the next window.
            Settings::writeEntry(QStringLiteral("ChatSize"), QStringLiteral("%1,%2").arg(width()).arg(height()));
            // The text is saved before closeChat is emitted, so that the last edits, made less
            // than two seconds ago, are not lost.
            draftTimer->stop();
            saveDraft();
            emit closeChat(mail);
            // QWidget's own handler is skipped, but a close event starts out accepted, so the
            // window still goes away.
            return true;
        }
    } else if (watched == input && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Keypad keys carry a modifier of their own; Shift is tested by its bit alone.
        const bool shift = key->modifiers() & Qt::ShiftModifier;
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (commandList->isVisible()) {
            // Qt offers a key as ShortcutOverride before it looks for shortcuts. Accepting Escape
            // makes it come back as an ordinary key press, which hides the list below; otherwise
            // the Close item would act on it.
            if (event->type() == QEvent::ShortcutOverride) {
                if (key->key() == Qt::Key_Escape) {
                    event->accept();
                    return true;
                }
            } else {
                const int count = commandList->count();
                switch (key->key()) {
                case Qt::Key_Escape:
                    commandList->hide();
                    return true;
                case Qt::Key_Tab:
                    chooseCommand(false);
                    return true;
                case Qt::Key_Up:
                    // Adding count keeps the value from going negative at the top: with five rows,
                    // row 0 gives (5 + 0 - 1) % 5 = 4, the last one. Down wraps the other way,
                    // from 4 to 0. The test for an empty list avoids a division by zero.
                    if (count > 0)
                        commandList->setCurrentRow((count + commandList->currentRow() - 1) % count);
                    return true;
                case Qt::Key_Down:
                    if (count > 0)
                        commandList->setCurrentRow((commandList->currentRow() + 1) % count);
                    return true;
                default:
                    // Other keys, and Enter with Shift, fall through to the input, so typing goes
                    // on while the list is open.
                    if (enter && !shift) {
                        chooseCommand(true);
                        return true;
                    }
                }
            }
        }
        // The same keystroke can arrive first as ShortcutOverride, so only the press sends.
        // Returning true keeps the line break out of the input; with Shift the input gets the key
        // and breaks the line.
        if (event->type() == QEvent::KeyPress && enter && !shift) {
            send();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The strip is the three rows just under the top of the input area: with a height of 360, a status
// bar of 22 and an input of 59, top is 279 and rows 280 to 282 count.
bool ChatWindow::inSplitter(int y) const
{
    const int top = height() - statusHeight() - inputHeight;
    return top < y && y <= top + 3;
}

QCursor ChatWindow::splitterCursor()
{
    // The hot spot is the centre of the 9 x 21 image.
    return QCursor(QPixmap(splitterXpm), 4, 10);
}

void ChatWindow::mousePressEvent(QMouseEvent *event)
{
    if (inSplitter(int(event->position().y())) && !dragging) {
        dragging = true;
        // With the mouse grabbed, moves and the release come to the window even over a child or
        // outside it, so a drag cannot lose its end. The resize cursor stays for as long.
        grabMouse(splitterCursor());
    }
}

void ChatWindow::mouseReleaseEvent(QMouseEvent *)
{
    if (dragging) {
        dragging = false;
        releaseMouse();
    }
}

void ChatWindow::mouseMoveEvent(QMouseEvent *event)
{
    const int y = int(event->position().y());
    if (dragging) {
        // The input area is to reach from the pointer to the status bar: at y = 238 in a window of
        // 360 that is 360 - 22 - 238 = 100. No limit is needed here; y = 350 gives -12, which
        // showWindow() raises to 59.
        preferredInputHeight = height() - statusHeight() - y;
        showWindow();
        update();
    }
    const bool inside = inSplitter(y);
    // The flag records which cursor is set, so it is changed only when the pointer enters or
    // leaves the strip, not on every move.
    if (inside && !resizeCursorShown) {
        setCursor(splitterCursor());
        resizeCursorShown = true;
    } else if (!inside && resizeCursorShown) {
        setCursor(CursorImages::arrow());
        resizeCursorShown = false;
    }
}
