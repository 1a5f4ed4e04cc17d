/*
 * Makes the work folders through RuntimeFolder and clears old files out of the recordings folder.
 * An empty path from RuntimeFolder::subfolder is the failure signal in both functions: ensure()
 * turns it into a readable reason, while the clean-up just reports that nothing was removed.
 */
#include "Voice/Roads/Preflight/LaunchDirectories.h"

#include "Core/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

using namespace Qt::StringLiterals;

namespace
{
struct Folder {
    const char *label;
    const char *name;
};

// The first text is the label used in the launch event, the second the folder's name on disk. The
// clean-up below spells out the recordings name itself, so the two must change together.
constexpr std::array<Folder, 4> folders{{
    {"recordings", "nolvar-recordings"},
    {"utterances", "nolvar-utterances"},
    {"debug_audio", "nolvar-debug-audio"},
    {"retry_cache", "nolvar-retry-cache"},
}};

// Why a folder could not be made private, for the launch event.
QString whyNot(const QString &root, const QString &name)
{
    if (root.isEmpty())
        return u"the private runtime folder is not available"_s;
    // The link test has to come first: exists() and isDir() follow a link to its target, so a link
    // to a directory would otherwise pass for a real folder, and a dangling one for nothing at
    // all.
    const QFileInfo info(root + u'/' + name);
    if (info.isSymLink())
        return u"a symbolic link stands in its place"_s;
    if (info.exists() && !info.isDir())
        return u"a file stands in its place"_s;
    if (info.exists())
        return u"the folder belongs to another user"_s;
    return u"the folder could not be created"_s;
}
}

LaunchDirectories::Result LaunchDirectories::ensure()
{
    Result result;
    const QString root = RuntimeFolder::root();
    for (const Folder &folder : folders) {
        const QString label = QString::fromLatin1(folder.label);
        const QString name = QString::fromLatin1(folder.name);
        if (!RuntimeFolder::subfolder(name).isEmpty())
            result.readyLabels.append(label);
        else
            result.failures.append(label + u": "_s + whyNot(root, name));
    }
    return result;
}

int LaunchDirectories::removeLeftRecordings(const QDateTime &launchedAt)
{
    const QString folder = RuntimeFolder::subfolder(u"nolvar-recordings"_s);
    if (folder.isEmpty())
        return 0;
    int removed = 0;
    // Lists plain files only, hidden ones included; subfolders and symbolic links are left alone.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &file : files) {
        // The comparison is strict, so a file stamped exactly at launchedAt stays. A file that
        // cannot be deleted is skipped and not counted: three old files with one refusal give 2.
        if (file.lastModified() < launchedAt && QFile::remove(file.filePath()))
            ++removed;
    }
    return removed;
}
