// Whether a settings file is one this app could have written, judged before the INI reader sees
// it by what the reader would decode: the reader decodes nested variant lists by recursion, so a
// crafted file of deep nesting, however it spells it, would exhaust the stack at every launch.
#pragma once

#include "Core/SettingsRefusal.h"

#include <QString>

namespace SettingsFileCheck
{
// Far beyond the largest file the app writes (the clipboard history is its biggest value).
inline constexpr qint64 maximumBytes = 32 * 1024 * 1024;
// Variant lists, maps, hashes and pairs in the whole file. The app stores a few flat maps; its
// lists and documents are text.
inline constexpr int maximumContainers = 256;

// Why the file at `path` must not be read, for the user and the journal; empty when it may be (a
// missing file included).
[[nodiscard]] SettingsRefusal refusalOf(const QString &path);
// The same for the file's bytes.
[[nodiscard]] SettingsRefusal refusalOfContent(const QByteArray &content);
}
