// Edits the text of an application's focused element through the desktop's accessibility layer.
#pragma once

#include <QString>

#include <memory>
#include <optional>

// One focused text element, held between reads and edits, so every one of them reaches the same
// element even if the focus moves meanwhile. Offsets count characters, not UTF-16 units.
class EditableTextElement
{
public:
    virtual ~EditableTextElement() = default;

    // The whole text; none when it cannot be read.
    [[nodiscard]] virtual std::optional<QString> text() = 0;
    // True when the element accepted the edit (which says nothing about what it made of it).
    virtual bool deleteText(qint64 start, qint64 end) = 0;
    virtual bool insertText(qint64 position, const QString &text) = 0;

protected:
    EditableTextElement() = default;
    EditableTextElement(const EditableTextElement &) = default;
    EditableTextElement &operator=(const EditableTextElement &) = default;
};

class FocusedTextEditor
{
public:
    virtual ~FocusedTextEditor() = default;

    // The process's focused element when it takes text edits; none when there is no such element,
    // it takes no edits, or it is a password field.
    [[nodiscard]] virtual std::unique_ptr<EditableTextElement> focusedEditableElement(qint64 processID) = 0;

protected:
    FocusedTextEditor() = default;
    FocusedTextEditor(const FocusedTextEditor &) = default;
    FocusedTextEditor &operator=(const FocusedTextEditor &) = default;
};
