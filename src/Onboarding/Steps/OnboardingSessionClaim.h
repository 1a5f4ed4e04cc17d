// Which try-it session a hands-on step calls its own: one it started itself, or one an activation
// the step asks the user for started (the hotkey in the lesson that teaches it). The step shows
// such a session as its recording and may stop or cancel it; a result of any other session is
// still the step's to take. It also holds the short wait after a wake match that lets the
// coordinator start its own session first. GUI thread only.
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
    // A session is listening or processing.
    [[nodiscard]] bool sessionUnderWay() const;
    // Cancels the running session when it is the step's own and still under way.
    void cancelOwnIfUnderWay();
    // The session ended (idle, an error, the step left): nothing is owned any more.
    void sessionEnded();

    // The wake phrase the step waited for was heard: after the wait `startOwn` runs unless
    // `stillWanted` says no or a session (the coordinator's answer to the same match) is under
    // way. A newer match restarts the wait.
    void wakeMatched(std::function<bool()> stillWanted, std::function<void()> startOwn);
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
    std::optional<Clock::TimerId> m_pendingStart;
};
