// The onboarding flow loaded from the real module in a window over the onboarding's services
// (real settings and sample store, the account and the modes played by the test): steps, Back,
// the progress bar, the step transitions and the Sign Up step's faces, each grabbed to a PNG.
// Offscreen with the software scene graph, and under X11.
#include "Companion/Shared/BottomClearance.h"
#include "Core/AccountSettings.h"
#include "OnboardingWorld.h"
#include "support/BuildTree.h"

#include "AppState/DictationPhase.h"

#include "DesignSystem/DesignSystemServices.h"
#include "DesignSystem/Nolvar.h"
#include "DesignSystem/NolvarFonts.h"
#include "Onboarding/OnboardingViewModel.h"
#include "Onboarding/Steps/Learn/LearnStepModel.h"
#include "Onboarding/Steps/SignUpStepModel.h"
#include "Triggers/Coordinator/DictationCoordinator.h"
#include "support/QuickItemSearch.h"
#include "support/ScriptedUiEnvironment.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include "support/qml/DesignSystem.h"
#include "support/qml/CompanionShared.h"
#include "support/qml/Onboarding.h"

using namespace Qt::StringLiterals;

namespace
{
using Step = OnboardingStep;

// The onboarding's services set for as long as it lives, and the flow in a window. Accessibility
// is not granted, so the Permissions step waits for the test.
struct FlowWindow {
    FlowWindow()
    {
        world.probe.accessibility = false;
        ServiceSlot<UiEnvironment>::set(&environment);
        ServiceSlot<OnboardingEnvironment>::set(&world.environment);
    }
    ~FlowWindow()
    {
        view.reset();
        ServiceSlot<UiEnvironment>::set(nullptr);
        ServiceSlot<OnboardingEnvironment>::set(nullptr);
    }
    FlowWindow(const FlowWindow &) = delete;
    FlowWindow &operator=(const FlowWindow &) = delete;

    bool load(int width = 1280)
    {
        view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(u"qrc:/"_s);
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->resize(width, 780);
        view->setSource(QUrl::fromLocalFile(BuildTree::path(NOLVAR_ONBOARDING_FLOW_QML)));
        if (view->status() != QQuickView::Ready) {
            for (const auto &error : view->errors())
                qWarning() << error.toString();
            return false;
        }
        view->show();
        return QTest::qWaitForWindowExposed(view.get());
    }
    [[nodiscard]] OnboardingViewModel *vm() const
    {
        return view->rootObject()->property("vm").value<OnboardingViewModel *>();
    }
    [[nodiscard]] QQuickItem *find(const QString &name) const { return findQuickItem(view->rootObject(), name); }
    [[nodiscard]] bool shows(const QString &name) const
    {
        const auto *item = find(name);
        return item && item->isVisible();
    }
    void click(const QString &name)
    {
        auto *item = find(name);
        QVERIFY2(item, qPrintable(name));
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre.toPoint());
    }
    // Answers how many colours the window shows.
    int colours()
    {
        const QImage picture = view->grabWindow();
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height(); y += 3) {
            for (int x = 0; x < picture.width(); x += 3)
                colours.insert(picture.pixel(x, y));
        }
        return int(colours.size());
    }

    OnboardingWorld world;
    ScriptedUiEnvironment environment;
    std::unique_ptr<QQuickView> view;
};

// The step item fully on screen once no transition runs, or null.
QQuickItem *shownStepItem(const FlowWindow &window)
{
    auto *area = window.find(u"stepArea"_s);
    if (!area || area->childItems().isEmpty())
        return nullptr;
    // The stack takes no input while a transition runs.
    if (area->childItems().constFirst()->property("busy").toBool())
        return nullptr;
    QQuickItem *shown = nullptr;
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName().startsWith(u"step:"_s) && child->isVisible() && child->opacity() > 0.99
                && std::abs(child->x()) < 0.5)
                shown = child;
            walk(child);
        }
    };
    walk(area);
    return shown;
}

QString shownStep(const FlowWindow &window)
{
    const QQuickItem *item = shownStepItem(window);
    return item ? item->objectName() : QString();
}

// Clicks the item named `name` inside the step on screen.
void clickInStep(FlowWindow &window, const QString &name)
{
    QQuickItem *step = shownStepItem(window);
    QVERIFY2(step, "no step on screen");
    QQuickItem *item = findQuickItem(step, name);
    QVERIFY2(item, qPrintable(name));
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window.view.get(), Qt::LeftButton, {}, centre.toPoint());
}

// The item named `name` inside the step on screen.
QQuickItem *findInStep(const FlowWindow &window, const QString &name)
{
    QQuickItem *step = shownStepItem(window);
    return step ? findQuickItem(step, name) : nullptr;
}
// The focus ring a control draws round itself, or null.
QQuickItem *ringOf(QQuickItem *control)
{
    const std::function<QQuickItem *(QQuickItem *)> seek = [&](QQuickItem *item) -> QQuickItem * {
        for (QQuickItem *child : item->childItems()) {
            if (QString::fromLatin1(child->metaObject()->className()).startsWith(u"FocusRing"_s))
                return child;
            if (QQuickItem *below = seek(child))
                return below;
        }
        return nullptr;
    };
    return seek(control);
}

