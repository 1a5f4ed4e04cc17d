// Whether a full-screen window shows on a screen: the active window's full-screen state first,
// then the stacking list of the active application's windows, with one short-lived cached answer.
// Windows and screens are compared in one space, so every monitor answers alike.
#pragma once

#include "Core/Clock.h"

#include <QRectF>

#include <optional>

class Workspace;

class IslandFullscreenProbe
{
public:
    // A cached answer serves the same screen for this long.
    static constexpr qint64 cacheMs = 1'500;
    // While this process is in front its own windows are never judged: a cached answer this
    // young stands in.
    static constexpr qint64 ownApplicationCacheMs = 3'000;

    IslandFullscreenProbe(Workspace &workspace, Clock &clock, qint64 ownProcessID);

    [[nodiscard]] bool hasFullscreenWindow(const QRectF &screen);
    void invalidate() { m_cache.reset(); }

private:
    struct Answer {
        QRectF screen;
        qint64 at = 0;
        bool result = false;
    };

    // None: undecided, the stacking list decides.
    [[nodiscard]] std::optional<bool> activeWindowAnswer(const QRectF &screen);
    [[nodiscard]] bool stackingAnswer(const QRectF &screen, std::optional<qint64> frontProcess);
    [[nodiscard]] std::optional<bool> cached(const QRectF &screen, qint64 maxAgeMs) const;
    bool remember(const QRectF &screen, bool result);

    Workspace &m_workspace;
    Clock &m_clock;
    qint64 m_ownProcessID;
    std::optional<Answer> m_cache;
};
