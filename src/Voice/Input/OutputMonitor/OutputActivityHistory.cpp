/*
 * Keeps only the moments at which the answer changed and lets each answer hold until the next, so
 * long steady stretches need a single entry. Recording appends and trims, and a query walks
 * forward from the entry in force at the window's start. Times must be recorded in rising order,
 * because the searches run from the newest entry back.
 */
#include "Voice/Input/OutputMonitor/OutputActivityHistory.h"

#include "Voice/Input/SystemAudioOutputMonitorService.h"

#include <algorithm>

void OutputActivityHistory::record(SystemOutputActivity activity, const QDateTime &at)
{
    std::lock_guard locker(m_lock);
    // Set only for the first entry; trimming later leaves it alone.
    if (m_changes.empty())
        m_since = at;
    if (m_changes.empty() || m_changes.back().activity != activity)
        m_changes.push_back({at, activity});
    // The last change at or before the cutoff still says what played then.
    const QDateTime cutoff = at.addMSecs(-keepMs);
    const auto inForce = std::find_if(m_changes.rbegin(), m_changes.rend(),
                                      [&](const Change &c) { return c.at <= cutoff; });
    // base() points one past the match, so std::prev keeps the match itself. With changes at 0, 4
    // and 12 s and a record at 15 s, the cutoff is 5 s: 0 s goes, 4 s stays.
    if (inForce != m_changes.rend())
        m_changes.erase(m_changes.begin(), std::prev(inForce.base()));
}

std::optional<bool> OutputActivityHistory::wasActive(const QDateTime &from, const QDateTime &to,
                                                     const QDateTime &now) const
{
    std::lock_guard locker(m_lock);
    if (m_changes.empty())
        return std::nullopt;
    const QDateTime coveredFrom = std::max(m_since, now.addMSecs(-keepMs));
    // For a window from 5.00 s, a history that begins at 5.08 s still counts, but one that begins
    // at 5.15 s gives none.
    if (coveredFrom > from.addMSecs(toleranceMs) || now < to.addMSecs(-toleranceMs))
        return std::nullopt;
    const QDateTime low = std::max(from.addMSecs(-toleranceMs), coveredFrom);
    const QDateTime high = std::min(to.addMSecs(toleranceMs), now);
    if (high < low)
        return std::nullopt;
    // The answer in force at the window's start, then every change inside it.
    auto first = std::find_if(m_changes.rbegin(), m_changes.rend(), [&](const Change &c) { return c.at <= low; });
    auto change = first == m_changes.rend() ? m_changes.begin() : std::prev(first.base());
    bool active = false;
    for (; change != m_changes.end() && change->at <= high; ++change) {
        // One unknown stretch voids the answer, even when activity was already seen.
        if (change->activity == SystemOutputActivity::unavailable)
            return std::nullopt;
        active = active || change->activity == SystemOutputActivity::active;
    }
    return active;
}

void OutputActivityHistory::clear()
{
    std::lock_guard locker(m_lock);
    m_changes.clear();
    m_since = {};
}

size_t OutputActivityHistory::size() const
{
    std::lock_guard locker(m_lock);
    return m_changes.size();
}
