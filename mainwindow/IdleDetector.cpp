#include "mainwindow/IdleDetector.h"

IdleDetector::IdleDetector(QObject *parent) : QObject(parent)
{
}

void IdleDetector::setActive(bool active)
{
    running = active;
}

void IdleDetector::check()
{
}
