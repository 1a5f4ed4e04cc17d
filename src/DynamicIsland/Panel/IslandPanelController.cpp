/*
 * Keeps the island's panel at its place on the screen and feeds it hover and drag input. start()
 * builds the view model and the panel, subscribes to the stores and starts two timers, one for
 * re-anchoring and one for hover checks; stop() takes this down again. A position runs from the
 * preferred screen through its anchor rectangle and the stored offsets to a target frame, and
 * reanchor() decides whether and how the panel moves there. The last target and the time of the
 * last request are shared by these paths to tell a new target from a panel that missed its old
 * one. A drag suspends re-anchoring and ends by storing new offsets, from which later targets are
 * computed.
 */
#include "DynamicIsland/Panel/IslandPanelController.h"

#include "AppState/AppState.h"
#include "Core/EventLog.h"
#include "Core/FaultReporter.h"
#include "Core/SettingsStore.h"
#include "DynamicIsland/IslandStore.h"
#include "DynamicIsland/Panel/IslandFullscreenProbe.h"
#include "DynamicIsland/Panel/IslandPanel.h"
#include "DynamicIsland/Panel/IslandSettings.h"
#include "DynamicIsland/Panel/IslandViewModel.h"

#include <QQuickView>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
namespace Geometry = IslandPanelGeometry;

namespace
{
// A burst re-anchors at these delays after a desktop switch; the last one forces.
struct BurstStep {
    // Counted from the start of the burst, not from the step before: all steps are scheduled at
    // once.
    qint64 delayMs;
    bool force;
};
constexpr BurstStep burstSteps[] = {{180, false}, {460, false}, {850, true}};

// How far `point` lies outside `rect`; 0 inside it.
double distanceOutside(const QRectF &rect, const QPointF &point)
{
    // At most one outer term is positive, and inside the rectangle 0.0 wins. For a span from 100
    // to 300 and a point at 340 this is max(-240, 0, 40) = 40; with a dy of 30 the distance is 50.
    const double dx = std::max({rect.left() - point.x(), 0.0, point.x() - rect.right()});
    const double dy = std::max({rect.top() - point.y(), 0.0, point.y() - rect.bottom()});
    return std::hypot(dx, dy);
}

// A missing setting, text that is no number, and NaN or infinity all give none, so a damaged value
// never reaches the geometry.
std::optional<double> number(const QVariant &value)
{
    bool ok = false;
    const double parsed = value.toDouble(&ok);
    if (!value.isValid() || !ok || !std::isfinite(parsed))
        return std::nullopt;
    return parsed;
}
}

