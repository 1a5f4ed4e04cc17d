#include "Auth/WebAuthCallbackLock.h"

#include "Core/RuntimeFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

WebAuthCallbackLock::WebAuthCallbackLock(const QString &path)
{
    if (path.isEmpty())
        return;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        ::close(fd);
        return;
    }
    m_fd = fd;
}

WebAuthCallbackLock::~WebAuthCallbackLock()
{
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
    }
}

QString WebAuthCallbackLock::defaultPath()
{
    const QString root = RuntimeFolder::root();
    return root.isEmpty() ? QString() : QDir(root).filePath(u"web-auth-callback.lock"_s);
}
