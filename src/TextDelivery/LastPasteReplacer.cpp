#include "TextDelivery/LastPasteReplacer.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Platform/Accessibility/FocusedElementReader.h"
#include "Platform/Accessibility/FocusedTextEditor.h"
#include "Platform/Keys/KeyTable.h"
#include "Platform/Pasteboard/PasteboardSnapshot.h"
#include "TextDelivery/AccessibleTextReplacement.h"
#include "TextDelivery/HostActivation.h"
#include "TextDelivery/PasteService.h"
#include "TextDelivery/PasteboardLease.h"

#include <QUuid>

using namespace Qt::StringLiterals;

namespace
{
constexpr qint64 afterLeftArrowsMs = 20;
constexpr qint64 afterSelectionMs = 30;

// Caret offsets count characters; a character outside the basic plane is two UTF-16 units.
qsizetype characterCount(const QString &text)
{
    return text.toUcs4().size();
}

// The UTF-16 index of the character at `offset`; none past the end.
std::optional<qsizetype> unitIndex(const QString &text, qint64 offset)
{
    qsizetype units = 0;
    for (qint64 character = 0; character < offset; ++character) {
        if (units >= text.size())
            return std::nullopt;
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    }
    return units;
}
}

LastPasteReplacer::LastPasteReplacer(Peers peers, PasteService::Gates gates, Clock &clock, EventLog &eventLog,
                                     QObject *parent)
    : QObject(parent)
    , m_peers(peers)
    , m_gates(std::move(gates))
    , m_clock(clock)
    , m_eventLog(eventLog)
{
}

bool LastPasteReplacer::caretFollowsText(const std::optional<QString> &value, const std::optional<qint64> &caret,
                                         const QString &pastedText)
{
    if (!value || !caret || pastedText.isEmpty() || *caret < 0)
        return false;
    const std::optional<qsizetype> caretUnits = unitIndex(*value, *caret);
    return caretUnits && QStringView(*value).left(*caretUnits).endsWith(pastedText);
}

bool LastPasteReplacer::guardHolds(const TargetWindow &window, const QString &step)
{
    const bool signedIn = m_gates.signedIn();
    const DeliveryGuard::Check check = m_peers.paste.checkTarget(window);
    if (signedIn && check.holds())
        return true;
    m_eventLog.log(EventKind::gateDrop, u"Replacement refused — the field is not one to write into"_s, {},
                   {{u"step"_s, step},
                    {u"host_bundle"_s, window.applicationID()},
                    {u"frontmost_before_post"_s, check.frontmostNow},
                    {u"signed_in"_s, signedIn},
                    {u"frontmost_drifted"_s, check.frontmostChanged},
                    {u"secure_field"_s, check.secureField},
                    {u"terminal"_s, check.terminal},
                    {u"auth_bundle"_s, check.authenticationApplication}});
    return false;
}

void LastPasteReplacer::logFailure(const QString &message, const QString &step, const QString &hostApplicationID)
{
    m_eventLog.log(EventKind::error, message, {}, {{u"step"_s, step}, {u"host_bundle"_s, hostApplicationID}});
}

QCoro::Task<bool> LastPasteReplacer::replacePreviouslyPasted(QString previousText, QString newText,
                                                             QString hostApplicationID)
{
    if (previousText.isEmpty())
        co_return false;
    co_await m_peers.activation.activateAndVerify(hostApplicationID);
    // Every edit and key below goes into this one window, and only while the checks of every
    // delivery hold for it: no password field, no terminal, no other window come forward.
    const TargetWindow window = m_peers.paste.windowInFront(hostApplicationID);
    if (hostApplicationID.isEmpty() || !window.isKnown())
        co_return false;
    if (!guardHolds(window, u"replace_target_refused"_s))
        co_return false;
    Road road = accessibleReplace(window, previousText, newText);
    if (road == Road::untouched)
        road = co_await keystrokeReplace(window, previousText, newText);
    co_return road == Road::replaced;
}

LastPasteReplacer::Road LastPasteReplacer::accessibleReplace(const TargetWindow &window, const QString &previousText,
                                                             const QString &newText)
{
    const QString hostApplicationID = window.applicationID();
    if (!m_gates.accessibilityGranted())
        return Road::untouched;
    const std::unique_ptr<EditableTextElement> element = m_peers.editor.focusedEditableElement(window.processID());
    if (!element)
        return Road::untouched;
    using Outcome = AccessibleTextReplacement::Outcome;
    switch (AccessibleTextReplacement::replaceLast(*element, previousText, newText)) {
    case Outcome::replaced:
        return Road::replaced;
    case Outcome::untouched:
        return Road::untouched;
    case Outcome::restored:
        logFailure(u"accessibleReplace did not read back as intended — field put back"_s,
                   u"accessible_replace_restored"_s, hostApplicationID);
        return Road::untouched;
    case Outcome::leftChanged:
        break;
    }
    logFailure(u"accessibleReplace did not read back as intended — field could not be put back"_s,
               u"accessible_replace_left_changed"_s, hostApplicationID);
    return Road::leftChanged;
}

void LastPasteReplacer::restoreIfStillOurs(const PasteboardSnapshot &snapshot, const QString &markerID)
{
    // Anything copied since our write is the user's: it stays; a paste of ours since then
    // restores the same original itself.
    m_peers.paste.lease().restoreIfMarkerStillCurrent(snapshot, markerID);
}

QCoro::Task<std::optional<QString>> LastPasteReplacer::awaitFieldValue(TargetWindow window, QString intended,
                                                                       qint64 forMs)
{
    std::optional<QString> last;
    for (qint64 waited = 0; window.processID() > 0 && waited < forMs; waited += keystrokeCheckEveryMs) {
        co_await sleepFor(m_clock, keystrokeCheckEveryMs, this);
        // Briefly: the host may still be waiting on us for the clipboard it pastes.
        last = m_peers.reader.focusedElementBriefly(window.processID()).value;
        if (last == intended)
            break;
    }
    co_return last;
}

