#pragma once

#include <QString>
#include <QWidget>

// The own-status strip above the contact list: the signed-in user's name and
// presence, and the menu to change them.
//
// Outer shape only for now: the signals and slots through which the central view
// wires it, and the name and presence it is told. Painting and the menu come with
// the header itself.
class MyStatus : public QWidget
{
    Q_OBJECT
public:
    explicit MyStatus(QWidget *parent = nullptr);

    void loadSkin();
    int status() const { return currentStatus; }
    QString name() const { return currentName; }

Q_SIGNALS:
    void setStatus(int status);
    void personalSettings();

public Q_SLOTS:
    void showStatus(int status);
    void setName(QString name);
    void loadLanguage();

private:
    int currentStatus = 2;
    QString currentName;
};
