/*
 * Checks the emoticon table against the installed skin: each row's picture must exist, decode, fit
 * its place in the text and show something, and the program's own lookup by key must then give a
 * pixmap of the same size.
 */
#include "support/TestMain.h"

#include "foundation/DataDirectory.h"
#include "richtext/Emoticons.h"

#include <QFileInfo>
#include <QImage>

class TestEmoticonImages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The installed data directory as the program finds it, not a test folder.
    void dataDirectoryIsFound()
    {
        QVERIFY(QFileInfo::exists(dataPath(QStringLiteral("skins/default/skin.conf"))));
    }

    void everyImageLoads_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        // One test row per table entry, named after its image, so a new emoticon is covered
        // without a change here.
        for (const Emoticons::Row &row : Emoticons::table())
            QTest::newRow(qPrintable(row.image)) << QString(row.key) << row.image;
    }

    void everyImageLoads()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        const QString path = dataPath(QStringLiteral("skins/default/%1.png").arg(name));
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        // A mark is laid out 19 pixels wide; the image must not spill over.
        QVERIFY(image.width() <= Emoticons::MarkWidth && image.width() >= 15);
        QVERIFY(image.height() <= Emoticons::MarkWidth && image.height() >= 15);
        // Counts pixels more than half opaque; a fully transparent picture would pass the size
        // checks above.
        int visible = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) > 128)
                    ++visible;
            }
        }
        // Drawn, not blank.
        QVERIFY2(visible >= 30, qPrintable(name));

        // The lookup takes a single character, hence the first of the key. An equal size shows the
        // picture is not scaled on the way.
        const QPixmap pixmap = Emoticons::image(key.at(0));
        QVERIFY(!pixmap.isNull());
        QCOMPARE(pixmap.size(), image.size());
    }
};

QUILLOR_TEST_MAIN(TestEmoticonImages)
#include "tst_emoticonimages.moc"
