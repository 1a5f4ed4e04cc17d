#include "Voice/Pipeline/VoicePipeline.h"

#include "Core/EventLog.h"
#include "Voice/Pipeline/SessionToken.h"

using namespace Qt::StringLiterals;

// Once demoted, a session has no watchdog of its own any more: the processing watchdog belongs to
// whichever session holds the phase. Without a deadline here, a session whose work never ends
// would stay in the list, and count as live, for the rest of the run.
void VoicePipeline::watchHeadless(const QUuid &token, std::shared_ptr<Task> task)
{
    // A failed hand-off has ended the session already.
    if (!m_headlessDeliveryTokens.contains(token))
        return;
    m_headlessWatches[token].task = std::move(task);
    const qint64 left = m_processingWatchdogTask ? m_processingWatchdogDeadlineMs - m_clock.monotonicMs() : 0;
    armHeadlessDeadline(token, left > 0 ? left : processingWatchdogMs);
}

void VoicePipeline::armHeadlessDeadline(const QUuid &token, qint64 delayMs)
{
    HeadlessWatch &watch = m_headlessWatches[token];
    cancelTimer(watch.timer);
    watch.deadlineMs = m_clock.monotonicMs() + delayMs;
    watch.timer = m_clock.schedule(delayMs, this, [this, token] {
        if (const auto found = m_headlessWatches.find(token); found != m_headlessWatches.end())
            found->timer.reset();
        headlessDeadlinePassed(token);
    });
}

bool VoicePipeline::extendHeadlessDeadline(const QUuid &token, qint64 coverMs)
{
    const auto found = m_headlessWatches.constFind(token);
    if (found == m_headlessWatches.cend())
        return false;
    if (coverMs > found->deadlineMs - m_clock.monotonicMs())
        armHeadlessDeadline(token, coverMs);
    return true;
}

void VoicePipeline::headlessDeadlinePassed(const QUuid &token)
{
    if (!m_headlessDeliveryTokens.remove(token))
        return;
    HeadlessWatch watch = m_headlessWatches.take(token);
    // Its work learns it is over at its next step: a transcription still under way keeps its
    // recording for a retry, and nothing is delivered any more.
    if (watch.task)
        cancelTask(watch.task);
    log(EventKind::error, u"Superseded session given up — no end before its processing deadline"_s, QString(),
        {{u"step"_s, u"voice_pipeline_headless_session_given_up"_s}, {u"session_id"_s, sessionTokenText(token)}});
}

bool VoicePipeline::forgetHeadless(const QUuid &token)
{
    if (const auto found = m_headlessWatches.find(token); found != m_headlessWatches.end()) {
        cancelTimer(found->timer);
        m_headlessWatches.erase(found);
    }
    return m_headlessDeliveryTokens.remove(token);
}
