#pragma once

#include <QPixmap>
#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

// The Themes page of the options: every installed skin with a painted preview of the
// contact-list window in it. Choosing a row applies the skin at once; the dialog's
// Cancel restores the skin it opened with.
class ThemePage : public QWidget
{
    Q_OBJECT

public:
    explicit ThemePage(QWidget *parent = nullptr);

    // Rebuilds the list when the set of skin folders changed since the last time.
    void fillList();
    void setTexts();

    // The skin folders of the resource directory and of the user's, in list order:
    // "default" first, then by window theme (classic, xp, macos, the others), each
    // alphabetically.
    static QStringList skinNames();
    // The preview of a skin, 72 x 48 logical pixels at the given pixel ratio.
    static QPixmap preview(const QString &skin, qreal ratio);

Q_SIGNALS:
    void themeChanged();

public Q_SLOTS:
    void selectionChanged();

protected:
    // Qt tells only the window itself of an activation change; a page inside it hears
    // of it as the window's activation, passed on to its shown children.
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void openFolder();

    QLabel *intro;
    QListWidget *list;
    QLabel *restartNote;
    QPushButton *folderButton;
};
