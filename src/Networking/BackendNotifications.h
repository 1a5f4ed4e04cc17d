// The announcements of the backend clients that the application shell listens to.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

class BackendNotifications : public QObject
{
    Q_OBJECT

public:
    // "app.nolvar.Nolvar.userSessionTokenExchangeFailed"
    [[nodiscard]] static QString userSessionTokenExchangeFailedName();
    // The announcement's process-wide name: "app.nolvar.Nolvar." + its signal's name
    // ("userSessionDidEnd", "dictationDeniedNeedsSignIn", ...).
    [[nodiscard]] static QString nameOf(const char *signalName);
    // The key of the activation source in the sign-in-needed announcement.
    static constexpr char activationSourceKey[] = "activationSource";

    explicit BackendNotifications(QObject *parent = nullptr) : QObject(parent) { }

Q_SIGNALS:
    // The refresh token was refused for good and the stored tokens are gone.
    void userSessionTokenExchangeFailed();
    // Tokens were stored and the user signed in (browser sign-in or session restore).
    void userSessionDidExchangeTokens();
    // Sign-out or account deletion finished: nobody is signed in.
    void userSessionDidEnd();
    void accountDeletionWillBegin();
    void accountDeletionDidFail();
    // The sign-in gate refused a dictation start; `userInfo` holds "activationSource".
    void dictationDeniedNeedsSignIn(const QVariantMap &userInfo);
    // The gate refused a start because the keyring has not answered for the session yet.
    void dictationDeniedSessionUnknown(const QVariantMap &userInfo);
};
