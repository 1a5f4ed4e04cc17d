// Why a retry of a failed dictation step did not deliver, with the text the user is shown.
#pragma once

#include <QString>

#include <exception>

class RetryError final : public std::exception
{
public:
    enum class Kind { targetAppNotForeground, operationFailed, nonRetryable, audioMissing };

    [[nodiscard]] static RetryError targetAppNotForeground(const QString &host) { return {Kind::targetAppNotForeground, host}; }
    [[nodiscard]] static RetryError operationFailed(const QString &text) { return {Kind::operationFailed, text}; }
    [[nodiscard]] static RetryError nonRetryable() { return {Kind::nonRetryable, {}}; }
    [[nodiscard]] static RetryError audioMissing() { return {Kind::audioMissing, {}}; }

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] QString errorDescription() const;
    [[nodiscard]] const char *what() const noexcept override { return "retry failed"; }

private:
    RetryError(Kind kind, QString detail)
        : m_kind(kind)
        , m_detail(std::move(detail))
    {
    }

    Kind m_kind;
    // The host that did not come forward, or the failure's own text.
    QString m_detail;
};
