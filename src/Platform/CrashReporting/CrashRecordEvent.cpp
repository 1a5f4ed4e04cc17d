/*
 * Builds the fatal event for an earlier run from two sources: the crash record says what failed
 * and where, and the run's snapshot supplies release, environment, breadcrumbs and scope. The
 * record's kind selects both the exception and the mechanism, in two parallel switches that must
 * be extended together. Frames are symbolised in record order, innermost first, with the record's
 * own maps, since the addresses mean nothing in the current process.
 */
#include "Platform/CrashReporting/CrashRecordEvent.h"

#include "Platform/CrashReporting/CrashSymbolizer.h"

#include <QUuid>

#include <csignal>

using namespace Qt::StringLiterals;

namespace
{
struct SignalText {
    int number;
    const char *name;
    const char *description;
};

// The signals with a name and description of their own; signalName and signalDescription both
// search this table and fall back to a general text for other numbers.
constexpr SignalText signalTexts[] = {
    {SIGSEGV, "SIGSEGV", "Segmentation fault"}, {SIGBUS, "SIGBUS", "Bus error"},
    {SIGILL, "SIGILL", "Illegal instruction"},  {SIGFPE, "SIGFPE", "Floating-point exception"},
    {SIGABRT, "SIGABRT", "Aborted"},
};

QString signalDescription(int signalNumber)
{
    for (const SignalText &text : signalTexts) {
        if (text.number == signalNumber)
            return QString::fromLatin1(text.description);
    }
    return u"Fatal signal"_s;
}

CrashEvent::Exception exceptionOf(const CrashRecord &record)
{
    switch (record.kind) {
    case CrashRecord::Kind::Signal:
        // Only a fault the kernel raised has an address; a sent signal's field holds the sender.
        if (record.signalCode <= 0)
            return {CrashRecordEvent::signalName(record.signalNumber), signalDescription(record.signalNumber)};
        // For example "Segmentation fault at 0x10" for a fault at address 16, a typical access
        // through a null pointer to a member.
        return {CrashRecordEvent::signalName(record.signalNumber),
                signalDescription(record.signalNumber) + u" at 0x"_s + QString::number(record.faultAddress, 16)};
    case CrashRecord::Kind::Exception:
        return {record.exceptionType, record.message};
    case CrashRecord::Kind::QtFatal:
        return {u"QtFatal"_s, record.message};
    case CrashRecord::Kind::Marker:
        break;
    }
    // A marker-only record, or one of unknown kind, says no more than that the run crashed, so the
    // value stays empty.
    return {u"Crash"_s, {}};
}

CrashEvent::Mechanism mechanismOf(const CrashRecord &record)
{
    switch (record.kind) {
    case CrashRecord::Kind::Signal:
        return {u"signalhandler"_s,
                {{u"signal"_s, QVariantMap{{u"number"_s, record.signalNumber},
                                           {u"code"_s, record.signalCode},
                                           {u"name"_s, CrashRecordEvent::signalName(record.signalNumber)}}}}};
    case CrashRecord::Kind::Exception:
        return {u"terminate"_s, {}};
    case CrashRecord::Kind::QtFatal:
        return {u"qt_fatal"_s, {}};
    case CrashRecord::Kind::Marker:
        break;
    }
    return {u"crash"_s, {}};
}
}

QString CrashRecordEvent::signalName(int signalNumber)
{
    for (const SignalText &text : signalTexts) {
        if (text.number == signalNumber)
            return QString::fromLatin1(text.name);
    }
    // For example "SIG15" for signal 15, which is not in the table.
    return u"SIG"_s + QString::number(signalNumber);
}

CrashEvent CrashRecordEvent::fatalEvent(const CrashRecord &record, const CrashRunJournal::Snapshot &run)
{
    CrashEvent event;
    // The Id128 form is 32 hex digits without braces or dashes.
    event.eventId = QUuid::createUuid().toString(QUuid::Id128);
    event.level = CrashLevel::Fatal;
    event.timestamp = QDateTime::fromSecsSinceEpoch(record.unixTime, Qt::UTC);
    // The release stored by the run's client wins; the build identity in the record stands in when
    // the client had stored none before the crash.
    event.release = run.release.isEmpty() ? record.build : run.release;
    event.environment = run.environment;
    event.exceptions.append(exceptionOf(record));
    event.mechanism = mechanismOf(record);

    // The second argument is false when an earlier start already tried to name these frames and
    // may have died of it.
    CrashSymbolizer symbolizer(record.maps, !record.symbolisingTried);
    for (qsizetype i = 0; i < record.frames.size(); ++i) {
        // Only the faulting instruction of a signal is exact; every other frame returns from a call.
        const bool exact = i == 0 && record.kind == CrashRecord::Kind::Signal;
        event.stacktrace.append(symbolizer.symbolize(record.frames.at(i), !exact));
    }

    event.breadcrumbs = run.breadcrumbs;
    event.tags = run.scope.tags;
    event.contexts = run.scope.contexts;
    event.user = run.scope.user;
    // Inserted after the run's own contexts were copied, so these two entries replace stored ones
    // with the same keys.
    event.contexts.insert(u"crashed_thread"_s, {{u"id"_s, record.threadId}, {u"thread_name"_s, record.threadName}});
    event.contexts.insert(u"session"_s, {{u"started"_s, run.sessionStarted.toUTC().toString(Qt::ISODateWithMs)},
                                         {u"status"_s, u"crashed"_s}});
    return event;
}
