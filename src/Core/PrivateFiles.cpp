#include "Core/PrivateFiles.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Whatever is swapped in at the path after the open is never looked at nor changed: the owner
// check and the change both go through the descriptor.
PrivateFiles::Outcome tighten(const QString &path, int flags, mode_t type, mode_t mode)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0)
        return errno == ENOENT ? PrivateFiles::Outcome::absent : PrivateFiles::Outcome::refused;
    struct stat info {};
    bool ours = ::fstat(fd, &info) == 0 && (info.st_mode & S_IFMT) == type && info.st_uid == ::geteuid();
    if (ours && (info.st_mode & 07777) != mode)
        ours = ::fchmod(fd, mode) == 0;
    ::close(fd);
    return ours ? PrivateFiles::Outcome::privateNow : PrivateFiles::Outcome::refused;
}
}

namespace PrivateFiles
{
Outcome makeFolderPrivate(const QString &folder)
{
    return tighten(folder, O_RDONLY | O_DIRECTORY, S_IFDIR, 0700);
}

Outcome makeFilePrivate(const QString &file, bool create)
{
    // O_NONBLOCK: a planted FIFO must not hold the open up; it is refused as no regular file.
    return tighten(file, O_RDONLY | O_NONBLOCK | (create ? O_CREAT : 0), S_IFREG, 0600);
}
}
