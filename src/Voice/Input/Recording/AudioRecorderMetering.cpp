// The tap format check, the metering of each reading and the length cap of the push-to-talk recorder.
#include "Voice/Input/Recording/AudioRecorderService.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Platform/Audio/AudioEngine.h"
#include "Platform/Audio/AudioFormat.h"

#include <QCoreApplication>

#include <cmath>

using namespace Qt::StringLiterals;

std::optional<AudioRecorderError> AudioRecorderService::validateTapFormat(const AudioFormat &format,
                                                                          const QString &stage)
{
    if (format.sampleRate() > 0 && format.channelCount() > 0)
        return std::nullopt;
    log(EventKind::gateDrop, u"Hotkey recorder refused invalid input format at "_s + stage,
        {{u"mode"_s, u"hotkey"_s},
         {u"step"_s, u"hotkey_invalid_input_format"_s},
         {u"stage"_s, stage},
         {u"sample_rate"_s, format.sampleRate()},
         {u"channels"_s, int(format.channelCount())}});
    // A rate that is not a finite number shows as 0.
    const double rate = std::isfinite(format.sampleRate()) ? std::trunc(format.sampleRate()) : 0.0;
    return AudioRecorderError::startFailed(
        QCoreApplication::translate("AudioRecorderService", "Input audio format unavailable (%1Hz / %2ch).")
            .arg(qint64(rate))
            .arg(format.channelCount()));
}

void AudioRecorderService::processSample(float powerDb)
{
    const bool active = m_state.kind() == State::Kind::preparing || m_state.kind() == State::Kind::recording;
    if (!active || (!m_busLane.active() && (!m_engines.engine() || !m_engines.engine()->isRunning())))
        return;
    const float level = normalisePower(powerDb);
    setAudioLevel(level);
    const QDateTime now = m_clock.now();
    if (m_startedAt)
        setElapsedSeconds(double(m_startedAt->msecsTo(now)) / 1000.0);
    if (m_meter.record(powerDb, level, now))
        Q_EMIT silenceAutoStop();
}

void AudioRecorderService::scheduleMaxDuration()
{
    cancelMaxDuration();
    const auto delayMs = qint64(std::llround(maxDuration() * 1000.0));
    m_maxDurationTimer = m_clock.schedule(delayMs, this, [this] {
        m_maxDurationTimer.reset();
        handleMaxDurationReached();
    });
}

void AudioRecorderService::cancelMaxDuration()
{
    if (m_maxDurationTimer)
        m_clock.cancel(*m_maxDurationTimer);
    m_maxDurationTimer.reset();
}

void AudioRecorderService::handleMaxDurationReached()
{
    if (m_state.kind() != State::Kind::recording || !m_filePath || !m_startedAt)
        return;
    const QDateTime now = m_clock.now();
    const double duration = double(m_startedAt->msecsTo(now)) / 1000.0;
    captureSpeechClassifierStats(*m_startedAt, now);
    // Finalises the file as the recorder's pending file close, so whoever waits for the file
    // waits for its header too.
    teardownEngine();
    m_startedAt.reset();
    setElapsedSeconds(0);
    setAudioLevel(0);
    setState(State::stopped(*m_filePath, duration));
    Q_EMIT silenceAutoStop();
}
