// The scene graph the application draws with: software where the display cannot render on the
// graphics hardware, whatever Qt would pick, but never against the user's own choice; and a frame
// asked for is drawn without waiting.
#include "App/Shell/SceneGraphChoice.h"

#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using HardwareRendering = SceneGraphChoice::HardwareRendering;

Q_DECLARE_METATYPE(SceneGraphChoice::HardwareRendering)

class TestSceneGraphChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void prefersSoftware_data()
    {
        QTest::addColumn<HardwareRendering>("display");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<bool>("software");
        struct Choice {
            const char *name;
            QStringList environment;
            bool userChose;
        };
        const QList<Choice> choices{
            {"no choice", {}, false},
            // Qt takes an empty value for no choice: so must we, or a cleared variable would
            // keep a desktop without a GPU on Mesa's rasteriser.
            {"cleared scene graph", {u"QT_QUICK_BACKEND="_s, u"QSG_RHI_BACKEND="_s}, false},
            {"scene graph asked for", {u"QT_QUICK_BACKEND=rhi"_s}, true},
            {"software asked for", {u"QT_QUICK_BACKEND=software"_s}, true},
            {"scene graph by its older name", {u"QMLSCENE_DEVICE=rhi"_s}, true},
            {"graphics API asked for", {u"QSG_RHI_BACKEND=opengl"_s}, true},
        };
        const QList<std::pair<const char *, HardwareRendering>> displays{
            {"direct rendering", HardwareRendering::offered},
            {"no direct rendering", HardwareRendering::absent},
            {"not an X display", HardwareRendering::unknown},
        };
        for (const auto &[displayName, display] : displays) {
            for (const Choice &choice : choices)
                QTest::addRow("%s, %s", displayName, choice.name)
                    << display << choice.environment << (display == HardwareRendering::absent && !choice.userChose);
        }
    }
    void prefersSoftware()
    {
        QFETCH(HardwareRendering, display);
        QFETCH(QStringList, environment);
        QProcessEnvironment values;
        for (const QString &entry : environment)
            values.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
        QTEST(SceneGraphChoice::prefersSoftware(display, values), "software");
    }

    // Runs before any window of this program asks for a frame: Qt reads the wait once, at the first.
    // The island's moving pictures ask for a frame when their clock fires; drawn at the next pass,
    // that frame wakes the application once, where Qt's usual wait woke it a second time.
    void aFrameAskedForIsDrawnAtTheNextPass()
    {
        if (QGuiApplication::platformName() != u"xcb"_s)
            QSKIP("needs the run's X server");
        SceneGraphChoice::drawFramesWithoutWaiting();
        SceneGraphChoice::applyForDisplay();
        QQuickWindow window;
        window.resize(64, 64);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The frames showing it asks for are behind it.
        QTest::qWait(100);
        QSignalSpy drawn(&window, &QQuickWindow::frameSwapped);
        // A few passes of the loop that never wait: far less than Qt's usual five milliseconds.
        for (int round = 0; round < 3; ++round) {
            drawn.clear();
            window.update();
            for (int pass = 0; pass < 3 && drawn.isEmpty(); ++pass)
                QCoreApplication::processEvents();
            QCOMPARE(drawn.size(), 1);
        }
    }

    // The run's X server (Xvfb) offers no direct rendering, and QT_QUICK_BACKEND is cleared here:
    // left to itself, Qt would draw this window with Mesa's OpenGL.
    void aWindowOnADisplayWithoutDirectRenderingDrawsInSoftware()
    {
        if (QGuiApplication::platformName() != u"xcb"_s)
            QSKIP("needs the run's X server");
        // As the application does it, before its first window.
        SceneGraphChoice::applyForDisplay();
        QQuickWindow window;
        window.resize(64, 64);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    }
};

QTEST_MAIN(TestSceneGraphChoice)
#include "tst_scene_graph_choice.moc"
