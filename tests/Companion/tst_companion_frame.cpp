// The companion window's frame decisions: which body fills the window, the rail and the
// backdrop's accent, the forced-update overlay, the router's route marks and the sidebar's rows.
#include "CompanionWorld.h"

#include "Companion/CompanionBody.h"
#include "Companion/CompanionRootModel.h"
#include "Companion/ContentRouterModel.h"
#include "Companion/ForceUpdateModel.h"
#include "Companion/SidebarModel.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using Mic = PermissionProbe::MicrophoneAuthorization;
using Status = CompanionUpdates::Status;

// Test data cells are carried by metatype, so the enums are registered here at global scope, ahead
// of the addColumn and QFETCH calls that name them.
Q_DECLARE_METATYPE(CompanionBody)
Q_DECLARE_METATYPE(Status)

class TestCompanionFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row is one full set of inputs and the body it must give. The rows also fix the
    // precedence: a missing session or unfinished onboarding decides first, and the microphone
    // counts only when both are in order.
    void bodyTable_data()
    {
        QTest::addColumn<bool>("session");
        QTest::addColumn<bool>("onboarded");
        QTest::addColumn<bool>("refreshed");
        QTest::addColumn<PermissionStatus>("microphone");
        QTest::addColumn<CompanionBody>("body");
        const auto granted = PermissionStatus::Granted;
        const auto denied = PermissionStatus::Denied;
        QTest::newRow("no session, onboarding done") << false << true << true << granted << CompanionBody::onboarding;
        QTest::newRow("session, onboarding not done") << true << false << true << granted << CompanionBody::onboarding;
        // This row and the next differ only in the refreshed flag: the same denied microphone
        // leaves the window signed in before the first refresh and brings up the gate after it.
        QTest::newRow("mic denied before the first refresh") << true << true << false << denied << CompanionBody::signedIn;
        QTest::newRow("mic denied after it") << true << true << true << denied << CompanionBody::permissionGate;
        // Once refreshed, anything short of Granted gates, so the undecided and unknown readings
        // expect the same body as a denial.
        QTest::newRow("mic not determined") << true << true << true << PermissionStatus::NotDetermined
                                            << CompanionBody::permissionGate;
        QTest::newRow("mic unknown") << true << true << true << PermissionStatus::Unknown << CompanionBody::permissionGate;
        QTest::newRow("mic granted") << true << true << true << granted << CompanionBody::signedIn;
    }
    void bodyTable()
    {
        QFETCH(bool, session);
        QFETCH(bool, onboarded);
        QFETCH(bool, refreshed);
        QFETCH(PermissionStatus, microphone);
        QFETCH(CompanionBody, body);
        // The braces fill the inputs by position. The first three are all bool, so two of them
        // swapped would still compile and only the rows here would tell.
        QCOMPARE(CompanionBodies::choose({session, onboarded, refreshed, microphone}), body);
    }

    // The root over the real watcher: nothing is latched, every input moves the body at once.
    void rootFollowsItsInputs()
    {
        // The root is built without arguments and has to find its services through the world. The
        // world is therefore declared first, which also makes it the last to be destroyed.
        CompanionWorld world;
        world.probe.microphone = Mic::Denied;
        // Everything but the microphone missing never shows the gate.
        world.probe.accessibility = false;
        CompanionRootModel root;
        QSignalSpy changed(&root, &CompanionRootModel::changed);
        QCOMPARE(root.body(), CompanionBody::signedIn);

        // The probe has said Denied since before the root was built, yet the body stayed signedIn
        // above; it is this refresh that makes the reading count.
        world.refreshPermissions();
        QCOMPARE(root.body(), CompanionBody::permissionGate);
        QVERIFY(!changed.isEmpty());
        QVERIFY(!root.showsRail());

        // The microphone stays denied through this whole stretch. Onboarding therefore has to
        // outrank the gate, and the gate has to come back by itself each time the session or the
        // setting is restored.
        world.session.setUsable(false);
        QCOMPARE(root.body(), CompanionBody::onboarding);
        world.session.setUsable(true);
        world.settings.set(CompanionSettings::onboardingCompleted, false);
        QCOMPARE(root.body(), CompanionBody::onboarding);
        world.settings.set(CompanionSettings::onboardingCompleted, true);
        QCOMPARE(root.body(), CompanionBody::permissionGate);

        world.probe.microphone = Mic::Authorized;
        world.watcher.forceRefresh();
        // The result of a forced refresh may arrive through the event loop, so this polls until
        // the body changes or the wait times out. A plain compare could run too early.
        QTRY_COMPARE(root.body(), CompanionBody::signedIn);
        QVERIFY(root.showsRail());
    }

    void railAndAccentFollowTheRoute()
    {
        CompanionWorld world;
        CompanionRootModel root;
        const QList<std::pair<AppRoute, int>> accents{{AppRoute::home, 0}, {AppRoute::insights, 1},
                                                      {AppRoute::dictionary, 2}, {AppRoute::snippets, 0},
                                                      {AppRoute::commands, 2}, {AppRoute::apps, 0},
                                                      {AppRoute::settings, 2}};
        // One root goes through every route in turn, so a value kept from the previous route would
        // fail the next step. Snippets after dictionary, for example, has to bring the accent from
        // 2 back to 0.
        for (const auto &[route, accent] : accents) {
            world.appState.setRoute(route);
            QCOMPARE(root.accent(), accent);
            QCOMPARE(root.showsRail(), route == AppRoute::home);
        }
    }

    void overlayCoversWhileBlocked()
    {
        CompanionWorld world;
        // An unusable session puts the body at onboarding, which makes it possible to see below
        // that blocking adds the overlay without changing the body.
        world.session.setUsable(false);
        CompanionRootModel root;
        QVERIFY(!root.overlayShown());
        world.updates.setBlocked(true);
        QVERIFY(root.overlayShown());
        // The body under it is decided as before.
        QCOMPARE(root.body(), CompanionBody::onboarding);
        world.updates.setBlocked(false);
        QVERIFY(!root.overlayShown());
    }

    void languageSwitchAnnouncesANewLocaleAndKeepsTheRoute()
    {
        CompanionWorld world;
        world.appState.setRoute(AppRoute::dictionary);
        CompanionRootModel root;
        QSignalSpy locale(&root, &CompanionRootModel::localeIdChanged);
        // The identifier is compared only with its earlier value, so the test does not depend on
        // how the model spells it. What matters is that it differs after the switch and is
        // announced exactly once.
        const QString before = root.localeId();
        world.localization.selectLanguage(u"de"_s);
        QCOMPARE(locale.size(), 1);
        QVERIFY(root.localeId() != before);
        QCOMPARE(world.appState.route(), AppRoute::dictionary);
    }

    // Three calls give two marks, because setting the route that is already current must leave no
    // trace. Each mark names the old route and the new one, so the order of the calls matters.
    void routeChangesAreMarkedOnce()
    {
        CompanionWorld world;
        ContentRouterModel router;
        QCOMPARE(router.route(), u"home"_s);
        world.appState.setRoute(AppRoute::settings);
        world.appState.setRoute(AppRoute::settings);
        world.appState.setRoute(AppRoute::insights);
        QCOMPARE(world.traceMessages(),
                 (QStringList{u"\u2022 Route: home \u2192 settings"_s, u"\u2022 Route: settings \u2192 insights"_s}));
        // The first log entry is the one examined, so nothing may be logged ahead of the route
        // change. The compare above has already ended the test if there were no marks, which keeps
        // constFirst off an empty list.
        const auto mark = world.log.entries().constFirst();
        QCOMPARE(mark.kind, EventKind::perfStep);
        QCOMPARE(mark.payload.value(u"step"_s).toString(), u"ui_mark"_s);
        QCOMPARE(router.route(), u"insights"_s);
        QCOMPARE(router.title(), u"Insights"_s);
    }

    void sidebarRowsSetTheRoute()
    {
        CompanionWorld world;
        SidebarModel sidebar;
        QStringList routes;
        for (const QVariant &row : sidebar.primaryRows())
            routes << row.toMap().value(u"route"_s).toString();
        // The order is checked along with the names. Settings is absent because it belongs to the
        // bottom rows.
        QCOMPARE(routes, (QStringList{u"home"_s, u"insights"_s, u"dictionary"_s, u"snippets"_s, u"commands"_s, u"apps"_s}));
        QCOMPARE(sidebar.bottomRows().constFirst().toMap().value(u"glyph"_s).toString(), u"gearshape"_s);
        // The other desktop's command-key glyph names no key on a Linux keyboard.
        for (const QVariant &row : sidebar.primaryRows() + sidebar.bottomRows())
            QVERIFY2(row.toMap().value(u"glyph"_s).toString() != u"command"_s,
                     qPrintable(row.toMap().value(u"route"_s).toString()));

        // The router is made before the first select, since the route marks are compared below.
        // Choosing dictionary twice must again leave a single mark.
        ContentRouterModel router;
        sidebar.select(u"dictionary"_s);
        sidebar.select(u"dictionary"_s);
        sidebar.select(u"settings"_s);
        QCOMPARE(sidebar.route(), u"settings"_s);
        QCOMPARE(world.traceMessages(),
                 (QStringList{u"\u2022 Route: home \u2192 dictionary"_s, u"\u2022 Route: dictionary \u2192 settings"_s}));
        // Not a page: nothing moves.
        sidebar.select(u"Settings"_s);
        QCOMPARE(world.appState.route(), AppRoute::settings);
    }

    // The text column is what accompanies the status. It ends up in the label only for an
    // available or downloaded update, as in "Update 1.5.0"; for a failure or a build without an
    // updater the label stays fixed.
    void updateRow_data()
    {
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("glyph");
        QTest::addColumn<QString>("tone");
        // Whether a click checks: not where the package manager or a dev build has the updates.
        QTest::addColumn<bool>("checks");
        QTest::newRow("available") << Status::updateAvailable << u"1.5.0"_s << u"Update 1.5.0"_s
                                   << u"arrow.down.circle.fill"_s << u"success"_s << true;
        QTest::newRow("downloaded") << Status::downloaded << u"1.5.0"_s << u"Install 1.5.0"_s
                                    << u"arrow.down.circle.fill"_s << u"success"_s << true;
        // A build without an updater: no warning, only where its updates come from.
        QTest::newRow("not configured") << Status::notConfigured << u"no feed"_s << u"Package updates"_s
                                        << u"tray.and.arrow.down"_s << u"textDim"_s << false;
        QTest::newRow("failed") << Status::failed << u"offline"_s << u"Update failed"_s
                                << u"exclamationmark.triangle.fill"_s << u"pink"_s << true;
        QTest::newRow("idle") << Status::idle << QString() << u"Check updates"_s << u"checkmark"_s << u"textDim"_s
                              << true;
        QTest::newRow("checking") << Status::checking << QString() << u"Checking updates"_s
                                  << u"arrow.triangle.2.circlepath"_s << u"blue"_s << true;
        QTest::newRow("up to date") << Status::upToDate << QString() << u"Up to date"_s << u"checkmark"_s
                                    << u"textDim"_s << true;
        QTest::newRow("dev build") << Status::disabledForDevBuild << QString() << u"Updates off (dev)"_s << u"hammer"_s
                                   << u"textDim"_s << false;
    }
    void updateRow()
    {
        QFETCH(Status, status);
        QFETCH(QString, text);
        QFETCH(QString, label);
        QFETCH(QString, glyph);
        QFETCH(QString, tone);
        QFETCH(bool, checks);
        CompanionWorld world;
        SidebarModel sidebar;
        QSignalSpy changed(&sidebar, &SidebarModel::updateChanged);
        world.updates.setStatus(status, text);
        // One status change must announce itself exactly once, and this holds for the rows with an
        // empty text too.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(sidebar.updateLabel(), label);
        QCOMPARE(sidebar.updateGlyph(), glyph);
        QCOMPARE(sidebar.updateTone(), tone);
        QCOMPARE(sidebar.updateDetail(), world.updates.detail);
        // The row never installs anything itself.
        QCOMPARE(sidebar.updateCheckable(), checks);
        // The call is made even in the rows that are not checkable, so the model itself has to
        // drop it; a disabled control in the window would not be enough.
        sidebar.checkForUpdates();
        QCOMPARE(world.updates.checks, checks ? 1 : 0);
        // This is the counter that pressing the overlay's button raises in overlayButton. It must
        // stay at zero here even when an update is already downloaded.
        QCOMPARE(world.updates.triggers, 0);
    }

    void overlayButton_data()
    {
        QTest::addColumn<Status>("status");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("spinner");
        // The first three rows spin without a press, because the status alone says that work is
        // going on.
        QTest::newRow("downloaded") << Status::downloaded << true << false << u"Ready \u2014 relaunching\u2026"_s << true;
        QTest::newRow("available") << Status::updateAvailable << false << false << u"Downloading\u2026"_s << true;
        QTest::newRow("checking") << Status::checking << true << false << u"Checking for update\u2026"_s << true;
        QTest::newRow("failed, not pressed") << Status::failed << true << false << u"Update now"_s << false;
        // After a press the spinner depends on whether the updater is ready to check: it turns
        // here, but not in the next row, where nothing could run. The label is the same in both.
        QTest::newRow("up to date after a press") << Status::upToDate << true << true << u"Update now"_s << true;
        QTest::newRow("pressed without an updater") << Status::notConfigured << false << true << u"Update now"_s << false;
    }
    void overlayButton()
    {
        QFETCH(Status, status);
        QFETCH(bool, ready);
        QFETCH(bool, pressed);
        QFETCH(QString, label);
        QFETCH(bool, spinner);
        CompanionWorld world;
        // Both inputs are set before the overlay is built, so each row also checks that the model
        // takes in a state that already exists and does not wait for a change.
        world.updates.readyToCheck = ready;
        world.updates.setStatus(status);
        ForceUpdateModel overlay;
        if (pressed)
            overlay.pressUpdate();
        QCOMPARE(overlay.buttonLabel(), label);
        QCOMPARE(overlay.showsSpinner(), spinner);
        // The press reaches the updater even in the row where it is not ready; only the spinner is
        // held back there.
        QCOMPARE(world.updates.triggers, pressed ? 1 : 0);
        // A new card (the gate blocking again, a new language) starts unpressed.
        ForceUpdateModel fresh;
        QVERIFY(!fresh.didRequestUpdate());
    }

    void overlayBuildsAndFallback()
    {
        CompanionWorld world;
        ForceUpdateModel overlay;
        // In the starting state the installed build is known and no minimum is set, so the
        // required text is a dash.
        QCOMPARE(overlay.installedText(), u"Build 212"_s);
        QCOMPARE(overlay.requiredText(), u"\u2014"_s);
        QVERIFY(!overlay.showsFallbackLink());

        world.updates.build.reset();
        world.updates.minimumBuild = 240;
        world.updates.download = QUrl(u"https://nolvar.app/download/linux"_s);
        // Blocking comes after the three assignments, so whatever reacts to it finds the new
        // values in place. With the build number gone, the installed text changes from "Build 212"
        // to "1.4.0 (212)".
        world.updates.setBlocked(true);
        QCOMPARE(overlay.installedText(), u"1.4.0 (212)"_s);
        QCOMPARE(overlay.requiredText(), u"Build 240"_s);
        // The updater can run: its check, not the download page.
        QVERIFY(!overlay.showsFallbackLink());
        // No status or blocking call follows this assignment, so the overlay has to look at
        // readiness anew each time it is asked about the link.
        world.updates.readyToCheck = false;
        QVERIFY(overlay.showsFallbackLink());
        // The link text shows the bare host, while fallbackURL keeps the full path.
        QCOMPARE(overlay.fallbackLinkText(), u"Download from nolvar.app"_s);
        QCOMPARE(overlay.fallbackURL(), u"https://nolvar.app/download/linux"_s);
        overlay.openFallback();
        QCOMPARE(world.updates.fallbackOpens, 1);
    }
};

// The macro supplies main and runs the private slots, calling a slot once per row where a matching
// _data slot exists. The moc include has to stay below the class, since the generated code needs
// its full definition.
QTEST_MAIN(TestCompanionFrame)
#include "tst_companion_frame.moc"
