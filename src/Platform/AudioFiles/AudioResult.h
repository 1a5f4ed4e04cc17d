// The outcome of an audio-file operation: its value, or the AudioFileError that stopped it.
#pragma once

#include "Platform/AudioFiles/AudioFileError.h"

#include <optional>
#include <utility>

template<typename T>
class AudioResult
{
public:
    AudioResult(T value) // NOLINT(google-explicit-constructor): a value is a success
        : m_value(std::move(value))
    {
    }
    AudioResult(AudioFileError error) // NOLINT(google-explicit-constructor): an error is a failure
        : m_error(std::move(error))
    {
    }

    [[nodiscard]] bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }

    // Only on success.
    [[nodiscard]] const T &value() const & { return *m_value; }
    [[nodiscard]] T &&value() && { return std::move(*m_value); }
    // Only on failure.
    [[nodiscard]] const AudioFileError &error() const { return *m_error; }

private:
    std::optional<T> m_value;
    std::optional<AudioFileError> m_error;
};
