// Hover with a delay: `shown` turns true once the pointer has rested `delay` ms over the view and
// false the moment it leaves. Re-entering starts the wait afresh.
#pragma once

#include "Core/Clock.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class HoverIntent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hovered READ hovered WRITE setHovered NOTIFY hoveredChanged)
    Q_PROPERTY(int delay READ delay WRITE setDelay NOTIFY delayChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    explicit HoverIntent(QObject *parent = nullptr);
    ~HoverIntent() override;

    [[nodiscard]] bool hovered() const { return m_hovered; }
    void setHovered(bool hovered);
    [[nodiscard]] int delay() const { return m_delay; }
    void setDelay(int delay);
    [[nodiscard]] bool shown() const { return m_shown; }

Q_SIGNALS:
    void hoveredChanged();
    void delayChanged();
    void shownChanged();

private:
    void setShown(bool shown);
    void cancelPending();

    Clock &m_clock;
    bool m_hovered = false;
    int m_delay = 450;
    bool m_shown = false;
    Clock::TimerId m_pending = 0;
};
