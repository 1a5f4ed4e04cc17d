// The frame clock of one animated item: runs while the item is on screen (visible, in a shown
// window), the application is active and the user has not asked for less motion, and then calls
// for a frame every `interval` seconds of the design system's clock. Time is given in seconds
// since 1 January 2001, the reference the drawings' phases are written against. Held as a member
// of its item, so that it is gone before the item's own teardown reports any change.
#pragma once

#include "Core/Clock.h"
#include "DesignSystem/UiEnvironment.h"

#include <QObject>
#include <QPointer>

class QQuickItem;
class QQuickWindow;

class FrameTicker final : public QObject
{
    Q_OBJECT

public:
    explicit FrameTicker(QQuickItem &item);
    ~FrameTicker() override;

    // 0 stops the frames; the gate is still followed.
    void setInterval(double seconds);
    [[nodiscard]] double interval() const { return m_interval; }

    [[nodiscard]] bool onScreen() const { return m_onScreen; }
    [[nodiscard]] bool appActive() const;
    [[nodiscard]] bool reduceMotion() const;
    [[nodiscard]] bool underThermalPressure() const;
    // On screen, active and motion allowed: frames run.
    [[nodiscard]] bool running() const { return m_running; }
    // The time of the last frame (or of the ticker's creation before the first).
    [[nodiscard]] double time() const { return m_time; }

    [[nodiscard]] static double secondsSinceReference(const QDateTime &moment);

Q_SIGNALS:
    void frame(double time);
    void gateChanged();
    void thermalStateChanged();

private:
    void followWindow(QQuickWindow *window);
    void reconsider();
    void reschedule();

    QQuickItem &m_item;
    Clock &m_clock;
    QPointer<UiEnvironment> m_environment;
    QPointer<QQuickWindow> m_window;
    double m_interval = 0;
    double m_time = 0;
    bool m_onScreen = false;
    bool m_running = false;
    Clock::TimerId m_timer = 0;
};
