#include "Voice/Roads/Continuous/AlwaysOnUtteranceCapture.h"

#include "Apps/Services/PerAppSettingsService.h"
#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "TextDelivery/FocusedAppService.h"
#include "TextDelivery/TargetWindowTracker.h"
#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Shared/SilencePauseSettings.h"
#include "Voice/Roads/Continuous/ContinuousLogging.h"
#include "Voice/Roads/Continuous/ContinuousSideStreams.h"
#include "Voice/Roads/Continuous/UtteranceFolder.h"

#include <QFileInfo>
#include <QUuid>

#include <limits>

using namespace Qt::StringLiterals;

AlwaysOnUtteranceCapture::AlwaysOnUtteranceCapture(Peers peers)
    : m_peers(peers)
{
}

int AlwaysOnUtteranceCapture::silenceHysteresisMsFor(const QString &host) const
{
    if (!host.isEmpty() && host != m_peers.focused.ourApplicationID()) {
        // The application's own choice is the user's explicit word: used as set.
        const qint64 own = m_peers.perApp.settings(host).silenceHysteresisMsOverride;
        if (own > 0)
            return int(std::min<qint64>(own, std::numeric_limits<int>::max()));
    }
    return int(m_peers.settings.get(SilencePauseSettings::silenceHysteresisMs));
}

std::optional<QString> AlwaysOnUtteranceCapture::begin()
{
    FocusedAppService &focused = m_peers.focused;
    const QString live = focused.liveFrontmost();
    const QString own = focused.ourApplicationID();
    QString host = live;
    if (live.isEmpty() || live == own) {
        const QString tracked = focused.snapshot();
        if (!tracked.isEmpty())
            host = tracked;
    }
    m_host = host;
    m_window = focused.targetWindows().record(host);
    m_id = ++m_sequence;
    qCInfo(lcContinuousCapture).nospace() << "[NolvarCapture] stage=begin id=" << m_id << " host=" << host;
    m_peers.ambient.setSilenceHysteresisOverrideMs(silenceHysteresisMsFor(host));

    const QString folder = UtteranceFolder::path();
    std::optional<QString> refusal;
    QString path;
    if (folder.isEmpty()) {
        refusal = u"the private utterance folder is not available"_s;
    } else {
        path = folder + u'/' + QUuid::createUuid().toString(QUuid::WithoutBraces) + u".wav"_s;
        refusal = m_peers.ambient.beginUtteranceCapture(path, preRollMs, true);
    }
    if (refusal) {
        m_id = 0;
        forget();
        return refusal;
    }
    m_path = path;
    m_peers.sides.armSecondary(path, m_host);
    m_startedAt = m_peers.clock.now();
    m_startedMonotonicMs = m_peers.clock.monotonicMs();
    m_peers.log.log(EventKind::captureBegin, u"Started capture (host=%1)"_s.arg(host.isEmpty() ? u"?"_s : host), host,
                    {{u"capture_id"_s, qint64(m_id)},
                     {u"audio_url_lastpath"_s, QFileInfo(path).fileName()},
                     {u"preroll_ms"_s, preRollMs}});
    return std::nullopt;
}

AlwaysOnUtteranceCapture::Ended AlwaysOnUtteranceCapture::end()
{
    QCoro::Task<> primaryFinalize = m_peers.ambient.endUtteranceCaptureAsync();
    const QString secondaryPath = m_peers.sides.armedSecondaryPath().value_or(QString());
    std::optional<SecondaryFinalize> secondaryFinalize = m_peers.sides.takeSecondaryFinalize();
    Ended ended{std::move(primaryFinalize), std::move(secondaryFinalize), secondaryPath, std::nullopt, QDateTime(), 0};
    if (!m_path || !m_startedAt)
        return ended;
    ended.path = *std::exchange(m_path, std::nullopt);
    ended.startedAt = *std::exchange(m_startedAt, std::nullopt);
    ended.durationSeconds = double(ended.startedAt.msecsTo(m_peers.clock.now())) / 1000.0;
    qCInfo(lcContinuousCapture).nospace()
        << "[NolvarCapture] stage=end id=" << m_id << " durationMs=" << qint64(ended.durationSeconds * 1000.0)
        << " host=" << m_host;
    return ended;
}

void AlwaysOnUtteranceCapture::logEnded(const Ended &ended) const
{
    const double duration = ended.durationSeconds;
    m_peers.log.log(EventKind::captureEnd, u"Ended capture (%1s spoken)"_s.arg(QString::number(duration, 'f', 2)),
                    m_host,
                    {{u"capture_id"_s, qint64(m_id)},
                     {u"audio_seconds"_s, duration},
                     {u"audio_url_lastpath"_s, QFileInfo(ended.path.value_or(QString())).fileName()},
                     {u"vad_current_dbfs"_s, m_peers.ambient.currentDbFS()},
                     {u"vad_sample_rate"_s, m_peers.ambient.sampleRate()}});
}

KeptUtterance AlwaysOnUtteranceCapture::keep(const Ended &ended) const
{
    // The file begins with the pre-roll: a speculative embedding of audio from there on is this
    // utterance's own.
    const CaptureSpan span{m_startedMonotonicMs - preRollMs, m_peers.clock.monotonicMs()};
    return KeptUtterance{ended.path.value_or(QString()),
                         std::nullopt,
                         ended.durationSeconds,
                         m_host,
                         m_id,
                         ended.startedAt,
                         false,
                         span,
                         m_window};
}

void AlwaysOnUtteranceCapture::discard()
{
    const QString secondaryPath = m_peers.sides.armedSecondaryPath().value_or(QString());
    [[maybe_unused]] QCoro::Task<> deleting = KeptUtteranceRunner::deleteWhenClosed(
        m_peers.ambient.endUtteranceCaptureAsync(), m_path.value_or(QString()), m_peers.sides.takeSecondaryFinalize(),
        secondaryPath);
}

void AlwaysOnUtteranceCapture::forget()
{
    m_path.reset();
    m_startedAt.reset();
}
