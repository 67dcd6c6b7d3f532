// Measures the contact list on a large account held by the fake Telegram, signed in
// through a real central view (offscreen), against baselines taken in the same run:
// - the ready state to the first paint of the complete list, against the connection's
//   own ready state to its first complete publication (a bare connection);
// - a paint pass, against QTreeWidget::render of the same rows;
// - one rebuild of the groups, against a QTreeWidget rebuild of the same rows;
// - the heap the list holds, against the QTreeWidget's;
// - 20,000 status changes and the paint after them, against 5,000;
// - a width change and the paint after it, which cuts the rows in view anew,
//   against a frame (16.7 ms);
// - 2,000 contacts removed, then added back (a phone's contact sync), each burst
//   through the fake Telegram up to the list's paint, against 2,000 status changes
//   taken the same way (the GUI thread's processor time: how long the window froze).
// Every figure is a median. With --smoke only small sizes run.

#include "BenchSupport.h"
#include "contacts/ContactList.h"
#include "faketd/FakeLargeWorld.h"
#include "faketd/FakeTelegram.h"
#include "foundation/AppFontFamily.h"
#include "foundation/DataDirectory.h"
#include "foundation/Settings.h"
#include "mainwindow/MainView.h"
#include "richtext/TextControl.h"
#include "telegram/TdClient.h"
#include "telegram/TelegramConnection.h"

#include <QApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSet>
#include <QTimer>
#include <QTreeWidget>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QSize viewSize(300, 560);

struct Sizes
{
    int users;
    int chats;
    int rounds;
};

bool isReady(const QJsonObject &update)
{
    return update.value(QLatin1String("@type")).toString() == QLatin1String("updateAuthorizationState")
        && update.value(QLatin1String("authorization_state")).toObject().value(QLatin1String("@type")).toString()
               == QLatin1String("authorizationStateReady");
}

bool isComplete(const QJsonArray &groups)
{
    int folders = 0;
    for (const QJsonValue &group : groups)
        folders += group.toObject().value(QLatin1String("id")).toInt() >= 1000;
    return folders == FakeLargeWorld::folderCount;
}

// Starts the clock at the ready state of the connection's client.
void clockFromReady(TelegramConnection &connection, QElapsedTimer *sinceReady)
{
    auto *client = connection.findChild<TdClient *>();
    if (!client)
        return;
    QObject::connect(client, &TdClient::update, &connection, [sinceReady](const QJsonObject &update) {
        if (!sinceReady->isValid() && isReady(update))
            sinceReady->start();
    });
}

// The connection's own time from the ready state to its first complete publication.
double publicationMs(const FakeWorld &world)
{
    FakeTelegram::instance().reset();
    FakeTelegram::instance().setReceiveWaitLimit(50);
    FakeTelegram::instance().setWorld(world);
    TelegramConnection connection;
    QElapsedTimer sinceReady;
    double done = -1;
    QObject::connect(&connection, &TelegramConnection::groupsChanged, &connection, [&](const QJsonArray &groups) {
        if (done < 0 && sinceReady.isValid() && isComplete(groups))
            done = Bench::milliseconds(sinceReady.nsecsElapsed());
    });
    connection.start(false);
    clockFromReady(connection, &sinceReady);
    Bench::spinUntil([&] { return done >= 0; }, 120000);
    if (done < 0)
        std::printf("FAILED: no complete publication after sign-in\n");
    return done;
}

// Everything the connection tells the list, to be told again to another list.
class Recorder
{
public:
    void listen(TelegramConnection *c)
    {
        using C = TelegramConnection;
        using L = ContactList;
        record(c, &C::newUser, &L::newUser);
        record(c, &C::changeStateUser, &L::changeStateUser);
        record(c, &C::remStateUser, &L::remStateUser);
        record(c, &C::addStateUser, &L::addStateUser);
        record(c, &C::groupChat, &L::telegramGroup);
        record(c, &C::channelChat, &L::setChannel);
        record(c, &C::chatReadOnly, &L::setReadOnly);
        record(c, &C::groupChatUnread, &L::groupUnread);
        record(c, &C::unreadChanged, &L::unreadChanged);
        record(c, &C::groupsChanged, &L::regroup);
        QObject::connect(c, &C::groupsChanged, c, [this](const QJsonArray &g, const QJsonObject &m) {
            groups = g;
            membership = m;
        });
        QObject::connect(c, &C::newUser, c, [this](const QString &id, const QString &name, uint list) {
            if (list == 0)
                contacts[id] = Contact{name, 2};
        });
        QObject::connect(c, &C::changeStateUser, c, [this](const QString &id, uint status, const QString &name) {
            auto it = contacts.find(id);
            if (it == contacts.end())
                return;
            it->status = status;
            if (!name.isEmpty())
                it->name = name;
        });
        QObject::connect(c, &C::groupChat, c, [this](const QString &id, const QString &title) { chats[id] = title; });
        QObject::connect(c, &C::groupChatUnread, c, [this](const QString &id, uint n) { unread[id] = n; });
    }

