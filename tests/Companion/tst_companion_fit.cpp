// Every page of the companion window, and the sheets it opens, at the sizes the window takes on
// a 1024x640 and a 1600x900 screen: each picture is saved beside the test, no control lies
// outside the window, no text lies over a step's primary button, and the text fields are the
// design system's.
#include "CompanionFit.h"
#include "CompanionWorld.h"
#include "Companion/CompanionWindowPlacement.h"
#include "Companion/Settings/SettingsPane.h"
#include "Companion/Settings/SettingsPaneSettings.h"
#include "Core/OnboardingStep.h"
#include "support/BuildTree.h"
#include "support/SceneAtRest.h"

#include "DesignSystem/NolvarFonts.h"

#include <QDir>
#include <QQuickView>
#include "support/qml/Companion.h"
#include "support/qml/CompanionLibrary.h"
#include "support/qml/CompanionSettings.h"
#include "support/qml/CompanionShared.h"
#include "support/qml/DesignSystem.h"
#include "support/qml/Onboarding.h"

using namespace Qt::StringLiterals;

namespace
{
QSize windowOn(QSize screen)
{
    return CompanionWindowPlacement::place(QRect(), {QRect(QPoint(0, 0), screen)}).size();
}

// An editor sheet's title, Cancel and Save that are shown but not in sight without scrolling:
// inside a scrolling area, or outside the window.
QStringList sheetFramesOutOfSight(QQuickView &view)
{
    QStringList hidden;
    const QRectF window(0, 0, view.width(), view.height());
    for (const QString &name : {u"editorTitle"_s, u"editorCancel"_s, u"editorSave"_s}) {
        const QQuickItem *item = CompanionWorld::findItem(view.contentItem(), name);
        if (!item || !item->isVisible())
            continue;
        const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (ScrollReach::areaAbove(item) || !window.contains(rect))
            hidden << CompanionFit::describe(item, rect);
    }
    return hidden;
}
}

class TestCompanionFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { NolvarFonts::registerBundled(); }

    void everyControlLiesInsideTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("route");
        // What is opened on the page, in order: {"object", "property", "value"}, the object named
        // by its object name ("" for the page itself), the property a path through its properties.
        QTest::addColumn<QVariantList>("steps");
        const auto step = [](const QString &object, const QString &property, const QVariant &value) {
            return QVariantMap{{u"object"_s, object}, {u"property"_s, property}, {u"value"_s, value}};
        };
        const int learnStep = int(OnboardingStep::learn);
        const int modeStep = int(OnboardingStep::mode);
        const QVariantList snippetEditor{step({}, u"editing"_s, u"create"_s)};
        const QList<QPair<QString, QVariantList>> sheets{
            {u"dictionary editor"_s, {step({}, u"editing"_s, u"create"_s)}},
            {u"dictionary editor advanced"_s,
             {step({}, u"editing"_s, u"create"_s), step(u"editorSheet"_s, u"editor.advancedExpanded"_s, true)}},
            {u"dictionary import"_s, {step({}, u"importPresented"_s, true)}},
            {u"snippets editor"_s, snippetEditor},
            {u"snippets editor variables"_s,
             snippetEditor + QVariantList{step(u"snippetEditorSheet"_s, u"variablesOpen"_s, true)}},
            {u"snippets editor scope"_s,
             snippetEditor + QVariantList{step(u"snippetEditorSheet"_s, u"editor.scopeExpanded"_s, true)}},
            {u"snippets import"_s, {step({}, u"importPresented"_s, true)}},
        };
        const QList<QSize> screens{{1024, 640}, {1600, 900}};
        for (const QSize screen : screens) {
            const QSize size = windowOn(screen);
            const QString at = u"%1x%2 "_s.arg(screen.width()).arg(screen.height());
            for (const AppRoute route : AppRoutes::all()) {
                const QString raw = AppRoutes::rawValue(route);
                QTest::newRow(qPrintable(at + raw)) << size << raw << QVariantList();
            }
            // Each settings pane the sidebar offers, its route written "settings/<pane>".
            for (const SettingsPane pane : SettingsPanes::userVisible()) {
                const QString raw = SettingsPanes::rawValue(pane);
                QTest::newRow(qPrintable(at + u"settings "_s + raw)) << size << u"settings/"_s + raw << QVariantList();
            }
            for (const auto &[name, steps] : sheets)
                QTest::newRow(qPrintable(at + name)) << size << name.section(u' ', 0, 0) << steps;
            QTest::newRow(qPrintable(at + u"onboarding"_s)) << size << QString() << QVariantList();
            QTest::newRow(qPrintable(at + u"onboarding learn"_s))
                << size << QString() << QVariantList{step({}, u"vm.currentStep"_s, learnStep)};
            const QList<QPair<QString, OnboardingStep>> steps{
                {u"language"_s, OnboardingStep::language}, {u"tone"_s, OnboardingStep::tone},
                {u"sign-up"_s, OnboardingStep::signUp},    {u"mode"_s, OnboardingStep::mode},
                {u"practice"_s, OnboardingStep::practice}, {u"first-app"_s, OnboardingStep::firstApp}};
            for (const auto &[name, onboardingStep] : steps)
                QTest::newRow(qPrintable(at + u"onboarding "_s + name))
                    << size << QString() << QVariantList{step({}, u"vm.currentStep"_s, int(onboardingStep))};
            QTest::newRow(qPrintable(at + u"onboarding mode always-on held"_s))
                << size << QString()
                << QVariantList{step({}, u"vm.pendingModeChoice"_s, u"always_on"_s),
                                step({}, u"vm.currentStep"_s, modeStep)};
        }
        // A window a little wider than its minimum, where the home page's cards are at their
        // narrowest beside the rail.
        QTest::newRow("976x640 home") << QSize(976, 640) << u"home"_s << QVariantList();
    }
    void everyControlLiesInsideTheWindow()
    {
        QFETCH(QSize, size);
        QFETCH(QString, route);
        QFETCH(QVariantList, steps);
        CompanionWorld world;
        const QString pane = route.section(u'/', 1);
        route = route.section(u'/', 0, 0);
        if (!pane.isEmpty())
            world.settings.set(SettingsPaneSettings::selectedPane, pane);
        if (route.isEmpty())
            world.settings.set(CompanionSettings::onboardingCompleted, false);
        else
            world.appState.setRoute(*AppRoutes::fromRaw(route));
        QQuickView view;
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(size);
        QVERIFY(CompanionWorld::load(view, BuildTree::path(NOLVAR_COMPANION_ROOT_QML)));
        const QString pageName = route.isEmpty() ? u"onboardingBody"_s : u"page:"_s + route;
        QTRY_VERIFY(CompanionWorld::findItem(view.rootObject(), pageName));
        QQuickItem *loader = CompanionWorld::findItem(view.rootObject(), pageName);
        if (!pane.isEmpty())
            QTRY_VERIFY2(CompanionWorld::findItem(view.rootObject(), u"pane:"_s + pane), qPrintable(pane));
        for (const QVariant &entry : steps) {
            const QVariantMap opening = entry.toMap();
            const QString name = opening.value(u"object"_s).toString();
            // A page's loader holds the page; the onboarding is the page itself.
            QObject *page = route.isEmpty() ? loader : loader->property("item").value<QObject *>();
            QVERIFY(page);
            QObject *target = nullptr;
            QTRY_VERIFY2((target = name.isEmpty() ? page : page->findChild<QObject *>(name)), qPrintable(name));
            QStringList path = opening.value(u"property"_s).toString().split(u'.');
            const QString property = path.takeLast();
            for (const QString &hop : std::as_const(path))
                target = target->property(qPrintable(hop)).value<QObject *>();
            QVERIFY(target && target->setProperty(qPrintable(property), opening.value(u"value"_s)));
        }
        // Sheets, popovers and steps ease in: the controls are measured where they come to rest,
        // which on a busy X server can take longer than the easing's own time.
        (void)SceneAtRest::wait(view);
        (void)QTest::qWaitFor([&view] { return CompanionFit::controlsOutside(view).isEmpty(); }, 3000);
        const QString file = QDir::temp().filePath(
            u"fit-%1.png"_s.arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-')));
        view.grabWindow().save(file);
        const QStringList outside = CompanionFit::controlsOutside(view);
        QVERIFY2(outside.isEmpty(), qPrintable(file + u": "_s + outside.join(u"; "_s)));
        const QStringList covering = CompanionFit::textsOver(view, u"primaryAction"_s);
        QVERIFY2(covering.isEmpty(), qPrintable(file + u": "_s + covering.join(u"; "_s)));
        const QStringList outOfSight = sheetFramesOutOfSight(view);
        QVERIFY2(outOfSight.isEmpty(), qPrintable(file + u": "_s + outOfSight.join(u"; "_s)));
        const QStringList cut = CompanionFit::cutBeforeScrolling(view, u"modeTitle"_s);
        QVERIFY2(cut.isEmpty(), qPrintable(file + u": "_s + cut.join(u"; "_s)));
        const QStringList ownFields = CompanionFit::fieldsOfTheirOwn(view);
        QVERIFY2(ownFields.isEmpty(), qPrintable(file + u": "_s + ownFields.join(u"; "_s)));
    }
};

QTEST_MAIN(TestCompanionFit)
#include "tst_companion_fit.moc"
