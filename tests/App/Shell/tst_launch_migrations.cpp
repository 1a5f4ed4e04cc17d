/*
 * Runs the launch migrations on settings that have been through a file, then checks both the
 * values left behind and the events logged. Each data row names the stored keys; storeWith writes
 * them to a file of their own and reopens it, and the migration under test works on that store and
 * a fresh event log. A key missing from a row is a case in itself, since the migrations treat an
 * absent value differently from a stored one. The two listening-mode migrations share one store
 * and log and run in sequence.
 */
#include "App/LaunchMigrations.h"
#include "Core/SettingsStore.h"
#include "support/RecordingEventLog.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// The keys as earlier versions stored them: spelt out, since stored files must keep reading.
const QString laneEnabled = u"nolvar.acousticV2.enabled"_s;
// Present only while a quarantine holds: a lift removes the key, it does not blank it.
const QString quarantinedBuild = u"nolvar.acousticV2.quarantinedBuild"_s;
// Once true, a lane that is off with no quarantined build stays off.
const QString legacyMigrated = u"nolvar.acousticV2.legacyQuarantineMigrated"_s;
// Stored as a fraction, 0.7 to 0.95 inclusive, but logged as a percentage.
const QString threshold = u"nolvar.speakerThreshold"_s;
const QString listenMode = u"nolvar.alwaysListenMode"_s;
const QString handsFree = u"nolvar.handsFreeMasterEnabled"_s;
const QString onboarded = u"nolvar.onboardingCompleted"_s;

using Stored = QVariantMap;
}

class TestLaunchMigrations : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Numbers the files within the one shared directory; a reused name would carry keys from an
    // earlier row into the next.
    int m_files = 0;

    // A settings file written with `stored` and read back from disk, as a launch finds it.
    std::unique_ptr<SettingsStore> storeWith(const Stored &stored)
    {
        const QString path = m_dir.filePath(u"settings-%1.conf"_s.arg(++m_files));
        {
            // The inner scope ends the writer before the returned store opens the same path, so
            // what the test reads came from the file.
            SettingsStore writer(path);
            for (auto it = stored.cbegin(); it != stored.cend(); ++it)
                writer.setValue(it.key(), it.value());
            writer.sync();
        }
        return std::make_unique<SettingsStore>(path);
    }

