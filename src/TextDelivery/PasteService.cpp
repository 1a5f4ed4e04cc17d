#include "TextDelivery/PasteService.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Core/FaultReporter.h"
#include "Core/SettingsStore.h"
#include "Platform/Accessibility/FocusedElementReader.h"
#include "Platform/Keys/KeyPoster.h"
#include "Platform/Keys/KeyTable.h"
#include "Platform/Pasteboard/Pasteboard.h"
#include "Platform/Workspace/ApplicationEquivalents.h"
#include "Platform/Workspace/Workspace.h"
#include "TextDelivery/DeliverySettings.h"
#include "TextDelivery/PasteVerification.h"
#include "TextDelivery/PasteboardLease.h"
#include "TextDelivery/SyntheticKeyStamp.h"

#include <QPointer>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace
{
constexpr qint64 maximumReadyDelayMs = 500;
constexpr qint64 minimumRetryDelayMs = 50;
constexpr qint64 maximumRetryDelayMs = 750;
constexpr qint64 verificationStepMs = 40;
constexpr qint64 tabBeforeReturnMs = 80;

struct HostTiming {
    qint64 readyMs;
    qint64 retryMs;
};

// Hosts that take longer to accept a paste; any other host gets the default row.
HostTiming builtInTiming(const QString &hostApplicationID)
{
    static const QSet<QString> slowHosts{u"com.openai.codex"_s, u"com.anthropic.claudefordesktop"_s};
    for (const QString &key : ApplicationEquivalents::lookupKeys(hostApplicationID)) {
        if (slowHosts.contains(key))
            return {200, 450};
    }
    return {100, 180};
}
}

// Counts one paste from its first check to its result, whichever way it ends.
class PasteService::PasteUnderWay
{
public:
    explicit PasteUnderWay(PasteService &service)
        : m_service(&service)
    {
        ++service.m_pastesUnderWay;
    }
    ~PasteUnderWay()
    {
        if (m_service && --m_service->m_pastesUnderWay == 0 && !m_service->holdsClipboard())
            Q_EMIT m_service->clipboardHoldEnded();
    }
    PasteUnderWay(const PasteUnderWay &) = delete;
    PasteUnderWay &operator=(const PasteUnderWay &) = delete;

private:
    QPointer<PasteService> m_service;
};

PasteService::PasteService(Pasteboard &pasteboard, KeyPoster &keys, Workspace &workspace,
                           FocusedElementReader &accessibility, NolvarClipboardService *history, Gates gates,
                           SettingsStore &settings, Clock &clock, EventLog &eventLog, FaultReporter &faultReporter,
                           QObject *parent)
    : QObject(parent)
    , m_pasteboard(pasteboard)
    , m_keys(keys)
    , m_workspace(workspace)
    , m_accessibility(accessibility)
    , m_history(history)
    , m_gates(std::move(gates))
    , m_settings(settings)
    , m_clock(clock)
    , m_eventLog(eventLog)
    , m_faultReporter(faultReporter)
    , m_lease(new PasteboardLease(pasteboard, settings, clock, this))
    , m_guard(workspace, accessibility)
{
    connect(m_lease, &PasteboardLease::pendingRestoresEnded, this, [this] {
        if (!holdsClipboard())
            Q_EMIT clipboardHoldEnded();
    });
}

PasteService::~PasteService() = default;

bool PasteService::holdsClipboard() const
{
    return m_pastesUnderWay > 0 || m_lease->isRestorePending();
}

void PasteService::closeForQuit()
{
    m_closedForQuit = true;
    m_lease->restorePendingNow();
}

qint64 PasteService::pasteReadyDelayMs(const QString &hostApplicationID) const
{
    const qint64 stored = m_settings.get(DeliverySettings::pasteReadyDelayMs);
    return stored >= 1 ? qMin(stored, maximumReadyDelayMs) : builtInTiming(hostApplicationID).readyMs;
}

