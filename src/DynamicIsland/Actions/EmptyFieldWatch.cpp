/*
 * Ends a shown answer by either of two routes: a repeating timer that probes the pasted host's
 * focused field, and raw key presses. followIsland() starts and stops both with the island's
 * state. The poll wants several empty readings before it acts, while a matching key acts at once.
 * Both routes require that the island shows an answer and that the focused application is the one
 * pasted into, and both finish in end(), which stops the watch and resets the dictation panel.
 */
#include "DynamicIsland/Actions/EmptyFieldWatch.h"

#include "AppState/AppState.h"
#include "Core/EventLog.h"
#include "DynamicIsland/IslandStore.h"
#include "Platform/Accessibility/FocusedElementReader.h"
#include "Platform/RawInput/RawInputObserver.h"
#include "Platform/Workspace/Workspace.h"
#include "TextDelivery/FocusedAppService.h"

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

EmptyFieldWatch::EmptyFieldWatch(Peers peers, Clock &clock, EventLog &log, QObject *parent)
    : QObject(parent)
    , m_peers(std::move(peers))
    , m_clock(clock)
    , m_log(log)
{
    // These connections last as long as the watch does. What turns key handling on and off is
    // m_observingKeys, which keyPressed() tests first.
    connect(&m_peers.keys, &RawInputObserver::keyPressed, this, &EmptyFieldWatch::keyPressed);
    connect(&m_peers.keys, &RawInputObserver::keyReleased, this, &EmptyFieldWatch::keyReleased);
}

EmptyFieldWatch::~EmptyFieldWatch()
{
    // Cancels the timer and gives back the key observer if this watch had started it.
    stop();
}

void EmptyFieldWatch::followIsland()
{
    // The state can change while an answer stays up. start() begins with a stop(), so calling it
    // again would throw away the counted ticks; isRunning() prevents that.
    connect(&m_peers.store, &IslandStore::stateChanged, this, [this] {
        if (m_peers.store.state().is(IslandState::Kind::answer)) {
            if (!isRunning())
                start();
        } else {
            stop();
        }
    });
}

void EmptyFieldWatch::start()
{
    stop();
    // The timer is set before the keys are tried. If the observer cannot start, the early return
    // below leaves the poll running, and an emptied field still ends the answer.
    m_timer = m_clock.scheduleRepeating(pollIntervalMs, this, [this] { tick(); });
    if (!m_peers.keys.start()) {
        m_log.log(EventKind::gateDrop, u"Island empty-field keystroke monitor skipped — Input Monitoring missing"_s, {},
                  {{u"step"_s, u"island_empty_field_key_monitor_skipped"_s}, {u"input_monitoring_granted"_s, false}});
        return;
    }
    m_observingKeys = true;
    // A Shift release may have gone by while the keys were not observed. A flag left over from
    // then would make every later plain Return look like Shift+Return.
    m_shiftLeft = m_shiftRight = false;
}

void EmptyFieldWatch::stop()
{
    if (m_timer)
        m_clock.cancel(m_timer);
    m_timer = 0;
    m_ticks = 0;
    m_emptyTicks = 0;
    // Only a successful start() of the observer is paired with a stop(). After a refused start, or
    // on a second stop() in a row, the observer is left alone.
    if (m_observingKeys)
        m_peers.keys.stop();
    m_observingKeys = false;
}

std::optional<QString> EmptyFieldWatch::readFocusedFieldValue(const QString &host)
{
    return probeFocusedField(host).value;
}

FocusedElementSnapshot EmptyFieldWatch::probeFocusedField(const QString &host)
{
    if (host.isEmpty())
        return {};
    const std::optional<RunningApplication> app = m_peers.workspace.runningApplication(host);
    // The default snapshot carries neither text nor a character count, so tick() takes a host that
    // is not running for unknown rather than empty.
    if (!app || app->processID <= 0)
        return {};
    // The brief read: right after a paste the host may still be waiting for our clipboard, and a
    // full read would wait for it in turn.
    return m_peers.accessibility.focusedElementBriefly(app->processID);
}

