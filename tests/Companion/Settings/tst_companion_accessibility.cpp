// The companion window read as a screen reader reads it: on every page and in every sheet of the
// table, each shown control has a name and reports the enabled state it is drawn in, and every
// sheet closes with Escape. The sidebar and the right rail are walked with every row.
#include "AppsWorld.h"
#include "Companion/Settings/SettingsPaneSettings.h"
#include "Core/OnboardingSettings.h"
#include "Core/OnboardingStep.h"
#include "DesignSystem/NolvarFonts.h"
#include "support/AccessibilityWalk.h"
#include "support/BuildTree.h"
#include "support/FocusRound.h"
#include "support/QuickItemSearch.h"
#include "support/SceneAtRest.h"

#include <QFileInfo>
#include <QQuickView>
#include <QScopeGuard>
#include "support/qml/Companion.h"
#include "support/qml/CompanionLibrary.h"
#include "support/qml/CompanionSettings.h"
#include "support/qml/CompanionShared.h"
#include "support/qml/DesignSystem.h"
#include "support/qml/Onboarding.h"

using namespace Qt::StringLiterals;

// One window for the whole table: each row goes to its page and pane and opens its sheet, as a
// user would, and closes the sheet again.
class TestCompanionAccessibility : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppsWorld> world;
    std::unique_ptr<QQuickView> view;

