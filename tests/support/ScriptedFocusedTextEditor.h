// An accessible-editing double: the focused field of each process, as the test scripts it.
#pragma once

#include "Platform/Accessibility/FocusedTextEditor.h"

#include <QHash>

#include <functional>

class ScriptedFocusedTextEditor final : public FocusedTextEditor
{
public:
    // How a field answers: offsets in characters, as the real interface counts them.
    struct Field {
        std::function<std::optional<QString>()> text;
        std::function<bool(qint64 start, qint64 end)> deleteText;
        std::function<bool(qint64 position, const QString &text)> insertText;
    };

    // Unset: the process's focused element takes no edits.
    void setEditable(qint64 processID, Field field) { m_fields.insert(processID, std::move(field)); }

    [[nodiscard]] std::unique_ptr<EditableTextElement> focusedEditableElement(qint64 processID) override
    {
        const auto found = m_fields.constFind(processID);
        return found == m_fields.cend() ? nullptr : std::make_unique<Element>(*found);
    }

private:
    class Element final : public EditableTextElement
    {
    public:
        explicit Element(Field field) : m_field(std::move(field)) { }
        std::optional<QString> text() override { return m_field.text(); }
        bool deleteText(qint64 start, qint64 end) override { return m_field.deleteText(start, end); }
        bool insertText(qint64 position, const QString &text) override { return m_field.insertText(position, text); }

    private:
        Field m_field;
    };

    QHash<qint64, Field> m_fields;
};