qint64 PasteService::pasteRetryDelayMs(const QString &hostApplicationID) const
{
    const qint64 stored = m_settings.get(DeliverySettings::pasteRetryDelayMs);
    return stored >= 1 ? qBound(minimumRetryDelayMs, stored, maximumRetryDelayMs) : builtInTiming(hostApplicationID).retryMs;
}

qint64 PasteService::keyDwellMs() const
{
    return m_settings.get(DeliverySettings::keyDwellMs);
}

bool PasteService::isSystemAuthenticationBundle(const QString &applicationID)
{
    return DeliveryGuard::isAuthenticationSurface(applicationID);
}

QString PasteService::frontmostID()
{
    const auto frontmost = m_workspace.frontmostApplication();
    return frontmost ? frontmost->applicationID : QString();
}

qint64 PasteService::hostProcessID(const std::optional<QString> &applicationID)
{
    // The window in front before any other of the application: its field is the one a key reaches.
    if (const TargetWindow front = windowInFront(applicationID.value_or(QString())); front.isKnown())
        return front.processID();
    const auto application = m_workspace.runningApplication(applicationID.value_or(QString()));
    return application ? application->processID : 0;
}

TargetWindow PasteService::windowInFront(const QString &hostApplicationID)
{
    return windowInFront(hostApplicationID, m_workspace.frontmostApplication());
}

TargetWindow PasteService::windowInFront(const QString &hostApplicationID,
                                         const std::optional<RunningApplication> &front)
{
    if (!front || (!hostApplicationID.isEmpty() && front->applicationID != hostApplicationID))
        return {};
    return TargetWindow::of(*front);
}

FocusedElementSnapshot PasteService::focusedElementSnapshot(const std::optional<QString> &applicationID)
{
    const qint64 processID = hostProcessID(applicationID);
    return processID > 0 ? m_accessibility.focusedElement(processID) : FocusedElementSnapshot{};
}

FocusedElementSnapshot PasteService::focusedElementOf(const TargetWindow &window)
{
    return window.processID() > 0 ? m_accessibility.focusedElement(window.processID()) : FocusedElementSnapshot{};
}

FocusedElementSnapshot PasteService::focusedElementAfterPaste(const TargetWindow &window)
{
    return window.processID() > 0 ? m_accessibility.focusedElementBriefly(window.processID()) : FocusedElementSnapshot{};
}

bool PasteService::keysMayGo() const
{
    return !m_closedForQuit && m_gates.accessibilityGranted() && m_keys.canPost();
}

bool PasteService::postKey(quint16 virtualKey, quint64 flags)
{
    return keysMayGo() && m_keys.postKeyPair(virtualKey, flags, keyDwellMs());
}

void PasteService::copyToClipboard(const QString &text, const std::optional<QString> &hostApplicationID,
                                   NolvarClipboardService::Source source)
{
    if (m_history != nullptr)
        m_history->record(text, source, hostApplicationID.value_or(QString()));
    m_lease->writeClipboardText(text);
}

PasteDeliveryResult PasteService::leaveOnClipboard(const QString &text, PasteDeliveryResult result,
                                                   PasteDeliveryResult::Refusal refusal)
{
    m_lease->writeText(text, std::nullopt);
    result.frontmostAfter = frontmostID();
    result.pasteboardChangeCountBefore = m_pasteboard.changeCount();
    result.pasteboardChangeCountAfterWrite = result.pasteboardChangeCountBefore;
    result.focusedAfter = result.focusedBefore;
    result.focusedAfterContainsText = false;
    result.refusal = refusal;
    return result;
}

