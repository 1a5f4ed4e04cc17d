// What one XDG `.desktop` file says about its application.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct DesktopEntry {
    // Desktop-file id: the path below the applications folder, '/' as '-', without ".desktop".
    QString id;
    QString filePath;
    QString name;
    // "Name" and then every "Name[xx]", in the file's order (the entry's name in every language).
    QStringList names;
    // The Icon= value: a name in the icon theme, or a file path.
    QString icon;
    QString startupWMClass;
    QString exec;
    bool noDisplay = false;
    bool hidden = false;
    bool isApplication = false;

    // Reads the [Desktop Entry] group; none when the file cannot be read or has no such group.
    // The name is the one for `locale` (e.g. "de_DE") when the file has it.
    [[nodiscard]] static std::optional<DesktopEntry> read(const QString &filePath, const QString &id,
                                                          const QString &locale);
    // The program of the Exec line, without its folder.
    [[nodiscard]] QString executableName() const;
};
