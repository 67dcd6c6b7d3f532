#include "SessionFolder.h"

#include <QDir>
#include <QFileInfo>

namespace {

SessionFolder::Rename &renameStep()
{
    static SessionFolder::Rename rename;
    return rename;
}

bool renameFolder(const QString &from, const QString &to)
{
    const SessionFolder::Rename &rename = renameStep();
    return rename ? rename(from, to) : QDir().rename(from, to);
}

}

bool SessionFolder::replace(const QString &from, const QString &to)
{
    if (!QFileInfo(from).isDir())
        return false;
    const QString aside = to + QStringLiteral(".old");
    bool hadOld = QFileInfo::exists(to);
    if (QFileInfo::exists(aside)) {
        if (hadOld) {
            // Left over from an earlier move that was cut short after it succeeded.
            if (!QDir(aside).removeRecursively())
                return false;
        } else {
            // Cut short before it succeeded: the old folder already waits aside.
            hadOld = true;
        }
    }
    if (QFileInfo::exists(to) && !renameFolder(to, aside))
        return false;
    if (!renameFolder(from, to)) {
        if (hadOld && !renameFolder(aside, to))
            qWarning("SessionFolder: no se pudo devolver la sesión anterior a su sitio");
        return false;
    }
    if (hadOld)
        QDir(aside).removeRecursively();
    return true;
}

void SessionFolder::setRename(Rename rename)
{
    renameStep() = std::move(rename);
}
