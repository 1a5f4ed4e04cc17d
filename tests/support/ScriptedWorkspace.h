// A workspace double: a scripted list of running applications, one of them in front.
#pragma once

#include "Platform/Workspace/Workspace.h"

#include <QList>

#include <functional>

class ScriptedWorkspace final : public Workspace
{
    Q_OBJECT

public:
    using Workspace::Workspace;

    void addApplication(const RunningApplication &application);
    // Brings the application forward (none: nothing in front) and announces it, as a window manager would.
    void bringToFront(const QString &applicationID);
    // Brings this one window forward (one of several of an application) and announces it.
    void bringWindowToFront(quint64 window);
    // Whether activate() brings the application forward (a window manager may ignore the request).
    void setActivationWorks(bool works) { m_activationWorks = works; }
    [[nodiscard]] int activationCount() const { return m_activations; }
    // Runs before every reading of the window in front, as the time a window manager takes to answer.
    void setOnFrontmostRead(std::function<void()> onRead) { m_onFrontmostRead = std::move(onRead); }

    [[nodiscard]] std::optional<RunningApplication> frontmostApplication() override;
    [[nodiscard]] std::optional<RunningApplication> runningApplication(const QString &applicationID) override;
    [[nodiscard]] QList<RunningApplication> runningApplications() override { return m_applications; }
    [[nodiscard]] std::optional<RunningApplication> applicationOfWindow(quint64 window) override;
    // The window closes: it leaves the list (and the front).
    void closeWindow(quint64 window);
    bool activate(const RunningApplication &application) override;
    [[nodiscard]] std::optional<WorkspaceWindow> activeWindowFrame() override { return activePlacement; }
    [[nodiscard]] QList<WorkspaceWindow> stackedWindowFrames() override { return stackedPlacements; }

    std::optional<WorkspaceWindow> activePlacement;
    QList<WorkspaceWindow> stackedPlacements;

private:
    QList<RunningApplication> m_applications;
    std::optional<RunningApplication> m_frontmost;
    bool m_activationWorks = true;
    int m_activations = 0;
    std::function<void()> m_onFrontmostRead;
};
