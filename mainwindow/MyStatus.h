#pragma once

#include "richtext/TextPoints.h"

#include <QColor>
#include <QIcon>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QAction;
class QMenu;

// The own-status strip above the contact list: the caption "My Status:", the
// signed-in user's name, the presence in brackets with its picture, and the menu to
// change presence or name. It keeps nothing of the connection: it shows what it is
// told and reports what the user picks.
class MyStatus : public QWidget
{
    Q_OBJECT
public:
    explicit MyStatus(QWidget *parent = nullptr);

    // Reloads the pictures and colours of the current skin.
    void loadSkin();
    // The last value given to showStatus (2 until one arrives).
    int status() const { return currentStatus; }
    QString name() const { return nameText.text; }
    // The presence word in brackets, empty until a known status arrives.
    QString statusWord() const { return statusText.text; }
    // The texts as last painted: elided to the room they had.
    const TextPoints &captionPoints() const { return caption; }
    const TextPoints &namePoints() const { return nameText; }
    const TextPoints &statusPoints() const { return statusText; }
    QMenu *statusMenu() const { return menu; }
    // The menu's actions: 0 Online, 3 Appear Offline, 9 Change My Name.
    QAction *action(int id) const { return actions.value(id); }

Q_SIGNALS:
    void setStatus(int status);
    void personalSettings();

public Q_SLOTS:
    void showStatus(int status);
    void setName(QString name);
    void loadLanguage();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void paintTexts(QPainter *painter);
    void insertStatus(const QIcon &icon, int value);

private:
    const QPixmap *statusImage = nullptr;
    QPixmap onlineImage;
    QPixmap offlineImage;
    QPixmap awayImage;
    QPixmap decoration;
    TextPoints nameText;
    TextPoints caption;
    TextPoints statusText;
    QMenu *menu = nullptr;
    QMap<int, QAction *> actions;
    int currentStatus = 2;
    QColor background;
    QColor textColor;
};
