/*
 * Drives SentryMonitoringService with a hand-moved clock and a transport that keeps reports in
 * memory, then reads the reports, breadcrumbs and stored day count back. An explicit failure goes
 * in through capture or captureFailure, is cleaned and checked against a dedupe window and a daily
 * cap, and ends up as JSON in the recording transport. The day count lives in the settings and
 * outlasts a run, while the dedupe ledger, breadcrumbs and recorded reports belong to one run. A
 * service has to be started with a key before it reports, so the shared fixture starts one on
 * construction.
 */
#include "Diagnostics/SentryMonitoringService.h"
#include "Core/BuildConfig.h"
#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "Platform/CrashReporting/CrashReportClient.h"
#include "support/RecordingCrashReportTransport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using namespace Qt::StringLiterals;

namespace
{
constexpr char dsn[] = "https://publickey@127.0.0.1/1";

// One process run: a wrapper with its own client over the settings and clock that outlive it.
struct Run {
    // The two raw pointers only observe. The service owns the client and the client owns the
    // transport, so both dangle as soon as the service is destroyed.
    RecordingCrashReportTransport *transport = nullptr;
    CrashReportClient *client = nullptr;
    std::unique_ptr<SentryMonitoringService> service;

    Run(SettingsStore &settings, Clock &clock, const QString &key = QString::fromLatin1(dsn))
    {
        auto ownedTransport = std::make_unique<RecordingCrashReportTransport>();
        // The address is taken before the move: afterwards the unique_ptr here is null, and the
        // test would have no way to reach the reports.
        transport = ownedTransport.get();
        auto ownedClient = std::make_unique<CrashReportClient>(clock, std::move(ownedTransport));
        client = ownedClient.get();
        // The service is built but not started, so a test can look at the state before start().
        service = std::make_unique<SentryMonitoringService>(key, settings, clock, std::move(ownedClient));
    }

    // Counts the notices the service leaves when the day's cap is crossed. They are ordinary
    // breadcrumbs, told apart by their category alone, and each comparison adds 0 or 1.
    [[nodiscard]] int budgetBreadcrumbs() const
    {
        int count = 0;
        for (const CrashBreadcrumb &breadcrumb : client->breadcrumbs())
            count += breadcrumb.category == u"budget"_s;
        return count;
    }
};
}

namespace
{
// Inlining would merge this function into its caller and take away the frame the stack test
// searches for. That test compares the full demangled name, namespace and parameter type included,
// so a change to this signature has to be made there too.
[[gnu::noinline]] void reportFromADistinctFunction(SentryMonitoringService &service)
{
    service.captureFailure(u"stack.check"_s, u"checking the stack"_s, CrashLevel::Error, {});
}
}

// Test functions keep their state in locals, so no count, ledger or clock position carries over
// from one function or data row to the next.
class CrashReportingTest : public QObject
{
    Q_OBJECT

private:
    struct Fixture {
        // Member order matters: settings takes its path from folder, and run holds references to
        // settings and clock. Destruction goes in reverse, so the run ends before what it refers
        // to.
        QTemporaryDir folder;
        SettingsStore settings{folder.filePath(u"nolvar.conf"_s)};
        ManualClock clock;
        std::unique_ptr<Run> run;

