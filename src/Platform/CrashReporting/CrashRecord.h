// One crash record as the handler wrote it: what failed, where, and the raw stack.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

struct CrashRecord {
    enum class Kind { Marker, Signal, Exception, QtFatal };

    // The record's line keys, shared by the writer in the handler and the reader below.
    static constexpr char magicLine[] = "nolvar-crash 1\n";
    // Appended by the next start before it reads the modules' symbol tables.
    static constexpr char symbolisingLine[] = "symbolising";

    Kind kind = Kind::Marker;
    int signalNumber = 0;
    int signalCode = 0;
    quint64 faultAddress = 0;
    qint64 processId = 0;
    qint64 threadId = 0;
    QString threadName;
    QString build;
    qint64 unixTime = 0;
    QString exceptionType;
    QString message;
    // The first frame of a signal record is the faulting instruction; every other frame is a
    // return address.
    QList<quint64> frames;
    // /proc/self/maps at the time of the crash: where each module was loaded.
    QByteArray maps;
    // The handler got to the end; false after a second fault cut it short.
    bool complete = false;
    // An earlier start began to name the frames and did not finish: reading the symbol tables
    // may be what ended it, so they are not read again.
    bool symbolisingTried = false;

    // Nothing when the text is not a crash record at all.
    [[nodiscard]] static std::optional<CrashRecord> parse(const QByteArray &text);
    [[nodiscard]] static std::optional<CrashRecord> read(const QString &path);
    static void markSymbolising(const QString &path);
};
