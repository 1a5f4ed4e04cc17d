/*
 * Turns the account's signals into a single stateChanged and decides when a real session moves the
 * onboarding on. There are two ways out: a session found without an interactive sign-in goes
 * straight to the view model's auto-advance, while one that follows startProviderAuth is held for
 * signedInHoldMs so the card can be read. Account changes drive either path only after appeared()
 * has set m_observing. The getters compute their answer from the account and the view model at
 * each call, so all that is kept here is two flags and the timer id in m_hold.
 */
#include "Onboarding/Steps/SignUpStepModel.h"

#include "Auth/AuthSessionAvailabilityPolicy.h"
#include "Core/AccountSettings.h"
#include "Core/BackendDeployment.h"
#include "Core/SettingsStore.h"
#include "Core/Clock.h"
#include "DesignSystem/ServiceSlot.h"
#include "Onboarding/OnboardingAccount.h"
#include "Onboarding/OnboardingEnvironment.h"
#include "Onboarding/OnboardingViewModel.h"

using namespace Qt::StringLiterals;

SignUpStepModel::SignUpStepModel(QObject *parent)
    : QObject(parent)
{
}

SignUpStepModel::SignUpStepModel(OnboardingAccount &account, OnboardingViewModel &vm, QObject *parent)
    : QObject(parent)
{
    setAccount(&account);
    setVm(&vm);
}

void SignUpStepModel::componentComplete()
{
    // A model built in code already has its account and keeps it. setAccount connects without
    // disconnecting, so a second call with the same account would run each handler twice.
    if (m_account)
        return;
    if (OnboardingEnvironment *environment = ServiceSlot<OnboardingEnvironment>::instance())
        setAccount(&environment->services().account);
}

void SignUpStepModel::setAccount(OnboardingAccount *account)
{
    m_account = account;
    if (!account)
        return;
    connect(account, &OnboardingAccount::currentUserChanged, this, &SignUpStepModel::stateChanged);
    connect(account, &OnboardingAccount::currentUserIdChanged, this, [this] {
        // The settings are written before the signal because reentryReason reads them when the
        // view asks again.
        rememberSession();
        Q_EMIT stateChanged();
        if (m_observing)
            advanceAfterAuthStateChange();
    });
    // The user and the usable session may arrive in either order and hasRealSession needs both, so
    // each of the two signals tries to advance and the later one succeeds.
    connect(account, &OnboardingAccount::hasUsableBackendSessionChanged, this, [this] {
        rememberSession();
        Q_EMIT stateChanged();
        if (m_observing)
            advanceAfterAuthStateChange();
    });
    connect(account, &OnboardingAccount::phaseChanged, this, [this] {
        Q_EMIT stateChanged();
        if (m_observing && m_account && m_account->phase().kind == WebAuthPhase::Kind::Success)
            advanceAfterAuthStateChange();
    });
    Q_EMIT stateChanged();
}

void SignUpStepModel::setVm(OnboardingViewModel *vm)
{
    if (m_vm == vm)
        return;
    // Drops what the old view model still sends here; otherwise its changes would keep refreshing
    // this step.
    if (m_vm)
        disconnect(m_vm, nullptr, this, nullptr);
    m_vm = vm;
    if (vm)
        connect(vm, &OnboardingViewModel::isReauthEntryChanged, this, &SignUpStepModel::stateChanged);
    Q_EMIT stateChanged();
}

bool SignUpStepModel::hasRealSession() const
{
    if (!m_account)
        return false;
    return AuthSessionAvailabilityPolicy::canAdvanceOnboarding(m_account->currentUser().has_value(),
                                                               m_account->hasUsableBackendSession(), false);
}

bool SignUpStepModel::isReauthEntry() const
{
    return m_vm && m_vm->isReauthEntry();
}

// The order of the checks decides the answer. With hasSignedIn and signedOutByUser both true the
// result is "signedOut"; with only hasSignedIn true it is "expired"; with both false it is
// "signIn". A keyring that has not answered yet comes before all three, since the settings cannot
// tell that case apart.
QString SignUpStepModel::reentryReason() const
{
    const OnboardingEnvironment *environment = m_vm ? m_vm->environment() : nullptr;
    if (!environment)
        return u"signIn"_s;
    // Not signed out at all: the keyring has not given the stored session back yet.
    if (m_account && !m_account->isSessionKnown())
        return u"keyring"_s;
    const SettingsStore &settings = environment->services().settings;
    if (settings.get(AccountSettings::signedOutByUser))
        return u"signedOut"_s;
    return settings.get(AccountSettings::hasSignedIn) ? u"expired"_s : u"signIn"_s;
}

void SignUpStepModel::rememberSession()
{
    OnboardingEnvironment *environment = m_vm ? m_vm->environment() : nullptr;
    // Losing a session writes nothing, so hasSignedIn stays true and the loss can later be told as
    // "expired".
    if (!environment || !hasRealSession())
        return;
    SettingsStore &settings = environment->services().settings;
    settings.set(AccountSettings::hasSignedIn, true);
    settings.set(AccountSettings::signedOutByUser, false);
}

