#include "Voice/Roads/Continuous/UtteranceFolder.h"

#include "Core/EventLog.h"
#include "Core/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
const QString folderName = u"nolvar-utterances"_s;
}

UtteranceFolder::UtteranceFolder(Clock &clock, EventLog &eventLog)
    : m_clock(clock)
    , m_log(eventLog)
{
    const QString root = RuntimeFolder::root();
    if (!root.isEmpty())
        logCleanup(cleanupStale(root + u'/' + folderName, m_clock.now(), staleHours));
    m_timer = m_clock.scheduleRepeating(sweepPeriodMs, this, [this] { sweep(); });
}

UtteranceFolder::~UtteranceFolder()
{
    m_clock.cancel(m_timer);
}

QString UtteranceFolder::path()
{
    return RuntimeFolder::subfolder(folderName);
}

UtteranceFolder::CleanupResult UtteranceFolder::cleanupStale(const QString &folder, const QDateTime &now,
                                                             double maxAgeHours)
{
    CleanupResult result;
    const QFileInfo folderInfo(folder);
    // A folder someone replaced with a link is not ours to empty.
    if (folderInfo.isSymLink() || !folderInfo.isDir())
        return result;
    const QDateTime cutoff = now.addMSecs(-qint64(std::llround(maxAgeHours * 3600.0 * 1000.0)));
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot,
                                                             QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink())
            continue;
        const QDateTime modified = entry.lastModified();
        if (!modified.isValid() || modified >= cutoff)
            continue;
        const qint64 size = entry.size();
        if (!QFile::remove(entry.filePath()))
            continue;
        ++result.deletedCount;
        result.freedBytes += size;
    }
    return result;
}

void UtteranceFolder::sweep()
{
    const QString root = RuntimeFolder::root();
    if (root.isEmpty())
        return;
    const QString folder = root + u'/' + folderName;
    const QDateTime now = m_clock.now();
    QPointer<UtteranceFolder> self(this);
    // The folder may hold hours of audio: list and delete off the main thread, log back on it.
    QFuture<CleanupResult> done = QtConcurrent::run([folder, now] { return cleanupStale(folder, now, staleHours); });
    done.then(this, [self](CleanupResult result) {
        if (self)
            self->logCleanup(result);
    });
}

void UtteranceFolder::logCleanup(const CleanupResult &result)
{
    if (result.deletedCount == 0)
        return;
    m_log.log(EventKind::gateDrop,
              u"utterances temp cleanup: removed %1 orphan files, freed %2 MB"_s.arg(result.deletedCount)
                  .arg(QString::number(double(result.freedBytes) / 1'000'000.0, 'f', 1)),
              {},
              {{u"deleted_count"_s, result.deletedCount},
               {u"freed_bytes"_s, result.freedBytes},
               {u"max_age_hours"_s, staleHours}});
}
