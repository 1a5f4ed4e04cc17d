#include "Core/SettingsFileBudget.h"

#include "Core/StreamedVariantCheck.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace
{
// Quotes and a marker ("@ByteArray(", "@Variant(") around the whole.
constexpr qint64 framing = 16;

bool isHexDigit(char32_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// What the writer's escapes make of `units` (bytes, or the UTF-16 units of a text): a printable
// one stays itself (a backslash or a quote doubled), a text's above 0x7f becomes its UTF-8, and
// anything else an escape of at most four bytes ("\x1f"), after which even a digit is escaped.
template <typename Unit>
qint64 escapedBytes(const Unit *units, qsizetype size, bool asUtf8)
{
    qint64 bytes = 0;
    bool afterEscape = false;
    for (qsizetype i = 0; i < size; ++i) {
        const auto c = char32_t(std::make_unsigned_t<Unit>(units[i]));
        const bool printable = c >= 0x20 && c < 0x7f;
        if (printable && !(afterEscape && isHexDigit(c))) {
            bytes += c == '\\' || c == '"' ? 2 : 1;
            afterEscape = false;
        } else if (asUtf8 && c >= 0x80) {
            bytes += c < 0x800 ? 2 : 3;
            afterEscape = false;
        } else {
            bytes += 4;
            afterEscape = true;
        }
    }
    return bytes + framing;
}

qint64 textBytes(const QString &text)
{
    return escapedBytes(text.utf16(), text.size(), true);
}

qint64 streamBytes(const QByteArray &bytes)
{
    return escapedBytes(bytes.constData(), bytes.size(), false);
}

// Nothing, numbers, truth values and geometry: a few characters each.
bool writtenShort(int type)
{
    static constexpr int kinds[] = {QMetaType::UnknownType, QMetaType::Bool,      QMetaType::Int,    QMetaType::UInt,
                                    QMetaType::LongLong,    QMetaType::ULongLong, QMetaType::Double, QMetaType::Float,
                                    QMetaType::QRect,       QMetaType::QSize,     QMetaType::QPoint};
    return std::find(std::begin(kinds), std::end(kinds), type) != std::end(kinds);
}

SettingsFileBudget::Cost valueCost(const QVariant &value)
{
    SettingsFileBudget::Cost cost;
    if (writtenShort(value.typeId())) {
        cost.bytes = 64;
        return cost;
    }
    switch (value.typeId()) {
    case QMetaType::QString:
        cost.bytes = textBytes(value.toString());
        return cost;
    case QMetaType::QByteArray:
        cost.bytes = streamBytes(value.toByteArray());
        return cost;
    case QMetaType::QStringList:
        for (const QString &item : value.toStringList())
            cost.bytes += textBytes(item);
        return cost;
    default:
        break;
    }
    // A list of other than one entry is written entry by entry, as a list of texts.
    if (value.typeId() == QMetaType::QVariantList && value.toList().size() != 1) {
        for (const QVariant &item : value.toList()) {
            const SettingsFileBudget::Cost part = valueCost(item);
            cost.bytes += part.bytes;
            cost.containers += part.containers;
            if (cost.refusal.isEmpty())
                cost.refusal = part.refusal;
        }
        return cost;
    }
    // Anything else is streamed, as the writer streams it, and walked as the check walks it.
    const QDataStream::Version version = value.typeId() == QMetaType::QDateTime ? QDataStream::Qt_5_6
                                                                                : QDataStream::Qt_4_0;
    QByteArray stream;
    {
        QDataStream out(&stream, QIODevice::WriteOnly);
        out.setVersion(version);
        out << value;
    }
    const StreamedVariantCheck::Walk walk = StreamedVariantCheck::walk(stream, version);
    cost.bytes = streamBytes(stream);
    cost.containers = walk.containers;
    cost.refusal = walk.refusal;
    return cost;
}
}

namespace SettingsFileBudget
{
Cost of(const QString &key, const QVariant &value)
{
    if (key == QLatin1StringView(SettingsFileCheck::unboundedHistoryKey))
        return {};
    Cost cost = valueCost(value);
    // A key's character takes at most six bytes ("%U00e9"); then "=" and the line break.
    cost.bytes += 6 * key.size() + 2;
    return cost;
}
}
