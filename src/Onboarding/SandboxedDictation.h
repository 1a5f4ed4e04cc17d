// The try-it dictation a hands-on onboarding step starts and watches: one session of the dictation
// pipeline that pastes nothing and hands its recording and result to the onboarding sample store.
#pragma once

#include <QString>

class SandboxedDictation
{
public:
    virtual ~SandboxedDictation() = default;

    // True when a session started; false when a gate refused it (signed out, an update, a missing
    // permission, a session already running). `wakeWordMatchedWord` names the wake phrase a
    // wake-word start answers; empty for every other start.
    virtual bool start(const QString &activationSource, bool endsAtPause, const QString &wakeWordMatchedWord) = 0;
    // Ends the capture by hand; its result arrives through the dictation phase and the store.
    virtual void stop() = 0;
    // Abandons the running session without a result.
    virtual void cancel() = 0;
    // The pipeline's current session is a try-it session.
    [[nodiscard]] virtual bool isSandboxedSession() const = 0;
    // What started the pipeline's current session ("wake_word", "hotkey", …).
    [[nodiscard]] virtual QString sessionActivationSource() const = 0;

protected:
    SandboxedDictation() = default;
    SandboxedDictation(const SandboxedDictation &) = default;
    SandboxedDictation &operator=(const SandboxedDictation &) = default;
};
