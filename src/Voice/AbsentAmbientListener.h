// The ambient microphone until the ambient listener exists: never open, so nothing expects its
// audio, no capture can be made from it and readiness is refused at once; leases are only counted.
#pragma once

#include "Voice/AmbientListenerService.h"
#include "Voice/AmbientMicLeaseController.h"

// Leases and listener state live in one object but do not affect each other: `state` stays idle
// even while `activeLeases` has entries.
class AbsentAmbientListener final : public AmbientListenerService, public AmbientMicLeaseController
{
public:
    [[nodiscard]] bool expectsAmbientAudio() const override { return false; }
    void suspendUnderlyingAmbientForExclusiveRecorder(const QString &, const QString &) override { }
    void resumeUnderlyingAmbientAfterExclusiveRecorder(const QString &, const QString &) override { }
    // A lease is either held or not, with no count per holder: acquired twice, it is stored once,
    // and a single release ends it. The list keeps the order of first acquisition.
    void acquire(AmbientLease lease, const QString &, const QString &) override
    {
        if (!m_leases.contains(lease))
            m_leases.append(lease);
    }
    // Releasing a lease that is not held changes nothing.
    void release(AmbientLease lease, const QString &, const QString &) override { m_leases.removeAll(lease); }
    // Only the two background kinds go; a lease of another kind stays until its own release.
    void releaseBackgroundLeases(const QString &, const QString &) override
    {
        m_leases.removeAll(AmbientLease::backgroundAlwaysOn);
        m_leases.removeAll(AmbientLease::backgroundWakeWord);
    }
    [[nodiscard]] QList<AmbientLease> activeLeases() const override { return m_leases; }

    [[nodiscard]] LivenessRouteContext currentLivenessRouteContext() const override { return {}; }
    [[nodiscard]] bool isUsingHALCaptureSource() const override { return false; }
    void performMicRebuildWithFallback(const QString &, MicRebuildFallbackMode) override { }
    void requestRouteRefresh(const QString &, bool) override { }

    [[nodiscard]] AmbientListenerState state() const override { return AmbientListenerState::idle(); }
    [[nodiscard]] bool hasInflightStartTask() const override { return false; }
    [[nodiscard]] bool hfpStartAwaitingLease() const override { return false; }
    [[nodiscard]] std::optional<AudioFormat> capturedInputFormat() const override { return std::nullopt; }
    // Goes with the empty input format above: there is no real rate to compute durations from.
    [[nodiscard]] double sampleRate() const override { return 0; }
    [[nodiscard]] float audioLevel() const override { return 0; }
    // On the dBFS scale 0 is full level, so quiet has to be a large negative number; the 0 that
    // `audioLevel` gives would read as the loudest signal here.
    [[nodiscard]] float currentDbFS() const override { return -70.0f; }
    [[nodiscard]] std::vector<float> snapshotRecentMonoSamples(int) const override { return {}; }
    // Nothing is awaited, so the refusal comes without any delay, whatever wait the caller passes.
    QCoro::Task<std::optional<QString>> ensureReadyForCapture(double) override
    {
        co_return QStringLiteral("shared microphone unavailable");
    }
    // The returned text is the reason for refusal. No capture is opened, which is why
    // `hasActiveUtteranceCapture` can stay false and ending one has nothing to do.
    std::optional<QString> beginUtteranceCapture(const QString &, int, bool) override
    {
        return QStringLiteral("no input format captured yet");
    }
    // The bare `co_return` makes this a coroutine that completes at once, so callers can await it
    // as usual.
    QCoro::Task<> endUtteranceCaptureAsync() override { co_return; }
    [[nodiscard]] bool hasActiveUtteranceCapture() const override { return false; }
    [[nodiscard]] int silenceHysteresisOverrideMs() const override { return m_silenceOverrideMs; }
    // Kept only so that the getter returns what was set; nothing in this class acts on it.
    void setSilenceHysteresisOverrideMs(int ms) override { m_silenceOverrideMs = ms; }
    void enableSileroIfNeeded() override { }

private:
    QList<AmbientLease> m_leases;
    int m_silenceOverrideMs = 0;
};
