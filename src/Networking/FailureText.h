// The user text of whatever a backend or AI request failed with.
#pragma once

#include <QString>

#include <exception>

namespace FailureText
{
// The error's own description; anything unknown reads as the network being unavailable.
[[nodiscard]] QString of(const std::exception_ptr &error);
}
