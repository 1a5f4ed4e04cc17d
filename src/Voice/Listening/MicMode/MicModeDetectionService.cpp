#include "Voice/Listening/MicMode/MicModeDetectionService.h"

#include "Core/EventLog.h"
#include "Platform/Audio/AudioHardware.h"
#include "Platform/Power/SleepWakeMonitor.h"
#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Listening/MicMode/MicModeLogging.h"
#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"

#include <QGuiApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
constexpr qsizetype messageLimit = 200;

QString capPayload(const QString &message)
{
    return message.size() > messageLimit ? message.left(messageLimit) : message;
}
}

MicModeDetectionService::MicModeDetectionService(AudioHardware &hardware, AmbientListenerService &ambient,
                                                 WakeWordDetectorService &wakeWord, SleepWakeMonitor &sleepWake,
                                                 Clock &clock, EventLog &log, FaultReporter &faults, QObject *parent)
    : QObject(parent)
    , m_hardware(hardware)
    , m_ambient(ambient)
    , m_wakeWord(wakeWord)
    , m_sleepWake(sleepWake)
    , m_clock(clock)
    , m_log(log)
    , m_faults(faults)
{
}

MicModeDetectionService::~MicModeDetectionService()
{
    for (const auto &timer : {m_pollTimer, m_debounceTimer, m_levelThrottleTimer}) {
        if (timer)
            m_clock.cancel(*timer);
    }
}

void MicModeDetectionService::start()
{
    if (!m_isAvailable || m_pollTimer)
        return;
    // Forced, so that a first snapshot goes out even when the reading is the initial "unknown".
    refreshMode(true);
    installPollTimer(normalPollMs);
    installActivationObservers();
    subscribeToAmbient();
    subscribeToWakeWord();
    qCInfo(lcMicMode) << "watching the microphone mode; now" << SystemMicModes::rawValue(m_lastRawMode);
}

// Mode ------------------------------------------------------------------------------------------

SystemMicMode MicModeDetectionService::readSystemMode() const
{
    const auto input = m_hardware.defaultInputDevice();
    if (!input)
        return SystemMicMode::unknown;
    // The desktop has no microphone modes of its own; an input that cleans the voice before we
    // hear it is what comes nearest to voice isolation.
    switch (m_hardware.inputProcessing(*input)) {
    case InputProcessing::echoCancellation:
    case InputProcessing::noiseSuppression:
        return SystemMicMode::voiceIsolation;
    case InputProcessing::none:
        break;
    }
    return SystemMicMode::standard;
}

void MicModeDetectionService::refreshMode(bool force)
{
    const SystemMicMode mode = readSystemMode();
    const bool changed = mode != m_lastRawMode;
    if (changed) {
        const SystemMicMode old = m_lastRawMode;
        m_lastRawMode = mode;
        scheduleDebouncedPublish(old);
    }
    if (changed || force)
        publishSnapshot(mode);
}

void MicModeDetectionService::scheduleDebouncedPublish(SystemMicMode oldMode)
{
    if (m_debounceTimer)
        m_clock.cancel(*m_debounceTimer);
    // A reading that reverts within the debounce time is never announced.
    m_debounceTimer = m_clock.schedule(modeDebounceMs, this, [this, oldMode] {
        m_debounceTimer.reset();
        if (m_lastRawMode == m_lastPublishedMode)
            return;
        logModeChange(oldMode, m_lastRawMode);
        m_lastPublishedMode = m_lastRawMode;
        Q_EMIT modeDidChange(m_lastRawMode);
    });
}

void MicModeDetectionService::publishSnapshot(SystemMicMode mode)
{
    const qint64 nowMs = m_clock.monotonicMs();
    MicModeSnapshot next = m_snapshot;
    next.systemMode = mode;
    next.sustainedSilenceSec = windowIsQuiet() ? windowSpanSeconds(nowMs) : 0.0;
    next.lastPartialAt = m_lastPartialAt;
    next.updatedAt = m_clock.now();
    assign(next);
}

// Polling ---------------------------------------------------------------------------------------

void MicModeDetectionService::installPollTimer(qint64 intervalMs)
{
    if (m_pollTimer)
        m_clock.cancel(*m_pollTimer);
    m_pollTimer = m_clock.scheduleRepeating(intervalMs, this, [this] { tick(); });
}

void MicModeDetectionService::tick()
{
    refreshMode(false);
    evaluateSuppression();
    if (m_fastPollDeadlineMs && m_clock.monotonicMs() >= *m_fastPollDeadlineMs) {
        m_fastPollDeadlineMs.reset();
        installPollTimer(normalPollMs);
    }
}

void MicModeDetectionService::beginFastPollWindow()
{
    if (!m_pollTimer)
        return;
    m_fastPollDeadlineMs = m_clock.monotonicMs() + fastPollWindowMs;
    installPollTimer(fastPollMs);
    refreshMode(false);
    evaluateSuppression();
}

void MicModeDetectionService::installActivationObservers()
{
    disconnect(m_activationObserver);
    disconnect(m_wakeObserver);
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        m_activationObserver = connect(application, &QGuiApplication::applicationStateChanged, this,
                                       [this](Qt::ApplicationState state) {
                                           if (state == Qt::ApplicationActive)
                                               beginFastPollWindow();
                                       });
    }
    m_wakeObserver = connect(&m_sleepWake, &SleepWakeMonitor::didWake, this, &MicModeDetectionService::beginFastPollWindow);
}

