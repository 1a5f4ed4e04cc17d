// Who is signed in, as far as the home page greets them; the application shell supplies it over
// the user session.
#pragma once

#include <QObject>
#include <QString>

#include <optional>

class SignedInUser : public QObject
{
    Q_OBJECT

public:
    ~SignedInUser() override = default;

    // Absent while nobody is signed in.
    [[nodiscard]] virtual std::optional<QString> firstName() const = 0;

protected:
    explicit SignedInUser(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
