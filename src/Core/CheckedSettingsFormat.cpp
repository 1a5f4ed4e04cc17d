#include "Core/CheckedSettingsFormat.h"

#include "Core/CoreLogging.h"
#include "Core/IniCodec.h"
#include "Core/RuntimeFolder.h"
#include "Core/SettingsFileCheck.h"

#include <QCryptographicHash>
#include <QFileDevice>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

using namespace Qt::StringLiterals;

namespace
{
struct FileState {
    // What the app last read from the file or wrote to it: the answer to a refused read, since
    // QSettings has let go of its own copy by then.
    QSettings::SettingsMap lastGood;
    // The refused content last kept aside and where it went, so that a program writing the same
    // content over and over leaves one copy and one notice.
    QByteArray lastRefusedDigest;
    QString lastKeptAs;
    QHash<quint64, CheckedSettingsFormat::Watch::OnRefused> watches;
};

// Per file, as QSettings shares one copy of a file's settings among all its objects for it; kept
// for the process, as QSettings may keep that copy after the last of them is gone.
struct Registry {
    QMutex mutex;
    QHash<QString, FileState> files;
    quint64 lastWatch = 0;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

QString pathOf(const QIODevice &device)
{
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    return file ? QFileInfo(file->fileName()).absoluteFilePath() : QString();
}

// What `attempt` makes in the first scratch folder it can work in: the private runtime folder,
// in memory on most desktops, where the writer's syncs to disk cost nothing (they would hold up
// the thread that writes a setting during a paste); else the settings' own, private too.
template <typename Attempt>
auto inScratchFolder(const QString &path, Attempt attempt) -> decltype(attempt(QString()))
{
    if (const QString runtime = RuntimeFolder::root(); !runtime.isEmpty()) {
        if (auto made = attempt(runtime))
            return made;
    }
    return attempt(QFileInfo(path).absolutePath());
}

std::optional<QSettings::SettingsMap> readBeside(const QByteArray &content, const QString &path)
{
    return inScratchFolder(path, [&content](const QString &folder) { return IniCodec::read(content, folder); });
}

std::optional<QByteArray> writtenBeside(const QSettings::SettingsMap &settings, const QString &path)
{
    return inScratchFolder(path, [&settings](const QString &folder) { return IniCodec::written(settings, folder); });
}

void remember(const QString &path, const QSettings::SettingsMap &settings)
{
    Registry &files = registry();
    const QMutexLocker lock(&files.mutex);
    files.files[path].lastGood = settings;
}

// Keeps the refused file aside, puts the app's settings back in its place (the next launch would
// otherwise set the file aside with every setting in it) and tells the watches. What the app
// holds is the answer.
QSettings::SettingsMap refuse(const QString &path, const QByteArray &content, const SettingsRefusal &refusal)
{
    Registry &files = registry();
    const QByteArray digest = QCryptographicHash::hash(content, QCryptographicHash::Sha256);
    QSettings::SettingsMap held;
    bool repeated = false;
    QString keptAs;
    {
        const QMutexLocker lock(&files.mutex);
        const FileState &state = files.files[path];
        held = state.lastGood;
        repeated = state.lastRefusedDigest == digest;
        keptAs = state.lastKeptAs;
    }
    if (!repeated)
        keptAs = SettingsFileCheck::keepAside(path);
    // Unmoved, the refused file stays as it is for the user; repeated, a copy of it is kept.
    const bool putBack = !keptAs.isEmpty();
    if (putBack) {
        const auto restored = writtenBeside(held, path);
        QString error;
        if (!restored || !RuntimeFolder::writePrivateFile(path, *restored, &error))
            qCWarning(lcCore).noquote() << "the settings file could not be put back after a refused change:" << error;
    }
    QList<CheckedSettingsFormat::Watch::OnRefused> toTell;
    {
        const QMutexLocker lock(&files.mutex);
        FileState &state = files.files[path];
        state.lastRefusedDigest = digest;
        state.lastKeptAs = keptAs;
        if (!repeated)
            toTell = state.watches.values();
    }
    if (!repeated)
        qCWarning(lcCore).noquote() << u"a change of the settings file cannot be read safely (%1); kept as %2"_s.arg(
            refusal.inEnglish(), keptAs.isEmpty() ? u"it is"_s : keptAs);
    for (const auto &tell : toTell)
        tell(refusal, keptAs);
    return held;
}

bool readChecked(QIODevice &device, QSettings::SettingsMap &settings)
{
    const QString path = pathOf(device);
    const SettingsFileCheck::Judged judged = SettingsFileCheck::judged(device);
    if (!judged.refusal.isEmpty()) {
        settings = refuse(path, judged.content, judged.refusal);
        return true;
    }
    if (auto read = readBeside(judged.content, path)) {
        settings = std::move(*read);
        remember(path, settings);
        return true;
    }
    // Nowhere to read it: the settings stay as they were, and so does the file, which nothing
    // is written over either (a write needs the same room).
    qCWarning(lcCore) << "the settings file could not be read: no private folder to read it in";
    const QMutexLocker lock(&registry().mutex);
    settings = registry().files[path].lastGood;
    return true;
}

bool writeChecked(QIODevice &device, const QSettings::SettingsMap &settings)
{
    const QString path = pathOf(device);
    const auto content = writtenBeside(settings, path);
    if (!content || device.write(*content) != content->size())
        return false;
    remember(path, settings);
    return true;
}
}

namespace CheckedSettingsFormat
{
QSettings::Format format()
{
    static const QSettings::Format checked = QSettings::registerFormat(u"conf"_s, readChecked, writeChecked,
                                                                       Qt::CaseSensitive);
    return checked;
}

Watch::Watch(const QString &path, OnRefused onRefused)
    : m_path(QFileInfo(path).absoluteFilePath())
{
    Registry &files = registry();
    const QMutexLocker lock(&files.mutex);
    m_id = ++files.lastWatch;
    files.files[m_path].watches.insert(m_id, std::move(onRefused));
}

Watch::~Watch()
{
    Registry &files = registry();
    const QMutexLocker lock(&files.mutex);
    files.files[m_path].watches.remove(m_id);
}
}
