// A desktop-selection double: the text the test says is selected, and how often it was read.
#pragma once

#include "Platform/Pasteboard/SelectionSource.h"

class ScriptedSelectionSource final : public SelectionSource
{
public:
    void select(const std::optional<QString> &text) { m_text = text; }
    [[nodiscard]] int readCount() const { return m_reads; }

    [[nodiscard]] std::optional<QString> selectedText() override
    {
        ++m_reads;
        return m_text;
    }

private:
    std::optional<QString> m_text;
    int m_reads = 0;
};
