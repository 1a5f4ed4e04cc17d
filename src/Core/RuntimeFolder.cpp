#include "Core/RuntimeFolder.h"

#include "Core/PrivateFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{
QString fallbackPrefix()
{
    return QDir::tempPath() + u"/nolvar-"_s + QString::number(::geteuid()) + u'-';
}

// Where this user's copies find the folder they share; in the user's own cache folder, which no
// other user can write to, unlike the temporary folder itself.
QString fallbackPointer()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : cache + u"/nolvar/runtime-folder"_s;
}

// The folder an earlier copy made, while it is still a private folder of ours where we make them.
QString sharedFallback(const QString &pointer)
{
    const auto file = RuntimeFolder::openPrivateFile(pointer, QIODevice::ReadOnly);
    if (!file)
        return {};
    const QString path = QString::fromUtf8(file->read(4096)).trimmed();
    const QString name = path.mid(fallbackPrefix().size());
    if (!path.startsWith(fallbackPrefix()) || name.isEmpty() || name.contains(u'/'))
        return {};
    return PrivateFiles::makeFolderPrivate(path) == PrivateFiles::Outcome::privateNow ? path : QString();
}

// Without a runtime directory of the session, the temporary folder is shared with every user, and
// any of them could make a predictable name first: the folder gets an unpredictable name of its
// own, which the user's later copies find through the pointer.
QString fallbackRoot()
{
    // Qt names no temporary folder when the one it is given does not exist.
    if (QDir::tempPath().isEmpty())
        return {};
    const QString pointer = fallbackPointer();
    if (const QString shared = pointer.isEmpty() ? QString() : sharedFallback(pointer); !shared.isEmpty())
        return shared;
    QByteArray pattern = QFile::encodeName(fallbackPrefix() + u"XXXXXX"_s);
    // mkdtemp makes the folder 0700, exclusively.
    if (!::mkdtemp(pattern.data()))
        return {};
    const QString made = QFile::decodeName(pattern);
    if (!pointer.isEmpty() && QDir().mkpath(QFileInfo(pointer).path()))
        (void)RuntimeFolder::writePrivateFile(pointer, QFile::encodeName(made));
    return made;
}

QString computeRoot()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || !QFileInfo(runtime).isDir())
        return fallbackRoot();
    const QString path = runtime + u"/nolvar"_s;
    return RuntimeFolder::ensurePrivateFolder(path) ? path : QString();
}
}

bool RuntimeFolder::ensurePrivateFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        const QString parent = QFileInfo(path).path();
        if (parent == path || !ensurePrivateFolder(parent) || ::mkdir(native.constData(), 0700) != 0)
            return false;
    }
    // A symlink already there is refused by the open, without following it.
    return PrivateFiles::makeFolderPrivate(path) == PrivateFiles::Outcome::privateNow;
}

QString RuntimeFolder::root()
{
    // Recomputed when the environment changes so tests can point it elsewhere.
    static QMutex mutex;
    static QString cachedFor;
    static QString cached;
    QMutexLocker lock(&mutex);
    const QString key = qEnvironmentVariable("XDG_RUNTIME_DIR") + u'|' + QDir::tempPath() + u'|'
        + QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cached.isEmpty() || cachedFor != key) {
        cached = computeRoot();
        cachedFor = key;
    }
    return cached;
}

QString RuntimeFolder::subfolder(const QString &name)
{
    const QString base = root();
    if (base.isEmpty() || name.isEmpty() || name.contains(u'/') || name == u"."_s || name == u".."_s)
        return {};
    const QString path = base + u'/' + name;
    return ensurePrivateFolder(path) ? path : QString();
}

std::unique_ptr<QFile> RuntimeFolder::openPrivateFile(const QString &path, QIODevice::OpenMode mode, QString *error)
{
    int flags = O_CLOEXEC | O_NOFOLLOW;
    if ((mode & QIODevice::ReadWrite) == QIODevice::ReadWrite)
        flags |= O_RDWR;
    else if (mode & QIODevice::WriteOnly)
        flags |= O_WRONLY;
    else
        flags |= O_RDONLY;
    if (mode & QIODevice::WriteOnly)
        flags |= O_CREAT;
    // "Never over an existing file" must hold at the open itself, not at a check before it.
    if (mode & QIODevice::NewOnly)
        flags |= O_EXCL;
    if (mode & QIODevice::Append)
        flags |= O_APPEND;
    // Truncated only once the file is known to be ours: O_TRUNC would empty another user's file
    // before the check below could refuse it.
    const bool truncate = mode & QIODevice::Truncate;

    const int fd = ::open(QFile::encodeName(path).constData(), flags, 0600);
    if (fd < 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return nullptr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(fd);
        if (error)
            *error = u"not a regular file of this user"_s;
        return nullptr;
    }
    if ((info.st_mode & 0777) != 0600)
        ::fchmod(fd, 0600);
    if (truncate && ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return nullptr;
    }

    auto file = std::make_unique<QFile>(path);
    if (!file->open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (error)
            *error = file->errorString();
        return nullptr;
    }
    return file;
}

bool RuntimeFolder::writePrivateFile(const QString &path, const QByteArray &content, QString *error)
{
    const QString temporary = path + u".tmp-"_s + QString::number(::getpid());
    ::unlink(QFile::encodeName(temporary).constData());
    auto file = openPrivateFile(temporary, QIODevice::WriteOnly | QIODevice::Truncate, error);
    if (!file)
        return false;
    const bool written = file->write(content) == content.size() && file->flush();
    file->close();
    if (!written || ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0) {
        if (error)
            *error = written ? QString::fromLocal8Bit(std::strerror(errno)) : file->errorString();
        ::unlink(QFile::encodeName(temporary).constData());
        return false;
    }
    return true;
}
