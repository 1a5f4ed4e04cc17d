// How a microphone that raises no error can still be dead: digital silence or a dead Bluetooth carrier.
#pragma once

#include <QString>

#include <optional>

enum class DeadInputKind { none, digitalSilence, bluetoothDeadCarrier };

namespace DeadInputKinds
{
// "none", "digitalSilence", "bluetoothDeadCarrier".
[[nodiscard]] QString rawValue(DeadInputKind kind);
// Exact match; none for any other text.
[[nodiscard]] std::optional<DeadInputKind> fromRaw(const QString &raw);
}