// Only stores what it is given: nothing shows or polls until start(). The referenced objects must
// outlive the controller.
IslandPanelController::IslandPanelController(IslandStore &store, AppState &appState, IslandFullscreenProbe &fullscreen,
                                             SettingsStore &settings, Clock &clock, EventLog &log,
                                             FaultReporter &faults, Desktop desktop, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_appState(appState)
    , m_fullscreen(fullscreen)
    , m_settings(settings)
    , m_clock(clock)
    , m_log(log)
    , m_faults(faults)
    , m_desktop(std::move(desktop))
{
}

IslandPanelController::~IslandPanelController()
{
    stopPolling();
    // The window going down with the panel may still report itself hidden, to a controller
    // half gone.
    if (m_panel)
        m_panel->window()->disconnect(this);
}

void IslandPanelController::start()
{
    if (m_panel)
        return;
    if (!m_desktop.isAuthorized())
        return;
    // Both are built as locals, so a failed load leaves the members null and a later start() can
    // try again. The panel refers to the model and is declared after it, so on the early return it
    // is destroyed first.
    auto model = std::make_unique<IslandViewModel>(m_store, m_desktop.hotkeyName);
    auto panel = std::make_unique<IslandPanel>(*model, m_clock, m_desktop.compositing());
    if (!panel->isReady()) {
        m_log.log(EventKind::error, u"Island views failed to load"_s, {},
                  {{u"step"_s, u"island_panel_start"_s}, {u"errors"_s, panel->errors()}});
        m_faults.capture(u"island.views_failed"_s,
                         Fault{u"IslandPanel"_s, u"island"_s, 1, panel->errors(), FaultSeverity::error});
        return;
    }
    m_viewModel = std::move(model);
    m_panel = std::move(panel);
    connect(m_viewModel.get(), &IslandViewModel::dragBegan, this, &IslandPanelController::beginDrag);
    connect(m_viewModel.get(), &IslandViewModel::dragMoved, this, &IslandPanelController::dragTo);
    connect(m_viewModel.get(), &IslandViewModel::dragEnded, this, &IslandPanelController::endDrag);

    QWindow *window = m_panel->window();
    for (const auto moved : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
        connect(window, moved, this, &IslandPanelController::updateKeptRect);
    connect(window, &QWindow::visibleChanged, this, &IslandPanelController::updateKeptRect);
    connect(m_viewModel.get(), &IslandViewModel::interactiveRectChanged, this, &IslandPanelController::updateKeptRect);

    // Placed by a forced jump before show(), so the window does not appear elsewhere first and
    // glide in.
    m_lastAnchorTarget = m_panel->moveTo(targetFrame(), false, true);
    m_lastAnchorRequest = m_clock.monotonicMs();
    m_panel->show();

    m_lastTransitionKey = m_store.state().transitionKey();
    m_subscriptions.append(connect(&m_store, &IslandStore::stateChanged, this, [this] {
        const QString key = m_store.state().transitionKey();
        // The state can change without its key changing; such changes neither arm the quiet window
        // nor read the pointer.
        if (key == m_lastTransitionKey)
            return;
        m_lastTransitionKey = key;
        if (m_store.state().is(IslandState::Kind::thinking))
            armQuietWindow();
        // The hover zone has just grown or shrunk with the pill.
        if (!inQuietWindow())
            checkCursorPosition();
    }));
    // Captions hanging below the row lift the island with them, in the same frame, so they never
    // leave the screen.
    m_captionsShown = captionsShown();
    for (const auto changed : {&IslandStore::leftSatellitesChanged, &IslandStore::rightSatellitesChanged})
        m_subscriptions.append(connect(&m_store, changed, this, &IslandPanelController::followCaptions));
    m_subscriptions.append(connect(&m_appState, &AppState::dictationPhaseChanged, this, [this] {
        if (m_appState.dictationPhase().is(DictationPhase::Kind::processing))
            armQuietWindow();
    }));
    // Also clears the anchor bookkeeping set above, so the first anchor tick sees its target as
    // new; moveTo() does nothing if the panel already stands there.
    startPolling();
    m_isShowing = true;
    updateKeptRect();
    m_settings.set(IslandSettings::dynamicIslandEnabled, true);
}

void IslandPanelController::stop()
{
    // Only connections to the store and the app state are kept in this list, since those objects
    // live on. The others end with the window and the view model destroyed below.
    for (const QMetaObject::Connection &subscription : std::as_const(m_subscriptions))
        disconnect(subscription);
    m_subscriptions.clear();
    stopPolling();
    if (m_panel)
        m_panel->hide();
    // The panel goes before the view model, to which it holds a reference.
    m_panel.reset();
    m_viewModel.reset();
    m_drag.reset();
    m_isShowing = false;
    m_settings.set(IslandSettings::dynamicIslandEnabled, false);
    // With the panel gone the kept rectangle becomes empty, and listeners are told if it was not
    // empty before.
    updateKeptRect();
}

void IslandPanelController::updateKeptRect()
{
    QRectF kept;
    if (m_panel && m_panel->window()->isVisible()) {
        const QRectF frame = m_panel->frame();
        // Captions lift the panel when they come and let it down when they go: the band takes in
        // both places, so the window keeping clear of it stays as it is.
        const double lift = Geometry::captionLift(storedOffsets());
        kept = m_captionsShown ? Geometry::rowBand(frame, 0, lift) : Geometry::rowBand(frame, lift, 0);
        // The stack's rectangle is relative to the panel, so it is shifted by the panel's top-left
        // corner into screen coordinates before the union.
        const QRectF stack = m_viewModel->topStackRect();
        if (!stack.isEmpty())
            kept = kept.united(stack.translated(frame.topLeft()));
    }
    // One move can call this several times, as x, y, width and height each signal on their own;
    // listeners hear only of a real change.
    if (kept == m_keptRect)
        return;
    m_keptRect = kept;
    Q_EMIT keptRectChanged();
}

void IslandPanelController::compositingChanged()
{
    if (m_panel)
        m_panel->setCompositing(m_desktop.compositing());
}

void IslandPanelController::windowsRestacked()
{
    // Raised only when another window may cover it: raising the topmost window changes nothing
    // but still costs the display server, and a compositor, a round of work.
    if (m_panel)
        m_panel->raise();
}

void IslandPanelController::resetForSessionEnd(bool explicitEnd)
{
    Q_UNUSED(explicitEnd)
    m_appState.resetDictationPanel();
    m_store.resetForSessionEnd();
    m_store.clearPipelineUI(true);
}

std::optional<Geometry::Screen> IslandPanelController::preferredScreen() const
{
    const QList<Geometry::Screen> screens = m_desktop.screens();
    // With one screen the pointer cannot be on another: no round trip to ask where it is.
    if (screens.size() == 1)
        return screens.constFirst();
    const int index = Geometry::preferredScreen(screens, m_desktop.pointer(), m_desktop.primaryScreen());
    if (index < 0)
        return std::nullopt;
    return screens[index];
}

Geometry::AnchorResolution IslandPanelController::anchorFor(const Geometry::Screen &screen)
{
    // Passed as a callback, so the full-screen question is asked only if the geometry needs it.
    // The lambda holds `screen` by reference and must not be kept beyond this call.
    return Geometry::anchorRectangle(screen, [this, &screen] { return m_fullscreen.hasFullscreenWindow(screen.frame); });
}

// An offset that is missing or unreadable stays empty, which leaves the default to the geometry
// functions.
Geometry::Offsets IslandPanelController::storedOffsets() const
{
    return {number(m_settings.get(IslandSettings::xOffsetFromCenter)),
            number(m_settings.get(IslandSettings::yOffsetFromBottom))};
}

QRectF IslandPanelController::targetFrame()
{
    const QSizeF size = m_panel ? m_panel->frame().size() : Geometry::panelSize;
    const auto screen = preferredScreen();
    // Without any screen the panel stays where it is.
    if (!screen)
        return m_panel ? m_panel->frame() : QRectF(QPointF(), size);
    return Geometry::bottomTargetFrame(anchorFor(*screen).frame, screen->frame, size, storedOffsets(),
                                       captionsShown() ? Geometry::captionDrop : 0);
}

void IslandPanelController::followCaptions()
{
    const bool shown = captionsShown();
    // The satellites also change without captions coming or going. During a drag the panel follows
    // the pointer and must not be moved from here.
    if (shown == m_captionsShown || !m_panel || m_drag)
        return;
    m_captionsShown = shown;
    // The lifted or lowered place is recorded as the last target, so the next anchor tick does not
    // take it for a new one.
    m_lastAnchorTarget = m_panel->moveTo(targetFrame(), false, false);
    m_lastAnchorRequest = m_clock.monotonicMs();
}

bool IslandPanelController::captionsShown() const
{
    const auto captioned = [](const QList<Satellite> &satellites) {
        return std::any_of(satellites.cbegin(), satellites.cend(), [](const Satellite &satellite) {
            // A caption that is set but empty counts as none.
            return satellite.caption && !satellite.caption->isEmpty();
        });
    };
    return captioned(m_store.leftSatellites()) || captioned(m_store.rightSatellites());
}

// Forgets all that was measured on the old layout. Without a last target, reanchor() sees the new
// one as changed and holdUpwardTarget() cannot hold it back, so the panel moves at once.
void IslandPanelController::screensChanged()
{
    m_fullscreen.invalidate();
    m_lastAnchorTarget.reset();
    m_lastAnchorRequest = distantPast;
    m_anchorAnimationUntil = distantPast;
    m_pendingUpwardTarget.reset();
    m_pendingUpwardSince = distantPast;
    reanchor(true, false);
}

void IslandPanelController::desktopChanged()
{
    scheduleAnchorBurst();
}

// Moves the panel if its target changed, or if it is not where it was last sent. A new target is
// animated; a correction jumps, at once with `forceReapply` and otherwise only after anchorRetryMs
// since the last request.
void IslandPanelController::reanchor(bool ignoreSettleGate, bool forceReapply)
{
    if (!m_panel || m_drag)
        return;
    const qint64 now = m_clock.monotonicMs();
    if (!ignoreSettleGate && now < m_anchorSettleUntil)
        return;
    const QRectF target = targetFrame();
    // No remembered target counts as changed.
    const bool targetChanged = !m_lastAnchorTarget || !Geometry::framesNearlyEqual(*m_lastAnchorTarget, target, 0.5);
    // Held before anything is recorded, so the last target stays the old one and the next call
    // compares against it again.
    if (holdUpwardTarget(target, now))
        return;
    const bool atTarget = Geometry::framesNearlyEqual(m_panel->frame(), target, 0.5);
    // A gliding panel is away from its target without having missed it, so no plain retry starts
    // during this time.
    const bool animationInFlight = now < m_anchorAnimationUntil;
    const bool canRetry = !animationInFlight && now - m_lastAnchorRequest > anchorRetryMs;

    bool animated = false;
    bool force = false;
    if (targetChanged) {
        animated = true;
        m_anchorAnimationUntil = now + anchorRetryMs;
    } else if (atTarget) {
        return;
    } else if (forceReapply) {
        force = true;
        m_anchorAnimationUntil = distantPast;
    } else if (canRetry) {
        m_anchorAnimationUntil = distantPast;
    } else {
        return;
    }
    m_lastAnchorTarget = m_panel->moveTo(target, animated, force);
    m_lastAnchorRequest = now;
    // The hover zone went with the panel, maybe right under a pointer read as far away.
    scheduleHoverCheck(hoverIntervalMs);
}

// Returns true while a higher target must still wait. It has to stay the same for
// upwardConfirmationMs before the panel rises, so a short-lived one never moves it; targets at the
// same height or lower pass at once and drop any pending rise. With the last target at y 800 and a
// new one at 760, the rise compared with upwardMinDelta is 40.
bool IslandPanelController::holdUpwardTarget(const QRectF &target, qint64 now)
{
    // Higher on screen is a smaller y here.
    const bool upward = m_lastAnchorTarget && m_lastAnchorTarget->y() - target.y() > upwardMinDelta;
    if (!upward) {
        m_pendingUpwardTarget.reset();
        m_pendingUpwardSince = distantPast;
        return false;
    }
    // A different higher target restarts the wait; differences within half a pixel count as the
    // same one.
    if (!m_pendingUpwardTarget || !Geometry::framesNearlyEqual(*m_pendingUpwardTarget, target, 0.5)) {
        m_pendingUpwardTarget = target;
        m_pendingUpwardSince = now;
    }
    if (now - m_pendingUpwardSince < upwardConfirmationMs)
        return true;
    m_pendingUpwardTarget.reset();
    m_pendingUpwardSince = distantPast;
    return false;
}

void IslandPanelController::scheduleAnchorBurst()
{
    // Makes the steps of an earlier burst stale, so overlapping desktop switches run only the
    // newest burst. stopPolling() raises the number for the same effect.
    const int generation = ++m_burstGeneration;
    // Holds off the periodic re-anchoring while the desktop settles; the burst's own steps pass
    // this gate.
    m_anchorSettleUntil = m_clock.monotonicMs() + burstSettleMs;
    for (const BurstStep &step : burstSteps) {
        m_clock.schedule(step.delayMs, this, [this, generation, step] {
            if (generation != m_burstGeneration)
                return;
            // The probe keeps an answer for up to 1500 ms, longer than the whole burst of 850 ms,
            // so without this a step could reuse the answer of the desktop just left.
            m_fullscreen.invalidate();
            reanchor(true, step.force);
        });
    }
}

void IslandPanelController::startPolling()
{
    // Cancels the old timers first, so a repeated call never leaves two sets running.
    stopPolling();
    scheduleHoverCheck(hoverIntervalMs);
    m_anchorTimer = m_clock.scheduleRepeating(anchorIntervalMs, this, [this] {
        if (!inQuietWindow())
            reanchor(false, false);
    });
}

void IslandPanelController::stopPolling()
{
    m_clock.cancel(m_hoverTimer);
    m_clock.cancel(m_anchorTimer);
    m_hoverTimer = 0;
    m_anchorTimer = 0;
    // Forgotten so that the next check reports a pointer already inside the zone as a new entry.
    m_cursorWasInside = false;
    m_lastPointer.reset();
    m_lastAnchorTarget.reset();
    m_lastAnchorRequest = distantPast;
    m_anchorAnimationUntil = distantPast;
    m_anchorSettleUntil = distantPast;
    ++m_burstGeneration;
    m_pendingUpwardTarget.reset();
    m_pendingUpwardSince = distantPast;
}

// Replaces any pending check, so at most one is waiting. Each check that reads the pointer
// schedules the next, which keeps the chain going.
void IslandPanelController::scheduleHoverCheck(qint64 delayMs)
{
    m_clock.cancel(m_hoverTimer);
    m_hoverTimer = m_clock.schedule(delayMs, this, [this] {
        // This one-shot timer has fired, so its id is dropped before a new one is set. In the
        // quiet window the check is only put off, without reading the pointer.
        m_hoverTimer = 0;
        if (inQuietWindow())
            scheduleHoverCheck(hoverIntervalMs);
        else
            checkCursorPosition();
    });
}

void IslandPanelController::checkCursorPosition()
{
    if (!m_panel)
        return;
    const QRectF zone = Geometry::hoverZone(m_panel->frame(), m_store.state().is(IslandState::Kind::idle));
    const QPointF pointer = m_desktop.pointer();
    // Each read is a round trip to the display server: near the zone at the hover rate, farther
    // away only as often as the pointer could get there.
    const bool resting = m_lastPointer == pointer;
    m_lastPointer = pointer;
    const double speed = resting ? restingReachPxPerMs : pointerReachPxPerMs;
    // Time the pointer would need to reach the zone: 300 px away at a speed of 2 px per ms would
    // give 150 ms. Inside the zone it is 0, which the clamp raises to hoverIntervalMs.
    const auto reach = qint64(distanceOutside(zone, pointer) / speed);
    scheduleHoverCheck(std::clamp(reach, hoverIntervalMs, farHoverIntervalMs));
    const bool inside = zone.contains(pointer);
    if (inside == m_cursorWasInside)
        return;
    // Set before the store is told: if the hover changes the state, the stateChanged handler can
    // call this method again, and it must find the new value or it would report the same crossing
    // twice.
    m_cursorWasInside = inside;
    if (inside)
        m_store.hoverEnter();
    else
        m_store.hoverExit();
}

void IslandPanelController::armQuietWindow()
{
    // The later end wins, so arming again never shortens a window already running.
    m_quietUntil = std::max(m_quietUntil, m_clock.monotonicMs() + quietWindowMs);
}

bool IslandPanelController::inQuietWindow() const
{
    return m_clock.monotonicMs() < m_quietUntil;
}

void IslandPanelController::beginDrag(QPointF pointer)
{
    if (!m_panel)
        return;
    // Both starting points are kept, and dragTo() works from them instead of adding up steps, so a
    // panel stopped at a screen edge falls back in line with the pointer when it returns.
    m_drag = Drag{pointer, m_panel->frame().topLeft()};
}

void IslandPanelController::dragTo(QPointF pointer)
{
    if (!m_panel || !m_drag)
        return;
    const QRectF frame = m_panel->frame();
    // With a start at pointer (500, 900) and origin (400, 700), a pointer at (530, 880) gives the
    // origin (430, 680).
    QPointF origin = m_drag->origin + (pointer - m_drag->pointer);
    const QList<Geometry::Screen> screens = m_desktop.screens();
    // Chosen by the panel's centre, not by the pointer, so the panel changes screens once its
    // middle has crossed over.
    const int index = Geometry::preferredScreen(screens, frame.center(), m_desktop.primaryScreen());
    if (index >= 0) {
        const QRectF screen = screens[index].frame;
        // On a screen from 0 to 1920 a panel 720 wide may start between 0 and 1200. The max comes
        // last, so a panel wider than the screen keeps its left edge visible.
        origin.setX(std::max(screen.left(), std::min(origin.x(), screen.right() - frame.width())));
        const double lowest = screen.bottom() + Geometry::bottomLineInset;
        // The vertical limits are for the panel's bottom edge: on a screen starting at y 0, a
        // panel 262 high has its bottom at 262 or lower, which keeps its top on screen. The min
        // keeps this limit from passing `lowest`, as std::clamp needs its bounds in order.
        const double highest = std::min(lowest, screen.top() + frame.height());
        origin.setY(std::clamp(origin.y() + frame.height(), highest, lowest) - frame.height());
    }
    m_panel->moveTo(QRectF(origin, frame.size()), false, false);
}

void IslandPanelController::endDrag()
{
    if (!m_panel || !m_drag)
        return;
    // Cleared before the screen is looked up, so re-anchoring resumes even when no screen is
    // found; the stored offsets then stay as they were.
    m_drag.reset();
    const QRectF frame = m_panel->frame();
    const QList<Geometry::Screen> screens = m_desktop.screens();
    const int index = Geometry::preferredScreen(screens, frame.center(), m_desktop.primaryScreen());
    if (index < 0)
        return;
    // Measured against the same anchor rectangle that targetFrame() starts from, so the offsets
    // lead back to the place of the drop. Both must be set, as they are dereferenced below.
    const Geometry::Offsets offsets = Geometry::offsetsFor(frame, anchorFor(screens[index]).frame);
    m_settings.set(IslandSettings::xOffsetFromCenter, QVariant(*offsets.xFromCenter));
    m_settings.set(IslandSettings::yOffsetFromBottom, QVariant(*offsets.yFromBottom));
    // The place of the drop becomes the last target, so the next anchor tick compares with it and
    // not with the place before the drag.
    m_lastAnchorTarget = frame;
    m_lastAnchorRequest = m_clock.monotonicMs();
}
