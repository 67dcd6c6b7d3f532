/*
 * Sets up the contact list widget and keeps its look in step with the skin, the language and the
 * focus. The constructor prepares the row template, the starting groups and the unread line, and
 * loads the skin last so that its colours reach all of them. Later changes are pushed into the
 * text controls that already exist, group by group and row by row, and end with a request to
 * repaint. A single-shot timer, started when notifications are switched on, repaints the list once
 * loading is over.
 */
#include "contacts/ContactList.h"

#include "chat/ChatWindow.h"
#include "contacts/NotificationEvents.h"
#include "foundation/AppFontFamily.h"
#include "foundation/DataDirectory.h"
#include "foundation/MonotonicClock.h"
#include "foundation/Settings.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScrollBar>
#include <QTimer>

namespace {
// A file that cannot be loaded leaves a null pixmap, not an error.
QPixmap fixedImage(const char *name)
{
    return QPixmap(dataPath(QStringLiteral("skins/default/") + QLatin1String(name)));
}

void recolour(TextControl &control, const QColor &colour)
{
    control.setColor(colour.red(), colour.green(), colour.blue());
}
}

ContactList::ContactList(QWidget *parent) : QWidget(parent)
{
    // Qt no longer clears the widget before a paint, so paintEvent has to cover the whole area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);

    rowTemplate.setBorder(true);
    recolour(rowTemplate, contactColor);
    rowTemplate.setFont(appFontFamily(), 10, 50);
    rowTemplate.setFocused(true);

    scrollBar = new QScrollBar(Qt::Vertical, this);
    initValues();

    mailLine.setBorder(true);
    recolour(mailLine, unreadColor);
    mailLine.setFont(appFontFamily(), 10, 50);
    mailLine.setText(tr("No unread messages"));
    mailLine.setUnderline(true);
    mailLine.setFocused(true);

    mailImage = fixedImage("mail.png");
    blockedImage = fixedImage("blocked.png");
    awayImage = fixedImage("away.png");
    onlineImage = fixedImage("online.png");
    offlineImage = fixedImage("offline.png");
    groupChatImage = fixedImage("zel-upping1.png");
    arrowUp = fixedImage("arrow-up.png");
    arrowDown = fixedImage("arrow-down.png");

    connect(scrollBar, &QScrollBar::valueChanged, this, &ContactList::scrollChange);
    connect(NotificationEvents::instance(), &NotificationEvents::openConversation, this,
            &ContactList::openConversation);
    loadingTimer.setSingleShot(true);
    loadingTimer.setTimerType(Qt::CoarseTimer);
    connect(&loadingTimer, &QTimer::timeout, this, &ContactList::loadingTimeout);

    // Without tracking, mouseMoveEvent would come only while a button is held down.
    setMouseTracking(true);
    Settings::setGroup(QStringLiteral("Settings"));
    update();
    loadSkin();
}

ContactList::~ContactList()
{
    // Run here, the model is emptied while the widget's other members still exist.
    clearAll();
}

void ContactList::loadSkin()
{
    // Read before the text colours, because each of those three reads takes the background as an
    // argument.
    background = Settings::readEntrySkinColor(QStringLiteral("BackGroundColor"),
                                              QGuiApplication::palette().color(QPalette::Base));
    border = Settings::readEntrySkinColor(QStringLiteral("BorderColor"), QStringLiteral("1,72,178"));
    wallpaper = QPixmap(Settings::readEntrySkinFile(QStringLiteral("wallpaper.png")));
    arrowUp = QPixmap(Settings::readEntrySkinFile(QStringLiteral("arrow-up.png")));
    arrowDown = QPixmap(Settings::readEntrySkinFile(QStringLiteral("arrow-down.png")));
    contactColor = Settings::readEntrySkinTextColor(QStringLiteral("ContactTextColor"), QColor(0, 0, 0), background);
    groupColor = Settings::readEntrySkinTextColor(QStringLiteral("GroupTextColor"), QColor(10, 36, 106), background);
    unreadColor = Settings::readEntrySkinTextColor(QStringLiteral("UnreadTextColor"), QColor(0, 0, 128), background);

    for (const auto &user : users)
        if (user->chat)
            user->chat->loadSkin();

    recolour(mailLine, unreadColor);
    // Rows are copies of the template: recolouring it serves rows made later, and the loop below
    // reaches those already there.
    recolour(rowTemplate, contactColor);
    for (const auto &group : groups) {
        recolour(group->header, groupColor);
        for (const auto &link : group->members)
            recolour(link->control, contactColor);
    }
    update();
}

void ContactList::loadLanguage()
{
    setTextMail(int(unreadTotal));
    for (const auto &group : groups) {
        // Only these two groups have translated names; the others keep the name they have.
        if (group->id != 998 && group->id != 999)
            continue;
        group->name = group->id == 998 ? tr("Online") : tr("Not Online");
        // The count shows only above zero: "Online (3)", but plain "Online" for an empty group.
        group->header.setText(group->shownCount > 0
                                  ? group->name + QStringLiteral(" (%1)").arg(group->shownCount)
                                  : group->name);
    }
    for (const auto &group : groups)
        for (const auto &link : group->members)
            link->control.setText(setTextUser(link->user));
    update();
}

void ContactList::setNotify(bool on)
{
    notify = on;
    if (on) {
        loadStarted = MonotonicClock::now();
        // Starting a running timer restarts it, so a repeated call with true begins the wait anew,
        // in step with loadStarted. A call with false leaves both as they are.
        loadingTimer.start(5100);
    }
    update();
}

void ContactList::loadingTimeout()
{
    if (loading()) {
        // Waits only for what is left: a wake-up 4900 ms after loadStarted, with loading() still
        // true, sets the timer for another 200 ms.
        loadingTimer.start(int(loadStarted + 5100 - MonotonicClock::now()));
        return;
    }
    update();
}

void ContactList::activate(bool on)
{
    // The state is remembered as well as handed to the unread line, the headers and the rows that
    // exist now.
    focusedLook = on;
    mailLine.setFocused(on);
    for (const auto &group : groups) {
        group->header.setFocused(on);
        for (const auto &link : group->members)
            link->control.setFocused(on);
    }
    update();
}
