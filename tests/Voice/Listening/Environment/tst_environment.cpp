/*
 * Checks how the home or away mode is read, stored and reset, which noise profile counts as
 * current, and what a monitor reports that was never started. The mode tests go through a real
 * settings file in a temporary directory, the profile test through a temporary model store filled
 * by the helper below. Each test builds its own fixtures, so no state passes between them and
 * their order does not matter.
 */
#include "AppState/EnvironmentMode.h"
#include "AppState/EnvironmentSettings.h"
#include "Core/SettingsStore.h"
#include "Models/ModelContext.h"
#include "support/ScriptedAmbientListener.h"
#include "support/TemporaryStore.h"
#include "Voice/Shared/EnvironmentAdaptationService.h"
#include "Voice/Listening/Environment/EnvironmentMonitorService.h"

#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace
{
// Only the name, noise floor and calibration time vary between profiles; the other values are
// fixed because no test looks at them.
std::shared_ptr<EnvironmentProfile> profile(const QString &name, float noiseFloor, const QDateTime &calibratedAt)
{
    return std::make_shared<EnvironmentProfile>(QUuid::createUuid(), noiseFloor, QList<float>{0.1f, 0.2f}, 12,
                                                calibratedAt, name);
}
}

class EnvironmentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void storedModeReadsAsHomeUnlessExactlyAway_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("away");
        // An invalid QVariant stands for "nothing stored"; the test then skips the write
        // altogether.
        QTest::newRow("absent") << QVariant() << false;
        QTest::newRow("home") << QVariant(u"home"_s) << false;
        QTest::newRow("away") << QVariant(u"away"_s) << true;
        // The comparison is case-sensitive, so "Away" falls back to home like any unknown text.
        QTest::newRow("other case") << QVariant(u"Away"_s) << false;
        QTest::newRow("unknown text") << QVariant(u"office"_s) << false;
        QTest::newRow("not a text") << QVariant(7) << false;
    }

    void storedModeReadsAsHomeUnlessExactlyAway()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, away);
        QTemporaryDir dir;
        SettingsStore settings{dir.filePath(u"nolvar.conf"_s)};
        // Writes under the setting's raw name instead of through EnvironmentModes, so that wrong
        // text and even a number can get into the store.
        if (stored.isValid())
            settings.setValue(EnvironmentSettings::environmentMode.name(), stored);
        QCOMPARE(EnvironmentModes::current(settings), away ? EnvironmentMode::away : EnvironmentMode::home);
    }

    void awayLastsUntilTheNextLaunch()
    {
        QTemporaryDir dir;
        SettingsStore settings{dir.filePath(u"nolvar.conf"_s)};
        QCOMPARE(EnvironmentModes::all(), (QList<EnvironmentMode>{EnvironmentMode::home, EnvironmentMode::away}));

        EnvironmentModes::setCurrent(settings, EnvironmentMode::away);
        // Checks the stored text beside the enum, since settings already on disk depend on this
        // exact spelling.
        QCOMPARE(settings.get(EnvironmentSettings::environmentMode), u"away"_s);
        QCOMPARE(EnvironmentModes::current(settings), EnvironmentMode::away);

        // The store itself keeps "away"; it is this call that ends it, so a launch has to make it
        // before the mode is first read.
        EnvironmentModes::resetForLaunch(settings);
        QCOMPARE(settings.get(EnvironmentSettings::environmentMode), u"home"_s);
        QCOMPARE(EnvironmentModes::current(settings), EnvironmentMode::home);
    }

    void currentProfileIsTheLatestCalibration()
    {
        TemporaryStore store;
        QVERIFY(store.isOpen());
        EnvironmentAdaptationService service(store.container());
        // With no calibration stored the result is null, so a caller has to check before using it.
        QCOMPARE(service.currentProfile(), nullptr);

        // Stored newest first, then an older one, then one in between: the order of storing must
        // not decide.
        const QDateTime base = QDateTime::currentDateTimeUtc();
        ModelContext &context = store.container().mainContext();
        // The noise floor must not decide either: -40 lies between -55 and -35, so picking the
        // quietest or the loudest would return another profile.
        context.insert(profile(u"cafe"_s, -40, base));
        context.insert(profile(u"office"_s, -55, base.addDays(-2)));
        context.insert(profile(u"train"_s, -35, base.addDays(-1)));
        QVERIFY(context.save());

        const auto current = service.currentProfile();
        QVERIFY(current);
        QCOMPARE(current->name(), u"cafe"_s);
        QCOMPARE(current->ambientNoiseFloorDb(), -40.0f);
    }

    void monitorNeverSuggestsAndStopsHarmlessly()
    {
        ScriptedAmbientListener ambient;
        EnvironmentMonitorService monitor(ambient);
        QCOMPARE(monitor.suggestion(), EnvironmentMonitorService::Suggestion::none);
        // Stopped twice without ever being started: both calls must do nothing, leaving no
        // samples, no polling and no suggestion.
        monitor.stop();
        monitor.stop();
        QCOMPARE(monitor.suggestion(), EnvironmentMonitorService::Suggestion::none);
        QVERIFY(monitor.samples().isEmpty());
        QVERIFY(!monitor.isPolling());
    }
};

QTEST_GUILESS_MAIN(EnvironmentTest)
#include "tst_environment.moc"
