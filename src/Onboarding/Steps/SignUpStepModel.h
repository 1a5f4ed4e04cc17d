// The Sign Up step's state over the account: which face shows (the signed-in card or the provider
// buttons), whether a sign-in is busy, what the status line says for the sign-in's phase, and when
// the onboarding moves on: once a real session exists, by whichever observation finds it first.
#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class OnboardingAccount;
class OnboardingViewModel;

class SignUpStepModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(OnboardingViewModel *vm READ vm WRITE setVm NOTIFY stateChanged)
    Q_PROPERTY(bool showsCard READ showsCard NOTIFY stateChanged)
    Q_PROPERTY(bool hasRealSession READ hasRealSession NOTIFY stateChanged)
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY stateChanged)
    Q_PROPERTY(double buttonsOpacity READ buttonsOpacity NOTIFY stateChanged)
    Q_PROPERTY(Status status READ status NOTIFY stateChanged)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY stateChanged)
    Q_PROPERTY(bool isReauthEntry READ isReauthEntry NOTIFY stateChanged)
    // Why a finished onboarding is back at sign-in: "signedOut" (the user chose to), "expired" (a
    // session this computer had was lost) or "signIn" (no sign-in is known here).
    Q_PROPERTY(QString reentryReason READ reentryReason NOTIFY stateChanged)
    Q_PROPERTY(bool hasUser READ hasUser NOTIFY stateChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY stateChanged)
    Q_PROPERTY(QString userEmail READ userEmail NOTIFY stateChanged)
    Q_PROPERTY(bool startedInteractiveAuth READ startedInteractiveAuth NOTIFY stateChanged)
    // No sign-in can work in this copy: the buttons are off and this says what to set instead.
    Q_PROPERTY(QString backendMissingNotice READ backendMissingNotice NOTIFY stateChanged)

public:
    // The status line under the buttons: nothing, opening the browser, waiting for the browser
    // (with the "Start over" link), finishing, or the failure's own message.
    enum class Status { None, Opening, Waiting, Finishing, Failed };
    Q_ENUM(Status)

    static constexpr double workingOpacity = 0.55;
    // How long the card shows the account a sign-in brought before the onboarding moves on.
    static constexpr qint64 signedInHoldMs = 1500;

    // For QML: the account comes from the host's onboarding services.
    explicit SignUpStepModel(QObject *parent = nullptr);
    SignUpStepModel(OnboardingAccount &account, OnboardingViewModel &vm, QObject *parent = nullptr);

    [[nodiscard]] OnboardingViewModel *vm() const { return m_vm; }
    void setVm(OnboardingViewModel *vm);

    // A user and a session the backend accepts; a user alone, or a token alone, is not one.
    [[nodiscard]] bool hasRealSession() const;
    [[nodiscard]] bool showsCard() const;
    [[nodiscard]] bool isWorking() const;
    // Dimmed while a sign-in is busy and while none can start.
    [[nodiscard]] double buttonsOpacity() const;
    [[nodiscard]] Status status() const;
    [[nodiscard]] QString failureMessage() const;
    [[nodiscard]] bool isReauthEntry() const;
    [[nodiscard]] QString reentryReason() const;
    [[nodiscard]] bool hasUser() const;
    [[nodiscard]] QString userName() const;
    [[nodiscard]] QString userEmail() const;
    [[nodiscard]] bool startedInteractiveAuth() const { return m_startedInteractiveAuth; }
    // Empty when the backend is configured.
    [[nodiscard]] QString backendMissingNotice() const;

    // The step came on screen: a session that is already there moves on (once per onboarding),
    // and from now on changes of the session and the phase are followed.
    Q_INVOKABLE void appeared();
    // "apple" or "google".
    Q_INVOKABLE void startProviderAuth(const QString &provider);
    Q_INVOKABLE void startOver();
    Q_INVOKABLE void signOutForAccountSwitch();
    // The card's Continue.
    Q_INVOKABLE void continueWithAccount();
    // The frame's primary action.
    Q_INVOKABLE void advanceFromStoredSessionIfNeeded();

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void stateChanged();

private:
    // A real session is here: the next return to sign-in is an expiry unless the user signs out.
    void rememberSession();
    void setAccount(OnboardingAccount *account);
    void advanceAfterAuthStateChange();
    void cancelHold();

    QPointer<OnboardingAccount> m_account;
    QPointer<OnboardingViewModel> m_vm;
    bool m_startedInteractiveAuth = false;
    bool m_observing = false;
    // The pending move on after an interactive sign-in, while the card shows the account.
    quint64 m_hold = 0;
};
