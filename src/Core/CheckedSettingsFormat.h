// The settings file's format for QSettings: Qt's INI format, except that the file is read only
// once its very bytes have passed the settings file check (Core/SettingsFileCheck.h). QSettings
// reads its file again at any sync that finds the file's size or time changed, so without this
// another program's rewrite would reach the INI reader, and its unbounded recursion, while the
// app runs. A refused file is kept aside, the file is put back as the app last read or wrote it,
// and the settings stay as they were.
#pragma once

#include "Core/SettingsRefusal.h"

#include <QSettings>
#include <QString>

#include <functional>

namespace CheckedSettingsFormat
{
[[nodiscard]] QSettings::Format format();

// While it lives, `onRefused` hears of every read of the file at `path` that was refused, with
// where the refused file went (empty when it could not be moved and was left as it is). It is
// called on the thread that synced, with the settings locked: it must only pass the news on. A
// file refused again with the same content is kept and told once.
class Watch
{
public:
    using OnRefused = std::function<void(const SettingsRefusal &reason, const QString &keptAs)>;
    Watch(const QString &path, OnRefused onRefused);
    ~Watch();
    Watch(const Watch &) = delete;
    Watch &operator=(const Watch &) = delete;

private:
    QString m_path;
    quint64 m_id = 0;
};
}
