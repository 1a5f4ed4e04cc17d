// The companion window over the catalogues the application ships (compiled under :/i18n) and the
// services its views read: a new language relabels it in place and keeps the page, and closing
// it lets go of its engine until it opens again, with every picture it showed and the backdrop's
// looping clip.
#include "App/Shell/CompanionWindow.h"
#include "Companion/CompanionWindowPlacement.h"
#include "Companion/Shared/CompanionSettings.h"
#include "Companion/CompanionWorld.h"
#include "DesignSystem/VideoResources.h"
#include "support/BuildTree.h"

#include <QDir>
#include <QGuiApplication>
#include <QMediaPlayer>
#include <QPointer>
#include <QQmlComponent>
#include <QScreen>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtGui/private/qfont_p.h>

#include <memory>

using namespace Qt::StringLiterals;

class TestCompanionWindow : public QObject
{
    Q_OBJECT

    // The brand clip as installed in the user's data folder `data`, named there for this process.
    static void installBackdropClip(const QTemporaryDir &data)
    {
        QVERIFY(QDir(data.path()).mkpath(u"nolvar/videos"_s));
        QVERIFY(QFile::copy(QDir(BuildTree::path(NOLVAR_CLIPS_FOLDER)).filePath(u"nolvar-wave.mp4"_s),
                            data.filePath(u"nolvar/videos/nolvar-wave.mp4"_s)));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    }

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

        // And back: English again, in the same window.
        world.localization.selectLanguage(u"en"_s);
        QTRY_COMPARE(label()->property("text").toString(), u"Dictionary"_s);
        QCOMPARE(companion.window(), window);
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
        // Nor does it keep the faces its pages drew.
        QVERIFY(QFontCache::instance()->engineCache.isEmpty());

        // Opening again builds a new window on the page the app state holds.
        companion.open();
        QVERIFY(companion.isLoaded());
        QTRY_VERIFY(CompanionWorld::findItem(companion.window()->contentItem(), u"page:settings"_s));
    }

    // The brand clip plays behind the window, faintly, where the window draws video; when the window
    // goes, its player goes with it.
    void theBackdropClipPlaysUntilTheWindowGoes()
    {
        if (qEnvironmentVariableIsEmpty("NOLVAR_TEST_BACKDROP_VIDEO"))
            QSKIP("runs on its own, as tst_companion_window_backdrop_video");
        QVERIFY(VideoResources::canShowVideo());
        QTemporaryDir data;
        installBackdropClip(data);
        CompanionWorld world;
        CompanionWindow companion(world.localization);
        QSignalSpy released(&companion, &CompanionWindow::released);
        companion.open();
        QQuickItem *backdrop = CompanionWorld::findItem(companion.window()->contentItem(), u"video"_s);
        QVERIFY(backdrop);
        QCOMPARE(backdrop->opacity(), 0.2);
        QQuickItem *view = nullptr;
        QTRY_VERIFY((view = backdrop->property("item").value<QQuickItem *>()));
        QPointer<QMediaPlayer> player = view->property("player").value<QMediaPlayer *>();
        QVERIFY(player);
        // How the clip decodes and loops is the looping view's own test; on a busy machine the
        // backend's video sink may give up on a window still drawing its first frames in software.
        QVERIFY(player->source().toString().endsWith(u"nolvar-wave.mp4"_s));
        QTRY_COMPARE_WITH_TIMEOUT(player->playbackState(), QMediaPlayer::PlayingState, 10000);

        companion.window()->close();
        QTRY_COMPARE(released.size(), 1);
        QVERIFY(player.isNull());

        qunsetenv("XDG_DATA_HOME");
    }

    // Where the application chose Qt's software scene graph (for a display without direct
    // rendering) before any window, which draws no video, the backdrop stays still: no player.
    void aSoftwareSceneGraphPlaysNoBackdrop()
    {
        if (qEnvironmentVariableIsEmpty("NOLVAR_TEST_BACKDROP_VIDEO"))
            QSKIP("runs on its own, as tst_companion_window_software_backdrop");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QVERIFY(!VideoResources::canShowVideo());
        QTemporaryDir data;
        installBackdropClip(data);
        CompanionWorld world;
        CompanionWindow companion(world.localization);
        companion.open();
        QQuickItem *backdrop = CompanionWorld::findItem(companion.window()->contentItem(), u"video"_s);
        QVERIFY(backdrop);
        QVERIFY(!backdrop->property("item").value<QQuickItem *>());
        qunsetenv("XDG_DATA_HOME");
    }

    // Screens are given by their free areas (what panels leave), the primary first.
    void placement_data()
    {
        QTest::addColumn<QRect>("kept");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("placed");
        const QRect wide(0, 0, 1600, 900);
        QTest::newRow("first launch, room for the default size")
            << QRect() << QList<QRect>{wide} << QRect(130, 68, 1340, 780);
        QTest::newRow("first launch, 1280x720 with a top panel")
            << QRect() << QList<QRect>{QRect(0, 32, 1280, 688)} << QRect(24, 72, 1232, 624);
        QTest::newRow("first launch, 1024x640")
            << QRect() << QList<QRect>{QRect(0, 0, 1024, 640)} << QRect(24, 40, 976, 576);
        QTest::newRow("first launch, a screen below the minimum")
            << QRect() << QList<QRect>{QRect(0, 0, 800, 500)} << QRect(24, 40, 960, 560);
        QTest::newRow("kept on the second screen")
            << QRect(1700, 100, 1000, 700) << QList<QRect>{wide, QRect(1600, 0, 1920, 1080)}
            << QRect(1700, 100, 1000, 700);
        QTest::newRow("kept on a screen that has gone")
            << QRect(1700, 100, 1000, 700) << QList<QRect>{wide} << QRect(130, 68, 1340, 780);
        QTest::newRow("kept larger than the screen has become")
            << QRect(10, 10, 1500, 850) << QList<QRect>{QRect(0, 0, 1280, 720)} << QRect(24, 40, 1232, 656);
        QTest::newRow("kept hanging over the screen's edge")
            << QRect(1000, 300, 1000, 700) << QList<QRect>{wide} << QRect(576, 176, 1000, 700);
    }
    void placement()
    {
        QFETCH(QRect, kept);
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, placed);
        QCOMPARE(CompanionWindowPlacement::place(kept, screens), placed);
    }

    void keepsItsSizeAndPlaceBetweenLaunches()
    {
        CompanionWorld world;
        const QList<QRect> screens{QGuiApplication::primaryScreen()->availableGeometry()};
        const QRect moved(20, 50, 1000, 600);
        {
            CompanionWindow companion(world.localization);
            companion.open();
            QQuickWindow *window = companion.window();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QCOMPARE(window->minimumSize(), CompanionWindowPlacement::minimumSize);
            QCOMPARE(window->geometry(), CompanionWindowPlacement::place(QRect(), screens));
            window->setGeometry(moved);
            QTRY_COMPARE(window->geometry(), moved);
            window->close();
            QTRY_VERIFY(!companion.isLoaded());
        }
        QCOMPARE(world.settings.get(CompanionSettings::windowGeometry), moved);
        CompanionWindow companion(world.localization);
        companion.open();
        QCOMPARE(companion.window()->geometry(), CompanionWindowPlacement::place(moved, screens));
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
