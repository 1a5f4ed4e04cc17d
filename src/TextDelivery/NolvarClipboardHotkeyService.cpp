/*
 * Turns two global shortcuts into clipboard actions: V delivers the newest clipboard entry to the
 * frontmost application, C captures the selection. A press comes from the grabber through a
 * generation check into handleShortcut, which tests modifiers, setting, gate and repeats before it
 * acts. Pasting continues as a coroutine that outlives the press, so it watches for the service
 * being destroyed meanwhile. The grabs are rebuilt as a whole, and only between start and stop.
 */
#include "TextDelivery/NolvarClipboardHotkeyService.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Platform/Keys/HotkeyGrabber.h"
#include "Platform/Keys/KeyTable.h"
#include "Platform/Workspace/Workspace.h"
#include "TextDelivery/ClipboardHotkeySettings.h"
#include "TextDelivery/SelectionCapture.h"
#include "TextDelivery/TextDeliveryRoad.h"

#include <QPointer>

using namespace Qt::StringLiterals;

NolvarClipboardHotkeyService::NolvarClipboardHotkeyService(NolvarClipboardService &clipboard, TextDeliveryRoad &road,
                                                           SelectionCapture &capture, HotkeyGrabber &grabber,
                                                           Workspace &workspace,
                                                           std::function<bool(const QString &)> allowOrDeny,
                                                           SettingsStore &settings, Clock &clock, EventLog &eventLog,
                                                           QObject *parent)
    : QObject(parent)
    , m_clipboard(clipboard)
    , m_road(road)
    , m_capture(capture)
    , m_grabber(grabber)
    , m_workspace(workspace)
    , m_allowOrDeny(std::move(allowOrDeny))
    , m_settings(settings)
    , m_clock(clock)
    , m_eventLog(eventLog)
{
}

NolvarClipboardHotkeyService::~NolvarClipboardHotkeyService()
{
    // The grabber's handler captures this object, so it is cleared before the members go.
    stop();
}

void NolvarClipboardHotkeyService::start()
{
    // Set first: registerMonitors returns at once while the service is not running.
    m_running = true;
    registerMonitors();
    // A switch of either shortcut rebuilds the grabs; queued, so a change made inside a press
    // finishes first. Other settings leave the grabs alone: each rebuild gives the keys back to
    // the display for a moment.
    if (!m_settingsObserver)
        m_settingsObserver = m_settings.watch(
            {ClipboardHotkeySettings::pasteLastEnabled.name(), ClipboardHotkeySettings::captureSelectionEnabled.name()},
            this, [this] { registerMonitors(); }, Qt::QueuedConnection);
}

void NolvarClipboardHotkeyService::stop()
{
    // Cleared first, so a queued rebuild that still arrives after this grabs nothing.
    m_running = false;
    tearDown();
    disconnect(m_settingsObserver);
    m_settingsObserver = {};
}

void NolvarClipboardHotkeyService::inputMonitoringChanged()
{
    registerMonitors();
}

bool NolvarClipboardHotkeyService::isEnabled(quint16 virtualKey) const
{
    if (virtualKey == VirtualKey::v)
        return m_settings.get(ClipboardHotkeySettings::pasteLastEnabled);
    if (virtualKey == VirtualKey::c)
        return m_settings.get(ClipboardHotkeySettings::captureSelectionEnabled);
    return false;
}

void NolvarClipboardHotkeyService::registerMonitors()
{
    if (!m_running)
        return;
    // Done before the settings are looked at, so switching both shortcuts off also gives up the
    // keys held until now.
    tearDown();
    // The handler keeps this number. If it was made under 6, the next rebuild moves the count to 7
    // in tearDown and 8 here, and a late press carrying 6 is dropped.
    const quint64 generation = ++m_generation;
    const bool paste = isEnabled(VirtualKey::v);
    const bool capture = isEnabled(VirtualKey::c);
    if (!paste && !capture)
        return;
    m_grabber.setHandler([this, generation](quint16 virtualKey, quint64 flags) {
        // A press queued behind a rebuild belongs to grabs that no longer exist.
        if (m_running && generation == m_generation)
            handleShortcut(virtualKey, flags);
    });
    bool grabbed = true;
    if (paste)
        grabbed = m_grabber.grab(VirtualKey::v, KeyFlag::command | KeyFlag::option) && grabbed;
    // The grab stands left of the && so that it is made whatever came before; with the operands
    // swapped, a refused V would keep C from being tried.
    if (capture)
        grabbed = m_grabber.grab(VirtualKey::c, KeyFlag::command | KeyFlag::option) && grabbed;
    if (!grabbed) {
        m_eventLog.log(EventKind::update,
                       u"Clipboard hotkey event tap unavailable; global clipboard shortcuts disabled instead of leaking to host apps"_s,
                       {}, {{u"step"_s, u"clipboard_hotkey_event_tap_unavailable"_s}});
    }
}