    void replay(ContactList &list) const
    {
        for (const auto &call : calls)
            call(list);
    }

    // The rows the list draws, as a tree: the chat groups, then Online and Not Online.
    void buildTree(QTreeWidget &tree) const
    {
        static const QIcon group(dataPath(QStringLiteral("skins/default/zel-upping1.png")));
        static const QIcon online(dataPath(QStringLiteral("skins/default/online.png")));
        static const QIcon offline(dataPath(QStringLiteral("skins/default/offline.png")));
        for (const QJsonValue &value : groups) {
            const QJsonObject record = value.toObject();
            const int id = record.value(QLatin1String("id")).toInt();
            if (id < 994 || id > 997)
                continue;
            auto *header = new QTreeWidgetItem(&tree, QStringList{record.value(QLatin1String("nombre")).toString()});
            for (auto it = membership.begin(); it != membership.end(); ++it) {
                if (!it->toArray().contains(id) || !chats.contains(it.key()))
                    continue;
                const uint count = unread.value(it.key());
                const QString name = chats.value(it.key());
                auto *row = new QTreeWidgetItem(header, QStringList{count ? name + QStringLiteral(" (%1)").arg(count) : name});
                row->setIcon(0, group);
            }
            header->setExpanded(true);
        }
        auto *on = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("Online")});
        auto *off = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("Not Online")});
        for (auto it = contacts.begin(); it != contacts.end(); ++it) {
            auto *row = new QTreeWidgetItem(it->status == 2 ? off : on, QStringList{it->name});
            row->setIcon(0, it->status == 2 ? offline : online);
        }
        on->setExpanded(true);
    }

    QJsonArray groups;
    QJsonObject membership;
    // Contact ids, for status changes.
    QStringList contactIds() const { return contacts.keys(); }
    // Every text of a drawn row.
    QStringList rowTexts() const
    {
        QStringList texts = chats.values();
        for (const Contact &contact : contacts)
            texts << contact.name;
        return texts;
    }

private:
    struct Contact
    {
        QString name;
        uint status = 2;
    };

    template <typename Signal, typename Slot>
    void record(TelegramConnection *c, Signal signal, Slot slot)
    {
        QObject::connect(c, signal, c, [this, slot](auto... args) {
            calls.push_back([=](ContactList &list) { (list.*slot)(args...); });
        });
    }

    std::vector<std::function<void(ContactList &)>> calls;
    QMap<QString, Contact> contacts;
    QMap<QString, QString> chats;
    QHash<QString, uint> unread;
};

// Notes when the watched widget has finished its first paint after arm().
class PaintWatch : public QObject
{
public:
    void arm(std::function<void()> painted)
    {
        onPainted = std::move(painted);
        armed = true;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (armed && event->type() == QEvent::Paint) {
            armed = false;
            // Runs once the paint in progress has returned.
            QTimer::singleShot(0, this, onPainted);
        }
        return false;
    }

private:
    bool armed = false;
    std::function<void()> onPainted;
};

// Bursts of updates pushed through the fake Telegram to a signed-in central view.
// A burst is timed by the GUI thread's processor time from its first push to the end
// of the list's paint once the list has taken the burst in: the time the window is
// frozen, without the idle wait of the connection's groups timer.
class Bursts
{
public:
    explicit Bursts(MainView &view) : view(view)
    {
        auto *client = view.connection->findChild<TdClient *>();
        QObject::connect(client, &TdClient::update, &view, [this](const QJsonObject &update) {
            if (update.value(QLatin1String("@type")).toString() == type)
                ++taken;
        });
        QObject::connect(view.connection, &TelegramConnection::groupsChanged, &view,
                         [this](const QJsonArray &, const QJsonObject &membership) {
                             published = true;
                             lastMembership = membership;
                         });
        view.contactList->installEventFilter(&watch);
    }
    ~Bursts() { view.contactList->removeEventFilter(&watch); }

