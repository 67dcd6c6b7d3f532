/*
 * Checks how skin.conf files are parsed, cached and looked up, and which application font family
 * is chosen. Most tests write a small skin.conf, make that skin the current one and read it back
 * through Settings, where a key missing from the skin is sought in the default skin before the
 * caller's default applies. The tests share one temporary resource directory and the process-wide
 * state of Settings, including the last colour and font found. initTestCase() therefore has to
 * prepare the default skin first, and the check of the untouched state has to come before the
 * lookups. The font family tests run in child processes.
 */
#include "support/GuardedRun.h"
#include "support/TestMain.h"

#include "foundation/AppFontFamily.h"
#include "foundation/DataDirectory.h"
#include "foundation/Settings.h"
#include "foundation/SkinFile.h"
#include "foundation/UserPaths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>

#include <sys/stat.h>

// A private resource directory with a default skin and a per-user skins folder; every
// row that needs its own skin.conf gets a fresh skin folder, so the cache never holds
// a stale table by accident.
class TestSkin : public QObject
{
    Q_OBJECT

private:
    // Holds the installed skins for the whole run and is deleted with the test object.
    QTemporaryDir m_resources;
    // Counts across all tests and is not reset, so a folder name such as row7 is not used twice
    // and no cached table of an earlier row can answer.
    int m_skinCount = 0;

    // Creates the missing parent folders, so a caller can write straight into a skin that does not
    // exist yet. QVERIFY and QCOMPARE return from the function they stand in: after a failed write
    // the test is marked as failed, but its caller carries on with the next line.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    QString installedSkin(const QString &name) const
    {
        return m_resources.path() + QStringLiteral("/skins/") + name;
    }
    // The per-user counterpart of installedSkin(). The two roots can hold a skin of the same name,
    // which skinDirectory() uses to find out which one wins.
    static QString userSkin(const QString &name)
    {
        return UserPaths::dataDirectory() + QStringLiteral("/skins/") + name;
    }

