// Makes what this user keeps readable by them alone, through the opened file only: a symbolic
// link is never followed, another user's file never changed.
#pragma once

#include <QString>

namespace PrivateFiles
{
enum class Outcome {
    // A directory or regular file of this user, now 0700 or 0600.
    privateNow,
    // Nothing is there (and nothing was to be made).
    absent,
    // A symbolic link, another user's entry, or not what was asked for: left untouched.
    refused,
};

// `folder` must already exist.
[[nodiscard]] Outcome makeFolderPrivate(const QString &folder);
// Creates `file` as 0600 when `create` and it is missing.
[[nodiscard]] Outcome makeFilePrivate(const QString &file, bool create);
}