    // `takenIn` tells, once the client handed on every update, whether the list has
    // what the burst brings; -1 when it never has.
    double run(const QList<QJsonObject> &updates, const std::function<bool()> &takenIn)
    {
        FakeTelegram &fake = FakeTelegram::instance();
        type = updates.first().value(QLatin1String("@type")).toString();
        taken = 0;
        published = false;
        bool armed = false;
        bool painted = false;
        const double start = Bench::threadCpuMs();
        for (const QJsonObject &update : updates)
            fake.push(fake.lastClientId(), update);
        const bool done = Bench::spinUntil(
            [&] {
                if (!armed && taken == updates.size() && takenIn()) {
                    armed = true;
                    watch.arm([&] { painted = true; });
                    view.contactList->update();
                }
                return painted;
            },
            600000);
        const double ms = Bench::threadCpuMs() - start;
        return done ? ms : -1;
    }

    // Whether a publication came during the burst, and the membership of the last one.
    bool published = false;
    QJsonObject lastMembership;

private:
    MainView &view;
    PaintWatch watch;
    QString type;
    int taken = 0;
};

// A contact's membership: a folder or group 0; other chats have 996 or 994.
bool isContactMembership(const QJsonValue &value)
{
    const QJsonArray in = value.toArray();
    return !in.isEmpty() && in.first().toInt() != 996 && in.first().toInt() != 994;
}

QList<QJsonObject> contactUpdates(const FakeWorld &world, const QList<qint64> &ids, bool contact)
{
    QList<QJsonObject> updates;
    for (const qint64 id : ids) {
        QJsonObject user = world.users.value(id);
        user.insert(QStringLiteral("is_contact"), contact);
        updates.append(QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateUser")}, {QStringLiteral("user"), user}});
    }
    return updates;
}

// A central view signed in on the world; the time from the ready state to the end of
// the first paint of the list after the first complete publication.
std::unique_ptr<MainView> signIn(const FakeWorld &world, double *readyToPaintMs, Recorder *recorder)
{
    FakeTelegram::instance().reset();
    FakeTelegram::instance().setReceiveWaitLimit(50);
    FakeTelegram::instance().setWorld(world);
    auto view = std::make_unique<MainView>();
    view->resize(viewSize);
    view->show();
    if (recorder)
        recorder->listen(view->connection);
    PaintWatch watch;
    view->contactList->installEventFilter(&watch);
    QElapsedTimer sinceReady;
    double done = -1;
    QObject::connect(view->connection, &TelegramConnection::groupsChanged, view.get(), [&](const QJsonArray &groups) {
        if (done < 0 && sinceReady.isValid() && isComplete(groups))
            watch.arm([&] { done = Bench::milliseconds(sinceReady.nsecsElapsed()); });
    });
    view->connectToTelegram();
    clockFromReady(*view->connection, &sinceReady);
    Bench::spinUntil([&] { return done >= 0; }, 120000);
    view->contactList->removeEventFilter(&watch);
    *readyToPaintMs = done;
    return done >= 0 ? std::move(view) : nullptr;
}

template <typename Step>
double medianMs(int runs, Step step)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        step();
        times.push_back(Bench::milliseconds(clock.nsecsElapsed()));
    }
    return Bench::median(times);
}

// Heap left in use by build().
template <typename Build>
std::size_t heapOf(Build build)
{
    malloc_trim(0);
    const std::size_t before = Bench::heapInUse();
    build();
    return Bench::heapInUse() - before;
}

void report(const char *what, double ours, double baseline, const char *baselineName, double goal)
{
    const double ratio = baseline > 0 ? ours / baseline : 0;
    std::printf("%-44s %10.2f  %-22s %10.2f  %6.2fx  (goal at most %.1fx: %s)\n", what, ours, baselineName, baseline,
                ratio, goal, ratio <= goal ? "met" : "missed");
    std::fflush(stdout);
}

}

