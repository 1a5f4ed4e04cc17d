// The desktop session's own facilities: locking the screen and turning the display off.
#pragma once

#include <QCoro/QCoroTask>

class SessionControl
{
public:
    virtual ~SessionControl() = default;

    // Each is true once the session confirmed the request; false when nothing could do it or no
    // answer came in time. Never blocks the calling thread.
    virtual QCoro::Task<bool> lockScreen() = 0;
    virtual QCoro::Task<bool> sleepDisplay() = 0;

protected:
    SessionControl() = default;
    SessionControl(const SessionControl &) = default;
    SessionControl &operator=(const SessionControl &) = default;
};
