/*
 * Keeps one saved copy of the user's clipboard while pastes overlap, and a queue of timed restores
 * that each carry the marker of their own write. A paste must take its snapshot before it writes,
 * or the capture would save the dictated text. When a restore comes due, the marker then on the
 * clipboard decides whether it puts the contents back, leaves them to a later paste or gives up.
 */
#include "TextDelivery/PasteboardLease.h"

#include "Core/AppIdentity.h"
#include "Core/Clock.h"
#include "Core/SettingsStore.h"
#include "Platform/Pasteboard/Pasteboard.h"
#include "TextDelivery/DeliverySettings.h"

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

PasteboardLease::PasteboardLease(Pasteboard &pasteboard, SettingsStore &settings, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_pasteboard(pasteboard)
    , m_settings(settings)
    , m_clock(clock)
{
}

QString PasteboardLease::markerType()
{
    // The identifier's reverse-DNS prefix: everything before its last dot.
    static const QString type = [] {
        // Without a dot lastIndexOf() gives -1, and left(-1) returns the whole identifier.
        const QString identifier = QString::fromLatin1(AppIdentity::bundleIdentifier);
        return identifier.left(identifier.lastIndexOf(u'.')).toLower() + u".clipboard-lease-id"_s;
    }();
    return type;
}

bool PasteboardLease::shouldPreserveUserClipboard() const
{
    return m_settings.get(DeliverySettings::preserveSystemClipboard);
}

qint64 PasteboardLease::restoreDelayMs() const
{
    return m_settings.get(DeliverySettings::restoreDelayMs);
}

void PasteboardLease::writeText(const QString &text, const std::optional<QString> &markerID)
{
    m_pasteboard.writeText(text, markerType(), markerID, PasteboardPrivacy::secret);
}

void PasteboardLease::writeClipboardText(const QString &text)
{
    m_pasteboard.writeText(text, markerType(), std::nullopt, PasteboardPrivacy::ordinary);
}

std::optional<QString> PasteboardLease::currentMarker()
{
    return m_pasteboard.marker(markerType());
}

PasteboardSnapshot PasteboardLease::originalSnapshotForNewLease()
{
    // If paste B starts while A's marked text is still there, B gets the user's contents saved for
    // A; a fresh capture would hold A's text. With the marker gone, the saved copy is stale and is
    // replaced.
    if (m_activeSnapshot && currentMarker())
        return *m_activeSnapshot;
    m_activeSnapshot = m_pasteboard.capture();
    return *m_activeSnapshot;
}

// The timer id is known only after schedule() returns, so the callback reads it through a shared
// pointer filled in afterwards.
void PasteboardLease::scheduleRestore(const PasteboardSnapshot &snapshot, const QString &markerID)
{
    // Tied to this object: no restore once the lease owner is gone.
    const auto timer = std::make_shared<Clock::TimerId>(0);
    *timer = m_clock.schedule(restoreDelayMs(), this, [this, timer] { runPendingRestore(*timer); });
    m_pendingRestores.append({*timer, snapshot, markerID});
}

void PasteboardLease::runPendingRestore(Clock::TimerId timer)
{
    const auto pending = std::find_if(m_pendingRestores.cbegin(), m_pendingRestores.cend(),
                                      [timer](const PendingRestore &restore) { return restore.timer == timer; });
    if (pending == m_pendingRestores.cend())
        return;
    // Copied first, because erase() invalidates the iterator. The entry leaves the list before the
    // signal, so a listener already finds isRestorePending() false.
    const PendingRestore restore = *pending;
    m_pendingRestores.erase(pending);
    restoreIfMarkerStillCurrent(restore.snapshot, restore.markerID);
    if (m_pendingRestores.isEmpty())
        Q_EMIT pendingRestoresEnded();
}

void PasteboardLease::restorePendingNow()
{
    // In the order they were scheduled: only the one whose marker is still current restores.
    while (!m_pendingRestores.isEmpty()) {
        const Clock::TimerId timer = m_pendingRestores.constFirst().timer;
        m_clock.cancel(timer);
        runPendingRestore(timer);
    }
}

void PasteboardLease::restoreIfMarkerStillCurrent(const PasteboardSnapshot &snapshot, const QString &markerID)
{
    const auto marker = currentMarker();
    if (!marker) {
        // Someone wrote to the clipboard since: their contents stay.
        m_activeSnapshot.reset();
        return;
    }
    // The saved snapshot is kept here, since that later paste may still hand it on to the next
    // one.
    if (*marker != markerID)
        return; // a later paste owns the lease and restores it itself
    m_pasteboard.restore(snapshot);
    m_activeSnapshot.reset();
}

// Drops only the saved copy; queued restores stay and are still decided by their markers.
void PasteboardLease::abandon()
{
    m_activeSnapshot.reset();
}
