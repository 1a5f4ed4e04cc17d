// The System, After paste, Polish and Account panes in the settings screen, and the health,
// privacy and interface panes loaded on their own, from the real modules in a window.
#include "../SettingsWindow.h"
#include "../SettingsWorld.h"
#include "support/BuildTree.h"

#include "Companion/Settings/SettingsPaneSettings.h"
#include "Diagnostics/DiagnosticsSettings.h"
#include "Dictation/Overlays/OverlaySettings.h"
#include "DesignSystem/NolvarFonts.h"
#include "TextDelivery/DeliverySettings.h"
#include "TextDelivery/NolvarClipboardService.h"
#include "support/ScriptedAmbientGlow.h"

#include <QScopeGuard>
#include "support/qml/DesignSystem.h"
#include "support/qml/CompanionShared.h"
#include "support/qml/CompanionSettings.h"

using namespace Qt::StringLiterals;

// A pane is reached in one of two ways: the settings screen opens on the pane stored under
// selectedPane, which must be set before the window loads, or a separate QML page holds the hidden
// panes. The world comes before the window in each test, so the view goes first at the end.
// Services that a single test adds are put in their slot before loading and taken out by a scope
// guard.
class TestSettingsPaneViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The test for wrapping rows depends on real text widths, so the fonts must be registered
    // before any window is laid out.
    void initTestCase() { NolvarFonts::registerBundled(); }

    void systemPaneAsksChecksAndSwitchesTheLanguage()
    {
        SettingsWorld world;
        // The grant is refused before the window opens, so the row has something to ask for.
        world.probe.accessibility = false;
        world.settings.set(SettingsPaneSettings::selectedPane, u"system"_s);
        SettingsWindow window;
        QVERIFY(window.load());
        QTRY_VERIFY(window.shows(u"systemPane"_s));
        // Opening the pane reads the grants afresh.
        QTRY_VERIFY(world.watcher.hasCompletedInitialRefresh());
        // Permission rows are named by the number of the enum value, so the name is built from the
        // enum here and follows it if the order changes.
        const QString accessibilityRow = u"permission:"_s + QString::number(int(Permission::Accessibility));
        // The rows are built anew with every snapshot, so each look finds the row afresh.
        const auto trailing = [&window](const QString &name) {
            // A missing row gives an empty text instead of a null access, which lets the waiting
            // comparison try again until the row is back.
            const QQuickItem *item = window.find(name);
            return item ? item->property("trailing").toString() : QString();
        };
        QTRY_COMPARE(trailing(accessibilityRow), u"Open Settings"_s);
        QVERIFY(!window.find(u"permission:"_s + QString::number(int(Permission::SpeechRecognition))));
        window.click(accessibilityRow);
        // The click may bring up the system's prompt or open its settings, depending on the
        // platform, so either one counts: no prompt and one opened page add up to 1.
        QTRY_VERIFY(world.probe.accessibilityPrompts + world.probe.openedSettings.size() >= 1);
        window.click(u"checkUpdatesRow"_s);
        QCOMPARE(world.updates.checks, 1);
        window.grab(u"system"_s);

        // This pointer is kept across the change of language, so the row has to stay and update
        // its text in place, unlike the permission rows.
        auto *languageRow = window.find(u"interfaceLanguageRow"_s);
        QCOMPARE(languageRow->property("trailing").toString(), u"Match system"_s);
        window.click(u"interfaceLanguageRow"_s);
        QTRY_VERIFY(window.shows(u"language:de"_s));
        QVERIFY(window.find(u"language:system"_s)->findChild<QQuickItem *>(u"checkmark"_s)->isVisible());
        window.click(u"language:de"_s);
        // The sheet and its rows must both be gone before the row behind them is read.
        QTRY_VERIFY(!window.shows(u"interfaceLanguageSheet"_s) && !window.shows(u"language:de"_s));
        QCOMPARE(world.localization.localeIdentifier(), u"de"_s);
        QCOMPARE(languageRow->property("trailing").toString(), u"Deutsch"_s);
    }

    void afterPastePaneChoosesTheActionAndResetsTheDelay()
    {
        SettingsWorld world;
        // The stored delay differs from the automatic one, so the reset can be seen: the label
        // goes from "1200 ms" to "AUTO 900 ms" and the slider to 900.
        world.settings.set(DeliverySettings::postPasteActionDelayMs, qint64(1200));
        world.settings.set(SettingsPaneSettings::selectedPane, u"afterPaste"_s);
        SettingsWindow window;
        QVERIFY(window.load());
        QTRY_VERIFY(window.shows(u"afterPastePane"_s));
        QCOMPARE(window.find(u"action:none"_s)->property("trailing").toString(), u"SELECTED"_s);
        window.click(u"action:shiftEnter"_s);
        QTRY_COMPARE(window.find(u"action:shiftEnter"_s)->property("trailing").toString(), u"SELECTED"_s);
        // The actions exclude each other: the mark leaves the old row when the new one takes it.
        QCOMPARE(window.find(u"action:none"_s)->property("trailing").toString(), QString());
        // Choosing a key also turns on the general switch for pressing it after a paste.
        QCOMPARE(world.settings.get(DeliverySettings::autoEnterAfterPaste), true);
        QCOMPARE(window.text(u"delayLabel"_s), u"1200 ms"_s);
        window.click(u"resetDelay"_s);
        QTRY_COMPARE(window.text(u"delayLabel"_s), u"AUTO 900 ms"_s);
        QCOMPARE(window.find(u"delaySlider"_s)->property("value").toDouble(), 900.0);
        window.grab(u"after-paste"_s);
    }

    // Emptying the history takes a second, deliberate answer; Cancel keeps every item. A switch
    // row flips in place, so it shows no chevron that would promise a page behind it.
    void afterPasteClearsTheClipboardOnlyWhenConfirmed()
    {
        SettingsWorld world;
        RecordingEventLog clipboardLog;
        NolvarClipboardService clipboard(world.settings, world.clock, clipboardLog, world.faults);
        ServiceSlot<NolvarClipboardService>::set(&clipboard);
        // Locals go in reverse order: the window first, then this guard empties the slot, then the
        // clipboard service is destroyed. The guard also runs when a check fails early.
        const auto unset = qScopeGuard([] { ServiceSlot<NolvarClipboardService>::set(nullptr); });
        // One item is recorded before the window loads, since the clear row cannot be used with an
        // empty history.
        clipboard.record(u"kept"_s, NolvarClipboardService::Source::dictation);
        world.settings.set(SettingsPaneSettings::selectedPane, u"afterPaste"_s);
        SettingsWindow window;
        QVERIFY(window.load());
        QTRY_VERIFY(window.shows(u"clipboard:clear"_s));
        // Both rows contain a chevron item, so it is its visibility that is compared and not its
        // presence.
        QVERIFY(!window.find(u"clipboard:preserve"_s)->findChild<QQuickItem *>(u"rowChevron"_s)->isVisible());
        QVERIFY(window.find(u"clipboard:clear"_s)->findChild<QQuickItem *>(u"rowChevron"_s)->isVisible());

        window.click(u"clipboard:clear"_s);
        QTRY_VERIFY(window.shows(u"clearClipboardAction"_s));
        // Opening the question must not remove anything yet.
        QCOMPARE(clipboard.items().size(), 1);
        window.click(u"clearClipboardCancel"_s);
        // The question has to be closed before the row is clicked again, otherwise the second
        // click could land on it.
        QTRY_VERIFY(!window.shows(u"clearClipboardAction"_s));
        QCOMPARE(clipboard.items().size(), 1);

        window.click(u"clipboard:clear"_s);
        QTRY_VERIFY(window.shows(u"clearClipboardAction"_s));
        window.click(u"clearClipboardAction"_s);
        QTRY_VERIFY(clipboard.items().isEmpty());
        // Nothing left to clear: the row no longer acts.
        QTRY_VERIFY(!window.find(u"clipboard:clear"_s)->isEnabled());
    }

    // A long value and a long title, as German gives them, take a second line at the width of a
    // small screen's window instead of being cut in the middle of a word.
    void longRowTextsWrapOnASmallWindow()
    {
        SettingsWorld world;
        // The status text is set before the window loads, so the first layout already has to deal
        // with the long value.
        world.updates.statusWords = u"Über deine Paketverwaltung"_s;
        world.settings.set(SettingsPaneSettings::selectedPane, u"system"_s);
        SettingsWindow window;
        // In this mode the root item takes the size of the view. Without it the page could keep
        // its own width, and the resize to 740 by 620 would not make the rows narrower.
        window.view.setResizeMode(QQuickView::SizeRootObjectToView);
        window.view.resize(740, 620);
        QVERIFY(window.load());
        QTRY_VERIFY(window.shows(u"checkUpdatesRow"_s));
        QQuickItem *row = window.find(u"checkUpdatesRow"_s);
        // The long title is put on the row directly, so the test does not depend on a loaded
        // translation.
        row->setProperty("title", u"Stimmeinstellungen auf Standard zurücksetzen"_s);
        for (const QString &part : {u"rowTrailing"_s, u"rowTitle"_s}) {
            QQuickItem *text = row->findChild<QQuickItem *>(part);
            QVERIFY(text);
            // A QML text sets "truncated" when it had to cut its content. The check waits because
            // the new title is laid out only on a later pass, and the message prints the text that
            // was cut.
            QTRY_VERIFY2(!text->property("truncated").toBool(), qPrintable(text->property("text").toString()));
        }
        window.grab(u"system-narrow"_s);
    }

    void polishPaneSeedsAndSwapsTheStyle()
    {
        SettingsWorld world;
        world.settings.set(SettingsPaneSettings::selectedPane, u"polish"_s);
        SettingsWindow window;
        QVERIFY(window.load());
        QTRY_VERIFY(window.shows(u"polishPane"_s));
        QTRY_VERIFY(window.find(u"tone:casual:0"_s));
        // With no style stored, the pane starts on the casual tone.
        QVERIFY(window.find(u"tone:casual:0"_s)->property("isOn").toBool());
        window.click(u"tone:punchy:4"_s);
        // The row is looked up again and tested for null at each try, as it may be rebuilt when
        // the style changes.
        QTRY_VERIFY(window.find(u"tone:punchy:4"_s) && window.find(u"tone:punchy:4"_s)->property("isOn").toBool());
        QVERIFY(!window.find(u"tone:casual:0"_s)->property("isOn").toBool());
        window.click(u"styleCustomPrompt"_s);
        QTRY_VERIFY(window.shows(u"customPromptSection"_s));
        // The custom prompt takes the place of the presets; the two sections are not shown
        // together.
        QVERIFY(!window.shows(u"tonePresetSection"_s));
        window.grab(u"polish"_s);
    }

    void hiddenPanesLoadDirectly()
    {
        SettingsWorld world;
        // The watcher registers itself, so the registry has one service to show.
        ServiceSlot<ServiceHealthCoordinator>::set(&world.health);
        const auto unset = qScopeGuard([] { ServiceSlot<ServiceHealthCoordinator>::set(nullptr); });
        // A bare view is used here instead of SettingsWindow, so the click point is worked out by
        // hand below.
        QQuickView view;
        QVERIFY(CompanionWorld::load(view, BuildTree::path(NOLVAR_HIDDEN_PANES_QML)));
        QQuickItem *root = view.contentItem();
        QVERIFY(CompanionWorld::findItem(root, u"serviceHealthPane"_s));
        QVERIFY(CompanionWorld::findItem(root, u"privacyPane"_s));
        // The empty notice is part of the page even when hidden, so it can be read without a null
        // check; with one service registered it must not be visible.
        QVERIFY(!CompanionWorld::findItem(root, u"healthEmpty"_s)->isVisible());
        auto *journal = CompanionWorld::findItem(root, u"journalRow"_s);
        // A row that switches in place shows its state in a switch.
        const auto switchedOn = [](QQuickItem *row) {
            return CompanionWorld::findItem(row, u"rowSwitch"_s)->property("checked").toBool();
        };
        QVERIFY(switchedOn(journal));
        SettingsWindow::reveal(journal);
        // The centre is taken after the reveal, because bringing the row into view can move it and
        // an earlier point would miss.
        const QPointF centre = journal->mapToScene(QPointF(journal->width() / 2, journal->height() / 2));
        QTest::mouseClick(&view, Qt::LeftButton, {}, centre.toPoint());
        QTRY_VERIFY(!switchedOn(journal));
        // The switch and the stored setting are compared separately, since the switch could flip
        // without anything being saved.
        QCOMPARE(world.settings.get(DiagnosticsSettings::journalEnabled), false);
        // The platform's name goes into the file name, so an offscreen run and one under X11 do
        // not overwrite each other's picture.
        view.grabWindow().save(u"settings-hidden-panes-%1.png"_s.arg(QGuiApplication::platformName()));
    }

    void interfacePaneSwitchesTheGlowAndTheLanguage()
    {
        SettingsWorld world;
        // The scripted glow counts its toggles, which shows that one click switches it once and
        // not twice.
        ScriptedAmbientGlow glow;
        ServiceSlot<AmbientGlowSwitch>::set(&glow);
        const auto unset = qScopeGuard([] { ServiceSlot<AmbientGlowSwitch>::set(nullptr); });
        SettingsWindow window;
        QVERIFY(window.load(BuildTree::path(NOLVAR_HIDDEN_PANES_QML)));
        QVERIFY(window.shows(u"interfacePane"_s));
        auto *pane = window.find(u"interfacePane"_s);
        // The search starts at the pane and then goes into the row: each switch row has a child
        // called rowSwitch, so a search over the whole page could return the switch of another
        // row.
        const auto switchedOn = [pane](const QString &row) {
            return CompanionWorld::findItem(CompanionWorld::findItem(pane, row), u"rowSwitch"_s)
                ->property("checked")
                .toBool();
        };
        QVERIFY(!switchedOn(u"glowRow"_s));
        QVERIFY(!switchedOn(u"backdropRow"_s));

        window.clickAt(CompanionWorld::findItem(pane, u"glowRow"_s));
        QTRY_VERIFY(switchedOn(u"glowRow"_s));
        QCOMPARE(glow.toggles, 1);
        QVERIFY(glow.showing);
        QCOMPARE(world.settings.get(OverlaySettings::ambientGlowEnabled), true);
        window.clickAt(CompanionWorld::findItem(pane, u"backdropRow"_s));
        QTRY_VERIFY(switchedOn(u"backdropRow"_s));
        QCOMPARE(world.settings.get(CompanionSettings::ambientBackdropEnabled), true);
        // The count is still 1 after the backdrop was switched: the two rows sit side by side but
        // must not drive each other.
        QCOMPARE(glow.toggles, 1);

        // The pane's language row is the shared chooser: choosing in it switches the whole interface.
        auto *languageRow = CompanionWorld::findItem(pane, u"interfaceLanguageRow"_s);
        QVERIFY(languageRow);
        QCOMPARE(languageRow->property("trailing").toString(), u"Match system"_s);
        window.clickAt(languageRow);
        // The list of languages is looked for in the whole window, not in the pane, because the
        // chooser opens as a sheet.
        QTRY_VERIFY(window.shows(u"language:fr"_s));
        window.click(u"language:fr"_s);
        QTRY_VERIFY(!window.shows(u"language:fr"_s));
        QCOMPARE(world.localization.localeIdentifier(), u"fr"_s);
        QCOMPARE(languageRow->property("trailing").toString(), u"Français"_s);
        window.grab(u"interface"_s);
    }
};

QTEST_MAIN(TestSettingsPaneViews)
#include "tst_settings_pane_views.moc"
