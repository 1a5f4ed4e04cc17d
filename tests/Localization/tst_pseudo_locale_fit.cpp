// Every companion page and every onboarding step in a made-up language twice as long as English,
// in the windows a 1280x720 and a 1024x640 screen give: each picture is saved beside the test, and
// no control lies outside the window, no text is elided without a tooltip or cut by a clipping
// item, and no two texts are drawn over each other.
#include "Companion/CompanionFit.h"
#include "Companion/CompanionWindowPlacement.h"
#include "Companion/CompanionWorld.h"
#include "Companion/Settings/SettingsPaneSettings.h"
#include "Core/OnboardingStep.h"
#include "Health/GlobalListenMode.h"
#include "DesignSystem/NolvarFonts.h"
#include "support/SceneAtRest.h"
#include "Localization/TextCuts.h"
#include "support/BuildTree.h"
#include "support/PseudoTranslator.h"

#include <QDir>
#include <QQmlComponent>
#include <QQuickView>

#include <optional>

#include "support/qml/Companion.h"
#include "support/qml/CompanionLibrary.h"
#include "support/qml/CompanionSettings.h"
#include "support/qml/CompanionShared.h"
#include "support/qml/DesignSystem.h"
#include "support/qml/Onboarding.h"

using namespace Qt::StringLiterals;

namespace
{
// A small scene in a small window, shown, for the checks to be tried on.
struct FixtureScene {
    explicit FixtureScene(const QString &scene, QSize size = QSize(300, 100))
    {
        view.resize(size);
        QQmlComponent component(view.engine());
        component.setData(("import QtQuick\nimport QtQuick.Controls\n" + scene).toUtf8(), QUrl(u"fixture.qml"_s));
        item.reset(qobject_cast<QQuickItem *>(component.create()));
        error = component.errorString();
        if (item) {
            item->setParentItem(view.contentItem());
            view.show();
        }
    }
    [[nodiscard]] bool shown() { return item && QTest::qWaitForWindowExposed(&view); }

    QQuickView view;
    std::unique_ptr<QQuickItem> item;
    QString error;
};

// The companion window as a screen of `screen`'s size places it, showing the page `route` or,
// without one, the onboarding on `step`.
bool showIn(QQuickView &view, CompanionWorld &world, const QString &route, int step, const QRect &screen)
{
    if (route.isEmpty())
        world.settings.set(CompanionSettings::onboardingCompleted, false);
    else
        world.appState.setRoute(*AppRoutes::fromRaw(route));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(CompanionWindowPlacement::place(QRect(), {screen}).size());
    if (!CompanionWorld::load(view, BuildTree::path(NOLVAR_COMPANION_ROOT_QML)))
        return false;
    const QString pageName = route.isEmpty() ? u"onboardingBody"_s : u"page:"_s + route;
    if (!QTest::qWaitFor([&] { return CompanionWorld::findItem(view.rootObject(), pageName) != nullptr; }))
        return false;
    if (step < 0)
        return true;
    QObject *model = CompanionWorld::findItem(view.rootObject(), pageName)->property("vm").value<QObject *>();
    return model && model->setProperty("currentStep", step);
}

// The findings of a check: none expected when `finding` is empty, else exactly one naming it.
bool findsOnly(const QStringList &found, const QString &finding)
{
    return finding.isEmpty() ? found.isEmpty() : found.size() == 1 && found.first().contains(finding);
}
}

class TestPseudoLocaleFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { NolvarFonts::registerBundled(); }

    // The checks themselves, on small scenes whose faults are known.
    void aCutTextIsFound_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("finding");
        QTest::newRow("whole") << u"Text { text: \"Save\" }"_s << QString();
        QTest::newRow("elided, with a tooltip") << u"Text { width: 40; elide: Text.ElideRight; text: \"A long label\"; "
                                                   "ToolTip.text: \"A long label\"; ToolTip.visible: false }"_s
                                                << QString();
        QTest::newRow("elided, nothing to read it in full")
            << u"Text { width: 40; elide: Text.ElideRight; text: \"A long label\" }"_s << u"elided without a tooltip"_s;
        QTest::newRow("cut by its box")
            << u"Item { width: 40; height: 20; clip: true; Text { text: \"A long label\" } }"_s << u"clipped to"_s;
        QTest::newRow("past the window's side") << u"Text { x: 250; text: \"A long label\" }"_s << u"past the window"_s;
        QTest::newRow("scrolled, not cut")
            << u"Flickable { width: 40; height: 20; clip: true; contentWidth: 200; Text { text: \"A long label\" } }"_s
            << QString();
        QTest::newRow("drawn over another")
            << u"Item { Text { text: \"First label\" } Text { x: 10; text: \"Second label\" } }"_s << u" over "_s;
        // A row that scrolls sideways clips its labels at its sides: scrolling it brings them into
        // view, as long as the row lies inside the window, clips them and scrolls as far as they go.
        const auto sidewaysRow = [](const QString &row, int labelX) {
            return u"Flickable { height: 20; %1; Text { x: %2; text: \"A long label\" } }"_s.arg(row).arg(labelX);
        };
        QTest::newRow("scrolled sideways, cut at the row's side")
            << sidewaysRow(u"x: 50; width: 200; clip: true; contentWidth: 500"_s, 230) << QString();
        QTest::newRow("in a sideways row that runs past the window")
            << sidewaysRow(u"x: 150; width: 200; clip: true; contentWidth: 500"_s, 100) << u"past the window"_s;
        QTest::newRow("in a row that does not scroll to it")
            << sidewaysRow(u"x: 50; width: 200; clip: true; contentWidth: 200"_s, 230) << u"past the window"_s;
        QTest::newRow("in a sideways row that does not clip")
            << sidewaysRow(u"x: 50; width: 200; contentWidth: 500"_s, 230) << u"past the window"_s;
    }
    void aCutTextIsFound()
    {
        QFETCH(QString, scene);
        QFETCH(QString, finding);
        FixtureScene fixture(scene);
        QVERIFY2(fixture.shown(), qPrintable(fixture.error));
        const QStringList found = TextCuts::cut(fixture.view) + TextCuts::overlapping(fixture.view);
        QVERIFY2(findsOnly(found, finding), qPrintable(found.join(u'\n')));
    }

    // A control is out of reach below the window unless a scrolling area brings it into view; a
    // list inside a scrolling page is brought into view by the page when it fits the page's view.
    void aControlOutOfReachIsFound_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("finding");
        QTest::newRow("inside") << u"Button { text: \"Save\" }"_s << QString();
        QTest::newRow("below the window") << u"Button { y: 120; text: \"Save\" }"_s << u"at 0,120"_s;
        QTest::newRow("scrolled to") << u"Flickable { width: 300; height: 100; contentHeight: 300; "
                                        "Button { y: 200; text: \"Save\" } }"_s
                                     << QString();
        const auto listInPage = [](int pageScrollsOver, int listHeight) {
            return u"Flickable { width: 300; height: 100; contentHeight: %1; clip: true; "
                   "Flickable { y: 150; width: 300; height: %2; contentHeight: 400; clip: true; "
                   "Button { text: \"Save\" } } }"_s.arg(pageScrollsOver)
                       .arg(listHeight);
        };
        QTest::newRow("in a list the page scrolls to") << listInPage(250, 80) << QString();
        QTest::newRow("in a list taller than the page's view") << listInPage(300, 150) << u"at 0,150"_s;
        QTest::newRow("in a list past what the page scrolls over") << listInPage(100, 80) << u"at 0,150"_s;
    }
    void aControlOutOfReachIsFound()
    {
        QFETCH(QString, scene);
        QFETCH(QString, finding);
        FixtureScene fixture(scene);
        QVERIFY2(fixture.shown(), qPrintable(fixture.error));
        const QStringList found = CompanionFit::controlsOutside(fixture.view);
        QVERIFY2(findsOnly(found, finding), qPrintable(found.join(u'\n')));
    }

    // Texts are measured once an easing has ended, even one that starts after a pause, and a
    // backdrop that swings without end does not hold the measuring back.
    void theSceneIsMeasuredAtRest()
    {
        FixtureScene fixture(R"(Item {
    Rectangle {
        width: 10; height: 10
        NumberAnimation on x { from: 0; to: 100; duration: 200; loops: Animation.Infinite }
    }
    Text {
        objectName: "eased"; text: "Save"
        SequentialAnimation on y {
            PauseAnimation { duration: 150 }
            NumberAnimation { to: 50; duration: 100 }
        }
    }
})",
                             QSize(300, 200));
        QVERIFY2(fixture.shown(), qPrintable(fixture.error));
        QVERIFY(SceneAtRest::wait(fixture.view, 5000));
        QCOMPARE(fixture.item->findChild<QQuickItem *>(u"eased"_s)->y(), 50.0);
    }

    // Where the texts above it take most of the column, the language list is not squeezed to a
    // row or two: the column scrolls to it instead, and there shows it whole.
    void theLanguageListKeepsItsRows_data()
    {
        QTest::addColumn<QRect>("screen");
        // Empty for the made-up language; else a shipped one, whose script may set taller lines.
        QTest::addColumn<QString>("language");
        QTest::newRow("1280x720") << QRect(0, 0, 1280, 720) << QString();
        QTest::newRow("1024x640") << QRect(0, 0, 1024, 640) << QString();
        for (const QString &language : {u"ja"_s, u"de"_s, u"zh_Hans"_s})
            QTest::newRow(qPrintable(u"1024x640 "_s + language)) << QRect(0, 0, 1024, 640) << language;
    }
    void theLanguageListKeepsItsRows()
    {
        QFETCH(QRect, screen);
        QFETCH(QString, language);
        std::optional<PseudoTranslator> pseudo;
        if (language.isEmpty())
            pseudo.emplace();
        CompanionWorld world;
        if (!language.isEmpty())
            world.localization.selectLanguage(language);
        QQuickView view;
        QVERIFY(showIn(view, world, QString(), int(OnboardingStep::language), screen));
        (void)SceneAtRest::wait(view);
        QQuickItem *grid = CompanionWorld::findItem(view.rootObject(), u"languageGrid"_s);
        QQuickItem *column = CompanionWorld::findItem(view.rootObject(), u"shellScroll"_s);
        QVERIFY(grid && column);
        const qreal rows = grid->height() / grid->property("cellHeight").toReal();
        QVERIFY2(rows >= 3, qPrintable(QString::number(rows)));
        // Scrolled to its end, the column shows the search field, the list and the hint below it whole.
        // The column's height follows the list's, which settles after the scene's easing on a busy
        // X server: it is scrolled again at each look, and a list that stays cut is still reported.
        const auto outOfSight = [&]() -> QString {
            column->setProperty("contentY",
                                std::max(0.0, column->property("contentHeight").toReal() - column->height()));
            const QRectF seen(-0.5, -0.5, column->width() + 1, column->height() + 1);
            for (const QString &name : {u"languageSearch"_s, u"languageGrid"_s, u"languageHint"_s}) {
                const QQuickItem *item = CompanionWorld::findItem(view.rootObject(), name);
                if (!item)
                    return name + u" missing"_s;
                const QRectF shown = item->mapRectToItem(column, QRectF(0, 0, item->width(), item->height()));
                if (!seen.contains(shown))
                    return u"%1 at %2,%3 %4x%5 in %6x%7"_s.arg(name)
                        .arg(shown.x())
                        .arg(shown.y())
                        .arg(shown.width())
                        .arg(shown.height())
                        .arg(column->width())
                        .arg(column->height());
            }
            return {};
        };
        QTRY_VERIFY2(outOfSight().isEmpty(), qPrintable(outOfSight()));
    }

    // With texts twice as long as English, what a step is about is still in sight with the step at
    // its top: the pictures above it give up height first.
    void theStepsShowTheirPointAtOnce_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QString>("item");
        QTest::newRow("the mode cards' names, small screen")
            << int(OnboardingStep::mode) << QRect(0, 0, 1024, 640) << u"modeTitle"_s;
        QTest::newRow("the touchpad lesson's practice area, common screen")
            << int(OnboardingStep::learn) << QRect(0, 0, 1600, 900) << u"trackpadPracticeArea"_s;
        // The keyboard mode's practice: the button the user practises with.
        for (const QRect &screen : {QRect(0, 0, 1024, 640), QRect(0, 0, 1600, 900)})
            QTest::newRow(qPrintable(u"the practice's hold button, %1x%2"_s.arg(screen.width()).arg(screen.height())))
                << int(OnboardingStep::practice) << screen << u"holdToTalk"_s;
    }
    void theStepsShowTheirPointAtOnce()
    {
        QFETCH(int, step);
        QFETCH(QRect, screen);
        QFETCH(QString, item);
        PseudoTranslator pseudo;
        CompanionWorld world;
        QQuickView view;
        QVERIFY(showIn(view, world, QString(), step, screen));
        (void)SceneAtRest::wait(view);
        QTRY_VERIFY(CompanionWorld::findItem(view.rootObject(), item));
        const QString file = QDir::temp().filePath(
            u"point-%1.png"_s.arg(QString::fromLatin1(QTest::currentDataTag()).remove(u',').replace(u' ', u'-')));
        view.grabWindow().save(file);
        const QStringList cut = CompanionFit::cutBeforeScrolling(view, item);
        QVERIFY2(cut.isEmpty(), qPrintable(file + u": "_s + cut.join(u"; "_s)));
    }

    // The buttons at a step's foot stay in its own column, however long their titles: past it they
    // would run under the hero column beside it.
    void theFooterStaysInItsColumn_data()
    {
        QTest::addColumn<int>("step");
        for (const OnboardingStep step : allOnboardingSteps)
            QTest::newRow(qPrintable(u"onboarding %1"_s.arg(int(step)))) << int(step);
    }
    void theFooterStaysInItsColumn()
    {
        QFETCH(int, step);
        const PseudoTranslator pseudo;
        CompanionWorld world;
        QQuickView view;
        QVERIFY(showIn(view, world, QString(), step, QRect(0, 0, 1024, 640)));
        (void)SceneAtRest::wait(view);
        const QQuickItem *column = CompanionWorld::findItem(view.rootObject(), u"shellScroll"_s);
        const QQuickItem *footer = CompanionWorld::findItem(view.rootObject(), u"shellFooter"_s);
        QVERIFY(column && footer);
        if (!footer->isVisible())
            return;
        const QRectF room = column->mapRectToScene(QRectF(0, 0, column->width(), column->height()));
        const QRectF used = footer->mapRectToScene(QRectF(0, 0, footer->width(), footer->height()));
        QVERIFY2(
            used.left() >= room.left() - 0.5 && used.right() <= room.right() + 0.5,
            qPrintable(u"%1..%2 in %3..%4"_s.arg(used.left()).arg(used.right()).arg(room.left()).arg(room.right())));
    }

    void everyTextIsWhole_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("step");
        QTest::addColumn<QRect>("screen");
        // The Voice Lab's listening mode, for its rows; its panels differ by mode.
        QTest::addColumn<QString>("voiceLabMode");
        // In the made-up language, or in English on a large screen, where the steps' columns are
        // wide but their cards' heights are measured for the small one.
        QTest::addColumn<bool>("pseudo");
        // The window a common laptop screen gives, and a small one's.
        for (const QRect &screen : {QRect(0, 0, 1280, 720), QRect(0, 0, 1024, 640)}) {
            const QString size = screen.width() == 1280 ? QString()
                                                        : u", %1x%2"_s.arg(screen.width()).arg(screen.height());
            for (const AppRoute route : AppRoutes::all())
                QTest::newRow(qPrintable(AppRoutes::rawValue(route) + size))
                    << AppRoutes::rawValue(route) << -1 << screen << QString() << true;
            for (const OnboardingStep step : allOnboardingSteps)
                QTest::newRow(qPrintable(u"onboarding %1"_s.arg(int(step)) + size))
                    << QString() << int(step) << screen << QString() << true;
            for (const AlwaysListenMode mode :
                 {AlwaysListenMode::Keyboard, AlwaysListenMode::WakeWord, AlwaysListenMode::AlwaysOn})
                QTest::newRow(qPrintable(u"voice lab "_s + rawValue(mode) + size))
                    << AppRoutes::rawValue(AppRoute::settings) << -1 << screen << rawValue(mode) << true;
        }
        const QRect large(0, 0, 1600, 900);
        for (const OnboardingStep step : allOnboardingSteps)
            QTest::newRow(qPrintable(u"onboarding %1, English, 1600x900"_s.arg(int(step))))
                << QString() << int(step) << large << QString() << false;
    }
    void everyTextIsWhole()
    {
        QFETCH(QString, route);
        QFETCH(int, step);
        QFETCH(QRect, screen);
        QFETCH(QString, voiceLabMode);
        QFETCH(bool, pseudo);
        std::optional<PseudoTranslator> translator;
        if (pseudo)
            translator.emplace();
        CompanionWorld world;
        if (!voiceLabMode.isEmpty()) {
            world.settings.set(SettingsPaneSettings::selectedPane, u"voiceLab"_s);
            GlobalListenMode::setCurrent(world.settings, *alwaysListenModeFromStored(voiceLabMode));
        }
        QQuickView view;
        QVERIFY(showIn(view, world, route, step, screen));
        // Steps and pages ease in, and a page's panes lay out again as each one loads: the texts
        // are measured where they come to rest, which on a busy X server can take longer than the
        // easing's own time. A fault that stays is still there when the wait gives up.
        (void)SceneAtRest::wait(view);
        const auto faults = [&view] {
            return CompanionFit::controlsOutside(view) + TextCuts::cut(view) + TextCuts::overlapping(view);
        };
        (void)QTest::qWaitFor([&] { return faults().isEmpty(); }, 3000);
        const QString file = QDir::temp().filePath(
            u"pseudo-%1.png"_s.arg(QString::fromLatin1(QTest::currentDataTag()).remove(u',').replace(u' ', u'-')));
        view.grabWindow().save(file);
        const QStringList found = faults();
        QVERIFY2(found.isEmpty(), qPrintable(file + u":\n"_s + found.join(u'\n')));
    }
};

QTEST_MAIN(TestPseudoLocaleFit)
#include "tst_pseudo_locale_fit.moc"
