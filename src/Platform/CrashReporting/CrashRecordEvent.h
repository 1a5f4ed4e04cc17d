// Turns a crash record and what its run stored into the fatal event that reports it.
#pragma once

#include "Platform/CrashReporting/CrashEvent.h"
#include "Platform/CrashReporting/CrashRecord.h"
#include "Platform/CrashReporting/CrashRunJournal.h"

namespace CrashRecordEvent
{
// Symbolises the record's frames (slow: reads the ELF files of the crashed process's modules,
// so never on the GUI thread) and fills the event with the crashed run's scope, release,
// breadcrumbs and session, marked as ended by a crash.
[[nodiscard]] CrashEvent fatalEvent(const CrashRecord &record, const CrashRunJournal::Snapshot &run);

// "SIGSEGV" for 11; "SIG<number>" for a signal without a name here.
[[nodiscard]] QString signalName(int signalNumber);
}
