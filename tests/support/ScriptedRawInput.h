// Raw desktop input played by the test: keys and pointer events as the observer would report them.
#pragma once

#include "Platform/RawInput/RawInputObserver.h"

class ScriptedRawInput final : public RawInputObserver
{
public:
    bool available = true;
    int starts = 0;
    int stops = 0;

    bool start() override
    {
        if (!available)
            return false;
        ++starts;
        return true;
    }
    void stop() override
    {
        if (starts > stops)
            ++stops;
    }
    [[nodiscard]] bool isObserving() const override { return starts > stops; }

    void press(quint32 keysym) { Q_EMIT keyPressed(keysym); }
    void release(quint32 keysym) { Q_EMIT keyReleased(keysym); }
    void pressButton(int button, QPoint at) { Q_EMIT buttonPressed(button, at); }
    void releaseButton(int button, QPoint at) { Q_EMIT buttonReleased(button, at); }
    void move(QPoint to) { Q_EMIT pointerMoved(to); }
};
