// The updater service over a scripted updater: what the configuration resolves to, when the
// updater starts and checks, how each report moves the status, and the texts it shows.
#include "App/Update/AppUpdateService.h"
#include "support/MapTranslator.h"
#include "support/EnglishCatalogue.h"
#include "support/ManualClock.h"
#include "support/RecordingEventLog.h"
#include "support/ScriptedSoftwareUpdater.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// The rig's default public key. startsOnceAndProbesThreeSecondsLater checks that it reaches the
// updater unchanged.
const QString kKey = u"11qYAYKxCrfVS/7TyWQHOg7hcvPapiMlrwIaaPcHURo="_s;

// Holds the service together with what it is built from. Set the two development flags before
// build(), which passes them to the constructor; the configuration may also change later. The
// service is declared last, so it is destroyed before the updater, clock and log it was given.
struct UpdateRig {
    ManualClock clock;
    RecordingEventLog log;
    ScriptedSoftwareUpdater updater;
    UpdaterConfiguration configuration;
    bool developmentBuild = false;
    bool developmentUpdates = false;
    std::unique_ptr<AppUpdateService> service;

    // Starts from a complete configuration, so each test spoils or replaces only the value it is
    // about.
    UpdateRig()
    {
        configuration.feedURL = u"https://updates.example.org/linux/appcast.xml"_s;
        configuration.publicKey = kKey;
        configuration.shortVersion = u"1.4"_s;
        configuration.build = u"212"_s;
    }

    // The service gets a function and not a finished configuration, so a later edit of the
    // configuration field is seen at the next read. The function captures this, so the rig must
    // not move. A second call replaces the service and leaves earlier references dangling.
    AppUpdateService &build()
    {
        service = std::make_unique<AppUpdateService>(updater, [this] { return configuration; }, developmentBuild,
                                                     developmentUpdates, clock, log);
        return *service;
    }

    // Counts update entries whose message matches exactly, so a test can tell "logged once" from
    // "logged again".
    [[nodiscard]] int logged(const QString &message) const
    {
        int count = 0;
        for (const auto &entry : log.entries(EventKind::update))
            count += entry.message == message ? 1 : 0;
        return count;
    }
};

// The version is the build number and the display version is what users read; the download name is
// made from the latter. item("213", "1.5") points to a file ending in 1.5.tar.gz.
AppcastItem item(const QString &version, const QString &display)
{
    AppcastItem result;
    result.version = version;
    result.displayVersion = display;
    result.downloadURL = QUrl(u"https://updates.example.org/Nolvar-"_s + display + u".tar.gz"_s);
    return result;
}
}

class TestAppUpdateService : public QObject
{
    Q_OBJECT

