// Why a bug report could not be assembled: still too large once everything that may go was left
// out, or a value that JSON cannot carry.
#pragma once

#include <QString>

#include <exception>

class BugReportError : public std::exception
{
public:
    enum class Kind { bodyTooLarge, notEncodable };

    // `bytes`: the size of the last encoding tried.
    [[nodiscard]] static BugReportError bodyTooLarge(qint64 bytes) { return BugReportError(Kind::bodyTooLarge, bytes); }
    [[nodiscard]] static BugReportError notEncodable() { return BugReportError(Kind::notEncodable, 0); }

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] qint64 bytes() const { return m_bytes; }
    // The text the user reads.
    [[nodiscard]] QString errorDescription() const
    {
        if (m_kind == Kind::notEncodable)
            return QStringLiteral("Bug report could not be encoded.");
        return QStringLiteral("Bug report is still too large after trimming (") + QString::number(m_bytes)
            + QStringLiteral(" bytes).");
    }
    [[nodiscard]] const char *what() const noexcept override { return "BugReportError"; }

private:
    BugReportError(Kind kind, qint64 bytes)
        : m_kind(kind)
        , m_bytes(bytes)
    {
    }

    Kind m_kind;
    qint64 m_bytes;
};
