// GUI-thread milliseconds to assemble the largest bug report: 240 stored events with full
// messages and payloads and a journal of long lines in the window, so every trimming step runs
// (nine on the journal lines, one on the events) before the body fits. The median of several
// assemblies; the upload itself is not timed.
#include "Core/NetworkConfig.h"
#include "Core/SettingsStore.h"
#include "Diagnostics/DebugLogService.h"
#include "Diagnostics/EventJournal.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Networking/BackendJson.h"
#include "Voice/Diagnostics/BugReportService.h"
#include "support/BackendHarness.h"
#include "support/BenchFigures.h"
#include "support/RecordingLoggedEventReporter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{
constexpr int kPasses = 7;

// Adds twelve characters at a time and cuts the excess: for 2500 it stops at 2508 and trims to
// exactly 2500. The text is plain ASCII, so characters and UTF-8 bytes count the same.
QString filler(int characters)
{
    QString text;
    while (text.size() < characters)
        text += u"quiet words "_s;
    return text.left(characters);
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    BackendHarness harness;
    if (!harness.start())
        return 1;
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(u"settings.conf"_s));
    const std::unique_ptr<ModelContainer> store = ModelContainer::openInMemory();
    RecordingLoggedEventReporter crash;
    const QString journalPath = dir.filePath(u"nolvar-debug.jsonl"_s);
    DebugLogService log(*store, harness.clock, settings,
                        std::make_unique<EventJournal>(settings, harness.clock, journalPath), crash);

    const QDateTime now = harness.clock.now();
    // The window is the last 900 seconds of the harness clock, the same clock the log and the
    // report service are given.
    const QDateTime cutoff = now.addSecs(-900);
    const QString payload = QString::fromUtf8(BackendJson::encode(QJsonObject{{u"note"_s, filler(7000)}}));
    ModelContext &context = store->mainContext();
    // Events fall one second apart from cutoff + 1 s to cutoff + 240 s, so all lie inside the
    // 900-second window. With 2500 characters of message and over 7000 of payload each, they come
    // to more than 2.2 million characters, which is what forces the trimming.
    for (int i = 0; i < 240; ++i)
        context.insert(std::make_shared<DebugEvent>(QUuid::createUuid(), cutoff.addSecs(1 + i), u"capture.end"_s,
                                                    filler(2500), payload, u"org.example.Editor"_s));
    // The events must be stored before a report is prepared; if saving fails, the run ends without
    // a figure.
    if (!context.save())
        return 1;
    QFile journal(journalPath);
    // WriteOnly truncates, so whatever stood at this path before is replaced by exactly the 200
    // lines below, one JSON object to a line and about 360,000 characters of messages in all.
    if (!journal.open(QIODevice::WriteOnly))
        return 1;
    for (int i = 0; i < 200; ++i)
        journal.write(BackendJson::encode(QJsonObject{{u"kind"_s, u"perf.step"_s},
                                                      {u"msg"_s, filler(1800)},
                                                      {u"ts"_s, NetworkConfig::formatIso8601Fractional(cutoff.addSecs(i))}})
                      + '\n');
    // Closing flushes what QFile still buffers. Without it, the end of the journal could be
    // missing from the file when the first report is assembled.
    journal.close();

    BugReportService report(*harness.client, log, harness.clock, [] { return BugReportReadings{}; });
    // A check that the benchmark works needs one assembly.
    const int passCount = BenchFigures::workload(kPasses, 1);
    QList<double> passes;
    for (int pass = 0; pass < passCount; ++pass) {
        QElapsedTimer timer;
        timer.start();
        // Each pass gets the same now and cutoff, so all of them assemble the same window and
        // their times can be compared.
        const BugReportService::PreparedReport prepared = report.preparedReport(now, cutoff);
        passes.append(double(timer.nsecsElapsed()) / 1e6);
        // Checks the workload, outside the timed part: any count but ten means the data did not
        // take the report through the expected trimming, and the run fails rather than print a
        // figure for a lighter job.
        if (prepared.attempts.size() != 10)
            return 1;
    }
    std::sort(passes.begin(), passes.end());
    // Of seven sorted passes this takes index 3, the fourth; of a single pass, index 0. The value
    // is rounded to a tenth, so 123.456 ms is printed as 123.5.
    const QJsonObject line{{u"name"_s, u"bug_report_assembly_largest"_s},
                           {u"value"_s, qRound(passes.at(passes.size() / 2) * 10) / 10.0},
                           {u"unit"_s, u"ms"_s},
                           {u"goal"_s, u"<= 500"_s}};
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    return 0;
}
