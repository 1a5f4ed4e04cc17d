// The Learn step's practice area on the run's X server, driven by xdotool over the real flow
// window: a press kept down starts the touchpad lesson's capture and the release stops it; a
// quick click starts nothing. The onboarding's services are the test's world, its clock manual.
#include "OnboardingWorld.h"
#include "support/BuildTree.h"

#include "AppState/DictationPhase.h"
#include "DesignSystem/DesignSystemServices.h"
#include "DesignSystem/NolvarFonts.h"
#include "Onboarding/OnboardingViewModel.h"
#include "support/QuickItemSearch.h"
#include "support/ScriptedUiEnvironment.h"
#include "support/Xdotool.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Nolvar_DesignSystemPlugin)
Q_IMPORT_QML_PLUGIN(Nolvar_Companion_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Nolvar_OnboardingPlugin)

using namespace Qt::StringLiterals;

class TestX11LearnPracticeArea : public QObject
{
    Q_OBJECT

    OnboardingWorld m_world;
    ScriptedUiEnvironment m_ui;
    std::unique_ptr<QQuickView> m_view;

    [[nodiscard]] QQuickItem *find(const QString &name) const { return findQuickItem(m_view->rootObject(), name); }

    // Moves the pointer onto the practice area, `dx` points right of its centre.
    void pointAtPracticeArea(int dx)
    {
        QQuickItem *area = find(u"trackpadPracticeArea"_s);
        QVERIFY(area);
        const QPoint centre = area->mapToGlobal(QPointF(area->width() / 2 + dx, area->height() / 2)).toPoint();
        xdotool({u"mousemove"_s, QString::number(centre.x()), QString::number(centre.y())});
    }
    [[nodiscard]] QString helperText() const
    {
        QQuickItem *helper = find(u"trackpadHelper"_s);
        return helper ? helper->property("text").toString() : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != u"xcb"_s)
            QSKIP("needs the run's X server");
        NolvarFonts::registerBundled();
        ServiceSlot<UiEnvironment>::set(&m_ui);
        ServiceSlot<OnboardingEnvironment>::set(&m_world.environment);
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(u"qrc:/"_s);
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->resize(1280, 780);
        m_view->setSource(QUrl::fromLocalFile(BuildTree::path(NOLVAR_ONBOARDING_FLOW_QML)));
        QCOMPARE(m_view->status(), QQuickView::Ready);
        m_view->show();
        m_view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
        auto *vm = m_view->rootObject()->property("vm").value<OnboardingViewModel *>();
        QVERIFY(vm && !vm->isPreview());
        vm->setCurrentStep(OnboardingStep::learn);
        QTRY_VERIFY_WITH_TIMEOUT(find(u"trackpadPracticeArea"_s) && find(u"trackpadPracticeArea"_s)->isVisible(), 10000);
        // The step has settled in place once its transition is over.
        const auto settled = [this] {
            QQuickItem *area = find(u"stepArea"_s);
            return area && !area->childItems().isEmpty()
                   && !area->childItems().constFirst()->property("busy").toBool();
        };
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
    }
    void cleanupTestCase()
    {
        m_view.reset();
        ServiceSlot<UiEnvironment>::set(nullptr);
        ServiceSlot<OnboardingEnvironment>::set(nullptr);
    }

    void quickClickStartsNothing()
    {
        pointAtPracticeArea(-40);
        xdotool({u"click"_s, u"1"_s});
        QTRY_COMPARE_WITH_TIMEOUT(helperText(), u"Good. Now click again and keep holding."_s, 10000);
        m_world.clock.advance(2000);
        QVERIFY(m_world.tryIt.starts.isEmpty());
    }

    void pressAndHoldStartsAndReleaseStops()
    {
        // Away from the click before, so that this press is not a double-click's second half.
        pointAtPracticeArea(40);
        xdotool({u"mousedown"_s, u"1"_s});
        QVERIFY(QTest::qWaitFor([&] {
            m_world.clock.advance(50);
            return !m_world.tryIt.starts.isEmpty();
        }, 10000));
        QCOMPARE(m_world.tryIt.starts.size(), 1);
        QCOMPARE(m_world.tryIt.starts[0].activationSource, u"onboarding_trackpad_hold"_s);
        QVERIFY(!m_world.tryIt.starts[0].endsAtPause);
        m_world.appState.setDictationPhase(DictationPhase::listening(0.5, 0.2f));
        QCOMPARE(helperText(), u"Holding. Speak while this stays lit."_s);
        xdotool({u"mouseup"_s, u"1"_s});
        QTRY_COMPARE_WITH_TIMEOUT(m_world.tryIt.stops, 1, 10000);
        QCOMPARE(m_world.tryIt.starts.size(), 1);
    }
};

QTEST_MAIN(TestX11LearnPracticeArea)
#include "tst_x11_learn_practice_area.moc"
