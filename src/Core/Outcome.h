// The outcome of an operation that can fail: its value, or the error that stopped it.
#pragma once

#include <optional>
#include <utility>

template<typename T, typename Error>
class Outcome
{
public:
    Outcome(T value) // NOLINT(google-explicit-constructor): a value is a success
        : m_value(std::move(value))
    {
    }
    Outcome(Error error) // NOLINT(google-explicit-constructor): an error is a failure
        : m_error(std::move(error))
    {
    }

    [[nodiscard]] bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }

    // Only on success.
    [[nodiscard]] const T &value() const & { return *m_value; }
    [[nodiscard]] T &value() & { return *m_value; }
    [[nodiscard]] T &&value() && { return std::move(*m_value); }
    // Only on failure.
    [[nodiscard]] const Error &error() const { return *m_error; }

private:
    std::optional<T> m_value;
    std::optional<Error> m_error;
};
