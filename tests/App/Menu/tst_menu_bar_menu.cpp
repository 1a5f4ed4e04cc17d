// The tray menu's behaviour: the status line for each phase and listening state, the icon's state,
// the language picker and the actions.
#include "MenuRig.h"
#include "App/Menu/OrbIcon.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
QAction *actionNamed(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (action->menu() && action->text().startsWith(text))
            return action;
    }
    return nullptr;
}

// The picker is the menu's one submenu, whatever language its title is in.
QAction *languageAction(QMenu *menu, const QString &name)
{
    for (QAction *action : menu->actions()) {
        if (action->menu())
            return actionNamed(action->menu(), name);
    }
    return nullptr;
}
}

class TestMenuBarMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The icon in the palette's gold (red while a dictation failed), sharp at every size: nothing
    // is drawn outside the orb, and the voice mark stands on it.
    void trayIconIsDrawnInThePalette_data()
    {
        QTest::addColumn<MenuBarMenu::IconState>("state");
        QTest::addColumn<bool>("failed");
        QTest::newRow("idle") << MenuBarMenu::IconState::idle << false;
        QTest::newRow("listening") << MenuBarMenu::IconState::listening << false;
        QTest::newRow("processing") << MenuBarMenu::IconState::processing << false;
        QTest::newRow("error") << MenuBarMenu::IconState::error << true;
    }
    void trayIconIsDrawnInThePalette()
    {
        QFETCH(MenuBarMenu::IconState, state);
        QFETCH(bool, failed);
        const QIcon icon = OrbIcon::forState(state);
        for (const int size : {22, 64}) {
            const QImage picture = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(picture.size(), QSize(size, size));
            const int middle = size / 2;
            QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(picture.pixel(0, middle)), 0);
            // On the orb, left of the mark.
            const QColor orb = picture.pixelColor(size * 4 / 24, middle);
            QVERIFY(orb.alpha() > 100);
            const int hue = orb.hsvHue();
            QVERIFY2(failed ? (hue < 10 || hue > 350) : (hue >= 25 && hue <= 45), qPrintable(QString::number(hue)));
            // The mark's tallest bar, in the window's ink.
            QVERIFY(picture.pixelColor(size * 10 / 24, middle).lightness() < 40);
        }
    }

    // The menu and its language submenu wear the window's dark surface with light text, not the
    // desktop's stock light menu.
    void menuIsDrawnDark()
    {
        MenuRig rig;
        QList<QMenu *> menus{rig.menu.menu()};
        for (QAction *action : rig.menu.menu()->actions()) {
            if (action->menu())
                menus.append(action->menu());
        }
        QCOMPARE(menus.size(), 2);
        for (QMenu *menu : menus) {
            QVERIFY(menu);
            menu->ensurePolished();
            menu->adjustSize();
            const QImage picture = menu->grab().toImage();
            QVERIFY(!picture.isNull());
            int dark = 0;
            int light = 0;
            for (int y = 0; y < picture.height(); y += 2) {
                for (int x = 0; x < picture.width(); x += 2) {
                    const int lightness = picture.pixelColor(x, y).lightness();
                    dark += lightness < 60;
                    light += lightness > 170;
                }
            }
            const int samples = ((picture.height() + 1) / 2) * ((picture.width() + 1) / 2);
            QVERIFY2(dark > samples * 3 / 4, qPrintable(u"%1 of %2 dark"_s.arg(dark).arg(samples)));
            QVERIFY2(light > 0, "no light text on it");
        }
    }

    void statusLine_data()
    {
        QTest::addColumn<DictationPhase>("phase");
        QTest::addColumn<bool>("ambient");
        QTest::addColumn<bool>("suspended");
        QTest::addColumn<QString>("status");
        QTest::addColumn<MenuBarMenu::IconState>("icon");
        using Icon = MenuBarMenu::IconState;
        const QString hold = u"Hold "_s + HotkeyPreferenceService::defaultPreset().displayName + u" to dictate"_s;

        QTest::newRow("listening") << DictationPhase::listening(1.2, 0.5f) << false << true << u"Listening…"_s << Icon::listening;
        QTest::newRow("processing") << DictationPhase::processing() << false << false << u"Polishing…"_s << Icon::processing;
        QTest::newRow("result") << DictationPhase::result(u"a"_s, u"b"_s) << false << false << u"Pasted"_s << Icon::result;
        QTest::newRow("result while ambient") << DictationPhase::result(u"a"_s, u"b"_s) << true << false << u"Pasted"_s
                                              << Icon::idleAmbient;
        QTest::newRow("error") << DictationPhase::error(u"no"_s) << false << false << u"Last attempt failed"_s << Icon::error;
        QTest::newRow("error while ambient") << DictationPhase::error(u"no"_s) << true << false << u"Last attempt failed"_s
                                             << Icon::error;
        // The route suspension wins over ambient listening.
        QTest::newRow("idle, suspended and ambient") << DictationPhase::idle() << true << true
                                                     << u"Paused for audio route"_s << Icon::idleAmbient;
        QTest::newRow("idle, ambient") << DictationPhase::idle() << true << false << u"Ambient listening"_s << Icon::idleAmbient;
        QTest::newRow("idle") << DictationPhase::idle() << false << false << hold << Icon::idle;
    }

    void statusLine()
    {
        QFETCH(DictationPhase, phase);
        QFETCH(bool, ambient);
        QFETCH(bool, suspended);
        QFETCH(QString, status);
        QFETCH(MenuBarMenu::IconState, icon);
        MenuRig rig;
        rig.modes.setSuspended(suspended);
        rig.appState.setAmbientListening(ambient);
        rig.appState.setDictationPhase(phase);
        QCOMPARE(rig.menu.statusLabel(), status);
        QCOMPARE(rig.menu.menu()->actions().first()->text(), status);
        QCOMPARE(rig.menu.iconState(), icon);
    }

    // Without a session the hotkey only raises the window to sign in, and the line says so; it
    // follows the session's coming and going. A phase in progress is still told as it is.
    void statusLineFollowsTheSession()
    {
        MenuRig rig;
        const QString hold = u"Hold "_s + HotkeyPreferenceService::defaultPreset().displayName + u" to dictate"_s;
        QCOMPARE(rig.menu.statusLabel(), hold);
        rig.usableSession = false;
        rig.menu.sessionChanged();
        QCOMPARE(rig.menu.menu()->actions().first()->text(), u"Sign in to dictate"_s);
        rig.appState.setDictationPhase(DictationPhase::processing());
        QCOMPARE(rig.menu.statusLabel(), u"Polishing…"_s);
        rig.appState.setDictationPhase(DictationPhase::idle());
        rig.usableSession = true;
        rig.menu.sessionChanged();
        QCOMPARE(rig.menu.menu()->actions().first()->text(), hold);

        // A keyring that has not answered yet signs nobody out: the line says what it waits for.
        rig.usableSession = false;
        rig.keyringAnswered = false;
        rig.menu.sessionChanged();
        QCOMPARE(rig.menu.menu()->actions().first()->text(), u"Waiting for your keyring"_s);
        rig.keyringAnswered = true;
        rig.usableSession = true;
        rig.menu.sessionChanged();
        QCOMPARE(rig.menu.menu()->actions().first()->text(), hold);
    }

    // An icon given one picture keeps it through every phase while its tooltip follows the
    // phase; an icon attached without one shows the orb of each phase.
    void aFixedPictureStaysThroughThePhases()
    {
        MenuRig rig;
        QPixmap mark(16, 16);
        mark.fill(Qt::black);
        const QIcon fixed(mark);
        QSystemTrayIcon panel;
        QSystemTrayIcon coloured;
        rig.menu.attach(panel, fixed);
        rig.menu.attach(coloured);
        const qint64 idleKey = coloured.icon().cacheKey();
        QCOMPARE(panel.icon().cacheKey(), fixed.cacheKey());

        rig.appState.setDictationPhase(DictationPhase::listening(0.5, 0.2f));
        QCOMPARE(rig.menu.iconState(), MenuBarMenu::IconState::listening);
        QCOMPARE(panel.icon().cacheKey(), fixed.cacheKey());
        QCOMPARE(panel.toolTip(), u"Nolvar — Listening…"_s);
        QVERIFY(coloured.icon().cacheKey() != idleKey);
        QCOMPARE(coloured.toolTip(), panel.toolTip());
    }

    // A device change recomputes the line even when nothing else announced a change.
    void deviceChangeRecomputesTheStatus()
    {
        MenuRig rig;
        rig.modes.suspended = true;
        QVERIFY(rig.menu.menu()->actions().first()->text().startsWith(u"Hold "_s));
        Q_EMIT rig.audioInput.didChange(std::nullopt);
        QCOMPARE(rig.menu.menu()->actions().first()->text(), u"Paused for audio route"_s);
    }

    void updaterLineFollowsTheStatus()
    {
        MenuRig rig;
        QMenu *menu = rig.menu.menu();
        QCOMPARE(menu->actions().at(2)->text(), u"Version 1.4 (212)"_s);
        QCOMPARE(menu->actions().at(3)->text(), u"Ready"_s);
        actionNamed(menu, u"Check for Updates…"_s)->trigger();
        QCOMPARE(rig.updater.checks.size(), 1);
        QCOMPARE(menu->actions().at(3)->text(), u"Checking..."_s);
    }

    void languageChoice()
    {
        MenuRig rig;
        QMenu *menu = rig.menu.menu();
        QSignalSpy changed(&rig.localization, &LocalizationController::localeChanged);
        QVERIFY(languageAction(menu, u"Match system"_s)->isChecked());

        // The current choice again does nothing.
        languageAction(menu, u"Match system"_s)->trigger();
        QCOMPARE(changed.size(), 0);

        languageAction(menu, u"Deutsch"_s)->trigger();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(rig.localization.selectedLanguage(), u"de"_s);
        languageAction(menu, u"Deutsch"_s)->trigger();
        QCOMPARE(changed.size(), 1);

        // Retranslated at once.
        languageAction(menu, u"Wie das System"_s)->trigger();
        QCOMPARE(changed.size(), 2);
        QCOMPARE(rig.localization.selectedLanguage(), QString());
    }

    // An unknown stored code reads as following the system, so choosing that changes nothing.
    void unknownStoredLanguageStays()
    {
        MenuRig rig;
        rig.settings.setValue(u"nolvar.interfaceLanguage"_s, u"xx"_s);
        QSignalSpy changed(&rig.localization, &LocalizationController::localeChanged);
        Q_EMIT rig.localization.localeChanged();
        QVERIFY(languageAction(rig.menu.menu(), u"Match system"_s)->isChecked());
        languageAction(rig.menu.menu(), u"Match system"_s)->trigger();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(rig.settings.value(u"nolvar.interfaceLanguage"_s).toString(), u"xx"_s);
    }

    void actions()
    {
        MenuRig rig;
        QMenu *menu = rig.menu.menu();
        QSignalSpy opened(&rig.menu, &MenuBarMenu::companionWindowRequested);
        QSignalSpy quit(&rig.menu, &MenuBarMenu::quitRequested);

        actionNamed(menu, u"Open Nolvar"_s)->trigger();
        actionNamed(menu, u"Settings…"_s)->trigger();
        QCOMPARE(opened.size(), 2);
        QVERIFY(!opened.at(0).first().value<std::optional<AppRoute>>().has_value());
        QCOMPARE(opened.at(1).first().value<std::optional<AppRoute>>(), std::optional<AppRoute>(AppRoute::settings));
        actionNamed(menu, u"Quit"_s)->trigger();
        QCOMPARE(quit.size(), 1);

        actionNamed(menu, u"Restart voice detection"_s)->trigger();
        QTRY_COMPARE(rig.ambientListener.restarts, 1);

        // Signed out: copying and the hands-free switch stop at the gate.
        rig.signIn.signedIn = false;
        actionNamed(menu, u"Copy last transcript"_s)->trigger();
        actionNamed(menu, u"Start ambient listening"_s)->trigger();
        QCOMPARE(rig.copies, 0);
        QVERIFY(rig.modes.calls.isEmpty());
        QCOMPARE(rig.signIn.signInChecks, (QStringList{u"menu_bar_copy_last_transcript"_s, u"menu_bar_toggle_ambient"_s}));

        rig.signIn.signedIn = true;
        actionNamed(menu, u"Copy last transcript"_s)->trigger();
        QCOMPARE(rig.copies, 1);
        rig.modes.mode = AlwaysListenMode::AlwaysOn;
        Q_EMIT rig.modes.effectiveModeChanged();
        actionNamed(menu, u"Pause ambient listening"_s)->trigger();
        QCOMPARE(rig.modes.calls, QStringList{u"toggleHandsFree:false"_s});
        QVERIFY(actionNamed(menu, u"Start ambient listening"_s));
    }

    // Every action the user picks answers: with what it did, or why it could not act.
    void actionsThatCannotActSayWhy()
    {
        MenuRig rig;
        QMenu *menu = rig.menu.menu();
        QSignalSpy notices(&rig.menu, &MenuBarMenu::noticeRequested);
        QSignalSpy opened(&rig.menu, &MenuBarMenu::companionWindowRequested);
        const auto lastTitle = [&notices] { return notices.constLast().at(0).toString(); };
        // Only what went wrong carries a warning sign.
        const auto lastIsWarning = [&notices] {
            return notices.constLast().at(2).value<QSystemTrayIcon::MessageIcon>() == QSystemTrayIcon::Warning;
        };

        rig.transcriptStored = false;
        actionNamed(menu, u"Copy last transcript"_s)->trigger();
        QCOMPARE(notices.size(), 1);
        QCOMPARE(lastTitle(), u"No transcript yet"_s);
        rig.transcriptStored = true;
        actionNamed(menu, u"Copy last transcript"_s)->trigger();
        QCOMPARE(notices.size(), 1);

        // In the hotkey mode there is nothing to start.
        actionNamed(menu, u"Start ambient listening"_s)->trigger();
        QCOMPARE(rig.modes.calls, QStringList{u"toggleHandsFree:false"_s});
        QCOMPARE(notices.size(), 2);
        QCOMPARE(lastTitle(), u"Ambient listening is off"_s);
        QVERIFY(notices.constLast().at(1).toString().contains(u"Activation"_s));
        rig.modes.mode = AlwaysListenMode::AlwaysOn;
        Q_EMIT rig.modes.effectiveModeChanged();
        actionNamed(menu, u"Pause ambient listening"_s)->trigger();
        QCOMPARE(notices.size(), 2);

        // The answer of a check comes when the updater has one.
        actionNamed(menu, u"Check for Updates\u2026"_s)->trigger();
        QCOMPARE(rig.updater.checks.size(), 1);
        QCOMPARE(notices.size(), 2);
        Q_EMIT rig.updater.didNotFindUpdate();
        QTRY_COMPARE(notices.size(), 3);
        QCOMPARE(lastTitle(), u"Up to date"_s);
        QVERIFY(!lastIsWarning());
        // A check that cannot start says so at once.
        rig.updater.canCheck = false;
        actionNamed(menu, u"Check for Updates\u2026"_s)->trigger();
        QCOMPARE(notices.size(), 4);
        QCOMPARE(lastTitle(), u"Check failed"_s);
        QVERIFY(lastIsWarning());
        // The updater's own later checks are not the user's to hear about.
        rig.updater.canCheck = true;
        rig.updates.probeForUpdate();
        Q_EMIT rig.updater.didNotFindUpdate();
        QCoreApplication::processEvents();
        QCOMPARE(notices.size(), 4);

        // Before the setup is done the window shows only the setup.
        rig.setupFinished = false;
        actionNamed(menu, u"Settings\u2026"_s)->trigger();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(notices.size(), 5);
        QCOMPARE(lastTitle(), u"Finish setting up first"_s);

        // A restart is told once it has happened.
        actionNamed(menu, u"Restart voice detection"_s)->trigger();
        QTRY_COMPARE(notices.size(), 6);
        QCOMPARE(rig.ambientListener.restarts, 1);
        QCOMPARE(lastTitle(), u"Voice detection restarted"_s);
        QVERIFY(!lastIsWarning());
        QCOMPARE(notices.constLast().at(1).toString(), u"Nolvar is listening for speech again with a fresh start."_s);
        // With the hotkey only nothing listens after a restart: the notice says what was restarted.
        rig.modes.mode = AlwaysListenMode::Keyboard;
        Q_EMIT rig.modes.effectiveModeChanged();
        actionNamed(menu, u"Restart voice detection"_s)->trigger();
        QTRY_COMPARE(notices.size(), 7);
        QCOMPARE(lastTitle(), u"Voice detection restarted"_s);
        QVERIFY(!lastIsWarning());
        const QString keyboardMessage = notices.constLast().at(1).toString();
        QVERIFY2(!keyboardMessage.contains(u"again"_s) && keyboardMessage.contains(u"hotkey"_s),
                 qPrintable(keyboardMessage));
    }

    // With no voice detection to restart the user hears that it failed, never that it worked.
    void restartWithoutVoiceDetectionSaysSo()
    {
        MenuRig rig;
        ServiceHealthCoordinator empty(rig.clock);
        MenuBarMenu menu(MenuBarMenu::Services{rig.appState,
                                               rig.modes,
                                               rig.audioInput,
                                               rig.hotkeys,
                                               rig.updates,
                                               rig.localization,
                                               rig.signIn,
                                               empty,
                                               {},
                                               {},
                                               {},
                                               {}},
                         rig.log);
        QSignalSpy notices(&menu, &MenuBarMenu::noticeRequested);
        actionNamed(menu.menu(), u"Restart voice detection"_s)->trigger();
        QTRY_COMPARE(notices.size(), 1);
        QCOMPARE(notices.first().at(0).toString(), u"Voice detection could not be restarted"_s);
        QCOMPARE(notices.first().at(2).value<QSystemTrayIcon::MessageIcon>(), QSystemTrayIcon::Warning);
    }
};

QTEST_MAIN(TestMenuBarMenu)
#include "tst_menu_bar_menu.moc"