QCoro::Task<bool> LastPasteReplacer::undoKeystrokeReplace(TargetWindow window, QString before)
{
    if (const std::unique_ptr<EditableTextElement> element = m_peers.editor.focusedEditableElement(window.processID()))
        co_return AccessibleTextReplacement::restore(*element, before);
    const bool undoPosted = co_await m_peers.paste.postKeyInto(window, window.applicationID(), VirtualKey::z,
                                                               KeyFlag::command, u"keystroke_replace_undo_refused"_s);
    if (!undoPosted)
        co_return false;
    const std::optional<QString> now = co_await awaitFieldValue(window, before);
    co_return now == before;
}

QCoro::Task<LastPasteReplacer::Road> LastPasteReplacer::keystrokeReplace(TargetWindow window, QString previousText,
                                                                         QString newText)
{
    const QString hostApplicationID = window.applicationID();
    const qsizetype count = characterCount(previousText);
    if (count < 1 || !m_gates.accessibilityGranted())
        co_return Road::untouched;

    // Left arrows then Shift+Right select the characters before the caret: only the pasted text
    // while the caret still stands right after it. Moved or typed since, or a field that cannot be
    // read to tell (nor to check the result): touch nothing.
    const FocusedElementSnapshot focused = m_peers.paste.focusedElementSnapshot(hostApplicationID);
    if (!caretFollowsText(focused.value, focused.caretOffset, previousText)) {
        m_eventLog.log(EventKind::gateDrop, u"keystrokeReplace refused — caret no longer after the pasted text"_s, {},
                       {{u"step"_s, u"keystroke_replace_caret_moved"_s},
                        {u"host_bundle"_s, hostApplicationID},
                        {u"caret_known"_s, focused.caretOffset.has_value()},
                        {u"value_readable"_s, focused.value.has_value()}});
        co_return Road::untouched;
    }
    const QString before = *focused.value;
    const qsizetype to = *unitIndex(before, *focused.caretOffset);
    const qsizetype from = to - previousText.size();
    const QString intended = before.left(from) + newText + before.mid(to);

    // The replacement borrows the clipboard under the pastes' own lease: a paste right before or
    // right after it then restores the user's clipboard, never our marked text as if it were theirs.
    PasteboardLease &lease = m_peers.paste.lease();
    const PasteboardSnapshot snapshot = lease.originalSnapshotForNewLease();
    const QString markerID = QUuid::createUuid().toString(QUuid::WithoutBraces);
    lease.writeText(newText, markerID);

    // Every arrow, and the Control+V after them, only while the guard still holds for the window:
    // another window come forward gets none of them.
    const QString driftStep = u"keystroke_replace_drift_refused"_s;
    bool selected = m_peers.paste.postKeysInto(window, VirtualKey::leftArrow, 0, count, arrowDwellMs, driftStep);
    if (selected) {
        co_await sleepFor(m_clock, afterLeftArrowsMs, this);
        selected = m_peers.paste.postKeysInto(window, VirtualKey::rightArrow, KeyFlag::shift, count, arrowDwellMs,
                                              driftStep);
    }
    if (selected)
        co_await sleepFor(m_clock, afterSelectionMs, this);
    if (!selected || !guardHolds(window, driftStep)) {
        restoreIfStillOurs(snapshot, markerID);
        co_return Road::untouched;
    }

    const qint64 requestsBefore = m_peers.paste.clipboardRequestsBy(window);
    const bool posted = co_await m_peers.paste.postKeyInto(window, hostApplicationID, VirtualKey::v, KeyFlag::command,
                                                           driftStep);
    m_clock.schedule(restoreAfterPasteMs, this, [this, snapshot, markerID] { restoreIfStillOurs(snapshot, markerID); });
    if (!posted)
        co_return Road::untouched;

    std::optional<QString> after = co_await awaitFieldValue(window, intended);
    // A host that took the clipboard after our key has the replacement and puts it in when it
    // gets round to it: an unchanged field then is one still to change, not one that refused.
    if (after == before && m_peers.paste.clipboardRequestsBy(window) > requestsBefore)
        after = co_await awaitFieldValue(window, intended, PasteService::lateLandingMs - keystrokeCheckMs);
    if (after == intended)
        co_return Road::replaced;
    if (!after) {
        logFailure(u"keystrokeReplace unverified — the field could not be read after the paste"_s,
                   u"keystroke_replace_unverified"_s, hostApplicationID);
        co_return Road::leftChanged;
    }
    if (*after == before) {
        // Taken but still not shown: it may yet land, so nothing says the field is as it was.
        if (m_peers.paste.clipboardRequestsBy(window) > requestsBefore) {
            logFailure(u"keystrokeReplace unverified — the application took the text but has not shown it"_s,
                       u"keystroke_replace_taken_not_shown"_s, hostApplicationID);
            co_return Road::leftChanged;
        }
        logFailure(u"keystrokeReplace not applied — the field did not change"_s, u"keystroke_replace_not_applied"_s,
                   hostApplicationID);
        co_return Road::untouched;
    }
    const bool undone = co_await undoKeystrokeReplace(window, before);
    logFailure(undone ? u"keystrokeReplace misplaced — undone"_s : u"keystrokeReplace misplaced — could not be undone"_s,
               undone ? u"keystroke_replace_undone"_s : u"keystroke_replace_left_changed"_s, hostApplicationID);
    co_return undone ? Road::untouched : Road::leftChanged;
}
