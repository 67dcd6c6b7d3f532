#pragma once

#include <QMap>
#include <QWidget>

class Banner;
class MainView;
class QAction;
class QMenu;
class QMenuBar;
class QTranslator;
class TrayIcon;

// The program's one top-level window: the narrow contact-list window with its own
// menu bar, the central view, the banner and the tray icon.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Whether the window was visible when the program last ended.
    static bool wasVisible();
    // Shows the window at start-up unless it was hidden in the tray and the tray
    // icon stands in a tray now.
    void showAtStart();
    // The program's website.
    static QString website();

    void refreshWindow();
    void applyMinimumSize();
    void loadTranslation();
    void restoreWindowGeometry();
    // Keeps the restored place and size, frame included, inside the available area of
    // the screen the window lands on (the screen may be smaller than at the last run).
    void fitToScreen();
    void saveWindowGeometry();
    void saveWindowVisible();

    void createMenu();
    void setMenuTexts();
    QAction *insertItem(QMenu *menu, int id, const QString &text, bool checkable);
    void setItemChecked(int id, bool on);
    bool isItemChecked(int id) const;
    void changeItem(int id, const QString &text);
    QAction *item(int id) const { return items.value(id); }
    void setAlwaysOnTop(bool on);
    bool unlockArchived();
    void showOptions(QWidget *over);

    MainView *centralView() const { return view; }
    TrayIcon *trayIcon() const { return tray; }
    Banner *featuredBanner() const { return banner; }
    QMenuBar *menus() const { return menuBar; }

Q_SIGNALS:
    void loadLanguage();

public Q_SLOTS:
    void reloadLanguage();
    void sessionChanged(int status);
    void about();
    void menuEvent(int id);
    void loadSkin();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // The tray went away (a hidden window shows again, closing ends the program) or
    // came back.
    void trayChanged(bool there);

    QPalette *savedPalette = nullptr;
    QFont *savedFont = nullptr;
    Banner *banner = nullptr;
    MainView *view = nullptr;
    TrayIcon *tray = nullptr;
    QMenuBar *menuBar = nullptr;
    QMap<int, QAction *> items;
    QTranslator *appTranslator = nullptr;
    QTranslator *qtTranslator = nullptr;
    bool closing = false;
};
