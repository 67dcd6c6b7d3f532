#include "contacts/Banner.h"

Banner::Banner(QWidget *parent) : QWidget(parent)
{
    loadSkin();
}

void Banner::loadSkin()
{
    update();
}