int main(int argc, char **argv)
{
    Bench::PrivateHome home;
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.16"));
    const bool smoke = app.arguments().contains(QStringLiteral("--smoke"));
    const Sizes sizes = smoke ? Sizes{300, 300, 2} : Sizes{5000, 5000, 5};

    Bench::CodePrompter prompter;
    Prompter::install(&prompter);
    const FakeWorld world = FakeLargeWorld::make(sizes.users, sizes.chats);
    if (!Bench::prepareSignIn(world.phoneNumber))
        return 1;
    Settings::writeEntry(QStringLiteral("Sounds"), QStringLiteral("no"));
    Settings::writeEntry(QStringLiteral("Notifications"), QStringLiteral("no"));
    std::printf("Contact list on the fake Telegram: %d users (%d contacts), %d chats, %d folders, %dx%d, %s\n",
                sizes.users, int(world.contacts.size()), sizes.chats, FakeLargeWorld::folderCount, viewSize.width(),
                viewSize.height(), smoke ? "smoke sizes" : "full sizes");

    // Sign-in: the connection alone and the list on a central view, round by round.
    std::vector<double> publication;
    std::vector<double> painted;
    Recorder recorder;
    std::unique_ptr<MainView> view;
    for (int round = 0; round < sizes.rounds; ++round) {
        view.reset();
        publication.push_back(publicationMs(world));
        double ms = -1;
        view = signIn(world, &ms, round == sizes.rounds - 1 ? &recorder : nullptr);
        if (!view) {
            std::printf("FAILED: the list was not painted complete after sign-in\n");
            return 1;
        }
        painted.push_back(ms);
    }
    report("ready state to the first complete paint, ms", Bench::median(painted), Bench::median(publication),
           "connection alone, ms", 1.5);

    ContactList *list = view->contactList;
    QTreeWidget tree;
    tree.setHeaderHidden(true);
    tree.resize(list->size());
    recorder.buildTree(tree);
    int treeRows = 0;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        treeRows += 1 + tree.topLevelItem(i)->childCount();
    std::printf("%-44s %10d  (%d contacts)\n", "drawn rows", treeRows, int(recorder.contactIds().size()));

    // A paint pass: every row laid out, the visible ones painted. Both scroll bars are
    // left out: the style draws them alike, and far slower than the rows.
    QImage image(list->size(), QImage::Format_ARGB32_Premultiplied);
    tree.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tree.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    std::vector<double> listPaint;
    std::vector<double> treePaint;
    for (int round = 0; round < 10; ++round) {
        listPaint.push_back(Bench::medianRenderMs(*list, image, 10, QWidget::DrawWindowBackground));
        treePaint.push_back(Bench::medianRenderMs(tree, image, 10));
    }
    report("paint pass, ms", Bench::median(listPaint), Bench::median(treePaint), "QTreeWidget render, ms", 0.5);

    // One rebuild of the groups.
    const double regroup = medianMs(15, [&] { list->regroup(recorder.groups, recorder.membership); });
    const double rebuild = medianMs(15, [&] {
        tree.clear();
        recorder.buildTree(tree);
    });
    report("one regroup, ms", regroup, rebuild, "QTreeWidget rebuild, ms", 4.0);

    // Status changes, then the paint that sorts them in.
    const QStringList contacts = recorder.contactIds();
    QRandomGenerator random(17);
    auto changes = [&](int count) {
        return medianMs(3, [&] {
            for (int i = 0; i < count; ++i)
                list->changeStateUser(contacts.at(random.bounded(int(contacts.size()))), random.bounded(3), QString());
            list->render(&image);
        });
    };
    const double few = changes(5000);
    const double many = changes(20000);
    report("20,000 status changes and a paint, ms", many, few, "5,000 of them, ms", 5.0);

    // A width change: the list's paint at the new width, and every row cut anew.
    const int wide = list->width();
    const int narrow = wide / 2;
    QImage wideImage(list->size(), QImage::Format_ARGB32_Premultiplied);
    int width = wide;
    const double resizePaint = medianMs(20, [&] {
        width = width == wide ? narrow : wide;
        list->resize(width, list->height());
        list->render(&wideImage);
    });
    list->resize(wide, list->height());
    std::vector<TextControl> rows(static_cast<size_t>(treeRows));
    const QStringList texts = recorder.rowTexts();
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].setBorder(true);
        rows[i].setFont(appFontFamily(), 10, 50);
        rows[i].setText(texts.value(int(i % size_t(texts.size()))));
    }
    int cutWidth = 40;
    const double cutAll = medianMs(9, [&] {
        cutWidth = cutWidth == 40 ? 60 : 40;
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i].setGeometry(48, int(i) * 20, cutWidth);
            rows[i].shownText();
        }
    });
    report("width change and the paint after it, ms", resizePaint, 16.7, "a frame, ms", 1.0);
    // The list cuts a row when it paints it; cutting every row at once, as a list
    // that cut at each placing would, shows what that spares.
    std::printf("%-44s %10.2f  (%d rows; not done by the list)\n", "every row cut at once, ms", cutAll, treeRows);

    // Heap: another list told everything again, and the tree of its rows.
    view.reset();
    std::unique_ptr<ContactList> fresh;
    const std::size_t listHeap = heapOf([&] {
        fresh = std::make_unique<ContactList>();
        fresh->resize(tree.size());
        recorder.replay(*fresh);
        fresh->render(&image);
    });
    QTreeWidget other;
    const std::size_t treeHeap = heapOf([&] {
        other.setHeaderHidden(true);
        other.resize(tree.size());
        recorder.buildTree(other);
        other.render(&image);
    });
    report("heap held, MB", listHeap / 1048576.0, treeHeap / 1048576.0, "QTreeWidget, MB", 1.5);

    // Contacts removed and added back in bursts, against as many status changes, on a
    // central view signed in anew (the one above was told things behind its back).
    fresh.reset();
    double readyMs = -1;
    view = signIn(world, &readyMs, nullptr);
    if (!view) {
        std::printf("FAILED: the list was not painted complete after sign-in\n");
        return 1;
    }
    const int burst = std::min(2000, int(world.contacts.size()));
    const QList<qint64> changed = world.contacts.mid(0, burst);
    // A removed contact is published again only when its private chat becomes an
    // other chat: the last such one tells that the removals were published.
    QSet<qint64> withChat;
    for (const QJsonObject &chat : world.chats)
        withChat.insert(chat.value(QLatin1String("id")).toInteger());
    QString lastUnlisted;
    for (auto it = changed.crbegin(); it != changed.crend() && lastUnlisted.isEmpty(); ++it) {
        if (withChat.contains(*it))
            lastUnlisted = QString::number(*it);
    }
    const QString lastChanged = QString::number(changed.last());
    const size_t contactRows = view->contactList->findGroup(998)->members.size();
    std::vector<double> statusBursts;
    std::vector<double> removals;
    std::vector<double> additions;
    {
        Bursts bursts(*view);
        QRandomGenerator statusRandom(23);
        for (int round = 0; round < sizes.rounds; ++round) {
            QList<QJsonObject> statuses;
            for (int i = 0; i < burst; ++i) {
                const qint64 id = world.contacts.at(statusRandom.bounded(int(world.contacts.size())));
                statuses.append(QJsonObject{{QStringLiteral("@type"), QStringLiteral("updateUserStatus")},
                                            {QStringLiteral("user_id"), id},
                                            {QStringLiteral("status"), FakeLargeWorld::randomStatus(statusRandom)}});
            }
            statusBursts.push_back(bursts.run(statuses, [] { return true; }));
            removals.push_back(bursts.run(contactUpdates(world, changed, false), [&] {
                return bursts.published && !isContactMembership(bursts.lastMembership.value(lastUnlisted));
            }));
            additions.push_back(bursts.run(contactUpdates(world, changed, true), [&] {
                return bursts.published && isContactMembership(bursts.lastMembership.value(lastChanged));
            }));
            if (statusBursts.back() < 0 || removals.back() < 0 || additions.back() < 0
                || view->contactList->findGroup(998)->members.size() != contactRows) {
                std::printf("FAILED: a burst of contact changes did not end in the list as it began\n");
                return 1;
            }
        }
    }
    const QByteArray statusName = QByteArray::number(burst) + " status changes, ms";
    report(QByteArray(QByteArray::number(burst) + " contacts removed, ms").constData(), Bench::median(removals),
           Bench::median(statusBursts), statusName.constData(), 3.0);
    report(QByteArray(QByteArray::number(burst) + " contacts added back, ms").constData(), Bench::median(additions),
           Bench::median(statusBursts), statusName.constData(), 3.0);

    Prompter::install(nullptr);
    return 0;
}
