// The signed-in user as the whole application sees it, and its stored JSON form.
// Every record comes from the browser sign-in: the desktop offers no native Apple sign-in, so
// nothing here starts one.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

struct UserAccount {
    QString id;
    std::optional<QString> email;
    // Also the backend's display name.
    std::optional<QString> givenName;
    std::optional<QString> familyName;
    // When this record was first made on this machine.
    QDateTime createdAt;

    // The name shown in the account pane: both names, one of them, the e-mail's local part,
    // else "Nolvar user".
    [[nodiscard]] QString displayName() const;
    // The short name of the home page.
    [[nodiscard]] QString firstName() const;

    // Absent optional fields are left out; the date is ISO 8601 in whole seconds.
    [[nodiscard]] QJsonObject toJson() const;
    // None when "id" or "createdAt" is missing or has the wrong type.
    [[nodiscard]] static std::optional<UserAccount> fromJson(const QJsonObject &object);
    // The keychain item's text, and back; text that is not such an object gives none.
    [[nodiscard]] QString toJsonText() const;
    [[nodiscard]] static std::optional<UserAccount> fromJsonText(const QString &text);

    friend bool operator==(const UserAccount &, const UserAccount &) = default;
};
