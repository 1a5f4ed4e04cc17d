// What the island reads of always-on dictation: whether it is warming up its capture and whether
// an utterance is being recorded now. The always-on coordinator provides it.
#pragma once

#include <QObject>

class IslandContinuousCapture : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Always-on listening is engaged but its capture is not ready yet.
    [[nodiscard]] virtual bool isWarming() const = 0;
    // An always-on utterance is being recorded.
    [[nodiscard]] virtual bool isCapturing() const = 0;

Q_SIGNALS:
    void isWarmingChanged();
    void isCapturingChanged();
};
