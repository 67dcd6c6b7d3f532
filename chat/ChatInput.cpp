/*
 * Screens pasted and dropped data: a source that is null or lists no formats is turned away before
 * the base class can touch it.
 */
#include "chat/ChatInput.h"

#include <QMimeData>

namespace {
bool holdsData(const QMimeData *source)
{
    return source && !source->formats().isEmpty();
}
}

ChatInput::ChatInput(QWidget *parent) : QPlainTextEdit(parent)
{
}

bool ChatInput::canInsertFromMimeData(const QMimeData *source) const
{
    return holdsData(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void ChatInput::insertFromMimeData(const QMimeData *source)
{
    if (holdsData(source))
        QPlainTextEdit::insertFromMimeData(source);
}
