#pragma once

#include <QWidget>

// The featured-content strip, 60 pixels high, below the contact list.
//
// Outer shape only for now: the main window creates, places and re-skins it; the
// feed, its pictures and the painting come with the banner itself.
class Banner : public QWidget
{
    Q_OBJECT
public:
    explicit Banner(QWidget *parent = nullptr);

    void loadSkin();
};
