/*
 * Builds the account, users, contacts and chats that the fake Telegram serves, from built-in
 * values or from a JSON file. Data flows one way: fromEnvironment parses the file and hands its
 * object to fromJson, which starts from defaultWorld and overlays the keys it finds. A file that
 * can't be opened or doesn't hold a JSON object gives a warning and the default world. The
 * remaining functions look up the account, compare phone numbers by their digits, and build user
 * and chat objects in TDLib's shape.
 */
#include "FakeWorld.h"

#include "FakeChats.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

// The password stays empty, so this account has no two-step verification. The order strings 200
// and 100 put Ben's chat above Cleo's, as TDLib lists the higher order first.
FakeWorld FakeWorld::defaultWorld()
{
    FakeWorld world;
    world.phoneNumber = QStringLiteral("+1 555 0100");
    world.code = QStringLiteral("12345");
    world.codeType = QStringLiteral("authenticationCodeTypeSms");
    world.myId = 1000;
    world.users.insert(1000, user(1000, QStringLiteral("Ada"), QStringLiteral("Test"), QStringLiteral("15550100"),
                                  QStringLiteral("userStatusOnline"), false));
    world.users.insert(1001, user(1001, QStringLiteral("Ben"), QStringLiteral("Example"), QStringLiteral("15550101"),
                                  QStringLiteral("userStatusOnline"), true));
    world.users.insert(1002, user(1002, QStringLiteral("Cleo"), QStringLiteral("Sample"), QStringLiteral("15550102"),
                                  QStringLiteral("userStatusOffline"), true));
    world.contacts = {1001, 1002};
    world.chats = {privateChat(1001, QStringLiteral("Ben Example"), QStringLiteral("200")),
                   privateChat(1002, QStringLiteral("Cleo Sample"), QStringLiteral("100"))};
    return world;
}

FakeWorld FakeWorld::fromJson(const QJsonObject &json)
{
    FakeWorld world = defaultWorld();
    const QJsonObject account = json.value(QLatin1String("account")).toObject();
    // A key that is present always overwrites, even with an empty string. A value that isn't a
    // string becomes empty too: "code": 12345 without quotes gives an empty code, not "12345".
    auto text = [&account](const char *key, QString *field) {
        if (account.contains(QLatin1String(key)))
            *field = account.value(QLatin1String(key)).toString();
    };
    text("phone", &world.phoneNumber);
    text("code", &world.code);
    text("code_type", &world.codeType);
    text("password", &world.password);
    text("password_hint", &world.passwordHint);
    if (account.value(QLatin1String("user")).isObject()) {
        const QJsonObject me = account.value(QLatin1String("user")).toObject();
        // The old entry must go while myId still names it. With a user of id 7, entry 1000 is
        // removed, myId becomes 7, and 1001 and 1002 stay.
        world.users.remove(world.myId);
        world.myId = static_cast<qint64>(me.value(QLatin1String("id")).toDouble());
        world.users.insert(world.myId, me);
    }
    if (json.value(QLatin1String("users")).isArray()) {
        // The account's own user is saved across the clear, so a "users" list needn't repeat it;
        // an entry with the same id replaces it. This relies on the account block above having
        // settled myId.
        const QJsonObject me = world.me();
        world.users.clear();
        world.users.insert(world.myId, me);
        for (const QJsonValue &value : json.value(QLatin1String("users")).toArray()) {
            const QJsonObject user = value.toObject();
            world.users.insert(static_cast<qint64>(user.value(QLatin1String("id")).toDouble()), user);
        }
    }
    // An empty array empties the list, while a missing key or another type keeps the default
    // contacts, even if "users" replaced the people they refer to.
    if (json.value(QLatin1String("contacts")).isArray()) {
        world.contacts.clear();
        for (const QJsonValue &value : json.value(QLatin1String("contacts")).toArray())
            world.contacts.append(static_cast<qint64>(value.toDouble()));
    }
    if (json.value(QLatin1String("chats")).isArray()) {
        world.chats.clear();
        for (const QJsonValue &value : json.value(QLatin1String("chats")).toArray())
            world.chats.append(value.toObject());
    }
    FakeChats::readJson(world, json);
    world.messages.readJson(json);
    return world;
}

FakeWorld FakeWorld::fromEnvironment()
{
    const QString path = qEnvironmentVariable("QUILLOR_FAKE_WORLD");
    // An unset variable and an empty one are treated alike, without a warning.
    if (path.isEmpty())
        return defaultWorld();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("faketd: no se puede leer el mundo %s", qPrintable(path));
        return defaultWorld();
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject()) {
        qWarning("faketd: mundo no válido en %s: %s", qPrintable(path), qPrintable(error.errorString()));
        return defaultWorld();
    }
    return fromJson(document.object());
}

QJsonObject FakeWorld::me() const
{
    // Gives an empty object when no user is stored under myId.
    return users.value(myId);
}

bool FakeWorld::isAccount(const QString &phone) const
{
    const QString digits = digitsOf(phone);
    // "+1 555 0100" and "1-555-0100" both reduce to 15550100 and match. Text without digits is
    // refused first, otherwise it would match an account whose number has none.
    return !digits.isEmpty() && digits == digitsOf(phoneNumber);
}

QString FakeWorld::digitsOf(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        // Compares with ASCII 0 to 9 because QChar::isDigit also accepts the digits of other
        // scripts.
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    return digits;
}

QJsonObject FakeWorld::user(qint64 id, const QString &firstName, const QString &lastName, const QString &phone,
                            const QString &status, bool isContact)
{
    return QJsonObject{
        {QStringLiteral("@type"), QStringLiteral("user")},
        {QStringLiteral("id"), id},
        {QStringLiteral("first_name"), firstName},
        {QStringLiteral("last_name"), lastName},
        {QStringLiteral("phone_number"), phone},
        {QStringLiteral("status"), QJsonObject{{QStringLiteral("@type"), status}}},
        {QStringLiteral("is_contact"), isContact},
        {QStringLiteral("is_mutual_contact"), isContact},
        {QStringLiteral("type"), QJsonObject{{QStringLiteral("@type"), QStringLiteral("userTypeRegular")}}},
    };
}

// The chat takes the user's id as its own, so one number finds both. The order is passed as text
// because a JSON double can't hold every 64-bit value exactly.
QJsonObject FakeWorld::privateChat(qint64 userId, const QString &title, const QString &order)
{
    const QJsonObject position{
        {QStringLiteral("@type"), QStringLiteral("chatPosition")},
        {QStringLiteral("list"), QJsonObject{{QStringLiteral("@type"), QStringLiteral("chatListMain")}}},
        {QStringLiteral("order"), order},
        {QStringLiteral("is_pinned"), false},
    };
    return QJsonObject{
        {QStringLiteral("@type"), QStringLiteral("chat")},
        {QStringLiteral("id"), userId},
        {QStringLiteral("type"), QJsonObject{{QStringLiteral("@type"), QStringLiteral("chatTypePrivate")},
                                             {QStringLiteral("user_id"), userId}}},
        {QStringLiteral("title"), title},
        {QStringLiteral("positions"), QJsonArray{position}},
        {QStringLiteral("unread_count"), 0},
        {QStringLiteral("notification_settings"),
         QJsonObject{{QStringLiteral("@type"), QStringLiteral("chatNotificationSettings")},
                     {QStringLiteral("mute_for"), 0}}},
    };
}
