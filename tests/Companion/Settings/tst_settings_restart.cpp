// What each settings pane changes is what the next launch shows: the change is made through the
// pane, the settings file is written out and copied as it lies on disk (a store of this process
// on the same file would share its cache), and a new pane over a new store on the copy shows it.
#include "SettingsWorld.h"
#include "ChoiceRows.h"

#include "Apps/GlobalPolishDefaults.h"
#include "Autocomplete/Settings/AutocompleteSettingsService.h"
#include "Companion/Settings/Panes/ActivationPaneModel.h"
#include "Companion/Settings/Panes/AfterPastePaneModel.h"
#include "Companion/Settings/Panes/AutocompletePaneModel.h"
#include "Companion/Settings/HotkeyPickerModel.h"
#include "Companion/Settings/Panes/InterfaceLanguageModel.h"
#include "Companion/Settings/Panes/InterfacePaneModel.h"
#include "Companion/Settings/MicrophonePickerModel.h"
#include "Companion/Settings/PaneSettings.h"
#include "Companion/Settings/Panes/PolishPaneModel.h"
#include "Companion/Settings/Panes/PrivacyPaneModel.h"
#include "Companion/Settings/SpokenLanguagesSheetModel.h"
#include "Companion/Settings/VoiceTuningRows.h"
#include "TextDelivery/DeliverySettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// The world's settings as the next launch reads them: the file as written out, in a store of its own.
std::unique_ptr<SettingsStore> relaunched(CompanionWorld &world)
{
    world.settings.sync();
    const QString copy = world.dir.filePath(u"relaunch/settings.conf"_s);
    QDir().mkpath(QFileInfo(copy).path());
    if (!QFile::copy(world.dir.filePath(u"settings.conf"_s), copy))
        return nullptr;
    return std::make_unique<SettingsStore>(copy);
}
}

