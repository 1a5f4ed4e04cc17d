// What the listening modes, the launch order and readiness need of owner-voice verification:
// whether a voiceprint is enrolled, and the clock its warm-up counts from.
#pragma once

#include <QObject>

class SpeakerVerifierService : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // At least one owner voice template is stored.
    [[nodiscard]] virtual bool isEnrolled() const = 0;

    // Sets the process-start time once; later calls keep the first.
    static void recordProcessLaunch();
    // The owner-voice threshold as stored values may hold it: finite values clamped to 0.70–0.95,
    // anything else 0.74.
    [[nodiscard]] static double sanitizedThreshold(double threshold);

Q_SIGNALS:
    void enrolledChanged();
};