        Fixture() { relaunch(); }
        // A new process over the same stored settings.
        void relaunch()
        {
            // The old run must be gone first. Without the reset, make_unique would build the new
            // service while the old one was still alive over the same settings.
            run.reset();
            run = std::make_unique<Run>(settings, clock);
            run->service->start();
        }
        SentryMonitoringService &service() { return *run->service; }
        // Counts the current run's reports only, since each relaunch brings a new transport that
        // starts empty.
        [[nodiscard]] qsizetype sent() const { return run->transport->reports().size(); }
        // Read from the settings rather than from the service, so it shows what the next run will
        // find.
        [[nodiscard]] qint64 storedCount() const { return settings.integer(u"nolvar.sentry.eventBudget.count"_s); }
        // The default message contains the signature, so different signatures also give different
        // texts. That matters because an outgoing event with no fingerprint, exception or template
        // is deduplicated by its text.
        void fail(const QString &signature, const QString &message = {})
        {
            service().captureFailure(signature, message.isEmpty() ? u"failed: "_s + signature : message,
                                     CrashLevel::Error, {});
        }
    };

private Q_SLOTS:
    void withoutStartOrKeyNothingIsReportedOrCounted()
    {
        QTemporaryDir folder;
        SettingsStore settings(folder.filePath(u"nolvar.conf"_s));
        ManualClock clock;
        // This run has a key but no start(), the other a start() but no key. Either lack alone
        // must leave the service disabled.
        Run notStarted(settings, clock);
        Run withoutKey(settings, clock, QString());
        withoutKey.service->start();
        QVERIFY(!notStarted.service->isEnabled());
        QVERIFY(!withoutKey.service->isEnabled());
        for (Run *run : {&notStarted, &withoutKey}) {
            run->service->captureFailure(u"persistence.local_store_failed"_s, u"boom"_s, CrashLevel::Error, {});
            run->service->addBreadcrumb(EventKind::paste, u"pasted"_s, {}, {});
            QVERIFY(run->transport->reports().isEmpty());
            QVERIFY(run->client->breadcrumbs().isEmpty());
        }
        // The key must be absent altogether: a disabled service does not even write a zero.
        QVERIFY(!settings.contains(u"nolvar.sentry.eventBudget.count"_s));
    }

    // The two rows sit on either side of the window's edge. At 299 s the repeat is refused before
    // it is counted, so the count stays at the first report's 2; at 300 s the window is over and
    // the second report adds its own 2.
    void sameSignatureWithinTheDedupeWindow_data()
    {
        QTest::addColumn<qint64>("gapSeconds");
        QTest::addColumn<qsizetype>("sent");
        QTest::addColumn<qint64>("count");
        QTest::newRow("299 s apart: second dropped, not counted") << qint64(299) << qsizetype(1) << qint64(2);
        QTest::newRow("300 s apart: both sent") << qint64(300) << qsizetype(2) << qint64(4);
    }
    void sameSignatureWithinTheDedupeWindow()
    {
        QFETCH(qint64, gapSeconds);
        QFETCH(qsizetype, sent);
        QFETCH(qint64, count);
        Fixture f;
        f.fail(u"backend.missingAppSecret"_s);
        // The clock moves in milliseconds, the rows are in seconds.
        f.clock.advance(gapSeconds * 1000);
        f.fail(u"backend.missingAppSecret"_s);
        QCOMPARE(f.sent(), sent);
        QCOMPARE(f.storedCount(), count);
    }

    // Each explicit report passes the budget twice (its own signature, then the outgoing event's),
    // so ten reports fill the day's twenty.
    void theDailyCapStopsExplicitReportsAndSaysSoOnce()
    {
        Fixture f;
        // Gives failure.a to failure.j, ten different signatures sent at one clock time, so the
        // dedupe window drops none and only the cap is measured.
        for (int i = 0; i < 10; ++i)
            f.fail(u"failure.%1"_s.arg(QChar(u'a' + i)));
        QCOMPARE(f.sent(), 10);
        QCOMPARE(f.storedCount(), 20);
        QCOMPARE(f.run->budgetBreadcrumbs(), 0);

        // The eleventh is refused at its first pass. The count still goes from 20 to 21, and this
        // one step past the cap marks that the notice has been given.
        f.fail(u"failure.eleventh"_s);
        QCOMPARE(f.sent(), 10);
        QCOMPARE(f.storedCount(), 21);
        QCOMPARE(f.run->budgetBreadcrumbs(), 1);
        const CrashBreadcrumb notice = f.run->client->breadcrumbs().constLast();
        QCOMPARE(notice.level, CrashLevel::Warning);
        QCOMPARE(notice.data.value(u"cap"_s).toInt(), 20);

        // With the count at 21 a further refusal changes nothing: no report, no higher count, no
        // second notice. Breadcrumbs are not budgeted and go on being recorded.
        f.fail(u"failure.twelfth"_s);
        f.service().addBreadcrumb(EventKind::paste, u"breadcrumbs continue"_s, {}, {});
        QCOMPARE(f.sent(), 10);
        QCOMPARE(f.storedCount(), 21);
        QCOMPARE(f.run->budgetBreadcrumbs(), 1);
        QCOMPARE(f.run->client->breadcrumbs().constLast().category, u"paste"_s);
    }

