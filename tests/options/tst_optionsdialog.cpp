/*
 * Opens the options dialog on prepared settings, works its widgets as a user would, and compares
 * the stored settings, the start-at-login file and the archive lock afterwards. Widgets are found
 * by object name through child(), and settings are read and written behind the dialog's back
 * through stored() and store(). The choices follow two paths: most wait for OK, while the language
 * and the archive password take effect at once. Since settings, lock and file outlive a dialog,
 * init() resets them before each test, and absentKeys() depends on running before anything is
 * stored.
 */
#include "support/TestMain.h"

#include "support/BracketTranslator.h"

#include "support/DialogAnswers.h"
#include "support/FileSizeLimit.h"
#include "support/GuardedRun.h"
#include "support/ModalScript.h"
#include "foundation/ArchiveLock.h"
#include "foundation/Language.h"
#include "foundation/Settings.h"
#include "mainwindow/PasswordDialog.h"
#include "options/Autostart.h"
#include "options/OptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>

namespace {
// The order matters: storeDefaults() pairs these keys with its values by index, so a new key needs
// its value at the same place there.
const QStringList optionKeys{"Language", "Skin", "Notifications", "Sounds", "SoundSignIn", "AutoAway", "AutoAwayMinutes"};

// The group is state shared by the Settings calls, so it is set again before each access in case
// the dialog switched it. The fallback text tells a missing key from an empty value.
QString stored(const QString &key)
{
    Settings::setGroup(QStringLiteral("Settings"));
    return Settings::readEntry(key, QStringLiteral("<absent>"));
}

void store(const QString &key, const QString &value)
{
    Settings::setGroup(QStringLiteral("Settings"));
    Settings::writeEntry(key, value);
}

// The values a user who never changed anything would see.
void storeDefaults()
{
    // One value for each entry of optionKeys, in that order: "en" goes to Language and "5" to
    // AutoAwayMinutes.
    const QString values[] = {"en", "default", "yes", "yes", "yes", "yes", "5"};
    for (int i = 0; i < optionKeys.size(); ++i)
        store(optionKeys[i], values[i]);
}

// Finds a widget by type and object name. A renamed widget, or one of another type, stops the
// whole run with its name instead of handing a null pointer to the test.
template <typename T>
T *child(QWidget *dialog, const char *name)
{
    T *widget = dialog->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no %s", name);
    return widget;
}

QPushButton *button(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox *>()->button(which);
}

QString autostartFile()
{
    return QDir::homePath() + QStringLiteral("/.config/autostart/quillor.desktop");
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// Makes the folder when needed and replaces old content. The file is closed on return, so a dialog
// opened next sees the bytes.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}

// A step for ModalScript that types the same password into both fields. The password is captured
// by value because the step runs after this function has returned.
std::function<void(PasswordDialog *)> choose(const QString &password)
{
    return [password](PasswordDialog *dialog) { DialogAnswers::typePasswords(dialog, password, password); };
}

std::function<void(QInputDialog *)> answer(const QString &text)
{
    return [text](QInputDialog *dialog) { DialogAnswers::answer(dialog, text); };
}
}

class TestOptionsDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row. The defaults are left out for absentKeys(), which
    // needs an empty store; the lock and the login file are reset for that test too, as they would
    // otherwise carry over from the one before.
    void init()
    {
        if (QLatin1String(QTest::currentTestFunction()) != QLatin1String("absentKeys"))
            storeDefaults();
        ArchiveLock::clear();
        QFile::remove(autostartFile());
    }

