/*
 * Carries text from the input box out as signals and turns the answers into changes of the input,
 * the status bar and the command list. Sending, drafts and typing notices share the input's text:
 * sending empties it with its signals blocked, and a stored draft or a refused text comes back
 * only into an empty, writable input. Typing notices and nudges are rate-limited against a
 * monotonic clock, with -1 meaning that none is in force. Dialogs run through ModalRun, and after
 * a failed run the code touches neither the dialog nor the window. The transcript is built from
 * the message list as it stands when the file is saved.
 */
#include "chat/ChatWindow.h"

#include "foundation/ModalRun.h"
#include "foundation/MonotonicClock.h"
#include "foundation/PlainMessageBox.h"
#include "foundation/PlainToolTip.h"
#include "foundation/Sounds.h"
#include "foundation/WholeFile.h"
#include "richtext/Emoticons.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextCursor>
#include <QTimer>

namespace {
// An outgoing typing notice stays in force this long; the next one is due after it.
constexpr qint64 typingRenewMs = 4000;
// Nudges from one window are at least this far apart.
constexpr qint64 nudgeGapMs = 9999;

// Snapshot positions of the shake, one per step; the last puts it back in place.
constexpr int shakeDx[] = {-7, 7, -6, 6, -5, 5, -4, 4, -3, 3, -2, 2, 0};
// Read with the same index as shakeDx, while shakeSteps is counted from shakeDx alone, so both
// tables must keep the same length.
constexpr int shakeDy[] = {2, -2, 1, -1, 2, -2, 1, -1, 0, 0, 1, -1, 0};
constexpr int shakeSteps = int(std::size(shakeDx));

// Sent texts remembered for a refusal; older ones are forgotten.
constexpr qsizetype sentTextsKept = 20;

// A text from outside in a button or check box label: '&' is not a mnemonic.
QString literalLabel(QString text)
{
    // The doubled sign is drawn as one: "A & B" becomes "A && B" and shows as "A & B", without
    // turning the next character into a shortcut.
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
}

// Whitespace-only input is ignored, and text around which there is blank space leaves trimmed.
void ChatWindow::send()
{
    const QString text = input->toPlainText().trimmed();
    if (text.isEmpty())
        return;
    const QString sent = Emoticons::codesToEmojis(text);
    // Both forms are kept because messageRefused looks up the converted text but gives back the
    // typed one. The 21st entry pushes out the oldest.
    sentTexts.append({sent, text});
    if (sentTexts.size() > sentTextsKept)
        sentTexts.removeFirst();
    emit sendMessage(mail, sent);
    draftTimer->stop();
    // With no notice in force, the next character typed after a send is announced at once instead
    // of waiting out the rest of the interval.
    lastTypingSent = -1;
    {
        // Clearing is not an edit by the user, so the input's signals are held back. What would
        // otherwise follow from them is done by hand below: the edit items are synchronised and
        // the command list is hidden.
        const QSignalBlocker blocker(input);
        input->clear();
    }
    syncEditActions();
    commandList->hide();
    statusBar->clearMessage();
}

void ChatWindow::saveDraft()
{
    // Nothing is stored for a chat the user cannot write in, not even the clearing of a
    // draft kept from before.
    if (readOnly)
        return;
    // An empty input is reported too, as an empty draft, so that clearing the text can replace a
    // draft stored earlier.
    emit draft(mail, Emoticons::codesToEmojis(input->toPlainText().trimmed()));
}

void ChatWindow::setDraft(QString text)
{
    // Spaces or line breaks alone count as empty and are overwritten by the draft; any other text
    // wins over it.
    if (readOnly || !input->toPlainText().trimmed().isEmpty())
        return;
    {
        const QSignalBlocker blocker(input);
        input->setPlainText(text);
        input->moveCursor(QTextCursor::End);
    }
    syncEditActions();
}

void ChatWindow::messageRefused(QString text)
{
    // The latest send of that text; a text unknown here comes back as it is, except a
    // nudge, which nobody typed. It goes back as a stored draft does: into an empty
    // input of a chat one can write in, quietly.
    QString typed = text;
    bool known = false;
    // Searched from the newest entry, since the same text may have been sent more than once. The
    // match is taken out, so a second refusal of that text finds the send before it.
    for (qsizetype i = sentTexts.size() - 1; i >= 0; --i) {
        if (sentTexts.at(i).first == text) {
            typed = sentTexts.takeAt(i).second;
            known = true;
            break;
        }
    }
    if (!known && Emoticons::isNudge(text))
        return;
    setDraft(typed);
}

void ChatWindow::inputChanged()
{
    if (readOnly)
        return;
    const bool empty = input->toPlainText().trimmed().isEmpty();
    const qint64 now = MonotonicClock::now();
    // A notice sent at 10000 silences changes up to and including 14000; a change at 14001 sends
    // the next one. Emptying the input sends a single "stopped", and only if a notice was in
    // force.
    if (!empty) {
        if (lastTypingSent >= 0 && now - lastTypingSent <= typingRenewMs)
            return;
        lastTypingSent = now;
        emit userTyping(mail, true);
    } else if (lastTypingSent >= 0) {
        lastTypingSent = -1;
        emit userTyping(mail, false);
    }
}

void ChatWindow::setTyping(bool on, QString who)
{
    typing = on;
    // An empty name falls back to the chat's title.
    typingName = who.isEmpty() ? title : who;
    // Each new notice restarts the 7 seconds, so the words stay while notices keep coming and need
    // no explicit end.
    if (on)
        typingTimer->start(7000);
    else
        typingTimer->stop();
    refreshStatus();
}

void ChatWindow::typingTimedOut()
{
    typing = false;
    typingName = title;
    typingTimer->stop();
    refreshStatus();
}

void ChatWindow::refreshStatus()
{
    // Typing words take precedence over statusText, which is kept meanwhile and reappears when
    // typing ends.
    if (typing)
        statusBar->showMessage(tr("%1 is typing a message.").arg(typingName));
    else if (!statusText.isEmpty())
        statusBar->showMessage(statusText);
    else
        statusBar->clearMessage();
}

void ChatWindow::showError(QString error)
{
    // The error is not stored in statusText, so the next refreshStatus or successful send removes
    // it.
    statusBar->showMessage(tr("The message could not be sent: %1").arg(error));
}

void ChatWindow::sendNudge()
{
    const qint64 now = MonotonicClock::now();
    // After a nudge at 5000, one at 14999 is refused and one at 15000 goes out. A refused attempt
    // leaves lastNudge alone, so repeated clicking does not lengthen the wait.
    if (lastNudge >= 0 && now - lastNudge <= nudgeGapMs) {
        statusBar->showMessage(tr("You can't send nudges so often."), 4000);
        return;
    }
    lastNudge = now;
    // A nudge travels as an ordinary message but is not entered in sentTexts; that absence is how
    // messageRefused tells it from typed text.
    emit sendMessage(mail, Emoticons::nudge());
    shake();
    Sounds::play(Sounds::Nudge);
    input->setFocus(Qt::OtherFocusReason);
}

void ChatWindow::shake()
{
    // One shake at a time: a second would photograph the first one's overlay.
    if (shaking || !isVisible() || isMinimized())
        return;
    shaking = true;
    // Taken before the overlay exists, so the picture shows the window's real contents. Only this
    // picture moves; the window keeps its position.
    const QPixmap snapshot = grab();

    auto *overlay = new QWidget(this);
    overlay->setObjectName(QStringLiteral("shakeOverlay"));
    overlay->setAutoFillBackground(true);
    overlay->setGeometry(0, 0, width(), height());
    auto *picture = new QLabel(overlay);
    picture->setGeometry(0, 0, width(), height());
    picture->setPixmap(snapshot);
    overlay->show();
    overlay->raise();

    auto *timer = new QTimer(overlay);
    timer->setInterval(35);
    // The step counter lives in the lambda. Thirteen moves 35 ms apart take about 455 ms, and the
    // tick after them removes the overlay, which takes its picture and this timer along.
    connect(timer, &QTimer::timeout, overlay, [this, overlay, picture, step = 0]() mutable {
        if (step < shakeSteps) {
            picture->move(shakeDx[step], shakeDy[step]);
            ++step;
            return;
        }
        overlay->deleteLater();
        shaking = false;
    });
    timer->start();
}

void ChatWindow::setCommands(QJsonArray records)
{
    commands = records;
    // The list is matched again at once, so commands that arrive while a "/" is already typed
    // still show up.
    refreshCommandList();
}

void ChatWindow::refreshCommandList()
{
    static const QRegularExpression whitespace(QStringLiteral("\\s"));
    const QString text = input->toPlainText();
    QList<QJsonObject> matches;
    // The slash is part of the comparison: "/st" matches "/start" and "/Stop". Any whitespace ends
    // the matching, because arguments follow from there.
    if (text.startsWith(QLatin1Char('/')) && !text.contains(whitespace)) {
        for (const QJsonValue &value : std::as_const(commands)) {
            const QJsonObject record = value.toObject();
            if (record.value(QLatin1String("command")).toString().startsWith(text, Qt::CaseInsensitive))
                matches.append(record);
        }
    }
    if (matches.isEmpty()) {
        commandList->hide();
        return;
    }
    commandList->clear();
    for (const QJsonObject &record : std::as_const(matches)) {
        const QString command = record.value(QLatin1String("command")).toString();
        const QString description = record.value(QLatin1String("description")).toString();
        auto *item = new QListWidgetItem(
            description.isEmpty() ? command : command + QStringLiteral("  \u2014  ") + description, commandList);
        // The row's text may include the description, so the bare command is stored separately for
        // chooseCommand.
        item->setData(Qt::UserRole, command);
        // Bot data: never read as markup (a picture tag would load a local file).
        item->setToolTip(PlainToolTip::forWidget(description));
    }
    // A preselected row gives chooseCommand something to take without the user moving through the
    // list first.
    commandList->setCurrentRow(0);
    placeCommandList();
    commandList->show();
    commandList->raise();
}

void ChatWindow::chooseCommand(bool sendIt)
{
    QListWidgetItem *item = commandList->currentItem();
    if (!item)
        return;
    // Copied out before the input changes: refilling the list deletes its items, and this one must
    // not be used after that.
    const QString command = item->data(Qt::UserRole).toString();
    commandList->hide();
    if (sendIt) {
        input->setPlainText(command);
        send();
    } else {
        // The trailing space leaves the user ready to type arguments, and as whitespace it keeps
        // refreshCommandList from offering the command again.
        input->setPlainText(command + QLatin1Char(' '));
        input->moveCursor(QTextCursor::End);
    }
    input->setFocus(Qt::OtherFocusReason);
}

void ChatWindow::setDeleteOptions(qint64 messageId, bool forSelf, bool forEveryone)
{
    if (!forSelf && !forEveryone) {
        runPlainMessageBox(this, QMessageBox::Information, tr("Delete message"),
                           tr("This message can no longer be deleted."), QMessageBox::Ok);
        return;
    }

    auto *question = new QMessageBox(QMessageBox::Question, tr("Delete message"), tr("Delete this message?"),
                                     QMessageBox::NoButton, this);
    question->setTextFormat(Qt::PlainText);
    QPushButton *deleteButton = question->addButton(tr("&Delete"), QMessageBox::DestructiveRole);
    // Enter keeps the message: deleting takes a deliberate click or Alt+D.
    question->setDefaultButton(question->addButton(QMessageBox::Cancel));
    QCheckBox *everyone = nullptr;
    // A check box appears only when there is a real choice; with a single possibility the dialog
    // just states which one applies.
    if (forSelf && forEveryone) {
        everyone = new QCheckBox(mail.startsWith(QLatin1Char('-')) ? tr("Also delete for everyone")
                                                                    : tr("Also delete for %1").arg(literalLabel(title)),
                                 question);
        everyone->setChecked(true);
        question->setCheckBox(everyone);
    } else {
        question->setInformativeText(forEveryone ? tr("It will be deleted for everyone.")
                                                 : tr("It will only be deleted for you."));
    }

    // The dialogs of the window live on the heap: they are dismissed, or go with the
    // window, when the session ends while one is open.
    if (!ModalRun::exec(question, this))
        return;
    // Both answers are read before the dialog is deleted, since its button and check box go with
    // it.
    const bool confirmed = question->clickedButton() == deleteButton;
    // Without a check box exactly one flag is set, so forEveryone decides: only for oneself gives
    // false, only for everyone gives true.
    const bool revoke = everyone ? everyone->isChecked() : forEveryone;
    delete question;
    if (confirmed)
        emit deleteMessage(mail, messageId, revoke);
}

void ChatWindow::saveConversation()
{
    static const QRegularExpression forbidden(QStringLiteral("[/\\\\:*?\"<>|]"));
    // Stripped after the title is inserted, so a slash in it cannot be taken for a folder: a title
    // "A/B: C" ends up as "AB C".
    const QString name = tr("Conversation with %1").arg(title).remove(forbidden);
    // Without a documents folder the dialog would open wherever the program was started.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString suggested = folder + QLatin1Char('/') + name + QLatin1Char(' ')
        + QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".txt");

