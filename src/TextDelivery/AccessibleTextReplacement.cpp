#include "TextDelivery/AccessibleTextReplacement.h"

#include "Platform/Accessibility/FocusedTextEditor.h"

#include <QList>

qint64 AccessibleTextReplacement::characterOffset(const QString &text, qsizetype units)
{
    return QStringView(text).left(units).toUcs4().size();
}

bool AccessibleTextReplacement::restore(EditableTextElement &element, const QString &before)
{
    const std::optional<QString> now = element.text();
    if (!now)
        return false;
    if (*now == before)
        return true;
    // Whatever differs is put back, as far as the edit reached: an edit that ran on past the old
    // text took some of what the user had typed after it.
    const qsizetype shorter = qMin(now->size(), before.size());
    qsizetype head = 0;
    while (head < shorter && now->at(head) == before.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && now->at(now->size() - 1 - tail) == before.at(before.size() - 1 - tail))
        ++tail;
    // Never half of a character outside the basic plane.
    if (head > 0 && before.at(head - 1).isHighSurrogate())
        --head;
    if (tail > 0 && before.at(before.size() - tail).isLowSurrogate())
        --tail;
    const qint64 start = characterOffset(*now, head);
    const qint64 end = characterOffset(*now, now->size() - tail);
    if (end > start && !element.deleteText(start, end))
        return false;
    const QString old = before.mid(head, before.size() - tail - head);
    if (!old.isEmpty())
        element.insertText(start, old);
    return element.text() == before;
}

AccessibleTextReplacement::Outcome AccessibleTextReplacement::replaceLast(EditableTextElement &element,
                                                                          const QString &previousText,
                                                                          const QString &newText)
{
    const std::optional<QString> before = element.text();
    if (!before || previousText.isEmpty())
        return Outcome::untouched;
    const qsizetype from = before->lastIndexOf(previousText);
    if (from < 0)
        return Outcome::untouched;
    const qsizetype to = from + previousText.size();
    const qint64 start = characterOffset(*before, from);
    const qint64 end = characterOffset(*before, to);

    const bool deleted = element.deleteText(start, end);
    if (deleted && !newText.isEmpty())
        element.insertText(start, newText);
    const QString intended = before->left(from) + newText + before->mid(to);
    if (deleted && element.text() == intended)
        return Outcome::replaced;
    if (element.text() == before)
        return Outcome::untouched;
    return restore(element, *before) ? Outcome::restored : Outcome::leftChanged;
}
