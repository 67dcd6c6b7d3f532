/*
 * Checks the files of the installed default skin rather than program logic: the keys and values in
 * skin.conf, the shape of a few small images, and the format and loudness of the sounds.
 * Everything is located through dataPath(), so the installed data must be found from the test
 * binary. Key counts are fixed on purpose here, so adding or removing a key in skin.conf means
 * changing the numbers and the value rows too.
 */
#include "support/TestMain.h"

#include "foundation/DataDirectory.h"
#include "foundation/Settings.h"
#include "foundation/SkinFile.h"

#include <QFile>

#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstdlib>

// The installed default skin: its skin.conf and the images and sounds the
// foundation itself refers to.
class TestDefaultSkin : public QObject
{
    Q_OBJECT

private:
    // Counts the pixels that are more than half opaque in the rows from top up to, but not
    // including, bottom. Comparing two halves of an image this way tells which way an arrow
    // points.
    static int opaqueIn(const QImage &image, int top, int bottom)
    {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y).alpha() > 128)
                    ++count;
            }
        }
        return count;
    }

private Q_SLOTS:
    // Every colour key gives a valid colour or stands for "not set"; the keys read
    // with a text default carry a real colour, since "no" would read as black there.
    void skinConf()
    {
        const SkinFile::Table table
            = SkinFile::table(dataPath(QStringLiteral("skins/default/skin.conf")));
        // Catches a key that was added or lost, which the loop below would not notice.
        QCOMPARE(table.size(), 65);
        for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
            const QString &value = it.value();
            if (it.key() == QLatin1String("WindowTheme")) {
                QCOMPARE(value, QStringLiteral("none"));
            } else if (it.key() == QLatin1String("WGeneralFont")) {
                QCOMPARE(value, QStringLiteral("no"));
            } else if (value != QLatin1String("no")) {
                // The count of pieces is checked besides the parsed colour, so a value has to be
                // written as exactly three parts. The key is printed on failure, since the loop
                // gives no other hint of where it stopped.
                QVERIFY2(value.split(QLatin1Char(',')).size() == 3
                        && Settings::parseSkinColor(value).isValid(),
                    qPrintable(it.key()));
            }
        }
        for (const char *key : { "BorderColor", "TextLoginColor", "LoginSkyTopColor",
                 "LoginSkyGlowColor", "LoginSkyBottomColor", "LoginTitleColor", "LoginLinkColor" })
            QVERIFY2(table.value(QLatin1String(key)) != QLatin1String("no"), key);
        // Text colours adapt to dark skins only while the default skin leaves them unset.
        for (const char *key : { "ContactTextColor", "GroupTextColor", "UnreadTextColor",
                 "ChatTextColor", "ChatNameColor", "ChatLinkColor", "StatusTextColor",
                 "StatusLabelColor", "BannerTextColor", "BackGroundColor", "ChatBackGroundColor" })
            QCOMPARE(table.value(QLatin1String(key)), QStringLiteral("no"));
        // Counts the palette keys by their form: 3 colour groups times 13 roles make 39.
        // WGeneralColor has the same form but belongs to no group, so it is left out.
        int paletteKeys = 0;
        for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
            if (it.key().startsWith(QLatin1Char('W')) && it.key().endsWith(QLatin1String("Color"))
                && it.key() != QLatin1String("WGeneralColor"))
                ++paletteKeys;
        }
        QCOMPARE(paletteKeys, 39);
    }

    // The values the default skin writes out are the program's own defaults; keys the
    // program computes or only uses when a skin sets them stay "no".
    void skinConfValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("border") << "BorderColor" << "1,72,178";
        QTest::newRow("login text") << "TextLoginColor" << "51,51,51";
        QTest::newRow("sky top") << "LoginSkyTopColor" << "154,215,239";
        QTest::newRow("sky glow") << "LoginSkyGlowColor" << "108,204,241";
        QTest::newRow("sky bottom") << "LoginSkyBottomColor" << "194,236,254";
        QTest::newRow("login title") << "LoginTitleColor" << "29,47,127";
        QTest::newRow("login link") << "LoginLinkColor" << "67,132,192";
        QTest::newRow("banner background") << "BannerBackGroundColor" << "255,255,255";
        QTest::newRow("notify text") << "NotifyTextColor" << "0,0,0";
        QTest::newRow("notify link") << "NotifyLinkColor" << "0,0,255";
        QTest::newRow("chat toolbar") << "ChatToolbarColor" << "no";
        QTest::newRow("chat selection") << "ChatSelectionColor" << "no";
        QTest::newRow("general colour") << "WGeneralColor" << "no";
        // Builds the 39 palette names instead of listing them, for example WActiveBaseColor.
        // Together with the count in skinConf() this shows that the file holds exactly these names
        // and no misspelt one beside them.
        for (const char *group : { "Active", "Inactive", "Disabled" }) {
            for (const char *role : { "Base", "Light", "HighlightedText", "Midlight",
                     "Background", "Button", "Dark", "Mid", "Shadow", "Highlight", "Text",
                     "ButtonText", "Foreground" }) {
                const QString key = QStringLiteral("W%1%2Color")
                                        .arg(QLatin1String(group), QLatin1String(role));
                QTest::newRow(qPrintable(key)) << key << "no";
            }
        }
    }

    void skinConfValues()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        const SkinFile::Table table
            = SkinFile::table(dataPath(QStringLiteral("skins/default/skin.conf")));
        // Asked separately because value() gives an empty string for a missing key, and the
        // comparison alone would not say that the key is absent.
        QVERIFY2(table.contains(key), qPrintable(key));
        QCOMPARE(table.value(key), value);
    }

    void xpImages_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::newRow("tick") << "check-xp.svg" << QSize(11, 11);
        QTest::newRow("up") << "spin-up.svg" << QSize(8, 5);
        QTest::newRow("down") << "spin-down.svg" << QSize(8, 5);
    }

    void xpImages()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        // Loaded without a requested size, so this checks the size that the file itself declares.
        QImage image(dataPath(QStringLiteral("skins/default/") + file));
        QVERIFY2(!image.isNull(), qPrintable(file));
        QCOMPARE(image.size(), size);
        // Drawn at eight times the size to see the shape.
        QImageReader reader(dataPath(QStringLiteral("skins/default/") + file));
        // Must be set before read(): the drawing is then rendered at the larger size. The 8 by 5
        // arrows become 64 by 40, enough pixels to compare their halves.
        reader.setScaledSize(size * 8);
        const QImage big = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!big.isNull());
        const int h = big.height();
        if (file == QLatin1String("spin-up.svg")) {
            // An arrow pointing up is narrow at the top, so its upper half has fewer opaque
            // pixels; for the one pointing down it is the reverse.
            QVERIFY(opaqueIn(big, 0, h / 2) < opaqueIn(big, h / 2, h));
        } else if (file == QLatin1String("spin-down.svg")) {
            QVERIFY(opaqueIn(big, 0, h / 2) > opaqueIn(big, h / 2, h));
        } else {
            // A green tick, with the box's corners left clear.
            const QColor middle = big.pixelColor(4.4 * 8, 7.6 * 8 - 2);
            QVERIFY2(middle.green() > 2 * middle.red() && middle.alpha() > 200,
                qPrintable(middle.name()));
            QCOMPARE(big.pixelColor(1, 1).alpha(), 0);
            QCOMPARE(big.pixelColor(big.width() - 2, big.height() - 2).alpha(), 0);
        }
    }

    void sounds_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("online") << "notify/online.wav";
        QTest::newRow("message") << "notify/type.wav";
        QTest::newRow("nudge") << "notify/nudge.wav";
    }

    // Short 16-bit PCM files that start and end quietly and are not silent.
    void sounds()
    {
        QFETCH(QString, file);
        QFile wav(dataPath(QStringLiteral("skins/default/") + file));
        QVERIFY(wav.open(QIODevice::ReadOnly));
        const QByteArray bytes = wav.readAll();
        QVERIFY(bytes.startsWith("RIFF"));
        QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
        // WAV numbers are stored low byte first. The casts to uchar keep bytes above 127 from
        // turning negative and spoiling the upper bits.
        const auto u16
            = [&bytes](int at) { return quint16(uchar(bytes[at]) | uchar(bytes[at + 1]) << 8); };
        const auto u32 = [&](int at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
        QCOMPARE(u16(20), quint16(1)); // PCM
        const int channels = u16(22);
        const quint32 rate = u32(24);
        QCOMPARE(u16(34), quint16(16));
        // The format chunk's 16 bytes begin at 20, so the next chunk can start at 36. The data
        // chunk is searched for from there because other chunks may come before it.
        const int data = bytes.indexOf("data", 36);
        QVERIFY(data > 0);
        const quint32 length = u32(data + 4);
        // The 8 bytes are the chunk's name and length. The sound data must end exactly where the
        // file ends, which also keeps the sample reads below inside the buffer.
        QCOMPARE(qsizetype(data + 8 + length), bytes.size());
        // Two bytes per sample and channel: 44100 bytes at a rate of 22050 in mono are one second.
        const double seconds = double(length) / (rate * channels * 2);
        QVERIFY2(seconds > 0.2 && seconds < 1.5, qPrintable(QString::number(seconds)));

        const auto *samples = reinterpret_cast<const qint16 *>(bytes.constData() + data + 8);
        // Counts the samples of all channels together, as they are interleaved, so the peak covers
        // every channel.
        const int count = int(length / 2);
        int peak = 0;
        for (int i = 0; i < count; ++i)
            peak = std::max(peak, std::abs(int(samples[i])));
        // Above about a quarter of full scale, so it can be heard, and below the largest value, so
        // no sample is clipped. A sample of -32768 has the size 32768 and fails as well.
        QVERIFY(peak > 8000 && peak < 32767);
        // A sound that begins or ends far from zero is heard as a click. The limit for the end is
        // the stricter one.
        QVERIFY(std::abs(int(samples[0])) < 2000);
        QVERIFY(std::abs(int(samples[count - 1])) < 500);
    }
};

QUILLOR_TEST_MAIN(TestDefaultSkin)
#include "tst_defaultskin.moc"
