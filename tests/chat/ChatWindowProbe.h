#pragma once

#include "chat/ChatWindow.h"

#include <QColor>
#include <QTimer>

class QLabel;
class QListWidget;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QToolButton;

// Reaches the children, colours and layout state a conversation window keeps to
// itself.
class ChatWindowProbe
{
public:
    explicit ChatWindowProbe(ChatWindow &window) : w(window) {}

    MessageView *view() const { return w.view; }
    QPlainTextEdit *input() const { return w.input; }
    QPushButton *sendButton() const { return w.sendButton; }
    QToolButton *emoticonButton() const { return w.emoticonButton; }
    QToolButton *nudgeButton() const { return w.nudgeButton; }
    QListWidget *commandList() const { return w.commandList; }
    QLabel *readOnlyLabel() const { return w.readOnlyLabel; }
    QMenuBar *menuBar() const { return w.menuBar; }
    QStatusBar *statusBar() const { return w.statusBar; }
    QToolButton *newMessagesButton() const { return w.newMessagesButton; }

    int inputHeight() const { return w.inputHeight; }
    int preferredInputHeight() const { return w.preferredInputHeight; }
    void setPreferredInputHeight(int height) { w.preferredInputHeight = height; }
    void layout() { w.showWindow(); }
    bool dragging() const { return w.dragging; }
    bool resizeCursorShown() const { return w.resizeCursorShown; }

    QColor borderColor() const { return w.borderColor; }
    QColor chatBackground() const { return w.chatBackground; }
    QColor chatTextColor() const { return w.chatTextColor; }
    QColor nameColor() const { return w.nameColor; }
    QColor toolbarColor() const { return w.toolbarColor; }

    void drawBox(QPainter *painter, int left, int top, int right, int bottom)
    {
        w.drawBox(painter, left, top, right, bottom);
    }
    void minuteTick() { w.minuteTick(); }
    int minuteTimerInterval() const { return w.minuteTimer->isActive() ? w.minuteTimer->interval() : -1; }

    // Composing and conversation actions.
    QList<ChatWindow::Message> &messages() { return w.messages; }
    QString conversationText() const { return w.conversationText(); }
    void saveConversation() { w.saveConversation(); }
    void sendNudge() { w.sendNudge(); }
    void shake() { w.shake(); }
    bool shaking() const { return w.shaking; }
    void typingTimedOut() { w.typingTimedOut(); }
    QTimer *typingTimer() const { return w.typingTimer; }
    QTimer *draftTimer() const { return w.draftTimer; }
    void setStatusText(const QString &text) { w.statusText = text; }
    void refreshStatus() { w.refreshStatus(); }

private:
    ChatWindow &w;
};
