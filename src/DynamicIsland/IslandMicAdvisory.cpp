/*
 * Shows an advisory when a new snapshot reports voice isolation, and takes it away on the fade, a
 * dismissal or a snapshot with another mode. It draws only through its peers and itself keeps the
 * last snapshot, the fade timer and a cooldown for each headline. Only dismiss() starts a
 * cooldown, so an advisory withdrawn because the mode changed may show again at once.
 */
#include "DynamicIsland/IslandMicAdvisory.h"

#include "Core/EventLog.h"
#include "DynamicIsland/IslandText.h"

using namespace Qt::StringLiterals;

namespace
{
// The text is also the key of the cooldown, so another wording has a cooldown of its own.
QString micAdvisoryHeadline()
{
    return islandText(QT_TRANSLATE_NOOP(
        "IslandStore", "Echo cancelling or noise suppression on your microphone may suppress your voice"));
}
}

IslandMicAdvisory::IslandMicAdvisory(Clock &clock, EventLog &log, Peers peers, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_log(log)
    , m_peers(std::move(peers))
{
}

void IslandMicAdvisory::snapshotDelivered(const MicModeSnapshot &snapshot)
{
    if (m_delivered == snapshot)
        return;
    // Kept even when the advisory cannot show below: the same snapshot delivered again does not
    // retry, only one that differs does.
    m_delivered = snapshot;
    const IslandState &shown = m_peers.shown();
    if (snapshot.systemMode != SystemMicMode::voiceIsolation) {
        if (shown.is(IslandState::Kind::micAdvisory)) {
            // Stopped first, or the fade would later run dismiss() for an advisory already gone.
            m_fadeTimer.cancel();
            m_peers.recompute();
        }
        return;
    }
    const QString headline = micAdvisoryHeadline();
    // Shown only over a resting island and never queued for later.
    if (!shown.is(IslandState::Kind::idle) && !shown.is(IslandState::Kind::micAdvisory))
        return;
    if (!canShow(headline))
        return;
    // Returning here lets the running fade go on instead of starting its 8 s anew.
    if (shown.is(IslandState::Kind::micAdvisory) && shown.text() == headline)
        return;
    m_peers.render(IslandState::micAdvisory(headline, islandText(QT_TRANSLATE_NOOP("IslandStore", "Open Settings"))));
    m_fadeTimer.start(fadeMs, [this] { dismiss(u"auto_fade"_s); });
}

bool IslandMicAdvisory::canShow(const QString &kind) const
{
    const auto until = m_cooldownUntil.constFind(kind);
    // A cooldown that ends exactly now is over.
    return until == m_cooldownUntil.cend() || *until <= m_clock.now();
}

void IslandMicAdvisory::userDismiss()
{
    dismiss(u"user_tap"_s);
}

void IslandMicAdvisory::openSettings()
{
    if (m_peers.openSettings()) {
        userDismiss();
        return;
    }
    // The headline stays (it keys the cooldown) and fades as it would; only the action changes.
    const IslandState &shown = m_peers.shown();
    if (shown.is(IslandState::Kind::micAdvisory))
        m_peers.render(IslandState::micAdvisory(
            shown.text(), islandText(QT_TRANSLATE_NOOP("IslandStore", "No sound settings installed"))));
}

void IslandMicAdvisory::cancelFade()
{
    m_fadeTimer.cancel();
}

void IslandMicAdvisory::dismiss(const QString &reason)
{
    m_fadeTimer.cancel();
    const QDateTime now = m_clock.now();
    const IslandState &shown = m_peers.shown();
    const bool showing = shown.is(IslandState::Kind::micAdvisory);
    // Must come before recompute(), which may replace the state whose text is the key. Dismissed
    // at 10:00, the headline is held back until 14:00.
    if (showing)
        m_cooldownUntil.insert(shown.text(), now.addSecs(cooldownSeconds));
    m_cooldownUntil.removeIf([&now](const auto &entry) { return entry.value() <= now; });
    // Each call inserts at most one entry, so dropping the one that ends soonest brings 21 back to
    // 20.
    if (m_cooldownUntil.size() > cooldownEntriesKept) {
        auto earliest = m_cooldownUntil.begin();
        for (auto it = m_cooldownUntil.begin(); it != m_cooldownUntil.end(); ++it) {
            if (it.value() < earliest.value())
                earliest = it;
        }
        m_cooldownUntil.erase(earliest);
    }
    if (showing)
        m_peers.recompute();
    // Logged also when no advisory was showing.
    m_log.log(EventKind::perfStep, u"MicAdvisory dismissed: "_s + reason, QString(),
              {{u"step"_s, u"mic_advisory_dismissed"_s}, {u"reason"_s, reason}});
}
