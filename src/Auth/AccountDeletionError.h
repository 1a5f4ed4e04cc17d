// Why an account deletion stopped: no access token to ask the backend with, or the local
// records could not be erased after the backend account was gone.
#pragma once

#include <QString>

#include <exception>

class AccountDeletionError : public std::exception
{
public:
    static constexpr char domain[] = "Nolvar.UserSession";
    // No access token: the user must sign in again before the account can be deleted.
    static constexpr int notSignedInCode = 4001;
    // The backend account is gone but the local records stayed.
    static constexpr int recordsNotErasedCode = 4002;

    [[nodiscard]] static AccountDeletionError notSignedIn();
    [[nodiscard]] static AccountDeletionError recordsNotErased(const QString &storeMessage);

    [[nodiscard]] int code() const { return m_code; }
    [[nodiscard]] const QString &errorDescription() const { return m_description; }
    [[nodiscard]] const char *what() const noexcept override { return "AccountDeletionError"; }

private:
    AccountDeletionError(int code, QString description) : m_code(code), m_description(std::move(description)) { }

    int m_code;
    QString m_description;
};