namespace
{
QString orNil(const std::optional<QString> &text)
{
    return text.value_or(u"nil"_s);
}

QString countOrNil(const std::optional<qint64> &count)
{
    return count ? QString::number(*count) : u"nil"_s;
}

// A selection of 4 and 0 becomes "{4,0}"; no selection becomes an empty string.
QString rangeText(const FocusedElementSnapshot &field)
{
    return field.selection ? u"{%1,%2}"_s.arg(field.selection->first).arg(field.selection->second) : QString();
}

// Keeps unreadable apart from empty: missing text stays without a count, while "" counts 0. The
// size is in UTF-16 units, so an emoji may count as two or more.
std::optional<qint64> charsOf(const std::optional<QString> &text)
{
    return text ? std::optional<qint64>(text->size()) : std::nullopt;
}
}

// The key route's test of where the user is. It writes *host only when it returns true.
bool EmptyFieldWatch::isInPastedHost(QString *host) const
{
    if (!m_peers.store.state().is(IslandState::Kind::answer))
        return false;
    const QString pasted = m_peers.store.pastedHostBundleID().value_or(QString());
    if (pasted.isEmpty() || m_peers.focusedApp.snapshot() != pasted)
        return false;
    *host = pasted;
    return true;
}

void EmptyFieldWatch::tick()
{
    const int tick = ++m_ticks;
    // Logs ticks 1, 5, 10, 15 and so on, which keeps a poll that runs each second from filling the
    // log. Ticks that return early are counted too.
    const bool logThisTick = tick == 1 || tick % 5 == 0;
    const IslandState &state = m_peers.store.state();
    // start() and tick() are public, so a tick may come without followIsland() having seen an
    // answer.
    if (!state.is(IslandState::Kind::answer)) {
        if (logThisTick)
            m_log.log(EventKind::perfStep,
                      u"empty-field probe[%1]: NOT in .answer (state=%2)"_s.arg(tick).arg(state.transitionKey()), {},
                      {{u"step"_s, u"empty_field_probe_state_mismatch"_s},
                       {u"state"_s, state.transitionKey()},
                       {u"tick"_s, tick}});
        return;
    }
    const QString pasted = m_peers.store.pastedHostBundleID().value_or(QString());
    if (pasted.isEmpty()) {
        if (logThisTick)
            m_log.log(EventKind::perfStep, u"empty-field probe[%1]: pastedHost is nil/empty"_s.arg(tick), {},
                      {{u"step"_s, u"empty_field_probe_no_pasted_host"_s}, {u"tick"_s, tick}});
        return;
    }
    const QString current = m_peers.focusedApp.snapshot();
    if (current != pasted) {
        // The user is elsewhere: the count of empty ticks waits for the return.
        if (logThisTick)
            m_log.log(EventKind::perfStep,
                      u"empty-field probe[%1]: host mismatch current=%2 pasted=%3"_s.arg(tick).arg(current, pasted), {},
                      {{u"step"_s, u"empty_field_probe_host_mismatch"_s},
                       {u"current_host"_s, current},
                       {u"pasted_host"_s, pasted},
                       {u"tick"_s, tick}});
        return;
    }

    const FocusedElementSnapshot field = probeFocusedField(pasted);
    // Of the field's value and selected text only the lengths are recorded. In the payload -1
    // stands for unreadable and 0 for empty.
    if (logThisTick)
        m_log.log(EventKind::perfStep,
                  u"empty-field probe[%1] host=%2 role=%3 subrole=%4 value.chars=%5 selRange=%6 numChars=%7 "
                  u"selText.chars=%8"_s.arg(tick)
                      .arg(pasted, orNil(field.role), orNil(field.subrole), countOrNil(charsOf(field.value)),
                           field.selection ? rangeText(field) : u"nil"_s, countOrNil(field.characterCount),
                           countOrNil(charsOf(field.selectedText))),
                  pasted,
                  {{u"step"_s, u"empty_field_probe_tick"_s},
                   {u"tick"_s, tick},
                   {u"host"_s, pasted},
                   {u"ax_role"_s, field.role.value_or(QString())},
                   {u"ax_subrole"_s, field.subrole.value_or(QString())},
                   {u"ax_title"_s, field.title.value_or(QString())},
                   {u"ax_value_chars"_s, charsOf(field.value).value_or(-1)},
                   {u"ax_value_readable"_s, field.value.has_value()},
                   {u"ax_selected_range"_s, rangeText(field)},
                   {u"ax_number_of_chars"_s, field.characterCount.value_or(-1)},
                   {u"ax_selected_text_chars"_s, charsOf(field.selectedText).value_or(-1)}});
    // A field whose text cannot be read may still count its characters; one that does neither is
    // unknown, never empty.
    const bool empty = field.value ? field.value->isEmpty() : field.characterCount == 0;
    // One reading with text, or one that tells nothing, starts the count again: a missing
    // character count does not compare equal to 0.
    if (!empty) {
        m_emptyTicks = 0;
        return;
    }
    // With the limit at 2 and a tick each second, the first empty reading raises the count to 1
    // and returns; the second ends the answer about a second later. A field that is blank for one
    // reading only does not end it.
    if (++m_emptyTicks < emptyTicksToEnd)
        return;
    m_log.log(EventKind::perfStep, u"empty-field poll: focused field empty for 2 ticks → fade island"_s, pasted,
              {{u"step"_s, u"island_empty_field_autoclose"_s},
               {u"host"_s, pasted},
               {u"detection_source"_s, field.value ? u"value"_s : u"numChars"_s}});
    end();
}

