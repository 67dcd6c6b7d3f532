#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One message of a Qt Linguist source file, as lupdate writes it.
struct TsMessage
{
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    // "unfinished", "obsolete", "vanished" or empty for a finished translation.
    QString type;
    // The translation, or its plural forms.
    QStringList forms;
};

// A Qt Linguist translation source (.ts).
struct TsFile
{
    QString language;
    QList<TsMessage> messages;
    QString error;

    static TsFile read(const QString &path);
};
