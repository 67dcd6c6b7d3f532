#include "mainwindow/MyStatus.h"

#include "mainwindow/CursorImages.h"

MyStatus::MyStatus(QWidget *parent) : QWidget(parent)
{
    setCursor(CursorImages::hand());
    loadLanguage();
    loadSkin();
}

void MyStatus::loadSkin()
{
    update();
}

void MyStatus::showStatus(int status)
{
    currentStatus = status;
    update();
}

void MyStatus::setName(QString name)
{
    currentName = name;
    update();
}

void MyStatus::loadLanguage()
{
    update();
}
