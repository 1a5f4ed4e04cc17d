// Where the keyboard-mode capture stands: recording from a source, stopped with its file and
// length, failed with the message the user sees, or idle.
#pragma once

#include "Voice/Input/Capture/CaptureSource.h"

#include <QString>

class HotkeyCaptureState
{
public:
    enum class Kind { recording, stopped, failed, idle };

    HotkeyCaptureState() = default;
    [[nodiscard]] static HotkeyCaptureState idle() { return {}; }
    [[nodiscard]] static HotkeyCaptureState recording(CaptureSource source);
    [[nodiscard]] static HotkeyCaptureState stopped(const QString &filePath, double durationSeconds);
    [[nodiscard]] static HotkeyCaptureState failed(const QString &message);

    [[nodiscard]] Kind kind() const { return m_kind; }
    // Only for recording.
    [[nodiscard]] CaptureSource source() const { return m_source; }
    // Only for stopped.
    [[nodiscard]] QString filePath() const { return m_text; }
    [[nodiscard]] double durationSeconds() const { return m_duration; }
    // Only for failed.
    [[nodiscard]] QString message() const { return m_text; }
    // For the event log: "idle", "recording(ambient_hot)", "stopped(<file>, 1.5)", "failed(<message>)".
    [[nodiscard]] QString textForm() const;

    friend bool operator==(const HotkeyCaptureState &, const HotkeyCaptureState &) = default;

private:
    Kind m_kind = Kind::idle;
    CaptureSource m_source = CaptureSource::ambientHot;
    QString m_text;
    double m_duration = 0;
};