    // Must stay the first test: nothing is stored yet. The defaults show, and OK
    // writes them.
    void absentKeys()
    {
        // Makes sure of the starting point: had an earlier test stored a value, this would fail
        // before the dialog opens.
        for (const QString &key : optionKeys)
            QCOMPARE(stored(key), QStringLiteral("<absent>"));
        OptionsDialog dialog;
        QCOMPARE(child<QComboBox>(&dialog, "languageBox")->currentData().toString(), QStringLiteral("en"));
        for (const char *box : {"alertsBox", "soundsBox", "signInSoundBox", "awayBox"})
            QVERIFY2(child<QCheckBox>(&dialog, box)->isChecked(), box);
        QVERIFY(!child<QCheckBox>(&dialog, "startAtLoginBox")->isChecked());
        QCOMPARE(child<QSpinBox>(&dialog, "awayMinutes")->value(), 5);
        button(&dialog, QDialogButtonBox::Ok)->click();
        // Language and Skin stay absent because nothing was chosen there; OK writes them only
        // after a choice. The other five are written as shown, though the user changed none of
        // them.
        QCOMPARE((QStringList{stored("Language"), stored("Skin"), stored("Notifications"), stored("Sounds"),
                              stored("SoundSignIn"), stored("AutoAway"), stored("AutoAwayMinutes")}),
                 (QStringList{"<absent>", "<absent>", "yes", "yes", "yes", "yes", "5"}));
    }

    void pagesAndTexts()
    {
        OptionsDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
        QVERIFY(dialog.isModal());
        QCOMPARE(dialog.minimumHeight(), 480);
        auto *pages = child<QListWidget>(&dialog, "pageList");
        auto *stack = child<QStackedWidget>(&dialog, "pageStack");
        QStringList rows;
        for (int i = 0; i < pages->count(); ++i)
            rows << pages->item(i)->text();
        QCOMPARE(rows, (QStringList{"General", "Alerts", "Privacy", "Themes"}));
        QCOMPARE(pages->width(), 130);
        QCOMPARE(pages->currentRow(), 0);
        QCOMPARE(stack->count(), 4);
        QCOMPARE(stack->currentIndex(), 0);

        // The groups of each page, in order, with their texts.
        const QList<QStringList> groups{{"Language", "Startup", "Status"}, {"Pop-up alerts", "Sounds"}, {"Archived chats"}};
        // Three lists for four pages: the Themes page is a class of its own and is checked by its
        // name below. Searching direct children only keeps nested group boxes out.
        for (int i = 0; i < groups.size(); ++i) {
            QStringList titles;
            for (QGroupBox *group : stack->widget(i)->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly))
                titles << group->title();
            QCOMPARE(titles, groups[i]);
        }
        QCOMPARE(stack->widget(3)->metaObject()->className(), "ThemePage");
        QCOMPARE(child<QCheckBox>(&dialog, "startAtLoginBox")->text(),
                 QStringLiteral("&Start Quillor when I log in to the desktop"));
        QCOMPARE(child<QCheckBox>(&dialog, "alertsBox")->text(),
                 QStringLiteral("Show &pop-up alerts when contacts sign in or send a message"));
        QCOMPARE(child<QCheckBox>(&dialog, "soundsBox")->text(), QStringLiteral("Play s&ounds"));
        QCOMPARE(child<QCheckBox>(&dialog, "signInSoundBox")->text(), QStringLiteral("Play a sound when a contact sig&ns in"));
        QCOMPARE(child<QCheckBox>(&dialog, "awayBox")->text(), QStringLiteral("Show me as \"&Away\" after"));
        QCOMPARE(child<QLabel>(&dialog, "archivedState")->text(), QStringLiteral("Not protected."));
        QCOMPARE(child<QPushButton>(&dialog, "protectButton")->text(), QStringLiteral("Protect with a Pass&word..."));
        QCOMPARE(child<QPushButton>(&dialog, "changeButton")->text(), QStringLiteral("&Change Password..."));
        QCOMPARE(child<QPushButton>(&dialog, "removeButton")->text(), QStringLiteral("&Remove Password..."));
        // This label is looked up by its text, so all labels of the dialog are searched.
        bool minutesLabel = false;
        for (QLabel *label : dialog.findChildren<QLabel *>())
            minutesLabel = minutesLabel || label->text() == QLatin1String("minutes of inactivity");
        QVERIFY(minutesLabel);