PasteDeliveryResult PasteService::refuseSecuritySurface(const QString &text, const QString &target,
                                                        PasteDeliveryResult result)
{
    const bool authApplication = isSystemAuthenticationBundle(target);
    m_eventLog.log(EventKind::gateDrop,
                   u"Paste refused into security-sensitive surface — clipboard updated for manual paste"_s, {},
                   {{u"step"_s, u"paste_security_blocklist"_s},
                    {u"host_bundle"_s, target},
                    {u"subrole"_s, result.focusedBefore.subrole.value_or(QString())},
                    {u"is_auth_bundle"_s, authApplication},
                    {u"is_secure_field"_s, result.focusedBefore.isSecureTextField()},
                    {u"is_terminal_role"_s, result.focusedBefore.isTerminal()}});
    return leaveOnClipboard(text, result, PasteDeliveryResult::Refusal::securitySurface);
}

PasteDeliveryResult PasteService::refuseTargetWindow(const QString &text, const TargetWindow &window,
                                                     PasteDeliveryResult result)
{
    const bool gone = !window.isKnown() || !m_workspace.applicationOfWindow(window.window().window);
    m_eventLog.log(EventKind::gateDrop, u"Paste refused — the dictation's window is not in front"_s, {},
                   {{u"step"_s, u"paste_target_window_refused"_s},
                    {u"host_bundle"_s, window.applicationID()},
                    {u"frontmost_before"_s, result.frontmostBefore},
                    {u"target_window_gone"_s, gone}});
    return leaveOnClipboard(text, result, PasteDeliveryResult::Refusal::focusDrift);
}

PasteDeliveryResult PasteService::refuseUnreadableFocus(const QString &text, const TargetWindow &window,
                                                        PasteDeliveryResult result)
{
    m_eventLog.log(EventKind::gateDrop,
                   u"Paste refused — the focused element cannot be read; clipboard updated for manual paste"_s, {},
                   {{u"step"_s, u"paste_focus_unreadable_refused"_s},
                    {u"host_bundle"_s, window.applicationID()},
                    {u"accessibility_granted"_s, result.accessibilityGranted}});
    return leaveOnClipboard(text, result, PasteDeliveryResult::Refusal::focusUnreadable);
}

