// The companion window over the catalogues the application ships (compiled under :/i18n) and the
// services its views read: a new language relabels it in place and keeps the page, and closing
// it lets go of its engine until it opens again, with every picture it showed.
#include "App/Shell/CompanionWindow.h"
#include "Companion/CompanionWorld.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <memory>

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

    // A picture still on screen when the window goes, closed by the user or by the application
    // quitting over it, leaves nothing behind: the leak check at exit would find its texture.
    void picturesShowingGoWithTheWindow_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("cached");
        QTest::newRow("closed, uncached picture") << true << false;
        QTest::newRow("quit, uncached picture") << false << false;
        QTest::newRow("closed, cached picture") << true << true;
        QTest::newRow("quit, cached picture") << false << true;
    }
    void picturesShowingGoWithTheWindow()
    {
        QFETCH(bool, closed);
        QFETCH(bool, cached);
        CompanionWorld world;
        auto companion = std::make_unique<CompanionWindow>(world.localization);
        QSignalSpy released(companion.get(), &CompanionWindow::released);
        companion->open();
        QQuickWindow *window = companion->window();
        QQmlComponent component(qmlEngine(window));
        component.setData(u"import QtQuick\nImage { width: 240; height: 120; cache: %1;"
                          " source: \"qrc:/Nolvar/Onboarding/assets/OnboardingWake.png\" }"_s
                              .arg(cached ? u"true"_s : u"false"_s)
                              .toUtf8(),
                          QUrl());
        auto *picture = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(picture, qPrintable(component.errorString()));
        picture->setParent(window->contentItem());
        picture->setParentItem(window->contentItem());
        QCOMPARE(picture->property("sourceSize").toSize(), QSize(480, 240));
        // Drawn once, so the scene holds the picture's texture.
        QVERIFY(!window->grabWindow().isNull());

        if (closed) {
            window->close();
            QTRY_COMPARE(released.size(), 1);
        }
        companion.reset();
    }
};

QTEST_MAIN(TestCompanionWindow)
#include "tst_companion_window.moc"
