// File modes as the privacy tests read them, and the umask a desktop session usually has.
#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

// The permission bits of `path` itself (a symlink is not followed); 0 when it is missing.
inline mode_t fileMode(const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

// Writes `content` to a new file at `path` and gives it `mode`, as a test plants a file.
inline bool plantFile(const QString &path, const QByteArray &content, mode_t mode)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    file.close();
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Sets a umask of 022 for its lifetime, whatever the test runner's is: what a program makes is
// then open to everyone unless it says otherwise.
class UsualUmask
{
public:
    UsualUmask() : m_previous(::umask(022)) { }
    ~UsualUmask() { ::umask(m_previous); }
    UsualUmask(const UsualUmask &) = delete;
    UsualUmask &operator=(const UsualUmask &) = delete;

private:
    mode_t m_previous;
};
