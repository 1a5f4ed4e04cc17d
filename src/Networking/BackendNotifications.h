// The announcements of the backend clients that the application shell listens to.
#pragma once

#include <QObject>
#include <QString>

class BackendNotifications : public QObject
{
    Q_OBJECT

public:
    // "app.nolvar.Nolvar.userSessionTokenExchangeFailed"
    [[nodiscard]] static QString userSessionTokenExchangeFailedName();

    explicit BackendNotifications(QObject *parent = nullptr) : QObject(parent) { }

Q_SIGNALS:
    // The refresh token was refused for good and the stored tokens are gone.
    void userSessionTokenExchangeFailed();
};