    // Makes a new installed skin with this skin.conf and chooses it.
    QString useNewSkin(const QByteArray &content)
    {
        // The counter is raised before it is used, so the first skin is row1.
        const QString name = QStringLiteral("row%1").arg(++m_skinCount);
        writeFile(installedSkin(name) + QStringLiteral("/skin.conf"), content);
        Settings::setGroup(QStringLiteral("Settings"));
        Settings::setSkinName(name);
        return name;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_resources.isValid());
        // The data directory has to be set before Settings::load() and before the first lookup,
        // since the default skin is found below it.
        setDataDirectory(m_resources.path());
        // Later rows depend on these entries: Masked is overridden by some skins, DefaultNo
        // carries the word no, and the other keys are absent from the rows' own skins, so their
        // values can only come from here.
        writeFile(installedSkin(QStringLiteral("default")) + QStringLiteral("/skin.conf"),
            "DefaultOnly=10,20,30\n"
            "Masked=10,20,30\n"
            "DefaultNo=no\n"
            "DefaultText=9,9,9\n"
            "DefaultFont=DejaVu Sans,11,50,0\n");
        // Gives the fallback in skinFile() a file that really exists in the default skin. Its
        // content is not looked at.
        writeFile(
            installedSkin(QStringLiteral("default")) + QStringLiteral("/notify/type.wav"), "x");
        Settings::load();
    }

    // Before any lookup found its key.
    void tempValuesStartEmpty()
    {
        QVERIFY(!Settings::tempColor().isValid());
        QCOMPARE(Settings::tempFont(), QFont());
    }

    void parse_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("expected");

        // The last line has no line break and must still be read.
        QTest::newRow("plain") << QByteArray("A=1\nB=2") << QStringList { "A=1", "B=2" };
        QTest::newRow("first occurrence wins") << QByteArray("A=1\nA=2\n") << QStringList { "A=1" };
        QTest::newRow("nothing trimmed")
            << QByteArray(" A = 1 \nB=2\t\n") << QStringList { " A = 1 ", "B=2\t" };
        // The carriage return is dropped in the middle of a line too: the key of the second line
        // is B, not B followed by a return.
        QTest::newRow("carriage returns removed")
            << QByteArray("A=1\r\nB\r=2\r\n") << QStringList { "A=1", "B=2" };
        QTest::newRow("comment with = skipped")
            << QByteArray("#A=1\nB=2\n") << QStringList { "B=2" };
        // The key is plain A, without the section name in front of it.
        QTest::newRow("section lines skipped, keys stay ungrouped")
            << QByteArray("[Colors]\nA=1\n") << QStringList { "A=1" };
        // A line that begins with = has no key and is dropped, while a second = further on stays
        // in the entry.
        QTest::newRow("leading = skipped") << QByteArray("=1\nA==2\n") << QStringList { "A==2" };
        QTest::newRow("empty value kept") << QByteArray("A=\n") << QStringList { "A=" };
    }

    // Joins each key and value again and sorts the result, so the order in which the table is
    // walked does not matter. The expected lists must be written in sorted order for the same
    // reason.
    void parse()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, expected);
        const SkinFile::Table table = SkinFile::parse(content);
        QStringList entries;
        for (auto it = table.constBegin(); it != table.constEnd(); ++it)
            entries.append(it.key() + QLatin1Char('=') + it.value());
        entries.sort();
        QCOMPARE(entries, expected);
    }

    void colour_data()
    {
        QTest::addColumn<QByteArray>("skin");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QColor>("withText"); // readEntrySkinColor(key, "4,5,6")
        QTest::addColumn<QColor>("withColour"); // readEntrySkinColor(key, QColor(7, 8, 9))
        QTest::addColumn<bool>("present"); // readEntrySkinColor(key)

        // An invalid colour as the expectation means that the entry was found but could not be
        // turned into a colour; the caller's default does not step in.
        const QColor invalid;
        const QColor black(0, 0, 0);
        // Each row states three results for one key, because the overloads treat the word no and
        // bad values differently. The defaults 4,5,6 and 7,8,9 are distinct, so a result also
        // tells which call fell back.
        QTest::newRow("three components")
            << QByteArray("C=1,72,178") << "C" << QColor(1, 72, 178) << QColor(1, 72, 178) << true;
        QTest::newRow("spaces around components")
            << QByteArray("C= 1, 72 ,178") << "C" << QColor(1, 72, 178) << QColor(1, 72, 178)
            << true;
        QTest::newRow("two components: blue 0")
            << QByteArray("C=1,72") << "C" << QColor(1, 72, 0) << QColor(1, 72, 0) << true;
        QTest::newRow("extra component ignored")
            << QByteArray("C=1,2,3,4") << "C" << QColor(1, 2, 3) << QColor(1, 2, 3) << true;
        // A component beyond 0 to 255 spoils the whole colour instead of being clamped, yet the
        // key still counts as present.
        QTest::newRow("256 invalid")
            << QByteArray("C=256,0,0") << "C" << invalid << invalid << true;
        QTest::newRow("negative invalid")
            << QByteArray("C=0,-1,0") << "C" << invalid << invalid << true;
        // Text that is not a number counts as 0 in its component, and missing components are 0 as
        // well, so red gives 0,0,0.
        QTest::newRow("letters black") << QByteArray("C=red") << "C" << black << black << true;
        QTest::newRow("hex text black") << QByteArray("C=#ff0000") << "C" << black << black << true;
        QTest::newRow("empty value black, key present")
            << QByteArray("C=") << "C" << black << black << true;
        // With a text default the word no is handled like any other text and gives black, as red
        // does above. The other two overloads take it as a missing entry.
        QTest::newRow("no: text default parses it, colour default applies")
            << QByteArray("C=no") << "C" << black << QColor(7, 8, 9) << false;
        QTest::newRow("missing: defaults")
            << QByteArray("Other=1,1,1") << "C" << QColor(4, 5, 6) << QColor(7, 8, 9) << false;
        // Keys are not trimmed, so this file defines a key of C and a space, and the lookup of C
        // finds nothing.
        QTest::newRow("key with trailing space is another key")
            << QByteArray("C =1,2,3") << "C" << QColor(4, 5, 6) << QColor(7, 8, 9) << false;
        QTest::newRow("from the default skin")
            << QByteArray("") << "DefaultOnly" << QColor(10, 20, 30) << QColor(10, 20, 30) << true;
        // The search ends at the skin's own no. It does not go on to the 10,20,30 that the default
        // skin has under the same key.
        QTest::newRow("no in the skin masks the default skin")
            << QByteArray("Masked=no") << "Masked" << black << QColor(7, 8, 9) << false;
        QTest::newRow("no inherited from the default skin")
            << QByteArray("") << "DefaultNo" << black << QColor(7, 8, 9) << false;
        QTest::newRow("first of two values")
            << QByteArray("C=1,1,1\nC=2,2,2") << "C" << QColor(1, 1, 1) << QColor(1, 1, 1) << true;
    }

    // Checks the two overloads with defaults first, then the one that only reports success and
    // leaves its colour in tempColor().
    void colour()
    {
        QFETCH(QByteArray, skin);
        QFETCH(QString, key);
        QFETCH(QColor, withText);
        QFETCH(QColor, withColour);
        QFETCH(bool, present);
        useNewSkin(skin);

        QCOMPARE(Settings::readEntrySkinColor(key, "4,5,6"), withText);
        QCOMPARE(Settings::readEntrySkinColor(key, QColor(7, 8, 9)), withColour);

        // A miss leaves the kept colour as it was.
        const QColor marker(11, 22, 33);
        // Loads the kept colour with a known value through a skin of its own. Without this step a
        // miss could not be told from a hit that happened to leave the same colour.
        QVERIFY(useNewSkin("Marker=11,22,33").size() > 0);
        QVERIFY(Settings::readEntrySkinColor(QStringLiteral("Marker")));
        QCOMPARE(Settings::tempColor(), marker);
        // The marker skin is the current one now, so the row's content is installed a second time
        // under a new name.
        useNewSkin(skin);
        QCOMPARE(Settings::readEntrySkinColor(key), present);
        // On a hit the kept colour equals the one from the colour overload, even when it is
        // invalid: for 256,0,0 the marker must be gone. On a miss, as with no, 11,22,33 must still
        // be there.
        QCOMPARE(Settings::tempColor(), present ? withColour : marker);
    }

    void textColour_data()
    {
        QTest::addColumn<QByteArray>("skin");
        QTest::addColumn<QColor>("defaultColor");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("expected"); // invalid: adapted, see below

        // An invalid colour marks rows whose result is computed in textColour() from the default
        // colour instead of being listed.
        const QColor adapted;
        // Black has lightness 0, so the adapted lightness is 255 - 0 = 255, which is white.
        QTest::newRow("black on lightness 30 becomes white")
            << QByteArray() << QColor(Qt::black) << QColor::fromHsl(200, 50, 30)
            << QColor(Qt::white);
        // The lightness of 10,36,106 is (106 + 10) / 2 = 58, so the result must have 255 - 58 =
        // 197.
        QTest::newRow("dark blue on dark becomes light blue")
            << QByteArray() << QColor(10, 36, 106) << QColor(30, 30, 30) << adapted;
        // Grey 200 would turn into 255 - 200 = 55, too dark for a dark background, so the lower
        // limit of 185 applies.
        QTest::newRow("light grey on dark gets at least 185")
            << QByteArray() << QColor(200, 200, 200) << QColor(0, 0, 0) << adapted;
        // This row and the next stand on both sides of the limit: a background of lightness 127
        // still counts as dark, 128 does not.
        QTest::newRow("background lightness 127 adapts")
            << QByteArray() << QColor(0, 0, 128) << QColor(127, 127, 127) << adapted;
        QTest::newRow("background lightness 128 keeps the default")
            << QByteArray() << QColor(10, 36, 106) << QColor(128, 128, 128) << QColor(10, 36, 106);
        QTest::newRow("no counts as missing")
            << QByteArray("T=no") << QColor(Qt::black) << QColor(20, 20, 20) << QColor(Qt::white);
        // A colour that comes from a skin is used as it is, even 1,2,3 on a nearly black
        // background. Only the caller's default is adapted.
        QTest::newRow("skin value on dark background")
            << QByteArray("T=1,2,3") << QColor(Qt::black) << QColor(20, 20, 20) << QColor(1, 2, 3);
        QTest::newRow("skin value from the default skin")
            << QByteArray() << QColor(Qt::black) << QColor(20, 20, 20) << QColor(9, 9, 9);
    }

    void textColour()
    {
        QFETCH(QByteArray, skin);
        QFETCH(QColor, defaultColor);
        QFETCH(QColor, background);
        QFETCH(QColor, expected);
        useNewSkin(skin);
        // The row's name selects the key. A row whose name contains the words default skin reads
        // DefaultText, the others read T, which the default skin does not define. Renaming a row
        // can therefore change what it tests.
        const QString key
            = QLatin1String(QTest::currentDataTag()).contains(QLatin1String("default skin"))
            ? QStringLiteral("DefaultText")
            : QStringLiteral("T");
        const QColor result = Settings::readEntrySkinTextColor(key, defaultColor, background);
        QVERIFY(result.isValid());
        QCOMPARE(result.alpha(), 255);
        if (expected.isValid()) {
            // QColor compares the colour model along with the components, so an adapted colour
            // must come back as RGB to equal Qt::white.
            QCOMPARE(result, expected);
        } else {
            // Same hue and saturation, lightness max(255 - lightness, 185).
            QCOMPARE(result.hslHue(), defaultColor.hslHue());
            // The conversion between HSL and RGB rounds, hence the tolerance of one.
            QVERIFY(qAbs(result.hslSaturation() - defaultColor.hslSaturation()) <= 1);
            QCOMPARE(result.lightness(), std::max(255 - defaultColor.lightness(), 185));
            QVERIFY(result != defaultColor);
        }
    }

    void font_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("family"); // empty: appFontFamily()
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("italic");

        // The fields are family, point size, weight and italic. A weight below 100 is on the old
        // scale, where 75 is bold and becomes 700.
        QTest::newRow("legacy bold italic") << "DejaVu Sans,10,75,1"
                                            << "DejaVu Sans" << 10 << 700 << true;
        // A missing weight counts as 0, which lies in the lowest band of the old scale and gives
        // 100, not the normal 400.
        QTest::newRow("missing weight is thin") << "DejaVu Sans,12"
                                                << "DejaVu Sans" << 12 << 100 << false;
        QTest::newRow("new-scale weight kept") << "DejaVu Sans,9,300,0"
                                               << "DejaVu Sans" << 9 << 300 << false;
        QTest::newRow("unknown family") << "No Such Family Here,11,50,0"
                                        << "" << 11 << 400 << false;
        QTest::newRow("italic any non-zero") << "DejaVu Sans,8,63,-2"
                                             << "DejaVu Sans" << 8 << 600 << true;
        // Each field that is not a number counts as 0: the size falls back to the default, marked
        // here by -1, the weight becomes 100 and italic is off.
        QTest::newRow("non-numeric fields") << "DejaVu Sans,big,bold,yes"
                                            << "DejaVu Sans" << -1 << 100 << false;
    }

    void font()
    {
        QFETCH(QString, value);
        QFETCH(QString, family);
        QFETCH(int, pointSize);
        QFETCH(int, weight);
        QFETCH(bool, italic);
        // An uninstalled family would be replaced by the application's own, so the row could not
        // show what it is meant to. The row for an unknown family has an empty name here and runs
        // everywhere.
        if (!family.isEmpty() && !QFontDatabase::hasFamily(family))
            QSKIP("font family not installed");
        useNewSkin("F=" + value.toUtf8());
        QVERIFY(Settings::readEntrySkinFont(QStringLiteral("F")));
        const QFont font = Settings::tempFont();
        QCOMPARE(font.family(), family.isEmpty() ? appFontFamily() : family);
        // QFont replaces a size of 0 by its own default, so the expected size is taken from such a
        // font instead of being written down as a number.
        if (pointSize > 0)
            QCOMPARE(font.pointSize(), pointSize);
        else
            QCOMPARE(font.pointSize(), QFont(font.family(), 0).pointSize());
        QCOMPARE(int(font.weight()), weight);
        QCOMPARE(font.italic(), italic);

        // "no" and a missing key find nothing and keep the last font.
        useNewSkin("F=no");
        QVERIFY(!Settings::readEntrySkinFont(QStringLiteral("F")));
        QVERIFY(!Settings::readEntrySkinFont(QStringLiteral("Missing")));
        QCOMPARE(Settings::tempFont(), font);
    }

    void fontSizeRange_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("pointSize"); // 0: the size is left unset (the default)

        // The range is 4 to 72 with both ends included; the rows with 3 and 73 lie just outside. A
        // size out of range is not clamped to the nearest end but dropped.
        QTest::newRow("smallest taken") << "4" << 4;
        QTest::newRow("largest taken") << "72" << 72;
        QTest::newRow("ordinary") << "11" << 11;
        QTest::newRow("below the range") << "3" << 0;
        QTest::newRow("above the range") << "73" << 0;
        QTest::newRow("1,000 points") << "1000" << 0;
        QTest::newRow("5,000 points") << "5000" << 0;
        QTest::newRow("negative") << "-12" << 0;
        QTest::newRow("beyond int") << "99999999999" << 0;
    }

    // The skin font becomes the application font: 1,000 points cost a gigabyte when
    // the sign-in code dialog opens, 5,000 crash in a line edit's painting.
    void fontSizeRange()
    {
        QFETCH(QString, size);
        QFETCH(int, pointSize);
        // Calls the parser directly, so no skin file is needed and the kept font is not involved.
        const QFont font = Settings::parseSkinFont(QStringLiteral("DejaVu Sans,") + size + QStringLiteral(",50,0"));
        // The mask tells a size that was set from one that was left alone. The number by itself
        // could not, as a default size may equal one a skin could ask for.
        QCOMPARE(bool(font.resolveMask() & QFont::SizeResolved), pointSize > 0);
        if (pointSize > 0)
            QCOMPARE(font.pointSize(), pointSize);
        else
            QCOMPARE(font.pointSize(), QFont(QStringLiteral("DejaVu Sans")).pointSize());
    }

    void legacyWeights_data()
    {
        QTest::addColumn<int>("legacy");
        QTest::addColumn<int>("weight");
        // Holds both ends of each band of the old scale, for example 63 and 74 for 600, then
        // values from 100 up, which pass unchanged. The result thus drops from 900 at 99 to 100 at
        // 100. When a band is moved, both of its neighbouring rows change.
        const int table[][2] = { { 0, 100 }, { 24, 100 }, { 25, 300 }, { 49, 300 }, { 50, 400 },
            { 56, 400 }, { 57, 500 }, { 62, 500 }, { 63, 600 }, { 74, 600 }, { 75, 700 },
            { 80, 700 }, { 81, 800 }, { 86, 800 }, { 87, 900 }, { 99, 900 }, { 100, 100 },
            { 200, 200 }, { 550, 550 }, { 1000, 1000 } };
        for (const auto &row : table)
            QTest::addRow("%d", row[0]) << row[0] << row[1];
    }

    void legacyWeights()
    {
        QFETCH(int, legacy);
        QFETCH(int, weight);
        QCOMPARE(Settings::skinFontWeight(legacy), weight);
    }

    void skinName_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "blue"
                               << "blue";
        // Only the last part of a stored path names the skin. If nothing is left, as with a lone
        // slash, the name is default.
        QTest::newRow("folder components dropped") << "/some/where/blue"
                                                   << "blue";
        QTest::newRow("trailing slash") << "blue/"
                                        << "blue";
        QTest::newRow("root") << "/"
                              << "default";
        QTest::newRow("empty") << ""
                               << "default";
    }

    // Goes through the setter and the getter together, so it does not matter here which of them
    // shortens the name.
    void skinName()
    {
        QFETCH(QString, stored);
        QFETCH(QString, name);
        Settings::setGroup(QStringLiteral("Settings"));
        Settings::setSkinName(stored);
        QCOMPARE(Settings::skinName(), name);
    }

    void skinDirectory()
    {
        // The skin named both exists in the two places with different values, so the value read
        // shows which file was used; mine exists only in the user's folder.
        writeFile(installedSkin(QStringLiteral("both")) + QStringLiteral("/skin.conf"),
            "Where=installed\n");
        writeFile(userSkin(QStringLiteral("both")) + QStringLiteral("/skin.conf"), "Where=user\n");
        writeFile(userSkin(QStringLiteral("mine")) + QStringLiteral("/skin.conf"), "Where=user\n");

        // The installed skin comes before the user's skin of the same name.
        QCOMPARE(
            Settings::skinDirectory(QStringLiteral("both")), installedSkin(QStringLiteral("both")));
        QCOMPARE(Settings::skinDirectory(QStringLiteral("mine")), userSkin(QStringLiteral("mine")));
        QCOMPARE(Settings::skinDirectory(QStringLiteral("absent")), QString());
        // An empty name must not yield the folder that holds all the skins.
        QCOMPARE(Settings::skinDirectory(QString()), QString());

        Settings::setGroup(QStringLiteral("Settings"));
        Settings::setSkinName(QStringLiteral("both"));
        QCOMPARE(Settings::readEntrySkin(QStringLiteral("Where"), QString()),
            QStringLiteral("installed"));
        Settings::setSkinName(QStringLiteral("mine"));
        QCOMPARE(
            Settings::readEntrySkin(QStringLiteral("Where"), QString()), QStringLiteral("user"));
        // The user's skin lacks this key, so the default skin supplies it. The fallback does not
        // depend on where the current skin lives.
        QCOMPARE(Settings::readEntrySkin(QStringLiteral("DefaultOnly"), QString()),
            QStringLiteral("10,20,30"));
        // A skin that does not exist reads the default skin.
        Settings::setSkinName(QStringLiteral("absent"));
        QCOMPARE(Settings::readEntrySkin(QStringLiteral("Where"), QStringLiteral("none")),
            QStringLiteral("none"));
        QCOMPARE(Settings::readEntrySkin(QStringLiteral("Masked"), QString()),
            QStringLiteral("10,20,30"));
    }

    // Reads from a skin given by name while another one is current. The order is the same as for
    // the current skin: the named skin, the default skin, then the caller's text.
    void readEntryOfSkin()
    {
        writeFile(userSkin(QStringLiteral("other")) + QStringLiteral("/skin.conf"),
            "BackGroundColor=1,2,3\nMasked=no\n");
        Settings::setGroup(QStringLiteral("Settings"));
        Settings::setSkinName(QStringLiteral("default"));
        const QString other = QStringLiteral("other");
        QCOMPARE(Settings::readEntryOfSkin(
                     other, QStringLiteral("BackGroundColor"), QStringLiteral("d")),
            QStringLiteral("1,2,3"));
        // A text lookup hands back the word no as it stands, and it still hides the default skin's
        // 10,20,30. Treating it as a missing entry is left to the colour and font lookups.
        QCOMPARE(Settings::readEntryOfSkin(other, QStringLiteral("Masked"), QStringLiteral("d")),
            QStringLiteral("no"));
        QCOMPARE(
            Settings::readEntryOfSkin(other, QStringLiteral("DefaultOnly"), QStringLiteral("d")),
            QStringLiteral("10,20,30"));
        QCOMPARE(Settings::readEntryOfSkin(other, QStringLiteral("Nowhere"), QStringLiteral("d")),
            QStringLiteral("d"));
        // A named skin that does not exist is no error; the default skin answers in its place.
        QCOMPARE(Settings::readEntryOfSkin(
                     QStringLiteral("absent"), QStringLiteral("DefaultOnly"), QStringLiteral("d")),
            QStringLiteral("10,20,30"));
        // The current skin plays no part.
        QCOMPARE(Settings::readEntrySkin(QStringLiteral("BackGroundColor"), QStringLiteral("d")),
            QStringLiteral("d"));
    }

    void skinFile()
    {
        const QString name = useNewSkin("A=1\n");
        writeFile(installedSkin(name) + QStringLiteral("/notify/online.wav"), "own");
        // The result is a path, looked up for each file separately: the skin's own file if it has
        // one, else the path in the default skin.
        QCOMPARE(Settings::readEntrySkinFile(QStringLiteral("notify/online.wav")),
            installedSkin(name) + QStringLiteral("/notify/online.wav"));
        QCOMPARE(Settings::readEntrySkinFile(QStringLiteral("notify/type.wav")),
            dataPath(QStringLiteral("skins/default/notify/type.wav")));
        // Missing everywhere: still the default skin's path.
        QCOMPARE(Settings::readEntrySkinFile(QStringLiteral("nowhere.png")),
            dataPath(QStringLiteral("skins/default/nowhere.png")));

        // A FIFO or a folder in the skin's place is passed over: loading it would block
        // or fail.
        QCOMPARE(::mkfifo(QFile::encodeName(installedSkin(name) + QStringLiteral("/wallpaper.png")).constData(), 0600), 0);
        // The mkfifo() call above needs the skin's folder to exist, which useNewSkin() saw to when
        // it wrote skin.conf.
        QVERIFY(QDir().mkpath(installedSkin(name) + QStringLiteral("/notify/nudge.wav")));
        // The expected warning must be announced before the call that prints it, and the test
        // fails if it does not appear. The text has to match the program's message exactly,
        // including its language.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("quillor: se ignora %1: no es un archivo normal")
                                                          .arg(installedSkin(name) + QStringLiteral("/wallpaper.png"))));
        QCOMPARE(Settings::readEntrySkinFile(QStringLiteral("wallpaper.png")),
            dataPath(QStringLiteral("skins/default/wallpaper.png")));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("quillor: se ignora %1: no es un archivo normal")
                                                          .arg(installedSkin(name) + QStringLiteral("/notify/nudge.wav"))));
        QCOMPARE(Settings::readEntrySkinFile(QStringLiteral("notify/nudge.wav")),
            dataPath(QStringLiteral("skins/default/notify/nudge.wav")));
    }

    void cacheSeesEditedFile()
    {
        const QString name = useNewSkin("BackGroundColor=1,1,1\n");
        const QString path = installedSkin(name) + QStringLiteral("/skin.conf");
        const QDateTime start = QFileInfo(path).lastModified();
        // This lookup puts the first version into the cache; without it the later reads would
        // prove nothing about a stale table.
        QCOMPARE(Settings::readEntrySkinColor(QStringLiteral("BackGroundColor"), QColor()),
            QColor(1, 1, 1));

        // Same size, later time.
        writeFile(path, "BackGroundColor=2,2,2\n");
        // The time is set by hand, because two quick writes can end up with the same time stamp.
        // Opening with ReadWrite keeps the content just written.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(start.addSecs(10), QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(Settings::readEntrySkinColor(QStringLiteral("BackGroundColor"), QColor()),
            QColor(2, 2, 2));

        // An earlier time counts as a change as well.
        writeFile(path, "BackGroundColor=3,3,3\n");
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The cached table carries the time start + 10 s, the file now start - 10 s. A cache that
        // only looked for newer files would go on answering 2,2,2.
        QVERIFY(file.setFileTime(start.addSecs(-10), QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(Settings::readEntrySkinColor(QStringLiteral("BackGroundColor"), QColor()),
            QColor(3, 3, 3));

        // Removed: the default skin answers; created again: read again.
        QVERIFY(QFile::remove(path));
        // Masked is used because the default skin defines it: 10,20,30 shows that the fallback
        // answered and that the removed file's table is no longer consulted.
        QCOMPARE(
            Settings::readEntrySkinColor(QStringLiteral("Masked"), QColor()), QColor(10, 20, 30));
        writeFile(path, "Masked=4,4,4\n");
        QCOMPARE(Settings::readEntrySkinColor(QStringLiteral("Masked"), QColor()), QColor(4, 4, 4));
    }

    // The counterpart of the test above: with the same path, size and time the file must not be
    // read again. K=1 and K=2 have the same length, so only the time has to be put back.
    void cacheKeepsTableWhileUnchanged()
    {
        const QString path = installedSkin(useNewSkin("K=1\n")) + QStringLiteral("/skin.conf");
        const QDateTime stamp = QFileInfo(path).lastModified();
        QCOMPARE(SkinFile::table(path).value(QStringLiteral("K")), QStringLiteral("1"));
        // Rewritten behind the cache's back with the same time: the cached table stays.
        writeFile(path, "K=2\n");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(SkinFile::table(path).value(QStringLiteral("K")), QStringLiteral("1"));
    }

    void fontFamily_data()
    {
        QTest::addColumn<QStringList>("installed"); // family names given to copies of DejaVu Sans
        QTest::addColumn<QString>("expected");

        // DejaVu Sans is the answer even when no font is there at all.
        QTest::newRow("nothing installed") << QStringList{} << "DejaVu Sans";
        QTest::newRow("DejaVu Sans only") << QStringList{"DejaVu Sans"} << "DejaVu Sans";
        // The lists name the preferred family last, so a choice that took the first installed one
        // would fail.
        QTest::newRow("Noto Sans before DejaVu Sans") << QStringList{"DejaVu Sans", "Noto Sans"} << "Noto Sans";
        QTest::newRow("Inter before both") << QStringList{"DejaVu Sans", "Noto Sans", "Inter"} << "Inter";
        QTest::newRow("Inter alone") << QStringList{"Inter"} << "Inter";
        // Family names must match in full: Inter Display does not count as Inter, nor Noto Sans
        // Mono as Noto Sans.
        QTest::newRow("names that only begin alike")
            << QStringList{"Noto Sans Mono", "Inter Display", "DejaVu Sans"} << "DejaVu Sans";
    }

    // Each row in a child process whose font configuration holds only the given
    // families, so the choice made once per process is made anew.
    void fontFamily()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, expected);
        // The child enters this same function and has to stop here, before the part that sets up
        // fonts and starts a child. It asks twice, since the second answer must agree with the
        // first.
        if (GuardedRun::inChild()) {
            QCOMPARE(appFontFamily(), expected);
            QCOMPARE(appFontFamily(), expected);
            return;
        }
        const QString dejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        QVERIFY2(QFile::exists(dejaVu), "DejaVu Sans is missing: scripts/install-deps installs it");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Made even if the row installs nothing, so the directory named in the configuration
        // exists and is empty.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("fonts"))));
        QString rules;
        for (int i = 0; i < installed.size(); ++i) {
            const QString file = dir.filePath(QStringLiteral("fonts/%1.ttf").arg(i));
            // All families are copies of one font file under numbered names; the rule below gives
            // each copy its family while fontconfig scans it. assign_replace matters here: the
            // font's real name must go, or DejaVu Sans would seem to be installed in every row
            // that has a font.
            QVERIFY(QFile::copy(dejaVu, file));
            rules += QStringLiteral("<match target=\"scan\"><test name=\"file\"><string>%1</string></test>"
                                    "<edit name=\"family\" mode=\"assign_replace\"><string>%2</string></edit></match>\n")
                         .arg(file, installed.at(i));
        }
        // Names only the row's own font folder, and keeps the cache inside the temporary directory
        // too. The three texts are put in by a single arg() call, so a percent sign inside one of
        // them is not taken for a place marker.
        writeFile(dir.filePath(QStringLiteral("fonts.conf")),
                               QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n<dir>%1</dir>\n<cachedir>%2</cachedir>\n%3"
                                              "</fontconfig>\n")
                                   .arg(dir.filePath(QStringLiteral("fonts")), dir.filePath(QStringLiteral("cache")), rules)
                                   .toUtf8());
        // The child finds this configuration through its environment. dir must live until this
        // call is done, because leaving the function deletes the fonts.
        GuardedRun::verify(20, {{QStringLiteral("FONTCONFIG_FILE"), dir.filePath(QStringLiteral("fonts.conf"))}});
    }
};

QUILLOR_TEST_MAIN(TestSkin)
#include "tst_skin.moc"
