// Whether the signed-in user has a session the backend accepts, as the companion window follows
// it; the application shell supplies it over the user session.
#pragma once

#include <QObject>

class SessionAvailability : public QObject
{
    Q_OBJECT

public:
    ~SessionAvailability() override = default;

    [[nodiscard]] virtual bool hasUsableBackendSession() const = 0;

Q_SIGNALS:
    void changed();

protected:
    explicit SessionAvailability(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