    auto *chooser = new QFileDialog(this, tr("Save Conversation"), suggested, tr("Text files (*.txt)"));
    chooser->setAcceptMode(QFileDialog::AcceptSave);
    chooser->setFileMode(QFileDialog::AnyFile);
    if (!ModalRun::exec(chooser, this))
        return;
    const bool accepted = chooser->result() == QDialog::Accepted;
    // Cancelling and an empty selection both give an empty path, which ends the save below without
    // a message.
    const QString path = accepted ? chooser->selectedFiles().value(0) : QString();
    delete chooser;
    if (path.isEmpty())
        return;

    // Put in place only when complete: a full disk leaves the old file as it was.
    if (!WholeFile::save(path, conversationText().toUtf8(), QIODevice::Text))
        runPlainMessageBox(this, QMessageBox::Warning, tr("Save Conversation"),
                           tr("The conversation could not be saved."), QMessageBox::Ok);
}

QString ChatWindow::conversationText() const
{
    const bool privateChat = !mail.startsWith(QLatin1Char('-'));
    const QLocale locale;
    QString text = tr("Conversation with %1").arg(title) + QLatin1Char('\n');
    QDate previousDay;
    for (const Message &m : messages) {
        QString line;
        if (m.date > 0) {
            const QDateTime when = QDateTime::fromSecsSinceEpoch(m.date);
            // previousDay starts out invalid, so the first dated message always gets a day
            // heading. Undated messages get neither heading nor time and leave the current day
            // unchanged.
            if (when.date() != previousDay) {
                previousDay = when.date();
                text += QLatin1Char('\n') + locale.toString(previousDay, QLocale::LongFormat) + QLatin1Char('\n');
            }
            line = QLatin1Char('[') + locale.toString(when.time(), QLocale::ShortFormat) + QStringLiteral("] ");
        }
        // Only private chats word a nudge as an event; in groups and channels its text is written
        // like any other.
        if (privateChat && Emoticons::isNudge(m.text)) {
            line += m.outgoing ? tr("You have sent a nudge.") : tr("%1 has sent you a nudge.").arg(m.name);
        } else {
            // Further lines of a message are indented by four spaces, which sets them apart from
            // the start of the next message. The replacement works on a copy, leaving the stored
            // text as it is.
            line += m.name + QStringLiteral(": ") + QString(m.text).replace(QLatin1Char('\n'), QStringLiteral("\n    "));
            if (m.edited)
                line += QLatin1Char(' ') + tr("(edited)");
        }
        text += line + QLatin1Char('\n');
    }
    return text;
}
