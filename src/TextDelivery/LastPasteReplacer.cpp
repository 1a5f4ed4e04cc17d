#include "TextDelivery/LastPasteReplacer.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Platform/Accessibility/FocusedElementSnapshot.h"
#include "Platform/Keys/KeyPoster.h"
#include "Platform/Keys/KeyTable.h"
#include "Platform/Pasteboard/PasteboardSnapshot.h"
#include "Platform/Workspace/Workspace.h"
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
}

LastPasteReplacer::LastPasteReplacer(PasteService &paste, HostActivation &activation, KeyPoster &keys,
                                     Workspace &workspace, PasteService::Gates gates, Clock &clock,
                                     EventLog &eventLog, QObject *parent)
    : QObject(parent)
    , m_paste(paste)
    , m_activation(activation)
    , m_keys(keys)
    , m_workspace(workspace)
    , m_gates(std::move(gates))
    , m_clock(clock)
    , m_eventLog(eventLog)
{
}

bool LastPasteReplacer::caretFollowsText(const std::optional<QString> &value, const std::optional<qint64> &caret,
                                         const QString &pastedText)
{
    if (!value || !caret || pastedText.isEmpty())
        return false;
    const QList<uint> characters = value->toUcs4();
    if (*caret < 0 || *caret > characters.size())
        return false;
    const QString beforeCaret = QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()), *caret);
    return beforeCaret.endsWith(pastedText);
}

QString LastPasteReplacer::frontmostID()
{
    const auto frontmost = m_workspace.frontmostApplication();
    return frontmost ? frontmost->applicationID : QString();
}

QCoro::Task<bool> LastPasteReplacer::replacePreviouslyPasted(QString previousText, QString newText,
                                                             QString hostApplicationID)
{
    if (previousText.isEmpty())
        co_return false;
    co_await m_activation.activateAndVerify(hostApplicationID);
    if (frontmostID() != hostApplicationID)
        co_return false;
    const bool replaced = co_await keystrokeReplace(previousText, newText, hostApplicationID);
    co_return replaced;
}

bool LastPasteReplacer::postArrows(quint16 virtualKey, quint64 flags, qsizetype count)
{
    bool all = true;
    for (qsizetype i = 0; i < count; ++i)
        all = m_keys.postKeyPair(virtualKey, flags, arrowDwellMs) && all;
    return all;
}

void LastPasteReplacer::restoreIfStillOurs(const PasteboardSnapshot &snapshot, const QString &markerID)
{
    // Anything copied since our write is the user's: it stays; a paste of ours since then
    // restores the same original itself.
    m_paste.lease().restoreIfMarkerStillCurrent(snapshot, markerID);
}

QCoro::Task<bool> LastPasteReplacer::keystrokeReplace(QString previousText, QString newText, QString hostApplicationID)
{
    const qsizetype count = characterCount(previousText);
    if (count < 1 || !m_gates.accessibilityGranted() || !m_keys.canPost())
        co_return false;

    // Left arrows then Shift+Right select the characters before the caret: only the pasted text
    // while the caret still stands right after it. Moved or typed since: touch nothing.
    const FocusedElementSnapshot focused = m_paste.focusedElementSnapshot(hostApplicationID);
    if (!caretFollowsText(focused.value, focused.caretOffset, previousText)) {
        m_eventLog.log(EventKind::gateDrop, u"keystrokeReplace refused — caret no longer after the pasted text"_s, {},
                       {{u"step"_s, u"keystroke_replace_caret_moved"_s},
                        {u"host_bundle"_s, hostApplicationID},
                        {u"caret_known"_s, focused.caretOffset.has_value()},
                        {u"value_readable"_s, focused.value.has_value()}});
        co_return false;
    }

    // The replacement borrows the clipboard under the pastes' own lease: a paste right before or
    // right after it then restores the user's clipboard, never our marked text as if it were theirs.
    PasteboardLease &lease = m_paste.lease();
    const PasteboardSnapshot snapshot = lease.originalSnapshotForNewLease();
    const QString markerID = QUuid::createUuid().toString(QUuid::WithoutBraces);
    lease.writeText(newText, markerID);

    postArrows(VirtualKey::leftArrow, 0, count);
    co_await sleepFor(m_clock, afterLeftArrowsMs, this);
    postArrows(VirtualKey::rightArrow, KeyFlag::shift, count);
    co_await sleepFor(m_clock, afterSelectionMs, this);

    const bool signedIn = m_gates.signedIn();
    const QString frontmost = frontmostID();
    const bool drifted = !hostApplicationID.isEmpty() && hostApplicationID != frontmost;
    const bool secureField = m_paste.focusedElementSnapshot(hostApplicationID).isSecureTextField();
    const bool authApplication = PasteService::isSystemAuthenticationBundle(frontmost);
    if (!signedIn || drifted || secureField || authApplication) {
        m_eventLog.log(EventKind::gateDrop, u"keystrokeReplace refused — drift during replace window"_s, {},
                       {{u"step"_s, u"keystroke_replace_drift_refused"_s},
                        {u"host_bundle"_s, hostApplicationID},
                        {u"frontmost_before_post"_s, frontmost},
                        {u"signed_in"_s, signedIn},
                        {u"frontmost_drifted"_s, drifted},
                        {u"secure_field"_s, secureField},
                        {u"auth_bundle"_s, authApplication}});
        restoreIfStillOurs(snapshot, markerID);
        co_return false;
    }

    const bool posted = m_paste.postKey(VirtualKey::v, KeyFlag::command);
    m_clock.schedule(restoreAfterPasteMs, this, [this, snapshot, markerID] { restoreIfStillOurs(snapshot, markerID); });
    co_return posted;
}
