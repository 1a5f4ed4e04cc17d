// A speech start or end the voice-activity detector reported, at a sample of its 16 kHz stream.
#pragma once

#include <QMetaType>

#include <optional>

struct VoiceActivityEvent {
    enum class Kind { speechStart, speechEnd };
    Kind kind = Kind::speechStart;
    qint64 sampleIndex = 0;
    // Seconds into the stream; the service does not ask for it.
    std::optional<double> time;

    friend bool operator==(const VoiceActivityEvent &, const VoiceActivityEvent &) = default;
};

Q_DECLARE_METATYPE(VoiceActivityEvent)
