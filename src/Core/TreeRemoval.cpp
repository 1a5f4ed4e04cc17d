#include "Core/TreeRemoval.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Another file system mounted there: never entered, so nothing of it is removed with the tree;
// the mount point itself cannot go either.
bool isMountPoint(int folder, const char *name)
{
    struct statx info {
    };
    if (::statx(folder, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE, &info) != 0)
        return false;
    return (info.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0
        && (info.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
}

// Empties the folder open at `folder` (the descriptor is taken) and says whether it is empty.
// Every step goes through descriptors opened without following links, so a link swapped in for a
// folder while the walk runs is only ever unlinked.
bool emptyFolder(int folder)
{
    DIR *listing = ::fdopendir(folder);
    if (!listing) {
        ::close(folder);
        return false;
    }
    bool emptied = true;
    while (const dirent *entry = ::readdir(listing)) {
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        struct stat info {
        };
        if (::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
            emptied = emptied && errno == ENOENT;
            continue;
        }
        if (!S_ISDIR(info.st_mode)) {
            emptied = (::unlinkat(folder, name, 0) == 0 || errno == ENOENT) && emptied;
            continue;
        }
        if (isMountPoint(folder, name)) {
            emptied = false;
            continue;
        }
        const int child = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (child < 0) {
            emptied = false;
            continue;
        }
        const bool childEmptied = emptyFolder(child);
        emptied = childEmptied && (::unlinkat(folder, name, AT_REMOVEDIR) == 0 || errno == ENOENT) && emptied;
    }
    ::closedir(listing);
    return emptied;
}
}

namespace TreeRemoval
{
bool removeTree(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(path);
    struct stat info {
    };
    if (::lstat(native.constData(), &info) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(info.st_mode))
        return ::unlink(native.constData()) == 0 || errno == ENOENT;
    const int folder = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        // Swapped for a link or a file since the look: that is removed, and nothing it leads to.
        return ::unlink(native.constData()) == 0 || errno == ENOENT;
    }
    const bool emptied = emptyFolder(folder);
    return emptied && (::rmdir(native.constData()) == 0 || errno == ENOENT);
}
}
