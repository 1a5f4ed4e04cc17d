// Which try-it session a hands-on step may call its own. While onboarding runs every session is a
// try-it one, whoever started it; a step keeps the result and the voice sample only of a session
// it started itself, of one started by an activation the step itself asks the user for (the
// hotkey in the lesson that teaches it), or of the wake-word coordinator's session answering the
// wake phrase the step was waiting for. Any other session (the hotkey where the step does not ask
// for it, a wake phrase the step did not wait for) is not the step's. It also holds the short wait after a wake match that lets the coordinator start
// its own session first. GUI thread only.
#pragma once

#include "Core/Clock.h"
#include "Platform/Permissions/Permission.h"

#include <QList>
#include <QStringList>
#include <QString>

#include <functional>
#include <optional>

class AppState;
class PermissionWatcherService;
class QObject;
class SandboxedDictation;

class OnboardingSessionClaim
{
public:
    // A wake match leaves the coordinator this long to start a session of its own.
    static constexpr qint64 wakeStartDelayMs = 400;

    OnboardingSessionClaim(SandboxedDictation &dictation, AppState &appState, Clock &clock, QObject *context);
    ~OnboardingSessionClaim();
    OnboardingSessionClaim(const OnboardingSessionClaim &) = delete;
    OnboardingSessionClaim &operator=(const OnboardingSessionClaim &) = delete;

    // Starts the step's own session; true when it started. Drops a pending delayed start.
    bool start(const QString &activationSource, bool endsAtPause, const QString &wakeWordMatchedWord);
    // The step started the running session (until its result, an error or idle).
    [[nodiscard]] bool owns() const { return m_owns; }
    void disown() { m_owns = false; }
    // The running session's result and sample are the step's.
    [[nodiscard]] bool keeps() const { return m_keeps; }
    // A session is listening or processing.
    [[nodiscard]] bool sessionUnderWay() const;
    // Cancels the running session when it is the step's own and still under way.
    void cancelOwnIfUnderWay();
    // The session ended (idle, an error, the step left): nothing is owned or kept any more.
    void sessionEnded();

    // The wake phrase the step waited for was heard: the coordinator's session answering it is
    // the step's, and after the wait `startOwn` runs unless `stillWanted` says no or a session is
    // under way. A newer match restarts the wait.
    void wakeMatched(std::function<bool()> stillWanted, std::function<void()> startOwn);
    // A session began listening: claims it when it answers the wake phrase just heard.
    void sessionListening();
    // A session began listening: takes it as the step's own, as if the step had started it, when
    // one of `activationSources` started it; true when it did.
    bool adoptListeningSession(const QStringList &activationSources);
    // The activations of the keyboard mode itself: the hotkey and the touchpad hold.
    [[nodiscard]] static QStringList keyboardModeSources();
    void cancelPendingStart();

    // What a refused start tells the user: the first missing permission of `required`, else that
    // the island could not start yet.
    [[nodiscard]] static QString refusalMessage(const PermissionWatcherService &permissions,
                                                const QList<Permission> &required);

private:
    SandboxedDictation &m_dictation;
    AppState &m_appState;
    Clock &m_clock;
    QObject *m_context;
    bool m_owns = false;
    bool m_keeps = false;
    bool m_heardWakeMatch = false;
    std::optional<Clock::TimerId> m_pendingStart;
};
