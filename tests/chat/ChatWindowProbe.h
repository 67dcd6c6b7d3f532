/*
 * Lets tests read and drive the inside of a ChatWindow without widening its public interface.
 * Nearly every method forwards straight to a member of the window and nothing is cached, so each
 * call sees the present state. Setters write single fields and leave any follow-up, such as
 * layout() or refreshStatus(), to the test. The probe refers to the window without owning it, so
 * the window must outlive it.
 */
#pragma once

#include "chat/ChatWindow.h"

#include <QColor>
#include <QTimer>

// Declarations are enough, as the probe only hands the pointers on; a test that uses one of these
// widgets includes its header.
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
    // Stores the value and calls nothing on the window; layout() is the separate step that runs
    // showWindow().
    void setPreferredInputHeight(int height) { w.preferredInputHeight = height; }
    void layout() { w.showWindow(); }
    bool dragging() const { return w.dragging; }
    bool resizeCursorShown() const { return w.resizeCursorShown; }

    QColor borderColor() const { return w.borderColor; }
    QColor chatBackground() const { return w.chatBackground; }
    QColor chatTextColor() const { return w.chatTextColor; }
    QColor nameColor() const { return w.nameColor; }
    QColor toolbarColor() const { return w.toolbarColor; }

    // The last two numbers are the right and bottom edges, not a width and height.
    void drawBox(QPainter *painter, int left, int top, int right, int bottom)
    {
        w.drawBox(painter, left, top, right, bottom);
    }
    void minuteTick() { w.minuteTick(); }
    // A stopped QTimer still reports its interval, so -1 marks that it is not running: set to 1000
    // and stopped, it gives -1 here, not 1000.
    int minuteTimerInterval() const { return w.minuteTimer->isActive() ? w.minuteTimer->interval() : -1; }

    // Composing and conversation actions.
    QList<ChatWindow::Message> &messages() { return w.messages; }
    QString conversationText() const { return w.conversationText(); }
    void saveConversation() { w.saveConversation(); }
    void sendNudge() { w.sendNudge(); }
    void shake() { w.shake(); }
    bool shaking() const { return w.shaking; }
    // Runs the window's handler at once; unlike in flushRedraw(), no timer is checked or stopped
    // first.
    void typingTimedOut() { w.typingTimedOut(); }
    QTimer *typingTimer() const { return w.typingTimer; }
    QTimer *draftTimer() const { return w.draftTimer; }
    // Changes the field alone; call refreshStatus() afterwards to have the window act on it.
    void setStatusText(const QString &text) { w.statusText = text; }
    void refreshStatus() { w.refreshStatus(); }

    // Message list and media.
    const QList<ChatWindow::Message> &messages() const { return w.messages; }
    bool loadingOlder() const { return w.loadingOlder; }
    bool historyComplete() const { return w.historyComplete; }
    QString statusText() const { return w.statusText; }
    // Sets the bare flag, bypassing ChatWindow::setTyping(), which is also told who is typing.
    void setTyping(bool on) { w.typing = on; }
    bool typing() const { return w.typing; }
    QTimer *redrawTimer() const { return w.redrawTimer; }
    QTimer *olderRetryTimer() const { return w.olderRetryTimer; }
    QTimer *olderGuardTimer() const { return w.olderGuardTimer; }
    // Runs the re-render the redraw timer waits for, at once.
    bool flushRedraw()
    {
        // False means that no redraw was pending, which lets a test check whether a change asked
        // for one.
        if (!w.redrawTimer->isActive())
            return false;
        // Stopped before the redraw, so the same request does not run twice and a timer that
        // redraw() might start again is left running.
        w.redrawTimer->stop();
        w.redraw();
        return true;
    }
    // As if the last request for older history were long past.
    void forgetLastOlderRequest() { w.olderClock.invalidate(); }
    void requestMoreHistory() { w.requestMoreHistory(); }
    QDate localDay(qint64 seconds) { return w.localDay(seconds); }
    QString dateText(qint64 seconds, bool dayOnly) { return w.dateText(seconds, dayOnly); }
    QList<QString> pixmapKeys() const { return w.pixmapCache.keys(); }
    // An unknown key gives an empty list, just like a key without tiles, and adds no entry.
    QList<QPair<QRect, qint64>> albumTiles(const QString &key) const { return w.albumTiles.value(key); }
    void openMedia(const QString &key, QPoint at) { w.openMedia(key, at); }
    ImageViewer *viewer() const { return w.viewer; }

private:
    // Being a reference, it lets even a const probe change the window; the probe can be copied but
    // not assigned.
    ChatWindow &w;
};
