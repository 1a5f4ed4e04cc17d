// The user text of whatever a retried request failed with.
#pragma once

#include <QString>

#include <exception>

namespace RetryFailureText
{
[[nodiscard]] QString of(const std::exception_ptr &error);
}
