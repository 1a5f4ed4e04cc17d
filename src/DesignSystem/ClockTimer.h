// A repeating timer on the design system's clock, for decorations that step on a fixed beat
// whether or not they may move: each tick decides for itself.
#pragma once

#include "Core/Clock.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ClockTimer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)

public:
    explicit ClockTimer(QObject *parent = nullptr);
    ~ClockTimer() override;

    [[nodiscard]] int interval() const { return m_interval; }
    void setInterval(int ms);
    [[nodiscard]] bool running() const { return m_running; }
    void setRunning(bool running);

Q_SIGNALS:
    void triggered();
    void intervalChanged();
    void runningChanged();

private:
    void reschedule();

    Clock &m_clock;
    int m_interval = 1000;
    bool m_running = false;
    Clock::TimerId m_timer = 0;
};
