// The system-output monitor on the sound server: "something plays" is a client stream to an
// output that is not paused, read from the hardware layer's cache whenever the server announces a
// change of its streams: while nothing changes, nothing wakes. Nothing taps the output itself yet: the ring stays empty and the replay
// correlation has nothing to measure, but both work as soon as a capture feeds the ring.
#pragma once

#include "Voice/Input/OutputMonitor/OutputActivityHistory.h"
#include "Voice/Input/OutputMonitor/OutputAudioRing.h"
#include "Voice/Input/SystemAudioOutputMonitorService.h"

#include "Core/Clock.h"
#include "Platform/Audio/AudioHardware.h"

#include <QObject>

#include <atomic>

class EventLog;

class LiveSystemAudioOutputMonitor final : public QObject, public SystemAudioOutputMonitorService
{
    Q_OBJECT

public:
    // 60 s of 16 kHz output in chunks of 0.1 s.
    static constexpr int ringCapacityFrames = 960000;
    static constexpr int ringChunkFrames = 1600;

    // Without an event log the monitor's steps are not recorded.
    LiveSystemAudioOutputMonitor(AudioHardware &hardware, Clock &clock, EventLog *eventLog, QObject *parent = nullptr);
    ~LiveSystemAudioOutputMonitor() override;

    [[nodiscard]] bool isRunning() const override { return m_running.load(); }
    [[nodiscard]] std::vector<float> samples(const QDateTime &from, const QDateTime &to) const override;
    [[nodiscard]] std::optional<QString> lastError() const override { return m_lastError; }
    [[nodiscard]] bool isOutputActivityTracking() const override { return m_outputListener.has_value(); }
    void startOutputActivityTracking() override;
    void stopOutputActivityTracking() override;
    [[nodiscard]] SystemOutputActivity systemOutputActivity() const override;
    [[nodiscard]] std::optional<bool> systemOutputWasActive(const QDateTime &from, const QDateTime &to) const override;
    void stop(const QString &reason) override;
    [[nodiscard]] std::optional<double> measuredCorrelationWith(const std::vector<float> &micSamples,
                                                                const QDateTime &captureStartedAt,
                                                                const QDateTime &captureEndedAt) const override;

    // The live answer from one hardware layer.
    [[nodiscard]] static SystemOutputActivity querySystemOutputActivity(const AudioHardware &hardware);

private:
    void noteActivity();
    void log(const QString &step, const QString &message, const QVariantMap &payload);

    AudioHardware &m_hardware;
    Clock &m_clock;
    EventLog *m_eventLog;
    std::optional<QString> m_lastError;
    // The tap's running state as threads other than the GUI thread read it.
    std::atomic<bool> m_running{false};
    OutputActivityHistory m_history;
    std::optional<AudioHardware::ListenerID> m_outputListener;
    OutputAudioRing m_ring{ringCapacityFrames, ringChunkFrames};
};
