// The System, After paste, Polish, Interface, service-health and privacy panes and the
// interface-language chooser without a window, over the companion world's real settings, store,
// permission watcher and health registry.
#include "../SettingsWorld.h"
#include "../ChoiceRows.h"

#include "Apps/PolishSettings.h"
#include "Apps/Services/AppsSettings.h"
#include "Apps/Services/TonePresetLocalization.h"
#include "Companion/Settings/Panes/AfterPastePaneModel.h"
#include "Companion/Settings/Panes/InterfaceLanguageModel.h"
#include "Companion/Settings/Panes/InterfacePaneModel.h"
#include "Companion/Settings/Panes/PolishPaneModel.h"
#include "Companion/Settings/Panes/PrivacyPaneModel.h"
#include "Companion/Settings/Panes/ServiceHealthPaneModel.h"
#include "Companion/Settings/Panes/SystemPaneModel.h"
#include "Core/PolishIntensity.h"
#include "Diagnostics/DebugLogService.h"
#include "Diagnostics/DiagnosticsSettings.h"
#include "Diagnostics/EventJournal.h"
#include "Dictation/Overlays/OverlaySettings.h"
#include "Models/ModelContext.h"
#include "Models/TonePreset.h"
#include "TextDelivery/ClipboardHotkeySettings.h"
#include "TextDelivery/DeliverySettings.h"
#include "TextDelivery/NolvarClipboardService.h"
#include "support/FakeManagedService.h"
#include "support/RecordingLoggedEventReporter.h"
#include "support/ScriptedAmbientGlow.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace Qt::StringLiterals;
using Microphone = PermissionProbe::MicrophoneAuthorization;

// Drives the settings pane models directly and compares the rows, labels and signals they give
// with what ends up in settings, store and fakes. A test that needs surroundings builds a fresh
// SettingsWorld first and its model after it; models built without arguments still work on that
// world, so the world has to exist before them and outlive them. Rows travel as lists of maps and
// are read back as text through field, selectedOf and rowWhere. Where a result arrives later, the
// QTRY macros run the event loop until it does, and delays on the world's clock pass only when the
// test advances it.
Q_DECLARE_METATYPE(AlwaysListenMode)

namespace
{
// Takes the first row whose field, read as text, equals the value. With no match the result is an
// empty map, whose fields read as an empty string or false, so a check for false also passes on a
// missing row; test isEmpty() where that difference matters.
QVariantMap rowWhere(const QVariantList &rows, const QString &name, const QString &value)
{
    for (const QVariant &row : rows) {
        if (row.toMap().value(name).toString() == value)
            return row.toMap();
    }
    return {};
}

// Reads the records from the main context, oldest first. The seeding tests compare positions in
// this list, so the sort by creation time is part of what they check.
QList<std::shared_ptr<TonePreset>> storedPresets(ModelContainer &store)
{
    return store.mainContext().fetch<TonePreset>(FetchDescriptor{{}, {SortDescriptor{TonePreset::CreatedAt, true}}});
}

// Builds a record that no context knows yet; the caller inserts and saves it. An empty name falls
// back to the key, so preset("casual", t) is also named "casual". The caption is made from the
// key, whatever the name is.
std::shared_ptr<TonePreset> preset(const QString &key, const QDateTime &createdAt, bool selected = false,
                                   const QString &name = {})
{
    return std::make_shared<TonePreset>(QUuid::createUuid(), key, name.isEmpty() ? key : name, u"caption of "_s + key,
                                        false, selected, createdAt, QString(), 50, 50, 50, 0);
}

// Makes every later write of the store fail, as a full disk or a locked file would.
void refuseWrites(ModelContainer &store)
{
    QSqlQuery query(store.connectionForCurrentThread());
    // A failing QVERIFY returns from this helper only: the test is marked as failed, but the
    // caller carries on with its next line.
    QVERIFY(query.exec(u"PRAGMA query_only = ON"_s));
}
}

