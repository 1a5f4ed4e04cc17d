// The shared microphone of the keyboard-mode capture on the ambient listener and its lease
// controller: the foreground keyboard lease, which also asks the listener's capture for short
// cycles while it is held, refusals turned into capture failures, and a file close that any
// number of callers may wait for.
#pragma once

#include "Voice/Input/Capture/SharedMicrophone.h"

class AmbientListenerService;
class AmbientMicLeaseController;
class CaptureLatencyDemand;

class AmbientListenerMicrophone final : public SharedMicrophone
{
    Q_OBJECT

public:
    // `latencyDemand` (may be null) outlives the microphone.
    AmbientListenerMicrophone(AmbientListenerService &listener, AmbientMicLeaseController &leases,
                              CaptureLatencyDemand *latencyDemand = nullptr, QObject *parent = nullptr);

    [[nodiscard]] State state() const override;
    [[nodiscard]] bool isStartInFlight() const override;
    void acquireKeyboardLease(const QString &reason, const QString &host) override;
    void releaseKeyboardLease(const QString &reason, const QString &host) override;
    QCoro::Task<> ensureReadyForCapture(double timeoutSeconds) override;
    void beginUtteranceCapture(const QString &path, int preRollMs, bool preserveActivityState) override;
    std::shared_ptr<PendingWork> endUtteranceCaptureAsync() override;
    [[nodiscard]] bool hasActiveUtteranceCapture() const override;
    [[nodiscard]] int silenceHysteresisOverrideMs() const override;
    void setSilenceHysteresisOverrideMs(int milliseconds) override;
    [[nodiscard]] float audioLevel() const override;
    [[nodiscard]] double sampleRate() const override;

private:
    static QCoro::Task<> finishWhenClosed(QCoro::Task<> closing, std::shared_ptr<PendingWork> done);

    AmbientListenerService &m_listener;
    AmbientMicLeaseController &m_leases;
    CaptureLatencyDemand *m_latencyDemand;
};
