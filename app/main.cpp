#include <QApplication>
#include <QLabel>

#include "telegram/TdJson.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quillor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quillor"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.16"));
    const char *answer = td_execute(R"({"@type":"getOption","name":"version"})");
    QLabel label(QStringLiteral("Quillor — TDLib %1").arg(QString::fromUtf8(answer ? answer : "")));
    label.show();
    return app.exec();
}
