// The state a long-running service reports: running, not started, degraded, failed or fatal.
#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

class ServiceHealth
{
public:
    enum class Kind { Degraded, Failed, Fatal, NotStarted, Running };

    // Not started.
    ServiceHealth() = default;

    [[nodiscard]] static ServiceHealth degraded(const QString &reason);
    [[nodiscard]] static ServiceHealth failed(const QString &error, std::optional<double> retryInSeconds = std::nullopt);
    [[nodiscard]] static ServiceHealth fatal(const QString &error);
    [[nodiscard]] static ServiceHealth notStarted();
    [[nodiscard]] static ServiceHealth running();

    [[nodiscard]] Kind kind() const { return m_kind; }
    // The reason of `degraded` or the error of `failed` and `fatal`; empty otherwise.
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] std::optional<double> retryIn() const { return m_retryIn; }

    // Shown to the user, in the interface language.
    [[nodiscard]] QString displayLabel() const;
    // A fixed machine word for telemetry.
    [[nodiscard]] QString telemetryLabel() const;
    [[nodiscard]] bool isUserActionable() const { return m_kind == Kind::Failed; }

    friend bool operator==(const ServiceHealth &, const ServiceHealth &) = default;

private:
    ServiceHealth(Kind kind, QString text, std::optional<double> retryIn);

    Kind m_kind = Kind::NotStarted;
    QString m_text;
    std::optional<double> m_retryIn;
};

Q_DECLARE_METATYPE(ServiceHealth)
