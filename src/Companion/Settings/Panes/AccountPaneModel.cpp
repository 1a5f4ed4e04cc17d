/*
 * Turns the session, the browser sign-in, the stored tokens and the data store into the texts and
 * flags that a QML pane binds to. The getters read these services afresh each time; their signals,
 * and a change of language, are forwarded as the single `changed`, after which QML reads the
 * properties again. The model's own state is just the deletion's in-flight flag and failure text:
 * runDelete sets them, a coroutine does the work, and finishDelete settles them. The services are
 * held as QPointers and checked before use, so one that is absent or already destroyed reads as
 * signed out or without a session.
 */
#include "Companion/Settings/Panes/AccountPaneModel.h"

#include "Auth/AccountDeletionError.h"
#include "Auth/UserSession.h"
#include "Auth/WebAuthCoordinator.h"
#include "Companion/Shared/CompanionServices.h"
#include "Companion/Settings/SettingsServices.h"
#include "Core/AccountSettings.h"
#include "Core/BackendDeployment.h"
#include "Core/SettingsStore.h"
#include "Core/Clock.h"
#include "DesignSystem/DesignSystemServices.h"
#include "Keychain/KeychainStorage.h"
#include "Localization/LocalizationController.h"
#include "Models/ModelContainer.h"
#include "Networking/AuthServiceError.h"

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;

namespace
{
using Kind = WebAuthPhase::Kind;

// With no coordinator the callers get a default-constructed phase, so none of them needs a null
// check of its own.
WebAuthPhase phaseOf(const WebAuthCoordinator *webAuth)
{
    return webAuth ? webAuth->phase() : WebAuthPhase{};
}

// The deletion's own words for why it stopped; the pane shows them as they are.
QCoro::Task<> deleteAccount(QPointer<UserSession> session, QPointer<ModelContainer> store,
                            std::function<void(const QString &)> finished)
{
    // Stays empty on success; the pane takes an empty text to mean that nothing failed.
    QString failure;
    try {
        if (session && store)
            co_await session->deleteAccountData(store->mainContext());
    } catch (const AccountDeletionError &error) {
        failure = error.errorDescription();
    } catch (const AuthServiceError &error) {
        failure = error.errorDescription();
    } catch (const std::exception &) {
        // Other standard exceptions are reduced to one translated sentence; their what() text is
        // not shown to the user.
        failure = AccountPaneModel::tr("The account could not be deleted. Please try again.");
    }
    // Reached after success and after each failure caught above, because this call is what ends
    // the pane's in-flight state.
    finished(failure);
}
}

// Looks the services up once, at construction: one that the host sets later is not picked up by an
// existing model.
AccountPaneModel::AccountPaneModel(QObject *parent)
    : AccountPaneModel(SettingsServices::userSession(), SettingsServices::webAuth(), SettingsServices::keychain(),
                       CompanionServices::store(), DesignSystemServices::clock(), parent)
{
}