    // Reports come from any thread: the cap is still crossed exactly once.
    void reportsFromManyThreadsShareOneBudget()
    {
        Fixture f;
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            // The loop variable t is copied because it changes while the threads run. The fixture
            // is shared by reference and outlives them, as they are joined before the function
            // ends.
            threads.emplace_back([&f, t] {
                for (int i = 0; i < 10; ++i)
                    f.fail(u"thread%1.failure%2"_s.arg(t).arg(i));
            });
        }
        for (auto &thread : threads)
            thread.join();
        // Forty different failures compete for twenty passes. Were the check and the increment not
        // one step, two threads could both cross the cap, giving a second notice or a count other
        // than 21.
        QCOMPARE(f.storedCount(), 21);
        QCOMPARE(f.run->budgetBreadcrumbs(), 1);
        // Fewer than ten is a valid result. A report can win its first pass and then find the
        // budget used up by other threads at its second, so it has spent one pass without being
        // sent.
        QVERIFY(f.sent() <= 10);
    }

    void theCountSurvivesARelaunchButTheDedupeLedgerDoesNot()
    {
        Fixture f;
        f.fail(u"audio.engine_start_failed"_s);
        f.fail(u"audio.tap_failed"_s);
        QCOMPARE(f.storedCount(), 4);

        // Only the count of 4 is carried over. The new run has an empty ledger and an empty
        // transport, which is why one report is expected below, not three.
        f.relaunch();
        f.clock.advance(10'000);
        // Ten seconds later in a new process: the signature is new to this run's ledger.
        f.fail(u"audio.engine_start_failed"_s);
        QCOMPARE(f.sent(), 1);
        QCOMPARE(f.storedCount(), 6);
        QCOMPARE(f.settings.string(u"nolvar.sentry.eventBudget.day"_s), u"2026-1-15"_s);

        // Seven more reports take the count from 6 to 6 + 7 × 2 = 20, exactly the cap.
        for (int i = 0; i < 7; ++i)
            f.fail(u"filler.%1"_s.arg(i));
        QCOMPARE(f.storedCount(), 20);
        // The new run reads the full count from the settings, so its very first report is refused
        // and moves the count to 21.
        f.relaunch();
        f.fail(u"after.relaunch"_s);
        QCOMPARE(f.sent(), 0);
        QCOMPARE(f.storedCount(), 21);

        // The first report of the next day starts a new count.
        f.clock.advance(24 * 3600 * 1000);
        f.relaunch();
        f.fail(u"next.day"_s);
        QCOMPARE(f.sent(), 1);
        // The count is 2, not 23: the stored day no longer matches, so counting starts from zero
        // and this report's two passes are the first of the day.
        QCOMPARE(f.storedCount(), 2);
        QCOMPARE(f.settings.string(u"nolvar.sentry.eventBudget.day"_s), u"2026-1-16"_s);
    }

    // With a window of 300 s, entries aged 299 s must survive even though the ledger is large, or
    // their repeats would be sent. At 301 s they no longer hold anything back and can go.
    void theLedgerIsThinnedOnlyOfExpiredEntries_data()
    {
        QTest::addColumn<qint64>("entryAgeSeconds");
        QTest::addColumn<qsizetype>("ledgerSizeAfter");
        QTest::newRow("500 young entries stay") << qint64(299) << qsizetype(501);
        QTest::newRow("500 expired entries go") << qint64(301) << qsizetype(1);
    }
    void theLedgerIsThinnedOnlyOfExpiredEntries()
    {
        QFETCH(qint64, entryAgeSeconds);
        QFETCH(qsizetype, ledgerSizeAfter);
        const QDateTime now(QDate(2026, 1, 15), QTime(9, 0), Qt::UTC);
        SentryEventBudgetPolicy::State state;
        // The same day is passed to decide() below, so the call falls within a running budget day
        // and does not open a new one.
        state.budgetDay = u"2026-1-15"_s;
        for (int i = 0; i < 500; ++i)
            state.lastSentBySignature.insert(u"old.%1"_s.arg(i), now.addSecs(-entryAgeSeconds));
        // The state is changed in place. The new signature is entered as well, hence 500 + 1 = 501
        // when nothing expires and 1 when all the old entries do.
        const auto verdict = SentryEventBudgetPolicy::decide(state, u"new"_s, now, u"2026-1-15"_s, 300, 1000, 500);
        QVERIFY(verdict.allowed);
        QCOMPARE(state.lastSentBySignature.size(), ledgerSizeAfter);
        QVERIFY(state.lastSentBySignature.contains(u"new"_s));
    }

    // The stamp is stored and compared as text, so its form must stay fixed: 5 January gives
    // 2026-1-5, and two-digit parts such as 11 and 25 stay whole.
    void dayStampHasNoLeadingZeros()
    {
        QCOMPARE(SentryMonitoringService::dayStamp(QDateTime(QDate(2026, 1, 5), QTime(12, 0))), u"2026-1-5"_s);
        QCOMPARE(SentryMonitoringService::dayStamp(QDateTime(QDate(2026, 11, 25), QTime(12, 0))), u"2026-11-25"_s);
    }

    // The kind's raw name also becomes the breadcrumb's category, so each row checks both the name
    // and the level chosen for it.
    void breadcrumbLevelsAndCleanData_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<CrashLevel>("level");
        QTest::newRow("error") << u"error"_s << CrashLevel::Error;
        QTest::newRow("gate.drop") << u"gate.drop"_s << CrashLevel::Warning;
        QTest::newRow("perf.cpu") << u"perf.cpu"_s << CrashLevel::Debug;
        QTest::newRow("perf.step") << u"perf.step"_s << CrashLevel::Debug;
        QTest::newRow("paste") << u"paste"_s << CrashLevel::Info;
    }
    void breadcrumbLevelsAndCleanData()
    {
        QFETCH(QString, kind);
        QFETCH(CrashLevel, level);
        Fixture f;
        // The result of fromRaw is dereferenced unchecked, so a row must use a raw name that
        // fromRaw knows. The message and payload carry dictated words and a host on purpose, to
        // see what is left of them.
        f.service().addBreadcrumb(*EventKinds::fromRaw(kind), u"Pasted into Notes: the dictated words"_s, u"org.gnome.TextEditor"_s,
                                  {{u"host"_s, u"org.gnome.TextEditor"_s}, {u"text"_s, u"the dictated words"_s}, {u"count"_s, 3}});
        const CrashBreadcrumb breadcrumb = f.run->client->breadcrumbs().constLast();
        QCOMPARE(breadcrumb.category, kind);
        QCOMPARE(breadcrumb.level, level);
        // Text and host values are replaced while their keys stay, and the number passes
        // unchanged. What remains of the host is host_present, which says that there was one but
        // not which.
        QCOMPARE(breadcrumb.data.value(u"host"_s).toString(), u"[redacted]"_s);
        QCOMPARE(breadcrumb.data.value(u"text"_s).toString(), u"[redacted]"_s);
        QCOMPARE(breadcrumb.data.value(u"count"_s).toInt(), 3);
        QCOMPARE(breadcrumb.data.value(u"host_present"_s), QVariant(true));
        // For error and paste the message itself must have lost the dictated words. The gate.drop
        // and perf kinds are exempt from this check.
        QVERIFY(!breadcrumb.message.contains(u"dictated"_s) || kind == u"gate.drop"_s || kind.startsWith(u"perf"_s));
    }

    void theStartBreadcrumbAndScopeTravelWithAReport()
    {
        Fixture f;
        // User and audio route are set before the failure because a report takes the scope as it
        // stands when it is made.
        f.service().bindUser(u"user-42"_s);
        f.service().updateAudioRouteContext(7, u"bluetooth"_s, true, 3, false, true);
        f.service().captureFailure(u"persistence.local_store_failed"_s, u"store failed for jane@example.com"_s,
                                   CrashLevel::Warning,
                                   {{u"stage"_s, u"open"_s}, {u"access_token"_s, u"abc"_s}});
        QCOMPARE(f.sent(), 1);
        const QJsonObject report = f.run->transport->reports().constFirst();
        QCOMPARE(report[u"level"_s].toString(), u"warning"_s);
        QCOMPARE(report[u"environment"_s].toString(), u"production"_s);
        // The build number the build was configured with, not "unknown" or a zero.
        const QString build = QString::number(BuildConfig::buildNumber);
        // Checked apart from the comparisons below, which would also hold if both sides were zero.
        QVERIFY(BuildConfig::buildNumber > 0);
        QVERIFY2(report[u"release"_s].toString().endsWith(u'+' + build), qPrintable(report[u"release"_s].toString()));
        QCOMPARE(report[u"tags"_s][u"app.build"_s].toString(), build);
        QCOMPARE(report[u"contexts"_s][u"nolvar_app"_s][u"build"_s].toString(), build);
        QCOMPARE(report[u"message"_s][u"formatted"_s].toString(), u"store failed for [redacted-email]"_s);
        QCOMPARE(report[u"tags"_s][u"signature"_s].toString(), u"persistence.local_store_failed"_s);
        QCOMPARE(report[u"tags"_s][u"audio.output_bt"_s].toString(), u"true"_s);
        QVERIFY(report[u"tags"_s].toObject().contains(u"app.version"_s));
        QCOMPARE(report[u"contexts"_s][u"context"_s][u"stage"_s].toString(), u"open"_s);
        QCOMPARE(report[u"contexts"_s][u"context"_s][u"access_token"_s].toString(), u"[redacted]"_s);
        QCOMPARE(report[u"contexts"_s][u"audio_route"_s][u"device_count"_s].toInt(), 3);
        QVERIFY(report[u"contexts"_s].toObject().contains(u"nolvar_app"_s));
        // The whole object is compared, so any field beside the id would fail the test.
        QCOMPARE(report[u"user"_s].toObject(), (QJsonObject{{u"id"_s, u"user-42"_s}}));
        QVERIFY(!report.contains(u"server_name"_s));
        // The oldest breadcrumb is the one start() left, so it shows that breadcrumbs from before
        // the failure are attached to the report.
        const QJsonObject first = report[u"breadcrumbs"_s][u"values"_s].toArray().first().toObject();
        QCOMPARE(first[u"category"_s].toString(), u"lifecycle"_s);
        QCOMPARE(first[u"message"_s].toString(), u"Sentry monitoring started (crashedLastRun=false)"_s);

        // Unbinding must remove the user key from later reports, not leave an empty object behind.
        f.service().bindUser(std::nullopt);
        f.fail(u"second"_s);
        QVERIFY(!f.run->transport->reports().constLast().contains(u"user"_s));
    }

    void aReportCarriesTheStackItWasMadeFrom()
    {
        Fixture f;
        reportFromADistinctFunction(f.service());
        QCOMPARE(f.sent(), 1);
        // Collects the function names in wire order, so that positions in this list can be
        // compared as depth in the stack.
        QStringList functions;
        for (const QJsonValue &frame : f.run->transport->reports().constFirst()[u"stacktrace"_s][u"frames"_s].toArray())
            functions.append(frame[u"function"_s].toString());
        const qsizetype reporter = functions.indexOf(u"(anonymous namespace)::reportFromADistinctFunction(SentryMonitoringService&)"_s);
        QVERIFY2(reporter >= 0, qPrintable(functions.join(u" | "_s)));
        // The wire lists the outermost frame first.
        const qsizetype entry = functions.indexOf(u"main"_s);
        // main called the test, which called the reporter, so main has to stand at a lower index.
        QVERIFY(entry >= 0 && entry < reporter);
    }

    // A crash's texts were cleaned when its record was written; here it must pass whatever the
    // day's budget says, and not use it up.
    void aCrashPassesTheHookUncounted()
    {
        Fixture f;
        CrashEvent crash;
        crash.level = CrashLevel::Fatal;
        // The event is the same in all three passes and the clock does not move, so an ordinary
        // event would be dropped from the second pass on. The count of 0 shows that the crash did
        // not touch the budget either.
        crash.exceptions.append({u"SIGSEGV"_s, u"Segmentation fault at 0x0"_s});
        for (int i = 0; i < 3; ++i)
            QVERIFY(f.service().sanitizeAndDeduplicate(crash));
        QCOMPARE(f.storedCount(), 0);
    }

    // Calls the hook directly, without captureFailure, so only the outgoing event's own signature
    // is checked here.
    void theBeforeSendHookStripsTheUserAndDeduplicates()
    {
        Fixture f;
        CrashEvent event;
        event.eventId = u"abc"_s;
        event.user = CrashEvent::User{u"id-1"_s, u"jane@example.com"_s, u"jane"_s, u"Jane"_s, u"10.0.0.1"_s, {}};
        event.serverName = u"janes-laptop"_s;
        event.message = CrashEvent::Message{u"Bearer %s"_s, u"auth failed"_s};
        const auto kept = f.service().sanitizeAndDeduplicate(event);
        // QVERIFY returns from the test on failure, so the dereferences below are reached only
        // when the hook kept the event.
        QVERIFY(kept);
        QCOMPARE(kept->user->id, u"id-1"_s);
        QVERIFY(kept->user->email.isEmpty() && kept->user->username.isEmpty() && kept->user->name.isEmpty()
                && kept->user->ipAddress.isEmpty());
        QVERIFY(kept->serverName.isEmpty());
        // The same event again within the window is dropped.
        QVERIFY(!f.service().sanitizeAndDeduplicate(event));
    }

    // Every door into the reporter cleans what it takes; the report carries it cleaned once.
    void faultsAreCleanedWhereTheyComeIn()
    {
        Fixture f;
        // Text and context are cleaned by different clues. In the message the token after Bearer
        // is replaced and the word itself stays; in the context the name of the password field
        // decides, and stage passes unchanged.
        f.service().capture(u"auth.failed"_s, Fault{u"AuthError"_s, u"auth"_s, 1, u"auth failed: Bearer abcdefghijklmnop"_s},
                            {{u"password"_s, u"hunter2"_s}, {u"stage"_s, u"refresh"_s}});
        QCOMPARE(f.sent(), 1);
        const QJsonObject report = f.run->transport->reports().constFirst();
        QCOMPARE(report[u"exception"_s][u"values"_s][0][u"value"_s].toString(), u"auth failed: Bearer [redacted]"_s);
        QCOMPARE(report[u"contexts"_s][u"context"_s][u"password"_s].toString(), u"[redacted]"_s);
        QCOMPARE(report[u"contexts"_s][u"context"_s][u"stage"_s].toString(), u"refresh"_s);
    }

    // A paste that did not land is reported under a signature naming the application it was for;
    // the report, its tag and its budget key carry none of the applications the user had in front,
    // whatever field names them. Failures the caller describes in its own words too.
    void reportsNameNoApplication()
    {
        Fixture f;
        // Notes the applications first, because the cleaning of free text and signatures relies on
        // the names already being in this list when the fault arrives.
        f.service().applicationsInSight().note(u"org.gnome.TextEditor"_s);
        f.service().applicationsInSight().note(u"kitty"_s);
        f.service().capture(
            u"voice.paste_failed|org.gnome.TextEditor"_s,
            Fault{u"PasteFailure"_s, u"DictationDelivery"_s, 0, u"no paste into org.gnome.TextEditor"_s},
            {{u"stage"_s, u"paste"_s}, {u"now_in_front"_s, u"kitty"_s}});
        // Mousepad is never noted, so its removal cannot rest on the list. The noted kitty stands
        // in the signature, in the message and in a field named left_for.
        f.service().captureFailure(
            u"delivery|kitty"_s, u"kitty took the focus"_s, CrashLevel::Warning,
            {{u"target"_s, u"Mousepad"_s}, {u"host"_s, u"Mousepad"_s}, {u"left_for"_s, u"kitty"_s}});
        QCOMPARE(f.sent(), 2);
        const QList<QJsonObject> reports = f.run->transport->reports();
        // Only the application's name is replaced. The part before the bar stays, so different
        // kinds of failure still have different signatures.
        QCOMPARE(reports[0][u"tags"_s][u"signature"_s].toString(), u"voice.paste_failed|[redacted]"_s);
        QCOMPARE(reports[1][u"tags"_s][u"signature"_s].toString(), u"delivery|[redacted]"_s);
        for (const QJsonObject &report : reports) {
            // Searches the whole serialized report, so a name that slips into a tag, a breadcrumb
            // or a field not checked by name is found as well.
            const QByteArray body = QJsonDocument(report).toJson();
            QVERIFY2(!body.contains("TextEditor") && !body.contains("kitty") && !body.contains("Mousepad"),
                     body.constData());
        }
        // Shows that the cleaning is selective: an ordinary context value is still there to read.
        QCOMPARE(reports[0][u"contexts"_s][u"context"_s][u"stage"_s].toString(), u"paste"_s);
    }

    // Past sixteen applications in front the newest stays and the oldest goes; one brought
    // forward again moves to the front without standing twice. Those dictated into are kept
    // apart: any number coming to the front after never pushes one out.
    void theApplicationsInSightKeepTheNewest()
    {
        ApplicationsInSight inSight;
        inSight.noteDictated(u"e2e-notes"_s);
        QStringList expected;
        // Notes one more than is remembered, app-1 to app-17. The expected list is built newest
        // first, so removing its last entry drops app-1, the oldest.
        for (int i = 1; i <= ApplicationsInSight::remembered + 1; ++i) {
            inSight.note(u"app-%1"_s.arg(i));
            expected.prepend(u"app-%1"_s.arg(i));
        }
        expected.removeLast();
        // The dictated application leads the list and takes none of the sixteen places.
        QCOMPARE(inSight.applications(), QStringList{u"e2e-notes"_s} + expected);
        // app-5 is still remembered, so noting it again moves it ahead of app-17. The size stays
        // at 16 + 1, as nothing is added or pushed out.
        inSight.note(u"app-5"_s);
        QCOMPARE(inSight.applications().mid(0, 3), (QStringList{u"e2e-notes"_s, u"app-5"_s, u"app-17"_s}));
        QCOMPARE(inSight.applications().count(u"app-5"_s), 1);
        QCOMPARE(inSight.applications().size(), ApplicationsInSight::remembered + 1);
    }

    // A fault goes out at its own severity.
    void faultsKeepTheirSeverity_data()
    {
        QTest::addColumn<FaultSeverity>("severity");
        QTest::addColumn<QString>("level");
        QTest::newRow("warning") << FaultSeverity::warning << u"warning"_s;
        QTest::newRow("error") << FaultSeverity::error << u"error"_s;
    }
    void faultsKeepTheirSeverity()
    {
        QFETCH(FaultSeverity, severity);
        QFETCH(QString, level);
        Fixture f;
        // The severity is the last field of the fault. It has to come out as the report's level,
        // so that a recovery logged as a warning is not filed as an error.
        f.service().capture(u"audio_liveness.recovered"_s,
                            Fault{u"AudioLiveness"_s, u"liveness"_s, 0, u"Microphone recovered"_s, severity});
        QCOMPARE(f.sent(), 1);
        QCOMPARE(f.run->transport->reports().constFirst()[u"level"_s].toString(), level);
    }

    // Each row leaves out the source used by the row before it, which shows the order of
    // preference. The first row also has an exception and a message, and the fingerprint a, b
    // still wins as event:a|b.
    void outgoingEventSignatures_data()
    {
        QTest::addColumn<QStringList>("fingerprint");
        QTest::addColumn<QString>("exceptionType");
        QTest::addColumn<QString>("templateText");
        QTest::addColumn<QString>("formatted");
        QTest::addColumn<QString>("signature");
        const QString longText(100, u'x');
        QTest::newRow("fingerprint first") << QStringList{u"a"_s, u"b"_s} << u"E"_s << QString() << u"m"_s << u"event:a|b"_s;
        QTest::newRow("then the exception") << QStringList{} << u"std::runtime_error"_s << QString() << u"m"_s
                                            << u"event:exc:std::runtime_error"_s;
        // The template is preferred to the formatted text, so failed 3 and failed 4 share one
        // signature and count as repeats of each other.
        QTest::newRow("then the template") << QStringList{} << QString() << u"failed %d"_s << u"failed 3"_s << u"event:msg:failed %d"_s;
        // The text of 100 characters is cut to 80 and the prefix is added after that, so the
        // signature is 10 + 80 = 90 characters long.
        QTest::newRow("formatted, cut to 80") << QStringList{} << QString() << QString() << longText
                                              << u"event:msg:"_s + longText.left(80);
        // With nothing else to go by, the id is used, so only an event with the same id counts as
        // a repeat.
        QTest::newRow("else the id") << QStringList{} << QString() << QString() << QString() << u"event:event:id-9"_s;
    }
    void outgoingEventSignatures()
    {
        QFETCH(QStringList, fingerprint);
        QFETCH(QString, exceptionType);
        QFETCH(QString, templateText);
        QFETCH(QString, formatted);
        QFETCH(QString, signature);
        CrashEvent event;
        event.eventId = u"id-9"_s;
        event.fingerprint = fingerprint;
        if (!exceptionType.isEmpty())
            event.exceptions.append({exceptionType, u"what"_s});
        // The message stays unset when both texts are empty, so the last row tests an event
        // without a message and not one with an empty message.
        if (!templateText.isEmpty() || !formatted.isEmpty())
            event.message = CrashEvent::Message{templateText, formatted};
        QCOMPARE(SentryMonitoringService::signature(event), signature);
    }

    void errorValuesAreReportedUnderTheirOwnSignature()
    {
        Fixture f;
        const Fault error{u"NetworkError"_s, u"backend"_s, 42, u"timed out"_s};
        // With an empty signature one is built from the fault's first three fields, giving
        // NetworkError|backend|42. The text is not part of it, so the same error with other
        // wording would still be a repeat.
        f.service().capture({}, error, {{u"stage"_s, u"refresh"_s}});
        // Has the same derived signature at the same clock time, so it is dropped although its
        // context differs from the first call's.
        f.service().capture({}, error);
        QCOMPARE(f.sent(), 1);
        const QJsonObject report = f.run->transport->reports().constFirst();
        QCOMPARE(report[u"tags"_s][u"signature"_s].toString(), u"NetworkError|backend|42"_s);
        QCOMPARE(report[u"exception"_s][u"values"_s][0][u"type"_s].toString(), u"NetworkError"_s);
        QCOMPARE(report[u"contexts"_s][u"context"_s][u"stage"_s].toString(), u"refresh"_s);
        // The per-report scope does not stick.
        f.fail(u"other"_s);
        QVERIFY(!f.run->transport->reports().constLast()[u"contexts"_s].toObject().contains(u"context"_s));
    }
};

// Defines the main that the stack test looks for, with a core application only, so no display is
// needed. The moc file is included after it because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_GUILESS_MAIN(CrashReportingTest)
#include "tst_crash_reporting.moc"
