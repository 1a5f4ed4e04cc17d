// The user text of whatever a backend or AI request failed with.
#pragma once

#include <QString>

#include <exception>
#include <optional>

namespace FailureText
{
// The error's own description; anything unknown reads as `unknown`, else as the network being
// unavailable.
[[nodiscard]] QString of(const std::exception_ptr &error, const std::optional<QString> &unknown = std::nullopt);
}
