// Measures the Telegram connection's model on a large account held by the fake
// Telegram: the sign-in with the loading of contacts, chats and folders up to the
// first complete publication of the contact-list groups, then a stream of updates
// (status changes, new chats, chat positions, read counts, drafts) through the real
// TdClient and the model, against bare QJsonDocument::fromJson of the same texts.
// The same texts also go through TdClient with a type the model ignores: what the
// receiving thread and the queued hand-over cost alone, so that the model's own cost
// shows. Also checks that a burst of updates gives one group publication, after the
// burst. With --smoke only small sizes run.

#include "BenchSupport.h"
#include "faketd/FakeChats.h"
#include "faketd/FakeLargeWorld.h"
#include "faketd/FakeTelegram.h"
#include "faketd/FakeWorld.h"
#include "telegram/Prompter.h"
#include "telegram/TdClient.h"
#include "telegram/TelegramConnection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <vector>

namespace {

const qint64 firstNewUser = 900000;
const int folderCount = FakeLargeWorld::folderCount;

struct Sizes
{
    int users;
    int chats;
    int updates;
    int burst; // updates per burst of the paced phase
};

QByteArray text(QJsonObject update, int clientId)
{
    update.insert(QStringLiteral("@client_id"), clientId);
    return QJsonDocument(update).toJson(QJsonDocument::Compact);
}

// A stream of `count` update texts over the world's chats and users; `positionsOnly`
// gives only chat position changes.
std::vector<QByteArray> updateStream(const FakeWorld &world, int count, int clientId, quint32 seed,
                                     bool positionsOnly, qint64 *nextNewUser)
{
    QRandomGenerator random(seed);
    QList<qint64> chatIds;
    for (const QJsonObject &chat : world.chats)
        chatIds.append(chat.value(QLatin1String("id")).toInteger());
    const QList<qint64> userIds = world.users.keys();
    std::vector<QByteArray> texts;
    texts.reserve(count);
    while (int(texts.size()) < count) {
        const int what = positionsOnly ? 40 : random.bounded(100);
        const qint64 chatId = chatIds.at(random.bounded(int(chatIds.size())));
        if (what < 30) {
            texts.push_back(text(QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateUserStatus")},
                                             {QStringLiteral("user_id"), userIds.at(random.bounded(int(userIds.size())))},
                                             {QStringLiteral("status"), FakeLargeWorld::randomStatus(random)}},
                                 clientId));
        } else if (what < 40 && !positionsOnly) {
            // A new user writes: TDLib tells of the user, then of the chat.
            const qint64 id = (*nextNewUser)++;
            texts.push_back(text(QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateUser")},
                                             {QStringLiteral("user"),
                                              FakeWorld::user(id, QStringLiteral("New%1").arg(id), QString(), QString(),
                                                              QStringLiteral("userStatusOnline"), false)}},
                                 clientId));
            texts.push_back(text(QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateNewChat")},
                                             {QStringLiteral("chat"),
                                              FakeChats::privateChat(id, QStringLiteral("New%1").arg(id),
                                                                     QJsonArray{FakeChats::position(QStringLiteral("chatListMain"),
                                                                                         QString::number(5000000 + id))},
                                                                     1)}},
                                 clientId));
        } else if (what < 65) {
            const bool archive = random.bounded(10) == 0;
            const qint64 order = random.bounded(10) == 0 ? 0 : 1000000 + random.bounded(1000000);
            texts.push_back(text(
                QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateChatPosition")},
                            {QStringLiteral("chat_id"), chatId},
                            {QStringLiteral("position"),
                             FakeChats::position(archive ? QStringLiteral("chatListArchive") : QStringLiteral("chatListMain"),
                                                 QString::number(order))}},
                clientId));
        } else if (what < 90) {
            texts.push_back(text(QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateChatReadInbox")},
                                             {QStringLiteral("chat_id"), chatId},
                                             {QStringLiteral("last_read_inbox_message_id"), random.bounded(100000)},
                                             {QStringLiteral("unread_count"), random.bounded(10)}},
                                 clientId));
        } else {
            QJsonValue draft;
            if (random.bounded(3) != 0)
                draft = QJsonObject{
                    {QStringLiteral("@type"), QStringLiteral("draftMessage")},
                    {QStringLiteral("date"), 1700000000},
                    {QStringLiteral("input_message_text"),
                     QJsonObject{{QStringLiteral("@type"), QStringLiteral("inputMessageText")},
                                 {QStringLiteral("text"),
                                  QJsonObject{{QStringLiteral("@type"), QStringLiteral("formattedText")},
                                              {QStringLiteral("text"), QStringLiteral("draft %1").arg(random.bounded(50))},
                                              {QStringLiteral("entities"), QJsonArray()}}}}}};
            texts.push_back(text(QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateChatDraftMessage")},
                                             {QStringLiteral("chat_id"), chatId},
                                             {QStringLiteral("draft_message"), draft},
                                             {QStringLiteral("positions"), QJsonArray()}},
                                 clientId));
        }
    }
    texts.resize(count);
    return texts;
}

