// The failures the AI service reports to users: an unreadable recording, a quiet microphone,
// an empty transcript and an unreachable transcription service.
#pragma once

#include <QString>
#include <QUrl>

#include <exception>

class AIServiceError : public std::exception
{
public:
    enum class Kind { AudioFileUnreadable, QuietMic, EmptyTranscript, NetworkUnavailable };

    [[nodiscard]] static AIServiceError audioFileUnreadable(const QUrl &file);
    [[nodiscard]] static AIServiceError quietMic(float rmsDbFs);
    [[nodiscard]] static AIServiceError emptyTranscript();
    [[nodiscard]] static AIServiceError networkUnavailable();

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] const QUrl &file() const { return m_file; }
    [[nodiscard]] float rmsDbFs() const { return m_rmsDbFs; }
    // The text users read, in the interface language.
    [[nodiscard]] QString errorDescription() const;
    [[nodiscard]] const char *what() const noexcept override { return "AIServiceError"; }

private:
    explicit AIServiceError(Kind kind) : m_kind(kind) { }

    Kind m_kind;
    QUrl m_file;
    float m_rmsDbFs = 0;
};