    // The counts' singular forms, as the application loads them.
    EnglishCatalogue m_english;

private Q_SLOTS:
    // The values are QVariants because a configured value need not be text. Text with an http or
    // https address is kept after trimming; the other rows end at the fallback feed.
    void feedResolution_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        const QString fallback = UpdaterConfiguration::fallbackFeedURL().toString();
        QTest::newRow("trimmed") << QVariant(u"  https://updates.example.org/feed.xml \n"_s)
                                 << u"https://updates.example.org/feed.xml"_s;
        // Kept so the updater can refuse it by name rather than quietly reading another feed.
        QTest::newRow("plain http") << QVariant(u"http://updates.example.org/feed.xml"_s)
                                    << u"http://updates.example.org/feed.xml"_s;
        // A well-formed address with another scheme is not enough to replace the fallback.
        QTest::newRow("ftp") << QVariant(u"ftp://updates.example.org/feed.xml"_s) << fallback;
        QTest::newRow("no URL") << QVariant(u"not a url at all"_s) << fallback;
        QTest::newRow("not text") << QVariant(42) << fallback;
        // A variable that was never filled in counts as no setting, so the updater still has a
        // feed to read.
        QTest::newRow("placeholder") << QVariant(u"$(NOLVAR_UPDATE_FEED_URL)"_s) << fallback;
    }

    void feedResolution()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        UpdaterConfiguration configuration;
        configuration.feedURL = value;
        QCOMPARE(configuration.resolvedFeedURL().toString(), expected);
        // Does not depend on the row: the fallback itself must lead to the Linux feed.
        QVERIFY(UpdaterConfiguration::fallbackFeedURL().path().endsWith(u"/linux/appcast.xml"_s));
    }

    // The shortest accepted text has 32 characters; one fewer gives no key. Blank text, a number
    // and unfilled placeholders give none either.
    void publicKeyResolution_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("31 bytes") << QVariant(QString(31, u'k')) << false;
        QTest::newRow("32 bytes") << QVariant(QString(32, u'k')) << true;
        QTest::newRow("empty") << QVariant(u"   "_s) << false;
        QTest::newRow("not text") << QVariant(12345) << false;
        QTest::newRow("bare name") << QVariant(u"NOLVAR_UPDATE_PUBLIC_KEY"_s) << false;
        // missingKeyLeavesTheUpdaterUnstarted uses this spelling to stand for a build without a
        // key.
        QTest::newRow("$()") << QVariant(u"$(NOLVAR_UPDATE_PUBLIC_KEY)"_s) << false;
        QTest::newRow("${}") << QVariant(u"${NOLVAR_UPDATE_PUBLIC_KEY}"_s) << false;
        QTest::newRow("<>") << QVariant(u"<NOLVAR_UPDATE_PUBLIC_KEY>"_s) << false;
    }

    void publicKeyResolution()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, accepted);
        UpdaterConfiguration configuration;
        configuration.publicKey = value;
        // Only whether a key comes out is checked here, not its content.
        QCOMPARE(configuration.resolvedPublicKey().has_value(), accepted);
    }

    // The interval is in seconds and is shown in a unit that fits it: 172800 is 2 days, 3600 is 1
    // hour, 60 is 1 minute. Without a usable number the text says 6 hours.
    void labels_data()
    {
        QTest::addColumn<QVariant>("shortVersion");
        QTest::addColumn<QVariant>("build");
        QTest::addColumn<QVariant>("interval");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("detail");
        QTest::newRow("both") << QVariant(u"1.4"_s) << QVariant(u"212"_s) << QVariant() << u"1.4 (212)"_s
                              << u"The Nolvar updater checks for updates about every 6 hours."_s;
        // With a blank short version the build number stands alone, without parentheses. 86400
        // seconds make one day, which needs the singular form.
        QTest::newRow("blank short version") << QVariant(u"  "_s) << QVariant(u"212"_s) << QVariant(86400.0) << u"212"_s
                                             << u"The Nolvar updater checks for updates about every 1 day."_s;
        // The interval is the text "3600", not a number, so it is ignored: the label says 6 hours
        // and not 1 hour.
        QTest::newRow("neither") << QVariant(u""_s) << QVariant() << QVariant(u"3600"_s) << u"Unknown"_s
                                 << u"The Nolvar updater checks for updates about every 6 hours."_s;
        QTest::newRow("two days") << QVariant(u"1.4"_s) << QVariant(u"212"_s) << QVariant(172800.0) << u"1.4 (212)"_s
                                  << u"The Nolvar updater checks for updates about every 2 days."_s;
        QTest::newRow("one hour") << QVariant(u"1.4"_s) << QVariant(u"212"_s) << QVariant(3600.0) << u"1.4 (212)"_s
                                  << u"The Nolvar updater checks for updates about every 1 hour."_s;
        QTest::newRow("one minute") << QVariant(u"1.4"_s) << QVariant(u"212"_s) << QVariant(60.0) << u"1.4 (212)"_s
                                    << u"The Nolvar updater checks for updates about every 1 minute."_s;
        // The deployment's "inf" reads as a number; it must not spell a count out of an infinity.
        QTest::newRow("infinite interval") << QVariant(u"1.4"_s) << QVariant(u"212"_s) << QVariant(qInf()) << u"1.4 (212)"_s
                                           << u"The Nolvar updater checks for updates about every 6 hours."_s;
    }

    void labels()
    {
        QFETCH(QVariant, shortVersion);
        QFETCH(QVariant, build);
        QFETCH(QVariant, interval);
        QFETCH(QString, version);
        QFETCH(QString, detail);
        UpdateRig rig;
        // The row's values are in place before the service is built, and start() is not called, so
        // the status is still "Ready".
        rig.configuration.shortVersion = shortVersion;
        rig.configuration.build = build;
        rig.configuration.checkIntervalSeconds = interval;
        AppUpdateService &service = rig.build();
        QCOMPARE(service.currentVersionLabel(), version);
        QCOMPARE(service.statusLabel(), u"Ready"_s);
        QCOMPARE(service.detailLabel(), detail);
        QCOMPARE(service.feedHostLabel(), u"updates.example.org"_s);
    }

    void startsOnceAndProbesThreeSecondsLater()
    {
        UpdateRig rig;
        AppUpdateService &service = rig.build();
        service.start();
        // The second call must do nothing. Both the start count and the log entry below stay at
        // one.
        service.start();
        QCOMPARE(rig.updater.startCount, 1);
        QCOMPARE(rig.logged(u"Updater started"_s), 1);
        QCOMPARE(rig.log.entries(EventKind::update).first().payload.value(u"feed"_s).toString(),
                 u"https://updates.example.org/linux/appcast.xml"_s);

        // The first background check is due 3000 ms after start: nothing at 2999, one check a
        // millisecond later.
        rig.clock.advance(2999);
        QVERIFY(rig.updater.checks.isEmpty());
        rig.clock.advance(1);
        QCOMPARE(rig.updater.checks.size(), 1);
        // Marks the check as a background one; checkNow() sets this flag to true instead, as
        // missingKeyLeavesTheUpdaterUnstarted shows.
        QVERIFY(!rig.updater.checks.first().userInitiated);
        QCOMPARE(rig.updater.checks.first().publicKey, kKey);
        QCOMPARE(service.status(), AppUpdateStatus::checking());
        // The manual clock stands still after the check, so the recorded time can be compared
        // exactly.
        QCOMPARE(service.lastCheckedAt(), std::optional<QDateTime>(rig.clock.now()));
        QCOMPARE(rig.logged(u"Background update probe"_s), 1);

        // A probe while a session runs stays silent.
        rig.updater.inProgress = true;
        // A check made by hand would be answered with a failed status; a background probe just
        // gives up, and the list keeps its single entry.
        service.probeForUpdate();
        QCOMPARE(rig.updater.checks.size(), 1);
    }

    void missingKeyLeavesTheUpdaterUnstarted()
    {
        UpdateRig rig;
        rig.configuration.publicKey = u"$(NOLVAR_UPDATE_PUBLIC_KEY)"_s;
        AppUpdateService &service = rig.build();
        // Goes through all three ways in. None may start the updater or reach it with a check, and
        // the missing configuration is logged once, not three times.
        service.start();
        service.checkNow();
        service.probeForUpdate();
        QCOMPARE(rig.updater.startCount, 0);
        QVERIFY(rig.updater.checks.isEmpty());
        QVERIFY(service.status().is(AppUpdateStatus::Kind::notConfigured));
        QVERIFY(!service.isReadyToCheck());
        // Said to the user, who has no key to set up.
        QCOMPARE(service.statusLabel(), u"From your package manager"_s);
        const QString reason = u"This build has no updater of its own. Updates come from your package manager "
                               u"or from the project’s releases."_s;
        QCOMPARE(service.detailLabel(), reason);
        QCOMPARE(rig.logged(u"Updater not configured"_s), 1);
        {
            // A language chosen later reaches the reason too.
            const MapTranslator german({{reason, u"Diese Version hat keine eigene Update-Funktion."_s}});
            // The status was set before this translator existed, so the label has to be translated
            // when it is read and not when the reason was stored.
            QCOMPARE(service.detailLabel(), u"Diese Version hat keine eigene Update-Funktion."_s);
        }

        // Configured later: the next check starts the updater and runs.
        rig.configuration.publicKey = kKey;
        // The configuration is read again here, so the same service recovers without being
        // rebuilt. The clock has not moved, so the one check recorded is the user's and not the
        // delayed probe.
        service.checkNow();
        QCOMPARE(rig.updater.startCount, 1);
        QCOMPARE(rig.updater.checks.size(), 1);
        QVERIFY(rig.updater.checks.first().userInitiated);
    }

    void busyUpdaterFailsTheManualCheck()
    {
        UpdateRig rig;
        AppUpdateService &service = rig.build();
        // The updater refuses checks from the outset. The user asked for this one, so the refusal
        // must appear as a failed status with a text, and nothing may reach the updater.
        rig.updater.canCheck = false;
        service.checkNow();
        QCOMPARE(service.status(), AppUpdateStatus::failed(u"Update checker is busy or unavailable."_s));
        QCOMPARE(rig.logged(u"Update check unavailable"_s), 1);
        QVERIFY(rig.updater.checks.isEmpty());
    }

    void developmentBuildStaysOffUnlessAllowed()
    {
        UpdateRig rig;
        rig.developmentBuild = true;
        AppUpdateService &service = rig.build();
        service.start();
        service.checkNow();
        // Checked after both calls, so neither the automatic start nor a check by hand gets past
        // the development build.
        QCOMPARE(service.status(), AppUpdateStatus::disabledForDevBuild());
        QCOMPARE(service.statusLabel(), u"Updates off (dev)"_s);
        QCOMPARE(rig.updater.startCount, 0);
        QVERIFY(rig.updater.checks.isEmpty());

        // A separate rig, because the flags are handed over when the service is built.
        UpdateRig allowed;
        allowed.developmentBuild = true;
        allowed.developmentUpdates = true;
        // checkNow() is called without start() before it and still leads to a check.
        allowed.build().checkNow();
        QCOMPARE(allowed.updater.checks.size(), 1);
    }

    // How each report of the updater moves the status, the last check and the log.
    void reports()
    {
        UpdateRig rig;
        AppUpdateService &service = rig.build();
        // Lets queued deliveries run before the status is read. The reports are emitted on the
        // updater directly.
        const auto settle = [] { QCoreApplication::processEvents(); };

        // The clock moves before some of the reports, so a last-check time that was renewed can be
        // told from one that was kept.
        rig.clock.advance(1000);
        Q_EMIT rig.updater.didFindValidUpdate(item(u"213"_s, u"1.5"_s));
        settle();
        // The status carries the display version 1.5, not the build number 213.
        QCOMPARE(service.status(), AppUpdateStatus::updateAvailable(u"1.5"_s));
        QCOMPARE(service.statusLabel(), u"Update 1.5"_s);
        QCOMPARE(service.detailLabel(), u"Version 1.5 is available."_s);
        QCOMPARE(rig.log.entries(EventKind::update).last().payload.value(u"download_url"_s).toString(),
                 u"https://updates.example.org/Nolvar-1.5.tar.gz"_s);
        // Kept as the reference for the aborts below, which must leave it alone.
        const auto foundAt = service.lastCheckedAt();
        QVERIFY(foundAt);

        // An abort never overrides an update already found, and does not move the last check.
        rig.clock.advance(1000);
        Q_EMIT rig.updater.didAbortWithError(u"connection lost"_s);
        settle();
        QCOMPARE(service.status(), AppUpdateStatus::updateAvailable(u"1.5"_s));
        QCOMPARE(service.lastCheckedAt(), foundAt);

        // The three reports arrive in the order of a normal update and are settled together.
        // Showing the update comes last and is logged, but the status stays at downloaded.
        Q_EMIT rig.updater.willDownloadUpdate(item(u"213"_s, u"1.5"_s));
        Q_EMIT rig.updater.didDownloadUpdate(item(u"213"_s, u"1.5"_s));
        Q_EMIT rig.updater.willShowUpdate(item(u"213"_s, u"1.5"_s), true);
        settle();
        QCOMPARE(service.status(), AppUpdateStatus::downloaded(u"1.5"_s));
        QCOMPARE(service.statusLabel(), u"Ready 1.5"_s);
        QCOMPARE(rig.logged(u"Update downloaded: 1.5"_s), 1);
        QCOMPARE(rig.logged(u"Nolvar updater presenting update 1.5"_s), 1);

        Q_EMIT rig.updater.failedToDownloadUpdate(item(u"213"_s, u"1.5"_s), u"signature is not valid"_s);
        settle();
        // Unlike an abort, a failed download does replace what was reached before, and its reason
        // becomes the detail text.
        QCOMPARE(service.status(), AppUpdateStatus::failed(u"signature is not valid"_s));
        QCOMPARE(service.detailLabel(), u"signature is not valid"_s);

        // After a failure an abort reports itself, still without moving the last check.
        Q_EMIT rig.updater.didAbortWithError(u"The update feed must be served over HTTPS."_s);
        settle();
        QCOMPARE(service.status(), AppUpdateStatus::failed(u"The update feed must be served over HTTPS."_s));
        QCOMPARE(rig.logged(u"Update check aborted: The update feed must be served over HTTPS."_s), 1);
        QCOMPARE(service.lastCheckedAt(), foundAt);

        // "Up to date" in any case is no failure; a real error on the not-found report moves the check.
        rig.clock.advance(1000);
        Q_EMIT rig.updater.didNotFindUpdateWithError(u"You're UP TO Date!"_s);
        settle();
        // The words are found inside a longer sentence and regardless of case, so "You're UP TO
        // Date!" counts as success.
        QCOMPARE(service.status(), AppUpdateStatus::upToDate());
        QCOMPARE(service.statusLabel(), u"Up to date"_s);
        Q_EMIT rig.updater.didAbortWithError(u"timeout"_s);
        settle();
        // An abort does not override "up to date" either, just as it did not override a found
        // update.
        QCOMPARE(service.status(), AppUpdateStatus::upToDate());
        rig.clock.advance(1000);
        Q_EMIT rig.updater.didNotFindUpdateWithError(u"timeout"_s);
        settle();
        QCOMPARE(service.status(), AppUpdateStatus::failed(u"timeout"_s));
        // The clock now stands 4000 ms after the start, while foundAt was taken at 1000, so the
        // not-found report has renewed the time although it carried an error.
        QCOMPARE(service.lastCheckedAt(), std::optional<QDateTime>(rig.clock.now()));
        QCOMPARE(rig.logged(u"Update check failed: timeout"_s), 1);
    }
};

// Runs with a QCoreApplication and no display, since only signals, events and texts are tested.
QTEST_GUILESS_MAIN(TestAppUpdateService)
#include "tst_app_update_service.moc"
