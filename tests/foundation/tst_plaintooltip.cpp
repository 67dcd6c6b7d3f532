#include "support/TestMain.h"

#include "foundation/PlainToolTip.h"
#include "support/ShownToolTip.h"

#include <QTextDocument>

class TestPlainToolTip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void widget_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrap");
        for (const QString &text : ShownToolTip::hostileTexts()) {
            QTest::addRow("%s, wrapped", qPrintable(text)) << text << true;
            QTest::addRow("%s, one line", qPrintable(text)) << text << false;
        }
    }

    // Qt's tool tip shows the text as written, and loads no picture.
    void widget()
    {
        QFETCH(QString, text);
        QFETCH(bool, wrap);
        const ShownToolTip shown = ShownToolTip::of(PlainToolTip::forWidget(text, wrap));
        QCOMPARE(shown.text, text);
        QVERIFY(!shown.hasPicture);
    }

    void emptyWidgetTip()
    {
        QCOMPARE(PlainToolTip::forWidget(QString()), QString());
    }

    void tray_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Worked out by hand: < > & become U+2039, U+203A, U+FF06; nothing else changes.
        const QStringList texts = ShownToolTip::hostileTexts();
        const QStringList expected{
            QStringLiteral("\u2039b\u203Ax\u2039/b\u203A"),
            QStringLiteral("\uFF06amp;"),
            QStringLiteral("a\nb"),
            QStringLiteral("\u2039img src=\"picture.png\"\u203A"),
            QStringLiteral("Tom \uFF06 Jerry \u20393"),
            QStringLiteral("\uFF06lt;i\uFF06gt;sloped\uFF06lt;/i\uFF06gt;"),
            QStringLiteral("\u2039!doctype html\u203Ax"),
        };
        QCOMPARE(expected.size(), texts.size());
        for (int i = 0; i < texts.size(); ++i)
            QTest::addRow("%s", qPrintable(texts.at(i))) << texts.at(i) << expected.at(i);
        QTest::newRow("the tray's lines") << QStringLiteral("Quillor\n<b>Ann</b> (Online)")
                                          << QStringLiteral("Quillor\n\u2039b\u203AAnn\u2039/b\u203A (Online)");
    }

    // The tray's text reads the same as plain text, as rich text and as markup: it holds
    // nothing a reader could take for a tag or an entity.
    void tray()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QString tip = PlainToolTip::forTray(text);
        QCOMPARE(tip, expected);
        QVERIFY(!Qt::mightBeRichText(tip));
        QTextDocument asMarkup;
        asMarkup.setHtml(QStringLiteral("<p style=\"white-space:pre-wrap\">") + tip + QStringLiteral("</p>"));
        QCOMPARE(asMarkup.toPlainText(), tip);
    }
};

QUILLOR_TEST_MAIN(TestPlainToolTip)
#include "tst_plaintooltip.moc"