private Q_SLOTS:
    void acousticLaneQuarantine_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<bool>("crashed");
        QTest::addColumn<QString>("build");
        QTest::addColumn<bool>("laneAfter");
        QTest::addColumn<QVariant>("quarantineAfter");
        QTest::addColumn<QString>("step");

        // Nothing is stored, yet the lane counts as on: an absent enabled key reads as true.
        QTest::newRow("crash with the lane on quarantines this build")
            << Stored{} << true << u"42"_s << false << QVariant(u"42"_s) << u"acoustic_v2_quarantined_after_crash"_s;
        QTest::newRow("same build after the crash stays off")
            << Stored{{laneEnabled, false}, {quarantinedBuild, u"42"_s}} << false << u"42"_s << false << QVariant(u"42"_s)
            << QString();
        // The lane was already off during this crash, so the recorded build stays and no second
        // step is logged.
        QTest::newRow("another crash of a quarantined lane changes nothing")
            << Stored{{laneEnabled, false}, {quarantinedBuild, u"42"_s}} << true << u"42"_s << false << QVariant(u"42"_s)
            << QString();
        QTest::newRow("a new build lifts the quarantine")
            << Stored{{laneEnabled, false}, {quarantinedBuild, u"42"_s}} << false << u"43"_s << true << QVariant()
            << u"acoustic_v2_quarantine_lifted_by_update"_s;
        // The stored "?" is simply a build other than 43, so it is lifted like 42 in the row
        // above.
        QTest::newRow("a quarantine under an unknown build is lifted by a known one")
            << Stored{{laneEnabled, false}, {quarantinedBuild, u"?"_s}} << false << u"43"_s << true << QVariant()
            << u"acoustic_v2_quarantine_lifted_by_update"_s;
        // Off without a recorded build is the older form of quarantine; the lane is turned on
        // again and its own step logged.
        QTest::newRow("a lane an older version switched off comes back once")
            << Stored{{laneEnabled, false}} << false << u"42"_s << true << QVariant() << u"acoustic_v2_legacy_quarantine_migrated"_s;
        QTest::newRow("but not after that migration ran")
            << Stored{{laneEnabled, false}, {legacyMigrated, true}} << false << u"42"_s << false << QVariant() << QString();
        QTest::newRow("a clean run of an enabled lane") << Stored{} << false << u"42"_s << true << QVariant() << QString();
    }

    void acousticLaneQuarantine()
    {
        QFETCH(Stored, stored);
        QFETCH(bool, crashed);
        QFETCH(QString, build);
        QFETCH(bool, laneAfter);
        QFETCH(QVariant, quarantineAfter);
        QFETCH(QString, step);

        auto settings = storeWith(stored);
        RecordingEventLog log;
        LaunchMigrations::quarantineAcousticLaneAfterCrash(*settings, log, crashed, build);

        QCOMPARE(settings->value(laneEnabled, true).toBool(), laneAfter);
        QCOMPARE(settings->value(quarantinedBuild).toString(), quarantineAfter.toString());
        // An invalid QVariant also converts to an empty string, so the comparison above would
        // accept a key left behind with an empty value; this one does not.
        QCOMPARE(settings->contains(quarantinedBuild), quarantineAfter.isValid());
        // Compares the whole list, so a surplus step fails as surely as a missing one.
        QCOMPARE(log.steps(), step.isEmpty() ? QStringList() : QStringList{step});
        // A lift must report both builds, for example 42 as quarantined_build and 43 as build. The
        // comparison above has already shown that the step was logged.
        if (step == u"acoustic_v2_quarantine_lifted_by_update"_s) {
            const auto payload = log.entries().constFirst().payload;
            QCOMPARE(payload.value(u"quarantined_build"_s), stored.value(quarantinedBuild));
            QCOMPARE(payload.value(u"build"_s).toString(), build);
        }
    }

    void speakerThresholdIsClamped_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("after");
        QTest::addColumn<QString>("message");

        QTest::newRow("above the range") << QVariant(0.97) << QVariant(0.95) << u"Threshold migration: was 97%, clamped to 95%"_s;
        QTest::newRow("below the range") << QVariant(0.5) << QVariant(0.7) << u"Threshold migration: was 50%, clamped to 70%"_s;
        QTest::newRow("inside the range") << QVariant(0.8) << QVariant(0.8) << QString();
        // The upper bound belongs to the range: 0.95 is kept and nothing is logged.
        QTest::newRow("at the edge") << QVariant(0.95) << QVariant(0.95) << QString();
        // The text "nan" converts to a double that is not finite. Neither bound applies, so 0.74
        // replaces it, and the message shows ? for the old percentage.
        QTest::newRow("not finite") << QVariant(u"nan"_s) << QVariant(0.74) << u"Threshold migration: was ?%, clamped to 74%"_s;
        // Text that does not convert to a number is left as it stands, unlike "nan".
        QTest::newRow("not a number") << QVariant(u"loud"_s) << QVariant(u"loud"_s) << QString();
        QTest::newRow("nothing stored") << QVariant() << QVariant() << QString();
    }

    void speakerThresholdIsClamped()
    {
        QFETCH(QVariant, stored);
        QFETCH(QVariant, after);
        QFETCH(QString, message);

        // An invalid variant means no key at all, so the row must not store one.
        auto settings = storeWith(stored.isValid() ? Stored{{threshold, stored}} : Stored{});
        RecordingEventLog log;
        LaunchMigrations::clampSpeakerThreshold(*settings, log);

        const QVariant now = settings->value(threshold);
        // Numbers are compared as doubles, whatever type the store hands back after reading the
        // file. The other branch covers the untouched text and the absent key, where both sides
        // must be invalid.
        if (after.typeId() == QMetaType::Double)
            QCOMPARE(now.toDouble(), after.toDouble());
        else
            QCOMPARE(now, after);
        if (message.isEmpty()) {
            QVERIFY(log.entries().isEmpty());
            return;
        }
        QCOMPARE(log.entries().size(), 1);
        const auto entry = log.entries().constFirst();
        QCOMPARE(entry.kind, EventKind::gateDrop);
        QCOMPARE(entry.message, message);
        QVERIFY(!entry.payload.contains(u"step"_s));
        // The payload carries the fraction, such as 0.95, where the message says 95%.
        QCOMPARE(entry.payload.value(u"clamped_to"_s).toDouble(), after.toDouble());
    }

    void listeningModeLeftovers_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QString>("modeAfter");
        QTest::addColumn<QStringList>("messages");

        const QString legacy = u"Migrated legacy handsFreeMasterEnabled=false → mode=.keyboard"_s;
        QTest::newRow("fresh install") << Stored{} << QString() << QStringList();
        // Onboarding is marked finished here, so the keyboard mode comes from the old switch and
        // not from the onboarding reset.
        QTest::newRow("hands-free switched off long ago")
            << Stored{{handsFree, false}, {onboarded, true}} << u"keyboard"_s << QStringList{legacy};
        // Only a stored false is carried over; with true no mode is written, and the key reads
        // back empty.
        QTest::newRow("hands-free on leaves the mode alone") << Stored{{handsFree, true}, {onboarded, true}} << QString()
                                                            << QStringList();
        QTest::newRow("a stored mode wins over the old switch")
            << Stored{{handsFree, false}, {listenMode, u"wake_word"_s}, {onboarded, true}} << u"wake_word"_s << QStringList();
        QTest::newRow("onboarding left in wake word")
            << Stored{{listenMode, u"wake_word"_s}} << u"keyboard"_s
            << QStringList{u"Launch reset unfinished-onboarding mode: wake_word → keyboard"_s};
        // The older stored name continuous is reported as always_on, so the log shows the current
        // name, not the stored text.
        QTest::newRow("onboarding left in the older continuous mode")
            << Stored{{listenMode, u"continuous"_s}} << u"keyboard"_s
            << QStringList{u"Launch reset unfinished-onboarding mode: always_on → keyboard"_s};
        QTest::newRow("finished onboarding keeps always on")
            << Stored{{listenMode, u"always_on"_s}, {onboarded, true}} << u"always_on"_s << QStringList();
    }

    void listeningModeLeftovers()
    {
        QFETCH(Stored, stored);
        QFETCH(QString, modeAfter);
        QFETCH(QStringList, messages);

        auto settings = storeWith(stored);
        RecordingEventLog log;
        // The order matters: a mode written from the old switch is already in the store when the
        // reset looks at it.
        LaunchMigrations::migrateLegacyHandsFree(*settings, log);
        LaunchMigrations::resetUnfinishedOnboardingMode(*settings, log);

        QCOMPARE(settings->value(listenMode).toString(), modeAfter);
        QStringList logged;
        for (const auto &entry : log.entries()) {
            QCOMPARE(entry.kind, EventKind::gateDrop);
            logged << entry.message;
        }
        QCOMPARE(logged, messages);
        if (!messages.isEmpty() && messages.constFirst().startsWith(u"Launch reset"_s)) {
            QCOMPARE(log.steps(), QStringList{u"unfinished_onboarding_mode_reset"_s});
            // Splitting the message at spaces gives Launch, reset, unfinished-onboarding, mode:
            // and then the old mode as field 4, so wake_word in the text must match old_mode in
            // the payload.
            QCOMPARE(log.entries().constFirst().payload.value(u"old_mode"_s).toString(),
                     messages.constFirst().section(u' ', 4, 4));
        }
    }
};

QTEST_GUILESS_MAIN(TestLaunchMigrations)
#include "tst_launch_migrations.moc"
