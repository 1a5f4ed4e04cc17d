#include "Core/SettingsFileCheck.h"

#include "Core/FileMoves.h"
#include "Core/IniFileValues.h"
#include "Core/StreamedVariantCheck.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{
// A text the reader decodes from a binary stream: the stream, as the reader cuts it (its closing
// parenthesis included), and its format; nothing for any other text.
std::optional<std::pair<QByteArray, QDataStream::Version>> streamOf(const QString &text)
{
    if (!text.startsWith(u'@') || !text.endsWith(u')'))
        return std::nullopt;
    // Above U+00FF a character reaches the stream as "?", as the reader's conversion makes it.
    if (text.startsWith(u"@Variant("_s))
        return std::pair{QStringView(text).sliced(9).toLatin1(), QDataStream::Qt_4_0};
    if (text.startsWith(u"@DateTime("_s))
        return std::pair{QStringView(text).sliced(10).toLatin1(), QDataStream::Qt_5_6};
    return std::nullopt;
}

SettingsRefusal tooLarge(qint64 bytes)
{
    return {QT_TRANSLATE_NOOP("SettingsFileCheck", "the file holds %1 bytes, more than %2"),
            {QString::number(bytes), QString::number(SettingsFileCheck::maximumBytes)}};
}

// An earlier build's clipboard history, as it wrote it: bytes under its key in the general section.
bool isUnboundedHistory(const IniFileValues::Value &value)
{
    const bool general = value.section.isEmpty() || value.section.compare("general", Qt::CaseInsensitive) == 0;
    return general && !value.isList && value.key == SettingsFileCheck::unboundedHistoryKey
        && value.text.startsWith(u"@ByteArray("_s) && value.text.endsWith(u')');
}

// The texts of a value that the reader decodes as variants: a single text always, the parts of a
// list all of them once one begins with a single "@".
QStringList decodedTexts(const IniFileValues::Value &value)
{
    if (!value.isList)
        return {value.text};
    for (const QString &item : value.items) {
        if (item.startsWith(u'@') && !item.startsWith(u"@@"_s))
            return value.items;
    }
    return {};
}
}

namespace SettingsFileCheck
{
SettingsRefusal refusalOfContent(const QByteArray &content)
{
    if (content.size() > largestReadable)
        return tooLarge(content.size());
    const QList<IniFileValues::Value> values = IniFileValues::read(content);
    if (content.size() > maximumBytes) {
        qint64 history = 0;
        for (const IniFileValues::Value &value : values) {
            if (isUnboundedHistory(value))
                history += value.bytes;
        }
        if (content.size() - std::min(history, maximumUnboundedHistoryBytes) > maximumBytes)
            return tooLarge(content.size());
    }
    int containers = 0;
    for (const IniFileValues::Value &value : values) {
        for (const QString &text : decodedTexts(value)) {
            const auto stream = streamOf(text);
            if (!stream)
                continue;
            const StreamedVariantCheck::Walk walk = StreamedVariantCheck::walk(stream->first, stream->second);
            if (!walk.refusal.isEmpty())
                return walk.refusal;
            containers += walk.containers;
            if (containers > maximumContainers)
                return {QT_TRANSLATE_NOOP("SettingsFileCheck", "the file nests %1 lists or maps, more than %2"),
                        {QString::number(containers), QString::number(maximumContainers)}};
        }
    }
    return {};
}

SettingsRefusal refusalOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (info.size() > largestReadable)
        return tooLarge(info.size());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return judged(file).refusal;
}

Judged judged(QIODevice &file)
{
    Judged result{file.read(largestReadable + 1), {}};
    // Told by the size the file has, not by the part of it that was read.
    result.refusal = result.content.size() > largestReadable ? tooLarge(std::max(file.size(), result.content.size()))
                                                             : refusalOfContent(result.content);
    return result;
}

QString keepAside(const QString &path)
{
    return FileMoves::moveToFreeName(
        path, path + u".refused-"_s + QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd-HHmmss"_s));
}
}
