// Files the decoders read that are written once while the process runs, for every decoder thread
// that asks for the same one: a copy of a dictionary cut down to what one decoder needs. Removed
// when the process ends.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace SharedTemporaryFiles
{
// The path of the file written under `key`: on the first asking, `write` fills it (and says whether
// all went well); empty where it could not be written, and then the next asking tries again. Name
// in `key` everything the contents depend on.
[[nodiscard]] QString pathOf(const QByteArray &key, const std::function<bool(QIODevice &out)> &write);
// What identifies the contents of the file at `path` for a key: its path, size and last change.
[[nodiscard]] QByteArray identityOf(const QString &path);
}
