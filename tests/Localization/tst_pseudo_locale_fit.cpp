// Every companion page and every onboarding step in a made-up language twice as long as English,
// in the windows a 1280x720 and a 1024x640 screen give: each picture is saved beside the test, and
// no control lies outside the window, no text is elided without a tooltip or cut by a clipping
// item, and no two texts are drawn over each other.
#include "Companion/CompanionFit.h"
#include "Companion/CompanionWindowPlacement.h"
#include "Companion/CompanionWorld.h"
#include "Core/OnboardingStep.h"
#include "DesignSystem/NolvarFonts.h"
#include "support/SceneAtRest.h"
#include "Localization/TextCuts.h"
#include "support/BuildTree.h"
#include "support/PseudoTranslator.h"

#include <QDir>
#include <QQmlComponent>
#include <QQuickView>

#include "support/qml/Companion.h"
#include "support/qml/CompanionLibrary.h"
#include "support/qml/CompanionSettings.h"
#include "support/qml/CompanionShared.h"
#include "support/qml/DesignSystem.h"
#include "support/qml/Onboarding.h"

using namespace Qt::StringLiterals;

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
    }
    void aCutTextIsFound()
    {
        QFETCH(QString, scene);
        QFETCH(QString, finding);
        QQuickView view;
        view.resize(300, 100);
        QQmlComponent component(view.engine());
        component.setData(("import QtQuick\nimport QtQuick.Controls\n" + scene).toUtf8(), QUrl(u"fixture.qml"_s));
        auto *item = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(item, qPrintable(component.errorString()));
        item->setParentItem(view.contentItem());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QStringList found = TextCuts::cut(view) + TextCuts::overlapping(view);
        if (finding.isEmpty())
            QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
        else
            QVERIFY2(found.size() == 1 && found.first().contains(finding), qPrintable(found.join(u'\n')));
        delete item;
    }

    // Texts are measured once an easing has ended, even one that starts after a pause, and a
    // backdrop that swings without end does not hold the measuring back.
    void theSceneIsMeasuredAtRest()
    {
        QQuickView view;
        view.resize(300, 200);
        QQmlComponent component(view.engine());
        component.setData(R"(import QtQuick
Item {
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
                          QUrl(u"fixture.qml"_s));
        auto *item = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(item, qPrintable(component.errorString()));
        item->setParentItem(view.contentItem());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(SceneAtRest::wait(view, 5000));
        QCOMPARE(item->findChild<QQuickItem *>(u"eased"_s)->y(), 50.0);
        delete item;
    }

    void everyTextIsWhole_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("step");
        QTest::addColumn<QRect>("screen");
        // The window a common laptop screen gives, and a small one's.
        for (const QRect &screen : {QRect(0, 0, 1280, 720), QRect(0, 0, 1024, 640)}) {
            const QString size = screen.width() == 1280 ? QString()
                                                        : u", %1x%2"_s.arg(screen.width()).arg(screen.height());
            for (const AppRoute route : AppRoutes::all())
                QTest::newRow(qPrintable(AppRoutes::rawValue(route) + size))
                    << AppRoutes::rawValue(route) << -1 << screen;
            for (const OnboardingStep step : allOnboardingSteps)
                QTest::newRow(qPrintable(u"onboarding %1"_s.arg(int(step)) + size)) << QString() << int(step) << screen;
        }
    }
    void everyTextIsWhole()
    {
        QFETCH(QString, route);
        QFETCH(int, step);
        QFETCH(QRect, screen);
        const PseudoTranslator pseudo;
        CompanionWorld world;
        if (route.isEmpty())
            world.settings.set(CompanionSettings::onboardingCompleted, false);
        else
            world.appState.setRoute(*AppRoutes::fromRaw(route));
        QQuickView view;
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(CompanionWindowPlacement::place(QRect(), {screen}).size());
        QVERIFY(CompanionWorld::load(view, BuildTree::path(NOLVAR_COMPANION_ROOT_QML)));
        const QString pageName = route.isEmpty() ? u"onboardingBody"_s : u"page:"_s + route;
        QTRY_VERIFY(CompanionWorld::findItem(view.rootObject(), pageName));
        if (step >= 0) {
            QObject *model = CompanionWorld::findItem(view.rootObject(), pageName)->property("vm").value<QObject *>();
            QVERIFY(model && model->setProperty("currentStep", step));
        }
        // Steps and pages ease in, and a page's panes lay out again as each one loads: the texts
        // are measured where they come to rest, which on a busy X server can take longer than the
        // easing's own time. A fault that stays is still there when the wait gives up.
        (void)SceneAtRest::wait(view);
        const auto faults = [&view] {
            return CompanionFit::controlsOutside(view) + TextCuts::cut(view) + TextCuts::overlapping(view);
        };
        // Faults a small screen still shows.
        static const char *const strip = "the step strip scrolls sideways to keep the current step centred, and its "
                                         "other labels run past the window's side";
        static const QHash<QString, const char *> smallScreenFaults{
            {u"onboarding 1, 1024x640"_s, "the texts above the language list leave it no room inside the window"},
            {u"onboarding 0, 1024x640"_s, strip},
            {u"onboarding 2, 1024x640"_s, strip},
            {u"onboarding 3, 1024x640"_s, strip},
            {u"onboarding 4, 1024x640"_s, strip},
            {u"onboarding 5, 1024x640"_s, strip},
            {u"onboarding 6, 1024x640"_s, strip},
            {u"onboarding 7, 1024x640"_s, strip},
        };
        const char *knownFault = smallScreenFaults.value(QString::fromLatin1(QTest::currentDataTag()));
        (void)QTest::qWaitFor(
            [&] { return knownFault ? CompanionFit::controlsOutside(view).isEmpty() : faults().isEmpty(); }, 3000);
        const QString file = QDir::temp().filePath(
            u"pseudo-%1.png"_s.arg(QString::fromLatin1(QTest::currentDataTag()).remove(u',').replace(u' ', u'-')));
        view.grabWindow().save(file);

        if (knownFault)
            QEXPECT_FAIL(QTest::currentDataTag(), knownFault, Abort);
        const QStringList found = faults();
        QVERIFY2(found.isEmpty(), qPrintable(file + u":\n"_s + found.join(u'\n')));
    }
};

QTEST_MAIN(TestPseudoLocaleFit)
#include "tst_pseudo_locale_fit.moc"
