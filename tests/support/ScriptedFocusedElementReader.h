// An accessibility double: the focused element of each process, as the test sets it.
#pragma once

#include "Platform/Accessibility/FocusedElementReader.h"

#include <QHash>

#include <functional>

class ScriptedFocusedElementReader final : public FocusedElementReader
{
public:
    void setFocused(qint64 processID, const FocusedElementSnapshot &snapshot) { m_focused.insert(processID, snapshot); }
    // What a placement read of the process answers; unset: the focused element's kind, found,
    // with no geometry.
    void setPlacement(qint64 processID, const FocusedElementPlacement &placement)
    {
        m_placements.insert(processID, placement);
    }
    [[nodiscard]] int readCount() const { return m_reads; }
    // Runs during every whole read (not a kind read), as the time a real one takes.
    void setOnRead(std::function<void()> onRead) { m_onRead = std::move(onRead); }

    [[nodiscard]] FocusedElementSnapshot focusedElement(qint64 processID) override
    {
        ++m_reads;
        if (m_onRead)
            m_onRead();
        return m_focused.value(processID);
    }
    // A scripted application always answers at once.
    [[nodiscard]] FocusedElementSnapshot focusedElementBriefly(qint64 processID) override
    {
        return focusedElement(processID);
    }
    [[nodiscard]] FocusedElementSnapshot focusedElementKind(qint64 processID) override
    {
        ++m_reads;
        const FocusedElementSnapshot focused = m_focused.value(processID);
        return {focused.role, focused.subrole, {}, {}};
    }

    [[nodiscard]] FocusedElementPlacement focusedElementPlacement(qint64 processID) override
    {
        ++m_reads;
        if (const auto found = m_placements.constFind(processID); found != m_placements.cend())
            return *found;
        const FocusedElementSnapshot focused = m_focused.value(processID);
        if (!focused.role)
            return {FocusedElementPlacement::Status::apiDisabled, {}, {}, {}};
        return {FocusedElementPlacement::Status::found, {focused.role, focused.subrole, {}, {}}, {}, {}};
    }

private:
    QHash<qint64, FocusedElementSnapshot> m_focused;
    QHash<qint64, FocusedElementPlacement> m_placements;
    int m_reads = 0;
    std::function<void()> m_onRead;
};
