/*
 * Takes an exclusive flock on a file for the lifetime of the object, and keeps a mutex-guarded set
 * of the paths this process holds. The constructor looks in that set before it opens the file, and
 * the destructor takes the path out again.
 */
#include "Auth/WebAuthCallbackLock.h"

#include "Core/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{
QMutex heldPathsMutex;
QSet<QString> heldPaths;
}

WebAuthCallbackLock::WebAuthCallbackLock(const QString &path)
{
    if (path.isEmpty())
        return;
    {
        const QMutexLocker locker(&heldPathsMutex);
        if (heldPaths.contains(path)) {
            m_nested = true;
            return;
        }
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    int result = 0;
    do {
        // A signal can interrupt the blocking wait with EINTR, which is no refusal, so the wait
        // starts again.
        result = ::flock(fd, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_path = path;
    const QMutexLocker locker(&heldPathsMutex);
    heldPaths.insert(path);
}

WebAuthCallbackLock::~WebAuthCallbackLock()
{
    if (m_fd < 0)
        return;
    {
        // The path leaves the set before the file is unlocked: in the other order, a constructor
        // running in the gap would call itself nested although the lock was free.
        const QMutexLocker locker(&heldPathsMutex);
        heldPaths.remove(m_path);
    }
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
}

bool WebAuthCallbackLock::isHeldInThisProcess(const QString &path)
{
    const QMutexLocker locker(&heldPathsMutex);
    return heldPaths.contains(path);
}

QString WebAuthCallbackLock::defaultPath()
{
    const QString root = RuntimeFolder::root();
    return root.isEmpty() ? QString() : QDir(root).filePath(u"web-auth-callback.lock"_s);
}
