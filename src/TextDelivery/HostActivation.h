// Brings the window a dictation began in back to the front and waits until the desktop reports
// it there; never another window of the same application, never over the user's own choice.
#pragma once

#include "TextDelivery/TargetWindow.h"

#include <QCoro/QCoroTask>
#include <QObject>

class Clock;
class TargetWindowTracker;
class Workspace;

class HostActivation final : public QObject
{
    Q_OBJECT

public:
    // `targetWindows` names the window of an application given by id; without it, that
    // application's first window.
    HostActivation(Workspace &workspace, Clock &clock, TargetWindowTracker *targetWindows = nullptr,
                   QObject *parent = nullptr);

    // True when the window is in front at the end. False, with nothing brought forward, for no
    // window, a window that has gone, or one the user left for another window since it was
    // recorded; false too when it did not come forward within about 1.5 s.
    QCoro::Task<bool> activateAndVerify(TargetWindow target);
    // The same for the window of the application the user was last in (recorded now).
    QCoro::Task<bool> activateAndVerify(QString applicationID);
    // The window of the application the user was last in, recorded now: for text that began in
    // no recorded window (a retry, a resend).
    [[nodiscard]] TargetWindow windowOf(const QString &applicationID);
    // The window is in front now; nothing is brought forward.
    [[nodiscard]] bool isFrontmost(const TargetWindow &target);
    // The window in front now, read from the window manager.
    [[nodiscard]] std::optional<RunningApplication> frontmost();

private:
    Workspace &m_workspace;
    Clock &m_clock;
    TargetWindowTracker *m_targetWindows;
};
