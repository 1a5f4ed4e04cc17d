// An accessibility double: the focused element of each process, as the test sets it.
#pragma once

#include "Platform/Accessibility/FocusedElementReader.h"

#include <QHash>

class ScriptedFocusedElementReader final : public FocusedElementReader
{
public:
    void setFocused(qint64 processID, const FocusedElementSnapshot &snapshot) { m_focused.insert(processID, snapshot); }
    [[nodiscard]] int readCount() const { return m_reads; }

    [[nodiscard]] FocusedElementSnapshot focusedElement(qint64 processID) override
    {
        ++m_reads;
        return m_focused.value(processID);
    }
    // A scripted application always answers at once.
    [[nodiscard]] FocusedElementSnapshot focusedElementBriefly(qint64 processID) override
    {
        return focusedElement(processID);
    }

private:
    QHash<qint64, FocusedElementSnapshot> m_focused;
    int m_reads = 0;
};
