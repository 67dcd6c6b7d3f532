#pragma once

#include "chat/ChatWindow.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTranslator;
class QUrl;

// Helpers shared by the conversation window tests.
class ChatFixture
{
public:
    // A new window for the chat, resized, shown and active.
    static std::unique_ptr<ChatWindow> shownWindow(const QString &mail, const QString &title,
                                                   QSize size = QSize(400, 360));
    // The program's English translation, loaded from the data directory once.
    static QTranslator &english();
    // British English numbers and dates, and the English translation installed; false
    // when the translation does not load.
    static bool useEnglish();
    // Runs act on the next modal dialog as soon as it is shown, from the event loop of
    // whoever runs it. Gives up with a warning when none comes within two seconds.
    static void onModal(std::function<void(QWidget *)> act);
    // Forgets the waits of onModal that saw no dialog, so none outlives its test.
    static void stopWaitingForModals();
    // American English dates, windows of the default size, no sounds: what the message
    // tests compare their texts with.
    static void useAmericanDates();
};

// Every signal a window emits, in order, as "name(arguments)".
class SignalRecorder : public QObject
{
    Q_OBJECT
public:
    explicit SignalRecorder(ChatWindow *window);

    QStringList calls;
    // The calls whose name is `name`, in order.
    QStringList named(const QString &name) const;
};

// Takes the files handed to the desktop while it lives, in order.
class OpenedFiles : public QObject
{
    Q_OBJECT
public:
    OpenedFiles();
    ~OpenedFiles() override;

    QStringList paths;
public Q_SLOTS:
    void open(const QUrl &url);
};
