// Construction, the published state, the error setters and the housekeeping of the utterance
// folder and the input level.
#include "Voice/Continuous/LiveContinuousDictationCoordinator.h"

#include "Core/EventLog.h"
#include "Core/RuntimeFolder.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/AmbientMicLeaseController.h"
#include "Voice/Continuous/UtteranceProcessing.h"
#include "Voice/Devices/AudioDeviceQueries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
const QString utteranceFolderName = u"nolvar-utterances"_s;
}

LiveContinuousDictationCoordinator::LiveContinuousDictationCoordinator(Peers peers, SettingsStore &settings,
                                                                       Clock &clock, EventLog &eventLog,
                                                                       FaultReporter &faultReporter, QObject *parent)
    : ContinuousDictationCoordinator(parent)
    , m_peers(peers)
    , m_settings(settings)
    , m_clock(clock)
    , m_log(eventLog)
    , m_faults(faultReporter)
{
    const QString root = RuntimeFolder::root();
    if (!root.isEmpty()) {
        const CleanupResult result = cleanupStaleUtterances(root + u'/' + utteranceFolderName, m_clock.now(),
                                                            staleUtteranceHours);
        logCleanup(result);
    }
    m_cleanupTimer = m_clock.scheduleRepeating(cleanupPeriodMs, this, [this] { runCleanup(); });
}

LiveContinuousDictationCoordinator::~LiveContinuousDictationCoordinator()
{
    m_clock.cancel(m_cleanupTimer);
    m_clock.cancel(m_warmingFirstTimer);
    m_clock.cancel(m_warmingSecondTimer);
    m_clock.cancel(m_flushTimer);
    for (const QMetaObject::Connection &connection : std::as_const(m_subscriptions))
        QObject::disconnect(connection);
}

QString LiveContinuousDictationCoordinator::utteranceFolder()
{
    return RuntimeFolder::subfolder(utteranceFolderName);
}

LiveContinuousDictationCoordinator::CleanupResult
LiveContinuousDictationCoordinator::cleanupStaleUtterances(const QString &folder, const QDateTime &now,
                                                           double maxAgeHours)
{
    CleanupResult result;
    const QFileInfo folderInfo(folder);
    // A folder someone replaced with a link is not ours to empty.
    if (folderInfo.isSymLink() || !folderInfo.isDir())
        return result;
    const QDateTime cutoff = now.addMSecs(-qint64(std::llround(maxAgeHours * 3600.0 * 1000.0)));
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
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

void LiveContinuousDictationCoordinator::runCleanup()
{
    const QString root = RuntimeFolder::root();
    if (root.isEmpty())
        return;
    const QString folder = root + u'/' + utteranceFolderName;
    const QDateTime now = m_clock.now();
    QPointer<LiveContinuousDictationCoordinator> self(this);
    // The folder may hold hours of audio: list and delete off the main thread, log back on it.
    QFuture<CleanupResult> done = QtConcurrent::run([folder, now] {
        return cleanupStaleUtterances(folder, now, staleUtteranceHours);
    });
    done.then(this, [self](CleanupResult result) {
        if (self)
            self->logCleanup(result);
    });
}

void LiveContinuousDictationCoordinator::logCleanup(const CleanupResult &result)
{
    if (result.deletedCount == 0)
        return;
    m_log.log(EventKind::gateDrop,
              u"utterances temp cleanup: removed %1 orphan files, freed %2 MB"_s.arg(result.deletedCount).arg(
                  QString::number(double(result.freedBytes) / 1'000'000.0, 'f', 1)),
              {},
              {{u"deleted_count"_s, result.deletedCount},
               {u"freed_bytes"_s, result.freedBytes},
               {u"max_age_hours"_s, staleUtteranceHours}});
}

void LiveContinuousDictationCoordinator::checkAndWarnLowInputVolume()
{
    const std::optional<float> volume = m_peers.deviceQueries.currentInputVolumeScalar();
    if (!volume || *volume >= lowInputVolume)
        return;
    const int percent = int(*volume * 100.0f);
    setLastError(ContinuousPipelineError::Kind::generic,
                 QCoreApplication::translate("ContinuousDictation", "Mic input is too quiet (%1%)").arg(percent),
                 QCoreApplication::translate("ContinuousDictation",
                                             "Open your desktop's sound settings → Input and raise the input level "
                                             "to ~75%. Recognition won't work below ~25%."));
}

void LiveContinuousDictationCoordinator::setLastError(ContinuousPipelineError::Kind kind, const QString &title,
                                                      const QString &detail)
{
    m_lastError = ContinuousPipelineError{title, detail, m_clock.now(), kind};
    Q_EMIT statusChanged();
}

void LiveContinuousDictationCoordinator::setLastVoice(double confidence, bool passed)
{
    if (m_lastVoiceConfidence == confidence && m_lastVoicePassed == passed)
        return;
    m_lastVoiceConfidence = confidence;
    m_lastVoicePassed = passed;
    Q_EMIT statusChanged();
}

void LiveContinuousDictationCoordinator::clearLastError()
{
    if (!m_lastError)
        return;
    m_lastError.reset();
    Q_EMIT statusChanged();
}

void LiveContinuousDictationCoordinator::setLastDropReason(const QString &reason)
{
    m_lastDropReason = reason;
    Q_EMIT statusChanged();
}

void LiveContinuousDictationCoordinator::setCapturing(bool capturing)
{
    if (m_capturing == capturing)
        return;
    m_capturing = capturing;
    Q_EMIT capturingChanged();
}

void LiveContinuousDictationCoordinator::setEngaged(bool engaged)
{
    if (m_engaged == engaged)
        return;
    m_engaged = engaged;
    Q_EMIT engagedChanged();
}

void LiveContinuousDictationCoordinator::setMasterEnabled(bool enabled)
{
    if (m_masterEnabled == enabled)
        return;
    m_masterEnabled = enabled;
    Q_EMIT masterEnabledChanged();
}

QString LiveContinuousDictationCoordinator::liveFrontmost() const
{
    return m_peers.focused.liveFrontmost();
}

bool LiveContinuousDictationCoordinator::holdsAlwaysOnLease() const
{
    return m_peers.leases.activeLeases().contains(AmbientLease::backgroundAlwaysOn);
}
