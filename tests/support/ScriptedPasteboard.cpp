/*
 * Keeps the clipboard as one in-memory snapshot plus a counter. User copies, restores and writes
 * each replace the whole snapshot and raise the counter by one, so a replacement shows even when
 * the bytes are the same. Text and marker reads look only at the first item.
 */
#include "support/ScriptedPasteboard.h"

using namespace Qt::StringLiterals;

namespace
{
const QString plainText = u"text/plain"_s;

std::optional<QByteArray> firstItemBytes(const PasteboardSnapshot &contents, const QString &type)
{
    if (contents.items.isEmpty())
        return std::nullopt;
    for (const auto &[itemType, bytes] : contents.items.first()) {
        if (itemType == type)
            return bytes;
    }
    return std::nullopt;
}
}

void ScriptedPasteboard::userCopies(const PasteboardSnapshot &contents)
{
    m_contents = contents;
    ++m_changeCount;
}

void ScriptedPasteboard::userCopiesText(const QString &text)
{
    userCopies(PasteboardSnapshot{{{{plainText, text.toUtf8()}}}});
}

void ScriptedPasteboard::restore(const PasteboardSnapshot &snapshot)
{
    m_contents = snapshot;
    // Restoring counts as a change as well: a copy takes the count from 0 to 1, and putting the
    // earlier snapshot back takes it to 2, not back to 0.
    ++m_changeCount;
}

void ScriptedPasteboard::writeText(const QString &text, const QString &markerType, const std::optional<QString> &marker,
                                   PasteboardPrivacy privacy)
{
    PasteboardSnapshot::Item item{{plainText, text.toUtf8()}};
    // An empty marker is still stored and reads back as an empty string; only nullopt leaves the
    // type out.
    if (marker)
        item.append({markerType, marker->toUtf8()});
    if (privacy == PasteboardPrivacy::secret)
        item.append({passwordManagerHintType(), passwordManagerHintSecret()});
    m_contents = PasteboardSnapshot{{item}};
    ++m_changeCount;
}

std::optional<QString> ScriptedPasteboard::marker(const QString &markerType)
{
    const auto bytes = firstItemBytes(m_contents, markerType);
    return bytes ? std::optional<QString>(QString::fromUtf8(*bytes)) : std::nullopt;
}

std::optional<QString> ScriptedPasteboard::text()
{
    const auto bytes = firstItemBytes(m_contents, plainText);
    return bytes ? std::optional<QString>(QString::fromUtf8(*bytes)) : std::nullopt;
}
