#pragma once

#include <QColor>
#include <QWidget>

#include "richtext/TextPoints.h"

class AvatarFrame;
class QCheckBox;
class QComboBox;
class QLabel;
class QMovie;
class QPushButton;

// The sign-in screen that fills the central view while nobody is signed in: the
// form with the phone numbers used before, presence and remember choices, and the
// painted sky, version mark and signing-in / signing-out screens behind it.
class LoginView : public QWidget
{
    Q_OBJECT
public:
    explicit LoginView(QWidget *parent = nullptr);
    ~LoginView() override;

    void signIn();
    // 0 idle (form shown), 1 signing in, 2 signing out or signed in.
    void setStatus(int status);
    int status() const { return currentStatus; }
    void loadSkin();
    void fillForm();
    void saveForm();
    QSize minimumSizeHint() const override;

    // a + (b - a) * t + 0.5 per channel, truncated; invalid when out of range.
    static QColor mix(const QColor &a, const QColor &b, double t);

Q_SIGNALS:
    void connectRequested();
    void connectQrRequested();

public Q_SLOTS:
    void loadLanguage();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintSky(QPainter *p);
    void paintConnecting(QPainter *p);
    void paintDisconnecting(QPainter *p);
    void paintCentered(QPainter *p, TextPoints &text, int top);

private:
    void refreshButton();
    void styleForm();
    void placeForm();
    int arrange(int W, bool apply) const;
    int phoneWidth() const;

    QColor background;
    QColor textColor;
    QColor skyTop;
    QColor skyGlow;
    QColor skyBottom;
    int currentStatus = 0;
    QMovie *animation = nullptr;
    TextPoints signingIn;
    TextPoints signingOut;

    QWidget *form;
    AvatarFrame *avatar;
    QLabel *title;
    QLabel *subtitle;
    QComboBox *phoneBox;
    QLabel *statusLabel;
    QComboBox *statusBox;
    QCheckBox *rememberBox;
    QCheckBox *automaticBox;
    QLabel *qrLink;
    QPushButton *signInButton;
    QLabel *websiteLink;
};
