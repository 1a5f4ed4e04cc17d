// The glow strip on the run's X server: hidden while no compositor runs, shown once xcompmgr
// starts and hidden again when it ends, a strip over the top of the primary screen that lets clicks through to the window
// below, that follows the primary screen, and whose switch start and stop store.
#include "AppState/AppState.h"
#include "Core/SettingsStore.h"
#include "DesignSystem/NolvarFonts.h"
#include "Dictation/Overlays/AmbientGlowController.h"
#include "Dictation/Overlays/OverlaySettings.h"
#include "Platform/X11/CompositorWatch.h"
#include "Platform/X11/X11Connection.h"
#include "support/ManualClock.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/Xdotool.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QQuickView>
#include <QRasterWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <X11/Xlib.h>

#include "support/qml/DesignSystem.h"
#include "support/qml/CompanionShared.h"
#include "support/qml/DictationOverlays.h"

using namespace Qt::StringLiterals;

namespace
{
// An ordinary application window that counts the presses it receives.
class BelowWindow final : public QRasterWindow
{
public:
    int presses = 0;

protected:
    void paintEvent(QPaintEvent *) override { }
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};
}

class TestX11AmbientGlow : public QObject
{
    Q_OBJECT

    X11Connection m_x11;
    CompositorWatch m_watch{m_x11};
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    ManualClock m_clock;
    RecordingEventLog m_log;
    RecordingFaultReporter m_faults;
    AppState m_appState;
    std::optional<QRect> m_screen;
    std::unique_ptr<AmbientGlowController> m_glow;
    QProcess m_compositor;

    [[nodiscard]] bool overrideRedirect(QWindow *window) const
    {
        XWindowAttributes attributes{};
        XGetWindowAttributes(m_x11.display(), window->winId(), &attributes);
        return attributes.override_redirect != 0;
    }
    [[nodiscard]] bool glowShown() const
    {
        return m_glow->window() != nullptr && m_glow->window()->isVisible() && m_glow->window()->isExposed();
    }
    void startCompositor()
    {
        m_compositor.start(u"xcompmgr"_s, {});
        QVERIFY(m_compositor.waitForStarted(10000));
        QVERIFY(QTest::qWaitFor([this] { return m_watch.isRunning(); }, 20000));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_x11.isOpen());
        QVERIFY2(!m_x11.compositorRunning(), "another compositor owns the display");
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(u"nolvar.conf"_s));
        m_screen = QGuiApplication::primaryScreen()->geometry();
        m_glow = std::make_unique<AmbientGlowController>(
            m_appState, nullptr, *m_settings, m_clock, m_log, m_faults,
            AmbientGlowController::Desktop{[this] { return m_screen; }, [this] { return m_watch.isRunning(); },
                                           [] { return true; }});
        connect(&m_watch, &CompositorWatch::runningChanged, m_glow.get(), &AmbientGlowController::compositingChanged);
    }
    void cleanupTestCase()
    {
        m_glow.reset();
        if (m_compositor.state() != QProcess::NotRunning) {
            m_compositor.kill();
            m_compositor.waitForFinished(5000);
        }
    }

    // Without a compositor the strip waits hidden and says so once; xcompmgr starting shows it.
    void waitsForACompositor()
    {
        m_glow->start();
        QVERIFY(m_glow->isShowing());
        QCOMPARE(m_settings->get(OverlaySettings::ambientGlowEnabled), true);
        QTest::qWait(200);
        QVERIFY(!glowShown());
        QCOMPARE(m_log.entries(EventKind::gateDrop).size(), 1);

        startCompositor();
        QVERIFY(QTest::qWaitFor([this] { return glowShown(); }, 20000));

        QQuickView *window = m_glow->window();
        QVERIFY(overrideRedirect(window));
        QCOMPARE(window->geometry(), QRect(m_screen->x(), m_screen->y(), m_screen->width(), 10));
        QVERIFY(window->flags().testFlag(Qt::WindowTransparentForInput));
    }

    // A click on the strip reaches the window beneath it.
    void clicksPassThrough()
    {
        QVERIFY(m_glow->window() && m_glow->window()->isExposed());
        BelowWindow below;
        below.setFlags(Qt::Window | Qt::FramelessWindowHint);
        below.setGeometry(QRect(m_screen->topLeft(), QSize(400, 120)));
        below.show();
        QVERIFY(QTest::qWaitForWindowExposed(&below, 20000));
        m_glow->window()->raise();
        const QPoint point(below.geometry().x() + 60, m_screen->y() + 4);
        QVERIFY2(below.geometry().contains(point), "the window manager moved the window below off the strip");
        xdotool({u"mousemove"_s, QString::number(point.x()), QString::number(point.y()), u"click"_s, u"1"_s});
        QVERIFY(QTest::qWaitFor([&below] { return below.presses == 1; }, 20000));
    }

    // A change of the primary screen moves and stretches the strip to its new top edge.
    void followsThePrimaryScreen()
    {
        m_screen = QRect(120, 40, 900, 600);
        m_glow->screensChanged();
        QVERIFY(QTest::qWaitFor([this] { return m_glow->window()->geometry() == QRect(120, 40, 900, 10); }, 20000));
    }

    // The compositor ending takes the strip down at once (it would be an opaque band), and one
    // starting again brings it back.
    void followsTheCompositor()
    {
        QVERIFY(glowShown());
        m_compositor.terminate();
        QVERIFY(m_compositor.waitForFinished(10000));
        QVERIFY(QTest::qWaitFor([this] { return !m_watch.isRunning(); }, 20000));
        QVERIFY(m_glow->isShowing());
        QVERIFY(!m_glow->window()->isVisible());
        QCOMPARE(m_log.entries(EventKind::gateDrop).size(), 2);

        startCompositor();
        QVERIFY(QTest::qWaitFor([this] { return glowShown(); }, 20000));
        QCOMPARE(m_glow->window()->geometry(), QRect(120, 40, 900, 10));
    }

    // A second start keeps the one strip; stop hides it and stores the switch off, and stops
    // anew without a strip.
    void startTwiceThenStop()
    {
        QQuickView *window = m_glow->window();
        m_glow->start();
        QCOMPARE(m_glow->window(), window);
        m_glow->toggle();
        QVERIFY(!m_glow->isShowing());
        QCOMPARE(m_glow->window(), nullptr);
        QCOMPARE(m_settings->get(OverlaySettings::ambientGlowEnabled), false);
        m_settings->set(OverlaySettings::ambientGlowEnabled, true);
        m_glow->stop();
        QCOMPARE(m_settings->get(OverlaySettings::ambientGlowEnabled), false);

        // Without a screen nothing starts and the switch is left as it is.
        m_screen.reset();
        m_glow->start();
        QVERIFY(!m_glow->isShowing());
        QCOMPARE(m_settings->get(OverlaySettings::ambientGlowEnabled), false);
    }
};

QTEST_MAIN(TestX11AmbientGlow)
#include "tst_x11_ambient_glow.moc"
