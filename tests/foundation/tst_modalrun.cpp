#include "support/TestMain.h"

#include "foundation/ModalRun.h"
#include "support/ModalScript.h"

#include <QDialog>
#include <QPointer>
#include <QThread>

#include <functional>
#include <memory>

namespace {
// Runs `act` on the next modal dialog shown, from its own event loop.
void whenShown(ModalScript &script, const std::function<void(QDialog *)> &act)
{
    script.then<QDialog>(act);
}
}

class TestModalRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answered_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("rejected") << false;
    }

    void answered()
    {
        QFETCH(bool, accept);
        QWidget owner;
        auto *dialog = new QDialog(&owner);
        ModalScript script;
        whenShown(script, [accept](QDialog *shown) { accept ? shown->accept() : shown->reject(); });
        QVERIFY(ModalRun::exec(dialog, &owner));
        QVERIFY(script.done());
        QCOMPARE(dialog->result(), accept ? int(QDialog::Accepted) : int(QDialog::Rejected));
        delete dialog;
    }

    void gone_data()
    {
        QTest::addColumn<QString>("goes");
        QTest::newRow("the dialog") << "dialog";
        QTest::newRow("its parent, with it") << "parent";
        QTest::newRow("an owner that is not its parent") << "owner";
    }

    void gone()
    {
        QFETCH(QString, goes);
        QPointer<QWidget> parent = new QWidget;
        QPointer<QObject> owner = goes == QLatin1String("owner") ? new QObject : nullptr;
        QPointer<QDialog> dialog = new QDialog(parent);
        ModalScript script;
        whenShown(script, [&](QDialog *) {
            if (goes == QLatin1String("dialog"))
                delete dialog;
            else if (goes == QLatin1String("parent"))
                delete parent;
            else {
                delete owner;
                dialog->accept();
            }
        });
        QVERIFY(!ModalRun::exec(dialog, owner ? owner.data() : parent.data()));
        QVERIFY(script.done());
        // The owner going alone leaves the dialog; the caller leaves it to its parent.
        QCOMPARE(bool(dialog), goes == QLatin1String("owner"));
        delete parent;
    }

    // A window leaving the screen dismisses the dialogs run over it, nested ones
    // included, and no other: their runs say so, whatever is done to them afterwards.
    void dismissed()
    {
        QWidget window;
        QWidget other;
        auto *over = new QDialog(&window);
        bool innerRun = true;
        bool otherRun = false;
        ModalScript script;
        whenShown(script, [&](QDialog *outer) {
            auto *inner = new QDialog(outer);
            ModalScript nested;
            whenShown(nested, [&](QDialog *) {
                auto *unrelated = new QDialog(&other);
                ModalScript innermost;
                whenShown(innermost, [&](QDialog *shown) {
                    ModalRun::dismissOver(&window);
                    QVERIFY(shown->isVisible());
                    shown->accept();
                });
                otherRun = ModalRun::exec(unrelated);
                QCOMPARE(unrelated->result(), int(QDialog::Accepted));
                // Answered after it was dismissed: still dismissed.
                inner->accept();
            });
            innerRun = ModalRun::exec(inner);
            QVERIFY(!inner->isVisible());
        });
        QVERIFY(!ModalRun::exec(over, &window));
        QVERIFY(script.done());
        QVERIFY(!innerRun);
        QVERIFY(otherRun);
        QVERIFY(!over->isVisible());
        QCOMPARE(over->result(), int(QDialog::Rejected));
    }

    void deletedAtOnceWhenNothingRuns()
    {
        QPointer<QWidget> window = new QWidget;
        ModalRun::deleteWhenUnwound(window);
        QVERIFY(!window);
    }

    // Asked while a dialog runs, the deletion waits until the outermost dialog returned
    // and the handling that started it is done: never inside a dialog's loop.
    void deletedOnceUnwound()
    {
        const int outside = QThread::currentThread()->loopLevel();
        QPointer<QWidget> window = new QWidget;
        int goneAt = -1;
        connect(window, &QObject::destroyed, this, [&goneAt]() { goneAt = QThread::currentThread()->loopLevel(); });
        bool aliveAfterAsking = false;
        bool aliveAfterInner = false;
        ModalScript script;
        whenShown(script, [&](QDialog *outer) {
            auto *inner = new QDialog(outer);
            ModalScript nested;
            whenShown(nested, [&](QDialog *shown) {
                ModalRun::deleteWhenUnwound(window);
                aliveAfterAsking = bool(window);
                shown->reject();
            });
            ModalRun::exec(inner);
            // A few turns of the outer dialog's loop: still there.
            QTest::qWait(20);
            aliveAfterInner = bool(window);
            outer->reject();
        });
        auto *dialog = new QDialog;
        QVERIFY(ModalRun::exec(dialog));
        delete dialog;
        QVERIFY(script.done());
        QVERIFY(aliveAfterAsking);
        QVERIFY(aliveAfterInner);
        // Still there in the handling that ran the outermost dialog.
        QVERIFY(window);
        QTRY_VERIFY(!window);
        QCOMPARE(goneAt, outside);
    }
};

QUILLOR_TEST_MAIN(TestModalRun)
#include "tst_modalrun.moc"
