// The desktop's running applications: which one is in front, finding one by id, bringing it forward.
#pragma once

#include "Platform/Workspace/RunningApplication.h"
#include "Platform/Workspace/WorkspaceWindow.h"

#include <QList>
#include <QObject>

#include <optional>

class Workspace : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The application whose window is active now; none when no window is.
    [[nodiscard]] virtual std::optional<RunningApplication> frontmostApplication() = 0;
    // The first running application with this id; none when it is not running.
    [[nodiscard]] virtual std::optional<RunningApplication> runningApplication(const QString &applicationID) = 0;
    // Every running application with a window, once each (its first window), in the window
    // manager's order.
    [[nodiscard]] virtual QList<RunningApplication> runningApplications() = 0;
    // The application owning this window; none once it is no longer one of the desktop's windows.
    [[nodiscard]] virtual std::optional<RunningApplication> applicationOfWindow(quint64 window) = 0;
    // Un-minimises, activates and raises the application's window; false when it could not be asked.
    virtual bool activate(const RunningApplication &application) = 0;
    // The active window's placement; none when no window is active or it cannot be read.
    [[nodiscard]] virtual std::optional<WorkspaceWindow> activeWindowFrame() { return std::nullopt; }
    // The viewable application windows, bottom to top.
    [[nodiscard]] virtual QList<WorkspaceWindow> stackedWindowFrames() { return {}; }

Q_SIGNALS:
    // A window the user works in became active (a notification or a panel in front for a moment is
    // none); its application may have an empty id.
    void applicationActivated(const RunningApplication &application);
    // The user switched to another virtual desktop.
    void currentDesktopChanged();
    // The window manager put its windows in another order: one was raised, mapped or went full
    // screen, and may now cover a window kept on top by hand.
    void windowsRestacked();
};
