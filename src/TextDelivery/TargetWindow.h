// The exact window a dictation began in (its X window and the process that owns it, as the
// window says) and whether the user has brought another window forward since.
#pragma once

#include "Platform/Workspace/RunningApplication.h"

#include <memory>

class TargetWindow
{
public:
    // No window: nothing is ever delivered into it.
    TargetWindow() = default;
    // This window, with nobody watching what the user does next.
    [[nodiscard]] static TargetWindow of(const RunningApplication &window);

    [[nodiscard]] bool isKnown() const { return m_window.window != 0; }
    [[nodiscard]] const RunningApplication &window() const { return m_window; }
    [[nodiscard]] QString applicationID() const { return m_window.applicationID; }
    [[nodiscard]] qint64 processID() const { return m_window.processID; }
    // The same window of the same process: the X server hands a closed window's id to the next
    // client, so the id alone names nothing.
    [[nodiscard]] bool isWindow(const RunningApplication &other) const
    {
        return isKnown() && other.window == m_window.window && other.processID == m_window.processID;
    }
    // Only a tracker that recorded the window can tell; without one, never.
    [[nodiscard]] bool userChoseAnotherWindow() const { return m_userLeft && *m_userLeft; }

private:
    friend class TargetWindowTracker;

    RunningApplication m_window;
    // Shared with the tracker, which sets it once another window comes forward.
    std::shared_ptr<bool> m_userLeft;
};
