#include "options/ThemePage.h"

#include "foundation/DataDirectory.h"
#include "foundation/Settings.h"
#include "foundation/UserPaths.h"
#include "foundation/WindowTheme.h"

#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString defaultSkin = QStringLiteral("default");

// Classic skins first, then xp, then macos, then every other theme.
int themeRank(const QString &skin)
{
    static const QStringList ranked{QStringLiteral("classic"), QStringLiteral("xp"), QStringLiteral("macos")};
    const int rank = ranked.indexOf(WindowTheme::of(skin));
    return rank < 0 ? int(ranked.size()) : rank;
}
}

ThemePage::ThemePage(QWidget *parent) : QWidget(parent)
{
    intro = new QLabel(this);
    intro->setWordWrap(true);

    list = new QListWidget(this);
    list->setObjectName(QStringLiteral("skinList"));
    list->setIconSize(QSize(72, 48));
    list->setSpacing(2);
    fillList();
    connect(list, &QListWidget::itemSelectionChanged, this, &ThemePage::selectionChanged);

    restartNote = new QLabel(this);
    restartNote->setObjectName(QStringLiteral("restartNote"));
    restartNote->setWordWrap(true);
    restartNote->setVisible(WindowTheme::needsRestart());
    QFont italic = restartNote->font();
    italic.setItalic(true);
    restartNote->setFont(italic);

    folderButton = new QPushButton(this);
    folderButton->setObjectName(QStringLiteral("folderButton"));
    folderButton->setAutoDefault(false);
    connect(folderButton, &QPushButton::clicked, this, &ThemePage::openFolder);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(intro);
    layout->addWidget(list, 1);
    layout->addWidget(restartNote);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(folderButton);
    buttonRow->addStretch();
    layout->addLayout(buttonRow);
    setTexts();
}

QStringList ThemePage::skinNames()
{
    QStringList names;
    const QString folders[] = {dataPath(QStringLiteral("skins")), UserPaths::dataDirectory() + QStringLiteral("/skins")};
    for (const QString &folder : folders)
        names += QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int order = QString::compare(a, b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    names.removeDuplicates();
    names.removeIf([](const QString &name) { return name.toLower() == defaultSkin; });

    QList<QPair<int, QString>> ranked;
    ranked.reserve(names.size());
    for (const QString &name : qAsConst(names))
        ranked.append(qMakePair(themeRank(name), name));
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const QPair<int, QString> &a, const QPair<int, QString> &b) { return a.first < b.first; });

    QStringList ordered{defaultSkin};
    for (const auto &entry : qAsConst(ranked))
        ordered.append(entry.second);
    return ordered;
}

void ThemePage::fillList()
{
    const QStringList names = skinNames();
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
        shown.append(list->item(row)->data(Qt::UserRole).toString());
    if (shown == names)
        return;

    const bool wasBlocked = list->blockSignals(true);
    list->clear();
    Settings::setGroup(QStringLiteral("Settings"));
    const QString current = Settings::skinName();
    const qreal ratio = devicePixelRatioF();
    QListWidgetItem *chosen = nullptr;
    for (const QString &name : names) {
        auto *item = new QListWidgetItem(QIcon(preview(name, ratio)), name == defaultSkin ? tr("None") : name, list);
        item->setData(Qt::UserRole, name);
        if (!chosen && name == current)
            chosen = item;
    }
    list->setCurrentItem(chosen ? chosen : list->item(0));
    list->blockSignals(wasBlocked);
}

void ThemePage::selectionChanged()
{
    QListWidgetItem *item = list->currentItem();
    if (!item)
        return;
    Settings::setGroup(QStringLiteral("Settings"));
    Settings::setSkinName(item->data(Qt::UserRole).toString());
    Q_EMIT themeChanged();
    restartNote->setVisible(WindowTheme::needsRestart());
}

void ThemePage::openFolder()
{
    const QString folder = UserPaths::dataDirectory() + QStringLiteral("/skins");
    QDir().mkpath(folder);
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void ThemePage::setTexts()
{
    intro->setText(tr("Choose how Quillor looks. The change is applied right away."));
    restartNote->setText(tr("The system look is fully restored when Quillor is opened again."));
    folderButton->setText(tr("&Open themes folder"));
    folderButton->setToolTip(tr("Copy a theme's folder here to install it."));
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        if (item->data(Qt::UserRole).toString() == defaultSkin)
            item->setText(tr("None"));
    }
}

bool ThemePage::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !isWindow())
        fillList();
    return QWidget::event(event);
}

void ThemePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && window()->isActiveWindow())
        fillList();
    else if (event->type() == QEvent::LanguageChange)
        setTexts();
    QWidget::changeEvent(event);
}
