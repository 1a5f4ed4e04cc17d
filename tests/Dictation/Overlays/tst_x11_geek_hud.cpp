// The heads-up display on the run's X server and window manager: it opens where it was left (or
// at the default corner when that is off every screen), is on every desktop, resizes for a new
// layout only once the primary button is released, keeping its top-right corner, its power
// button acts without taking the active window, its banner and engine reset answer clicks, and
// a recent event's retry lies inside the window.
#include "AppState/AppState.h"
#include "Core/SettingsStore.h"
#include "Diagnostics/DebugLogService.h"
#include "Diagnostics/EventJournal.h"
#include "Dictation/Overlays/GeekHUDController.h"
#include "Dictation/Overlays/GeekHUDModel.h"
#include "Dictation/Overlays/GeekHUDPlacement.h"
#include "Dictation/Overlays/OverlaySettings.h"
#include "Models/DebugEvent.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Platform/X11/X11Connection.h"
#include "support/ManualClock.h"
#include "support/QuickItemSearch.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/RecordingLoggedEventReporter.h"
#include "support/ScriptedContinuousCoordinator.h"
#include "support/ScriptedListeningModes.h"
#include "support/ScriptedProcessMetricsProbe.h"
#include "support/Xdotool.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickView>
#include <QRasterWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/Xatom.h>

#include "support/qml/DesignSystem.h"
#include "support/qml/CompanionShared.h"
#include "support/qml/DictationOverlays.h"

using namespace Qt::StringLiterals;

namespace
{
class PlainWindow final : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent *) override { }
};
}

class TestX11GeekHUD : public QObject
{
    Q_OBJECT

    X11Connection m_x11;
    QTemporaryDir m_dir;
    ManualClock m_clock;
    RecordingEventLog m_log;
    RecordingFaultReporter m_faults;
    RecordingLoggedEventReporter m_crash;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<ModelContainer> m_store;
    std::unique_ptr<DebugLogService> m_debugLog;
    AppState m_appState;
    ScriptedContinuousCoordinator m_continuous;
    ScriptedListeningModes m_modes;
    ScriptedProcessMetricsProbe m_metrics;
    GeekHUDVoiceReadings m_readings;
    int m_resets = 0;
    int m_retries = 0;
    std::unique_ptr<GeekHUDController> m_hud;

