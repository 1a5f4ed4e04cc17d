// Whether a capture that hears the microphone now needs its audio in short cycles: a recording
// whose end must not lose its last words does; listening in silence does not, and longer cycles
// let every thread downstream of the capture wake less often.
#pragma once

#include <QObject>

class CaptureLatencyDemand final : public QObject
{
    Q_OBJECT

public:
    static constexpr int shortCycleMs = 20;
    static constexpr int relaxedCycleMs = 100;

    using QObject::QObject;

    void setLowLatencyNeeded(bool needed);
    [[nodiscard]] bool isLowLatencyNeeded() const { return m_needed; }
    [[nodiscard]] int cycleMs() const { return m_needed ? shortCycleMs : relaxedCycleMs; }

Q_SIGNALS:
    void cycleChanged(int milliseconds);

private:
    bool m_needed = false;
};
