#pragma once

#include <QColor>
#include <QWidget>

class ContactList;
class IdleDetector;
class LoginView;
class MyStatus;
class TelegramConnection;

// The main window's central view. It owns the Telegram connection, the sign-in
// form, the own-status header, the contact list and the idle detector, wires them
// together, and switches between signed out, signing in and signed in.
class MainView : public QWidget
{
    Q_OBJECT
public:
    explicit MainView(QWidget *parent = nullptr);
    ~MainView() override;

    QSize loginMinimumSize() const;
    void showContactList();
    bool isSignedIn() const { return signedIn; }

    TelegramConnection *connection = nullptr;
    ContactList *contactList = nullptr;
    LoginView *loginView = nullptr;
    MyStatus *myStatus = nullptr;
    IdleDetector *idleDetector = nullptr;

Q_SIGNALS:
    void loadLanguage();
    void sessionChanged(int status);
    void optionsRequested(QWidget *over);

public Q_SLOTS:
    void onConnected(bool ok);
    void connectToTelegram();
    void connectWithQr();
    void loadSkin();
    void closeSession();
    void signIn();
    void autoConnect();
    void personalSettingsDialog();
    void addContactDialog();
    void sendMessage();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void endSession();

    QColor background;
    QColor border;
    bool signedIn = false;
};
