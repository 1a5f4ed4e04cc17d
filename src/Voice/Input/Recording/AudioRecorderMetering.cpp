// The metering of each reading and the end of a recording at its length limit.
#include "Voice/Input/Recording/AudioRecorderService.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Platform/Audio/AudioEngine.h"
#include "Platform/Audio/AudioFormat.h"

#include <QCoreApplication>

#include <cmath>

using namespace Qt::StringLiterals;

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
