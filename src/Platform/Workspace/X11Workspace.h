// The workspace of an EWMH window manager: the active window, its GTK application id, WM_CLASS
// and process, and the desktop entry they match.
#pragma once

#include "Platform/Workspace/DesktopEntry.h"
#include "Platform/Workspace/Workspace.h"

#include <QList>

class X11Connection;

class X11Workspace final : public Workspace
{
    Q_OBJECT

public:
    // `ownApplicationID` names windows of this process (they carry no desktop entry of their own).
    X11Workspace(X11Connection &connection, QString ownApplicationID, QObject *parent = nullptr);
    ~X11Workspace() override;

    [[nodiscard]] std::optional<RunningApplication> frontmostApplication() override;
    [[nodiscard]] std::optional<RunningApplication> runningApplication(const QString &applicationID) override;
    [[nodiscard]] QList<RunningApplication> runningApplications() override;
    [[nodiscard]] std::optional<RunningApplication> applicationOfWindow(quint64 window) override;
    bool activate(const RunningApplication &application) override;
    [[nodiscard]] std::optional<WorkspaceWindow> activeWindowFrame() override;
    [[nodiscard]] QList<WorkspaceWindow> stackedWindowFrames() override;

    // Re-reads the desktop entries (after applications were installed or removed).
    void reloadDesktopEntries();

private:
    [[nodiscard]] quint64 activeWindow() const;
    [[nodiscard]] RunningApplication describe(quint64 window) const;
    // A notification, a panel, a menu or a window the window manager does not manage: up for a
    // moment or along an edge, never a window the user goes to work in.
    [[nodiscard]] bool isPassingSurface(quint64 window) const;
    [[nodiscard]] bool isOverrideRedirect(quint64 window) const;
    // The managed window an override-redirect `window` belongs to: the one it is transient for,
    // else the one last reported in front; 0 when neither is still there.
    [[nodiscard]] quint64 managedWindowBehind(quint64 window) const;
    [[nodiscard]] QList<quint64> clientWindows() const;
    [[nodiscard]] std::optional<WorkspaceWindow> placement(quint64 window) const;

    X11Connection &m_connection;
    QString m_ownApplicationID;
    QList<DesktopEntry> m_entries;
    int m_handler = 0;
    quint64 m_lastActive = 0;
    qint64 m_lastActiveProcess = 0;
};