bool SignUpStepModel::showsCard() const
{
    return hasRealSession() && !isReauthEntry();
}

bool SignUpStepModel::isWorking() const
{
    if (!m_account)
        return false;
    const WebAuthPhase::Kind kind = m_account->phase().kind;
    // WaitingInBrowser does not count as working, so startProviderAuth still accepts a new try
    // while the browser is open.
    return kind == WebAuthPhase::Kind::Starting || kind == WebAuthPhase::Kind::Exchanging;
}

SignUpStepModel::Status SignUpStepModel::status() const
{
    if (!m_account)
        return Status::None;
    switch (m_account->phase().kind) {
    case WebAuthPhase::Kind::Starting:
        return Status::Opening;
    case WebAuthPhase::Kind::WaitingInBrowser:
        return Status::Waiting;
    case WebAuthPhase::Kind::Exchanging:
        return Status::Finishing;
    case WebAuthPhase::Kind::Failed:
        return Status::Failed;
    case WebAuthPhase::Kind::Idle:
    case WebAuthPhase::Kind::Success:
        break;
    }
    return Status::None;
}

QString SignUpStepModel::failureMessage() const
{
    if (!m_account || m_account->phase().kind != WebAuthPhase::Kind::Failed)
        return {};
    return m_account->phase().message;
}

double SignUpStepModel::buttonsOpacity() const
{
    // The || binds tighter than the ?:, so either condition alone gives 0.55.
    return isWorking() || !backendMissingNotice().isEmpty() ? workingOpacity : 1.0;
}

QString SignUpStepModel::backendMissingNotice() const
{
    if (!m_account || m_account->missingBackendSettings().isEmpty())
        return {};
    return BackendDeployment::notice();
}

bool SignUpStepModel::hasUser() const
{
    return m_account && m_account->currentUser().has_value();
}

QString SignUpStepModel::userName() const
{
    if (!m_account)
        return {};
    const std::optional<UserAccount> user = m_account->currentUser();
    return user ? user->displayName() : QString();
}

QString SignUpStepModel::userEmail() const
{
    if (!m_account)
        return {};
    const std::optional<UserAccount> user = m_account->currentUser();
    return user && user->email ? *user->email : QString();
}

void SignUpStepModel::appeared()
{
    // Signals that came before this call advanced nothing, so a session already present is tried
    // here; after the next line the signals take over.
    advanceFromStoredSessionIfNeeded();
    m_observing = true;
}

void SignUpStepModel::startProviderAuth(const QString &provider)
{
    if (!m_account || (m_vm && m_vm->isPreview()) || isWorking() || !backendMissingNotice().isEmpty())
        return;
    // Every key other than "apple" selects Google, an empty one included.
    const WebAuthProvider chosen = provider == u"apple"_s ? WebAuthProvider::Apple : WebAuthProvider::Google;
    // Set before start(), so that a signal sent from within that call already finds the
    // interactive path.
    m_startedInteractiveAuth = true;
    Q_EMIT stateChanged();
    m_account->start(chosen);
}

void SignUpStepModel::startOver()
{
    if (m_account)
        m_account->reset();
}

void SignUpStepModel::signOutForAccountSwitch()
{
    if (!m_account || (m_vm && m_vm->isPreview()))
        return;
    // The hold and the flag are cleared before the account is touched: a pending timer would
    // otherwise still call continueWithAccount, and signals from the sign-out would take the
    // interactive path.
    cancelHold();
    m_startedInteractiveAuth = false;
    Q_EMIT stateChanged();
    m_account->reset();
    m_account->signOutKeepingData();
}

void SignUpStepModel::continueWithAccount()
{
    // The session is checked at the moment of the call, so one lost during the hold is passed on
    // as false.
    if (m_vm)
        m_vm->advanceAfterInteractiveSignInIfNeeded(hasRealSession());
}

void SignUpStepModel::advanceFromStoredSessionIfNeeded()
{
    if (m_vm)
        m_vm->autoAdvanceFromStoredSignInIfNeeded(hasRealSession());
}

void SignUpStepModel::advanceAfterAuthStateChange()
{
    if (!m_startedInteractiveAuth) {
        advanceFromStoredSessionIfNeeded();
        return;
    }
    // One sign-in can bring a user id change, a session change and the Success phase, each of
    // which lands here. A non-zero m_hold means the timer is already running, so three signals
    // still give one move on.
    if (!hasRealSession() || m_hold)
        return;
    OnboardingEnvironment *environment = m_vm ? m_vm->environment() : nullptr;
    // Without an environment there is no clock to hold with, so the move happens at once.
    if (!environment) {
        continueWithAccount();
        return;
    }
    // The card says who signed in long enough to be read.
    m_hold = environment->services().clock.schedule(signedInHoldMs, this, [this] {
        // Cleared first, so that a later sign-in can schedule its own hold.
        m_hold = 0;
        continueWithAccount();
    });
}

void SignUpStepModel::cancelHold()
{
    OnboardingEnvironment *environment = m_vm ? m_vm->environment() : nullptr;
    if (m_hold && environment)
        environment->services().clock.cancel(m_hold);
    m_hold = 0;
}
