// Where the push-to-talk recorder stands: idle, preparing, recording, stopped with its file and
// length, or failed with the message the user sees.
#pragma once

#include <QString>

class AudioRecorderState
{
public:
    enum class Kind { idle, preparing, recording, stopped, failed };

    AudioRecorderState() = default;
    [[nodiscard]] static AudioRecorderState idle() { return {}; }
    [[nodiscard]] static AudioRecorderState preparing() { return AudioRecorderState(Kind::preparing); }
    [[nodiscard]] static AudioRecorderState recording() { return AudioRecorderState(Kind::recording); }
    [[nodiscard]] static AudioRecorderState stopped(const QString &filePath, double durationSeconds);
    [[nodiscard]] static AudioRecorderState failed(const QString &message);

    [[nodiscard]] Kind kind() const { return m_kind; }
    // Only for stopped.
    [[nodiscard]] QString filePath() const { return m_text; }
    [[nodiscard]] double durationSeconds() const { return m_duration; }
    // Only for failed.
    [[nodiscard]] QString message() const { return m_text; }
    // For the event log: "idle", "stopped(<file>, 1.5)", "failed(<message>)"…
    [[nodiscard]] QString textForm() const;

    friend bool operator==(const AudioRecorderState &, const AudioRecorderState &) = default;

private:
    explicit AudioRecorderState(Kind kind, QString text = {}, double duration = 0)
        : m_kind(kind)
        , m_text(std::move(text))
        , m_duration(duration)
    {
    }

    Kind m_kind = Kind::idle;
    QString m_text;
    double m_duration = 0;
};
