// A recognised voice command that could not be carried out, thrown to the dictation that offered
// it; what() is the message the user reads.
#pragma once

#include "VoiceCommands/VoiceCommandExecutionError.h"

#include <QByteArray>

#include <exception>

class VoiceCommandFailure final : public std::exception
{
public:
    explicit VoiceCommandFailure(VoiceCommandExecutionError error)
        : m_error(std::move(error))
        , m_message(m_error.errorDescription().toUtf8())
    {
    }

    [[nodiscard]] const VoiceCommandExecutionError &error() const { return m_error; }
    [[nodiscard]] const char *what() const noexcept override { return m_message.constData(); }

private:
    VoiceCommandExecutionError m_error;
    QByteArray m_message;
};
