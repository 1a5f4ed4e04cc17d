/*
 * Translates the probe's authorisation into the shared state and merges overlapping access
 * requests into one. requestIfNeeded() answers at once when the state is settled and otherwise
 * hands over to requestOnce(). There the first caller asks the probe, and it and any later callers
 * wait for requestFinished. m_requestInFlight spans the time from the question to that signal.
 */
#include "Health/MicrophonePermissionService.h"

#include <QCoro/QCoroSignal>
#include <QPointer>

MicrophonePermissionState resolveMicrophonePermission(PermissionProbe::MicrophoneAuthorization status)
{
    switch (status) {
    case PermissionProbe::MicrophoneAuthorization::Authorized:
        return MicrophonePermissionState::Authorized;
    case PermissionProbe::MicrophoneAuthorization::Denied:
    case PermissionProbe::MicrophoneAuthorization::Restricted:
        return MicrophonePermissionState::Denied;
    case PermissionProbe::MicrophoneAuthorization::NotDetermined:
        return MicrophonePermissionState::NotDetermined;
    case PermissionProbe::MicrophoneAuthorization::Unavailable:
        break;
    }
    return MicrophonePermissionState::Unknown;
}

MicrophonePermissionService::MicrophonePermissionService(PermissionProbe &probe, QObject *parent)
    : QObject(parent)
    , m_probe(probe)
{
}

PermissionProbe::MicrophoneAuthorization MicrophonePermissionService::currentStatus() const
{
    return m_probe.microphoneAuthorization();
}

MicrophonePermissionState MicrophonePermissionService::currentState() const
{
    return resolveMicrophonePermission(currentStatus());
}

QCoro::Task<bool> MicrophonePermissionService::requestIfNeeded()
{
    // One read of the probe's last answer.
    const MicrophonePermissionState state = currentState();
    // Denied and Unknown both answer false here without a prompt, so a false result does not prove
    // that the user refused.
    if (state != MicrophonePermissionState::NotDetermined)
        co_return state == MicrophonePermissionState::Authorized;
    co_return co_await requestOnce();
}

QCoro::Task<bool> MicrophonePermissionService::requestOnce()
{
    // Later callers wait for the answer of the request that is already showing.
    if (m_requestInFlight)
        co_return co_await qCoro(this, &MicrophonePermissionService::requestFinished);

    // Set before the probe is called, so a caller arriving while the request is open joins the
    // wait instead of asking again.
    m_requestInFlight = true;
    QPointer<MicrophonePermissionService> self(this);
    // The answer is handed over on a later turn so that every waiter is listening by then.
    m_probe.requestMicrophoneAccess([self](bool granted) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, granted] {
                if (self) {
                    // Cleared before the signal: a waiter that resumes and asks again can then
                    // start a new request, rather than wait for a signal that has already been
                    // sent.
                    self->m_requestInFlight = false;
                    Q_EMIT self->requestFinished(granted);
                }
            },
            Qt::QueuedConnection);
    });
    co_return co_await qCoro(this, &MicrophonePermissionService::requestFinished);
}
