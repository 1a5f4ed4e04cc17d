// The readers of the diagnostic journals a previous run left on disk: the event journal's tail
// (sent with a bug report) and cost sum, and a crashed run's scope and breadcrumbs. A torn or
// foreign file is read as far as it makes sense, never beyond the limits asked for.
#include "FuzzInput.h"
#include "FuzzSupport.h"

#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "Diagnostics/EventJournal.h"
#include "Platform/CrashReporting/CrashHandler.h"
#include "Platform/CrashReporting/CrashRunJournal.h"

namespace
{
void readEventJournal(FuzzInput &input)
{
    static const QString path = FuzzSupport::scratchPath(QStringLiteral("journal.jsonl"));
    // Never destroyed: the journal's writer thread must not be stopped from inside exit().
    static auto *settings = new SettingsStore(FuzzSupport::scratchPath(QStringLiteral("journal.conf")));
    static auto *clock = new ManualClock;
    static auto *journal = new EventJournal(*settings, *clock, path);

    const qint64 limit = qint64(input.takeUInt16()) - 64;
    const int hours = input.takeByte();
    const QByteArray file = input.takeRest();
    FuzzSupport::writeScratchFile(path, file);

    const auto tail = EventJournal::journalTail(path, limit);
    if (limit <= 0 || file.isEmpty())
        FUZZ_CHECK(!tail);
    if (tail) {
        FUZZ_CHECK(tail->size() <= limit && file.endsWith(*tail));
        // A cut tail starts at a whole line, unless the cut left no line end to start after.
        const qsizetype start = file.size() - tail->size();
        FUZZ_CHECK(start == 0 || file.at(start - 1) == '\n' || !tail->contains('\n'));
    }
    [[maybe_unused]] const double cost = journal->recentCostEstimateUSDFromJSONL(hours);
}

void readCrashRun(FuzzInput &input)
{
    static const QString stem = FuzzSupport::scratchPath(QStringLiteral("run"));
    const int maxBreadcrumbs = input.takeByte() % 16;
    FuzzSupport::writeScratchFile(stem + QLatin1StringView(CrashHandler::scopeSuffix), input.takeField());
    FuzzSupport::writeScratchFile(stem + QLatin1StringView(CrashHandler::breadcrumbsSuffix), input.takeRest());
    const CrashRunJournal::Snapshot snapshot = CrashRunJournal::read(stem, maxBreadcrumbs);
    FUZZ_CHECK(snapshot.breadcrumbs.size() <= maxBreadcrumbs);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    if (input.takeByte() & 1)
        readCrashRun(input);
    else
        readEventJournal(input);
    return 0;
}