private Q_SLOTS:
    void initTestCase()
    {
        NolvarFonts::registerBundled();
        // A screen reader listens from the start.
        QAccessible::setActive(true);
        world = std::make_unique<AppsWorld>();
        // An application with settings of its own: the Apps page shows its editor.
        world->perApp.save(PerAppSettings::defaults(u"org.example.Notes"_s, u"Notes"_s));
        view = std::make_unique<QQuickView>();
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(1180, 720);
        QVERIFY(CompanionWorld::load(*view, BuildTree::path(NOLVAR_COMPANION_ROOT_QML)));
    }
    void cleanupTestCase()
    {
        view.reset();
        world.reset();
    }

    void everyControlIsNamedAndTellsItsState_data()
    {
        QTest::addColumn<QString>("route");
        // The settings pane shown, for the settings route.
        QTest::addColumn<QString>("pane");
        // What is opened over the page: the object name of a sheet, a popup or an alert made
        // visible, or "object:property=value" for one a model opens; empty for the page itself.
        QTest::addColumn<QString>("open");
        // One row per page or sheet.
        QTest::newRow("settings activation") << u"settings"_s << u"activation"_s << QString();
        QTest::newRow("settings activation hotkey") << u"settings"_s << u"activation"_s << u"hotkeySheet"_s;
        QTest::newRow("settings voice") << u"settings"_s << u"voice"_s << QString();
        QTest::newRow("settings voice microphone") << u"settings"_s << u"voice"_s << u"microphoneSheet"_s;
        QTest::newRow("settings voice languages") << u"settings"_s << u"voice"_s << u"languagesSheet"_s;
        QTest::newRow("settings voice reset") << u"settings"_s << u"voice"_s << u"resetConfirm"_s;
        QTest::newRow("settings polish") << u"settings"_s << u"polish"_s << QString();
        QTest::newRow("settings after paste") << u"settings"_s << u"afterPaste"_s << QString();
        QTest::newRow("settings after paste clear") << u"settings"_s << u"afterPaste"_s << u"clearClipboardConfirm"_s;
        QTest::newRow("settings system") << u"settings"_s << u"system"_s << QString();
        QTest::newRow("settings system language") << u"settings"_s << u"system"_s << u"interfaceLanguageSheet"_s;
        QTest::newRow("home") << u"home"_s << QString() << QString();
        QTest::newRow("commands") << u"commands"_s << QString() << QString();
        QTest::newRow("commands editor") << u"commands"_s << QString() << u"editorLoader:active=true"_s;
        QTest::newRow("insights") << u"insights"_s << QString() << QString();
        QTest::newRow("settings account") << u"settings"_s << u"account"_s << QString();
        QTest::newRow("settings account sign out") << u"settings"_s << u"account"_s << u"signOutConfirm"_s;
        QTest::newRow("settings account delete") << u"settings"_s << u"account"_s << u"deleteConfirm"_s;
        QTest::newRow("apps") << u"apps"_s << QString() << QString();
        QTest::newRow("apps picker") << u"apps"_s << QString() << u"appPickerSheet"_s;
        // Voice Lab
        // Each mode is chosen through the tabs as a user does; the later rows keep the pane.
        QTest::newRow("voice lab keyboard") << u"settings"_s << u"voiceLab"_s << QString();
        QTest::newRow("voice lab advanced") << u"settings"_s << u"voiceLab"_s << u"advancedDisclosure:expanded=true"_s;
        QTest::newRow("voice lab wake word") << u"settings"_s << u"voiceLab"_s << u"modePicker:selection=wake_word"_s;
        QTest::newRow("voice lab always on") << u"settings"_s << u"voiceLab"_s << u"modePicker:selection=always_on"_s;
    }
    void everyControlIsNamedAndTellsItsState()
    {
        QFETCH(QString, route);
        QFETCH(QString, pane);
        QFETCH(QString, open);
        QQuickItem *root = view->rootObject();
        world->appState.setRoute(*AppRoutes::fromRaw(route));
        QTRY_VERIFY(CompanionWorld::findItem(root, u"page:"_s + route));
        if (!pane.isEmpty()) {
            QQuickItem *row = nullptr;
            QTRY_VERIFY((row = CompanionWorld::findItem(root, u"settingsRow:"_s + pane)));
            QMetaObject::invokeMethod(row, "clicked");
            QTRY_VERIFY(CompanionWorld::findItem(root, pane + u"Pane"_s));
        }
        QObject *sheet = nullptr;
        QByteArray opened;
        QVariant previous;
        if (!open.isEmpty()) {
            const QString name = open.section(u':', 0, 0);
            QTRY_VERIFY2((sheet = findQuickObject(root, name)), qPrintable(name));
            const QString assignment = open.section(u':', 1);
            const QString property = assignment.isEmpty() ? u"visible"_s : assignment.section(u'=', 0, 0);
            const QVariant value = assignment.isEmpty() ? QVariant(true) : QVariant(assignment.section(u'=', 1));
            opened = property.toUtf8();
            previous = sheet->property(opened.constData());
            QVERIFY(sheet->setProperty(opened.constData(), value));
        }
        // What was opened is put back as it was: the next row starts from the bare page.
        const auto closeSheet = qScopeGuard([sheet, &opened, &previous] {
            if (sheet && previous.isValid())
                sheet->setProperty(opened.constData(), previous);
        });
        (void)SceneAtRest::wait(*view);
        const AccessibilityWalk::Report report = AccessibilityWalk::walk(*view);
        // A modal sheet hides the page behind it from the reader: a question has its two answers.
        const bool modal = sheet && sheet->property("modal").toBool() && sheet->property("visible").toBool();
        QVERIFY2(report.controls > (modal ? 1 : 3), qPrintable(QString::number(report.controls)));
        QVERIFY2(report.problems.isEmpty(), qPrintable(report.problems.join(u"\n"_s)));
        // What was opened is drawn, and closes with Escape.
        if (sheet && open.section(u':', 1).isEmpty()) {
            QTRY_VERIFY(sheet->property("opened").toBool());
            QVERIFY2(sheet->property("height").toReal() > 40, "opened with no height");
            QTest::keyClick(view.get(), Qt::Key_Escape);
            QTRY_VERIFY2(!sheet->property("visible").toBool(), "Escape left it open");
        }
    }

    // Tab walks the sidebar, the page and the rail, and each control that takes the keyboard shows
    // it and is scrolled into sight, at the window sizes of a small and a common screen, in English
    // and in German (longer texts, taller rows). The sidebar's updates row is reached too, also
    // where it only tells that the package manager brings the updates.
    void tabShowsWhereTheKeyboardIs_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("pane");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        // An item the round must reach, and the title it shows (empty: not looked at).
        QTest::addColumn<QString>("reached");
        QTest::addColumn<QString>("title");
        for (const QSize size : {QSize(1024, 640), QSize(1600, 900)}) {
            const QString at = u"%1x%2 "_s.arg(size.width()).arg(size.height());
            for (const QString &route : {u"home"_s, u"commands"_s, u"insights"_s})
                QTest::newRow(qPrintable(at + route))
                    << route << QString() << u"en"_s << size << u"updateRow"_s << QString();
            QTest::newRow(qPrintable(at + u"settings activation, German"_s))
                << u"settings"_s << u"activation"_s << u"de"_s << size << u"mode:keyboard"_s << u"Tastatur"_s;
            // The application's row and the editor's text buttons down to the last one.
            QTest::newRow(qPrintable(at + u"apps"_s))
                << u"apps"_s << QString() << u"en"_s << size << u"editorRemoveApp"_s << QString();
        }
        QTest::newRow("1024x640 apps, German")
            << u"apps"_s << QString() << u"de"_s << QSize(1024, 640) << u"appResetDelay"_s << QString();
        // The segments of the intensity and of the modes, the chips of the voice's timing.
        QTest::newRow("1024x640 settings polish, German")
            << u"settings"_s << u"polish"_s << u"de"_s << QSize(1024, 640) << u"segment:0"_s << QString();
        QTest::newRow("1024x640 settings voice lab")
            << u"settings"_s << u"voiceLab"_s << u"en"_s << QSize(1024, 640) << u"segment:1"_s << QString();
        QTest::newRow("1600x900 settings voice, German")
            << u"settings"_s << u"voice"_s << u"de"_s << QSize(1600, 900) << u"chip:0"_s << QString();
        QTest::newRow("1024x640 commands, German")
            << u"commands"_s << QString() << u"de"_s << QSize(1024, 640) << u"builtIn:0"_s << QString();
    }
    void tabShowsWhereTheKeyboardIs()
    {
        QFETCH(QString, route);
        QFETCH(QString, pane);
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(QString, reached);
        QFETCH(QString, title);
        const QSize was = view->size();
        // Still decorations: a moving glow beside a control would pass for its ring.
        world->environment.setReduceMotion(true);
        world->updates.setStatus(CompanionUpdates::Status::notConfigured, u"no feed"_s);
        world->localization.selectLanguage(language == u"en"_s ? QString() : language);
        const auto restore = qScopeGuard([this, was] {
            view->resize(was);
            world->environment.setReduceMotion(false);
            world->localization.selectLanguage(QString());
        });
        view->resize(size);
        world->appState.setRoute(*AppRoutes::fromRaw(route));
        QTRY_VERIFY(CompanionWorld::findItem(view->rootObject(), u"page:"_s + route));
        if (!pane.isEmpty()) {
            QQuickItem *row = nullptr;
            QTRY_VERIFY((row = CompanionWorld::findItem(view->rootObject(), u"settingsRow:"_s + pane)));
            QMetaObject::invokeMethod(row, "clicked");
            QTRY_VERIFY(CompanionWorld::findItem(view->rootObject(), pane + u"Pane"_s));
        }
        (void)SceneAtRest::wait(*view);
        QQuickItem *target = CompanionWorld::findItem(view->rootObject(), reached);
        QVERIFY2(target, qPrintable(reached));
        if (!title.isEmpty())
            QCOMPARE(target->property("title").toString(), title);
        const QString shot = u"companion-tab-%1%2-%3-%4x%5.png"_s
                                 .arg(route, pane.isEmpty() ? QString() : u"-"_s + pane, language)
                                 .arg(size.width())
                                 .arg(size.height());
        // The picture is taken while the item sought holds the keyboard, wherever it is.
        const FocusRound::Round round = FocusRound::tabRound(*view, 120, [&](const QQuickItem *focused) {
            if (focused == target)
                view->grabWindow().save(shot);
        });
        QVERIFY2(round.visited.size() > 5, qPrintable(QString::number(round.visited.size())));
        QVERIFY2(round.visited.contains(target), qPrintable(reached + u" never reached"_s));
        QVERIFY2(round.unmarked.isEmpty(), qPrintable(u"no visible focus: "_s + round.unmarked.join(u", "_s)));
        QVERIFY2(round.unseen.isEmpty(), qPrintable(u"out of sight: "_s + round.unseen.join(u", "_s)));
    }

    // What stands in front of every page, read the same way: the gate while the microphone is
    // refused, and the card of an update that must be installed.
    void everyBodyBeforeThePagesIsNamedAndTellsItsState_data()
    {
        QTest::addColumn<bool>("gate");
        QTest::newRow("permission gate") << true;
        QTest::newRow("forced update") << false;
    }
    void everyBodyBeforeThePagesIsNamedAndTellsItsState()
    {
        QFETCH(bool, gate);
        using Mic = PermissionProbe::MicrophoneAuthorization;
        const auto restore = qScopeGuard([this] {
            world->updates.setBlocked(false);
            world->probe.microphone = Mic::Authorized;
            world->refreshPermissions();
        });
        if (gate) {
            world->probe.microphone = Mic::Denied;
            world->refreshPermissions();
        } else {
            world->updates.setBlocked(true);
        }
        QTRY_VERIFY(CompanionWorld::findItem(view->rootObject(), gate ? u"permissionGate"_s : u"updateCard"_s));
        // The card fades in over the window.
        QTRY_COMPARE(CompanionWorld::findItem(view->rootObject(), u"overlayLayer"_s)->opacity(), gate ? 0.0 : 1.0);
        (void)SceneAtRest::wait(*view);
        const AccessibilityWalk::Report report = AccessibilityWalk::walk(*view);
        QVERIFY2(report.controls > 1, qPrintable(QString::number(report.controls)));
        QVERIFY2(report.problems.isEmpty(), qPrintable(report.problems.join(u"\n"_s)));
    }

    // The panes the sidebar leaves out, each in a window of its own, read the same way.
    void everyHiddenPaneIsNamedAndTellsItsState_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("health, privacy and interface") << BuildTree::path(NOLVAR_HIDDEN_PANES_QML);
        QTest::newRow("smart typing") << BuildTree::path(NOLVAR_SMART_TYPING_PANE_QML);
    }
    void everyHiddenPaneIsNamedAndTellsItsState()
    {
        QFETCH(QString, file);
        QQuickView pane;
        pane.resize(1600, 900);
        QVERIFY(CompanionWorld::load(pane, file));
        (void)SceneAtRest::wait(pane);
        const AccessibilityWalk::Report report = AccessibilityWalk::walk(pane);
        // Smart typing shows its switch and little else while it is off.
        QVERIFY2(report.controls > 1, qPrintable(QString::number(report.controls)));
        QVERIFY2(report.problems.isEmpty(), qPrintable(report.problems.join(u"\n"_s)));
    }

    void tabShowsWhereTheKeyboardIsOnHiddenPanes_data() { everyHiddenPaneIsNamedAndTellsItsState_data(); }
    void tabShowsWhereTheKeyboardIsOnHiddenPanes()
    {
        QFETCH(QString, file);
        world->environment.setReduceMotion(true);
        const auto restore = qScopeGuard([this] { world->environment.setReduceMotion(false); });
        QQuickView pane;
        pane.resize(1600, 900);
        QVERIFY(CompanionWorld::load(pane, file));
        (void)SceneAtRest::wait(pane);
        const FocusRound::Round round = FocusRound::tabRound(pane);
        pane.grabWindow().save(u"companion-tab-%1.png"_s.arg(QFileInfo(file).baseName()));
        QVERIFY2(round.visited.size() > 1, qPrintable(QString::number(round.visited.size())));
        QVERIFY2(round.unmarked.isEmpty(), qPrintable(u"no visible focus: "_s + round.unmarked.join(u", "_s)));
        QVERIFY2(round.unseen.isEmpty(), qPrintable(u"out of sight: "_s + round.unseen.join(u", "_s)));
    }

    // The onboarding, step by step, read the same way.
    void everyOnboardingStepIsNamedAndTellsItsState_data()
    {
        QTest::addColumn<int>("step");
        const char *names[] = {"permissions", "language", "tone", "sign up", "learn", "mode", "practice", "first app"};
        for (const OnboardingStep step : allOnboardingSteps)
            QTest::newRow(names[int(step)]) << int(step);
    }
    void everyOnboardingStepIsNamedAndTellsItsState()
    {
        QFETCH(int, step);
        QQuickItem *root = view->rootObject();
        world->settings.set(OnboardingSettings::onboardingCompleted, false);
        const auto finish = qScopeGuard([this] { world->settings.set(OnboardingSettings::onboardingCompleted, true); });
        QQuickItem *flow = nullptr;
        QTRY_VERIFY((flow = CompanionWorld::findItem(root, u"onboardingBody"_s)));
        auto *steps = flow->property("vm").value<QObject *>();
        QVERIFY(steps && steps->setProperty("currentStep", step));
        (void)SceneAtRest::wait(*view);
        const AccessibilityWalk::Report report = AccessibilityWalk::walk(*view);
        QVERIFY2(report.controls > 0, qPrintable(QString::number(report.controls)));
        QVERIFY2(report.problems.isEmpty(), qPrintable(report.problems.join(u"\n"_s)));
    }
};

QTEST_MAIN(TestCompanionAccessibility)
#include "tst_companion_accessibility.moc"