QCoro::Task<PasteDeliveryResult> PasteService::pasteIntoFocusedField(QString text,
                                                                     std::optional<QString> hostApplicationID,
                                                                     NolvarClipboardService::Source source,
                                                                     TargetWindow window,
                                                                     std::optional<RunningApplication> front)
{
    const PasteUnderWay underWay(*this);
    const QString host = hostApplicationID.value_or(QString());
    const QString markerID = QUuid::createUuid().toString(QUuid::WithoutBraces);
    PasteDeliveryResult result;
    result.accessibilityGranted = m_gates.accessibilityGranted();
    // One reading of the window in front serves every check before the write: each reading is a
    // handful of round trips to the X server, all of them before the host's settle begins.
    if (!front)
        front = m_workspace.frontmostApplication();
    result.frontmostBefore = front ? front->applicationID : QString();
    if (!window.isKnown())
        window = windowInFront(host, front);

    const QString securityTarget = hostApplicationID ? host : result.frontmostBefore;
    if (isSystemAuthenticationBundle(securityTarget)) {
        result.focusedBefore = focusedElementOf(window);
        co_return refuseSecuritySurface(text, securityTarget, result);
    }
    // Every check below reads the focused element of one process: only while the window is in
    // front is that element the one our keys would reach.
    if (!front || !window.isWindow(*front))
        co_return refuseTargetWindow(text, window, result);

    result.pasteReadyDelayMs = pasteReadyDelayMs(host);
    result.pasteRetryDelayMs = pasteRetryDelayMs(host);
    result.keyDwellMs = keyDwellMs();
    result.pasteboardChangeCountBefore = m_pasteboard.changeCount();

    std::optional<PasteboardSnapshot> snapshot;
    std::optional<QString> marker;
    if (result.accessibilityGranted && m_lease->shouldPreserveUserClipboard()) {
        snapshot = m_lease->originalSnapshotForNewLease();
        marker = markerID;
    }
    m_lease->writeText(text, marker);
    result.pasteboardChangeCountAfterWrite = m_pasteboard.changeCount();

    // The host is given the ready delay between our write and Control+V; the field is read
    // within it rather than before the write, so the read costs the road nothing. A password
    // field still ends the paste before any key: its text stays, unmarked, for a manual paste.
    // A terminal runs what it is given, and one whose field cannot be read might be showing a
    // password prompt: neither gets a key.
    const qint64 settleStartMs = m_clock.monotonicMs();
    result.focusedBefore = focusedElementOf(window);
    // On a busy desktop one question of the read can go unanswered in its time: a field that
    // answers nothing is read once more before the paste is refused for it.
    if (result.focusedBefore.isUnreadable())
        result.focusedBefore = focusedElementOf(window);
    if (DeliveryGuard::refusesField(result.focusedBefore)) {
        m_lease->abandon();
        co_return refuseSecuritySurface(text, securityTarget, result);
    }
    if (result.focusedBefore.isUnreadable()) {
        m_lease->abandon();
        co_return refuseUnreadableFocus(text, window, result);
    }
    // The host's settle, to the millisecond: neither shorter than it is given nor longer.
    co_await sleepPreciselyFor(m_clock, result.pasteReadyDelayMs - (m_clock.monotonicMs() - settleStartMs), this);

    const QString guardTarget = window.applicationID();
    const bool signedIn = m_gates.signedIn();
    const DeliveryGuard::Check drift = checkTarget(window);
    if (!signedIn || !drift.holds()) {
        m_eventLog.log(EventKind::gateDrop, u"Paste refused — drift between guard and post"_s, {},
                       {{u"step"_s, u"paste_target_drift_refused"_s},
                        {u"frontmost_before"_s, result.frontmostBefore},
                        {u"frontmost_just_before_post"_s, drift.frontmostNow},
                        {u"target_bundle"_s, guardTarget},
                        {u"signed_in"_s, signedIn},
                        {u"frontmost_changed"_s, drift.frontmostChanged},
                        {u"focused_flip_to_secure_field"_s, drift.secureField},
                        {u"focused_flip_to_terminal"_s, drift.terminal},
                        {u"frontmost_flipped_to_auth_bundle"_s, drift.authenticationApplication},
                        {u"host_bundle"_s, host}});
        result.frontmostAfter = drift.frontmostNow;
        // The whole element for the record, of the window that is still ours; a password field's
        // value is never read.
        result.focusedAfter = drift.secureField || drift.frontmostChanged ? drift.focused : focusedElementOf(window);
        result.focusedAfterContainsText = false;
        // Within the same window, the focus can only have gone to a password field or a terminal.
        using Refusal = PasteDeliveryResult::Refusal;
        result.refusal = !signedIn                ? Refusal::signedOut
                         : drift.frontmostChanged ? Refusal::focusDrift
                                                  : Refusal::securitySurface;
        co_return result;
    }

    const qint64 requestsBefore = clipboardRequestsBy(window);
    const qint64 firstKeyAtMs = m_clock.monotonicMs();
    result.posted = postKey(VirtualKey::v, KeyFlag::command);
    // The host asks us for the clipboard while it handles the key: keep the event loop free to
    // answer before the first read of its focused field, which waits only briefly for the host.
    co_await sleepFor(m_clock, result.posted ? result.keyDwellMs : 0, this);
    result.focusedAfter = focusedElementAfterPaste(window);
    // Only text that is really being delivered enters the history: refused text never does. It
    // is recorded once the host has had its chance to take the clipboard, because recording
    // writes the settings file on the next pass of the event loop, which would keep the host
    // waiting for its paste.
    if (m_history != nullptr)
        m_history->record(text, source, host);

    if (result.posted) {
        Watch watch{window, text, requestsBefore, firstKeyAtMs, false, std::nullopt};
        co_await watchField(result, watch, result.pasteRetryDelayMs);
        // The key may have arrived although the field does not show it yet: an application that
        // took the clipboard inserts its text when it gets round to it. A second Control+V then
        // types it twice; it goes only on fresh evidence that the first never arrived.
        if (!watch.taken && PasteVerification::shouldRetryPaste(text, result.focusedBefore, result.focusedAfter)) {
            co_await watchField(result, watch, result.pasteRetryDelayMs);
            if (!watch.taken) {
                // A display that stalled holds the first key, and the request it leads to, until
                // it runs again: once it has caught up, the host is given one step to ask.
                m_pasteboard.catchUp();
                co_await watchField(result, watch, verificationStepMs);
                result.focusedAfter = focusedElementAfterPaste(window);
                watch.taken = clipboardRequestsBy(window) > watch.requestsBefore;
            }
            if (!watch.taken && PasteVerification::shouldRetryPaste(text, result.focusedBefore, result.focusedAfter)) {
                watch.requestsBefore = clipboardRequestsBy(window);
                const bool second = co_await postKeyInto(window, host, VirtualKey::v, KeyFlag::command,
                                                         u"paste_retry_drift_refused"_s);
                if (second) {
                    result.retryCount = 1;
                    watch.keyAtMs = m_clock.monotonicMs();
                    co_await sleepFor(m_clock, result.keyDwellMs, this);
                    result.focusedAfter = focusedElementAfterPaste(window);
                    co_await watchField(result, watch, result.pasteRetryDelayMs);
                }
            }
        }
        // Taken by a field that shows what it holds but not the text yet: the text is on its way.
        // Waiting for it here is what keeps the key after the paste behind the text, and the
        // verdict true. A field that cannot tell is not waited on.
        if (watch.taken && PasteVerification::shouldRetryPaste(text, result.focusedBefore, result.focusedAfter))
            co_await watchField(result, watch, lateLandingMs - (m_clock.monotonicMs() - watch.keyAtMs));
        result.clipboardTaken = watch.taken;
        if (watch.landedAtMs)
            result.landedAfterMs = *watch.landedAtMs - firstKeyAtMs;
    }

    result.focusedAfterContainsText = PasteVerification::focusedValueContainsPastedText(result.focusedAfter, text);
    result.deliveryStatus = PasteVerification::deliveryStatus(result.posted, result.focusedBefore, result.focusedAfter,
                                                              result.focusedAfterContainsText, result.clipboardTaken);
    if (snapshot) {
        // A paste the field visibly did not take leaves its text for a manual paste, as a refused
        // one does: giving the user's clipboard back would lose the text.
        if (result.posted && result.deliveryStatus != PasteDeliveryResult::DeliveryStatus::definitiveNoChange) {
            m_lease->scheduleRestore(*snapshot, markerID);
        } else {
            m_lease->abandon();
            m_lease->writeText(text, std::nullopt);
        }
    } else if (result.deliveryStatus == PasteDeliveryResult::DeliveryStatus::definitiveNoChange) {
        m_lease->writeText(text, std::nullopt);
    }
    result.frontmostAfter = frontmostID();
    co_return result;
}

