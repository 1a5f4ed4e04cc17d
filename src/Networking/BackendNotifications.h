// The process-wide announcements of the backend clients that the application shell listens to.
#pragma once

#include <QObject>
#include <QString>

class BackendNotifications : public QObject
{
    Q_OBJECT

public:
    // "app.nolvar.Nolvar.userSessionTokenExchangeFailed"
    [[nodiscard]] static QString userSessionTokenExchangeFailedName();

    static BackendNotifications &shared();

Q_SIGNALS:
    // The refresh token was refused for good and the stored tokens are gone.
    void userSessionTokenExchangeFailed();

private:
    BackendNotifications() = default;
};
