// Text edits through AT-SPI2: the focused object's EditableText and Text interfaces.
#pragma once

#include "Platform/Accessibility/FocusedTextEditor.h"

class AtspiFocusedTextEditor final : public FocusedTextEditor
{
public:
    AtspiFocusedTextEditor();

    [[nodiscard]] std::unique_ptr<EditableTextElement> focusedEditableElement(qint64 processID) override;

private:
    bool m_initialised = false;
};
