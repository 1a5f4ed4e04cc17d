// The companion window over the catalogues the application ships (compiled under :/i18n) and the
// services its views read: a new language relabels it in place and keeps the page, and closing
// it lets go of its engine until it opens again.
#include "App/Shell/CompanionWindow.h"
#include "Companion/CompanionWorld.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

class TestCompanionWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void relabelsAndKeepsThePageWhenTheLanguageChanges()
    {
        CompanionWorld world;
        world.appState.setRoute(AppRoute::dictionary);
        CompanionWindow companion(world.localization);

        QQuickWindow *window = companion.window();
        QVERIFY(window);
        QCOMPARE(window->objectName(), QString::fromLatin1(CompanionWindow::identifier));
        const auto label = [window] { return CompanionWorld::findItem(window->contentItem(), u"label:dictionary"_s); };
        QVERIFY(label());
        QCOMPARE(label()->property("text").toString(), u"Dictionary"_s);
        window->setWidth(900);

        world.localization.selectLanguage(u"de"_s);
        QTRY_COMPARE(label()->property("text").toString(), u"W\u00f6rterbuch"_s);
        // The same window and page: the content is rebuilt inside it.
        QCOMPARE(companion.window(), window);
        QCOMPARE(window->width(), 900);
        QCOMPARE(world.appState.route(), AppRoute::dictionary);
        QVERIFY(CompanionWorld::findItem(window->contentItem(), u"page:dictionary"_s));

        // A language without a catalogue falls back to the English texts.
        world.localization.selectLanguage(u"ko"_s);
        QTRY_COMPARE(label()->property("text").toString(), u"Dictionary"_s);
    }

    void closingLetsGoOfTheEngine()
    {
        CompanionWorld world;
        CompanionWindow companion(world.localization);
        QSignalSpy released(&companion, &CompanionWindow::released);
        companion.open();
        QVERIFY(companion.window()->isVisible());
        world.appState.setRoute(AppRoute::settings);

        companion.window()->close();
        QTRY_COMPARE(released.size(), 1);
        QVERIFY(!companion.isLoaded());

        // Opening again builds a new window on the page the app state holds.
        companion.open();
        QVERIFY(companion.isLoaded());
        QTRY_VERIFY(CompanionWorld::findItem(companion.window()->contentItem(), u"page:settings"_s));
    }
};

QTEST_MAIN(TestCompanionWindow)
#include "tst_companion_window.moc"
