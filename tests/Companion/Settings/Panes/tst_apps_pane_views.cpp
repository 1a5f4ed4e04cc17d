// The Apps destination from the real modules in a window: an application installed in the
// world's data folders is found in the picker with its name and icon, picked, edited and removed.
// Offscreen with the software scene graph, and under X11.
#include "../AppsWorld.h"
#include "../SettingsWindow.h"

#include "Apps/Services/AppProfileService.h"
#include "DesignSystem/NolvarFonts.h"
#include "TextDelivery/DeliverySettings.h"
#include "support/AccessibilityWalk.h"
#include "support/QuickItemSearch.h"
#include "support/ScriptedWakeWordDetector.h"

#include "support/qml/DesignSystem.h"
#include "support/qml/CompanionShared.h"
#include "support/qml/CompanionSettings.h"

#include <QPointer>

using namespace Qt::StringLiterals;

// Each test builds its AppsWorld before its SettingsWindow, so the window, declared later, is
// destroyed first and never outlives the settings and services it shows. What a click does is
// checked on two sides: in the view, through find, shows and text, and in the stored record,
// through world.perApp or world.settings. The QTRY_ macros poll while the event loop runs; a plain
// check right after one relies on that wait having settled the view.
class TestAppsPaneViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first test, so the fonts are in place before a window lays
    // out its text.
    void initTestCase() { NolvarFonts::registerBundled(); }

    void anInstalledAppIsPickedEditedAndRemoved()
    {
        AppsWorld world;
        // Only Red Notes gets an icon file, in one plain colour, which gives the pixel check
        // further down an exact value to expect.
        world.install(u"org.example.Red"_s, u"Red Notes"_s, world.iconFile(u"red"_s, Qt::red));
        world.install(u"org.gnome.Calculator"_s, u"Calculator"_s);
        SettingsWindow window;
        QVERIFY(window.load());
        QTRY_VERIFY(window.shows(u"appsPane"_s));
        QVERIFY(window.shows(u"appsEmptyState"_s));
        QVERIFY(!window.shows(u"appListDivider"_s));
        QVERIFY(world.traceMessages().filter(u"AppsPane"_s).size() >= 1);

        window.click(u"addApp"_s);
        // Picker rows are named by application ID, not by display name, so the lookup does not
        // depend on what the row shows.
        QTRY_VERIFY(window.shows(u"pickerApp:org.example.Red"_s));
        QQuickItem *row = window.find(u"pickerApp:org.example.Red"_s);
        auto *icon = row->findChild<QQuickItem *>(u"pickerIcon"_s);
        // The icon's status is awaited before the window is grabbed; a picture taken earlier could
        // show the row without its icon.
        QTRY_COMPARE(icon->property("status").toInt(), 1);
        // Half the width and height is the middle in the icon's own coordinates, (16, 16) for an
        // icon of 32 by 32, and mapToScene moves it to where the row stands. The grabbed image
        // counts device pixels, so the point falls on the icon's middle at a device pixel ratio of
        // 1.
        const QPointF centre = icon->mapToScene(QPointF(icon->width() / 2, icon->height() / 2));
        QTRY_COMPARE(window.view.grabWindow().pixelColor(centre.toPoint()), QColor(Qt::red));
        window.grab(u"apps-picker"_s);

        // The search field has the focus when the sheet opens.
        QTRY_VERIFY(window.find(u"pickerSearch"_s)->hasActiveFocus());
        // The keys are sent to the window and reach whichever item holds the focus, which is why
        // the focus is awaited first. The letters fit Calculator but not Red Notes, so the red row
        // has to go from the list.
        for (const char key : {'C', 'A', 'L', 'C'})
            QTest::keyClick(&window.view, key);
        QTRY_VERIFY(!window.find(u"pickerApp:org.example.Red"_s));
        window.click(u"pickerApp:org.gnome.Calculator"_s);
        // One click on a picker row closes the sheet, configures the app, adds its row to the list
        // and opens its editor. Each of these results is checked on its own, as one could happen
        // without the others.
        QTRY_VERIFY(!window.shows(u"appPickerSheet"_s));
        QVERIFY(world.perApp.isConfigured(u"org.gnome.Calculator"_s));
        QTRY_COMPARE(window.text(u"editorTitle"_s), u"Calculator"_s);
        QCOMPARE(window.find(u"appRow:org.gnome.Calculator"_s)->property("displayName").toString(), u"Calculator"_s);
        QVERIFY(window.find(u"appRow:org.gnome.Calculator"_s)->property("active").toBool());
        // The divider was absent while the list was empty and comes with the first row.
        QVERIFY(window.shows(u"appListDivider"_s));

        window.click(u"postAction:none"_s);
        QTRY_VERIFY(window.find(u"postAction:none"_s)->property("isOn").toBool());
        // Choosing "none" must still record that this app has a choice of its own. Without the
        // separate configured flag, an app set to do nothing could not be told from one that
        // inherits the general action.
        QVERIFY(world.settings.boolean(
            DeliverySettings::perApplicationKey(DeliverySettings::postActionConfiguredPrefix, u"org.gnome.Calculator"_s)));
        QCOMPARE(window.find(u"postActionInherited"_s)->property("trailing").toString(), QString());
        window.click(u"pause:0:5000"_s);
        // The number that ends the row's name is the value stored: pause:0:5000 gives an override
        // of 5000. The same value is read again after Cancel to show that the record was left
        // alone.
        QTRY_COMPARE(world.perApp.settings(u"org.gnome.Calculator"_s).silenceHysteresisMsOverride, 5000);
        window.click(u"styleCustomPrompt"_s);
        QTRY_VERIFY(window.shows(u"customPromptEditor"_s));
        window.grab(u"apps-editor"_s);

        // Removing asks first; Cancel keeps everything set for the app.
        window.click(u"editorRemoveApp"_s);
        QTRY_VERIFY(window.shows(u"removeAppConfirmButton"_s));
        // The question is looked up as a plain QObject, since window.find hands back only visual
        // items and just the title property is needed here.
        const QObject *question = findQuickObject(window.view.contentItem(), u"removeAppConfirm"_s);
        QVERIFY(question);
        QCOMPARE(question->property("title").toString(), u"Remove Calculator?"_s);
        window.grab(u"apps-remove-confirm"_s);
        window.click(u"removeAppCancel"_s);
        // The question must be off the screen before the remove button is clicked a second time,
        // or the click could meet the closing dialog instead of the editor.
        QTRY_VERIFY(!window.shows(u"removeAppCancel"_s));
        QVERIFY(world.perApp.isConfigured(u"org.gnome.Calculator"_s));
        QCOMPARE(world.perApp.settings(u"org.gnome.Calculator"_s).silenceHysteresisMsOverride, 5000);
        window.click(u"editorRemoveApp"_s);
        QTRY_VERIFY(window.shows(u"removeAppConfirmButton"_s));
        window.click(u"removeAppConfirmButton"_s);
        QTRY_VERIFY(window.shows(u"appsEmptyState"_s));
        QVERIFY(!world.perApp.isConfigured(u"org.gnome.Calculator"_s));
        // Removing the only app takes its editor away too; the empty state alone would not show
        // that.
        QVERIFY(!window.find(u"appEditor"_s));
    }

    // Names, IDs and saving order are set against each other: com.b is Alpha and is saved first,
    // com.a is Zulu and is saved second. By name or by saving order Alpha would open; only the
    // smallest ID gives Zulu, so the title in the editor tells which rule was used.
    void theListShowsNamesAndSelectsTheSmallestID()
    {
        AppsWorld world;
        PerAppSettings alpha = PerAppSettings::defaults(u"com.b"_s, u"Alpha"_s);
        alpha.tonePresetOverride = u"casual"_s;
        world.perApp.save(alpha);
        PerAppSettings zulu = PerAppSettings::defaults(u"com.a"_s, u"Zulu"_s);
        zulu.tonePresetOverride = u"formal"_s;
        world.perApp.save(zulu);
        SettingsWindow window;
        QVERIFY(window.load());
        QTRY_COMPARE(window.text(u"editorTitle"_s), u"Zulu"_s);
        // The tone the record holds is the one shown picked from the first look, in the view.
        const auto tonePicked = [&window](const QString &key) {
            // The row is looked up anew at each call and used without a null check, so the tone
            // rows must exist before the first call; the wait below sees to that.
            return window.find(u"styleTone:"_s + key)->property("isOn").toBool();
        };
        QTRY_VERIFY(window.find(u"styleTone:formal"_s));
        QVERIFY(tonePicked(u"formal"_s));
        // A tone of the app's own rules out both the other tones and the row for the global style,
        // so the marks never show two answers at once.
        QVERIFY(!tonePicked(u"casual"_s) && !window.find(u"styleGlobal"_s)->property("isOn").toBool());
        QVERIFY(window.find(u"appRow:com.a"_s)->property("active").toBool());
        // A reader hears the row it picked as selected, never as checked: a row is not a check box.
        const AccessibilityWalk::Report report = AccessibilityWalk::walk(window.view);
        // The walk gathers its problems in a list, and the failure message prints them one to a
        // line instead of stopping at the first.
        QVERIFY2(report.problems.isEmpty(), qPrintable(report.problems.join(u"\n"_s)));
        const QAccessible::State picked = QAccessible::queryAccessibleInterface(window.find(u"appRow:com.a"_s))->state();
        QVERIFY(picked.selected);
        QVERIFY(!picked.checked);
        // The other row has to say that it is not selected, otherwise a list that reports every
        // row as selected would pass.
        QVERIFY(!QAccessible::queryAccessibleInterface(window.find(u"appRow:com.b"_s))->state().selected);
        window.grab(u"apps-list"_s);
        window.click(u"appRow:com.b"_s);
        QTRY_COMPARE(window.text(u"editorTitle"_s), u"Alpha"_s);
        QVERIFY(!window.find(u"appRow:com.a"_s)->property("active").toBool());
        QTRY_VERIFY(tonePicked(u"casual"_s));
        QVERIFY(!tonePicked(u"formal"_s));

        // Space on a tone moves the mark and stores it; the rows stay, the keyboard on the one picked.
        const QPointer<QQuickItem> professional = window.find(u"styleTone:professional"_s);
        SettingsWindow::reveal(professional);
        // The focus is given as the Tab key would give it, so Space acts as it does for someone
        // working without a mouse.
        professional->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&window.view, Qt::Key_Space);
        QTRY_VERIFY(tonePicked(u"professional"_s));
        QVERIFY(!tonePicked(u"casual"_s));
        QCOMPARE(world.perApp.settings(u"com.b"_s).tonePresetOverride, u"professional"_s);
        QVERIFY2(professional, "the row picked was made again");
        // Three things together show that the row stayed: the pointer is not null, a lookup by
        // name gives the same item, and that item still has the focus.
        QCOMPARE(window.find(u"styleTone:professional"_s), professional.data());
        QVERIFY(professional->hasActiveFocus());

        // The same for the other choices of the editor.
        for (const QString &name : {u"intensity:clean"_s, u"translate:1"_s, u"postAction:none"_s, u"pause:0:5000"_s}) {
            QQuickItem *choice = window.find(name);
            QVERIFY2(choice, qPrintable(name));
            SettingsWindow::reveal(choice);
            choice->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(&window.view, Qt::Key_Space);
            // Pause rows report their choice in "selected", the other rows in "isOn".
            const char *picked = name.startsWith(u"pause"_s) ? "selected" : "isOn";
            // The lookup is repeated inside the wait and tested for null, so a row that is missing
            // for a moment does not crash the test. Unlike the tone row above, these rows need not
            // be the same item afterwards; the one found by name must hold the focus.
            QTRY_VERIFY2(window.find(name) && window.find(name)->property(picked).toBool(), qPrintable(name));
            QVERIFY2(window.find(name)->hasActiveFocus(), qPrintable(name));
        }
    }

    // The detector and the profile service are locals that the view reaches through service slots.
    // They are therefore set before the window loads, and the window lives in an inner block that
    // ends before the slots are cleared.
    void wakeWordsAreAddedTestedAndHiddenWithTheirMode()
    {
        AppsWorld world;
        ScriptedWakeWordDetector detector;
        detector.defaults = {u"hey nolvar"_s};
        detector.publishState({WakeWordDetectorService::State::Kind::listening, {}});
        AppProfile chat = AppProfile::claudeDesktop();
        // The ready-made profile is moved to the test's own ID, so that the app stored below finds
        // a profile and its editor has voice commands to show.
        chat.applicationID = u"org.example.Chat"_s;
        AppProfileService profiles(world.settings, {chat});
        ServiceSlot<WakeWordDetectorService>::set(&detector);
        ServiceSlot<AppProfileService>::set(&profiles);
        PerAppSettings stored = PerAppSettings::defaults(u"org.example.Chat"_s, u"Chat"_s);
        // With this mode stored, the wake word group is there from the first look, and it is empty
        // because no word has been stored yet.
        stored.alwaysListenModeOverride = u"wake_word"_s;
        world.perApp.save(stored);
        {
            SettingsWindow window;
            QVERIFY(window.load());
            QTRY_COMPARE(window.text(u"editorTitle"_s), u"Chat"_s);
            QVERIFY(window.shows(u"wakeWordsGroup"_s));
            QVERIFY(window.shows(u"wakeWordsEmpty"_s));
            QVERIFY(window.find(u"listenMode:wake_word"_s)->property("selected").toBool());

            window.click(u"wakeWordDraft"_s);
            // "Hi, Chat!" has to come out as "hi chat": no capitals, no punctuation, one space
            // between the words. The row's name and the stored list must both hold that form.
            for (const char key : {'H', 'i', ',', ' ', 'C', 'h', 'a', 't', '!'})
                QTest::keyClick(&window.view, key);
            QTest::keyClick(&window.view, Qt::Key_Return);
            QTRY_VERIFY(window.shows(u"wakeWord:hi chat"_s));
            QCOMPARE(world.perApp.settings(u"org.example.Chat"_s).wakeWordsOverride, QStringList{u"hi chat"_s});
            QTRY_VERIFY(window.shows(u"wakeTestStrip"_s));
            QCOMPARE(window.text(u"wakeWordDraft"_s), QString());
            // The phrase is heard with another word in front, so the label has to react to "hi
            // chat" inside longer speech and not only to an exact match.
            detector.hear(u"well hi chat"_s);
            QTRY_COMPARE(window.text(u"wakeTestLabel"_s), u"Detected!"_s);
            QVERIFY(window.shows(u"wakeTestLanguage"_s));
            QVERIFY(window.shows(u"voiceCommandsGroup"_s));
            QVERIFY(window.find(u"capability:chat_switch"_s)->property("checked").toBool());
            QVERIFY(window.shows(u"customTriggers"_s));
            window.grab(u"apps-editor-wake-words"_s);
            // The sections stand as one column of cards, each as wide as the others.
            const qreal cardWidth = window.find(u"pauseWindowsGroup"_s)->width();
            for (const QString &card : {u"listenModeGroup"_s, u"wakeWordsGroup"_s, u"voiceCommandsGroup"_s})
                QCOMPARE(window.find(card)->width(), cardWidth);

            window.click(u"capability:chat_switch"_s);
            // The custom triggers depend on this capability: once the profile service has it
            // switched off for the app, their section goes as well.
            QTRY_VERIFY(!profiles.isEnabled(CapabilityKind::chatSwitch, u"org.example.Chat"_s));
            QTRY_VERIFY(!window.shows(u"customTriggers"_s));
            // Choosing the keyboard here leaves no override behind: the stored mode is empty and
            // the global row ends up as the selected one. The wake word group goes with the mode
            // that needed it.
            window.click(u"listenMode:keyboard"_s);
            QTRY_VERIFY(!window.shows(u"wakeWordsGroup"_s));
            QVERIFY(window.find(u"listenMode:global"_s)->property("selected").toBool());
            QCOMPARE(world.perApp.settings(u"org.example.Chat"_s).alwaysListenModeOverride, QString());
        }
        // The slots are cleared after the window is gone and before the two local services are
        // destroyed, so no slot is left pointing at a dead object.
        ServiceSlot<WakeWordDetectorService>::set(nullptr);
        ServiceSlot<AppProfileService>::set(nullptr);
    }
};

QTEST_MAIN(TestAppsPaneViews)
#include "tst_apps_pane_views.moc"
