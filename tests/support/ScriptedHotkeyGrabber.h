// A global-shortcut double: which combinations are grabbed, and presses the test makes.
#pragma once

#include "Platform/Keys/HotkeyGrabber.h"

#include <QList>
#include <QPair>

class ScriptedHotkeyGrabber final : public HotkeyGrabber
{
public:
    bool grab(quint16 virtualKey, quint64 flags) override
    {
        m_grabbed.append({virtualKey, flags});
        ++m_grabCalls;
        return true;
    }
    void releaseAll() override { m_grabbed.clear(); }
    void setHandler(Handler handler) override { m_handler = std::move(handler); }

    [[nodiscard]] const QList<QPair<quint16, quint64>> &grabbed() const { return m_grabbed; }
    // Every grab since construction, so a test sees a rebuild that took the same keys again.
    [[nodiscard]] int grabCalls() const { return m_grabCalls; }
    // A press reaches the handler only while its key is grabbed, as on the display.
    void press(quint16 virtualKey, quint64 flags)
    {
        for (const auto &grab : std::as_const(m_grabbed)) {
            if (grab.first == virtualKey && m_handler) {
                m_handler(virtualKey, flags);
                return;
            }
        }
    }

private:
    QList<QPair<quint16, quint64>> m_grabbed;
    Handler m_handler;
    int m_grabCalls = 0;
};
