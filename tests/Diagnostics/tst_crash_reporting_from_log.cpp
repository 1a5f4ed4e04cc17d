// Logged events reach the crash reporter: every event as a breadcrumb, errors as budgeted reports.
#include "Diagnostics/SentryMonitoringService.h"
#include "Diagnostics/DebugLogService.h"
#include "Diagnostics/EventJournal.h"
#include "Diagnostics/PendingEventRecord.h"
#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "Models/ModelContainer.h"
#include "Platform/CrashReporting/CrashReportClient.h"
#include "support/RecordingCrashReportTransport.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// A crash reporter with a recording transport, and an event log that reports to it.
struct Wired {
    QTemporaryDir folder;
    SettingsStore settings{folder.filePath(u"nolvar.conf"_s)};
    ManualClock clock;
    std::unique_ptr<RecordingCrashReportTransport> transportOwned = std::make_unique<RecordingCrashReportTransport>();
    RecordingCrashReportTransport *transport = transportOwned.get();
    std::unique_ptr<CrashReportClient> clientOwned = std::make_unique<CrashReportClient>(clock,
                                                                                         std::move(transportOwned));
    CrashReportClient *client = clientOwned.get();
    SentryMonitoringService crashReports{u"https://key@127.0.0.1/1"_s, settings, clock, std::move(clientOwned)};
    std::unique_ptr<ModelContainer> store = ModelContainer::openInMemory();
    DebugLogService log{*store, clock, settings, nullptr, crashReports};

    Wired() { crashReports.start(); }
};
}

class CrashReportingFromLogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loggedEventsBecomeBreadcrumbsAndReports()
    {
        Wired wired;
        QVERIFY(wired.store);

        wired.log.log(EventKind::gateDrop, u"dropped: too quiet"_s, u"org.gnome.TextEditor"_s,
                      {{u"step"_s, u"gate"_s}});
        const CrashBreadcrumb gate = wired.client->breadcrumbs().constLast();
        QCOMPARE(gate.category, u"gate.drop"_s);
        QCOMPARE(gate.level, CrashLevel::Warning);
        QCOMPARE(gate.data.value(u"host_present"_s), QVariant(true));
        QVERIFY(!gate.data.contains(u"host"_s) || gate.data.value(u"host"_s) == u"[redacted]"_s);

        wired.log.log(EventKind::error, u"store open failed"_s, {}, {{u"step"_s, u"open_store"_s}});
        QCOMPARE(wired.transport->reports().size(), 1);
        QCOMPARE(wired.transport->reports().constLast()[u"tags"_s][u"signature"_s].toString(),
                 u"debuglog.error|step:open_store"_s);
        QCOMPARE(wired.transport->reports().constLast()[u"level"_s].toString(), u"error"_s);

        // Without a step the message without its digits is the signature: a repeat that differs
        // only in a number is the same failure.
        wired.log.log(EventKind::error, u"upload failed after 3 tries"_s);
        wired.log.log(EventKind::error, u"upload failed after 4 tries"_s);
        QCOMPARE(wired.transport->reports().size(), 2);
        QCOMPARE(wired.transport->reports().constLast()[u"tags"_s][u"signature"_s].toString(),
                 u"debuglog.error|upload failed after  tries"_s);
    }

    // The user dictated into one window, then had sixteen other programs in front before the
    // paste failed: the failure's report is filed under the application it was for, and neither
    // its signature nor anything logged after names it.
    void theDictationsApplicationStaysOutPastSixteenInFront()
    {
        Wired wired;
        QVERIFY(wired.store);
        wired.log.cleanOfApplications(wired.crashReports.applicationsInSight());

        const QString dictated = u"e2e-notes"_s;
        wired.crashReports.applicationsInSight().note(dictated);
        wired.log.log(EventKind::captureBegin, u"recording"_s, dictated, {{u"mode"_s, u"hotkey"_s}});
        for (int i = 1; i <= ApplicationsInSight::remembered; ++i)
            wired.crashReports.applicationsInSight().note(u"program-%1"_s.arg(i));

        wired.crashReports.capture(u"voice.paste_failed|"_s + dictated,
                                   Fault{u"PasteFailure"_s, u"DictationDelivery"_s, 0, u"paste did not land"_s},
                                   {{u"stage"_s, u"paste"_s}});
        wired.log.log(EventKind::gateDrop, u"focus left "_s + dictated + u" for program-16"_s);
        QCOMPARE(wired.transport->reports().size(), 1);
        QCOMPARE(wired.transport->reports().constFirst()[u"tags"_s][u"signature"_s].toString(),
                 u"voice.paste_failed|[redacted]"_s);
        const QString crumb = wired.client->breadcrumbs().constLast().message;
        QVERIFY2(!crumb.contains(dictated) && !crumb.contains(u"program-16"_s), qPrintable(crumb));
    }

    // The log's records were cleaned at its door; the reporter passes them on as they are, so
    // a message is never cleaned a second time on its way out.
    void recordsFromTheLogAreNotCleanedAgain()
    {
        QTemporaryDir folder;
        SettingsStore settings(folder.filePath(u"nolvar.conf"_s));
        ManualClock clock;
        auto clientOwned = std::make_unique<CrashReportClient>(clock, std::make_unique<RecordingCrashReportTransport>());
        CrashReportClient *client = clientOwned.get();
        SentryMonitoringService crashReports(u"https://key@127.0.0.1/1"_s, settings, clock, std::move(clientOwned));
        crashReports.start();

        PendingEventRecord record;
        record.kind = EventKind::paste;
        record.message = u"as the log left it: Bearer abcdefghijklmnop"_s;
        record.payload = {{u"text"_s, u"as the log left it"_s}};
        crashReports.addBreadcrumb(record);
        const CrashBreadcrumb crumb = client->breadcrumbs().constLast();
        QCOMPARE(crumb.message, record.message);
        QCOMPARE(crumb.data.value(u"text"_s).toString(), u"as the log left it"_s);

        // What comes in through the reporter's own door is cleaned there.
        crashReports.addBreadcrumb(EventKind::paste, record.message, {}, record.payload);
        QCOMPARE(client->breadcrumbs().constLast().message, u"as the log left it: Bearer [redacted]"_s);
        QCOMPARE(client->breadcrumbs().constLast().data.value(u"text"_s).toString(), u"[redacted]"_s);
    }
};

QTEST_GUILESS_MAIN(CrashReportingFromLogTest)
#include "tst_crash_reporting_from_log.moc"
