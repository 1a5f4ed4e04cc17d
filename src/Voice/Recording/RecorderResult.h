// The outcome of a recorder operation: its value, or the AudioRecorderError that refused it.
#pragma once

#include "Voice/Recording/AudioRecorderError.h"

#include <optional>
#include <variant>

template <typename T>
class RecorderResult
{
public:
    RecorderResult(T value) // NOLINT(google-explicit-constructor): a value is a success
        : m_outcome(std::move(value))
    {
    }
    RecorderResult(AudioRecorderError error) // NOLINT(google-explicit-constructor): an error is a failure
        : m_outcome(std::move(error))
    {
    }

    [[nodiscard]] bool ok() const { return std::holds_alternative<T>(m_outcome); }
    explicit operator bool() const { return ok(); }
    // Only on success.
    [[nodiscard]] const T &value() const { return std::get<T>(m_outcome); }
    // Only on failure.
    [[nodiscard]] const AudioRecorderError &error() const { return std::get<AudioRecorderError>(m_outcome); }

private:
    std::variant<T, AudioRecorderError> m_outcome;
};
