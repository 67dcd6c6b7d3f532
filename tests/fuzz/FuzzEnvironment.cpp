#include "FuzzEnvironment.h"

#include "support/TestEnvironment.h"

#include <QApplication>
#include <QList>

#include <cstdio>

namespace {

QApplication *application = nullptr;

QList<std::function<void()>> &endWork()
{
    static QList<std::function<void()>> work;
    return work;
}


void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}

void FuzzEnvironment::start()
{
    if (application)
        return;
    TestEnvironment::prepare();
    if (qgetenv("QUILLOR_FUZZ_VERBOSE") != "1")
        qInstallMessageHandler(quietHandler);
    static int argc = 1;
    static char name[] = "quillor-fuzz";
    static char *argv[] = {name, nullptr};
    application = new QApplication(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
}

void FuzzEnvironment::atEnd(std::function<void()> work)
{
    endWork().append(std::move(work));
}

void FuzzEnvironment::finish()
{
    while (!endWork().isEmpty())
        endWork().takeLast()();
    delete application;
    application = nullptr;
}
