// The one line a crash leaves in the event journal, shaped like every other journal line. It is
// written from inside the crash handler, so everything it needs is ready beforehand: the journal
// keeps a descriptor open on its current file here, and writing is formatting into a stack buffer
// and one write(2).
#pragma once

namespace CrashJournalLine
{
// Crash lines go to `fd` from now on (-1: nowhere); the descriptor is owned here and the one
// before is closed. Any thread, never from a signal handler.
void setTarget(int fd);
// Stops crash lines only when `fd` is still the target (a journal going away leaves a newer
// journal's target alone).
void releaseTarget(int fd);

// Async-signal-safe. `kind` is how the process is going down ("signal", "exception",
// "qt-fatal"); `signalNumber` is the signal that ends it.
void write(const char *kind, int signalNumber);

// The line `write` produces for a crash at `epochMs` (UTC milliseconds), without its line feed,
// into `buffer`; returns its length (0 when it does not fit). Async-signal-safe.
unsigned long format(char *buffer, unsigned long capacity, const char *kind, int signalNumber, long long epochMs);
}
