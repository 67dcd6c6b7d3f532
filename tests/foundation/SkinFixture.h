#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A private resource directory, made the program's one, with a default skin; skins
// are added to it or to the per-user skins folder.
class SkinFixture
{
public:
    // Creates the folder with skins/default/skin.conf holding `defaultSkin`, and
    // points dataDirectory() at it.
    explicit SkinFixture(const QByteArray &defaultSkin = QByteArray("BorderColor=1,72,178\n"));

    QString path() const { return m_dir.path(); }
    // Writes a skin.conf of an installed skin and returns the skin's folder.
    QString addSkin(const QString &name, const QByteArray &skinConf);
    // The same in the per-user data directory.
    QString addUserSkin(const QString &name, const QByteArray &skinConf);
    // Writes a file at a path relative to a folder, creating its parents.
    static void writeFile(const QString &path, const QByteArray &bytes);
    // Chooses the current skin through the settings.
    static void choose(const QString &name);

private:
    QTemporaryDir m_dir;
};
