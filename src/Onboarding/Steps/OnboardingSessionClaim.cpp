/*
 * Tracks whether the running dictation session belongs to the step, as one flag that starting or
 * adopting a session sets and the end of a session clears. Beside it stands at most one delayed
 * start, which a wake match schedules and which a direct start, an adoption, a newer match or
 * destruction cancels.
 */
#include "Onboarding/Steps/OnboardingSessionClaim.h"

#include "AppState/AppState.h"
#include "Health/PermissionWatcherService.h"
#include "Onboarding/SandboxedDictation.h"
#include "Triggers/Coordinator/DictationCoordinator.h"

#include <QCoreApplication>

OnboardingSessionClaim::OnboardingSessionClaim(SandboxedDictation &dictation, AppState &appState, Clock &clock,
                                               QObject *context)
    : m_dictation(dictation)
    , m_appState(appState)
    , m_clock(clock)
    , m_context(context)
{
}

OnboardingSessionClaim::~OnboardingSessionClaim()
{
    // The scheduled callback captures this object, so it must not fire after destruction.
    cancelPendingStart();
}

bool OnboardingSessionClaim::start(const QString &activationSource, bool endsAtPause,
                                   const QString &wakeWordMatchedWord)
{
    cancelPendingStart();
    // A refused start also clears an earlier claim, because the flag takes the result as it is.
    m_owns = m_dictation.start(activationSource, endsAtPause, wakeWordMatchedWord);
    return m_owns;
}

bool OnboardingSessionClaim::sessionUnderWay() const
{
    const DictationPhase phase = m_appState.dictationPhase();
    return phase.is(DictationPhase::Kind::listening) || phase.is(DictationPhase::Kind::processing);
}

void OnboardingSessionClaim::cancelOwnIfUnderWay()
{
    // Both checks are needed: the flag alone may outlast the listening and processing phases, and
    // the phase alone may belong to a session started elsewhere.
    if (m_owns && sessionUnderWay())
        m_dictation.cancel();
}

void OnboardingSessionClaim::sessionEnded()
{
    m_owns = false;
}

void OnboardingSessionClaim::wakeMatched(std::function<bool()> stillWanted, std::function<void()> startOwn)
{
    cancelPendingStart();
    m_pendingStart = m_clock.schedule(wakeStartDelayMs, m_context,
                                      [this, stillWanted = std::move(stillWanted), startOwn = std::move(startOwn)] {
                                          // The timer has already fired, so its id is dropped
                                          // before startOwn() can reach start(), which would
                                          // otherwise cancel a spent timer. The conditions are
                                          // read now, not at the match, because a session may have
                                          // begun during the 400 ms.
                                          m_pendingStart.reset();
                                          if (m_owns || sessionUnderWay() || !stillWanted())
                                              return;
                                          startOwn();
                                      });
}

bool OnboardingSessionClaim::adoptListeningSession(const QStringList &activationSources)
{
    // A session that is already owned is not adopted again, so the result is false for it too.
    if (m_owns || !sessionUnderWay() || !m_dictation.isSandboxedSession()
        || !activationSources.contains(m_dictation.sessionActivationSource()))
        return false;
    cancelPendingStart();
    m_owns = true;
    return true;
}

QStringList OnboardingSessionClaim::keyboardModeSources()
{
    return {QString::fromLatin1(DictationCoordinator::hotkeySource),
            QString::fromLatin1(DictationCoordinator::pointerSource)};
}

void OnboardingSessionClaim::cancelPendingStart()
{
    if (m_pendingStart)
        m_clock.cancel(*m_pendingStart);
    m_pendingStart.reset();
}

QString OnboardingSessionClaim::refusalMessage(const PermissionWatcherService &permissions,
                                               const QList<Permission> &required)
{
    if (const auto missing = permissions.runtimeFirstMissingRequiredRow(required)) {
        // The class is no QObject and has no tr(), so the translation context is spelled out.
        return QCoreApplication::translate("OnboardingSessionClaim",
                                           "%1 permission is still missing. Grant it in an earlier step or in your "
                                           "desktop’s settings, then try again.")
            .arg(missing->title);
    }
    return QCoreApplication::translate("OnboardingSessionClaim",
                                       "Nolvar couldn’t start recording in the island yet. Try again in a moment.");
}