qint64 PasteService::clipboardRequestsBy(const TargetWindow &window)
{
    return window.isKnown() ? m_pasteboard.contentRequestsBy(window.window().window) : 0;
}

QCoro::Task<> PasteService::watchField(PasteDeliveryResult &result, Watch &watch, qint64 forMs)
{
    const qint64 start = m_clock.monotonicMs();
    const auto moved = [&] {
        const auto &before = result.focusedBefore.value;
        const auto &after = result.focusedAfter.value;
        return before && after
            && (watch.text.isEmpty() || *before != *after
                || !PasteVerification::isProbablyEditableTextElement(result.focusedBefore)
                || PasteVerification::valueContainsPastedText(*after, watch.text));
    };
    // An unreadable value never ends the watch early: it runs to its end.
    while (!moved() && m_clock.monotonicMs() - start < forMs) {
        const qint64 elapsed = m_clock.monotonicMs() - start;
        co_await sleepFor(m_clock, qMin(qMax(forMs - elapsed, qint64(1)), verificationStepMs), this);
        result.focusedAfter = focusedElementAfterPaste(watch.window);
        if (!watch.taken)
            watch.taken = clipboardRequestsBy(watch.window) > watch.requestsBefore;
    }
    if (!watch.taken)
        watch.taken = clipboardRequestsBy(watch.window) > watch.requestsBefore;
    if (moved() && !watch.landedAtMs && result.focusedBefore.value
        && *result.focusedBefore.value != *result.focusedAfter.value)
        watch.landedAtMs = m_clock.monotonicMs();
}

