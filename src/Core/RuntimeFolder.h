// The private per-user runtime folder that holds every temporary file of the process:
// 0700 folders, 0600 files, and nothing followed through a symlink planted there.
#pragma once

#include <QFile>
#include <QString>

#include <memory>

namespace RuntimeFolder
{
// $XDG_RUNTIME_DIR/nolvar, or, when that is unset, a 0700 "nolvar-<uid>-XXXXXX" folder of an
// unpredictable name under the temp dir, shared by this user's copies. Created on first use;
// empty when none can be made safe (wrong owner, a symlink).
[[nodiscard]] QString root();

// A 0700 folder directly under the root ("nolvar-recordings"); empty when unsafe or when
// `name` is not a plain file name.
[[nodiscard]] QString subfolder(const QString &name);

// Creates `path` (and its parent folders under the runtime root) as a 0700 folder owned by us.
// Refuses a symlink or a folder of another owner.
[[nodiscard]] bool ensurePrivateFolder(const QString &path);

// Opens `path` without following a symlink at its last component; a new file is 0600 and an
// existing one is tightened to 0600. Returns null (and sets `error`) when it cannot.
[[nodiscard]] std::unique_ptr<QFile> openPrivateFile(const QString &path, QIODevice::OpenMode mode, QString *error = nullptr);

// Replaces the whole content of `path` through a private temp file and a rename, so readers
// never see half a file.
[[nodiscard]] bool writePrivateFile(const QString &path, const QByteArray &content, QString *error = nullptr);
}