class TestSettingsRestart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every control of the Activation pane: the hotkey chosen in its sheet, the pointer gesture's
    // switch and the listening mode.
    void activationChoicesStay()
    {
        SettingsWorld world;
        HotkeyPickerModel(&world.hotkeys).choose(u"f6"_s);
        PaneSettings(&world.settings).setDoublePressHoldEnabled(false);
        ActivationPaneModel(&world.settings, &world.hotkeys, &world.modes, &world.watcher).chooseMode(u"wake_word"_s);
        const auto settings = relaunched(world);
        QVERIFY(settings);
        HotkeyPreferenceService hotkeys(*settings);
        ScriptedListeningModes modes;
        const ActivationPaneModel pane(settings.get(), &hotkeys, &modes, &world.watcher);
        QCOMPARE(hotkeys.current().id, u"f6"_s);
        QCOMPARE(pane.hotkeyName(), hotkeys.current().displayName);
        QCOMPARE(pane.listenModeRaw(), u"wake_word"_s);
        QVERIFY(!PaneSettings(settings.get()).doublePressHoldEnabled());
    }

    // The Voice pane: a chip of each tuning row, the acoustic model's switch, the microphone
    // chosen in its sheet and the spoken languages with their order.
    void voiceChoicesStay()
    {
        SettingsWorld world;
        {
            PaneSettings pane(&world.settings);
            pane.setAcousticModelEnabled(false);
            for (const VoiceTuningRows::Row row :
                 {VoiceTuningRows::Row::maxDictation, VoiceTuningRows::Row::silencePause,
                  VoiceTuningRows::Row::stitchingWindow, VoiceTuningRows::Row::sileroThreshold,
                  VoiceTuningRows::Row::endWordConfidence, VoiceTuningRows::Row::acousticThreshold})
                pane.choose(int(row), 1);
            MicrophonePickerModel microphones(&world.devices);
            microphones.refresh();
            const QModelIndexList usb = microphones.match(microphones.index(0, 0), MicrophonePickerModel::UidRole,
                                                          u"alsa_input.usb-Blue_Yeti"_s, 1, Qt::MatchExactly);
            QCOMPARE(usb.size(), 1);
            microphones.choose(usb.first().row());
            SpokenLanguagesSheetModel languages(&world.languages);
            languages.toggle(u"de"_s);
            languages.toggle(u"fr"_s);
            languages.makePrimary(u"fr"_s);
        }
        const QStringList languagesChosen = world.languages.languages();
        QCOMPARE(languagesChosen.first(), u"fr"_s);
        QVERIFY(languagesChosen.contains(u"de"_s));
        const auto settings = relaunched(world);
        QVERIFY(settings);
        PaneSettings pane(settings.get());
        QVERIFY(!pane.acousticModelEnabled());
        for (const VoiceTuningRows::Row row :
             {VoiceTuningRows::Row::maxDictation, VoiceTuningRows::Row::silencePause,
              VoiceTuningRows::Row::stitchingWindow, VoiceTuningRows::Row::sileroThreshold,
              VoiceTuningRows::Row::endWordConfidence, VoiceTuningRows::Row::acousticThreshold})
            QCOMPARE(VoiceTuningRows::selectedIndex(row, *settings), 1);
        AudioDeviceQueries queries{world.hardware, *settings, world.clock};
        AudioInputDeviceService devices{queries, *settings, world.clock, world.deviceLog, world.faults};
        QCOMPARE(devices.selectedUID(), std::optional<QString>(u"alsa_input.usb-Blue_Yeti"_s));
        QCOMPARE(SpokenLanguagesService(*settings, [] { return QStringList(); }).languages(), languagesChosen);
    }

    // The Polish pane: the custom prompt as the style, its words and the intensity.
    void polishChoicesStay()
    {
        SettingsWorld world;
        {
            PolishPaneModel pane(&world.settings, world.store.get(), world.clock, nullptr);
            pane.selectStyle(true);
            pane.setPrompt(u"Write like a pirate."_s);
            pane.setIntensity(u"rewrite"_s);
        }
        const auto settings = relaunched(world);
        QVERIFY(settings);
        PolishPaneModel pane(settings.get(), world.store.get(), world.clock, nullptr);
        QVERIFY(pane.isCustomPrompt());
        QCOMPARE(pane.prompt(), u"Write like a pirate."_s);
        QCOMPARE(pane.intensity(), u"rewrite"_s);
    }

    // Back from the custom prompt to a tone: the next launch polishes with the tone chosen, by a
    // source stored by name (an empty one reads as no choice made), and the prompt typed stays.
    void polishToneAfterCustomPromptStays()
    {
        SettingsWorld world;
        {
            PolishPaneModel pane(&world.settings, world.store.get(), world.clock, nullptr);
            pane.selectStyle(true);
            pane.setPrompt(u"Write like a pirate."_s);
            pane.selectStyle(false);
            pane.selectPreset(u"formal"_s);
        }
        const auto settings = relaunched(world);
        QVERIFY(settings);
        PolishPaneModel pane(settings.get(), world.store.get(), world.clock, nullptr);
        QVERIFY(!pane.isCustomPrompt());
        QCOMPARE(GlobalPolishDefaults::styleSource(*settings), std::optional(PolishStyleSource::Tone));
        QCOMPARE(pane.prompt(), u"Write like a pirate."_s);
        QCOMPARE(selectedOf(pane.presets(), u"keyRaw"_s), u"formal"_s);
    }

    // The Smart Typing pane: the master switch, an application's choice, the number of
    // alternatives, the typing pause and the verbose log.
    void smartTypingChoicesStay()
    {
        SettingsWorld world;
        RecordingEventLog log;
        QVariantList rowsChosen;
        {
            AutocompleteSettingsService service(world.settings, log);
            AutocompletePaneModel pane(&service);
            pane.setGlobalEnabled(true);
            pane.setOverride(u"org.gnome.TextEditor"_s, u"Text Editor"_s, u"always_off"_s);
            pane.setAlternativesCount(4);
            pane.setDebounceMs(500);
            pane.setVerboseLogging(true);
            rowsChosen = pane.rows();
        }
        QVERIFY(rowsChosen.size() > 0);
        const auto settings = relaunched(world);
        QVERIFY(settings);
        AutocompleteSettingsService service(*settings, log);
        const AutocompletePaneModel pane(&service);
        QVERIFY(pane.globalEnabled());
        QVERIFY(pane.verboseLogging());
        QCOMPARE(pane.alternativesCount(), 4);
        QCOMPARE(pane.debounceMs(), 500);
        QCOMPARE(pane.rows(), rowsChosen);
    }

    void afterPasteChoicesStay()
    {
        SettingsWorld world;
        {
            AfterPastePaneModel pane(&world.settings, nullptr);
            pane.chooseAction(u"shiftEnter"_s);
            pane.setDelay(1250);
            pane.activate(u"preserve"_s);
        }
        const auto settings = relaunched(world);
        QVERIFY(settings);
        AfterPastePaneModel pane(settings.get(), nullptr);
        QCOMPARE(selectedOf(pane.actionRows(), u"raw"_s), u"shiftEnter"_s);
        QCOMPARE(pane.delayLabel(), u"1250 ms"_s);
        QCOMPARE(settings->get(DeliverySettings::preserveSystemClipboard), false);
    }

    void interfaceBackdropStays()
    {
        SettingsWorld world;
        InterfacePaneModel(&world.settings, nullptr).toggleBackdrop();
        const auto settings = relaunched(world);
        QVERIFY(settings);
        QVERIFY(InterfacePaneModel(settings.get(), nullptr).backdropOn());
    }

    void interfaceLanguageStays()
    {
        SettingsWorld world;
        QVERIFY(InterfaceLanguageModel(&world.localization).choose(u"de"_s));
        const auto settings = relaunched(world);
        QVERIFY(settings);
        LocalizationController localization(*settings, {u"en-US"_s}, u":/i18n"_s);
        QCOMPARE(InterfaceLanguageModel(&localization).trailing(), u"Deutsch"_s);
    }

    void privacyUploadSwitchStays()
    {
        SettingsWorld world;
        PrivacyPaneModel pane(&world.settings, nullptr);
        const bool before = pane.uploadEnabled();
        pane.toggleUpload();
        const auto settings = relaunched(world);
        QVERIFY(settings);
        QCOMPARE(PrivacyPaneModel(settings.get(), nullptr).uploadEnabled(), !before);
    }
};

QTEST_MAIN(TestSettingsRestart)
#include "tst_settings_restart.moc"