// The interface catalogue of `language` compiled from the sources (once for the program) and
// installed for as long as it lives, as the application installs it for a chosen interface
// language; English installs none.
struct InterfaceCatalogue {
    explicit InterfaceCatalogue(const QString &language)
    {
        if (language == u"en"_s)
            return;
        static QTemporaryDir folder;
        const QString compiled = folder.filePath(u"nolvar_%1.qm"_s.arg(language));
        if (!QFile::exists(compiled)) {
            const QString source =
                QDir(BuildTree::path(NOLVAR_CATALOGUE_FOLDER)).filePath(u"nolvar_%1.ts"_s.arg(language));
            QProcess lrelease;
            lrelease.start(u"/usr/lib/qt6/bin/lrelease"_s, {u"-silent"_s, source, u"-qm"_s, compiled});
            lrelease.waitForFinished(60'000);
        }
        installed = translator.load(compiled) && QCoreApplication::installTranslator(&translator);
    }
    ~InterfaceCatalogue() { QCoreApplication::removeTranslator(&translator); }
    InterfaceCatalogue(const InterfaceCatalogue &) = delete;
    InterfaceCatalogue &operator=(const InterfaceCatalogue &) = delete;

    QTranslator translator;
    bool installed = true;
};

// What a screen of a given size leaves the companion window: the window manager's frame takes
// this much of its height, and the island keeps this band at the window's foot (as measured on
// the run's desktop at 1024x640).
constexpr int windowFrameHeight = 42;
constexpr double islandBand = 54;

// Where the step's scrolling column shows `item` with the column at its top: the part of it in
// sight, empty when it lies below the fold or under the footer.
QRectF inSightUnscrolled(const FlowWindow &window, QQuickItem *item)
{
    QQuickItem *scroller = findInStep(window, u"shellScroll"_s);
    if (!scroller || !item)
        return {};
    const qreal scrolled = scroller->property("contentY").toReal();
    QRectF rect = item->mapRectToItem(scroller, QRectF(0, 0, item->width(), item->height()));
    rect.translate(0, scrolled);
    return rect.intersected(QRectF(0, 0, scroller->width(), scroller->height()));
}
}

class TestOnboardingViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { NolvarFonts::registerBundled(); }

    // Qt's effects module brings a shader compiler whose tables, megabytes of them, a process keeps
    // for good once one effect is made, and its multimedia module stays once a player was named: a
    // scene graph that draws no effects must never make one, even hidden, and a step must name no
    // player while no video is installed, or the onboarding leaves both behind in the running
    // application. First, so that nothing this program showed before has loaded them.
    void stepsLoadNoModuleForWhatTheyDoNotDraw()
    {
        const auto loaded = [](const QByteArray &library) {
            QFile maps(u"/proc/self/maps"_s);
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
        };
        QVERIFY(!loaded("libQt6ShaderTools"));
        QVERIFY(!loaded("libquickmultimediaplugin"));
        FlowWindow window;
        QVERIFY(window.load());
        // The scene graph is known once a window has one. One that draws effects draws the current
        // step's name in the brand gradient, through the one effect made for it.
        const bool effects = Nolvar::effects();
        if (effects) {
            QTRY_VERIFY(shownStepItem(window));
            const QQuickItem *gradient = window.find(u"currentStepGradient"_s);
            QVERIFY(gradient);
            QTRY_VERIFY(gradient->property("item").value<QQuickItem *>());
        }
        for (int index = 0; index < OnboardingViewModel::stepCount(); ++index) {
            const auto step = Step(index);
            window.vm()->setCurrentStep(step);
            QTRY_VERIFY(shownStepItem(window) && window.vm()->currentStep() == step);
            QVERIFY2(effects || !loaded("libQt6ShaderTools"), qPrintable(shownStep(window)));
            QVERIFY2(!loaded("libquickmultimediaplugin"), qPrintable(shownStep(window)));
        }
    }

    // Where a lesson's video is installed, the lesson plays it.
    void installedLessonVideoPlays()
    {
        if (qEnvironmentVariableIsEmpty("NOLVAR_TEST_LESSON_VIDEO"))
            QSKIP("runs on its own, as tst_onboarding_lesson_video");
        QTemporaryDir data;
        QVERIFY(QDir(data.path()).mkpath(u"nolvar/videos"_s));
        QFile video(data.filePath(u"nolvar/videos/onboarding-trackpad.mp4"_s));
        QVERIFY(video.open(QIODevice::WriteOnly));
        video.write("not decoded here: the lesson only has to hand it to its player");
        video.close();
        const QByteArray dataWas = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        const auto restore = qScopeGuard([&] {
            if (dataWas.isNull())
                qunsetenv("XDG_DATA_HOME");
            else
                qputenv("XDG_DATA_HOME", dataWas);
        });
        FlowWindow window;
        QVERIFY(window.load());
        window.vm()->setCurrentStep(Step::learn);
        QTRY_VERIFY(findInStep(window, u"lessonVideo"_s));
        const QQuickItem *player = nullptr;
        QTRY_VERIFY((player = findInStep(window, u"lessonVideo"_s)->property("item").value<QQuickItem *>()));
        QCOMPARE(player->property("resource").toString(), u"onboarding-trackpad"_s);
    }

    void continueWalksTheStepsToSignUp()
    {
        FlowWindow window;
        QVERIFY(window.load());
        QCOMPARE(window.vm()->currentStep(), Step::permissions);
        QVERIFY(window.shows(u"onboardingHeader"_s));
        // On the first step Back keeps its place but cannot be seen or used.
        auto *back = window.find(u"backButton"_s);
        QVERIFY(back && back->opacity() == 0 && !back->isEnabled());
        QVERIFY2(window.colours() > 20, "permissions");
        // No video is installed here: the hero column shows the step's own visual instead.
        QTRY_VERIFY(window.shows(u"storyVisual:dictateWave"_s));

        QTRY_COMPARE(shownStep(window), u"step:permissions"_s);
        QTRY_COMPARE(findInStep(window, u"primaryAction"_s)->property("text").toString(),
                     u"Grant all four to continue (3/4)"_s);
        QVERIFY(!findInStep(window, u"primaryAction"_s)->isEnabled());
        clickInStep(window, u"primaryAction"_s);
        QCOMPARE(window.vm()->currentStep(), Step::permissions);
        clickInStep(window, u"limitedSetup"_s);
        for (const QString &step : {u"language"_s, u"tone"_s}) {
            QTRY_COMPARE(shownStep(window), u"step:"_s + step);
            QVERIFY2(window.colours() > 20, qPrintable(step));
            clickInStep(window, u"primaryAction"_s);
        }
        QCOMPARE(window.vm()->currentStep(), Step::signUp);
        QTRY_COMPARE(shownStep(window), u"step:signUp"_s);
        QTRY_VERIFY(back->opacity() == 1 && back->isEnabled());
        QVERIFY(findInStep(window, u"provider:apple"_s)->isVisible());
        QVERIFY(findInStep(window, u"provider:google"_s)->isVisible());
        QVERIFY(!findInStep(window, u"primaryAction"_s)->isVisible());
        QVERIFY2(window.colours() > 20, "signup");
        QTRY_VERIFY(window.shows(u"storyVisual:anyApp"_s));
        window.view->grabWindow().save(QDir::temp().filePath(u"onboarding-signup-still-visual.png"_s));

        window.click(u"backButton"_s);
        QCOMPARE(window.vm()->currentStep(), Step::tone);
        QVERIFY(window.vm()->lastNavigationWasBack());
    }

    void stepsEnterFromTheSideOfTravel_data()
    {
        QTest::addColumn<bool>("backward");
        QTest::addColumn<bool>("reduceMotion");
        QTest::addColumn<int>("sign");
        QTest::newRow("forward") << false << false << 1;
        QTest::newRow("backward") << true << false << -1;
        QTest::newRow("reduced motion") << false << true << 0;
    }
    void stepsEnterFromTheSideOfTravel()
    {
        QFETCH(bool, backward);
        QFETCH(bool, reduceMotion);
        QFETCH(int, sign);
        FlowWindow window;
        window.environment.setReduceMotion(reduceMotion);
        QVERIFY(window.load());
        window.vm()->advance();
        window.vm()->advance();
        QTRY_COMPARE(shownStep(window), u"step:tone"_s);
        if (backward)
            window.vm()->back();
        else
            window.vm()->advance();
        const QString entering = backward ? u"step:language"_s : u"step:signUp"_s;
        auto *stack = window.find(u"stepArea"_s)->childItems().constFirst();
        QQuickItem *item = stack->property("currentItem").value<QQuickItem *>();
        QVERIFY(item);
        QCOMPARE(item->objectName(), entering);
        const qreal startX = item->x();
        if (sign == 0)
            QCOMPARE(startX, 0.0);
        else
            QVERIFY2(startX * sign > 0, qPrintable(QString::number(startX)));
        QTRY_COMPARE(shownStep(window), entering);
        QCOMPARE(shownStepItem(window), item);
    }

    void progressBarJumpsBackOnly()
    {
        FlowWindow window;
        QVERIFY(window.load());
        for (int i = 0; i < 5; ++i)
            window.vm()->advance();
        QCOMPARE(window.vm()->currentStep(), Step::mode);
        QTRY_COMPARE(shownStep(window), u"step:mode"_s);

        window.click(u"segment:6"_s);
        QCOMPARE(window.vm()->currentStep(), Step::mode);
        window.click(u"segment:1"_s);
        QCOMPARE(window.vm()->currentStep(), Step::language);
        QVERIFY(window.vm()->lastNavigationWasBack());
        QTRY_COMPARE(shownStep(window), u"step:language"_s);
        QVERIFY2(window.colours() > 20, "language-after-jump");
    }

    void firstAppStepPicksAndWalksItsStages_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("side by side") << 1280;
        QTest::newRow("stacked") << 900;
    }
    void firstAppStepPicksAndWalksItsStages()
    {
        QFETCH(int, width);
        FlowWindow window;
        QFile entry(QDir(window.world.applicationsFolder.path()).filePath(u"org.example.Notes.desktop"_s));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Notes\nExec=notes\n");
        entry.close();
        QVERIFY(window.load(width));
        window.vm()->setCurrentStep(Step::firstApp);
        QTRY_COMPARE(shownStep(window), u"step:firstApp"_s);
        QVERIFY(!findInStep(window, u"primaryAction"_s)->isEnabled());
        QTRY_VERIFY(findInStep(window, u"appRow:org.example.Notes"_s));
        QVERIFY(findInStep(window, u"panelPlaceholder"_s)->isVisible());

        clickInStep(window, u"appRow:org.example.Notes"_s);
        QTRY_VERIFY(!findInStep(window, u"panelPlaceholder"_s)->isVisible());
        QVERIFY(!findInStep(window, u"appSearch"_s)->isEnabled());
        // A stage's header is read as a disclosure, open while its stage is the one shown.
        const auto opened = [&](int stage) {
            QAccessibleInterface *header = QAccessible::queryAccessibleInterface(
                findInStep(window, u"stageHeader:%1"_s.arg(stage)));
            if (!header || !header->state().expandable || header->state().expanded == header->state().collapsed)
                return -1;
            return int(header->state().expanded);
        };
        QCOMPARE(opened(0), 1);
        QCOMPARE(opened(1), 0);
        for (int stage = 1; stage <= 3; ++stage) {
            QTRY_VERIFY(findInStep(window, u"primaryAction"_s)->isEnabled());
            clickInStep(window, u"primaryAction"_s);
        }
        QTRY_COMPARE(opened(3), 1);
        QCOMPARE(opened(0), 0);
        QTRY_VERIFY(findInStep(window, u"sampleAction"_s));
        QCOMPARE(findInStep(window, u"sampleAction"_s)->property("text").toString(), u"Start recording"_s);
        QCOMPARE(findInStep(window, u"primaryAction"_s)->property("text").toString(), u"Save app setup"_s);
        QVERIFY(!findInStep(window, u"primaryAction"_s)->isEnabled());
        // The opened stage is brought into sight.
        QTRY_VERIFY(findInStep(window, u"shellScroll"_s)->property("contentY").toReal() > 100);
        QVERIFY2(window.colours() > 20, qPrintable(u"first-app-%1"_s.arg(width)));

        // The flow's Back walks the stages back, then closes the panel.
        for (int stage = 0; stage < 4; ++stage)
            window.click(u"backButton"_s);
        QTRY_VERIFY(findInStep(window, u"panelPlaceholder"_s)->isVisible());
        QCOMPARE(window.vm()->currentStep(), Step::firstApp);
        QVERIFY(findInStep(window, u"appSearch"_s)->isEnabled());
    }

    void firstAppStepSaysWhyItsListIsEmpty_data()
    {
        QTest::addColumn<bool>("withApplication");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        QTest::newRow("no application on the computer")
            << false << QString() << u"No applications found on this computer."_s;
        QTest::newRow("none matches the search") << true << u"zq"_s << u"No application matches \u201czq\u201d."_s;
        QTest::newRow("a match") << true << u"no"_s << QString();
    }
    void firstAppStepSaysWhyItsListIsEmpty()
    {
        QFETCH(bool, withApplication);
        QFETCH(QString, typed);
        QFETCH(QString, said);
        FlowWindow window;
        if (withApplication) {
            QFile entry(QDir(window.world.applicationsFolder.path()).filePath(u"org.example.Notes.desktop"_s));
            QVERIFY(entry.open(QIODevice::WriteOnly));
            entry.write("[Desktop Entry]\nType=Application\nName=Notes\nExec=notes\n");
            entry.close();
        }
        QVERIFY(window.load());
        window.vm()->setCurrentStep(Step::firstApp);
        QTRY_COMPARE(shownStep(window), u"step:firstApp"_s);
        if (withApplication)
            QTRY_VERIFY(findInStep(window, u"appRow:org.example.Notes"_s));
        if (!typed.isEmpty()) {
            clickInStep(window, u"appSearch"_s);
            for (const QChar letter : std::as_const(typed))
                QTest::keyClick(window.view.get(), letter.toLatin1());
        }
        const auto shownText = [&window]() -> QString {
            const QQuickItem *empty = findInStep(window, u"appListEmpty"_s);
            return empty && empty->isVisible() ? empty->property("text").toString() : QString();
        };
        QTRY_COMPARE(shownText(), said);
        QCOMPARE(bool(findInStep(window, u"appRow:org.example.Notes"_s)), said.isEmpty());
    }

    void progressBarKeepsTheCurrentStepCentred()
    {
        FlowWindow window;
        QVERIFY(window.load(520));
        auto *scroll = window.find(u"progressScroll"_s);
        QVERIFY(scroll);
        for (const int step : {4, 7, 1}) {
            window.vm()->setCurrentStep(Step(step));
            auto *segment = window.find(u"segment:%1"_s.arg(step));
            QVERIFY(segment);
            const auto centreOffset = [&] {
                const QPointF centre = segment->mapToItem(scroll, QPointF(segment->width() / 2, 0));
                return centre.x() - scroll->width() / 2;
            };
            const auto centred = [&] {
                const qreal contentX = scroll->property("contentX").toReal();
                const qreal maximum = scroll->property("contentWidth").toReal() - scroll->width();
                // Centred, unless the row's end stops it.
                return std::abs(centreOffset()) < 2 || (contentX <= 0.5 && centreOffset() < 0)
                    || (contentX >= maximum - 0.5 && centreOffset() > 0);
            };
            QTRY_VERIFY2(centred(), qPrintable(u"step %1 off by %2"_s.arg(step).arg(centreOffset())));
            // A side of the bar fades while the row runs on beyond it (past its inset), and only then.
            const qreal inset = window.find(u"progressBar"_s)->property("edgeInset").toReal();
            const auto *first = window.find(u"segment:0"_s);
            const auto *last = window.find(u"segment:%1"_s.arg(int(Step::firstApp)));
            const bool firstBeyond = first->mapToItem(scroll, QPointF(0, 0)).x() < inset - 0.5;
            const bool lastBeyond = last->mapToItem(scroll, QPointF(last->width(), 0)).x()
                > scroll->width() - inset + 0.5;
            QCOMPARE(window.find(u"leadingFade"_s)->isVisible(), firstBeyond);
            QCOMPARE(window.find(u"trailingFade"_s)->isVisible(), lastBeyond);
        }
        QVERIFY(scroll->property("contentWidth").toReal() > scroll->width());
    }

    void signUpWithoutABackendSaysWhatToSet()
    {
        FlowWindow window;
        window.world.account.missingBackend = {u"NOLVAR_BACKEND_URL"_s};
        QVERIFY(window.load());
        window.vm()->setCurrentStep(Step::signUp);
        QTRY_COMPARE(shownStep(window), u"step:signUp"_s);
        auto *notice = findInStep(window, u"backendMissing"_s);
        QVERIFY(notice && notice->isVisible());
        QVERIFY(notice->property("text").toString().contains(u"NOLVAR_WEB_AUTH_URL"_s));
        QVERIFY(!findInStep(window, u"providerButtons"_s)->isEnabled());
        clickInStep(window, u"provider:google"_s);
        QVERIFY(window.world.account.calls.isEmpty());
    }

    void signUpButtonsFollowThePhase()
    {
        FlowWindow window;
        QVERIFY(window.load());
        window.vm()->setCurrentStep(Step::signUp);
        QTRY_COMPARE(shownStep(window), u"step:signUp"_s);
        auto *buttons = findInStep(window, u"providerButtons"_s);
        QVERIFY(buttons);

        clickInStep(window, u"provider:google"_s);
        QCOMPARE(window.world.account.calls, QStringList{u"start:google"_s});
        QCOMPARE(buttons->opacity(), 0.55);
        QVERIFY(!buttons->isEnabled());
        QVERIFY(findInStep(window, u"signInSpinner"_s)->isVisible());
        QCOMPARE(findInStep(window, u"statusText"_s)->property("text").toString(), u"Opening your browser…"_s);
        QVERIFY2(window.colours() > 20, "signup-starting");

        window.world.account.setPhase({WebAuthPhase::Kind::WaitingInBrowser, {}});
        QCOMPARE(buttons->opacity(), 1.0);
        QVERIFY(findInStep(window, u"startOver"_s)->isVisible());

        window.world.account.setPhase(WebAuthPhase::failed(u"The browser sign-in was cancelled."_s));
        QCOMPARE(findInStep(window, u"statusText"_s)->property("text").toString(),
                 u"The browser sign-in was cancelled."_s);
        QVERIFY(!findInStep(window, u"startOver"_s)->isVisible());

        // The sign-in comes back: the flow leaves Sign Up once.
        UserAccount user;
        user.id = u"user-1"_s;
        user.email = u"ada@example.com"_s;
        window.world.account.setUser(user);
        window.world.account.setUsable(true);
        window.world.account.setPhase({WebAuthPhase::Kind::Success, {}});
        // The card shows who signed in before the flow moves on.
        QTRY_VERIFY(findInStep(window, u"signedInCard"_s)->isVisible());
        QVERIFY(window.colours() > 20);
        window.world.clock.advance(SignUpStepModel::signedInHoldMs);
        QCOMPARE(window.vm()->currentStep(), Step::learn);
        QTRY_COMPARE(shownStep(window), u"step:learn"_s);

        // Back on Sign Up the card shows.
        window.click(u"backButton"_s);
        QTRY_COMPARE(shownStep(window), u"step:signUp"_s);
        QVERIFY(findInStep(window, u"signedInCard"_s)->isVisible());
        QVERIFY(!findInStep(window, u"providerButtons"_s)->isVisible());
        QVERIFY2(window.colours() > 20, "signup-card");
        clickInStep(window, u"cardUseAnother"_s);
        QCOMPARE(window.world.account.calls.constLast(), u"signOut:keepData"_s);
        QTRY_VERIFY(findInStep(window, u"providerButtons"_s)->isVisible());
    }

    // A user who is already signed in passes Sign Up by themselves: the page on screen is the
    // step the flow is on, and the steps are reported in the order the user passes them.
    void aSignedInUserPassesSignUpToLearn()
    {
        FlowWindow window;
        UserAccount user;
        user.id = u"user-1"_s;
        user.email = u"ada@example.com"_s;
        window.world.account.setUser(user);
        window.world.account.setUsable(true);
        QVERIFY(window.load());
        window.vm()->setCurrentStep(Step::tone);
        QTRY_COMPARE(shownStep(window), u"step:tone"_s);
        window.world.analytics.events.clear();

        clickInStep(window, u"primaryAction"_s);
        QCOMPARE(window.vm()->currentStep(), Step::learn);
        QTRY_COMPARE(shownStep(window), u"step:learn"_s);
        QStringList viewed;
        for (const auto &event : window.world.analytics.events) {
            if (event.first == u"onboarding_step_viewed"_s)
                viewed << event.second.value(u"step"_s).toString();
        }
        QCOMPARE(viewed, (QStringList{u"signup"_s, u"learn"_s}));
    }

    void permissionsMoveOnOnceTheLastIsGranted()
    {
        FlowWindow window;
        QVERIFY(window.load());
        QTRY_COMPARE(shownStep(window), u"step:permissions"_s);
        QVERIFY(findInStep(window, u"limitedSetup"_s)->isVisible());
        window.world.probe.accessibility = true;
        window.world.permissions.forceRefresh();
        QCOMPARE(window.vm()->currentStep(), Step::language);
        QTRY_COMPARE(shownStep(window), u"step:language"_s);
        // The chips: English picked and primary when the desktop names no language Nolvar offers.
        QTRY_VERIFY(findInStep(window, u"language:en"_s));
        QVERIFY(findInStep(window, u"primaryBadge"_s)->isVisible());
        clickInStep(window, u"language:de"_s);
        QCOMPARE(findInStep(window, u"languageGrid"_s)->property("count").toInt(), 28);
    }

    void modeCardsSwitchHoldOrExplain()
    {
        FlowWindow window;
        QVERIFY(window.load());
        window.vm()->setCurrentStep(Step::mode);
        QTRY_COMPARE(shownStep(window), u"step:mode"_s);
        QVERIFY(findInStep(window, u"modeCard:keyboard"_s)->property("isSelected").toBool());
        QVERIFY(!findInStep(window, u"modeError"_s)->isVisible());

        // Refused: the controller's words, and the rows still missing.
        window.world.modes.refusal = u"Accessibility permission is required before switching dictation modes."_s;
        clickInStep(window, u"modeCard:wake_word"_s);
        QTRY_VERIFY(findInStep(window, u"modeError"_s)->isVisible());
        QCOMPARE(findInStep(window, u"modeErrorText"_s)->property("text").toString(), window.world.modes.refusal);
        QVERIFY(findInStep(window, u"modeCard:keyboard"_s)->property("isSelected").toBool());
        QVERIFY2(window.colours() > 20, "mode-refused");

        // Always On without a voiceprint, everything granted: held, with its banner.
        window.world.probe.accessibility = true;
        window.world.permissions.forceRefresh();
        window.world.modes.refusal.clear();
        clickInStep(window, u"modeCard:always_on"_s);
        QTRY_VERIFY(findInStep(window, u"pendingBanner"_s)->isVisible());
        QVERIFY(!findInStep(window, u"modeError"_s)->isVisible());
        QVERIFY(findInStep(window, u"modeCard:always_on"_s)->property("isSelected").toBool());
        QCOMPARE(window.vm()->pendingModeChoice(), AlwaysListenMode::AlwaysOn);
        QVERIFY2(window.colours() > 20, "mode-held");

        clickInStep(window, u"modeCard:wake_word"_s);
        QCOMPARE(window.world.modes.mode, AlwaysListenMode::WakeWord);
        QTRY_VERIFY(!findInStep(window, u"pendingBanner"_s)->isVisible());
        QVERIFY(findInStep(window, u"modeCard:wake_word"_s)->property("isSelected").toBool());
    }

    void learnPageFollowsTheLesson()
    {
        FlowWindow window;
        QVERIFY(window.load());
        window.vm()->setCurrentStep(Step::learn);
        QTRY_COMPARE(shownStep(window), u"step:learn"_s);
        QCOMPARE(findInStep(window, u"lessonProgress"_s)->property("text").toString(), u"1 / 3"_s);
        QVERIFY(findInStep(window, u"trackpadPracticeArea"_s)->isVisible());
        QVERIFY(!findInStep(window, u"lessonError"_s)->isVisible());
        QVERIFY2(window.colours() > 20, "learn-touchpad");

        // A refused start shows the lesson's error in the panel and under the message.
        window.world.tryIt.refusesStart = true;
        window.vm()->setLearnCompletedLessonIDList({u"trackpad"_s, u"wake"_s});
        window.vm()->setCurrentStep(Step::mode);
        QTRY_COMPARE(shownStep(window), u"step:mode"_s);
        window.vm()->setCurrentStep(Step::learn);
        QTRY_COMPARE(shownStep(window), u"step:learn"_s);
        QCOMPARE(findInStep(window, u"lessonProgress"_s)->property("text").toString(), u"3 / 3"_s);
        QCOMPARE(findInStep(window, u"demoHeadline"_s)->property("text").toString(), u"Armed for your voice"_s);
        clickInStep(window, u"primaryAction"_s);
        QTRY_VERIFY(findInStep(window, u"lessonError"_s)->isVisible());
        QVERIFY(findInStep(window, u"messageError"_s)->isVisible());
        QVERIFY(!findInStep(window, u"skipLesson"_s)->isVisible());
        QVERIFY2(window.colours() > 20, "learn-always-on-refused");
    }

    // A step that comes in holds the keyboard itself, and Tab goes on into it rather than back to
    // the header.
    void tabGoesIntoTheStepThatCameIn()
    {
        FlowWindow window;
        QVERIFY(window.load());
        window.view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window.view.get()));
        window.vm()->setCurrentStep(Step::tone);
        QTRY_COMPARE(shownStep(window), u"step:tone"_s);
        QTRY_COMPARE(window.view->activeFocusItem(), shownStepItem(window));
        QTest::keyClick(window.view.get(), Qt::Key_Tab);
        QCOMPARE(window.view->activeFocusItem(), findInStep(window, u"tone:casual"_s));
    }

    // What a screen reader hears of the onboarding's choices: each is a check box (the languages,
    // picked together) or a radio button (one of a kind), checked while picked, the primary
    // language saying so.
    void choicesTellWhetherTheyArePicked_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("unpicked");
        QTest::addColumn<int>("role");
        QTest::newRow("language") << int(Step::language) << u"language:en"_s << u"language:de"_s
                                  << int(QAccessible::CheckBox);
        QTest::newRow("tone") << int(Step::tone) << u"tone:casual"_s << u"tone:formal"_s
                              << int(QAccessible::RadioButton);
        QTest::newRow("mode") << int(Step::mode) << u"modeCard:keyboard"_s << u"modeCard:wake_word"_s
                              << int(QAccessible::RadioButton);
        QTest::newRow("first app") << int(Step::firstApp) << u"appRow:org.example.Notes"_s
                                   << u"appRow:org.example.Mail"_s << int(QAccessible::RadioButton);
    }
    void choicesTellWhetherTheyArePicked()
    {
        QFETCH(int, step);
        QFETCH(QString, picked);
        QFETCH(QString, unpicked);
        QFETCH(int, role);
        FlowWindow window;
        for (const auto &[id, name] :
             {std::pair{"org.example.Notes", "Notes"}, std::pair{"org.example.Mail", "Mail"}}) {
            QFile entry(QDir(window.world.applicationsFolder.path()).filePath(QString::fromLatin1(id) + u".desktop"_s));
            QVERIFY(entry.open(QIODevice::WriteOnly));
            entry.write("[Desktop Entry]\nType=Application\nName=" + QByteArray(name) + "\nExec=app\n");
        }
        QVERIFY(window.load());
        window.vm()->setCurrentStep(Step(step));
        QTRY_VERIFY(findInStep(window, picked) && findInStep(window, unpicked));
        if (Step(step) == Step::firstApp)
            clickInStep(window, picked);
        QAccessible::setActive(true);
        const auto heard = [&](const QString &name) {
            return QAccessible::queryAccessibleInterface(findInStep(window, name));
        };
        QTRY_VERIFY(heard(picked) && heard(picked)->state().checked);
        for (const QString &name : {picked, unpicked}) {
            QCOMPARE(int(heard(name)->role()), role);
            QVERIFY2(heard(name)->state().checkable, qPrintable(name));
        }
        QVERIFY(!heard(unpicked)->state().checked);
        if (Step(step) == Step::language) {
            QCOMPARE(heard(picked)->text(QAccessible::Description), u"PRIMARY"_s);
            QVERIFY(heard(unpicked)->text(QAccessible::Description).isEmpty());
        }
        // Picking the other one moves the state with it.
        clickInStep(window, unpicked);
        QTRY_VERIFY(heard(unpicked) && heard(unpicked)->state().checked);
        QCOMPARE(heard(picked)->state().checked, Step(step) == Step::language);
    }

    // A wake phrase that goes unheard: after a while the lesson says so and offers the skip, which
    // fits the window at either size and leads on to the last lesson.
    void learnPageOffersTheSkipForAnUnheardWakeWord_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1024x640") << QSize(1024, 640);
        QTest::newRow("1600x900") << QSize(1600, 900);
    }
    void learnPageOffersTheSkipForAnUnheardWakeWord()
    {
        QFETCH(QSize, size);
        FlowWindow window;
        QVERIFY(window.load(size.width()));
        window.view->resize(size);
        window.world.permissions.forceRefresh();
        window.vm()->setLearnCompletedLessonIDList({u"trackpad"_s});
        window.vm()->setCurrentStep(Step::learn);
        QTRY_COMPARE(shownStep(window), u"step:learn"_s);
        QCOMPARE(findInStep(window, u"lessonProgress"_s)->property("text").toString(), u"2 / 3"_s);
        QTRY_VERIFY(findInStep(window, u"primaryAction"_s)->isEnabled());
        QVERIFY(!findInStep(window, u"lessonError"_s)->isVisible());
        window.world.clock.advance(LearnStepModel::wakeUnheardSkipMs);
        QTRY_VERIFY(findInStep(window, u"lessonError"_s)->isVisible());
        QQuickItem *skip = findInStep(window, u"skipLesson"_s);
        QVERIFY(skip->isVisible());
        // Brought into view, even where the page has to scroll for it: within the part of the
        // step's column that shows above its footer.
        const auto inView = [&] {
            // A grab lays the scene out as it is drawn.
            window.view->grabWindow();
            const QQuickItem *column = findInStep(window, u"shellScroll"_s);
            const QRectF shown = column->mapRectToScene(QRectF(0, 0, column->width(), column->height()));
            return skip->height() > 0
                && shown.contains(skip->mapRectToScene(QRectF(0, 0, skip->width(), skip->height())));
        };
        QTRY_VERIFY(inView());
        // A reader hears what it does, and Tab reaches it with its ring.
        QAccessible::setActive(true);
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(skip);
        QCOMPARE(spoken->role(), QAccessible::Button);
        QCOMPARE(spoken->text(QAccessible::Name), u"Skip this mode for now"_s);
        window.view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window.view.get()));
        for (int presses = 0; presses < 40 && !skip->hasActiveFocus(); ++presses)
            QTest::keyClick(window.view.get(), Qt::Key_Tab);
        QVERIFY(skip->hasActiveFocus());
        QVERIFY(ringOf(skip) && ringOf(skip)->isVisible());
        window.view->grabWindow().save(
            QDir(qEnvironmentVariable("NOLVAR_SHOT_DIR", QDir::tempPath()))
                .filePath(u"onboarding-learn-wake-unheard-%1x%2.png"_s.arg(size.width()).arg(size.height())));
        clickInStep(window, u"skipLesson"_s);
        QTRY_COMPARE(findInStep(window, u"lessonProgress"_s)->property("text").toString(), u"3 / 3"_s);
        QVERIFY(window.world.samples.permissionSkippedLessonIDs().contains(u"wake"_s));
        QTRY_VERIFY(!findInStep(window, u"lessonError"_s)->isVisible());
    }

    // Every lesson's practice (the touchpad lesson's practice area, the spoken lessons' listener
    // status) shows with the phrase to say and the status row without scrolling, in a small window
    // as in a large one and in a language with longer or other words; the pictures are saved.
    void learnKeepsEachLessonsPracticeInSight_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        for (const char *language : {"en", "de", "ja"}) {
            for (const QSize size : {QSize(1024, 640), QSize(1600, 900)})
                QTest::newRow(
                    qPrintable(u"%1 %2x%3"_s.arg(QString::fromLatin1(language)).arg(size.width()).arg(size.height())))
                    << QString::fromLatin1(language) << size;
        }
    }
    void learnKeepsEachLessonsPracticeInSight()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        // Laid out as offscreen, where the pictures are taken.
        if (QGuiApplication::platformName() == u"xcb"_s)
            QSKIP("runs offscreen");
        InterfaceCatalogue catalogue(language);
        QVERIFY(catalogue.installed);
        FlowWindow window;
        window.environment.setReduceMotion(true);
        window.world.permissions.forceRefresh();
        QVERIFY(window.load(size.width()));
        // As the window stands on a screen of that size: within the window manager's frame, and
        // above the band the island keeps at the screen's foot.
        window.view->resize(size - QSize(0, windowFrameHeight));
        BottomClearance::set(*window.view, islandBand);
        const QStringList lessons{u"trackpad"_s, u"wake"_s, u"always_on"_s};
        for (qsizetype lesson = 0; lesson < lessons.size(); ++lesson) {
            // The step opens on the first lesson not done.
            window.vm()->setCurrentStep(Step::mode);
            QTRY_COMPARE(shownStep(window), u"step:mode"_s);
            window.vm()->setLearnCompletedLessonIDList(lessons.mid(0, lesson));
            window.vm()->setCurrentStep(Step::learn);
            QTRY_COMPARE(shownStep(window), u"step:learn"_s);
            QTRY_COMPARE(findInStep(window, u"lessonProgress"_s)->property("text").toString(),
                         u"%1 / 3"_s.arg(lesson + 1));
            const QString shot = u"onboarding-learn-%1-%2-%3x%4.png"_s.arg(language, lessons.at(lesson))
                                     .arg(size.width())
                                     .arg(size.height());
            window.view->grabWindow().save(
                QDir(qEnvironmentVariable("NOLVAR_SHOT_DIR", QDir::tempPath())).filePath(shot));
            const QStringList practice = lesson == 0 ? QStringList{u"trackpadPracticeArea"_s}
                                                     : QStringList{u"demoHeadline"_s, u"demoCaption"_s};
            for (const QString &name : practice + QStringList{u"lessonStatus"_s, u"lessonPrompt"_s}) {
                QQuickItem *item = findInStep(window, name);
                QVERIFY2(item && item->isVisible(), qPrintable(name));
                const QRectF shown = inSightUnscrolled(window, item);
                QVERIFY2(shown.height() >= item->height() - 0.5,
                         qPrintable(u"%1: %2 of %3 points in sight (%4)"_s.arg(name)
                                        .arg(shown.height())
                                        .arg(item->height())
                                        .arg(shot)));
            }
        }
    }

    void practicePageShowsThePolishedResult()
    {
        FlowWindow window;
        QVERIFY(window.load());
        window.vm()->setCurrentStep(Step::practice);
        QTRY_COMPARE(shownStep(window), u"step:practice"_s);
        QVERIFY(window.world.appState.onboardingRetoneActive());
        QVERIFY(findInStep(window, u"holdToTalk"_s)->isVisible());
        QVERIFY(!findInStep(window, u"tapToRecord"_s)->isVisible());
        QVERIFY(!findInStep(window, u"practiceResult"_s)->isVisible());
        QQuickItem *meter = findInStep(window, u"practiceLevelMeter"_s);
        QCOMPARE(meter->opacity(), 0.0);

        QQuickItem *hold = findInStep(window, u"holdToTalk"_s);
        const QPoint centre = hold->mapToScene(QPointF(hold->width() / 2, hold->height() / 2)).toPoint();
        QTest::mousePress(window.view.get(), Qt::LeftButton, {}, centre);
        QTRY_COMPARE(window.world.tryIt.starts.size(), 1);
        QCOMPARE(window.world.tryIt.starts[0].activationSource, u"onboarding_practice_hold"_s);
        window.world.appState.setDictationPhase(DictationPhase::listening(1.0, 0.5f));
        QTRY_COMPARE(meter->opacity(), 1.0);
        QTest::mouseRelease(window.view.get(), Qt::LeftButton, {}, centre);
        QTRY_COMPARE(window.world.tryIt.stops, 1);
        window.world.appState.setDictationPhase(DictationPhase::processing());
        window.world.samples.captureResult(u"ok so quick update"_s, u"Quick update: it's done."_s,
                                           u"onboarding_practice_hold"_s);
        QTRY_VERIFY(findInStep(window, u"practiceResult"_s)->isVisible());
        QCOMPARE(findInStep(window, u"polishedTitle"_s)->property("text").toString(), u"POLISHED · CASUAL"_s);
        QCOMPARE(findInStep(window, u"practiceResultText"_s)->property("text").toString(),
                 u"Quick update: it's done."_s);
        QVERIFY(!findInStep(window, u"holdToTalk"_s)->isVisible());
        QVERIFY2(window.colours() > 20, "practice-result");

        window.vm()->setCurrentStep(Step::firstApp);
        QTRY_COMPARE(shownStep(window), u"step:firstApp"_s);
        QVERIFY(!window.world.appState.onboardingRetoneActive());
    }

    // The keyboard mode's hotkey is a way to practise: the page counts its sample and shows its text.
    void practicePageCountsAHotkeyPractice()
    {
        FlowWindow window;
        QVERIFY(window.load());
        window.vm()->setCurrentStep(Step::practice);
        QTRY_COMPARE(shownStep(window), u"step:practice"_s);
        QQuickItem *count = findInStep(window, u"practiceSampleCount"_s);
        QCOMPARE(count->property("text").toString(), u"0/5 samples"_s);

        const QString hotkey = QString::fromLatin1(DictationCoordinator::hotkeySource);
        window.world.tryIt.source = hotkey;
        window.world.appState.setDictationPhase(DictationPhase::listening(1.0, 0.5f));
        window.world.finishTryIt(hotkey, u"ok so quick update"_s, u"Quick update: it's done."_s);
        QTRY_VERIFY(findInStep(window, u"practiceResult"_s)->isVisible());
        QCOMPARE(count->property("text").toString(), u"1/5 samples"_s);
        QCOMPARE(findInStep(window, u"practiceResultText"_s)->property("text").toString(),
                 u"Quick update: it's done."_s);
        QVERIFY(window.world.tryIt.starts.isEmpty());
    }

    // The hold button works from the keyboard too: Tab reaches it and Space held on it talks.
    void practiceHoldButtonTakesTheKeyboard()
    {
        FlowWindow window;
        QVERIFY(window.load());
        window.vm()->setCurrentStep(Step::practice);
        QTRY_COMPARE(shownStep(window), u"step:practice"_s);
        QQuickItem *hold = findInStep(window, u"holdToTalk"_s);
        QCOMPARE(hold->property("text").toString(), u"Hold to talk"_s);
        for (int presses = 0; presses < 40 && !hold->hasActiveFocus(); ++presses)
            QTest::keyClick(window.view.get(), Qt::Key_Tab);
        QVERIFY(hold->hasActiveFocus());
        QTest::keyPress(window.view.get(), Qt::Key_Space);
        QTRY_COMPARE(window.world.tryIt.starts.size(), 1);
        QCOMPARE(hold->property("text").toString(), u"Listening — keep talking…"_s);
        window.world.appState.setDictationPhase(DictationPhase::listening(1.0, 0.5f));
        QTest::keyRelease(window.view.get(), Qt::Key_Space);
        QTRY_COMPARE(window.world.tryIt.stops, 1);
    }

    void aReentryHasNoHeader()
    {
        FlowWindow window;
        window.world.setCompleted(true);
        // A computer that had a session: its loss is what brings the user back.
        window.world.settings.set(AccountSettings::hasSignedIn, true);
        QVERIFY(window.load());
        QCOMPARE(window.vm()->currentStep(), Step::signUp);
        QVERIFY(!window.shows(u"onboardingHeader"_s));
        QTRY_COMPARE(shownStep(window), u"step:signUp"_s);
        QCOMPARE(findInStep(window, u"shellTitle"_s)->property("text").toString(), u"Welcome back."_s);
        QVERIFY2(window.colours() > 20, "reentry");
    }

    // Opened before the keyring gave the session back, the window says what it waits for, not
    // that the session expired; once the keyring answers it says what it found.
    void aReentryBeforeTheKeyringAnswersSaysSo_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1024x640") << QSize(1024, 640);
        QTest::newRow("1600x900") << QSize(1600, 900);
    }
    void aReentryBeforeTheKeyringAnswersSaysSo()
    {
        QFETCH(QSize, size);
        FlowWindow window;
        window.world.setCompleted(true);
        window.world.settings.set(AccountSettings::hasSignedIn, true);
        window.world.account.setKnown(false);
        QVERIFY(window.load(size.width()));
        window.view->resize(size);
        QTRY_COMPARE(shownStep(window), u"step:signUp"_s);
        QTRY_COMPARE(findInStep(window, u"shellTitle"_s)->property("text").toString(), u"Waiting for your keyring."_s);
        // The picture of the window as resized, laid out at its new size.
        QTRY_COMPARE(window.view->size(), size);
        QTRY_COMPARE(window.view->rootObject()->size(), QSizeF(size));
        window.view->grabWindow();
        window.view->grabWindow().save(
            QDir(qEnvironmentVariable("NOLVAR_SHOT_DIR", QDir::tempPath()))
                .filePath(u"onboarding-waiting-for-keyring-%1x%2.png"_s.arg(size.width()).arg(size.height())));
        window.world.account.setKnown(true);
        QTRY_COMPARE(findInStep(window, u"shellTitle"_s)->property("text").toString(), u"Welcome back."_s);
    }
};

QTEST_MAIN(TestOnboardingViews)
#include "tst_onboarding_views.moc"
