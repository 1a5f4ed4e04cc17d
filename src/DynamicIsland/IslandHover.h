// Whether the pointer means to hover the island: it has to rest on it a moment before the island
// opens, and be away a little longer before it closes again.
#pragma once

#include "Core/Clock.h"
#include "DynamicIsland/IslandTimer.h"

#include <QObject>

#include <functional>

class IslandHover final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 enterMs = 100;
    static constexpr qint64 exitMs = 200;

    // `changed` follows each change of the intent.
    IslandHover(Clock &clock, std::function<void()> changed, QObject *parent = nullptr);

    [[nodiscard]] bool intent() const { return m_intent; }

    void enter();
    void exit();
    // No intent and nothing pending.
    void reset();

private:
    void setIntent(bool intent);

    Clock &m_clock;
    std::function<void()> m_changed;
    bool m_intent = false;
    IslandTimer m_enterTimer{m_clock, this};
    IslandTimer m_exitTimer{m_clock, this};
};
