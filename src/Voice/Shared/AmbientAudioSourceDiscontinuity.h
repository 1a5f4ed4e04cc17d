// The record that tells every consumer of the ambient stream that the capture source changed under
// it: the sequence number, the cause, and the format captured after the change.
#pragma once

#include <QMetaType>
#include <QString>

struct AmbientAudioSourceDiscontinuity {
    // 1 for the first one after launch, then one more each time.
    quint64 revision = 0;
    QString reason;
    double sampleRate = 0;
    int channelCount = 0;
    // The sample format's common-format number: 1 for 32-bit float.
    quint32 commonFormat = 0;

    friend bool operator==(const AmbientAudioSourceDiscontinuity &, const AmbientAudioSourceDiscontinuity &) = default;
};

Q_DECLARE_METATYPE(AmbientAudioSourceDiscontinuity)