int folderGroupsOf(const QJsonArray &groups)
{
    int count = 0;
    for (const QJsonValue &group : groups) {
        if (group.toObject().value(QLatin1String("id")).toInt() >= 1000)
            ++count;
    }
    return count;
}

}

int main(int argc, char **argv)
{
    // A private home: the bench writes credentials and TDLib folders.
    Bench::PrivateHome home;
    QApplication app(argc, argv);
    const bool smoke = app.arguments().contains(QStringLiteral("--smoke"));
    const Sizes sizes = smoke ? Sizes{300, 300, 3000, 300} : Sizes{5000, 5000, 100000, 3000};

    Bench::CodePrompter prompter;
    Prompter::install(&prompter);

    FakeTelegram &fake = FakeTelegram::instance();
    fake.reset();
    fake.setReceiveWaitLimit(50);
    const FakeWorld world = FakeLargeWorld::make(sizes.users, sizes.chats);
    fake.setWorld(world);
    if (!Bench::prepareSignIn(world.phoneNumber))
        return 1;

    std::printf("Telegram model on the fake Telegram: %d users (%d contacts), %d chats, %d folders, %d updates, %s\n",
                sizes.users, int(world.contacts.size()), sizes.chats, folderCount, sizes.updates,
                smoke ? "smoke sizes" : "full sizes");

    // Sign-in up to the first complete publication.
    TelegramConnection connection;
    int publications = 0;
    QElapsedTimer sinceReady;
    double toConnected = -1;
    double toComplete = -1;
    int groupCount = 0;
    int memberCount = 0;
    QObject::connect(&connection, &TelegramConnection::connected, &connection, [&](bool ok) {
        if (ok && sinceReady.isValid())
            toConnected = Bench::seconds(sinceReady);
    });
    QObject::connect(&connection, &TelegramConnection::groupsChanged, &connection,
                     [&](const QJsonArray &groups, const QJsonObject &membership) {
                         ++publications;
                         if (toComplete < 0 && toConnected >= 0 && folderGroupsOf(groups) == folderCount) {
                             toComplete = Bench::seconds(sinceReady);
                             groupCount = int(groups.size());
                             memberCount = int(membership.size());
                         }
                     });
    QElapsedTimer total;
    total.start();
    connection.start(false);
    auto *client = connection.findChild<TdClient *>();
    if (!client)
        return 1;
    int handled = 0;
    // Updates awaited by waitForUpdates(); the loop that waits for them.
    int awaited = 0;
    QEventLoop *waiting = nullptr;
    QObject::connect(client, &TdClient::update, &connection, [&](const QJsonObject &update) {
        if (++handled >= awaited && waiting)
            waiting->quit();
        if (!sinceReady.isValid()
            && update.value(QLatin1String("@type")).toString() == QLatin1String("updateAuthorizationState")
            && update.value(QLatin1String("authorization_state")).toObject().value(QLatin1String("@type")).toString()
                == QLatin1String("authorizationStateReady"))
            sinceReady.start();
    });
    if (!Bench::spinUntil([&] { return toComplete >= 0; }, 120000)) {
        std::printf("FAILED: no complete publication after sign-in\n");
        return 1;
    }
    std::printf("%-58s %10.1f ms\n", "ready state to connected(true)", toConnected * 1000);
    std::printf("%-58s %10.1f ms  (%d groups, %d members)\n", "ready state to the first complete publication",
                toComplete * 1000, groupCount, memberCount);
    // Let the background loads settle.
    Bench::spinUntil([&] { return fake.queued() == 0; }, 10000);
    Bench::spinFor(300);

    // The stream in chunks. Each chunk is parsed bare, then sent through TdClient with
    // every "@type" changed so that the model ignores it (what TdClient and its thread
    // cost alone), then sent as it is through TdClient and the model; so the three are
    // taken side by side on a machine whose load may change. The chunks follow each
    // other without a pause: to the model they are one burst.
    qint64 nextNewUser = firstNewUser;
    const std::vector<QByteArray> texts =
        updateStream(world, sizes.updates, client->id(), 99, false, &nextNewUser);
    const int chunk = std::max(1, sizes.updates / 20);
    const int before = publications;
    double modelSeconds = 0;
    double clientSeconds = 0;
    double parseSeconds = 0;
    qint64 sink = 0;
    // Runs the event loop until `count` updates arrived since handled was reset.
    auto waitForUpdates = [&](int count) {
        awaited = count;
        QEventLoop loop;
        QTimer::singleShot(600000, &loop, &QEventLoop::quit);
        waiting = &loop;
        if (handled < count)
            loop.exec();
        waiting = nullptr;
        return handled >= count;
    };
    auto stream = [&](size_t first, size_t last, bool ignored) {
        handled = 0;
        QElapsedTimer clock;
        clock.start();
        for (size_t i = first; i < last; ++i) {
            if (ignored) {
                QByteArray text = texts[i];
                fake.pushRaw(text.replace("\"@type\":\"update", "\"@type\":\"ignored"));
            } else {
                fake.pushRaw(texts[i]);
            }
        }
        if (!waitForUpdates(int(last - first))) {
            std::printf("FAILED: only %d of %d updates arrived\n", handled, int(last - first));
            std::exit(1);
        }
        return Bench::seconds(clock);
    };
    for (size_t first = 0; first < texts.size(); first += chunk) {
        const size_t last = std::min(texts.size(), first + chunk);
        double bare = 1e9;
        for (int run = 0; run < 2; ++run) {
            QElapsedTimer parse;
            parse.start();
            for (size_t i = first; i < last; ++i)
                sink += QJsonDocument::fromJson(texts[i]).object().value(QLatin1String("@client_id")).toInt();
            bare = std::min(bare, Bench::seconds(parse));
        }
        parseSeconds += bare;
        clientSeconds += stream(first, last, true);
        modelSeconds += stream(first, last, false);
    }
    const int duringBurst = publications - before;
    Bench::spinFor(400);
    const int afterBurst = publications - before - duringBurst;
    const double ratio = modelSeconds / parseSeconds;
    const double modelOnly = (modelSeconds - clientSeconds) / parseSeconds;
    const double count = double(texts.size());
    std::printf("%-58s %10.0f /s\n", "bare QJsonDocument::fromJson of the update texts", count / parseSeconds);
    std::printf("%-58s %10.0f /s  %6.2fx the parse\n", "updates through TdClient and the model", count / modelSeconds,
                ratio);
    std::printf("%-58s %10.0f /s  %6.2fx the parse\n", "the same through TdClient only (the model ignores them)",
                count / clientSeconds, clientSeconds / parseSeconds);
    std::printf("%-58s %10.2f us  %6.2fx the parse  (target at most 3x: %s)\n", "the model's own cost per update",
                (modelSeconds - clientSeconds) / count * 1e6, modelOnly, modelOnly <= 3.0 ? "met" : "missed");
    std::printf("%-58s %10d during, %d after it\n", "group publications for the whole stream", duringBurst,
                afterBurst);

    // Paced bursts of position changes with pauses longer than the coalescing period:
    // one publication per burst, about 150 ms after its last update.
    const int bursts = 5;
    int perBurstOk = 0;
    double latency = 0;
    for (int b = 0; b < bursts; ++b) {
        const std::vector<QByteArray> burst =
            updateStream(world, sizes.burst, client->id(), 1000 + b, true, &nextNewUser);
        const int start = publications;
        handled = 0;
        for (const QByteArray &update : burst)
            fake.pushRaw(update);
        waitForUpdates(int(burst.size()));
        QElapsedTimer quiet;
        quiet.start();
        Bench::spinUntil([&] { return publications > start; }, 2000);
        latency += quiet.elapsed();
        Bench::spinFor(300);
        if (publications - start == 1)
            ++perBurstOk;
    }
    std::printf("%-58s %10d of %d  (%.0f ms after the burst on average)\n",
                "bursts of position changes published exactly once", perBurstOk, bursts, latency / bursts);
    std::printf("total time %.1f s%s\n", Bench::seconds(total), sink == 42 ? " " : "");

    Prompter::install(nullptr);
    const bool ok = afterBurst == 1 && duringBurst <= 1 && perBurstOk == bursts;
    if (!ok)
        std::printf("FAILED: publications do not follow the coalescing period\n");
    return ok ? 0 : 1;
}
