// Whether a compositing manager runs on the display, followed for the whole run: a compositor
// owns the default screen's _NET_WM_CM_S<n> selection, and XFixes reports every change of owner.
#pragma once

#include <QObject>

class X11Connection;

class CompositorWatch final : public QObject
{
    Q_OBJECT

public:
    explicit CompositorWatch(X11Connection &x11, QObject *parent = nullptr);
    ~CompositorWatch() override;

    [[nodiscard]] bool isRunning() const { return m_running; }

Q_SIGNALS:
    // A compositor started, or the one that ran went away.
    void runningChanged(bool running);

private:
    void recheck();

    X11Connection &m_x11;
    unsigned long m_selection = 0;
    int m_handler = 0;
    bool m_running = false;
};
