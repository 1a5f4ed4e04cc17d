// The phase of the current dictation as every window, overlay and service reads it.
#pragma once

#include <QMetaType>
#include <QString>

class DictationPhase
{
public:
    // Also the order that hashes and textual forms use.
    enum class Kind { idle, listening, processing, result, error };

    DictationPhase() = default; // idle

    [[nodiscard]] static DictationPhase idle() { return {}; }
    [[nodiscard]] static DictationPhase listening(double elapsed, float level);
    [[nodiscard]] static DictationPhase processing();
    [[nodiscard]] static DictationPhase result(const QString &transcript, const QString &polished);
    [[nodiscard]] static DictationPhase error(const QString &message);

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] bool is(Kind kind) const { return m_kind == kind; }
    // Seconds recorded and input level of `listening`; 0 otherwise.
    [[nodiscard]] double elapsed() const { return m_elapsed; }
    [[nodiscard]] float level() const { return m_level; }
    [[nodiscard]] QString transcript() const { return m_transcript; }
    [[nodiscard]] QString polished() const { return m_polished; }
    // The text shown to the user in `error`.
    [[nodiscard]] QString message() const { return m_message; }

    // Stable and readable, for event payloads: "idle", "listening(1.20, 0.50)", "error(…)".
    [[nodiscard]] QString description() const;

    friend bool operator==(const DictationPhase &, const DictationPhase &) = default;

private:
    Kind m_kind = Kind::idle;
    double m_elapsed = 0;
    float m_level = 0;
    QString m_transcript;
    QString m_polished;
    QString m_message;
};

[[nodiscard]] size_t qHash(const DictationPhase &phase, size_t seed = 0);

Q_DECLARE_METATYPE(DictationPhase)
