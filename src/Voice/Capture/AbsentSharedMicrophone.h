// The shared microphone while no ambient listener can serve a capture: never listening, and a
// cold start is refused at once, so every recording goes to the push-to-talk recorder.
#pragma once

#include "Voice/Capture/SharedMicrophone.h"
#include "Voice/Pipeline/CaptureFailure.h"
#include "Voice/Recording/PendingWork.h"

class AbsentSharedMicrophone final : public SharedMicrophone
{
public:
    using SharedMicrophone::SharedMicrophone;

    // Reported as idle for good, since no method here changes it; together with isStartInFlight
    // being false, a caller sees neither a running microphone nor one about to run.
    [[nodiscard]] State state() const override { return State::idle; }
    [[nodiscard]] bool isStartInFlight() const override { return false; }
    // Leases are not counted here, so an acquire without a matching release leaves nothing behind.
    void acquireKeyboardLease(const QString &, const QString &) override { }
    void releaseKeyboardLease(const QString &, const QString &) override { }
    QCoro::Task<> ensureReadyForCapture(double) override
    {
        throw CaptureFailure(QStringLiteral("AmbientListenerError"), QStringLiteral("shared microphone unavailable"));
        // Never reached, but its presence makes the function a coroutine: the exception is stored
        // in the task and thrown again where the task is awaited. Without it the throw would leave
        // the call itself.
        co_return;
    }
    void beginUtteranceCapture(const QString &, int, bool) override
    {
        // No coroutine here, so this one is thrown straight at the caller.
        throw CaptureFailure(QStringLiteral("AmbientListenerError"), QStringLiteral("no input format captured yet"));
    }
    std::shared_ptr<PendingWork> endUtteranceCaptureAsync() override
    {
        // Handed out already finished, so a caller that waits for the end of a capture is not held
        // up by one that never began.
        auto done = std::make_shared<PendingWork>();
        done->finish();
        return done;
    }
    [[nodiscard]] bool hasActiveUtteranceCapture() const override { return false; }
    [[nodiscard]] int silenceHysteresisOverrideMs() const override { return m_overrideMs; }
    void setSilenceHysteresisOverrideMs(int milliseconds) override { m_overrideMs = milliseconds; }
    [[nodiscard]] float audioLevel() const override { return 0; }
    [[nodiscard]] double sampleRate() const override { return 0; }

private:
    int m_overrideMs = 0;
};
