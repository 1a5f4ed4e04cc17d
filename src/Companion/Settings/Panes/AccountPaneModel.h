// The Account pane: who is signed in, the browser sign-in while this computer has no usable
// backend session, sign-out, and the deletion of the account data after a confirmation, with its
// progress and its failure.
#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class Clock;
class KeychainStorage;
class ModelContainer;
class UserSession;
class WebAuthCoordinator;

class AccountPaneModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    Q_PROPERTY(QString identityTitle READ identityTitle NOTIFY changed)
    Q_PROPERTY(QString identitySubtitle READ identitySubtitle NOTIFY changed)
    Q_PROPERTY(QString identityTrailing READ identityTrailing NOTIFY changed)
    // The connect group shows while the stored tokens make no usable backend session.
    Q_PROPERTY(bool showConnect READ showConnect NOTIFY changed)
    Q_PROPERTY(QString connectTitle READ connectTitle NOTIFY changed)
    Q_PROPERTY(QString connectSubtitle READ connectSubtitle NOTIFY changed)
    Q_PROPERTY(QString connectTrailing READ connectTrailing NOTIFY changed)
    Q_PROPERTY(bool connectInFlight READ connectInFlight NOTIFY changed)
    Q_PROPERTY(bool deleteInFlight READ deleteInFlight NOTIFY changed)
    Q_PROPERTY(QString deleteSubtitle READ deleteSubtitle NOTIFY changed)
    Q_PROPERTY(QString deleteTrailing READ deleteTrailing NOTIFY changed)
    // Why the last deletion failed; empty when none failed or the user dismissed it.
    Q_PROPERTY(QString deleteError READ deleteError NOTIFY changed)

public:
    static constexpr double accessTokenLeewaySeconds = 30;

    explicit AccountPaneModel(QObject *parent = nullptr);
    AccountPaneModel(UserSession *session, WebAuthCoordinator *webAuth, KeychainStorage *keychain,
                     ModelContainer *store, Clock &clock, QObject *parent = nullptr);

    [[nodiscard]] bool signedIn() const;
    [[nodiscard]] QString identityTitle() const;
    [[nodiscard]] QString identitySubtitle() const;
    [[nodiscard]] QString identityTrailing() const;
    [[nodiscard]] bool showConnect() const { return !hasBackendSession(); }
    [[nodiscard]] QString connectTitle() const;
    [[nodiscard]] QString connectSubtitle() const;
    [[nodiscard]] QString connectTrailing() const;
    [[nodiscard]] bool connectInFlight() const;
    [[nodiscard]] bool deleteInFlight() const { return m_deleteInFlight; }
    [[nodiscard]] QString deleteSubtitle() const;
    [[nodiscard]] QString deleteTrailing() const;
    [[nodiscard]] QString deleteError() const { return m_deleteError; }

    // An access token good for 30 more seconds, or a refresh token whose stored expiry is ahead.
    [[nodiscard]] bool hasBackendSession() const;

    // Starts a browser sign-in with no provider chosen; ignored while one is on its way.
    Q_INVOKABLE void connectAccount();
    Q_INVOKABLE void signOut();
    // Whether the confirmation may be shown: signed in and no deletion running.
    Q_INVOKABLE bool canDelete() const;
    // The confirmation's "Delete".
    Q_INVOKABLE void runDelete();
    Q_INVOKABLE void dismissDeleteError();

Q_SIGNALS:
    void changed();

private:
    void finishDelete(const QString &error);

    QPointer<UserSession> m_session;
    QPointer<WebAuthCoordinator> m_webAuth;
    QPointer<KeychainStorage> m_keychain;
    QPointer<ModelContainer> m_store;
    Clock &m_clock;
    bool m_deleteInFlight = false;
    QString m_deleteError;
};
