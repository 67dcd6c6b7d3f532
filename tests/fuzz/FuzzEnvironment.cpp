#include "FuzzEnvironment.h"

#include "support/TestEnvironment.h"

#include <QApplication>
#include <QList>

#include <cstdio>
#include <cstdlib>

namespace {

QApplication *application = nullptr;

QList<std::function<void()>> &endWork()
{
    static QList<std::function<void()>> work;
    return work;
}


bool verbose = false;

// An allocation Qt could not make (an image of gigabytes, say) is a finding, as libFuzzer's
// malloc limit makes it one: the allocation that fails here was over the limit.
void handler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    const bool outOfMemory = message.contains(QLatin1String("out of memory"));
    if (verbose || outOfMemory || type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    if (outOfMemory || type == QtFatalMsg)
        std::abort();
}

}

void FuzzEnvironment::start()
{
    if (application)
        return;
    TestEnvironment::prepare();
    verbose = qgetenv("QUILLOR_FUZZ_VERBOSE") == "1";
    qInstallMessageHandler(handler);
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
