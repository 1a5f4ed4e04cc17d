// Replacing a text in a field through its accessible editing interface: delete the old range,
// insert the new text, read the value back, and put the field back as it was when it does not
// read exactly as intended.
#pragma once

#include <QString>

class EditableTextElement;

namespace AccessibleTextReplacement
{
enum class Outcome {
    // The old range now holds the new text and nothing else in the field changed.
    replaced,
    // Nothing changed: the old text is not in the field, or the field took no edit.
    untouched,
    // The edit did not read back as intended and the field was put back as it was.
    restored,
    // The edit did not read back as intended and the field could not be put back.
    leftChanged,
};

// The old text's last occurrence in the field is replaced: the one pasted most recently.
[[nodiscard]] Outcome replaceLast(EditableTextElement &element, const QString &previousText, const QString &newText);

// Puts the field back to read `before`: whatever part of it now differs, wherever an edit reached,
// is deleted and the old text inserted again. True when the field reads `before` afterwards.
[[nodiscard]] bool restore(EditableTextElement &element, const QString &before);

// How many characters (not UTF-16 units) the first `units` units of `text` hold.
[[nodiscard]] qint64 characterOffset(const QString &text, qsizetype units);
}
