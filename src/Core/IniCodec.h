// Qt's own INI reader and writer over bytes held in memory rather than a file of the caller's:
// they only work on files, so each goes through a scratch copy in a private folder, which no
// other program is expected to write, and which is gone when they return.
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>

#include <optional>

namespace IniCodec
{
// The settings `content` holds, read in `folder`; none when no scratch copy could be made there.
// The reader decodes nested values by recursion: `content` must have passed the settings file
// check.
[[nodiscard]] std::optional<QSettings::SettingsMap> read(const QByteArray &content, const QString &folder);
// `settings` as the INI writer writes them, written in `folder`; none when it could not.
[[nodiscard]] std::optional<QByteArray> written(const QSettings::SettingsMap &settings, const QString &folder);
}
