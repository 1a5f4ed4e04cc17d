// The one long-lived owner of the island on screen: shows the panel once a user is signed in,
// keeps it at the bottom centre of the pointer's screen while screens, desktops and full-screen
// windows change, turns the pointer's position into the store's hover, and moves the panel by
// hand on a Ctrl-drag, remembering where it was dropped.
#pragma once

#include "Core/Clock.h"
#include "DynamicIsland/Panel/IslandPanelGeometry.h"

#include <QMetaObject>
#include <QObject>
#include <QPointF>
#include <QRectF>

#include <functional>
#include <limits>
#include <memory>
#include <optional>

class AppState;
class EventLog;
class FaultReporter;
class IslandFullscreenProbe;
class IslandPanel;
class IslandStore;
class IslandViewModel;
class SettingsStore;

class IslandPanelController final : public QObject
{
    Q_OBJECT

public:
    // What the controller reads of the desktop.
    struct Desktop {
        // A user is signed in with a usable backend session.
        std::function<bool()> isAuthorized;
        // The pointer in global coordinates.
        std::function<QPointF()> pointer;
        std::function<QList<IslandPanelGeometry::Screen>()> screens;
        // Index into screens(); -1: none.
        std::function<int()> primaryScreen;
        // A compositor blends translucent windows.
        std::function<bool()> compositing;
        // The dictation hotkey's short name.
        std::function<QString()> hotkeyName;
    };

    static constexpr qint64 hoverIntervalMs = 33;
    // A pointer far from the hover zone is read less often: moving no faster than a hand moves
    // it, it cannot reach the zone before the next read, so entering is still seen on time. A
    // pointer found where it was last read is at rest, and a hand takes a while to get going.
    static constexpr double pointerReachPxPerMs = 5;
    static constexpr double restingReachPxPerMs = 1.5;
    static constexpr qint64 farHoverIntervalMs = 500;
    static constexpr qint64 anchorIntervalMs = 500;
    static constexpr qint64 anchorRetryMs = 450;
    static constexpr qint64 upwardConfirmationMs = 220;
    static constexpr double upwardMinDelta = 20;
    static constexpr qint64 quietWindowMs = 280;
    static constexpr qint64 burstSettleMs = 180;

    IslandPanelController(IslandStore &store, AppState &appState, IslandFullscreenProbe &fullscreen,
                          SettingsStore &settings, Clock &clock, EventLog &log, FaultReporter &faults,
                          Desktop desktop, QObject *parent = nullptr);
    ~IslandPanelController() override;

    // Shows the island; nothing while it shows or while nobody is signed in.
    void start();
    // Hides the island and tears its window down; safe at any time.
    void stop();
    // The session ended: back to the signed-out resting state, still shown.
    void resetForSessionEnd(bool explicitEnd);

    [[nodiscard]] bool isShowing() const { return m_isShowing; }
    // None while stopped.
    [[nodiscard]] IslandPanel *panel() const { return m_panel.get(); }
    [[nodiscard]] IslandViewModel *viewModel() const { return m_viewModel.get(); }
    // Where the panel belongs now on the pointer's screen.
    [[nodiscard]] QRectF targetFrame();
    // Whether a satellite beside the pill hangs a caption below the row.
    [[nodiscard]] bool captionsShown() const;
    // The screen rectangle the island keeps for itself, so that Nolvar's own window keeps its
    // controls out from under it: the row's band, the same in every state of the pill, and the
    // answer card or the ribbon above it while one shows; empty while stopped.
    [[nodiscard]] QRectF keptRect() const { return m_keptRect; }

Q_SIGNALS:
    void keptRectChanged();

public Q_SLOTS:
    // Screens were added, removed, moved or resized.
    void screensChanged();
    // The current desktop changed.
    void desktopChanged();
    // A compositor started or went away.
    void compositingChanged();
    // Another window may have been raised over the panel.
    void windowsRestacked();

private:
    void reanchor(bool ignoreSettleGate, bool forceReapply);
    [[nodiscard]] bool holdUpwardTarget(const QRectF &target, qint64 now);
    void scheduleAnchorBurst();
    void startPolling();
    void stopPolling();
    void scheduleHoverCheck(qint64 delayMs);
    // Moves the island at once when captions come or go below the row.
    void followCaptions();
    void updateKeptRect();
    void checkCursorPosition();
    void armQuietWindow();
    [[nodiscard]] bool inQuietWindow() const;
    [[nodiscard]] std::optional<IslandPanelGeometry::Screen> preferredScreen() const;
    [[nodiscard]] IslandPanelGeometry::AnchorResolution anchorFor(const IslandPanelGeometry::Screen &screen);
    [[nodiscard]] IslandPanelGeometry::Offsets storedOffsets() const;
    void beginDrag(QPointF pointer);
    void dragTo(QPointF pointer);
    void endDrag();

    IslandStore &m_store;
    AppState &m_appState;
    IslandFullscreenProbe &m_fullscreen;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_log;
    FaultReporter &m_faults;
    Desktop m_desktop;

    bool m_isShowing = false;
    bool m_captionsShown = false;
    QRectF m_keptRect;
    std::unique_ptr<IslandViewModel> m_viewModel;
    std::unique_ptr<IslandPanel> m_panel;
    QList<QMetaObject::Connection> m_subscriptions;
    QString m_lastTransitionKey;

    Clock::TimerId m_hoverTimer = 0;
    Clock::TimerId m_anchorTimer = 0;
    bool m_cursorWasInside = false;
    std::optional<QPointF> m_lastPointer;
    // Times on the clock's monotonic scale; the distant past is the lowest value.
    static constexpr qint64 distantPast = std::numeric_limits<qint64>::min() / 2;
    std::optional<QRectF> m_lastAnchorTarget;
    qint64 m_lastAnchorRequest = distantPast;
    qint64 m_anchorAnimationUntil = distantPast;
    qint64 m_anchorSettleUntil = distantPast;
    int m_burstGeneration = 0;
    std::optional<QRectF> m_pendingUpwardTarget;
    qint64 m_pendingUpwardSince = distantPast;
    qint64 m_quietUntil = distantPast;

    struct Drag {
        QPointF pointer;
        QPointF origin;
    };
    std::optional<Drag> m_drag;
};
