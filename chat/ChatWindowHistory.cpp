#include "chat/ChatWindow.h"

#include "foundation/Sounds.h"
#include "richtext/Emoticons.h"
#include "richtext/MessageView.h"
#include "telegram/TelegramConnection.h"

#include <QDateTime>
#include <QLocale>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

// Dates come from other people's messages and may claim any time; bounded as a
// last-seen time is, every date stays one that the calendar and the clock can hold.
qint64 boundedDate(qint64 seconds)
{
    constexpr qint64 bound = 1000000000000; // about 31,700 years
    return qBound(-bound, seconds, bound);
}

// A history record as the connection writes it; anything but an object reads as an
// id-0 record without text, date or media.
ChatWindow::Message recordOf(const QJsonValue &value)
{
    ChatWindow::Message m;
    const QJsonObject record = value.toObject();
    m.id = jsonId(record.value(QLatin1String("id")));
    m.name = record.value(QLatin1String("nombre")).toString();
    m.text = record.value(QLatin1String("texto")).toString();
    m.outgoing = record.value(QLatin1String("saliente")).toBool(false);
    m.edited = record.value(QLatin1String("editado")).toBool(false);
    m.date = boundedDate(jsonInteger(record.value(QLatin1String("fecha"))));
    m.media = record.value(QLatin1String("media")).toObject();
    return m;
}

// By id, with every id 0 after all others; equal ids keep their order.
void sortById(QList<ChatWindow::Message> &messages)
{
    std::stable_sort(messages.begin(), messages.end(), [](const ChatWindow::Message &a, const ChatWindow::Message &b) {
        if (a.id == 0 || b.id == 0)
            return a.id != 0 && b.id == 0;
        return a.id < b.id;
    });
}

QString albumOf(const ChatWindow::Message &m)
{
    return m.media.value(QLatin1String("album")).toString();
}

// Telegram sends at most this many pictures as one album; a longer run of one album id
// goes on in another collage, so that no claim makes a collage without end.
constexpr int AlbumLimit = 10;

// An answer to a request for older history that takes longer than this is taken as lost.
constexpr int OlderHistoryPatienceMs = 30000;

}

void ChatWindow::addMessage(QString name, QString text, bool outgoing, qint64 id, qint64 date, QJsonObject media)
{
    if (id != 0 && std::any_of(messages.cbegin(), messages.cend(), [id](const Message &m) { return m.id == id; }))
        return;
    Message record;
    record.id = id;
    record.name = std::move(name);
    record.text = std::move(text);
    record.outgoing = outgoing;
    record.date = date > 0 ? boundedDate(date) : QDateTime::currentSecsSinceEpoch();
    record.media = std::move(media);

    const qint64 previousDate = messages.isEmpty() ? 0 : messages.last().date;
    const bool wasAtEnd = view->atEnd();
    messages.append(record);

    const QString album = albumOf(record);
    if (!album.isEmpty() && messages.size() >= 2 && albumOf(messages.at(messages.size() - 2)) == album) {
        // The album is drawn again as one collage; the pictures of an album arrive
        // together, so one re-render takes them all.
        if (!redrawTimer->isActive())
            redrawTimer->start();
    } else {
        checkDatesLocale();
        paintMessage(record, previousDate, {});
    }

    if (wasAtEnd || outgoing) {
        view->scrollToEnd();
        newMessagesButton->hide();
    } else {
        newMessagesButton->show();
    }

    if (outgoing)
        return;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (!mail.startsWith(QLatin1Char('-')) && Emoticons::isNudge(record.text) && qAbs(now - record.date) <= 119) {
        QTimer::singleShot(0, this, [this] { shake(); });
        Sounds::play(Sounds::Nudge);
    }
    const QDateTime arrival = QDateTime::currentDateTime();
    statusText = tr("Last message received at %1 on %2.")
                     .arg(QLocale().toString(arrival.time(), QLocale::ShortFormat),
                          QLocale().toString(arrival.date(), QLocale::ShortFormat));
    typing = false;
    typingTimer->stop();
    refreshStatus();
}

void ChatWindow::setHistory(QJsonArray records)
{
    QList<Message> combined;
    combined.reserve(records.size() + messages.size());
    QSet<qint64> ids;
    for (const QJsonValue &value : std::as_const(records)) {
        combined.append(recordOf(value));
        ids.insert(combined.last().id);
    }
    for (const Message &m : std::as_const(messages)) {
        if (m.id != 0 && ids.contains(m.id))
            continue;
        combined.append(m);
        ids.insert(m.id);
    }
    sortById(combined);
    messages = std::move(combined);
    paintAll();
    view->scrollToEnd();
}

void ChatWindow::addOlderHistory(QJsonArray records)
{
    loadingOlder = false;
    olderGuardTimer->stop();
    refreshStatus();

    QSet<qint64> ids;
    for (const Message &m : std::as_const(messages))
        ids.insert(m.id);
    int added = 0;
    for (const QJsonValue &value : std::as_const(records)) {
        const qint64 id = jsonId(value.toObject().value(QLatin1String("id")));
        if (ids.contains(id))
            continue;
        ids.insert(id);
        messages.append(recordOf(value));
        ++added;
    }
    if (added == 0) {
        historyComplete = true;
        return;
    }
    sortById(messages);
    const int oldCount = view->lineCount();
    const int value = view->scrollValue();
    paintAll();
    view->setScrollValue(value + view->lineCount() - oldCount);
    view->followDrag();
}

void ChatWindow::olderHistoryFailed()
{
    // The page that failed may have arrived empty first; more history may exist.
    loadingOlder = false;
    historyComplete = false;
    olderGuardTimer->stop();
    refreshStatus();
}

