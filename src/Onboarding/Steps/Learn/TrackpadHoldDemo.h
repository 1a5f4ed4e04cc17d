// The touchpad lesson's practice area: a recogniser that turns pointer presses into click, hold
// and release (a hold is the second press of a double-click, a press kept down for 280 ms, or a
// drag), and the four-stage demo that walks those events, says what to do next, and reports the
// start and the end of a hold. It works inside the practice area only; the system-wide pointer
// trigger is another thing. GUI thread only.
#pragma once

#include "Core/Clock.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

class TrackpadHoldDemo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString stage READ stageName NOTIFY stageChanged)
    Q_PROPERTY(QString helperText READ helperText NOTIFY stageChanged)

public:
    enum class Event { click, hold, release };
    enum class Stage { idle, clicked, holding, released };

    static constexpr qint64 holdDelayMs = 280;
    static constexpr qint64 resetDelayMs = 1800;

    // For QML: the host's onboarding clock (the system clock without one).
    explicit TrackpadHoldDemo(QObject *parent = nullptr);
    explicit TrackpadHoldDemo(Clock &clock, QObject *parent = nullptr);
    ~TrackpadHoldDemo() override;

    [[nodiscard]] Stage stage() const { return m_stage; }
    [[nodiscard]] QString stageName() const;
    [[nodiscard]] QString helperText() const;

    // The recogniser: a press with the platform's click count, a drag while pressed, the release.
    Q_INVOKABLE void press(int clickCount);
    Q_INVOKABLE void drag();
    Q_INVOKABLE void release();
    // The demo's stage machine, fed by the recogniser.
    void handle(Event event);

Q_SIGNALS:
    void stageChanged();
    // A hold began in the practice area; it ended.
    void holdStarted();
    void holdEnded();

private:
    void cancelTimer(std::optional<Clock::TimerId> &timer);

    Clock &m_clock;
    Stage m_stage = Stage::idle;
    bool m_didHold = false;
    std::optional<Clock::TimerId> m_holdTimer;
    std::optional<Clock::TimerId> m_resetTimer;
};
