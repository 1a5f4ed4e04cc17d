// The companion root loaded from the real modules in a window: each body grabbed to a PNG, the
// overlay fading out, sidebar clicks changing the page, and a language change rebuilding the
// content while the route stays. Offscreen with the software scene graph, and under X11.
#include "CompanionWorld.h"
#include "support/BuildTree.h"

#include "DesignSystem/NolvarFonts.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdlib>
#include <QGuiApplication>
#include <QImage>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSet>
#include "support/qml/DesignSystem.h"
#include "support/qml/CompanionShared.h"
#include "support/qml/Companion.h"
#include "support/qml/CompanionSettings.h"
#include "support/qml/CompanionLibrary.h"
#include "support/qml/Onboarding.h"

using namespace Qt::StringLiterals;
using Mic = PermissionProbe::MicrophoneAuthorization;

namespace
{
// Every helper works on the one view. `find` starts again from the root object on each call, so a
// test gets the item that exists now and not one kept from before a page change. `load` has to
// succeed first, because the lookups begin at the root object it creates.
struct Window {
    QQuickView view;

    bool load() { return CompanionWorld::load(view, BuildTree::path(NOLVAR_COMPANION_ROOT_QML)); }
    [[nodiscard]] QQuickItem *find(const QString &name) const { return CompanionWorld::findItem(view.rootObject(), name); }
    [[nodiscard]] bool shows(const QString &name) const
    {
        // A missing item and a hidden one both answer false. A test that needs to know that a body
        // was destroyed asks for `!find(...)` instead of `!shows(...)`.
        const auto *item = find(name);
        return item && item->isVisible();
    }
    // Grabs the window to a PNG named after `body` and answers how many colours it holds.
    int grab(const QString &body)
    {
        const QImage picture = view.grabWindow();
        // The platform's name is part of the file name, so an offscreen run and an X11 run in the
        // same directory keep separate pictures.
        picture.save(u"companion-%1-%2.png"_s.arg(body, QGuiApplication::platformName()));
        QSet<QRgb> colours;
        // Reads every third pixel in both directions, about one in nine, which is enough to tell a
        // drawn body from a blank one. A window of one flat colour answers 1, while the callers
        // ask for more than 20.
        for (int y = 0; y < picture.height(); y += 3) {
            for (int x = 0; x < picture.width(); x += 3)
                colours.insert(picture.pixel(x, y));
        }
        return colours.size();
    }
    // Returns void because QVERIFY2 leaves through a bare `return`. That ends only this helper:
    // the failure is recorded and the calling test goes on to its next line.
    void click(const QString &name)
    {
        auto *item = find(name);
        QVERIFY2(item, qPrintable(name));
        // The press goes to a point in the window, not to the item, so whatever lies on top at
        // that point receives it. The overlay test depends on this.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&view, Qt::LeftButton, {}, centre.toPoint());
    }
};

// The names of the QML files an engine compiles.
class CompiledFiles final : public QQmlAbstractUrlInterceptor
{
public:
    // Hands each address back unchanged, so loading is not affected. Only the QmlFile type is
    // noted; module descriptions and scripts pass by unrecorded.
    QUrl intercept(const QUrl &url, DataType type) override
    {
        if (type == QmlFile)
            names.insert(url.fileName());
        return url;
    }
    // Bare file names without their directory, so files of the same name in two modules count as
    // one entry.
    QSet<QString> names;
};
}

class TestCompanionViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { NolvarFonts::registerBundled(); }

    // One window goes through all the bodies in turn, so each step also checks that the window
    // follows a change of state without being loaded again.
    void eachBodyIsDrawn()
    {
        CompanionWorld world;
        // Set before the window loads, so that onboarding is the first body it shows.
        world.session.setUsable(false);
        Window window;
        QVERIFY(window.load());
        QVERIFY(window.shows(u"onboardingBody"_s));
        QVERIFY(window.grab(u"onboarding"_s) > 20);

        world.session.setUsable(true);
        // The scripted answer has to be in place before the refresh that is meant to pick it up.
        world.probe.microphone = Mic::Denied;
        world.refreshPermissions();
        QTRY_VERIFY(window.shows(u"permissionGate"_s));
        // The body that was left has to be gone from the item tree, not merely hidden behind the
        // new one.
        QTRY_VERIFY(!window.find(u"onboardingBody"_s));
        QVERIFY(window.grab(u"gate"_s) > 20);

        world.probe.microphone = Mic::Authorized;
        world.watcher.forceRefresh();
        QTRY_VERIFY(window.shows(u"signedInLayout"_s));
        // Finding this item shows that the layout opened on the home page; further down, its
        // absence shows that the page was left.
        QVERIFY(window.find(u"totalWords"_s));
        QVERIFY(window.grab(u"layout-home"_s) > 20);

        world.appState.setRoute(AppRoute::settings);
        QTRY_VERIFY(window.shows(u"page:settings"_s));
        QTRY_VERIFY(!window.find(u"totalWords"_s));
        QVERIFY(window.grab(u"layout-settings"_s) > 20);

        // The build number is in place before the block is switched on, so it is already there
        // when the card appears.
        world.updates.minimumBuild = 240;
        world.updates.setBlocked(true);
        // Waits for full opacity, since a picture taken during the fade would show the card half
        // transparent.
        QTRY_COMPARE(window.find(u"overlayLayer"_s)->opacity(), 1.0);
        QVERIFY(window.shows(u"updateCard"_s));
        QVERIFY(window.grab(u"overlay"_s) > 20);
    }

    // The window compiles what it shows, not every page, the onboarding and the video player it
    // could show: that is most of its opening time and of the memory it holds while open.
    void compilesOnlyWhatItShows_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<AppRoute>("route");
        // File names, separated by spaces.
        QTest::addColumn<QString>("compiled");
        // A misspelt name here would pass unnoticed, because a file that does not exist is not
        // compiled either. For the same reason each piece of a split literal ends in a space:
        // without it two names would join into one that matches nothing.
        QTest::addColumn<QString>("notCompiled");
        QTest::newRow("home") << true << AppRoute::home << u"HomeView.qml RightRailView.qml"_s
                              << u"OnboardingFlowView.qml SettingsRootView.qml DictionaryListView.qml "
                                 "SnippetsListView.qml AppsPane.qml InsightsView.qml CommandsView.qml "
                                 "LoopingVideoView.qml"_s;
        // Settings opens on its activation pane, so even the other panes of the page on show must
        // stay uncompiled.
        QTest::newRow("settings") << true << AppRoute::settings << u"SettingsRootView.qml ActivationPane.qml"_s
                                  << u"HomeView.qml OnboardingFlowView.qml DictionaryListView.qml VoiceLabPane.qml "
                                     "AccountPane.qml"_s;
        // The route is home here as well, yet HomeView.qml must not be compiled: being signed out
        // decides the body before the route does.
        QTest::newRow("signed out") << false << AppRoute::home << u"OnboardingFlowView.qml"_s
                                    << u"HomeView.qml SettingsRootView.qml"_s;
    }
    void compilesOnlyWhatItShows()
    {
        QFETCH(bool, signedIn);
        QFETCH(AppRoute, route);
        QFETCH(QString, compiled);
        QFETCH(QString, notCompiled);
        CompanionWorld world;
        world.session.setUsable(signedIn);
        world.appState.setRoute(route);
        Window window;
        CompiledFiles files;
        // Added before `load`, because the files to be recorded are compiled while the root loads.
        window.view.engine()->addUrlInterceptor(&files);
        QVERIFY(window.load());
        for (const QString &name : compiled.split(u' '))
            QVERIFY2(files.names.contains(name), qPrintable(name));
        for (const QString &name : notCompiled.split(u' '))
            QVERIFY2(!files.names.contains(name), qPrintable(name));
        // `files` is declared after `window` and so is destroyed before it. Taking it out here
        // means the engine no longer points to it while the window is being torn down.
        window.view.engine()->removeUrlInterceptor(&files);
    }

    void overlayFadesOutOverAQuarterSecond()
    {
        CompanionWorld world;
        // Blocked before loading, so the overlay is already up in the window's first state and no
        // fade-in has to be waited for.
        world.updates.setBlocked(true);
        Window window;
        QVERIFY(window.load());
        auto *layer = window.find(u"overlayLayer"_s);
        QVERIFY(layer && layer->isVisible());
        // Clicks on the card's backdrop never reach the sidebar beneath it.
        window.click(u"nav:dictionary"_s);
        // The click did find the sidebar entry, or the helper would have recorded a failure. An
        // unchanged route therefore means that the overlay took the press.
        QCOMPARE(world.appState.route(), AppRoute::home);

        QElapsedTimer fading;
        fading.start();
        world.updates.setBlocked(false);
        // Straight after the block is lifted the layer still has to be visible; a layer hidden in
        // the same call would have skipped the fade.
        QVERIFY(layer->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!layer->isVisible(), 2000);
        // The lower bound of 200 ms leaves some room under the quarter second for timer steps, and
        // the 2000 ms above leaves room for a slow machine.
        QVERIFY2(fading.elapsed() >= 200, qPrintable(QString::number(fading.elapsed())));
        QTRY_VERIFY(!window.find(u"updateCard"_s));
        // The body under it is unchanged.
        QVERIFY(window.shows(u"signedInLayout"_s));
    }

    void sidebarClicksChangeThePage()
    {
        CompanionWorld world;
        Window window;
        QVERIFY(window.load());
        QVERIFY(window.find(u"totalWords"_s));
        window.click(u"nav:dictionary"_s);
        // The route has changed by the time the click returns, so it is compared at once. The page
        // that follows it may need turns of the event loop and is waited for.
        QCOMPARE(world.appState.route(), AppRoute::dictionary);
        QTRY_VERIFY(window.shows(u"page:dictionary"_s));
        QVERIFY(window.find(u"dictionaryEntries"_s));
        QTRY_VERIFY(!window.find(u"totalWords"_s));
        window.click(u"nav:settings"_s);
        QCOMPARE(world.appState.route(), AppRoute::settings);
        window.click(u"updateRow"_s);
        QCOMPARE(world.updates.checks, 1);
        // Each mark names the route left and the route entered, so the two together also prove the
        // order of the clicks.
        QVERIFY(world.traceMessages().contains(u"\u2022 Route: home \u2192 dictionary"_s));
        QVERIFY(world.traceMessages().contains(u"\u2022 Route: dictionary \u2192 settings"_s));
    }

    void languageChangeRebuildsTheContentAndKeepsTheRoute()
    {
        CompanionWorld world;
        world.appState.setRoute(AppRoute::snippets);
        Window window;
        QVERIFY(window.load());
        QObject *before = window.find(u"signedInLayout"_s);
        QVERIFY(before);
        // A QPointer becomes null when its object is destroyed. Null therefore proves that the old
        // content was deleted and not reused, which a plain pointer could not tell.
        QPointer<QObject> watched(before);
        world.localization.selectLanguage(u"de"_s);
        QTRY_VERIFY(watched.isNull());
        QVERIFY(window.shows(u"signedInLayout"_s));
        QCOMPARE(world.appState.route(), AppRoute::snippets);
        QVERIFY(window.shows(u"page:snippets"_s));
        QVERIFY(window.find(u"snippetSearch"_s));
        // No route mark for a rebuild.
        QVERIFY(world.traceMessages().filter(u"Route:"_s).isEmpty());
    }

    void ambientParticlesFollowTheSetting()
    {
        CompanionWorld world;
        Window window;
        QVERIFY(window.load());
        auto *particles = window.find(u"particles"_s);
        QVERIFY(particles);
        QVERIFY(!particles->property("active").toBool());
        world.settings.set(CompanionSettings::ambientBackdropEnabled, true);
        // Read without waiting: the property has to follow the setting within the same call.
        QVERIFY(particles->property("active").toBool());
    }

    // The try-out card's glow spreads from its top-trailing corner but stays inside the rounded
    // corner: the corner's outside is the page behind the card.
    void tryDictationGlowStaysInsideTheCardsCorner()
    {
        CompanionWorld world;
        Window window;
        // Makes the root item take the view's size, so the 976 by 640 set next reaches the page's
        // layout.
        window.view.setResizeMode(QQuickView::SizeRootObjectToView);
        window.view.resize(976, 640);
        QVERIFY(window.load());
        QTRY_VERIFY(window.shows(u"tryDictationCard"_s));
        QTest::qWait(300);
        const QQuickItem *card = window.find(u"tryDictationCard"_s);
        const QImage picture = window.view.grabWindow();
        picture.save(u"companion-try-dictation-corner-%1.png"_s.arg(QGuiApplication::platformName()));
        // Two pixels in from the right and top edges is inside the card's rectangle but outside
        // its rounded corner. With a radius of 12, say, the point lies 10 across and 10 up from
        // the arc's centre, a distance of about 14.1.
        const QPoint corner = card->mapToScene(QPointF(card->width() - 2, 2)).toPoint();
        const QPoint beside = card->mapToScene(QPointF(card->width() + 6, 2)).toPoint();
        const QColor inCorner = picture.pixelColor(corner);
        const QColor page = picture.pixelColor(beside);
        // The largest difference of the three channels. For #101010 against #141210 the
        // differences are 4, 2 and 0, giving 4, which is within the 8 allowed.
        const int difference = std::max({std::abs(inCorner.red() - page.red()), std::abs(inCorner.green() - page.green()),
                                         std::abs(inCorner.blue() - page.blue())});
        QVERIFY2(difference <= 8, qPrintable(u"corner %1, page %2"_s.arg(inCorner.name(), page.name())));
    }

    // The empty-state card shows its button only with both a label and an action; the search
    // field swaps its key cap for a clear button while it holds text, spaces included.
    void sharedWidgets()
    {
        CompanionWorld world;
        QQuickView view;
        // The import path has to be known before `setSource`, which resolves the imports as it
        // loads the file.
        view.engine()->addImportPath(u"qrc:/"_s);
        view.setSource(QUrl::fromLocalFile(BuildTree::path(NOLVAR_COMPANION_WIDGETS_QML)));
        QCOMPARE(view.status(), QQuickView::Ready);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QQuickItem *root = view.rootObject();
        // All three cards name their button `heroCta`, so the card is looked up first and the
        // button only inside it.
        const auto cta = [root](const QString &card) {
            return CompanionWorld::findItem(CompanionWorld::findItem(root, card), u"heroCta"_s);
        };
        QVERIFY(cta(u"withCta"_s)->isVisible());
        QVERIFY(!cta(u"titleOnly"_s)->isVisible());
        QVERIFY(!cta(u"actionOnly"_s)->isVisible());
        // A hidden button must take up no room either, so the card without one is shorter.
        QVERIFY(CompanionWorld::findItem(root, u"titleOnly"_s)->height()
                < CompanionWorld::findItem(root, u"withCta"_s)->height());
        auto *button = cta(u"withCta"_s);
        QTest::mouseClick(&view, Qt::LeftButton, {},
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QCOMPARE(root->property("ctaRuns").toInt(), 1);
        // A long body wraps within 420 points.
        QVERIFY(CompanionWorld::findItem(CompanionWorld::findItem(root, u"withCta"_s), u"heroBody"_s)->width() <= 420);

        QQuickItem *search = CompanionWorld::findItem(root, u"search"_s);
        QQuickItem *key = CompanionWorld::findItem(search, u"searchKey"_s);
        QQuickItem *clear = CompanionWorld::findItem(search, u"searchClear"_s);
        QQuickItem *input = CompanionWorld::findItem(search, u"searchInput"_s);
        QCOMPARE(key->property("text").toString(), u"Ctrl F"_s);
        QVERIFY(key->isVisible() && !clear->isVisible());
        // Key events go to the item with focus, so without this the space would not reach the
        // field.
        input->forceActiveFocus();
        QTest::keyClick(&view, Qt::Key_Space);
        // One space counts as a query. Trimming it would leave the query empty and keep the key
        // cap on show.
        QCOMPARE(search->property("query").toString(), u" "_s);
        QVERIFY(!key->isVisible() && clear->isVisible());
        QTest::mouseClick(&view, Qt::LeftButton, {},
                          clear->mapToScene(QPointF(clear->width() / 2, clear->height() / 2)).toPoint());
        QCOMPARE(search->property("query").toString(), QString());
        QVERIFY(key->isVisible() && !clear->isVisible());
        // The field's own text is checked besides the query, as clearing only one of them would
        // leave the two apart.
        QCOMPARE(input->property("text").toString(), QString());
    }
};

// Supplies `main`, which runs the private slots as tests, once for each row where a slot has a
// `_data` partner. The generated .moc is included below because the Q_OBJECT class is defined in
// this source file.
QTEST_MAIN(TestCompanionViews)
#include "tst_companion_views.moc"
