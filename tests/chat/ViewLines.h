#pragma once

#include "richtext/MessageView.h"

#include <QList>
#include <QStringList>

// The lines a conversation window put into its view, read back from the view.
class ViewLines
{
public:
    // Every inserted line, in order; the view must be laid out (shown, not frozen).
    static QList<const MessageView::RealLine *> of(const MessageView *view);
    // Each line as "date: text", "header: text", "text: text", "code: text",
    // "table: source" or "image: alternative text".
    static QStringList describe(const MessageView *view);
    // The lines that belong to the message.
    static QList<const MessageView::RealLine *> ofMessage(const MessageView *view, qint64 messageId);
    // The image lines.
    static QList<const MessageView::RealLine *> images(const MessageView *view);
    // The top, in view coordinates, of the first row of the message in sight; -1 when
    // none of its rows is in sight.
    static int rowTop(const MessageView *view, qint64 messageId);
};