        // The list drives the stack: choosing row 2 must bring up page 2.
        pages->setCurrentRow(2);
        QCOMPARE(stack->currentIndex(), 2);
    }

    // A language change translates every text again; the language names stay.
    void retranslated()
    {
        OptionsDialog dialog;
        auto *languages = child<QComboBox>(&dialog, "languageBox");
        const QString firstLanguage = languages->itemText(0);
        BracketTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Qt posts the language change to the top-level windows, so the dialog's texts do not
        // change until events are processed.
        QCoreApplication::processEvents();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("[Options]"));
        QCOMPARE(child<QListWidget>(&dialog, "pageList")->item(3)->text(), QStringLiteral("[Themes]"));
        QCOMPARE(child<QCheckBox>(&dialog, "awayBox")->text(), QStringLiteral("[Show me as \"&Away\" after]"));
        QCOMPARE(child<QLabel>(&dialog, "archivedState")->text(), QStringLiteral("[Not protected.]"));
        QCOMPARE(child<QPushButton>(&dialog, "removeButton")->text(), QStringLiteral("[&Remove Password...]"));
        QStringList titles;
        for (QGroupBox *group : dialog.findChildren<QGroupBox *>())
            titles << group->title();
        // Sorted, because the comparison is about the texts; their order is covered by
        // pagesAndTexts().
        titles.sort();
        QCOMPARE(titles, (QStringList{"[Archived chats]", "[Language]", "[Pop-up alerts]", "[Sounds]", "[Startup]",
                                      "[Status]"}));
        QCOMPARE(languages->itemText(0), firstLanguage);
        // Taken out again so that later tests see plain texts. The title must also come back
        // without brackets, which shows that it is translated from the source text again.
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::processEvents();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
    }

    // The language rows are the table's, by own name, with the code as data.
    void languageRows()
    {
        OptionsDialog dialog;
        auto *box = child<QComboBox>(&dialog, "languageBox");
        const auto languages = Language::available();
        QCOMPARE(box->count(), int(languages.size()));
        QCOMPARE(box->itemData(0).toString(), languages.first().first);
        QCOMPARE(box->itemText(0), languages.first().second);
        // findData() gives -1 when the code is missing, so the index is checked before it is used.
        const int spanish = box->findData(QStringLiteral("es"));
        QVERIFY(spanish >= 0);
        QCOMPARE(box->itemText(spanish), QStringLiteral("Espa\u00f1ol (Espa\u00f1a)"));
    }

    // Opening and cancelling writes and announces nothing.
    void cancelAtOnce()
    {
        // A language other than the first row's default shows that the dialog selects the stored
        // one.
        store(QStringLiteral("Language"), QStringLiteral("de"));
        OptionsDialog dialog;
        // The spies are attached after the constructor, so they count what is announced from here
        // on, not while the dialog is built.
        QSignalSpy language(&dialog, &OptionsDialog::languageChanged);
        QSignalSpy theme(&dialog, &OptionsDialog::themeChanged);
        const QStringList before{stored("Language"), stored("Notifications"), stored("AutoAwayMinutes"), stored("Skin")};
        QCOMPARE(child<QComboBox>(&dialog, "languageBox")->currentData().toString(), QStringLiteral("de"));
        button(&dialog, QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE((QStringList{stored("Language"), stored("Notifications"), stored("AutoAwayMinutes"), stored("Skin")}),
                 before);
        QCOMPARE(language.count(), 0);
        QCOMPARE(theme.count(), 0);
        QVERIFY(!QFile::exists(autostartFile()));
    }

    // Each choice is written and announced at once; Cancel writes back the language of
    // opening and announces once more, OK keeps the last one.
    void languagePreview_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("announced");
        // Cancel gives three announcements, de, it and then fr again; OK adds none to the first
        // two and leaves the last choice, it, in the store.
        QTest::newRow("cancel") << false << "fr" << 3;
        QTest::newRow("ok") << true << "it" << 2;
    }

    void languagePreview()
    {
        QFETCH(bool, ok);
        QFETCH(QString, kept);
        QFETCH(int, announced);
        store(QStringLiteral("Language"), QStringLiteral("fr"));
        OptionsDialog dialog;
        QSignalSpy language(&dialog, &OptionsDialog::languageChanged);
        QStringList seen;
        // Reads the store from inside the signal. That proves the order: the new code is already
        // written when listeners hear of the change, so they can load it at once.
        connect(&dialog, &OptionsDialog::languageChanged, this, [&]() { seen << stored("Language"); });
        auto *box = child<QComboBox>(&dialog, "languageBox");
        box->setCurrentIndex(box->findData(QStringLiteral("de")));
        box->setCurrentIndex(box->findData(QStringLiteral("it")));
        QCOMPARE(seen, (QStringList{"de", "it"}));
        button(&dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        QCOMPARE(language.count(), announced);
        QCOMPARE(stored("Language"), kept);
    }

    // A code outside the table shows the first row and stays as it is.
    void unknownLanguage()
    {
        store(QStringLiteral("Language"), QStringLiteral("xx"));
        OptionsDialog dialog;
        QSignalSpy language(&dialog, &OptionsDialog::languageChanged);
        QCOMPARE(child<QComboBox>(&dialog, "languageBox")->currentIndex(), 0);
        QCOMPARE(stored("Language"), QStringLiteral("xx"));
        // The first row is shown merely for want of a match. As nobody chose it, OK must not write
        // its code over the stored one.
        button(&dialog, QDialogButtonBox::Ok)->click();
        QCOMPARE(stored("Language"), QStringLiteral("xx"));
        QCOMPARE(language.count(), 0);
    }

    void awayMinutes_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("shown");
        QTest::newRow("7") << "7" << 7;
        QTest::newRow("not a number") << "abc" << 1;
        QTest::newRow("0") << "0" << 1;
        QTest::newRow("-3") << "-3" << 1;
        QTest::newRow("500") << "500" << 120;
        QTest::newRow("120") << "120" << 120;
        // Text that is not a decimal int ends at the lower bound, not the nearest one: 99999999999
        // shows 1 although it is far above 120, and 0x10 shows 1, not 16. Numbers that do fit are
        // brought to the nearer bound, so 500 shows 120.
        QTest::newRow("beyond int") << "99999999999" << 1;
        QTest::newRow("hexadecimal") << "0x10" << 1;
    }

    // The spin box shows the stored minutes brought into 1..120; OK writes what it shows.
    void awayMinutes()
    {
        QFETCH(QString, value);
        QFETCH(int, shown);
        store(QStringLiteral("AutoAwayMinutes"), value);
        OptionsDialog dialog;
        auto *minutes = child<QSpinBox>(&dialog, "awayMinutes");
        QCOMPARE(minutes->minimum(), 1);
        QCOMPARE(minutes->maximum(), 120);
        QCOMPARE(minutes->value(), shown);
        button(&dialog, QDialogButtonBox::Ok)->click();
        QCOMPARE(stored("AutoAwayMinutes"), QString::number(shown));
    }

    // Four options with three values each make twelve rows. Capital letters do not matter, but
    // "yes" is the one word that counts as on: "true" leaves the box unchecked.
    void yesNoOptions_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("checked");
        const char *options[][2] = {{"Notifications", "alertsBox"}, {"Sounds", "soundsBox"},
                                    {"SoundSignIn", "signInSoundBox"}, {"AutoAway", "awayBox"}};
        for (const auto &option : options) {
            QTest::addRow("%s YES", option[0]) << option[0] << option[1] << "YES" << true;
            QTest::addRow("%s true", option[0]) << option[0] << option[1] << "true" << false;
            QTest::addRow("%s no", option[0]) << option[0] << option[1] << "no" << false;
        }
    }

    // Read through the lower-casing reader; OK writes exactly "yes" or "no".
    void yesNoOptions()
    {
        QFETCH(QString, key);
        QFETCH(QString, box);
        QFETCH(QString, value);
        QFETCH(bool, checked);
        store(key, value);
        OptionsDialog dialog;
        // The bytes from toLatin1() are a temporary that lasts to the end of this statement, long
        // enough for the lookup.
        QCOMPARE(child<QCheckBox>(&dialog, box.toLatin1().constData())->isChecked(), checked);
        button(&dialog, QDialogButtonBox::Ok)->click();
        // OK also tidies the spelling, since "YES" is written back as "yes" and "true" as "no".
        QCOMPARE(stored(key), checked ? QStringLiteral("yes") : QStringLiteral("no"));
    }

    // The sign-in sound follows Play sounds, the minutes follow Away; both keep their
    // own values when disabled, and OK writes them.
    void dependentOptions()
    {
        OptionsDialog dialog;
        auto *sounds = child<QCheckBox>(&dialog, "soundsBox");
        auto *signIn = child<QCheckBox>(&dialog, "signInSoundBox");
        auto *away = child<QCheckBox>(&dialog, "awayBox");
        auto *minutes = child<QSpinBox>(&dialog, "awayMinutes");
        QVERIFY(signIn->isEnabled());
        QVERIFY(minutes->isEnabled());
        sounds->click();
        away->click();
        // Setting a value from code works on a disabled spin box, so the 9 shows that OK does not
        // skip disabled widgets.
        minutes->setValue(9);
        QVERIFY(!signIn->isEnabled());
        QVERIFY(signIn->isChecked());
        QVERIFY(!minutes->isEnabled());
        button(&dialog, QDialogButtonBox::Ok)->click();
        QCOMPARE((QStringList{stored("Sounds"), stored("SoundSignIn"), stored("AutoAway"), stored("AutoAwayMinutes")}),
                 (QStringList{"no", "yes", "no", "9"}));

        // The same rule at opening: the stored "no" values must disable the dependent widgets
        // before anything is clicked. The box is then clicked on again to see the sound option
        // come back.
        store(QStringLiteral("Sounds"), QStringLiteral("no"));
        store(QStringLiteral("AutoAway"), QStringLiteral("no"));
        OptionsDialog again;
        QVERIFY(!child<QCheckBox>(&again, "signInSoundBox")->isEnabled());
        QVERIFY(!child<QSpinBox>(&again, "awayMinutes")->isEnabled());
        child<QCheckBox>(&again, "soundsBox")->click();
        QVERIFY(child<QCheckBox>(&again, "signInSoundBox")->isEnabled());
    }

    // Cancel forgets the boxes.
    void cancelForgetsBoxes()
    {
        OptionsDialog dialog;
        child<QCheckBox>(&dialog, "alertsBox")->click();
        child<QSpinBox>(&dialog, "awayMinutes")->setValue(30);
        child<QCheckBox>(&dialog, "startAtLoginBox")->click();
        button(&dialog, QDialogButtonBox::Cancel)->click();
        QCOMPARE(stored("Notifications"), QStringLiteral("yes"));
        QCOMPARE(stored("AutoAwayMinutes"), QStringLiteral("5"));
        QVERIFY(!QFile::exists(autostartFile()));
    }

    // The entry's existence is the state: OK with the box checked writes it (making the
    // folder), unchecked removes it, unchanged leaves it as it is; Cancel never touches it.
    void startAtLogin()
    {
        // Without the folder, OK has to create it before it can write the entry.
        QDir(QFileInfo(autostartFile()).path()).removeRecursively();
        {
            OptionsDialog dialog;
            QVERIFY(!child<QCheckBox>(&dialog, "startAtLoginBox")->isChecked());
            child<QCheckBox>(&dialog, "startAtLoginBox")->click();
            button(&dialog, QDialogButtonBox::Ok)->click();
        }
        const QString program = QCoreApplication::applicationFilePath();
        // The expected entry below contains the path as it is, so the test needs a program path
        // without these characters, which would be escaped or doubled in the file.
        QVERIFY(!program.contains(QLatin1Char('"')) && !program.contains(QLatin1Char('\\')) &&
                !program.contains(QLatin1Char('%')) && !program.contains(QLatin1Char('$')));
        QCOMPARE(readFile(autostartFile()), QByteArray("[Desktop Entry]\nType=Application\nName=Quillor\nExec=\"") +
                                                program.toUtf8() +
                                                QByteArray("\"\nX-GNOME-Autostart-enabled=true\n"));

        // Content the program would not write itself, so that a rewrite by an unchanged OK would
        // show.
        writeFile(autostartFile(), "mine");
        {
            OptionsDialog dialog;
            QVERIFY(child<QCheckBox>(&dialog, "startAtLoginBox")->isChecked());
            button(&dialog, QDialogButtonBox::Ok)->click();
        }
        QCOMPARE(readFile(autostartFile()), QByteArray("mine"));
        {
            OptionsDialog dialog;
            // The file exists, so the box starts checked and this click turns it off; Cancel must
            // still leave the file alone.
            child<QCheckBox>(&dialog, "startAtLoginBox")->click();
            button(&dialog, QDialogButtonBox::Cancel)->click();
        }
        QCOMPARE(readFile(autostartFile()), QByteArray("mine"));
        {
            OptionsDialog dialog;
            child<QCheckBox>(&dialog, "startAtLoginBox")->click();
            button(&dialog, QDialogButtonBox::Ok)->click();
        }
        QVERIFY(!QFile::exists(autostartFile()));
        QVERIFY(!OptionsDialog::autostartEnabled());
    }

    // The disk fills up while the entry is written: no entry cut short is left behind
    // to read as "on", and the dialog shows start at login off the next time.
    void startAtLoginOnFullDisk()
    {
        // The limit would also hit other files the test program writes, so the steps below run
        // only where inChild() is true. Elsewhere GuardedRun::verify() stands in for them and the
        // test ends there.
        if (!GuardedRun::inChild())
            return GuardedRun::verify();
        const QString folder = QFileInfo(autostartFile()).path();
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        FileSizeLimit::set(16);
        {
            OptionsDialog dialog;
            child<QCheckBox>(&dialog, "startAtLoginBox")->click();
            button(&dialog, QDialogButtonBox::Ok)->click();
        }
        // Lifted before the checks, so that the limit covers the dialog's own write and not the
        // reporting of results.
        FileSizeLimit::lift();
        const auto entries = [&]() {
            // Hidden and system files are listed too, so a temporary file left beside the entry
            // would also be found.
            return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };
        QCOMPARE(entries(), QStringList());
        QVERIFY(!OptionsDialog::autostartEnabled());
        OptionsDialog again;
        QVERIFY(!child<QCheckBox>(&again, "startAtLoginBox")->isChecked());

        // The writer says so.
        FileSizeLimit::set(16);
        // Called without the dialog this time, to see that the failed write comes back as false
        // and again leaves nothing in the folder.
        QVERIFY(!Autostart::setEnabled(true));
        FileSizeLimit::lift();
        QCOMPARE(entries(), QStringList());

        // With room on the disk the same steps write the whole entry.
        QVERIFY(Autostart::setEnabled(true));
        QCOMPARE(readFile(autostartFile()), Autostart::desktopEntry(QCoreApplication::applicationFilePath()));
        QVERIFY(Autostart::setEnabled(false));
        QVERIFY(!QFile::exists(autostartFile()));
        // Switching off what is already off counts as success; a missing file is the state asked
        // for.
        QVERIFY(Autostart::setEnabled(false));
    }

    // Protect, change and remove act at once through the password dialogs, survive
    // Cancel, and the buttons always match the state.
    void archivedPassword()
    {
        OptionsDialog dialog;
        // isVisible() is true only when the parents are shown too. The dialog must therefore be on
        // screen and the Privacy page in front before the buttons can be compared.
        dialog.show();
        auto *state = child<QLabel>(&dialog, "archivedState");
        auto *protect = child<QPushButton>(&dialog, "protectButton");
        auto *change = child<QPushButton>(&dialog, "changeButton");
        auto *remove = child<QPushButton>(&dialog, "removeButton");
        child<QListWidget>(&dialog, "pageList")->setCurrentRow(2);
        auto buttonsShown = [&]() {
            return QList<bool>{protect->isVisible(), change->isVisible(), remove->isVisible()};
        };
        QCOMPARE(buttonsShown(), (QList<bool>{true, false, false}));

        ModalScript protecting;
        // The steps are queued before the click, because the click does not return until the
        // password dialog it opens has closed. done() then confirms that the expected dialogs came
        // up and were answered.
        protecting.then<PasswordDialog>(choose(QStringLiteral("one")));
        protect->click();
        QVERIFY(protecting.done());
        QVERIFY(ArchiveLock::check(QStringLiteral("one")));
        QCOMPARE(state->text(), QStringLiteral("Protected with a password."));
        QCOMPARE(buttonsShown(), (QList<bool>{false, true, true}));

        // A wrong password changes nothing.
        QString warningTitle;
        ModalScript wrong;
        // Two dialogs follow each other here: the question for the old password, then the warning
        // that it was wrong.
        wrong.then<QInputDialog>(answer(QStringLiteral("two")));
        wrong.then<QMessageBox>([&](QMessageBox *box) {
            warningTitle = box->windowTitle();
            box->accept();
        });
        change->click();
        QVERIFY(wrong.done());
        QCOMPARE(warningTitle, QStringLiteral("Change password"));
        QVERIFY(ArchiveLock::check(QStringLiteral("one")));

        QString askedTitle;
        ModalScript changing;
        // With the right old password the question is followed by the dialog for the new one. Its
        // title is noted to see that the user is told which action is asking.
        changing.then<QInputDialog>([&](QInputDialog *input) {
            askedTitle = input->windowTitle();
            answer(QStringLiteral("one"))(input);
        });
        changing.then<PasswordDialog>(choose(QStringLiteral("two")));
        change->click();
        QVERIFY(changing.done());
        QCOMPARE(askedTitle, QStringLiteral("Change password"));
        QVERIFY(ArchiveLock::check(QStringLiteral("two")));
        QCOMPARE(buttonsShown(), (QList<bool>{false, true, true}));

        ModalScript removing;
        // Removing takes one dialog, the question for the current password, which is "two" since
        // the change above.
        removing.then<QInputDialog>([&](QInputDialog *input) {
            askedTitle = input->windowTitle();
            answer(QStringLiteral("two"))(input);
        });
        remove->click();
        QVERIFY(removing.done());
        QCOMPARE(askedTitle, QStringLiteral("Remove password"));
        QVERIFY(!ArchiveLock::isProtected());
        QCOMPARE(state->text(), QStringLiteral("Not protected."));
        QCOMPARE(buttonsShown(), (QList<bool>{true, false, false}));

        ModalScript again;
        again.then<PasswordDialog>(choose(QStringLiteral("three")));
        protect->click();
        QVERIFY(again.done());
        // The lock was already set when the password dialog closed, so cancelling the options does
        // not undo it.
        button(&dialog, QDialogButtonBox::Cancel)->click();
        QVERIFY(ArchiveLock::check(QStringLiteral("three")));
    }

    // A password set elsewhere shows when the dialog opens.
    void archivedStateAtOpening()
    {
        // Set after init() has cleared the lock and before the dialog exists, so the label and the
        // buttons must come from the lock's state at opening.
        ArchiveLock::setPassword(QStringLiteral("x"));
        OptionsDialog dialog;
        // Needed for the isVisible() checks below, together with the page being selected.
        dialog.show();
        child<QListWidget>(&dialog, "pageList")->setCurrentRow(2);
        QCOMPARE(child<QLabel>(&dialog, "archivedState")->text(), QStringLiteral("Protected with a password."));
        QVERIFY(!child<QPushButton>(&dialog, "protectButton")->isVisible());
        QVERIFY(child<QPushButton>(&dialog, "changeButton")->isVisible());
    }
};

QUILLOR_TEST_MAIN(TestOptionsDialog)
#include "tst_optionsdialog.moc"
