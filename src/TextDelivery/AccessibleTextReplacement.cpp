#include "TextDelivery/AccessibleTextReplacement.h"

#include "Platform/Accessibility/FocusedTextEditor.h"

#include <QList>

qint64 AccessibleTextReplacement::characterOffset(const QString &text, qsizetype units)
{
    return QStringView(text).left(units).toUcs4().size();
}

bool AccessibleTextReplacement::restore(EditableTextElement &element, const QString &before, qsizetype from,
                                        qsizetype to)
{
    const std::optional<QString> now = element.text();
    if (!now)
        return false;
    if (*now == before)
        return true;
    const QStringView prefix = QStringView(before).left(from);
    const QStringView suffix = QStringView(before).mid(to);
    // Anything changed outside the range is not ours to undo: the user may have typed there.
    if (now->size() < prefix.size() + suffix.size() || !now->startsWith(prefix) || !now->endsWith(suffix))
        return false;
    const qint64 start = characterOffset(*now, prefix.size());
    const qint64 end = characterOffset(*now, now->size() - suffix.size());
    if (end > start && !element.deleteText(start, end))
        return false;
    const QString old = before.mid(from, to - from);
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
    return restore(element, *before, from, to) ? Outcome::restored : Outcome::leftChanged;
}
