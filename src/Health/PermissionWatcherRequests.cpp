// Asking for permissions, the fast-poll windows they open, and the activation observers.
#include "Health/PermissionWatcherService.h"

#include "Platform/Permissions/PermissionProbe.h"
#include "Platform/Workspace/ApplicationEquivalents.h"

#include <QCoro/QCoroSignal>
#include <QGuiApplication>
#include <QPointer>

using namespace Qt::StringLiterals;

void PermissionWatcherService::openSettingsFor(Permission permission)
{
    m_probe.openSettingsFor(permission);
}

// Opening the settings reports nothing back, so the window polls for the grant the user may give
// there.
void PermissionWatcherService::openSettingsAndWatch(Permission permission)
{
    openSettingsFor(permission);
    m_fastPoll.begin(requestWindowMs, {permission});
}

// Returns early when the permission is already granted. Otherwise a `break` inside the switch
// means that no prompt can help and leads to the settings at the end, while `co_return` means that
// the system was asked and a poll window is running.
QCoro::Task<> PermissionWatcherService::requestIfPossible(Permission permission)
{
    // The service may be destroyed while a prompt is awaited; the guarded pointer turns null then.
    QPointer<PermissionWatcherService> self(this);
    refreshSnapshot();
    const Status status = runtimeStatus(permission);
    if (status == Status::Granted)
        co_return;

    // Each case asks the system where it still can; every other path ends in its settings.
    switch (permission) {
    case Permission::Microphone:
    case Permission::SpeechRecognition:
        // Only NotDetermined can still be prompted for. Denied or Unknown, for example, goes
        // straight to the settings.
        if (status != Status::NotDetermined)
            break;
        if (permission == Permission::Microphone)
            co_await m_microphone.requestIfNeeded();
        else
            co_await requestSpeechAuthorization();
        // Checked before any member is touched, since the coroutine can resume after the service
        // is gone.
        if (!self)
            co_return;
        refreshSnapshot();
        m_fastPoll.begin(requestWindowMs, {permission});
        co_return;
    case Permission::Accessibility:
        // The prompt is shown once per launch; after that only the settings can help.
        if (m_accessibilityPromptAttemptedThisLaunch)
            break;
        m_accessibilityPromptAttemptedThisLaunch = true;
        m_probe.promptAccessibility();
        refreshSnapshot();
        m_fastPoll.begin(requestWindowMs, {permission});
        co_return;
    case Permission::InputMonitoring: {
        if (status != Status::NotDetermined || m_inputMonitoringRequestAttemptedThisLaunch)
            break;
        m_inputMonitoringRequestAttemptedThisLaunch = true;
        const bool answered = m_probe.requestListenEventAccess();
        refreshSnapshot();
        m_fastPoll.begin(requestWindowMs, {permission});
        const Status now = runtimeStatus(permission);
        // The settings open as well only if the request was not answered and the status now reads
        // Denied or Unknown. NotDetermined is left to the poll window, as the user may still
        // decide.
        if (answered || now == Status::Granted || now == Status::NotDetermined)
            co_return;
        break;
    }
    }
    openSettingsAndWatch(permission);
}

// Completes when the probe has reported an answer, not when access is granted; the caller has to
// read the status afterwards.
QCoro::Task<> PermissionWatcherService::requestSpeechAuthorization()
{
    // A second press while the prompt is up waits for the same prompt.
    if (m_speechRequestInFlight) {
        co_await qCoro(this, &PermissionWatcherService::speechRequestFinished);
        co_return;
    }
    m_speechRequestInFlight = true;
    QPointer<PermissionWatcherService> self(this);
    m_probe.requestSpeechAuthorization([self] {
        // Handed over on a later turn so every waiter is listening by then.
        QMetaObject::invokeMethod(
            self.data(),
            [self] {
                if (self) {
                    // Cleared before the signal, so that a waiter which resumes and asks again
                    // starts a new request instead of waiting for one that has ended.
                    self->m_speechRequestInFlight = false;
                    Q_EMIT self->speechRequestFinished();
                }
            },
            Qt::QueuedConnection);
    });
    co_await qCoro(this, &PermissionWatcherService::speechRequestFinished);
}

// Observers ------------------------------------------------------------------------------------

void PermissionWatcherService::installObservers()
{
    // Dropping the earlier connection first keeps a repeated call from leaving two, which would
    // handle each activation twice.
    removeObservers();
    m_observersInstalled = true;
    // Without a GUI application there is no state signal to connect to, but the installed flag is
    // still set and applicationDidActivate() keeps working.
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        m_applicationStateConnection = connect(application, &QGuiApplication::applicationStateChanged, this,
                                               [this](Qt::ApplicationState state) {
                                                   if (state == Qt::ApplicationActive)
                                                       applicationDidBecomeActive();
                                               });
    }
}

void PermissionWatcherService::removeObservers()
{
    // The flag also gates applicationDidActivate(), which does not depend on the connection made
    // here.
    m_observersInstalled = false;
    disconnect(m_applicationStateConnection);
    m_applicationStateConnection = {};
}

void PermissionWatcherService::applicationDidBecomeActive()
{
    if (m_observersInstalled)
        m_fastPoll.begin(activationWindowMs, allPermissions());
}

// Takes the identifier of another application that came to the front. Only a settings application
// opens a window, since that is where grants are changed.
void PermissionWatcherService::applicationDidActivate(const QString &applicationID)
{
    if (m_observersInstalled && ApplicationEquivalents::settingsApplications().contains(applicationID))
        m_fastPoll.begin(settingsActivationWindowMs, allPermissions());
}
