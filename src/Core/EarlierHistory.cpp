#include "Core/EarlierHistory.h"

#include "Core/CoreLogging.h"
#include "Core/IniFileValues.h"
#include "Core/RuntimeFolder.h"
#include "Core/SettingsFileCheck.h"

#include <QFile>

namespace
{
// As an earlier build wrote its history: bytes, in quotes when they hold a comma, under its key
// in the general section. The value is never decoded: its size is the trouble.
bool isEarlierHistory(const IniFileValues::Entry &entry, QByteArrayView content)
{
    const bool general = entry.section.isEmpty() || entry.section.compare("general", Qt::CaseInsensitive) == 0;
    const QByteArrayView value = content.sliced(entry.valueStart, entry.valueSize).trimmed();
    return general && entry.key == SettingsFileCheck::unboundedHistoryKey
        && (value.startsWith("@ByteArray(") || value.startsWith("\"@ByteArray("));
}
}

namespace EarlierHistory
{
bool leaveOut(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= SettingsFileCheck::largestReadable)
        return false;
    // Mapped, not read: only the lines around the history are copied.
    const uchar *mapped = file.map(0, file.size());
    if (!mapped)
        return false;
    const QByteArrayView content(reinterpret_cast<const char *>(mapped), file.size());
    QByteArray rest;
    qsizetype copiedTo = 0;
    for (const IniFileValues::Entry &entry : IniFileValues::entries(content)) {
        if (!isEarlierHistory(entry, content))
            continue;
        rest += content.sliced(copiedTo, entry.lineStart - copiedTo);
        copiedTo = entry.lineEnd;
        if (rest.size() > SettingsFileCheck::maximumBytes)
            return false;
    }
    if (copiedTo == 0 || content.size() - copiedTo > SettingsFileCheck::maximumBytes)
        return false;
    rest += content.sliced(copiedTo);
    if (!SettingsFileCheck::refusalOfContent(rest).isEmpty())
        return false;
    QString error;
    if (!RuntimeFolder::writePrivateFile(path, rest, &error)) {
        qCWarning(lcCore).noquote() << "the settings file could not be written without its earlier history:" << error;
        return false;
    }
    qCWarning(lcCore).noquote() << "the settings file held an earlier build's clipboard history of" << file.size()
                                << "bytes, too large to read: the history is left out, every other setting kept";
    return true;
}
}
