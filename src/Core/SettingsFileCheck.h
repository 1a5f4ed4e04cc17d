// Whether a settings file is one this app could have written, judged before the INI reader sees
// it by what the reader would decode: the reader decodes nested variant lists by recursion, so a
// crafted file of deep nesting, however it spells it, would exhaust the stack at every launch.
#pragma once

#include "Core/SettingsRefusal.h"

#include <QIODevice>
#include <QString>

namespace SettingsFileCheck
{
// Far beyond the largest file the app writes: every value it keeps there is bounded, the
// clipboard history, its biggest, to a few MB.
inline constexpr qint64 maximumBytes = 32 * 1024 * 1024;
// Earlier builds kept the clipboard history under this key without a bound, so a file they wrote
// may pass `maximumBytes` by that one value alone (as bytes, the form they wrote it in). Such a
// file is read once, and the history cut to its bounds, rather than set aside with every other
// setting; beyond this the history counts as any other value.
inline constexpr char unboundedHistoryKey[] = "nolvar.clipboard.items.v1";
inline constexpr qint64 maximumUnboundedHistoryBytes = 64 * 1024 * 1024;
// No file larger is read at all.
inline constexpr qint64 largestReadable = maximumBytes + maximumUnboundedHistoryBytes;
// Variant lists, maps, hashes and pairs in the whole file. The app stores a few flat maps; its
// lists and documents are text.
inline constexpr int maximumContainers = 256;

// Why the file at `path` must not be read, for the user and the journal; empty when it may be (a
// missing file included).
[[nodiscard]] SettingsRefusal refusalOf(const QString &path);
// The same for the file's bytes.
[[nodiscard]] SettingsRefusal refusalOfContent(const QByteArray &content);

struct Judged {
    // What was read: the bytes judged, and the only ones to hand the reader, since the file may
    // change again after this.
    QByteArray content;
    SettingsRefusal refusal;
};
// Reads the open `file` as far as the check ever reads and judges it.
[[nodiscard]] Judged judged(QIODevice &file);

// Moves a refused file at `path` out of the way for the user to look at, as
// "<name>.refused-<time>", never replacing anything; the name it took, or empty when it could not
// be moved.
[[nodiscard]] QString keepAside(const QString &path);
}
