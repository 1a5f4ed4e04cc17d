// An icon theme laid out as an install lays out the application's symbolic icon: a hicolor theme
// whose symbolic/apps folder holds it, for tests that have the desktop look the icon up by name.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// Writes the theme under `root` (the folder given to QIcon::setThemeSearchPaths) with the icon
// file `svg` as app.nolvar.Nolvar-symbolic; false when it could not be written.
inline bool writeSymbolicIconTheme(const QString &root, const QString &svg)
{
    const QString folder = root + QStringLiteral("/hicolor/symbolic/apps");
    QFile index(root + QStringLiteral("/hicolor/index.theme"));
    if (!QDir().mkpath(folder) || !index.open(QIODevice::WriteOnly))
        return false;
    index.write("[Icon Theme]\nName=Hicolor\nDirectories=symbolic/apps\n\n"
                "[symbolic/apps]\nMinSize=16\nSize=16\nMaxSize=512\nType=Scalable\n");
    return QFile::copy(svg, folder + QStringLiteral("/app.nolvar.Nolvar-symbolic.svg"));
}