    [[nodiscard]] QRect available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    void startHUD(std::optional<GeekHUDUpdateBadge::Updater> updates = std::nullopt)
    {
        auto model = std::make_unique<GeekHUDModel>(
            m_appState, m_continuous, m_modes, *m_settings, m_metrics, *m_debugLog, m_clock, m_log,
            GeekHUDModel::Actions{[] { return QString(); },
                                  [this](const DebugEvent &) -> QCoro::Task<> {
                                      ++m_retries;
                                      co_return;
                                  },
                                  nullptr, [] { return 0; }, [this] { ++m_resets; }, [] { return qint64(0); },
                                  [] { return true; }, [this] { return m_readings; },
                                  [] { return u"Built-in Audio"_s; }, std::move(updates), [] { return true; }});
        m_hud = std::make_unique<GeekHUDController>(
            std::move(model), *m_settings, m_clock, m_log, m_faults,
            GeekHUDController::Desktop{[] { return std::optional<QRect>(QGuiApplication::primaryScreen()->geometry()); },
                                       [this] { return QList<QRect>{available()}; },
                                       [this] { return m_x11.primaryButtonDown(); },
                                       [this](QWindow *window) { m_x11.showOnAllDesktops(window->winId()); }});
        m_hud->start();
        QVERIFY2(m_hud->isShowing(), qPrintable(m_log.entries(EventKind::error).isEmpty()
                                                    ? QString()
                                                    : m_log.entries(EventKind::error).last().payload.value(u"error"_s).toString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_hud->window(), 20000));
    }
    // Runs the controller's waits until `done` holds.
    [[nodiscard]] bool settle(const std::function<bool()> &done)
    {
        return QTest::qWaitFor(
            [&] {
                m_clock.advance(GeekHUDController::mousePollMs);
                return done();
            },
            20000);
    }
    // A real click in the middle of a shown item of the display.
    [[nodiscard]] bool click(const QString &objectName)
    {
        QQuickItem *item = findQuickItem(m_hud->window()->rootObject(), objectName);
        if (!item || !settle([&] { return item->isVisible() && item->width() > 0 && m_hud->window()->isExposed(); }))
            return false;
        const QPoint at = m_hud->window()->mapToGlobal(
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        xdotool({u"mousemove"_s, QString::number(at.x()), QString::number(at.y()), u"click"_s, u"1"_s});
        return true;
    }
    // The shown items under `item` that reach past a side of a window `width` wide, each as its
    // name or type and where it spans.
    [[nodiscard]] static QStringList pokingOut(QQuickItem *item, int width)
    {
        QStringList found;
        for (QQuickItem *child : item->childItems()) {
            if (!child->isVisible() || child->opacity() == 0 || child->width() <= 0)
                continue;
            const QRectF at = child->mapRectToScene(QRectF(0, 0, child->width(), child->height()));
            if (at.left() < -0.5 || at.right() > width + 0.5)
                found.append(u"%1 from %2 to %3"_s
                                 .arg(child->objectName().isEmpty()
                                          ? QString::fromLatin1(child->metaObject()->className())
                                          : child->objectName())
                                 .arg(at.left())
                                 .arg(at.right()));
            found += pokingOut(child, width);
        }
        return found;
    }
    [[nodiscard]] unsigned long activeWindow() const
    {
        const auto items = m_x11.cardinals(m_x11.rootWindow(), m_x11.atom("_NET_ACTIVE_WINDOW"), XA_WINDOW);
        return items.isEmpty() ? 0 : items.first();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_x11.isOpen()); }
    void init()
    {
        // A fresh settings file per test.
        static int run = 0;
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(u"nolvar-%1.conf"_s.arg(++run)));
        // And a fresh event log.
        m_store = ModelContainer::openInMemory();
        QVERIFY(m_store);
        m_debugLog = std::make_unique<DebugLogService>(*m_store, m_clock, *m_settings, nullptr, m_crash);
        m_modes.calls.clear();
        m_continuous.calls.clear();
        m_continuous.error.reset();
        m_continuous.setEngaged(false);
        m_readings = {};
        m_resets = 0;
        m_retries = 0;
    }
    void cleanup()
    {
        // A test that failed while the button was held must not leave it held for the next.
        if (m_x11.primaryButtonDown())
            QProcess::execute(u"xdotool"_s, {u"mouseup"_s, u"1"_s});
        m_hud.reset();
        m_debugLog.reset();
        m_store.reset();
        m_settings.reset();
    }

    // Opens where it was left, and stays on every desktop.
    void opensAtItsSavedPlace()
    {
        m_settings->set(OverlaySettings::geekHUDPosition, u"{200, 150}"_s);
        startHUD();
        QVERIFY(settle([this] { return m_hud->window()->position() == QPoint(200, 150); }));
        QCOMPARE(m_settings->get(OverlaySettings::geekHUDEnabled), true);
        const unsigned long sticky = m_x11.atom("_NET_WM_STATE_STICKY");
        const unsigned long window = m_hud->window()->winId();
        QVERIFY(QTest::qWaitFor(
            [&] {
                // Xlib widens the 32-bit "all desktops" number with its sign.
                const auto desktop = m_x11.cardinals(window, m_x11.atom("_NET_WM_DESKTOP"), XA_CARDINAL);
                return m_x11.cardinals(window, m_x11.atom("_NET_WM_STATE"), XA_ATOM).contains(sticky)
                       || (desktop.size() == 1 && (desktop.first() & 0xFFFFFFFFUL) == 0xFFFFFFFFUL);
            },
            20000));
    }

    // A place on a screen that is gone: the default corner, and the place is forgotten.
    void offScreenPlaceFallsBackToTheCorner()
    {
        m_settings->set(OverlaySettings::geekHUDPosition, u"{5000, 4000}"_s);
        startHUD();
        const QSize size = m_hud->window()->size();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(m_hud->window()->position().x(), screen.right() + 1 - 24 - size.width());
        QVERIFY(!m_settings->contains(OverlaySettings::geekHUDPosition.name()));
    }

    // A new layout waits for the button to come up, then grows with the top-right corner fixed;
    // the new place is saved once the button is up.
    void resizesOnlyAfterRelease()
    {
        m_settings->set(OverlaySettings::geekHUDPosition, u"{300, 60}"_s);
        startHUD();
        QVERIFY(settle([this] { return m_hud->window()->width() == 360; }));
        const QPoint topRight = m_hud->window()->geometry().topRight();

        xdotool({u"mousemove"_s, u"20"_s, QString::number(available().bottom() - 20), u"mousedown"_s, u"1"_s});
        QVERIFY(QTest::qWaitFor([this] { return m_x11.primaryButtonDown(); }, 20000));
        m_settings->set(OverlaySettings::geekHUDDevMode, true);
        for (int i = 0; i < 30; ++i)
            m_clock.advance(GeekHUDController::mousePollMs);
        QCoreApplication::processEvents();
        QCOMPARE(m_hud->window()->width(), 360);

        xdotool({u"mouseup"_s, u"1"_s});
        QVERIFY(settle([this] { return m_hud->window()->width() == 400; }));
        QCOMPARE(m_hud->window()->geometry().topRight(), topRight);
        QVERIFY(m_hud->window()->height() >= GeekHUDPlacement::minimumHeight(GeekHUDPlacement::Layout::developer));
        const QString saved = GeekHUDPlacement::formatPosition(m_hud->window()->position());
        QVERIFY(settle([&] { return m_settings->get(OverlaySettings::geekHUDPosition) == saved; }));
    }

    // The power button switches hands-free listening; the application being dictated into keeps
    // the focus.
    void powerButtonKeepsTheActiveWindow()
    {
        PlainWindow focused;
        focused.setGeometry(100, 100, 300, 200);
        focused.show();
        focused.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&focused, 20000));
        QVERIFY(QTest::qWaitFor([&] { return activeWindow() == focused.winId(); }, 20000));

        startHUD();
        QQuickItem *power = findQuickItem(m_hud->window()->rootObject(), u"powerButton"_s);
        QVERIFY(power);
        QVERIFY(settle([&] { return power->width() > 0 && m_hud->window()->isExposed(); }));
        const QPoint at = m_hud->window()->mapToGlobal(power->mapToScene(QPointF(power->width() / 2, power->height() / 2)).toPoint());
        xdotool({u"mousemove"_s, QString::number(at.x()), QString::number(at.y()), u"click"_s, u"1"_s});
        QVERIFY(QTest::qWaitFor([this] { return m_modes.calls.contains(u"toggleHandsFree:false"_s); }, 20000));
        QCOMPARE(activeWindow(), focused.winId());
    }

    // The engine reset shows only while always-on is engaged; a click on the banner clears the
    // always-on error it shows.
    void bannerAndEngineReset()
    {
        m_continuous.error = ContinuousPipelineError{u"Ambient mic failed"_s, u"Try again."_s, m_clock.now(), {}};
        m_continuous.setEngaged(true);
        startHUD();
        QQuickItem *banner = findQuickItem(m_hud->window()->rootObject(), u"hudBanner"_s);
        QVERIFY(banner);
        QVERIFY(click(u"resetButton"_s));
        QVERIFY(QTest::qWaitFor([this] { return m_resets == 1; }, 20000));
        QVERIFY(click(u"hudBanner"_s));
        QVERIFY(QTest::qWaitFor([&] { return !banner->isVisible(); }, 20000));
        QVERIFY(m_continuous.calls.contains(u"clearLastError"_s));

        QQuickItem *reset = findQuickItem(m_hud->window()->rootObject(), u"resetButton"_s);
        m_continuous.setEngaged(false);
        QVERIFY(!reset->isVisible());
    }

    // The compact layout carries the wake-word strip and says when the microphone is stuck.
    void compactShowsTheWakeStripAndAStuckMicrophone()
    {
        m_settings->set(OverlaySettings::geekHUDCompact, true);
        startHUD();
        QQuickItem *strip = findQuickItem(m_hud->window()->rootObject(), u"wakeStrip"_s);
        QQuickItem *stuck = findQuickItem(m_hud->window()->rootObject(), u"micStuck"_s);
        QVERIFY(strip && stuck);
        QVERIFY(strip->isVisible());
        QVERIFY(!stuck->isVisible());
        m_readings.microphoneStuck = true;
        QVERIFY(settle([&] { return stuck->isVisible(); }));
    }

    // Every shown piece of the display lies between the window's sides, with the longest update
    // badge a build shows (one whose updates come from the package manager, as Debian's do) and
    // the engine reset; in the developer layout a recording kept for a retry (one kept at quit
    // among them) is offered again from the recent events, and a click on its button retries.
    void everyPieceLiesInsideTheWindow_data()
    {
        QTest::addColumn<bool>("developer");
        QTest::addColumn<int>("width");
        QTest::newRow("user") << false << 360;
        QTest::newRow("developer, with a recording to retry") << true << 400;
    }
    void everyPieceLiesInsideTheWindow()
    {
        QFETCH(bool, developer);
        QFETCH(int, width);
        const QString audio = m_dir.filePath(u"kept-at-quit.wav"_s);
        QFile kept(audio);
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write(QByteArray(4096, '\0'));
        kept.close();
        const QString retry = uR"({"retry_action":"transcribe","audio_path":"%1","duration_ms":4200})"_s.arg(audio);
        ModelContext &context = m_store->mainContext();
        const QDateTime now = m_clock.now();
        context.insert(
            std::make_shared<DebugEvent>(QUuid::createUuid(), now.addSecs(-1), u"capture.end"_s,
                                         u"Recording kept when Nolvar quit before it was transcribed: "_s + audio,
                                         u"{}"_s, u"org.gnome.TextEditor"_s));
        const auto failed = std::make_shared<DebugEvent>(
            QUuid::createUuid(), now, u"transcribe"_s,
            u"transcribe failed: Couldn't reach Nolvar's transcription service. Check your connection and try again "
            u"from the recent events, where the recording is kept for a while."_s,
            u"{}"_s, u"org.gnome.TextEditor"_s, retry);
        context.insert(failed);
        QVERIFY(context.save());
        m_settings->set(OverlaySettings::geekHUDDevMode, developer);
        m_continuous.setEngaged(true);
        startHUD(GeekHUDUpdateBadge::Updater{[] { return GeekHUDUpdateBadge::State::settled; },
                                             [] { return u"From your package manager"_s; },
                                             [] { return u"Updates come with the system's packages."_s; }, [] {}});
        QQuickView *window = m_hud->window();
        QVERIFY(settle([&] { return window->width() == width && window->isExposed(); }));
        QQuickItem *button = findQuickItem(window->rootObject(), u"retryButton"_s);
        QVERIFY(button);
        QVERIFY(settle([&] { return button->isVisible() == developer && (!developer || button->width() > 0); }));
        window->grabWindow().save(u"geek-hud-%1.png"_s.arg(developer ? u"developer"_s : u"user"_s));
        const QStringList outside = pokingOut(window->rootObject(), width);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u"; "_s)));
        if (!developer)
            return;

        QQuickItem *row = findQuickItem(window->rootObject(),
                                        u"event:"_s + failed->id().toString(QUuid::WithoutBraces));
        QVERIFY(row);
        QVERIFY(button->parentItem() && row->isAncestorOf(button));
        QVERIFY(click(u"retryButton"_s));
        QVERIFY(QTest::qWaitFor([this] { return m_retries == 1; }, 20000));
    }
};

QTEST_MAIN(TestX11GeekHUD)
#include "tst_x11_geek_hud.moc"
