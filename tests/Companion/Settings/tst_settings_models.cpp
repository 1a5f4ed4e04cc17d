// The settings screen's state without a window: the sidebar and its stored selection, the
// Activation pane's mode switch and alarm, the Voice pane's chips, reset and rows, and the hotkey,
// microphone and spoken-language choosers, over the companion world's real settings and services.
#include "ChoiceRows.h"
#include "SettingsWorld.h"

#include "Companion/Settings/Panes/ActivationPaneModel.h"
#include "Companion/Settings/HotkeyPickerModel.h"
#include "Companion/Settings/MicrophonePickerModel.h"
#include "Companion/Settings/PaneSettings.h"
#include "Companion/Settings/SettingsPaneSettings.h"
#include "Companion/Settings/SettingsRootModel.h"
#include "Companion/Settings/SpokenLanguagesSheetModel.h"
#include "Companion/Settings/Panes/VoicePaneModel.h"
#include "Companion/Settings/VoiceTuningRows.h"
#include "Health/GlobalListenMode.h"
#include "Triggers/Hotkey/HotkeySettings.h"
#include "Voice/Input/Devices/AudioInputSettings.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using Row = VoiceTuningRows::Row;

// Calls the settings models directly and checks what they expose, what they leave in the store and
// which signals they send. Every test builds its own SettingsWorld before the models, which are
// mostly created without being handed it, so the world has to exist first and outlive them. A test
// with a _data table runs once per row and starts each time from a fresh world. Declaring Row as a
// metatype lets it serve as a column in such a table.
Q_DECLARE_METATYPE(Row)

namespace
{
const QString voiceprintRefusal = u"Always-on mode REQUIRES a voiceprint — without it any voice in the room would paste "
                                  u"itself. Enroll your voice in Voice → Voice profile first."_s;
}

class TestSettingsModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sidebarOffersSevenRowsInTwoGroups()
    {
        SettingsWorld world;
        SettingsRootModel model;
        // The lists are compared whole and in order, so a row that moved fails just like one that
        // is missing. The second group is compared by its raw pane name, the form that is also
        // stored and selected.
        QCOMPARE(field(model.generalRows(), u"label"_s),
                 (QStringList{u"Activation"_s, u"Voice"_s, u"Polish"_s, u"After paste"_s, u"System"_s, u"Account"_s}));
        QCOMPARE(field(model.diagnosticsRows(), u"pane"_s), QStringList{u"voiceLab"_s});
    }

    void storedSelectionPicksThePane_data()
    {
        // The column is a QVariant so that an invalid one can stand for a key that is absent,
        // which is a different case from a stored empty text.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("nothing stored") << QVariant() << u"activation"_s;
        QTest::newRow("empty") << QVariant(u""_s) << u"activation"_s;
        QTest::newRow("garbage") << QVariant(u"%%voice;"_s) << u"activation"_s;
        // Pane names match by exact case: Voice is unknown and falls back to activation, while
        // voice is accepted.
        QTest::newRow("other case") << QVariant(u"Voice"_s) << u"activation"_s;
        for (const char *hidden : {"interface", "privacy", "smartTyping", "health", "developer"})
            QTest::addRow("hidden %s", hidden) << QVariant(QString::fromLatin1(hidden)) << u"activation"_s;
        QTest::newRow("voice") << QVariant(u"voice"_s) << u"voice"_s;
        QTest::newRow("voice lab") << QVariant(u"voiceLab"_s) << u"voiceLab"_s;
    }
    void storedSelectionPicksThePane()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        SettingsWorld world;
        const QString key = SettingsPaneSettings::selectedPane.name();
        if (stored.isValid())
            world.settings.setValue(key, stored);
        // The model is built after the value is stored, so it meets the value the way it would
        // meet one left by an earlier session.
        SettingsRootModel model;
        QCOMPARE(model.selected(), shown);
        // Reading never rewrites what is stored.
        QCOMPARE(world.settings.contains(key), stored.isValid());
        // The fallback is for display only. A hidden or unknown name stays in the store as it was,
        // and an absent key is not filled in with activation.
        if (stored.isValid())
            QCOMPARE(world.settings.string(key), stored.toString());
    }

    // Only a change of the pane shown leaves a mark; a hidden pane stored counts as Activation.
    void clicksStoreAndMarkChanges()
    {
        SettingsWorld world;
        // With a hidden pane stored, the model already shows activation. Selecting activation
        // therefore rewrites the store from privacy to activation, but the pane shown is the same,
        // so neither a mark nor a signal follows.
        world.settings.set(SettingsPaneSettings::selectedPane, u"privacy"_s);
        SettingsRootModel model;
        QSignalSpy changed(&model, &SettingsRootModel::selectedChanged);
        // A function rather than a list, because the trace grows during the test and has to be
        // read again at each check.
        const auto marks = [&world] { return world.traceMessages().filter(u"SettingsPane:"_s); };

        model.select(u"activation"_s);
        QCOMPARE(world.settings.get(SettingsPaneSettings::selectedPane), u"activation"_s);
        QVERIFY(marks().isEmpty());
        QCOMPARE(changed.count(), 0);

        model.select(u"voice"_s);
        QCOMPARE(model.selected(), u"voice"_s);
        QCOMPARE(marks(), QStringList{u"\u2022 SettingsPane: activation \u2192 voice"_s});
        // Neither of these two calls may do anything: the first names the pane already shown, the
        // second a hidden one. The single mark and single signal from the step before are still
        // all there is.
        model.select(u"voice"_s);
        model.select(u"interface"_s);
        QCOMPARE(model.selected(), u"voice"_s);
        QCOMPARE(marks().size(), 1);
        QCOMPARE(changed.count(), 1);
    }

    void listenModeReadsTheStoredText_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("mode");
        QTest::newRow("nothing") << QVariant() << u"keyboard"_s;
        QTest::newRow("always on") << QVariant(u"always_on"_s) << u"always_on"_s;
        // Two texts lead to the same mode: continuous is read as always_on. Apart from that the
        // match is exact, so Wake_Word with capitals is unknown and falls back to keyboard.
        QTest::newRow("older continuous") << QVariant(u"continuous"_s) << u"always_on"_s;
        QTest::newRow("wake word") << QVariant(u"wake_word"_s) << u"wake_word"_s;
        QTest::newRow("unknown") << QVariant(u"Wake_Word"_s) << u"keyboard"_s;
    }
    void listenModeReadsTheStoredText()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, mode);
        SettingsWorld world;
        if (stored.isValid())
            world.settings.setValue(GlobalListenMode::setting.name(), stored);
        QCOMPARE(ActivationPaneModel().listenModeRaw(), mode);
    }

    // A refusal is shown word for word and nothing is stored; the mode in force again keeps it;
    // the next switch that goes through stores the mode and clears it.
    void refusedSwitchKeepsTheModeAndShowsWhy()
    {
        SettingsWorld world;
        // A text here makes the world's mode switch turn requests down with that text; clearing it
        // lets them through.
        world.modes.refusal = voiceprintRefusal;
        ActivationPaneModel model;
        QSignalSpy refusal(&model, &ActivationPaneModel::refusalChanged);

        model.chooseMode(u"always_on"_s);
        QCOMPARE(model.refusal(), voiceprintRefusal);
        QCOMPARE(model.listenModeRaw(), u"keyboard"_s);
        // The keyboard mode read above is the fallback for an absent key. The refused switch must
        // not write anything, neither the mode asked for nor the one that stays.
        QVERIFY(!world.settings.contains(GlobalListenMode::setting.name()));
        QCOMPARE(world.modes.mode, AlwaysListenMode::Keyboard);

        // The world stops refusing before keyboard is chosen, so the message still shown
        // afterwards is the one the model kept and not a second refusal.
        world.modes.refusal.clear();
        model.chooseMode(u"keyboard"_s);
        QCOMPARE(model.refusal(), voiceprintRefusal);

        // This spy starts only now and so counts the one switch that succeeds, while the refusal
        // spy has been counting from the beginning.
        QSignalSpy mode(&model, &ActivationPaneModel::listenModeChanged);
        model.chooseMode(u"wake_word"_s);
        QVERIFY(model.refusal().isEmpty());
        QCOMPARE(world.modes.mode, AlwaysListenMode::WakeWord);
        QCOMPARE(world.settings.string(GlobalListenMode::setting.name()), u"wake_word"_s);
        QCOMPARE(mode.count(), 1);
        // The refusal changes twice in the whole test: it is set by always_on and cleared by
        // wake_word. Choosing keyboard in between adds no signal.
        QCOMPARE(refusal.count(), 2);
    }

    void accessibilityAlarmFollowsTheDesktop()
    {
        SettingsWorld world;
        world.probe.accessibility = false;
        // The permissions are read again before the model exists, so that it starts with the alarm
        // raised.
        world.refreshPermissions();
        ActivationPaneModel model;
        QVERIFY(model.showsAccessibilityAlarm());
        QSignalSpy changed(&model, &ActivationPaneModel::accessibilityChanged);
        world.probe.accessibility = true;
        // Only the probe's answer has changed, and the test does not refresh the permissions
        // itself this time. It is appeared() that has to make the model look again, and the result
        // is awaited because it may come after the call returns.
        model.appeared();
        QTRY_VERIFY(changed.count() > 0);
        QVERIFY(!model.showsAccessibilityAlarm());
    }

    // The hotkey in force names itself; Alt+Space warns of the window menu; the Globe key cannot
    // be chosen on this desktop and says why.
    void hotkeyChooserStoresAvailablePresets()
    {
        SettingsWorld world;
        HotkeyPickerModel picker;
        // Both models are alive before any choice is made, so the pane has to follow what the
        // picker changes.
        ActivationPaneModel activation;
        QCOMPARE(field(picker.rows(), u"id"_s),
                 (QStringList{u"globe"_s, u"option-space"_s, u"control-space"_s, u"command-shift-space"_s,
                              u"option-shift-space"_s, u"f5"_s, u"f6"_s}));
        const QVariantMap globe = picker.rows().first().toMap();
        QVERIFY(!globe.value(u"available"_s).toBool());
        QVERIFY(!globe.value(u"caveat"_s).toString().isEmpty());
        QVERIFY(picker.rows().at(1).toMap().value(u"caveat"_s).toString().contains(u"window menu"_s));
        // Exactly one row is marked as current; the flag is compared as text because field returns
        // strings.
        QCOMPARE(field(picker.rows(), u"current"_s).count(u"true"_s), 1);

        // Four choices give two changes. The globe row is unavailable and is ignored, option-space
        // counts once, f6 counts once, and the second f6 is already in force.
        QSignalSpy didChange(&world.hotkeys, &HotkeyPreferenceService::didChange);
        picker.choose(u"globe"_s);
        QCOMPARE(didChange.count(), 0);
        picker.choose(u"option-space"_s);
        QVERIFY(activation.hotkeyCaveat().contains(u"window menu"_s));
        picker.choose(u"f6"_s);
        picker.choose(u"f6"_s);
        QCOMPARE(didChange.count(), 2);
        QCOMPARE(world.settings.get(HotkeySettings::keyCode), 97);
        QCOMPARE(activation.hotkeyName(), u"F6"_s);
        QVERIFY(activation.hotkeyCaveat().isEmpty());
        QVERIFY(picker.rows().last().toMap().value(u"current"_s).toBool());
    }

    void chipFollowsTheValueInForce_data()
    {
        QTest::addColumn<Row>("row");
        QTest::addColumn<QVariant>("stored");
        // The index of the chip expected to be lit, or -1 when the value in force has no chip of
        // its own.
        QTest::addColumn<int>("lit");
        const QVariant absent;
        QTest::newRow("length absent") << Row::maxDictation << absent << 3;
        // Zero and a negative length light the chip of an absent key, index 3, instead of being
        // raised to the minimum of 60. Other values are first held to the range 60 to 600 and then
        // matched: 45 becomes 60 and lights chip 0, 900 becomes 600 and lights chip 3, while 90 is
        // within the range but has no chip.
        QTest::newRow("length 0") << Row::maxDictation << QVariant(0) << 3;
        QTest::newRow("length 45, held to 60") << Row::maxDictation << QVariant(45) << 0;
        QTest::newRow("length 90") << Row::maxDictation << QVariant(90) << -1;
        QTest::newRow("length 900, held to 600") << Row::maxDictation << QVariant(900) << 3;
        QTest::newRow("length negative") << Row::maxDictation << QVariant(-30) << 3;
        QTest::newRow("length infinite") << Row::maxDictation << QVariant(u"inf"_s) << 3;
        QTest::newRow("pause absent") << Row::silencePause << absent << 5;
        // For the pause, zero is a value in its own right: it lights nothing, whereas an absent
        // key lights chip 5.
        QTest::newRow("pause 0") << Row::silencePause << QVariant(0) << -1;
        QTest::newRow("pause 1800") << Row::silencePause << QVariant(1800) << -1;
        QTest::newRow("pause 1500") << Row::silencePause << QVariant(1500) << 4;
        QTest::newRow("stitching absent") << Row::stitchingWindow << absent << 1;
        // Being held to a limit does not mean that a chip lights up: 100 and 3000 are the limits
        // of this row, and neither has a chip.
        QTest::newRow("stitching 50, held to 100") << Row::stitchingWindow << QVariant(50) << -1;
        QTest::newRow("stitching 5000, held to 3000") << Row::stitchingWindow << QVariant(5000) << -1;
        QTest::newRow("stitching 1000") << Row::stitchingWindow << QVariant(1000) << 2;
        QTest::newRow("silence absent") << Row::sileroThreshold << absent << 2;
        QTest::newRow("silence 10, held to 20") << Row::sileroThreshold << QVariant(10) << -1;
        QTest::newRow("silence 95, held to 80") << Row::sileroThreshold << QVariant(95) << -1;
        QTest::newRow("end word absent") << Row::endWordConfidence << absent << 1;
        // Here both limits do have chips: 20 is raised to 35, the first one, and 90 is lowered to
        // 75, the last one checked.
        QTest::newRow("end word 20, held to 35") << Row::endWordConfidence << QVariant(20) << 0;
        QTest::newRow("end word 90, held to 75") << Row::endWordConfidence << QVariant(90) << 4;
        QTest::newRow("acoustic absent") << Row::acousticThreshold << absent << 2;
        QTest::newRow("acoustic 0") << Row::acousticThreshold << QVariant(0.0) << 2;
        // The threshold is stored as a fraction but compared as a whole percentage. So 0.3 is 30
        // and lights chip 3, and 0.1500001 still counts as 15 and lights chip 1. Zero and a value
        // that is not a number light the same chip as an absent key, index 2, while an infinite or
        // huge value lights none.
        QTest::newRow("acoustic 0.3") << Row::acousticThreshold << QVariant(0.3) << 3;
        QTest::newRow("acoustic an eighth") << Row::acousticThreshold << QVariant(0.125) << -1;
        QTest::newRow("acoustic 0.25") << Row::acousticThreshold << QVariant(0.25) << -1;
        QTest::newRow("acoustic just over 0.15") << Row::acousticThreshold << QVariant(0.1500001) << 1;
        QTest::newRow("acoustic not a number") << Row::acousticThreshold << QVariant(u"nan"_s) << 2;
        QTest::newRow("acoustic infinite") << Row::acousticThreshold << QVariant(u"inf"_s) << -1;
        QTest::newRow("acoustic beyond any integer") << Row::acousticThreshold << QVariant(1e300) << -1;
    }
    void chipFollowsTheValueInForce()
    {
        QFETCH(Row, row);
        QFETCH(QVariant, stored);
        QFETCH(int, lit);
        SettingsWorld world;
        // The keys stand in the order of the Row values, because the row converted to an integer
        // picks its key below. If a value of Row is added or moved, this list has to follow, or a
        // case would write to the key of another row.
        const QStringList keys{u"nolvar.voice.maxDictationSec"_s,       u"nolvar.silenceHysteresisMs"_s,
                               u"nolvar.stitchingWindowMs"_s,           u"nolvar.voice.sileroSilenceThresholdPct"_s,
                               u"nolvar.voice.endWordConfidencePct"_s, u"nolvar.acousticV2.threshold"_s};
        if (stored.isValid())
            world.settings.setValue(keys.at(int(row)), stored);
        QCOMPARE(VoiceTuningRows::selectedIndex(row, world.settings), lit);
    }

    // A threshold no percentage holds never reaches the conversion to an integer.
    void unusableAcousticThresholdHasNoValue()
    {
        SettingsWorld world;
        // The largest signed 32-bit integer is 2,147,483,647. A threshold of 2.2e7 makes
        // 2,200,000,000 percent, which is beyond it and has no value; 2e7 makes 2,000,000,000
        // percent, which fits and is returned below.
        for (const QVariant &stored : {QVariant(u"inf"_s), QVariant(1e300), QVariant(2.2e7)}) {
            world.settings.setValue(u"nolvar.acousticV2.threshold"_s, stored);
            QVERIFY2(!VoiceTuningRows::effective(Row::acousticThreshold, world.settings), qPrintable(stored.toString()));
        }
        world.settings.setValue(u"nolvar.acousticV2.threshold"_s, 2e7);
        QCOMPARE(VoiceTuningRows::effective(Row::acousticThreshold, world.settings), std::optional<qint64>(2000000000));
    }

    void chipsWriteTheirValue()
    {
        SettingsWorld world;
        // The second argument is the index of a chip, not a value, and what is stored is in the
        // key's own unit: chip 1 writes the fraction 0.15 and not 15, chip 0 writes 60 seconds,
        // chip 3 writes 2000 milliseconds.
        VoiceTuningRows::choose(Row::acousticThreshold, 1, world.settings);
        QCOMPARE(world.settings.real(u"nolvar.acousticV2.threshold"_s), 0.15);
        VoiceTuningRows::choose(Row::maxDictation, 0, world.settings);
        QCOMPARE(world.settings.integer(u"nolvar.voice.maxDictationSec"_s), 60);
        VoiceTuningRows::choose(Row::stitchingWindow, 3, world.settings);
        QCOMPARE(world.settings.integer(u"nolvar.stitchingWindowMs"_s), 2000);
        // The pause has not been written up to here, so an index outside the chips that stored
        // anything at all would add a key and make the lists differ.
        const QStringList before = world.settings.keys();
        VoiceTuningRows::choose(Row::silencePause, 10, world.settings);
        VoiceTuningRows::choose(Row::silencePause, -1, world.settings);
        QCOMPARE(world.settings.keys(), before);
    }

    void secondsReadAsMinutesWhenWhole_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("label");
        QTest::newRow("45") << 45 << u"45 S"_s;
        QTest::newRow("59") << 59 << u"59 S"_s;
        QTest::newRow("60") << 60 << u"1 MIN"_s;
        // Only a multiple of 60 turns into minutes: 120 reads as 2 MIN, but 61 and 90 leave a
        // remainder and stay in seconds, so no label ever rounds the value.
        QTest::newRow("61") << 61 << u"61 S"_s;
        QTest::newRow("90") << 90 << u"90 S"_s;
        QTest::newRow("120") << 120 << u"2 MIN"_s;
        QTest::newRow("600") << 600 << u"10 MIN"_s;
    }
    void secondsReadAsMinutesWhenWhole()
    {
        QFETCH(int, seconds);
        QFETCH(QString, label);
        QCOMPARE(VoiceTuningRows::formatSec(seconds), label);
    }

    // Exactly the seven tuning keys go; the rows bound to them light their built-in chips while
    // the pause, the joining window and the acoustic model keep what the user chose.
    void resetRemovesTheSevenTuningKeys()
    {
        SettingsWorld world;
        const QStringList seven{u"nolvar.voice.maxDictationSec"_s,         u"nolvar.voice.sileroSilenceThresholdPct"_s,
                                u"nolvar.voice.endWordConfidencePct"_s,    u"nolvar.voice.wakeWordPreRollMs"_s,
                                u"nolvar.voice.wakeWordGraceMs"_s,         u"nolvar.voice.rmsRejectFloorDb"_s,
                                u"nolvar.voice.longUtteranceFastPathSec"_s};
        // The value 77 differs from the built-in 600, 50 and 45 of the three keys that have a chip
        // row, so a key left behind would show in the chips as well as in the key list.
        for (const QString &key : seven)
            world.settings.setValue(key, 77);
        world.settings.setValue(u"nolvar.silenceHysteresisMs"_s, 500);
        world.settings.setValue(u"nolvar.stitchingWindowMs"_s, 300);
        world.settings.setValue(u"nolvar.acousticV2.threshold"_s, 0.4);
        world.settings.setValue(u"nolvar.acousticV2.enabled"_s, false);
        // The expected list is taken from the store itself and then reduced by the seven keys,
        // which keeps the store's own order and makes the comparison exact.
        QStringList kept = world.settings.keys();
        for (const QString &key : seven)
            kept.removeOne(key);

        PaneSettings pane(&world.settings);
        QSignalSpy changed(&pane, &PaneSettings::changed);
        pane.resetVoiceTuning();
        QCOMPARE(world.settings.keys(), kept);
        // Three of the removed keys have a row of their own on the pane. The check asks for at
        // least three signals and leaves open how many the other four keys cause.
        QVERIFY(changed.count() >= 3);

        // The acoustic row is listed only while its model is on, and false was stored above; it is
        // switched on so that its chip can be read too.
        pane.setAcousticModelEnabled(true);
        QStringList lit;
        for (const QVariant &entry : pane.tuningRows()) {
            const QVariantMap row = entry.toMap();
            // When no chip is selected the index is -1, and value() then returns an empty string.
            // Such a row shows up as a plain mismatch in the comparison below instead of reading
            // outside the list.
            lit << row.value(u"chips"_s).toStringList().value(row.value(u"selected"_s).toInt());
        }
        // 10 MIN, 50% and 45% are the built-in values of the keys that were removed. 0.5 S, 0.3 S
        // and 40% come from the stored 500, 300 and 0.4, which the reset must leave alone.
        QCOMPARE(lit, (QStringList{u"10 MIN"_s, u"0.5 S"_s, u"0.3 S"_s, u"50%"_s, u"45%"_s, u"40%"_s}));

        // Nothing stored: the reset leaves the store as it was.
        const QStringList now = world.settings.keys();
        pane.resetVoiceTuning();
        QCOMPARE(world.settings.keys(), now);
    }

    void acousticRowFollowsTheSwitch()
    {
        SettingsWorld world;
        PaneSettings pane(&world.settings);
        // With nothing stored the model counts as on, so the acoustic row is among the six.
        QCOMPARE(pane.tuningRows().size(), 6);
        world.settings.setValue(u"nolvar.acousticV2.threshold"_s, 0.3);
        // Switching the model off hides the row but keeps its threshold: after switching it on
        // again 0.3 is still stored and chip 3 is lit.
        pane.setAcousticModelEnabled(false);
        QCOMPARE(field(pane.tuningRows(), u"group"_s).count(u"acousticModel"_s), 0);
        pane.setAcousticModelEnabled(true);
        QCOMPARE(pane.tuningRows().last().toMap().value(u"selected"_s).toInt(), 3);
        QCOMPARE(world.settings.real(u"nolvar.acousticV2.threshold"_s), 0.3);
    }

    void languageSearchNarrowsTheCatalogue_data()
    {
        QTest::addColumn<QString>("search");
        // An empty list stands for the whole catalogue, and the word none for no match at all.
        // Otherwise the list holds one code that has to be among the rows found.
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("spaces only") << u" \t "_s << QStringList();
        QTest::newRow("native name in capitals") << u"DEUTSCH"_s << QStringList{u"de"_s};
        QTest::newRow("code") << u" ja "_s << QStringList{u"ja"_s};
        QTest::newRow("nothing") << u"klingon"_s << QStringList{u"none"_s};
    }
    void languageSearchNarrowsTheCatalogue()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, codes);
        SettingsWorld world;
        // One language is active before the search, so that the last check has a list that could
        // wrongly be narrowed. It also shows that an active language is still found in the
        // catalogue.
        world.languages.set({u"de"_s});
        SpokenLanguagesSheetModel sheet;
        sheet.setSearch(search);
        const QStringList found = field(sheet.availableRows(), u"code"_s);
        // Spaces and tabs alone count as no search, so all 28 languages remain. For a real search
        // only the presence of the code is checked, because a short text such as ja may match
        // further languages.
        if (codes.isEmpty())
            QCOMPARE(found.size(), 28);
        else if (codes == QStringList{u"none"_s})
            QVERIFY(found.isEmpty());
        else
            QVERIFY2(found.contains(codes.first()), qPrintable(found.join(u',')));
        // The search never narrows the user's own list.
        QCOMPARE(field(sheet.activeRows(), u"code"_s), QStringList{u"de"_s});
    }

    void languageClicksAddRemoveAndPin()
    {
        SettingsWorld world;
        world.languages.set({});
        SpokenLanguagesSheetModel sheet;
        VoicePaneModel pane;
        QCOMPARE(pane.languagesTrailing(), u"PICK"_s);
        QCOMPARE(pane.languagesSubtitle(),
                 u"Without a list, speech recognition guesses the language, often wrongly. Pick yours."_s);

        sheet.toggle(u"en"_s);
        // The caption depends on how many languages are active: it speaks of a first one only when
        // there are several.
        QCOMPARE(sheet.activeCaption(), u"ACTIVE (PRIMARY)"_s);
        sheet.toggle(u"de"_s);
        sheet.toggle(u"fr"_s);
        QCOMPARE(sheet.activeCaption(), u"ACTIVE (PRIMARY FIRST)"_s);
        QSignalSpy primaryChosen(&world.languages, &SpokenLanguagesService::primaryChosen);
        // The order before is en, de, fr. The chosen language moves to the front and the others
        // keep their order, which gives fr, en, de.
        sheet.makePrimary(u"fr"_s);
        QCOMPARE(world.languages.languages(), (QStringList{u"fr"_s, u"en"_s, u"de"_s}));
        QCOMPARE(primaryChosen.count(), 1);
        QCOMPARE(field(sheet.activeRows(), u"primary"_s), (QStringList{u"true"_s, u"false"_s, u"false"_s}));
        QCOMPARE(pane.languagesTrailing(), SpokenLanguagesService::displayName(u"fr"_s).toUpper());
        const QStringList names{SpokenLanguagesService::displayName(u"fr"_s), SpokenLanguagesService::displayName(u"en"_s),
                                SpokenLanguagesService::displayName(u"de"_s)};
        QCOMPARE(pane.languagesSubtitle(), u"Speech recognition listens for: "_s + names.join(u" · "_s));

        // Removing the primary promotes the next one; an active one is removed from the catalogue too.
        sheet.toggle(u"fr"_s);
        // From fr, en, de the first removal leaves en, de with en as the new primary, and the
        // second leaves en alone.
        sheet.toggle(u"de"_s);
        QCOMPARE(world.languages.languages(), QStringList{u"en"_s});
        const QVariantList available = sheet.availableRows();
        // The catalogue marks active languages and does not leave them out: en is still its first
        // row, now flagged, while the fourth row is not.
        QCOMPARE(available.first().toMap().value(u"code"_s).toString(), u"en"_s);
        QVERIFY(available.first().toMap().value(u"active"_s).toBool());
        QVERIFY(!available.at(3).toMap().value(u"active"_s).toBool());

        // A code outside the catalogue shows by name alone and can be removed.
        world.languages.set({u"en"_s, u"eo"_s});
        QVERIFY(sheet.activeRows().last().toMap().value(u"native"_s).toString().isEmpty());
        sheet.toggle(u"eo"_s);
        QCOMPARE(world.languages.languages(), QStringList{u"en"_s});
    }

    void voiceProfileRowFollowsTheVoiceprint()
    {
        SettingsWorld world;
        VoicePaneModel pane;
        QCOMPARE(pane.profileTitle(), u"Enroll my voice"_s);
        QCOMPARE(pane.profileSubtitle(), u"Record 5 short phrases so always-listening only fires for you."_s);
        QCOMPARE(pane.profileTrailing(), u"Start"_s);
        QSignalSpy changed(&pane, &VoicePaneModel::profileChanged);
        world.verifier.setEnrolled(true);
        // The pane exists before the enrolment and has to follow it. One signal covers the row's
        // texts, so whoever shows them must read them all again when it arrives.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(pane.profileTitle(), u"Re-enroll your voice"_s);
        QCOMPARE(pane.profileTrailing(), u"Saved"_s);
    }

    // The system default comes first and names the device it follows; a choice is kept; a device
    // that arrived unannounced shows once the sheet reads the devices again.
    void microphoneChooserListsAndKeeps()
    {
        SettingsWorld world;
        MicrophonePickerModel picker;
        // The tester listens to the picker for the rest of the test and reports inconsistent
        // indexes or row signals as failures, which matters most when a refresh adds a row. It is
        // declared after the picker and so is destroyed before it.
        QAbstractItemModelTester tester(&picker, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto text = [&picker](int row, int role) { return picker.data(picker.index(row), role).toString(); };
        const auto selected = [&picker](int row) {
            return picker.data(picker.index(row), MicrophonePickerModel::SelectedRole).toBool();
        };
        // Row 0 is the system default entry and the two devices follow it, so a device's row is
        // one higher than its place among the devices.
        QCOMPARE(picker.count(), 3);
        QCOMPARE(text(0, MicrophonePickerModel::TitleRole), u"System default"_s);
        QCOMPARE(text(0, MicrophonePickerModel::SubtitleRole),
                 u"Follows whatever the system picks (currently Built-in Audio Microphone)"_s);
        QCOMPARE(text(1, MicrophonePickerModel::SubtitleRole), u"Currently the system default"_s);
        QVERIFY(text(2, MicrophonePickerModel::SubtitleRole).isEmpty());
        // The selection marks what the user chose, not the device in use: row 0 is selected
        // although the sound comes from the device in row 1.
        QVERIFY(selected(0) && !selected(1) && !selected(2));

        picker.choose(2);
        QCOMPARE(world.settings.get(AudioInputSettings::selectedUID), u"alsa_input.usb-Blue_Yeti"_s);
        QVERIFY(!selected(0) && selected(2));
        picker.choose(0);
        // Going back to the system default removes the key. Storing the current default device
        // instead would pin that device and stop following the system.
        QVERIFY(!world.settings.isSet(AudioInputSettings::selectedUID));
        QVERIFY(selected(0));

        world.hardware.addDevice(SettingsWorld::input(u"alsa_input.usb-Rode"_s, u"Rode NT-USB"_s, AudioTransport::usb));
        // The picker works on the list it last read, so the new device does not count until
        // refresh is called.
        QCOMPARE(picker.count(), 3);
        picker.refresh();
        QCOMPARE(picker.count(), 4);
        QCOMPARE(text(3, MicrophonePickerModel::TitleRole), u"Yeti USB Microphone"_s);
        // The new device takes row 2 and pushes the earlier one to row 3. A row number is
        // therefore good only until the next refresh, while the stored UID goes on naming the same
        // device.
        QCOMPARE(text(2, MicrophonePickerModel::TitleRole), u"Rode NT-USB"_s);

        // A new system default changes the name in the first row's text, again only after a
        // refresh.
        world.hardware.setDefaultInput(world.usbMic);
        picker.refresh();
        QCOMPARE(text(0, MicrophonePickerModel::SubtitleRole),
                 u"Follows whatever the system picks (currently Yeti USB Microphone)"_s);
    }
};

// The models run under a plain QCoreApplication, without a display; its event loop is still there
// for the awaited checks. A model that came to need a window or fonts could not be tested here.
QTEST_GUILESS_MAIN(TestSettingsModels)
#include "tst_settings_models.moc"
