/*
 * Turns the laid-out rows of a MessageView back into the lines they came from. of() merges the
 * rows, and describe(), ofMessage() and images() name or filter its result, while rowTop()
 * measures the rows themselves. The lines are pointers taken from the view, not copies, so use
 * them before its content changes.
 */
#include "ViewLines.h"

#include "richtext/MessageViewProbe.h"

QList<const MessageView::RealLine *> ViewLines::of(const MessageView *view)
{
    QList<const MessageView::RealLine *> lines;
    for (const MessageView::VisualLine &row : MessageViewProbe::rows(*view)) {
        // Rows of one wrapped line are neighbours, so comparing with the last entry is enough:
        // rows A, A, B give A, B.
        if (lines.isEmpty() || lines.last() != row.line)
            lines.append(row.line);
    }
    return lines;
}

QStringList ViewLines::describe(const MessageView *view)
{
    QStringList described;
    for (const MessageView::RealLine *line : of(view)) {
        // Image and table are tested before kind, so a line with an image is "image" whatever its
        // kind.
        QString what;
        if (!line->image.isNull())
            what = QStringLiteral("image");
        else if (!line->rows.isEmpty())
            what = QStringLiteral("table");
        else if (line->kind == 2)
            what = QStringLiteral("date");
        else if (line->kind == 0)
            what = QStringLiteral("header");
        else
            what = line->code ? QStringLiteral("code") : QStringLiteral("text");
        described << what + QStringLiteral(": ") + line->text;
    }
    return described;
}

QList<const MessageView::RealLine *> ViewLines::ofMessage(const MessageView *view, qint64 messageId)
{
    QList<const MessageView::RealLine *> lines;
    for (const MessageView::RealLine *line : of(view)) {
        if (line->messageId == messageId)
            lines.append(line);
    }
    return lines;
}

QList<const MessageView::RealLine *> ViewLines::images(const MessageView *view)
{
    QList<const MessageView::RealLine *> lines;
    for (const MessageView::RealLine *line : of(view)) {
        if (!line->image.isNull())
            lines.append(line);
    }
    return lines;
}

int ViewLines::rowTop(const MessageView *view, qint64 messageId)
{
    const QList<MessageView::VisualLine> &rows = MessageViewProbe::rows(*view);
    int top = 0;
    // A negative top line counts as row 0. Heights add up from there: with rows of 12 + 4, the
    // third has its top at 32. A message that began above the view gives the top of its first row
    // still in sight.
    for (int i = std::max(MessageViewProbe::topLine(*view), 0); i < rows.size() && top < view->height(); ++i) {
        if (rows.at(i).line->messageId == messageId)
            return top;
        top += rows.at(i).ascent + rows.at(i).descent;
    }
    return -1;
}
