// The outcome of a bus operation: its value, or the failure that stopped it.
#pragma once

#include "Voice/InputBus/BusError.h"

#include <optional>
#include <utility>

template<typename T>
class BusResult
{
public:
    BusResult(T value) // NOLINT(google-explicit-constructor): a value is a success
        : m_value(std::move(value))
    {
    }
    BusResult(BusError error) // NOLINT(google-explicit-constructor): an error is a failure
        : m_failure(std::move(error))
    {
    }
    BusResult(AudioEngineError error) // NOLINT(google-explicit-constructor): an error is a failure
        : m_failure(std::move(error))
    {
    }
    BusResult(BusFailure failure) // NOLINT(google-explicit-constructor): an error is a failure
        : m_failure(std::move(failure))
    {
    }

    [[nodiscard]] bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }

    // Only on success.
    [[nodiscard]] T &value() & { return *m_value; }
    [[nodiscard]] T &&value() && { return std::move(*m_value); }
    // Only on failure.
    [[nodiscard]] const BusFailure &failure() const { return *m_failure; }
    [[nodiscard]] QString errorDescription() const { return BusErrors::describe(*m_failure); }

private:
    std::optional<T> m_value;
    std::optional<BusFailure> m_failure;
};

// Success or failure only.
struct BusDone {
};