// Inputs ----------------------------------------------------------------------------------------

void MicModeDetectionService::subscribeToAmbient()
{
    disconnect(m_dbSubscription);
    m_dbSubscription = connect(&m_ambient, &AmbientListenerService::currentDbFSChanged, this, [this](float dbfs) {
        // At most one level per throttle interval reaches the rule: the first at once, then the
        // newest of each interval.
        if (m_levelThrottleTimer) {
            m_pendingLevel = dbfs;
            return;
        }
        ingestDbSample(dbfs);
        m_levelThrottleTimer = m_clock.schedule(levelThrottleMs, this, [this] { deliverThrottledLevel(); });
    });
}

void MicModeDetectionService::deliverThrottledLevel()
{
    m_levelThrottleTimer.reset();
    if (!m_pendingLevel)
        return;
    const float level = *m_pendingLevel;
    m_pendingLevel.reset();
    ingestDbSample(level);
    m_levelThrottleTimer = m_clock.schedule(levelThrottleMs, this, [this] { deliverThrottledLevel(); });
}

void MicModeDetectionService::subscribeToWakeWord()
{
    disconnect(m_partialSubscription);
    m_lastSeenPartialCount = m_wakeWord.partialCount();
    m_partialSubscription = connect(&m_wakeWord, &WakeWordDetectorService::partialCountChanged, this,
                                    [this] { ingestPartialCount(m_wakeWord.partialCount()); });
}

void MicModeDetectionService::ingestDbSample(float dbfs)
{
    const qint64 nowMs = m_clock.monotonicMs();
    m_dbWindow.append({nowMs, dbfs});
    while (!m_dbWindow.isEmpty() && nowMs - m_dbWindow.first().atMs > levelWindowMs)
        m_dbWindow.removeFirst();
    while (m_dbWindow.size() > levelWindowCapacity)
        m_dbWindow.removeFirst();
    evaluateSuppression();
}

void MicModeDetectionService::ingestPartialCount(qint64 count)
{
    if (count > m_lastSeenPartialCount) {
        m_lastPartialAtMs = m_clock.monotonicMs();
        m_lastPartialAt = m_clock.now();
    }
    // Also when lower: the detector counts from zero again each time it starts.
    m_lastSeenPartialCount = count;
    evaluateSuppression();
}

// Suppression -----------------------------------------------------------------------------------

bool MicModeDetectionService::windowIsQuiet() const
{
    return !m_dbWindow.isEmpty() && std::all_of(m_dbWindow.cbegin(), m_dbWindow.cend(), [](const LevelSample &sample) {
        return sample.dbfs < quietBelowDbFS;
    });
}

double MicModeDetectionService::windowSpanSeconds(qint64 nowMs) const
{
    return m_dbWindow.isEmpty() ? 0.0 : double(nowMs - m_dbWindow.first().atMs) / 1000.0;
}

void MicModeDetectionService::evaluateSuppression()
{
    const qint64 nowMs = m_clock.monotonicMs();
    const bool quiet = windowIsQuiet();
    const qint64 spanMs = m_dbWindow.isEmpty() ? 0 : nowMs - m_dbWindow.first().atMs;
    // The meter has read near silence for a while, yet the recogniser is still hearing words.
    const bool suspected = quiet && spanMs >= suppressionAfterMs && m_lastPartialAtMs
        && nowMs - *m_lastPartialAtMs <= partialRecentMs;
    if (suspected && !m_snapshot.suppressionSuspected) {
        m_lastSuppressionAt = m_clock.now();
        logSuppressionStarted();
    }
    MicModeSnapshot next;
    next.systemMode = m_lastRawMode;
    next.suppressionSuspected = suspected;
    next.lastSuppressionAt = m_lastSuppressionAt;
    next.sustainedSilenceSec = quiet ? double(spanMs) / 1000.0 : 0.0;
    next.lastPartialAt = m_lastPartialAt;
    next.updatedAt = m_clock.now();
    assign(next);
}

void MicModeDetectionService::assign(const MicModeSnapshot &snapshot)
{
    if (snapshot == m_snapshot)
        return;
    m_snapshot = snapshot;
    Q_EMIT snapshotChanged(m_snapshot);
}

// Log lines -------------------------------------------------------------------------------------

void MicModeDetectionService::logModeChange(SystemMicMode from, SystemMicMode to)
{
    const QString fromValue = SystemMicModes::rawValue(from);
    const QString toValue = SystemMicModes::rawValue(to);
    m_log.log(EventKind::perfStep, capPayload(u"MicMode changed: %1 -> %2"_s.arg(fromValue, toValue)), {},
              {{u"step"_s, u"mic_mode_changed"_s}, {u"from"_s, fromValue}, {u"to"_s, toValue}});
}

void MicModeDetectionService::logSuppressionStarted()
{
    const QString mode = SystemMicModes::rawValue(m_lastRawMode);
    m_log.log(EventKind::perfStep, capPayload(u"Mic suppression suspected (mode=%1)"_s.arg(mode)), {},
              {{u"step"_s, u"mic_suppression_suspected_started"_s}, {u"mode"_s, mode}});
}
