#pragma once

#include <QPlainTextEdit>

class QMimeData;

// The conversation's input box. It takes nothing from a missing source or one that holds
// no data: Qt 6.4's QPlainTextEdit crashes pasting from a clipboard that no program owns
// (Ctrl+V, Edit > Paste or a middle click on a desktop where nothing was ever copied).
class ChatInput : public QPlainTextEdit
{
public:
    explicit ChatInput(QWidget *parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};
