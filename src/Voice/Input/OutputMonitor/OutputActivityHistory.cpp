#include "Voice/Input/OutputMonitor/OutputActivityHistory.h"

#include "Voice/Input/SystemAudioOutputMonitorService.h"

#include <algorithm>

void OutputActivityHistory::record(SystemOutputActivity activity, const QDateTime &at)
{
    std::lock_guard locker(m_lock);
    m_samples.push_back({at, activity});
    const QDateTime cutoff = at.addMSecs(-keepMs);
    const auto kept = std::find_if(m_samples.begin(), m_samples.end(), [&](const Sample &s) { return s.at >= cutoff; });
    m_samples.erase(m_samples.begin(), kept);
}

std::optional<bool> OutputActivityHistory::wasActive(const QDateTime &from, const QDateTime &to) const
{
    std::lock_guard locker(m_lock);
    const QDateTime low = from.addMSecs(-toleranceMs);
    const QDateTime high = to.addMSecs(toleranceMs);
    std::vector<SystemOutputActivity> taken;
    std::optional<QDateTime> first;
    QDateTime last;
    for (const Sample &sample : m_samples) {
        if (sample.at < low || sample.at > high)
            continue;
        if (!first)
            first = sample.at;
        last = sample.at;
        taken.push_back(sample.activity);
    }
    if (!first || *first > from.addMSecs(toleranceMs) || last < to.addMSecs(-toleranceMs))
        return std::nullopt;
    if (std::ranges::find(taken, SystemOutputActivity::unavailable) != taken.end())
        return std::nullopt;
    return std::ranges::find(taken, SystemOutputActivity::active) != taken.end();
}

void OutputActivityHistory::clear()
{
    std::lock_guard locker(m_lock);
    m_samples.clear();
}

size_t OutputActivityHistory::size() const
{
    std::lock_guard locker(m_lock);
    return m_samples.size();
}