void EmptyFieldWatch::keyReleased(quint32 keysym)
{
    if (keysym == keyShiftLeft)
        m_shiftLeft = false;
    else if (keysym == keyShiftRight)
        m_shiftRight = false;
}

void EmptyFieldWatch::keyPressed(quint32 keysym)
{
    if (!m_observingKeys)
        return;
    // Each Shift key has its own flag, so letting go of one while the other is held still counts
    // as Shift.
    if (keysym == keyShiftLeft || keysym == keyShiftRight) {
        (keysym == keyShiftLeft ? m_shiftLeft : m_shiftRight) = true;
        return;
    }
    const bool isReturn = keysym == keyReturn || keysym == keyKeypadEnter;
    const bool isDelete = keysym == keyBackSpace || keysym == keyDelete;
    if (!isReturn && !isDelete)
        return;
    // Raw keys include the ones our own menu takes while it holds the keyboard (the Return that
    // picks a language): those never reached the host's field.
    const QWindowList windows = QGuiApplication::topLevelWindows();
    if (std::any_of(windows.cbegin(), windows.cend(),
                    [](const QWindow *window) { return window->isVisible() && window->type() == Qt::Popup; }))
        return;
    QString host;
    if (!isInPastedHost(&host))
        return;
    // These exceptions are for Return and Enter only. A delete key goes straight on and ends the
    // answer at its first press, whether or not text remains in the field.
    if (isReturn) {
        // Shift+Return breaks a line; a Return right after our paste is the paste's own.
        if (m_shiftLeft || m_shiftRight)
            return;
        // With the window at 0.6, a Return 0.3 seconds after a synthetic key is ignored and one
        // after 0.7 seconds counts. Infinity, the value before the first synthetic key, lets it
        // count; so does having no such function.
        if (m_peers.secondsSinceSyntheticKey && m_peers.secondsSinceSyntheticKey() < syntheticReturnWindowSeconds)
            return;
    }
    m_log.log(EventKind::perfStep,
              u"Empty-field via keystroke: "_s + (isReturn ? u"Return/Enter"_s : u"delete"_s) + u" pressed → fade island"_s,
              host,
              {{u"step"_s, u"island_empty_field_keystroke"_s},
               {u"key_code"_s, qint64(keysym)},
               {u"is_return_key"_s, isReturn},
               {u"host"_s, host}});
    end();
}

void EmptyFieldWatch::end()
{
    // The watch stops before the panel is reset. If the reset moves the island off the answer,
    // followIsland() calls stop() again and finds nothing left to do.
    stop();
    m_peers.appState.resetDictationPanel();
}
