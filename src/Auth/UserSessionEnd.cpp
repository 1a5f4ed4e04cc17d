// Ending a session: sign-out, with or without erasing the user's local data, and account
// deletion on the backend followed by the local erasure.
#include "Auth/UserSession.h"

#include "Auth/AccountDeletionError.h"
#include "Auth/AuthLogging.h"
#include "Core/EventLog.h"
#include "Keychain/KeychainItem.h"
#include "Keychain/KeychainStorage.h"
#include "Models/ModelContext.h"
#include "Networking/AuthService.h"
#include "Networking/AuthServiceError.h"
#include "Networking/BackendNotifications.h"
#include "Platform/Analytics/AnalyticsSink.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace
{
// Runs on its own; the backend may keep the refresh token alive when it cannot be reached.
QCoro::Task<> sendLogout(QPointer<AuthService> service, QString refreshToken, QString accessToken)
{
    // The guarded pointer is empty once the service has been destroyed.
    if (!service)
        co_return;
    try {
        // The strings are parameters taken by value, so they live in the coroutine's frame while
        // the request is pending. A failed logout ends here and does not affect the local
        // sign-out.
        co_await service->logout(std::optional<QString>(refreshToken), false, accessToken);
    } catch (...) {
    }
}
}

void UserSession::signOut(bool wipeLocalData)
{
    signOutReportingWipe(wipeLocalData);
}

bool UserSession::signOutReportingWipe(bool wipeLocalData)
{
    // Slots connected directly to the signals below run before the emit returns and may ask for a
    // sign-out again; the flag turns that call away.
    if (m_isSigningOut)
        return true;
    m_isSigningOut = true;
    setDeletingAccount(false);
    Q_EMIT sessionEnding();

    // Has to come before the tokens are cleared, since it reads both from the keychain; afterwards
    // it would find nothing to send.
    sendLogoutIfSignedIn();
    m_keychain.clearBackendAuthTokens();
    refreshBackendSessionAvailability();
    Q_EMIT listeningStopRequested();
    Q_EMIT refreshCancellationRequested();

    bool erased = true;
    if (wipeLocalData)
        erased = m_eraser.wipeForSignOut();
    // clearPersisted() stands on the left so that it runs even when the wipe failed: with the
    // operands swapped, a false erased would skip it and leave the user record stored.
    erased = clearPersisted() && erased;
    setCurrentUser(std::nullopt);
    refreshBackendSessionAvailability();
    // Also when nobody was signed in: whatever identity was left is forgotten.
    m_analytics.resetIdentity();
    if (!erased) {
        m_eventLog.log(EventKind::error, u"Sign-out could not erase all local data"_s, {},
                       {{u"step"_s, u"auth_signout_wipe_incomplete"_s}, {u"wipe"_s, wipeLocalData}});
    }
    Q_EMIT m_notifications.userSessionDidEnd();
    m_isSigningOut = false;
    return erased;
}

void UserSession::sendLogoutIfSignedIn()
{
    const auto refreshToken = m_keychain.backendRefreshToken();
    const auto accessToken = m_keychain.backendAccessToken();
    if (refreshToken && accessToken)
        sendLogout(QPointer<AuthService>(&m_authService), *refreshToken, *accessToken);
}

bool UserSession::removeItem(const char *key)
{
    return m_keychain.remove(QString::fromLatin1(key));
}

bool UserSession::clearPersisted()
{
    // Both deletions run before their results are combined, so a failure of the first does not
    // keep the second from being tried.
    const bool userRemoved = removeItem(KeychainItem::appleUserJson);
    const bool idRemoved = removeItem(KeychainItem::userId);
    return userRemoved && idRemoved;
}

void UserSession::failDeletion()
{
    setDeletingAccount(false);
    Q_EMIT m_notifications.accountDeletionDidFail();
}

QCoro::Task<> UserSession::deleteAccountData(ModelContext &modelContext)
{
    // The session may be destroyed while the backend call is pending; this guard is checked before
    // a member is used again.
    QPointer<UserSession> self(this);
    Q_EMIT sessionEnding();
    setDeletingAccount(true);
    Q_EMIT m_notifications.accountDeletionWillBegin();

    const auto accessToken = m_keychain.backendAccessToken();
    if (!accessToken) {
        failDeletion();
        throw AccountDeletionError::notSignedIn();
    }
    std::exception_ptr backendFailure;
    try {
        co_await m_authService.deleteMe(*accessToken);
    } catch (...) {
        // Kept instead of handled here, because failDeletion() uses members and the guard has to
        // be checked first.
        backendFailure = std::current_exception();
    }
    if (!self)
        co_return;
    if (backendFailure) {
        failDeletion();
        std::rethrow_exception(backendFailure);
    }

    StoreError storeError;
    // Goes ahead of the other local erasures because its failure leaves the function early;
    // settings, clipboard history and tokens are then still untouched.
    if (!AccountDataEraser::deleteRecords(modelContext, &storeError)) {
        // Every record, the tokens and the user stay until a later sign-out.
        failDeletion();
        throw AccountDeletionError::recordsNotErased(storeError.message);
    }
    m_eraser.removeAccountDeletionSettings();
    m_eraser.clearClipboardHistory();
    m_eraser.removeDebugFiles();
    m_keychain.clearBackendAuthTokens();
    const bool identityRemoved = clearPersisted();
    setCurrentUser(std::nullopt);
    refreshBackendSessionAvailability();
    setDeletingAccount(false);
    m_eraser.removeOnboardingFlag();
    m_eraser.resetPermissionState();
    // Only logged, not thrown: the backend has already deleted the account, and the session ends
    // as usual.
    if (!identityRemoved) {
        m_eventLog.log(EventKind::error, u"Account deleted but the stored identity could not be removed"_s, {},
                       {{u"step"_s, u"auth_delete_identity_kept"_s}});
    }
    Q_EMIT m_notifications.userSessionDidEnd();
}
