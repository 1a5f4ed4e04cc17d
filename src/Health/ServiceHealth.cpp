/*
 * Builds health values through named factories and renders them as a translated label or an
 * untranslated telemetry word. The full constructor is private, so the factories decide which
 * fields a kind carries: only failed() can hold a retry delay, and running() and notStarted() have
 * no text.
 */
#include "Health/ServiceHealth.h"

#include <QCoreApplication>

#include <cmath>

using namespace Qt::StringLiterals;

ServiceHealth::ServiceHealth(Kind kind, QString text, std::optional<double> retryIn)
    : m_kind(kind)
    , m_text(std::move(text))
    , m_retryIn(retryIn)
{
}

ServiceHealth ServiceHealth::degraded(const QString &reason)
{
    return {Kind::Degraded, reason, std::nullopt};
}

ServiceHealth ServiceHealth::failed(const QString &error, std::optional<double> retryInSeconds)
{
    return {Kind::Failed, error, retryInSeconds};
}

ServiceHealth ServiceHealth::fatal(const QString &error)
{
    return {Kind::Fatal, error, std::nullopt};
}

ServiceHealth ServiceHealth::notStarted()
{
    // The member initialisers supply NotStarted, so this equals a default-constructed value.
    return {};
}

ServiceHealth ServiceHealth::running()
{
    return {Kind::Running, {}, std::nullopt};
}

QString ServiceHealth::displayLabel() const
{
    switch (m_kind) {
    case Kind::Degraded:
        return QCoreApplication::translate("ServiceHealth", "Degraded: %1").arg(m_text);
    case Kind::Failed: {
        // A delay that is not a finite number of whole seconds in 64 bits is left out of the label.
        constexpr double int64Limit = 9223372036854775807.0;
        // As a double the limit rounds up to 2^63, the first value qint64 cannot hold, hence the
        // strict comparison. Casting NaN, an infinity or an out-of-range number would be undefined
        // behaviour.
        if (m_retryIn && std::isfinite(*m_retryIn) && std::fabs(*m_retryIn) < int64Limit) {
            // Truncation goes towards zero: 2.9 shows as 2s and 0.4 as 0s.
            const auto seconds = static_cast<qint64>(std::trunc(*m_retryIn));
            // The number is filled in first, so a "%1" inside the error text is not mistaken for
            // its placeholder.
            return QCoreApplication::translate("ServiceHealth", "Failed (retry in %1s): %2").arg(seconds).arg(m_text);
        }
        return QCoreApplication::translate("ServiceHealth", "Failed: %1").arg(m_text);
    }
    case Kind::Fatal:
        return QCoreApplication::translate("ServiceHealth", "Fatal: %1").arg(m_text);
    case Kind::NotStarted:
        return QCoreApplication::translate("ServiceHealth", "Not started");
    case Kind::Running:
        return QCoreApplication::translate("ServiceHealth", "Running");
    }
    return {};
}

QString ServiceHealth::telemetryLabel() const
{
    switch (m_kind) {
    case Kind::Degraded:
        return u"degraded"_s;
    case Kind::Failed:
        return u"failed"_s;
    case Kind::Fatal:
        return u"fatal"_s;
    case Kind::NotStarted:
        return u"not_started"_s;
    case Kind::Running:
        return u"running"_s;
    }
    return {};
}
