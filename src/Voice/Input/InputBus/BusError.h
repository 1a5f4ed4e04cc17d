// What the input bus refuses or fails with, and the errors it wraps: the bus's own error value, or
// an engine error it passes on unchanged (an engine start error, the missing microphone permission).
#pragma once

#include "Diagnostics/AudioEngineGuard.h"

#include <QString>

#include <optional>
#include <variant>

class BusError
{
public:
    enum class Kind {
        vpioUnsupportedOnRoute,
        vpioLeaseUnavailable,
        tapInstallFailed,
        busNotRunning,
        busPausedForSleep,
    };

    [[nodiscard]] static BusError vpioUnsupportedOnRoute(QString reason) { return {Kind::vpioUnsupportedOnRoute, reason, {}}; }
    [[nodiscard]] static BusError vpioLeaseUnavailable(QString holderReason) { return {Kind::vpioLeaseUnavailable, holderReason, {}}; }
    [[nodiscard]] static BusError tapInstallFailed(AudioEngineError underlying) { return {Kind::tapInstallFailed, {}, underlying}; }
    [[nodiscard]] static BusError busNotRunning() { return {Kind::busNotRunning, {}, {}}; }
    [[nodiscard]] static BusError busPausedForSleep() { return {Kind::busPausedForSleep, {}, {}}; }

    [[nodiscard]] Kind kind() const { return m_kind; }
    // tapInstallFailed only.
    [[nodiscard]] const std::optional<AudioEngineError> &underlying() const { return m_underlying; }
    // The user-facing text, in the interface language where a translation exists.
    [[nodiscard]] QString errorDescription() const;

private:
    BusError(Kind kind, QString payload, std::optional<AudioEngineError> underlying)
        : m_kind(kind)
        , m_payload(std::move(payload))
        , m_underlying(std::move(underlying))
    {
    }

    Kind m_kind;
    QString m_payload;
    std::optional<AudioEngineError> m_underlying;
};

// The failure of a subscription or an engine start.
using BusFailure = std::variant<BusError, AudioEngineError>;

namespace BusErrors
{
inline constexpr char busDomain[] = "AudioInputBusService";
inline constexpr char permissionDomain[] = "NolvarBus";

// An error of the bus's own domain with one of its codes.
[[nodiscard]] AudioEngineError busError(int code, const QString &text);
// The wrapped binding, format and lease errors.
[[nodiscard]] BusError wrapped(int code, const QString &text);
[[nodiscard]] QString describe(const BusFailure &failure);
}