// The slots share no members, so one can be run alone or moved. A slot ending in _data fills the
// table for the slot of the same name without the ending, which then runs once per row.
class TestSettingsPanes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- System

    void systemListsThePermissionsOfTheMode_data()
    {
        // A custom type can be a column only because it is declared as a metatype near the top;
        // the table keeps its cells by type and QFETCH asks for the same one.
        QTest::addColumn<AlwaysListenMode>("mode");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<int>("rows");
        QTest::newRow("keyboard") << AlwaysListenMode::Keyboard << false << 3;
        QTest::newRow("wake word") << AlwaysListenMode::WakeWord << false << 4;
        QTest::newRow("always on") << AlwaysListenMode::AlwaysOn << false << 4;
        // Pausing a hands-free mode drops its additional permission: wake word has 4 rows while
        // running and 3 when paused, the same as keyboard mode.
        QTest::newRow("hands-free paused") << AlwaysListenMode::WakeWord << true << 3;
    }
    void systemListsThePermissionsOfTheMode()
    {
        QFETCH(AlwaysListenMode, mode);
        QFETCH(bool, paused);
        QFETCH(int, rows);
        SettingsWorld world;
        world.modes.mode = mode;
        world.modes.paused = paused;
        SystemPaneModel model;
        QSignalSpy changed(&model, &SystemPaneModel::permissionsChanged);

        // Before the first live reading nothing is offered as a button.
        QCOMPARE(model.permissionRows().size(), rows);
        QCOMPARE(field(model.permissionRows(), u"trailing"_s), QStringList(rows, u"CHECKING"_s));
        // The field helper gives text, so a boolean is compared with "false". QStringList(rows, x)
        // holds x once per expected row, so a single row that differs fails the check.
        QCOMPARE(field(model.permissionRows(), u"actionable"_s), QStringList(rows, u"false"_s));

        // The probe's answers are set before the refresh, because the refresh is what reads them.
        // The other permissions keep the world's defaults.
        world.probe.microphone = Microphone::NotDetermined;
        world.probe.accessibility = false;
        model.refresh();
        // The reading may finish after refresh() has returned, so the rows are looked at only once
        // the watcher reports its first complete one.
        QTRY_VERIFY(world.watcher.hasCompletedInitialRefresh());
        QVERIFY(!changed.isEmpty());
        const QVariantList shown = model.permissionRows();
        QCOMPARE(shown.size(), rows);
        // Microphone first: it can still prompt. Accessibility cannot, so it opens the settings.
        QCOMPARE(shown.at(0).toMap().value(u"trailing"_s).toString(), u"Allow"_s);
        QVERIFY(shown.at(0).toMap().value(u"actionable"_s).toBool());
        // The additional row of the hands-free modes comes in at index 1, right after the
        // microphone, and pushes accessibility from 1 to 2. A change in the order of the rows has
        // to be followed here.
        const QVariantMap accessibility = shown.at(rows == 4 ? 2 : 1).toMap();
        QCOMPARE(accessibility.value(u"trailing"_s).toString(), u"Open Settings"_s);
        QVERIFY(accessibility.value(u"actionable"_s).toBool());
        // This permission was not touched in the probe, so it stands for the granted case: a
        // status word and no button.
        const QVariantMap last = shown.last().toMap();
        QCOMPARE(last.value(u"trailing"_s).toString(), u"GRANTED"_s);
        QVERIFY(!last.value(u"actionable"_s).toBool());
    }

    // Accessibility is the one permission denied here, so of the four requests below it alone may
    // lead to a prompt or to the settings. The second half follows the update row from a click to
    // a change of status.
    void systemRowsAskAndTheUpdateRowChecks()
    {
        SettingsWorld world;
        world.probe.accessibility = false;
        // The reading is completed before the model is built, so its rows start with real states
        // and not with the checking placeholder.
        world.refreshPermissions();
        SystemPaneModel model;
        const QVariantList rows = model.permissionRows();
        // The ids come from the rows, as a click would pass them, and not from constants. The
        // positions are those of the three-row list: microphone, accessibility, input monitoring.
        const int microphone = rows.at(0).toMap().value(u"permission"_s).toInt();
        const int accessibility = rows.at(1).toMap().value(u"permission"_s).toInt();
        const int inputMonitoring = rows.at(2).toMap().value(u"permission"_s).toInt();

        model.request(accessibility);
        // Either way of asking counts, a prompt or an opened settings page, so the test does not
        // fix which one the model picks.
        QTRY_VERIFY(world.probe.accessibilityPrompts + world.probe.openedSettings.size() >= 1);
        // A granted row, or a permission the mode does not need, asks nothing.
        const int before = world.probe.listenRequests;
        model.request(microphone);
        model.request(inputMonitoring);
        model.request(int(Permission::SpeechRecognition));
        QCOMPARE(world.probe.listenRequests, before);
        QCOMPARE(world.probe.speechRequests, 0);
        QCOMPARE(world.probe.microphoneRequests, 0);

        QCOMPARE(model.updateStatus(), u"Up to date"_s);
        QCOMPARE(model.updateDetail(), u"Checked 5 minutes ago"_s);
        QCOMPARE(model.buildSubtitle(), u"Update server: updates.nolvar.test"_s);
        QCOMPARE(model.currentVersion(), u"1.4.0 (212)"_s);
        model.checkForUpdates();
        QCOMPARE(world.updates.checks, 1);
        QSignalSpy updates(&model, &SystemPaneModel::updatesChanged);
        // The words are set before the status, because setting the status is what reaches the
        // model as a signal. In the other order a reader of that signal would still find the old
        // words.
        world.updates.statusWords = u"Checking…"_s;
        world.updates.setStatus(CompanionUpdates::Status::checking);
        QCOMPARE(updates.size(), 1);
        QCOMPARE(model.updateStatus(), u"Checking…"_s);
    }

    // ---- Interface language

    void languageChooserMarksAndSwitches()
    {
        // Walks through one full round: system, German, a refused code, and back to the system.
        // The return value of choose() tells whether the language changed, and an empty code
        // stands for following the system.
        SettingsWorld world;
        InterfaceLanguageModel model;
        QSignalSpy changed(&model, &InterfaceLanguageModel::languageChanged);
        QCOMPARE(model.trailing(), u"Match system"_s);
        QCOMPARE(model.options().size(), 15);
        // mid(1, 3) takes the entries at 1, 2 and 3. Languages are titled in their own language,
        // so these titles stay the same whichever interface language is in force.
        QCOMPARE(field(model.options(), u"title"_s).mid(1, 3), (QStringList{u"English"_s, u"Русский"_s, u"Українська"_s}));
        QCOMPARE(selectedOf(model.options(), u"raw"_s), QString());

        // Choosing what is already in force changes nothing and keeps the chooser open.
        QVERIFY(!model.choose(QString()));
        QVERIFY(!world.settings.contains(u"nolvar.interfaceLanguage"_s));
        QVERIFY(model.choose(u"de"_s));
        QCOMPARE(world.settings.string(u"nolvar.interfaceLanguage"_s), u"de"_s);
        // Storing the choice is not enough: the running localization has to switch as well,
        // without a restart.
        QCOMPARE(world.localization.localeIdentifier(), u"de"_s);
        QCOMPARE(model.trailing(), u"Deutsch"_s);
        QCOMPARE(selectedOf(model.options(), u"raw"_s), u"de"_s);
        QVERIFY(!changed.isEmpty());
        QVERIFY(!model.choose(u"de"_s));
        // A code that names no language is refused, never stored.
        QVERIFY(!model.choose(u"xx"_s));
        QCOMPARE(world.settings.string(u"nolvar.interfaceLanguage"_s), u"de"_s);
        // Back to the system: the key goes and the system's language is in force again.
        QVERIFY(model.choose(QString()));
        QVERIFY(!world.settings.contains(u"nolvar.interfaceLanguage"_s));
        // The system's language in this world is English, so removing the key brings back "en" and
        // not the German chosen before.
        QCOMPARE(world.localization.localeIdentifier(), u"en"_s);
        QCOMPARE(model.trailing(), u"Match system"_s);
    }

    void languageChooserTreatsAStaleCodeAsTheSystem()
    {
        SettingsWorld world;
        // Written straight into the settings, because choose() would refuse such a code.
        world.settings.setValue(u"nolvar.interfaceLanguage"_s, u"klingon"_s);
        InterfaceLanguageModel model;
        QCOMPARE(model.trailing(), u"Match system"_s);
        QCOMPARE(selectedOf(model.options(), u"raw"_s), QString());
        // The unknown code already counts as the system, so choosing the system is no change. That
        // is why the call returns false and the next line still finds the unknown code stored.
        QVERIFY(!model.choose(QString()));
        QCOMPARE(world.settings.string(u"nolvar.interfaceLanguage"_s), u"klingon"_s);
    }

    // ---- Interface

    // The glow's row is decided by what is on screen, not by the stored switch, and ends on what
    // the glow really did.
    void interfaceGlowSwitchFollowsTheGlow_data()
    {
        // storedOn is the setting before the click, showing is what the glow does at that moment,
        // and screenPresent decides whether a start can succeed. The last column is expected of
        // the glow, the setting and the switch alike.
        QTest::addColumn<bool>("storedOn");
        QTest::addColumn<bool>("showing");
        QTest::addColumn<bool>("screenPresent");
        QTest::addColumn<bool>("after");
        QTest::newRow("off comes on") << false << false << true << true;
        QTest::newRow("on goes off") << true << true << true << false;
        // Flipping the stored switch would turn it off here. The click goes by the glow, which is
        // not showing, so it starts it and the setting stays on.
        QTest::newRow("stored on but failed at launch is started") << true << false << true << true;
        QTest::newRow("no screen leaves it off") << false << false << false << false;
        // The start fails without a screen, and that outcome is written back: the setting goes
        // from true to false although the click was meant to turn the glow on.
        QTest::newRow("stored on, no screen: the switch reads off") << true << false << false << false;
    }
    void interfaceGlowSwitchFollowsTheGlow()
    {
        QFETCH(bool, storedOn);
        QFETCH(bool, showing);
        QFETCH(bool, screenPresent);
        QFETCH(bool, after);
        SettingsWorld world;
        world.settings.set(OverlaySettings::ambientGlowEnabled, storedOn);
        ScriptedAmbientGlow glow;
        glow.showing = showing;
        glow.screenPresent = screenPresent;
        InterfacePaneModel model(&world.settings, &glow);
        // Until the first click the switch shows the stored value, even in the rows where the glow
        // itself is not showing.
        QCOMPARE(model.glowOn(), storedOn);

        model.toggleGlow();
        // One click is one attempt, also when the start fails; nothing is retried.
        QCOMPARE(glow.toggles, 1);
        QCOMPARE(glow.isShowing(), after);
        QCOMPARE(world.settings.get(OverlaySettings::ambientGlowEnabled), after);
        QCOMPARE(model.glowOn(), after);
    }

    void interfaceBackdropFlipsAndBothRowsFollowOtherWriters()
    {
        SettingsWorld world;
        ScriptedAmbientGlow glow;
        InterfacePaneModel model(&world.settings, &glow);
        QSignalSpy changed(&model, &InterfacePaneModel::changed);
        // Both switches are off when nothing is stored, which the flips below build on.
        QVERIFY(!model.backdropOn() && !model.glowOn());
        model.toggleBackdrop();
        QVERIFY(model.backdropOn());
        QCOMPARE(world.settings.get(CompanionSettings::ambientBackdropEnabled), true);
        model.toggleBackdrop();
        QCOMPARE(world.settings.get(CompanionSettings::ambientBackdropEnabled), false);
        // The backdrop switch leaves the glow alone.
        QCOMPARE(glow.toggles, 0);
        // The glow stores its own switch when started at launch; the row shows it.
        const qsizetype before = changed.size();
        world.settings.set(OverlaySettings::ambientGlowEnabled, true);
        QVERIFY(changed.size() > before);
        QVERIFY(model.glowOn());

        // Without a glow to switch, a click changes nothing.
        InterfacePaneModel alone(&world.settings, nullptr);
        alone.toggleGlow();
        // The setting is still true from the write above, so a click that flipped it without a
        // glow would show up here as false.
        QCOMPARE(world.settings.get(OverlaySettings::ambientGlowEnabled), true);
    }

    // ---- After paste

    void afterPasteDelayLabelAndSlider_data()
    {
        // An invalid QVariant means that the key is not stored at all. Zero and negative values
        // count as automatic, shown as 900. For a positive value the label is held within 50 to
        // 2500 while the thumb keeps the stored number: 30 gives "50 ms" with the thumb at 30, and
        // 5000 gives "2500 ms" with the thumb at 5000.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("thumb");
        QTest::newRow("nothing stored") << QVariant() << u"AUTO 900 ms"_s << 900.0;
        QTest::newRow("zero") << QVariant(0) << u"AUTO 900 ms"_s << 900.0;
        QTest::newRow("negative") << QVariant(-5) << u"AUTO 900 ms"_s << 900.0;
        QTest::newRow("one") << QVariant(1) << u"50 ms"_s << 1.0;
        QTest::newRow("below the range") << QVariant(30) << u"50 ms"_s << 30.0;
        QTest::newRow("inside") << QVariant(1250) << u"1250 ms"_s << 1250.0;
        QTest::newRow("above the range") << QVariant(5000) << u"2500 ms"_s << 5000.0;
    }
    void afterPasteDelayLabelAndSlider()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, label);
        QFETCH(double, thumb);
        SettingsWorld world;
        // Writing an invalid value would not be the same case as leaving the key out, so the first
        // table row skips the write.
        if (stored.isValid())
            world.settings.setValue(DeliverySettings::postPasteActionDelayMs.name(), stored);
        // The second argument is the clipboard service; the delay does not depend on it, so these
        // tests pass none.
        AfterPastePaneModel model(&world.settings, nullptr);
        QCOMPARE(model.delayLabel(), label);
        QCOMPARE(model.delaySliderValue(), thumb);
    }

    void afterPasteSliderStoresWholeMillisecondsAndResets()
    {
        SettingsWorld world;
        AfterPastePaneModel model(&world.settings, nullptr);
        QSignalSpy changed(&model, &AfterPastePaneModel::changed);
        // The slider gives fractions while the setting holds whole milliseconds: 1249.5 is rounded
        // to 1250, not cut to 1249.
        model.setDelay(1249.5);
        QCOMPARE(world.settings.integer(DeliverySettings::postPasteActionDelayMs.name()), 1250);
        QCOMPARE(model.delayLabel(), u"1250 ms"_s);
        // Any movement replaces automatic, even onto 900.
        model.setDelay(900);
        QCOMPARE(world.settings.integer(DeliverySettings::postPasteActionDelayMs.name()), 900);
        QCOMPARE(model.delayLabel(), u"900 ms"_s);
        model.resetDelay();
        // Reset stores 0 instead of naming the default. A stored 900 reads "900 ms" and 0 reads
        // "AUTO 900 ms", so the two stay distinct.
        QCOMPARE(world.settings.integer(DeliverySettings::postPasteActionDelayMs.name()), 0);
        QCOMPARE(model.delayLabel(), u"AUTO 900 ms"_s);
        // Three writes, three signals: two movements and the reset, none of them announced twice.
        QCOMPARE(changed.size(), 3);
    }

    void afterPasteMarksTheActionAPasteWouldSend_data()
    {
        // A stored action that is known decides alone. If it is missing or unknown, the older flag
        // decides: on marks "enter", off or missing marks "none". So "ctrlEnter" with the flag on
        // marks "enter", while a stored "none" holds even with the flag on.
        QTest::addColumn<QVariant>("storedAction");
        QTest::addColumn<QVariant>("legacyFlag");
        QTest::addColumn<QString>("marked");
        QTest::newRow("first run") << QVariant() << QVariant() << u"none"_s;
        QTest::newRow("legacy flag only") << QVariant() << QVariant(true) << u"enter"_s;
        QTest::newRow("unknown action, flag on") << QVariant(u"ctrlEnter"_s) << QVariant(true) << u"enter"_s;
        QTest::newRow("unknown action, flag off") << QVariant(u"ctrlEnter"_s) << QVariant(false) << u"none"_s;
        QTest::newRow("stored none beats the flag") << QVariant(u"none"_s) << QVariant(true) << u"none"_s;
        QTest::newRow("stored tab enter") << QVariant(u"tabEnter"_s) << QVariant(false) << u"tabEnter"_s;
    }
    void afterPasteMarksTheActionAPasteWouldSend()
    {
        QFETCH(QVariant, storedAction);
        QFETCH(QVariant, legacyFlag);
        QFETCH(QString, marked);
        SettingsWorld world;
        // Both settings are written only when the table gives a value, so a missing key is tested
        // apart from a stored false.
        if (storedAction.isValid())
            world.settings.setValue(DeliverySettings::postPasteAction.name(), storedAction);
        if (legacyFlag.isValid())
            world.settings.setValue(DeliverySettings::autoEnterAfterPaste.name(), legacyFlag);
        AfterPastePaneModel model(&world.settings, nullptr);
        QCOMPARE(field(model.actionRows(), u"raw"_s),
                 (QStringList{u"none"_s, u"enter"_s, u"cmdEnter"_s, u"shiftEnter"_s, u"tabEnter"_s}));
        // selectedOf joins all marked rows, so this also fails if a second action is marked.
        QCOMPARE(selectedOf(model.actionRows(), u"raw"_s), marked);
    }

    void afterPasteChoosingWritesTheActionAndTheLegacyFlag()
    {
        SettingsWorld world;
        world.settings.set(DeliverySettings::autoEnterAfterPaste, true);
        AfterPastePaneModel model(&world.settings, nullptr);
        model.chooseAction(u"cmdEnter"_s);
        QCOMPARE(world.settings.get(DeliverySettings::postPasteAction), u"cmdEnter"_s);
        // The flag goes along with the action: on for one that sends a key, off for "none" as
        // checked below. A reader that knows only the flag thus still learns whether something is
        // sent.
        QCOMPARE(world.settings.get(DeliverySettings::autoEnterAfterPaste), true);
        QCOMPARE(selectedOf(model.actionRows(), u"raw"_s), u"cmdEnter"_s);
        model.chooseAction(u"none"_s);
        QCOMPARE(world.settings.get(DeliverySettings::postPasteAction), u"none"_s);
        QCOMPARE(world.settings.get(DeliverySettings::autoEnterAfterPaste), false);
        QCOMPARE(selectedOf(model.actionRows(), u"raw"_s), u"none"_s);
        // Something that is no action leaves both settings alone.
        model.chooseAction(u"enterPlease"_s);
        QCOMPARE(world.settings.get(DeliverySettings::postPasteAction), u"none"_s);
    }

    void afterPasteClipboardSwitchesAndHistory()
    {
        SettingsWorld world;
        RecordingEventLog clipboardLog;
        NolvarClipboardService clipboard(world.settings, world.clock, clipboardLog, world.faults);
        // Two texts from different sources go into the history, and the last row below counts both
        // as "2".
        clipboard.record(u"first"_s, NolvarClipboardService::Source::dictation);
        clipboard.record(u"second"_s, NolvarClipboardService::Source::manualCopy);
        AfterPastePaneModel model(&world.settings, &clipboard);
        QCOMPARE(field(model.clipboardRows(), u"trailing"_s),
                 (QStringList{u"ON"_s, u"Ctrl+Alt+V"_s, u"Ctrl+Alt+C"_s, u"2"_s}));

        // activate() takes the key of a row and flips that row's setting alone, which is why the
        // capture hotkey is still on afterwards.
        model.activate(u"preserve"_s);
        model.activate(u"pasteLast"_s);
        QCOMPARE(world.settings.get(DeliverySettings::preserveSystemClipboard), false);
        QCOMPARE(world.settings.get(ClipboardHotkeySettings::pasteLastEnabled), false);
        QCOMPARE(world.settings.get(ClipboardHotkeySettings::captureSelectionEnabled), true);
        QCOMPARE(field(model.clipboardRows(), u"trailing"_s),
                 (QStringList{u"OFF"_s, u"OFF"_s, u"Ctrl+Alt+C"_s, u"2"_s}));
        // Back on, a hotkey row shows its keys again, never "ON".
        model.activate(u"pasteLast"_s);
        QCOMPARE(rowWhere(model.clipboardRows(), u"key"_s, u"pasteLast"_s).value(u"trailing"_s).toString(),
                 u"Ctrl+Alt+V"_s);

        // The spy starts here so that the switch clicks above cannot pass for the signal expected
        // from clearing.
        QSignalSpy changed(&model, &AfterPastePaneModel::changed);
        model.activate(u"clear"_s);
        QVERIFY(clipboard.items().isEmpty());
        // Clearing removes the stored key itself, so no empty list stays behind in the settings.
        QVERIFY(!world.settings.contains(DeliverySettings::clipboardItems.name()));
        QVERIFY(!changed.isEmpty());
        QCOMPARE(rowWhere(model.clipboardRows(), u"key"_s, u"clear"_s).value(u"trailing"_s).toString(), u"0"_s);
        // The clipboard switches are left as they were by the clearing.
        QCOMPARE(world.settings.get(DeliverySettings::preserveSystemClipboard), false);
    }

    // ---- Polish

    void polishEmptyStoreShowsTheSeedsAndStoresThemOnFirstChoice()
    {
        // With an empty store the pane shows the built-in tones from memory, casual marked, and
        // reading them writes nothing. The first choice stores all five and then marks the chosen
        // one.
        SettingsWorld world;
        PolishPaneModel model;
        const QVariantList shown = model.presets();
        QCOMPARE(field(shown, u"title"_s),
                 (QStringList{u"Casual"_s, u"Work casual"_s, u"Formal"_s, u"Professional"_s, u"Punchy"_s}));
        QCOMPARE(selectedOf(shown, u"keyRaw"_s), u"casual"_s);
        // This has to stay ahead of selectPreset(), which fills the store.
        QVERIFY(storedPresets(*world.store).isEmpty());
        QVERIFY(!model.isCustomPrompt());
        QCOMPARE(model.intensity(), u"tidy"_s);

        QSignalSpy presetsChanged(&model, &PolishPaneModel::presetsChanged);
        model.selectPreset(u"formal"_s);
        QTRY_VERIFY(!presetsChanged.isEmpty());
        const auto stored = storedPresets(*world.store);
        QCOMPARE(stored.size(), 5);
        QStringList keys;
        for (const auto &record : stored) {
            keys << record->keyRaw();
            QVERIFY(record->isBuiltIn());
        }
        QCOMPARE(keys, (QStringList{u"casual"_s, u"work_casual"_s, u"formal"_s, u"professional"_s, u"punchy"_s}));
        // The seeds are stamped one second apart, so sorting by creation time gives back their
        // order: the fifth lies 4 seconds after the first. Equal stamps would leave that order
        // open.
        QCOMPARE(stored.at(4)->createdAt(), stored.at(0)->createdAt().addSecs(4));
        QCOMPARE(selectedOf(model.presets(), u"keyRaw"_s), u"formal"_s);
        // The context holds nothing unsaved, so both the seeds and the choice have reached the
        // store.
        QVERIFY(!world.store->mainContext().hasChanges());
        QVERIFY(model.saveError().isEmpty());
    }

    void polishSeedingAddsOnlyMissingKeysAndSelectsByKey()
    {
        // Starts from four records: a selected formal, two with the key casual and one key that is
        // not built in. Three built-in keys are missing, so appear() adds three and the store ends
        // with 4 + 3 = 7.
        SettingsWorld world;
        const QDateTime t = world.clock.now();
        auto &context = world.store->mainContext();
        context.insert(preset(u"formal"_s, t.addDays(-3), true));
        context.insert(preset(u"casual"_s, t.addDays(-2), false, u"Old casual"_s));
        context.insert(preset(u"casual"_s, t.addDays(-1)));
        // This is the oldest record, yet it is listed last below: creation time orders records
        // only within one key.
        context.insert(preset(u"pirate"_s, t.addDays(-4), false, u"Pirate"_s));
        QVERIFY(context.save());

        PolishPaneModel model;
        model.appear();
        QVERIFY(!context.hasChanges());
        QStringList keys;
        for (const QVariant &row : model.presets())
            keys << row.toMap().value(u"keyRaw"_s).toString();
        // Seeds first in their order, records of one key oldest first, others last.
        QCOMPARE(keys, (QStringList{u"casual"_s, u"casual"_s, u"work_casual"_s, u"formal"_s, u"professional"_s,
                                    u"punchy"_s, u"pirate"_s}));
        // An existing selection stays, the added seeds come unselected.
        QCOMPARE(selectedOf(model.presets(), u"keyRaw"_s), u"formal"_s);
        // A built-in key shows its own name, whatever its record says; another key its record's.
        QCOMPARE(model.presets().at(0).toMap().value(u"title"_s).toString(), u"Casual"_s);
        QCOMPARE(model.presets().last().toMap().value(u"title"_s).toString(), u"Pirate"_s);
        QCOMPARE(storedPresets(*world.store).size(), 7);

        model.selectPreset(u"casual"_s);
        // The selection goes by key, so both casual records are marked and formal is not.
        // selectedOf joins them with a comma.
        QCOMPARE(selectedOf(model.presets(), u"keyRaw"_s), u"casual,casual"_s);
        // A second appearance stores nothing more.
        model.appear();
        QCOMPARE(storedPresets(*world.store).size(), 7);
    }

    void polishStyleIntensityAndPrompt()
    {
        // Goes through the settings behind the pane: where the style comes from, the prompt text
        // and the intensity. Both the model's own setters and outside writes are used, since the
        // pane has to follow either.
        SettingsWorld world;
        PolishPaneModel model;
        QSignalSpy changed(&model, &PolishPaneModel::settingsChanged);
        model.selectStyle(true);
        QCOMPARE(world.settings.get(PolishSettings::globalStyleSource), u"custom_prompt"_s);
        QVERIFY(model.isCustomPrompt());
        model.setPrompt(u"  Keep it short.  "_s);
        // The prompt is stored as typed, with the spaces around it.
        QCOMPARE(world.settings.get(PolishSettings::globalCustomPrompt), u"  Keep it short.  "_s);
        // Back to a tone: stored by name, kept after a restart, and the prompt stays.
        model.selectStyle(false);
        QCOMPARE(world.settings.get(PolishSettings::globalStyleSource), u"tone"_s);
        // A second store opened on the same file sees only what was written to disk, so this
        // stands in for a restart.
        QCOMPARE(SettingsStore(world.dir.filePath(u"settings.conf"_s)).get(PolishSettings::globalStyleSource), u"tone"_s);
        QCOMPARE(model.prompt(), u"  Keep it short.  "_s);
        // Only "custom_prompt" counts as a custom prompt; any other source, like this one, shows
        // the tones.
        world.settings.set(PolishSettings::globalStyleSource, u"samples"_s);
        QVERIFY(!model.isCustomPrompt());
        // Four writes lie before this point: two style choices, one prompt and the outside write.
        QVERIFY(changed.size() >= 4);

        // An unknown intensity is handed on as stored, while its description falls back to the one
        // for tidy. The stored value is not replaced until the user picks another.
        world.settings.set(AppsSettings::defaultPolishIntensity, u"turbo"_s);
        QCOMPARE(model.intensity(), u"turbo"_s);
        QCOMPARE(model.intensityBlurb(), PolishIntensities::blurb(PolishIntensity::Tidy));
        model.setIntensity(u"rewrite"_s);
        QCOMPARE(world.settings.get(AppsSettings::defaultPolishIntensity), u"rewrite"_s);
        QCOMPARE(model.intensityBlurb(), PolishIntensities::blurb(PolishIntensity::Rewrite));
        QCOMPARE(field(PolishPaneModel::intensityOptions(), u"value"_s),
                 (QStringList{u"fast"_s, u"clean"_s, u"tidy"_s, u"rewrite"_s}));
    }

    void polishFailedSaveIsLoggedAndTold()
    {
        // The log is declared before the model that keeps a pointer to it, so it is destroyed
        // after the model.
        SettingsWorld world;
        RecordingEventLog log;
        PolishPaneModel model(&world.settings, world.store.get(), world.clock, &log);
        // Writes are refused before the first choice, so the saving of the seeds fails as well as
        // the saving of the choice.
        refuseWrites(*world.store);
        QSignalSpy error(&model, &PolishPaneModel::saveErrorChanged);
        model.selectPreset(u"punchy"_s);
        // Two saves fail but the pane is told once, while the log below holds an entry for each
        // failure.
        QCOMPARE(error.size(), 1);
        QVERIFY(!model.saveError().isEmpty());
        // Both refused saves are on record: the seeds', then the choice's.
        QCOMPARE(log.entries().size(), 2);
        for (const auto &entry : log.entries())
            QCOMPARE(entry.kind, EventKind::error);
        // The choice stays in memory, so the pane shows it while the store refuses it.
        QCOMPARE(selectedOf(model.presets(), u"keyRaw"_s), u"punchy"_s);
        // The refused records are still pending in the context, not rolled back.
        QVERIFY(world.store->mainContext().hasChanges());
    }

    void toneNamesFollowTheKeyExactly_data()
    {
        // Keys are matched with their case: "casual" is built in, "Casual" is not and takes the
        // fallback for both name and caption. A built-in key ignores the fallback. With neither,
        // the name is the key with a capital, "pirate" becoming "Pirate", and the caption stays
        // empty.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("fallbackName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("built in") << u"work_casual"_s << u"Stored"_s << u"Work casual"_s << u"Polished but human"_s;
        QTest::newRow("built in, empty fallback") << u"punchy"_s << QString() << u"Punchy"_s << u"Short & strong"_s;
        QTest::newRow("other case") << u"Casual"_s << u"Mine"_s << u"Mine"_s << u"Mine"_s;
        QTest::newRow("user's own") << u"pirate"_s << u"Arr"_s << u"Arr"_s << u"Arr"_s;
        QTest::newRow("user's own, unnamed") << u"pirate"_s << QString() << u"Pirate"_s << QString();
        QTest::newRow("no key, no name") << QString() << QString() << QString() << QString();
    }
    void toneNamesFollowTheKeyExactly()
    {
        QFETCH(QString, key);
        QFETCH(QString, fallbackName);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QCOMPARE(TonePresetLocalization::displayName(key, fallbackName), name);
        QCOMPARE(TonePresetLocalization::caption(key, fallbackName), caption);
    }

    // ---- Service health

    void healthRowsCarryTheirBadges()
    {
        // One service per bad state shows which fields a row fills: a degraded one has no error
        // text and no restart, a failed one has both, and a fatal one has the text but cannot be
        // restarted.
        SettingsWorld world;
        ServiceHealthCoordinator health(world.clock);
        ServiceHealthPaneModel model(&health, world.clock);
        // With no service registered the overall state reads as running, not as unknown or failed.
        QCOMPARE(model.overallKind(), u"running"_s);
        QVERIFY(model.rows().isEmpty());

        FakeManagedService degraded(u"a.degraded"_s, ServiceHealth::degraded(u"slow disk"_s), u"Disk"_s);
        FakeManagedService failed(u"b.failed"_s, ServiceHealth::failed(u"socket closed"_s, 12.0), u"Relay"_s);
        FakeManagedService fatal(u"c.fatal"_s, ServiceHealth::fatal(u"no model"_s), u"Model"_s);
        for (FakeManagedService *service : {&degraded, &failed, &fatal})
            health.registerService(*service);
        // Registered services reach the rows through the event loop, so the count is waited for
        // before a row is read.
        QTRY_COMPARE(model.rows().size(), 3);
        const QVariantMap d = rowWhere(model.rows(), u"id"_s, u"a.degraded"_s);
        const QVariantMap f = rowWhere(model.rows(), u"id"_s, u"b.failed"_s);
        const QVariantMap x = rowWhere(model.rows(), u"id"_s, u"c.fatal"_s);
        QCOMPARE(d.value(u"badge"_s).toString(), ServiceHealth::degraded(u"slow disk"_s).displayLabel());
        QCOMPARE(d.value(u"error"_s).toString(), QString());
        QVERIFY(!d.value(u"restartable"_s).toBool());
        QCOMPARE(f.value(u"kind"_s).toString(), u"failed"_s);
        QCOMPARE(f.value(u"error"_s).toString(), u"socket closed"_s);
        QVERIFY(f.value(u"restartable"_s).toBool());
        QCOMPARE(x.value(u"error"_s).toString(), u"no model"_s);
        QVERIFY(!x.value(u"restartable"_s).toBool());
        // One fatal service is enough to make the whole read fatal, even beside a degraded and a
        // failed one.
        QCOMPARE(model.overallKind(), u"fatal"_s);
        QCOMPARE(model.overallLabel(), health.overallHealth().displayLabel());
    }

    void healthRestartStaysBusyUntilItSettles()
    {
        // The busy mark covers the restart and a settling time after it. The test clock lets both
        // ends of that time be checked to the millisecond.
        SettingsWorld world;
        FakeManagedService failed(u"relay"_s, ServiceHealth::failed(u"socket closed"_s), u"Relay"_s);
        ServiceHealthCoordinator health(world.clock);
        health.registerService(failed);
        ServiceHealthPaneModel model(&health, world.clock);
        QTRY_VERIFY(!rowWhere(model.rows(), u"id"_s, u"relay"_s).isEmpty());

        model.restart(u"relay"_s);
        // The row is busy as soon as the click returns, while the restart itself is only waited
        // for on the next line.
        QVERIFY(rowWhere(model.rows(), u"id"_s, u"relay"_s).value(u"restarting"_s).toBool());
        QTRY_COMPARE(failed.restarts, 1);
        // A second click while it settles does nothing.
        QTRY_VERIFY(world.clock.pendingCount() > 0);
        model.restart(u"relay"_s);
        QCOMPARE(failed.restarts, 1);
        // One millisecond short of the settling time the row is still busy, and the last one
        // clears it.
        world.clock.advance(ServiceHealthPaneModel::restartSettleMs - 1);
        QVERIFY(rowWhere(model.rows(), u"id"_s, u"relay"_s).value(u"restarting"_s).toBool());
        world.clock.advance(1);
        QVERIFY(!rowWhere(model.rows(), u"id"_s, u"relay"_s).value(u"restarting"_s).toBool());
        // A service gone before the click still shows the wait, then clears.
        QSignalSpy changed(&model, &ServiceHealthPaneModel::changed);
        model.restart(u"gone"_s);
        // No row has this id, so the signals are what can be counted: one when the wait begins and
        // a second when it ends.
        QCOMPARE(changed.size(), 1);
        QTRY_VERIFY(world.clock.pendingCount() > 0);
        world.clock.advance(ServiceHealthPaneModel::restartSettleMs);
        QCOMPARE(changed.size(), 2);
    }

    // ---- Data and privacy

    void privacyLogSwitchDeletesTheJournal()
    {
        // The switch also governs the file: off deletes the journal, on again does not create it.
        // Only an event brings it back.
        SettingsWorld world;
        const QString path = world.dir.filePath(u"runtime/nolvar-debug.jsonl"_s);
        QVERIFY(QDir().mkpath(world.dir.filePath(u"runtime"_s)));
        // The log service is given a reference to this reporter, so the reporter is declared first
        // and destroyed last.
        RecordingLoggedEventReporter crashReports;
        DebugLogService debugLog(*world.store, world.clock, world.settings,
                                 std::make_unique<EventJournal>(world.settings, world.clock, path), crashReports);
        PrivacyPaneModel model(&world.settings, &debugLog);
        // Both switches are on when nothing is stored, so the first click on either turns it off.
        QVERIFY(model.journalEnabled());
        QVERIFY(model.uploadEnabled());
        // The subtitle names the file really written.
        QVERIFY(model.journalSubtitle().contains(path));

        debugLog.log(EventKind::error, u"launched"_s, {}, {{u"step"_s, u"test"_s}});
        // An entry may still be on its way when log() returns. Waiting for the writes makes the
        // file's existence certain here, and leaves no late write to bring the file back after the
        // switch deletes it.
        debugLog.finishJournalWrites();
        QVERIFY(QFile::exists(path));
        model.toggleJournal();
        QVERIFY(!model.journalEnabled());
        // There is no wait before this check: the file has to be gone when the click returns.
        QVERIFY(!QFile::exists(path));
        // Back on, nothing is written until the next event.
        model.toggleJournal();
        QVERIFY(model.journalEnabled());
        QVERIFY(!QFile::exists(path));
        debugLog.log(EventKind::error, u"again"_s, {}, {{u"step"_s, u"test"_s}});
        debugLog.finishJournalWrites();
        QVERIFY(QFile::exists(path));

        // The upload switch is independent and touches no file.
        model.toggleUpload();
        // The upload switch is turned while the journal is on and its file exists, so a side
        // effect on either would show in the next two lines.
        QVERIFY(!model.uploadEnabled());
        QVERIFY(model.journalEnabled());
        QVERIFY(QFile::exists(path));
    }
};

// Creates the application object, whose event loop the QTRY waits need, and runs the slots. The
// moc include has to follow because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(TestSettingsPanes)
#include "tst_settings_panes.moc"
