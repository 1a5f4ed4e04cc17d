/*
 * Reads a crash record back into a struct and marks a record whose frames are about to be named.
 * The text is a magic line, then "key value" lines, then an optional "maps" section of raw lines,
 * closed by "end". The parser goes through it once and accepts a record that stops at any point,
 * leaving the missing fields at their defaults and complete at false. The symbolising mark is
 * appended after all this, so it is looked for past the end line as well.
 */
#include "Platform/CrashReporting/CrashRecord.h"

#include "Core/RuntimeFolder.h"

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{
// The record holds at most a few hundred kilobytes of maps; anything far larger is not ours.
constexpr qint64 maxRecordBytes = 8 * 1024 * 1024;

quint64 hexValue(const QByteArray &text)
{
    // Text without the 0x prefix, or with anything but a 64-bit hex number after it, counts as 0.
    bool ok = false;
    const quint64 value = text.startsWith("0x") ? text.mid(2).toULongLong(&ok, 16) : 0;
    return ok ? value : 0;
}

CrashRecord::Kind kindNamed(const QByteArray &name)
{
    if (name == "signal")
        return CrashRecord::Kind::Signal;
    if (name == "exception")
        return CrashRecord::Kind::Exception;
    if (name == "qt-fatal")
        return CrashRecord::Kind::QtFatal;
    // An unknown name is treated as a bare marker, which claims nothing about the cause.
    return CrashRecord::Kind::Marker;
}
}

std::optional<CrashRecord> CrashRecord::parse(const QByteArray &text)
{
    if (!text.startsWith(magicLine))
        return std::nullopt;
    CrashRecord record;
    const QList<QByteArray> lines = text.mid(qsizetype(sizeof magicLine) - 1).split('\n');
    bool inMaps = false;
    for (const QByteArray &line : lines) {
        // Tested before everything else, because the mark follows "end" in a finished record and
        // may follow a maps line in one that was cut short.
        if (line == symbolisingLine) {
            record.symbolisingTried = true;
            continue;
        }
        if (record.complete)
            continue;
        if (line == "end") {
            record.complete = true;
            continue;
        }
        // From "maps" on, lines are kept verbatim and are not split into keys; only "end" or the
        // symbolising mark is still recognised.
        if (inMaps) {
            record.maps += line + '\n';
            continue;
        }
        if (line == "maps") {
            inMaps = true;
            continue;
        }
        // Splits at the first space only, so a message keeps its own spaces. Unknown keys are
        // skipped, and each "frame" line adds one frame in file order.
        const qsizetype space = line.indexOf(' ');
        const QByteArray key = space < 0 ? line : line.left(space);
        const QByteArray value = space < 0 ? QByteArray() : line.mid(space + 1);
        if (key == "kind")
            record.kind = kindNamed(value);
        else if (key == "pid")
            record.processId = value.toLongLong();
        else if (key == "thread")
            record.threadId = value.toLongLong();
        else if (key == "thread-name")
            record.threadName = QString::fromUtf8(value).trimmed();
        else if (key == "time")
            record.unixTime = value.toLongLong();
        else if (key == "build")
            record.build = QString::fromUtf8(value);
        else if (key == "signal")
            record.signalNumber = value.toInt();
        else if (key == "code")
            record.signalCode = value.toInt();
        else if (key == "address")
            record.faultAddress = hexValue(value);
        else if (key == "type")
            record.exceptionType = QString::fromUtf8(value);
        else if (key == "message")
            record.message = QString::fromUtf8(value);
        else if (key == "frame")
            record.frames.append(hexValue(value));
    }
    return record;
}

std::optional<CrashRecord> CrashRecord::read(const QString &path)
{
    const auto file = RuntimeFolder::openPrivateFile(path, QIODevice::ReadOnly);
    if (!file || file->size() > maxRecordBytes)
        return std::nullopt;
    return parse(file->readAll());
}

void CrashRecord::markSymbolising(const QString &path)
{
    const auto file = RuntimeFolder::openPrivateFile(path, QIODevice::WriteOnly | QIODevice::Append);
    if (!file)
        return;
    // The leading line feed ends a line the handler may have left half written; without it the
    // mark would be glued to that line and not be found.
    file->write("\n" + QByteArray(symbolisingLine) + '\n');
    // The flush hands the text to the kernel and the sync puts it on disk, so the mark is there
    // before the caller starts the work that might crash.
    file->flush();
    ::fsync(file->handle());
}
