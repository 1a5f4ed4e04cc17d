// Writes an exported library file in one piece: the text goes to a temporary file beside the
// target that replaces it only once every byte is on disk, so a failed write never leaves an
// existing file truncated. A link at the chosen name is refused, never written through: what it
// points at may be outside the chosen folder, or not there yet.
#pragma once

#include <QString>
#include <QUrl>

class EventLog;

namespace LibraryExportFile
{
// The absolute local path a file dialog's answer names: a file URL, or the bare path the drawn
// dialog gives for a typed name; empty for anything else, a relative name among them.
[[nodiscard]] QString localPath(const QUrl &location);

// The reason the write failed, also logged under `step` ("… export failed" with `what`); empty
// when the file is in place.
[[nodiscard]] QString write(const QUrl &location, const QString &text, EventLog *log, const QString &what,
                            const QString &step);
}