QCoro::Task<bool> PasteService::postKeyInto(TargetWindow window, QString expectedHost, quint16 virtualKey,
                                            quint64 flags, QString step)
{
    if (!window.isKnown())
        window = windowInFront(expectedHost);
    const DeliveryGuard::Check check = checkTarget(window);
    if (!check.holds()) {
        logKeyRefused(window, check, step);
        co_return false;
    }
    co_return postKey(virtualKey, flags);
}

void PasteService::logKeyRefused(const TargetWindow &window, const DeliveryGuard::Check &check, const QString &step)
{
    m_eventLog.log(EventKind::gateDrop, u"Key refused — focus moved since the paste"_s, {},
                   {{u"step"_s, step},
                    {u"target_bundle"_s, window.applicationID()},
                    {u"frontmost_just_before_post"_s, check.frontmostNow},
                    {u"frontmost_changed"_s, check.frontmostChanged},
                    {u"focused_flip_to_secure_field"_s, check.secureField},
                    {u"focused_flip_to_terminal"_s, check.terminal},
                    {u"frontmost_flipped_to_auth_bundle"_s, check.authenticationApplication}});
}

bool PasteService::postKeysInto(const TargetWindow &window, quint16 virtualKey, quint64 flags, qsizetype count,
                                qint64 dwellMs, const QString &step)
{
    if (!keysMayGo())
        return false;
    for (qsizetype i = 0; i < count; ++i) {
        const DeliveryGuard::Check check = checkTarget(window);
        if (!check.holds()) {
            logKeyRefused(window, check, step);
            return false;
        }
        if (!m_keys.postKeyPair(virtualKey, flags, dwellMs))
            return false;
    }
    return true;
}

QCoro::Task<bool> PasteService::postReturnInto(TargetWindow window, QString expectedHost, QString step)
{
    SyntheticKeyStamp::markPosted();
    const bool posted = co_await postKeyInto(std::move(window), std::move(expectedHost), VirtualKey::returnKey, 0,
                                             std::move(step));
    co_return posted;
}

QCoro::Task<bool> PasteService::postAction(PostAction action, QString expectedHost, TargetWindow window)
{
    if (action == PostAction::none)
        co_return true;
    SyntheticKeyStamp::markPosted();
    if (!window.isKnown())
        window = windowInFront(expectedHost);
    const QString step = u"post_action_drift_refused"_s;
    quint64 flags = 0;
    switch (action) {
    case PostAction::none:
    case PostAction::enter:
        break;
    case PostAction::cmdEnter:
        flags = KeyFlag::command;
        break;
    case PostAction::shiftEnter:
        flags = KeyFlag::shift;
        break;
    case PostAction::tabEnter: {
        const bool tabPosted = co_await postKeyInto(window, expectedHost, VirtualKey::tab, 0, step);
        if (!tabPosted)
            co_return false;
        co_await sleepFor(m_clock, tabBeforeReturnMs, this);
        break;
    }
    }
    const bool posted = co_await postKeyInto(window, expectedHost, VirtualKey::returnKey, flags, step);
    co_return posted;
}
