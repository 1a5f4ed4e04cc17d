// What an application profile can do on voice command, and its stored name.
#pragma once

#include <QHashFunctions>
#include <QString>

#include <optional>

enum class CapabilityKind { chatSwitch };

namespace CapabilityKinds
{
// "chat_switch".
[[nodiscard]] QString rawValue(CapabilityKind kind);
// Only the exact raw value of a kind is one; any other text is none.
[[nodiscard]] std::optional<CapabilityKind> fromRawValue(const QString &raw);
}

[[nodiscard]] inline size_t qHash(CapabilityKind kind, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<int>(kind), seed);
}