void ChatWindow::olderHistoryTimedOut()
{
    loadingOlder = false;
    refreshStatus();
}

void ChatWindow::editMessage(qint64 id, QString text)
{
    for (Message &m : messages) {
        if (m.id != id)
            continue;
        if (m.text == text)
            return;
        m.text = std::move(text);
        m.edited = true;
        // A picture's caption is drawn from its descriptor; the new text carries it
        // after the picture's "[...]" label.
        const qsizetype close = m.text.indexOf(QLatin1Char(']'));
        if (!m.media.isEmpty() && m.text.startsWith(QLatin1Char('[')) && close >= 0) {
            QString caption = m.text.mid(close + 1);
            if (caption.startsWith(QLatin1Char(' ')))
                caption.remove(0, 1);
            m.media.insert(QStringLiteral("caption"), caption);
        }
        redraw();
        return;
    }
}

void ChatWindow::deleteMessages(QJsonArray ids)
{
    bool removed = false;
    for (const QJsonValue &value : std::as_const(ids)) {
        // An id that cannot be read names no message, least of all those without an id.
        const qint64 id = jsonId(value);
        if (id == 0)
            continue;
        for (qsizetype i = messages.size() - 1; i >= 0; --i) {
            if (messages.at(i).id == id) {
                messages.removeAt(i);
                removed = true;
            }
        }
    }
    if (removed)
        redraw();
}

void ChatWindow::renumberMessage(qint64 oldId, qint64 newId)
{
    bool changed = false;
    for (Message &m : messages) {
        if (m.id == oldId) {
            m.id = newId;
            changed = true;
        }
    }
    // The view's lines carry the id they were drawn with: they are drawn again, so
    // that what is asked about them names the final id.
    if (changed && !redrawTimer->isActive())
        redrawTimer->start();
}

void ChatWindow::requestMoreHistory()
{
    if (loadingOlder || historyComplete)
        return;
    if (olderClock.isValid() && olderClock.elapsed() <= 299) {
        if (!olderRetryTimer->isActive())
            olderRetryTimer->start(int(300 - olderClock.elapsed()));
        return;
    }
    qint64 fromId = 0;
    for (const Message &m : std::as_const(messages)) {
        if (m.id > 0 && (fromId == 0 || m.id < fromId))
            fromId = m.id;
    }
    if (fromId == 0)
        return;
    loadingOlder = true;
    olderClock.restart();
    olderGuardTimer->start(OlderHistoryPatienceMs);
    statusBar->showMessage(tr("Loading earlier messages..."));
    emit requestOlder(mail, fromId);
}

void ChatWindow::paintAll()
{
    redrawTimer->stop();
    checkDatesLocale();
    usedPixmapKeys.clear();
    // An empty view has no place to keep: filled unfrozen, it lays each line out once,
    // at the width it ends with, instead of once more when it gains its scroll bar.
    const bool keepPlace = view->lineCount() > 0;
    if (keepPlace)
        view->freezeScroll(true);
    view->clear();
    albumTiles.clear();
    QList<QPair<int, int>> runs;
    for (int i = 0, count = int(messages.size()); i < count;) {
        const int end = albumEnd(i);
        runs.append({i, end});
        i = end;
    }
    decodeAhead(runs);
    qint64 previousDate = 0;
    for (const auto &[first, end] : std::as_const(runs)) {
        const QList<Message> album = end - first >= 2 ? messages.mid(first, end - first) : QList<Message>();
        paintMessage(messages.at(first), previousDate, album);
        previousDate = messages.at(end - 1).date;
    }
    decodedSources.clear();
    if (keepPlace)
        view->freezeScroll(false);
    for (auto it = pixmapCache.begin(); it != pixmapCache.end();) {
        if (usedPixmapKeys.contains(it.key()))
            ++it;
        else
            it = pixmapCache.erase(it);
    }
}

void ChatWindow::redraw()
{
    const bool atEnd = view->atEnd();
    const int value = view->scrollValue();
    paintAll();
    if (atEnd)
        view->scrollToEnd();
    else
        view->setScrollValue(value);
}

int ChatWindow::albumEnd(int index) const
{
    const Message &first = messages.at(index);
    const QString album = albumOf(first);
    if (album.isEmpty())
        return index + 1;
    int end = index + 1;
    while (end < messages.size() && end - index < AlbumLimit && albumOf(messages.at(end)) == album
           && messages.at(end).name == first.name)
        ++end;
    return end;
}

void ChatWindow::checkDatesLocale()
{
    const QString name = QLocale().name();
    if (name != datesLocale) {
        datesLocale = name;
        dateTextCache.clear();
    }
}

QDate ChatWindow::localDay(qint64 seconds)
{
    const qint64 key = seconds / 900;
    const auto found = dayCache.constFind(key);
    if (found != dayCache.constEnd())
        return found.value();
    if (dayCache.size() > 100000)
        dayCache.clear();
    const QDate day = QDateTime::fromSecsSinceEpoch(seconds).date();
    dayCache.insert(key, day);
    return day;
}

QString ChatWindow::dateText(qint64 seconds, bool dayOnly)
{
    const qint64 key = dayOnly ? -localDay(seconds).toJulianDay() : seconds / 60;
    const auto found = dateTextCache.constFind(key);
    if (found != dateTextCache.constEnd())
        return found.value();
    if (dateTextCache.size() > 100000)
        dateTextCache.clear();
    const QString text = dayOnly ? QLocale().toString(localDay(seconds), QLocale::LongFormat)
                                 : QLocale().toString(QDateTime::fromSecsSinceEpoch(key * 60), QLocale::ShortFormat);
    dateTextCache.insert(key, text);
    return text;
}
