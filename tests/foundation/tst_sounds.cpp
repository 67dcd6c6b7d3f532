/*
 * Checks when Sounds plays, which file it picks and how long its players live. initTestCase()
 * fills a skin tree with copies of one real WAV file; the tests then write settings, choose a skin
 * and call Sounds directly. Players are observed from outside, as QSoundEffect children of the
 * application object, so they can be counted, stopped or timed out here. Settings, skin files and
 * live players are shared by the whole run, so the order of the tests matters.
 */
#include "support/TestMain.h"

#include "SkinFixture.h"
#include "foundation/DataDirectory.h"
#include "foundation/Settings.h"
#include "foundation/Sounds.h"

#include <QFile>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>

namespace {
// Counts only effects whose parent is the application object itself. An effect nested under
// another object would be missed, so the counts below also pin down the parent of the players.
int players()
{
    return QCoreApplication::instance()
        ->findChildren<QSoundEffect *>(QString(), Qt::FindDirectChildrenOnly)
        .size();
}

void setOption(const QString &key, const QString &value)
{
    Settings::setGroup(QStringLiteral("Settings"));
    Settings::writeEntry(key, value);
}

// A real, short PCM file from the program's own data.
QByteArray installedSound()
{
    QFile file(QCoreApplication::applicationDirPath()
        + QStringLiteral("/../share/quillor/skins/default/notify/type.wav"));
    // An unreadable file gives an empty array, which the RIFF check in initTestCase() turns into a
    // failure before any test runs.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

class TestSounds : public QObject
{
    Q_OBJECT

private:
    // Stays null when the RIFF check fails; deleting null in cleanupTestCase() then does nothing.
    SkinFixture *m_skins = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        const QByteArray wav = installedSound();
        QVERIFY(wav.startsWith("RIFF"));
        m_skins = new SkinFixture();
        for (const char *name : { "online.wav", "type.wav", "nudge.wav" })
            SkinFixture::writeFile(
                m_skins->path() + QStringLiteral("/skins/default/notify/") + QLatin1String(name),
                wav);
        // This skin has a message sound and no other, so its nudge has to come from the default
        // skin. The "broken" skin below gets no sounds at all.
        const QString own = m_skins->addSkin(QStringLiteral("loud"), "BorderColor=1,1,1\n");
        SkinFixture::writeFile(own + QStringLiteral("/notify/type.wav"), wav);
        m_skins->addSkin(QStringLiteral("broken"), "BorderColor=1,1,1\n");
        Settings::load();
    }

    void cleanupTestCase() { delete m_skins; }

    void enabled_data()
    {
        QTest::addColumn<QString>("sounds"); // "-": leave as it is
        QTest::addColumn<QString>("soundSignIn"); // "-": leave as it is
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("message");
        QTest::addColumn<bool>("nudge");

        // The first row sees nothing stored yet.
        QTest::newRow("nothing stored: all on") << "-"
                                                << "-" << true << true << true;
        QTest::newRow("sounds off silences all") << "no"
                                                 << "yes" << false << false << false;
        QTest::newRow("sounds off wins over sign-in on") << "NO"
                                                         << "YES" << false << false << false;
        QTest::newRow("sign-in off: only online silent") << "yes"
                                                         << "no" << false << true << true;
        QTest::newRow("capitals count as yes") << "Yes"
                                               << "YES" << true << true << true;
        // Only "yes" counts as on, in any mix of capitals; "true" is as good as "no".
        QTest::newRow("not yes is off") << "true"
                                        << "yes" << false << false << false;
        // A stored empty string is off, while an entry that was never stored is on, as the first
        // row shows.
        QTest::newRow("sign-in empty is off") << "yes"
                                              << "" << false << true << true;
    }

    void enabled()
    {
        QFETCH(QString, sounds);
        QFETCH(QString, soundSignIn);
        QFETCH(bool, online);
        QFETCH(bool, message);
        QFETCH(bool, nudge);
        // What a row stores stays for the next one. The rows after the first write both entries,
        // so only the first depends on an untouched store.
        if (sounds != QLatin1String("-"))
            setOption(QStringLiteral("Sounds"), sounds);
        if (soundSignIn != QLatin1String("-"))
            setOption(QStringLiteral("SoundSignIn"), soundSignIn);
        QCOMPARE(Sounds::isEnabled(Sounds::ContactOnline), online);
        QCOMPARE(Sounds::isEnabled(Sounds::NewMessage), message);
        QCOMPARE(Sounds::isEnabled(Sounds::Nudge), nudge);
    }

    void files_data()
    {
        QTest::addColumn<QString>("skin");
        // An int and not the enum, so that the values 3 and -1 outside it can be passed; both must
        // give an empty path.
        QTest::addColumn<int>("sound");
        QTest::addColumn<QString>("expected"); // relative to the resource directory

        QTest::newRow("default skin online") << "default" << 0 << "skins/default/notify/online.wav";
        QTest::newRow("default skin message") << "default" << 1 << "skins/default/notify/type.wav";
        QTest::newRow("default skin nudge") << "default" << 2 << "skins/default/notify/nudge.wav";
        QTest::newRow("skin's own message sound") << "loud" << 1 << "skins/loud/notify/type.wav";
        QTest::newRow("skin without it") << "loud" << 2 << "skins/default/notify/nudge.wav";
        QTest::newRow("unknown sound") << "default" << 3 << "";
        QTest::newRow("negative sound") << "default" << -1 << "";
    }

    void files()
    {
        QFETCH(QString, skin);
        QFETCH(int, sound);
        QFETCH(QString, expected);
        SkinFixture::choose(skin);
        const QString file = Sounds::file(Sounds::Sound(sound));
        if (expected.isEmpty()) {
            QCOMPARE(file, QString());
        } else {
            QCOMPARE(QFileInfo(file).canonicalFilePath(),
                QFileInfo(dataPath(expected)).canonicalFilePath());
            // canonicalFilePath() is empty for a missing file, so two missing files would compare
            // equal above. This check rules that out.
            QVERIFY(QFile::exists(file));
        }
    }

    void playCreatesOnePlayerEach()
    {
        QCOMPARE(players(), 0);
        SkinFixture::choose(QStringLiteral("default"));
        setOption(QStringLiteral("Sounds"), QStringLiteral("no"));
        Sounds::play(Sounds::NewMessage);
        QCOMPARE(players(), 0);

        setOption(QStringLiteral("Sounds"), QStringLiteral("yes"));
        setOption(QStringLiteral("SoundSignIn"), QStringLiteral("no"));
        Sounds::play(Sounds::ContactOnline);
        QCOMPARE(players(), 0);

        Sounds::play(Sounds::NewMessage);
        Sounds::play(Sounds::NewMessage);
        Sounds::play(Sounds::NewMessage);
        // Three calls close together must give three players: a running one is neither reused nor
        // cut short.
        const QList<QSoundEffect *> effects
            = QCoreApplication::instance()->findChildren<QSoundEffect *>(
                QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(effects.size(), 3);
        QList<QPointer<QSoundEffect>> alive;
        for (QSoundEffect *effect : effects) {
            QCOMPARE(effect->source(),
                QUrl::fromLocalFile(dataPath(QStringLiteral("skins/default/notify/type.wav"))));
            QCOMPARE(effect->loopCount(), 1);
            alive.append(effect);
        }
        // A player goes away once it stops playing. Without an audio device a player
        // never gets to the end, so stopping stands in for it.
        for (const QPointer<QSoundEffect> &effect : std::as_const(alive)) {
            // The pointer turns null if the effect was deleted in the meantime, so a dead one is
            // skipped.
            if (effect)
                effect->stop();
        }
        // The wait of 10 s is shorter than the 20 s lifetime checked in playerLifetimeBounded(),
        // so the players must go because they stopped and not because that timer ran out.
        QTRY_COMPARE_WITH_TIMEOUT(players(), 0, 10000);
    }

    // Without an audio device (as here) a player never starts nor fails; each one still
    // goes after a bounded time instead of living until exit.
    void playerLifetimeBounded()
    {
        SkinFixture::choose(QStringLiteral("default"));
        setOption(QStringLiteral("Sounds"), QStringLiteral("yes"));
        Sounds::play(Sounds::NewMessage);
        Sounds::play(Sounds::NewMessage);
        const QList<QSoundEffect *> effects = QCoreApplication::instance()->findChildren<QSoundEffect *>(
            QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(effects.size(), 2);
        QList<QPointer<QSoundEffect>> alive;
        for (QSoundEffect *effect : effects) {
            // The timer is a child of the effect, so it is deleted with it and cannot fire for a
            // player that is already gone.
            auto *lifetime = effect->findChild<QTimer *>();
            QVERIFY(lifetime);
            QVERIFY(lifetime->isActive());
            QVERIFY(lifetime->isSingleShot());
            QCOMPARE(lifetime->interval(), 20000);
            alive.append(effect);
            // Stands in for the 20 s passing.
            lifetime->start(0);
        }
        QTRY_COMPARE(players(), 0);
        // The count would also drop to 0 if the effects merely changed parent; null pointers show
        // that they were deleted.
        for (const QPointer<QSoundEffect> &effect : std::as_const(alive))
            QVERIFY(effect.isNull());
    }

    void missingFileLeavesNoPlayer()
    {
        SkinFixture::choose(QStringLiteral("broken"));
        // With no nudge in the chosen skin, removing the default copy leaves nothing to fall back
        // on. The file is not put back, so this has to run after files(), which expects it.
        QFile::remove(m_skins->path() + QStringLiteral("/skins/default/notify/nudge.wav"));
        Sounds::play(Sounds::Nudge);
        // A player is made even for the missing file; what matters is that it goes away by itself,
        // again sooner than the 20 s limit.
        QCOMPARE(players(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(players(), 0, 10000);
    }
};

QUILLOR_TEST_MAIN(TestSounds)
#include "tst_sounds.moc"