// The clock is kept as a plain reference, unlike the other services, so it must outlive the model.
AccountPaneModel::AccountPaneModel(UserSession *session, WebAuthCoordinator *webAuth, KeychainStorage *keychain,
                                   ModelContainer *store, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_webAuth(webAuth)
    , m_keychain(keychain)
    , m_store(store)
    , m_clock(clock)
{
    // No signal of the keychain is connected here. A change of the stored tokens shows only once
    // one of the connected signals, or the model itself, emits `changed`.
    if (m_session) {
        connect(m_session, &UserSession::currentUserChanged, this, &AccountPaneModel::changed);
        connect(m_session, &UserSession::hasUsableBackendSessionChanged, this, &AccountPaneModel::changed);
    }
    if (m_webAuth)
        connect(m_webAuth, &WebAuthCoordinator::phaseChanged, this, &AccountPaneModel::changed);
    // The texts come from tr(), so they have to be read again when the language changes.
    if (LocalizationController *localization = CompanionServices::localization())
        connect(localization, &LocalizationController::localeChanged, this, &AccountPaneModel::changed);
}

bool AccountPaneModel::signedIn() const
{
    return m_session && m_session->isSignedIn();
}

QString AccountPaneModel::identityTitle() const
{
    // Relies on isSignedIn() implying a current user, whose pointer is used without a further
    // check.
    return signedIn() ? m_session->currentUser()->displayName() : tr("Not signed in");
}

QString AccountPaneModel::identitySubtitle() const
{
    if (signedIn()) {
        const auto &email = m_session->currentUser()->email;
        if (email && !email->isEmpty())
            return *email;
    }
    return tr("Continue with Apple or Google in your browser to secure your account.");
}

QString AccountPaneModel::identityTrailing() const
{
    return signedIn() ? tr("Signed in") : tr("Sign in");
}

bool AccountPaneModel::hasBackendSession() const
{
    if (!m_keychain)
        return false;
    if (m_keychain->hasValidBackendAccessToken(accessTokenLeewaySeconds))
        return true;
    const auto refresh = m_keychain->backendRefreshToken();
    if (!refresh || refresh->isEmpty())
        return false;
    const auto expiresAt = m_keychain->backendRefreshTokenExpiresAt();
    // The access token is asked for with a leeway, the refresh token has none: one that expires at
    // 12:00:00 still counts at 11:59:59 and no longer at 12:00:00. A missing or invalid expiry
    // counts as expired.
    return expiresAt && expiresAt->isValid() && *expiresAt > m_clock.now();
}

bool AccountPaneModel::connectInFlight() const
{
    const Kind kind = phaseOf(m_webAuth).kind;
    // Success and Failed are not in flight, so connectAccount accepts a new attempt after either.
    return kind == Kind::Starting || kind == Kind::WaitingInBrowser || kind == Kind::Exchanging;
}

QString AccountPaneModel::connectTitle() const
{
    // Each kind is named and there is no default, so a compiler that checks enum switches can
    // point out a kind added later.
    switch (phaseOf(m_webAuth).kind) {
    case Kind::Starting:
        return tr("Opening browser…");
    case Kind::WaitingInBrowser:
        return tr("Waiting for browser…");
    case Kind::Exchanging:
        return tr("Finishing sign-in…");
    case Kind::Idle:
    case Kind::Success:
    case Kind::Failed:
        break;
    }
    return tr("Sign in with browser");
}

QString AccountPaneModel::connectSubtitle() const
{
    // Comes before the phase because connectAccount starts nothing while backend settings are
    // missing; the notice explains the idle row.
    if (!BackendDeployment::missingSettings().isEmpty())
        return BackendDeployment::notice();
    const WebAuthPhase phase = phaseOf(m_webAuth);
    if (phase.kind == Kind::Failed)
        return phase.message;
    if (phase.kind == Kind::WaitingInBrowser)
        return tr("Complete sign-in in your browser — you’ll come back here automatically.");
    return tr("Connect your real Apple/Google account. Your settings and voice profile stay on this computer and "
              "are claimed by your account — nothing is lost.");
}

QString AccountPaneModel::connectTrailing() const
{
    return connectInFlight() ? u"…"_s : tr("Sign in");
}

QString AccountPaneModel::deleteSubtitle() const
{
    if (m_deleteInFlight)
        return tr("Deleting…");
    return tr("Removes your account from the server and wipes every dictation, snippet, and note on this computer. "
              "Cannot be undone.");
}

QString AccountPaneModel::deleteTrailing() const
{
    // Tested before the running deletion: if the session ends midway, this reads "Sign in to
    // delete" while deleteSubtitle still says "Deleting…".
    if (!signedIn())
        return tr("Sign in to delete");
    return m_deleteInFlight ? tr("Working…") : tr("Delete");
}

void AccountPaneModel::connectAccount()
{
    // Without a backend the browser would open on nothing; the row says what to set instead.
    if (m_webAuth && !connectInFlight() && BackendDeployment::missingSettings().isEmpty())
        m_webAuth->start(std::nullopt);
}

void AccountPaneModel::signOut()
{
    if (!m_session)
        return;
    // The sign-in screen that follows says the user signed out, not that a session expired.
    if (SettingsStore *settings = CompanionServices::settings())
        settings->set(AccountSettings::signedOutByUser, true);
    // Comes last, so that whatever reacts to the end of the session already finds the flag stored.
    m_session->signOut(false);
}

bool AccountPaneModel::canDelete() const
{
    return signedIn() && !m_deleteInFlight;
}

void AccountPaneModel::runDelete()
{
    if (m_deleteInFlight)
        return;
    m_deleteError.clear();
    // Must be set before the coroutine is called. QCoro tasks start at once, so deleteAccount may
    // finish, and call finishDelete, before it returns; setting the flag afterwards would leave it
    // true for good.
    m_deleteInFlight = true;
    Q_EMIT changed();
    // The deletion can outlast the pane. The callback holds a QPointer instead of `this`, so a
    // late result for a destroyed model is dropped.
    QPointer<AccountPaneModel> self(this);
    QCoro::Task<> deleting = deleteAccount(m_session, m_store, [self](const QString &failure) {
        if (self)
            self->finishDelete(failure);
    });
    // Letting go of the task does not cancel it: QCoro runs a started coroutine to its end.
    Q_UNUSED(deleting);
}

void AccountPaneModel::dismissDeleteError()
{
    if (m_deleteError.isEmpty())
        return;
    m_deleteError.clear();
    Q_EMIT changed();
}

void AccountPaneModel::finishDelete(const QString &error)
{
    // Both fields change before the one signal, so a binding never sees the new failure together
    // with a deletion still in flight.
    m_deleteError = error;
    m_deleteInFlight = false;
    Q_EMIT changed();
}
