// The app-wide state: its first values, the routes, the reset of the dictation panel, phase
// equality, and the environment mode read from the store.
#include "AppState/AppState.h"
#include "AppState/EnvironmentSettings.h"
#include "Core/SettingsStore.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Makes the optional route usable as a column type in the routes table, where an empty optional
// stands for text that names no page.
Q_DECLARE_METATYPE(std::optional<AppRoute>)

class TestAppState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The state is built without a settings store, so these are the values the class itself starts
    // with. It begins as warming rather than ready, with boot initialization as the reason.
    void freshState()
    {
        AppState state;
        QCOMPARE(state.route(), AppRoute::home);
        QCOMPARE(state.dictationPhase(), DictationPhase::idle());
        QCOMPARE(state.currentListenMode(), AlwaysListenMode::Keyboard);
        QCOMPARE(state.dictationReadiness(), DictationReadiness::warming(WarmingReason::BootInitialization));
        QVERIFY(!state.persistentStoreFailed());
        QVERIFY(state.persistentStoreFailureReason().isEmpty());
        QVERIFY(!state.lastDeliveryStatus().has_value());
    }

    // Matching is exact, including case: "home" gives a route, while "Home" must give an empty
    // optional, just like a name that no page has.
    void routes_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<std::optional<AppRoute>>("route");
        QTest::newRow("home") << u"home"_s << std::optional(AppRoute::home);
        QTest::newRow("settings") << u"settings"_s << std::optional(AppRoute::settings);
        QTest::newRow("capitalised") << u"Home"_s << std::optional<AppRoute>();
        QTest::newRow("no such page") << u"voiceLab"_s << std::optional<AppRoute>();
    }
    void routes()
    {
        QFETCH(QString, raw);
        QFETCH(std::optional<AppRoute>, route);
        QCOMPARE(AppRoutes::fromRaw(raw), route);
        // The raw values are joined into one ordered list, so a page that is added, removed,
        // renamed or moved fails the comparison. This part does not depend on the row.
        QStringList order;
        for (AppRoute each : AppRoutes::all())
            order.append(AppRoutes::rawValue(each));
        QCOMPARE(order, (QStringList{u"home"_s, u"insights"_s, u"dictionary"_s, u"snippets"_s, u"commands"_s, u"apps"_s,
                                     u"settings"_s}));
    }

    // Back to rest from a shown result: six announcements, one per value.
    void resetDictationPanel()
    {
        AppState state;
        // Each value is moved away from rest first, since one already at rest could not prove that
        // the reset clears it. This happens before the spies exist, so the setters' own signals
        // are not counted.
        state.setDictationPhase(DictationPhase::result(u"hi"_s, u"Hi."_s));
        state.setDictationPanelSuppressed(true);
        state.setLastDeliveryStatus(AppState::DeliveryStatus::clipboardOnly);
        state.setLastPolishToneKey(u"casual"_s);
        state.setLastDetectedLanguage(u"en"_s);
        state.setCurrentLanguageOverride(u"de"_s);
        QList<QSignalSpy *> spies{new QSignalSpy(&state, &AppState::dictationPanelSuppressedChanged),
                                  new QSignalSpy(&state, &AppState::lastDeliveryStatusChanged),
                                  new QSignalSpy(&state, &AppState::lastPolishToneKeyChanged),
                                  new QSignalSpy(&state, &AppState::lastDetectedLanguageChanged),
                                  new QSignalSpy(&state, &AppState::currentLanguageOverrideChanged),
                                  new QSignalSpy(&state, &AppState::dictationPhaseChanged)};

        state.resetDictationPanel();
        // Exactly one signal is required for each value: none would leave a listener showing the
        // old value, and two would make it update twice for one reset.
        for (QSignalSpy *spy : spies)
            QCOMPARE(spy->size(), 1);
        qDeleteAll(spies);
        QCOMPARE(state.dictationPhase(), DictationPhase::idle());
        QVERIFY(!state.dictationPanelSuppressed());
        QVERIFY(!state.lastDeliveryStatus() && !state.lastPolishToneKey() && !state.lastDetectedLanguage()
                && !state.currentLanguageOverride());
    }

    // Equality covers the values a phase carries as well as its kind: two listening phases with
    // levels 0.5 and 0.6 differ, and so do two results that share "a" but end in "b" and "c".
    void phaseEquality_data()
    {
        QTest::addColumn<DictationPhase>("a");
        QTest::addColumn<DictationPhase>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same listening") << DictationPhase::listening(1.0, 0.5f) << DictationPhase::listening(1.0, 0.5f) << true;
        QTest::newRow("other level") << DictationPhase::listening(1.0, 0.5f) << DictationPhase::listening(1.0, 0.6f) << false;
        QTest::newRow("other polish") << DictationPhase::result(u"a"_s, u"b"_s) << DictationPhase::result(u"a"_s, u"c"_s)
                                      << false;
        QTest::newRow("idle and processing") << DictationPhase::idle() << DictationPhase::processing() << false;
    }
    void phaseEquality()
    {
        QFETCH(DictationPhase, a);
        QFETCH(DictationPhase, b);
        QFETCH(bool, equal);
        QCOMPARE(a == b, equal);
        // Equal phases must hash alike, or a hashed container would miss an entry it holds.
        // Unequal phases may share a hash, so nothing is asked of them.
        if (equal)
            QCOMPARE(qHash(a), qHash(b));
    }

    void environmentModeReadsTheStore_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<EnvironmentMode>("expected");
        QTest::newRow("away") << u"away"_s << EnvironmentMode::away;
        QTest::newRow("home") << u"home"_s << EnvironmentMode::home;
        QTest::newRow("only exactly away is away") << u"Away"_s << EnvironmentMode::home;
    }
    void environmentModeReadsTheStore()
    {
        QFETCH(QString, stored);
        QFETCH(EnvironmentMode, expected);
        // A fresh directory for each row keeps one row's stored mode out of the next. It is
        // declared before the store, so it is removed only after the store has been destroyed.
        QTemporaryDir dir;
        SettingsStore settings{dir.filePath(u"nolvar.conf"_s)};
        const AppState state(settings);
        // Nothing is stored yet, so this is the answer for an absent value. It also makes the
        // "away" row a real change from home.
        QCOMPARE(state.environmentMode(), EnvironmentMode::home);
        // Read at each ask: a later switch shows without a signal from the state.
        settings.set(EnvironmentSettings::environmentMode, stored);
        QCOMPARE(state.environmentMode(), expected);
        // A state built without a store answers home even in the row that has just stored "away",
        // so the mode is not shared between instances.
        QCOMPARE(AppState().environmentMode(), EnvironmentMode::home);
    }
};

// Runs on a core application without a GUI, so the test needs no display.
QTEST_GUILESS_MAIN(TestAppState)
#include "tst_app_state.moc"