void NolvarClipboardHotkeyService::tearDown()
{
    ++m_generation;
    m_grabber.releaseAll();
    m_grabber.setHandler({});
    m_lastHandled.reset();
}

// True means the press is used up, even if nothing was done with it; false means it is not one of
// the enabled shortcuts. Flags outside modifierMask are ignored, while an extra modifier inside it
// makes the press fail the match.
bool NolvarClipboardHotkeyService::handleShortcut(quint16 virtualKey, quint64 flags)
{
    if (!m_running || (flags & modifierMask) != requiredModifiers)
        return false;
    if ((virtualKey != VirtualKey::c && virtualKey != VirtualKey::v) || !isEnabled(virtualKey))
        return false;
    // The gate tells the user that sign-in is needed; the press is used up either way.
    if (!m_allowOrDeny(u"clipboard_hotkey"_s))
        return true;
    const qint64 now = m_clock.monotonicMs();
    // The guard is per key, so C right after V still runs. A dropped repeat leaves m_lastHandled
    // alone, so the time counts from the last press that was acted on, not from the last one seen.
    if (m_lastHandled && m_lastHandled->virtualKey == virtualKey && now - m_lastHandled->atMs < repeatGuardMs)
        return true;
    m_lastHandled = Handled{virtualKey, now};
    if (virtualKey == VirtualKey::v)
        pasteNewest();
    else
        m_capture.captureSelectionToNolvarClipboard();
    return true;
}

void NolvarClipboardHotkeyService::pasteNewest()
{
    const auto newest = m_clipboard.latest();
    if (!newest)
        return;
    // A retry stays a retry; an entry from another source is delivered as a command.
    const auto source = newest->source == NolvarClipboardService::Source::retry ? NolvarClipboardService::Source::retry
                                                                                 : NolvarClipboardService::Source::command;
    // Runs on by itself; the paste records the text again, which brings it back to the front.
    [[maybe_unused]] auto pending = deliver(newest->text, source);
}

// Holds a paste back until the shortcut's own keys are up. True also when no m_keysHeld check is
// set; false when the wait ran out or the service was destroyed meanwhile.
QCoro::Task<bool> NolvarClipboardHotkeyService::awaitKeysReleased()
{
    QPointer<NolvarClipboardHotkeyService> self(this);
    const qint64 start = m_clock.monotonicMs();
    // self comes first, because the object may have gone during the sleep and its members can then
    // no longer be read.
    while (self && m_keysHeld && m_keysHeld()) {
        if (m_clock.monotonicMs() - start >= keysReleaseWaitMs)
            co_return false;
        co_await sleepFor(m_clock, keysReleasePollMs, this);
    }
    co_return bool(self);
}

QCoro::Task<> NolvarClipboardHotkeyService::deliver(QString text, NolvarClipboardService::Source source)
{
    QPointer<NolvarClipboardHotkeyService> self(this);
    const bool released = co_await awaitKeysReleased();
    // A false result can also mean that the service is gone, so this is settled before a member is
    // used.
    if (!self)
        co_return;
    // Read after the wait, not at the press: the text goes to the application in front once the
    // keys are up. With none in front, the host is an empty id.
    const auto frontmost = m_workspace.frontmostApplication();
    const QString host = frontmost ? frontmost->applicationID : QString();
    if (!released) {
        m_eventLog.log(EventKind::gateDrop, u"Clipboard shortcut paste skipped — the keys were still held"_s, host,
                       {{u"step"_s, u"clipboard_hotkey_paste_keys_held"_s}, {u"waited_ms"_s, keysReleaseWaitMs}});
        co_return;
    }
    QCoro::Task<TextDeliveryOutcome> delivering = m_road.deliver(TextDeliveryRequest::inPlace(text, host, source));
    const TextDeliveryOutcome outcome = co_await std::move(delivering);
    // An abandoned delivery ends without a log entry here.
    if (!self || outcome.abandoned)
        co_return;
    QVariantMap record = outcome.recordPayload();
    QString message = u"Clipboard shortcut paste delivered"_s;
    QString step = u"clipboard_hotkey_paste_delivered"_s;
    if (!outcome.pasted()) {
        // Separates two failures: keys that were posted without the text arriving, and a paste
        // that was never posted. An outcome with no paste result counts as the second.
        const bool posted = outcome.paste && outcome.paste->posted;
        message = posted ? u"Clipboard shortcut paste not delivered — the field did not change; left on the clipboard"_s
                         : u"Clipboard shortcut paste refused — left on the clipboard"_s;
        step = posted ? u"clipboard_hotkey_paste_not_delivered"_s : u"clipboard_hotkey_paste_refused"_s;
    }
    // Inserted last, so these values replace entries of the same name from recordPayload.
    record.insert({{u"step"_s, step}, {u"char_count"_s, qint64(text.size())}});
    self->m_eventLog.log(EventKind::paste, message, host, record);
}
