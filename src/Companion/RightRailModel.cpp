/*
 * Keeps one computed set of figures and offers it to QML as finished texts and a progress value.
 * The rail appearing, the application becoming active and a dictation being saved all lead to
 * recompute, which fetches rows through the store's main context, leaves the arithmetic to
 * RightRailFigures::compute and signals only a changed result. The last two triggers share a
 * timestamp that holds back activations. The property getters work from the kept figures and do
 * not query the store.
 */
#include "Companion/RightRailModel.h"

#include "Companion/Shared/CompanionServices.h"
#include "DesignSystem/DesignSystemServices.h"
#include "DesignSystem/UITrace.h"
#include "Models/KeyboardDictation.h"
#include "Models/KeyboardUsageDay.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Voice/Roads/Delivery/DictationRecordWriter.h"

#include <QGuiApplication>
#include <QLocale>

using namespace Qt::StringLiterals;

// The form QML can create: it supplies the shared services, and the other constructor does the
// wiring.
RightRailModel::RightRailModel(QObject *parent)
    : RightRailModel(CompanionServices::store(), CompanionServices::recordWriter(), CompanionServices::uiTrace(),
                     DesignSystemServices::clock(), parent)
{
}

RightRailModel::RightRailModel(ModelContainer *store, DictationRecordWriter *records, UITrace *trace, Clock &clock,
                               QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_trace(trace)
    , m_clock(clock)
{
    if (records)
        connect(records, &DictationRecordWriter::dictationDidPersist, this, &RightRailModel::dictationDidPersist);
    // qGuiApp is null when no QGuiApplication exists; activations then have to be reported by
    // calling applicationDidBecomeActive directly.
    if (qGuiApp) {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                applicationDidBecomeActive();
        });
    }
}

QString RightRailModel::totalWordsLabel() const
{
    return QLocale().toString(m_figures.totalWords);
}

QString RightRailModel::daysUnit() const
{
    // The count stands apart in large type: the unit takes its form without repeating it.
    return tr("days", "unit after a count of days", int(m_figures.daysCount));
}

QString RightRailModel::voiceProfileSubtitle() const
{
    // With the threshold at 2000, 1999 words give a progress of 0.9995 and still count as locked.
    return unlocked() ? tr("Unlocked \u2014 your voice signature is active.") : tr("Discover how you use your voice.");
}

QString RightRailModel::voiceProfileStatus() const
{
    // The line states the threshold itself, not the words still missing.
    return unlocked() ? tr("UNLOCKED")
                      : tr("Unlocks in %1 words").arg(QLocale().toString(RightRailFigures::voiceProfileThreshold));
}

void RightRailModel::appeared()
{
    // This path neither checks nor sets the activation timestamp, so the rail refreshes whenever
    // it appears, and an activation soon afterwards may recompute again.
    if (m_trace)
        m_trace->measure(u"RightRailView.recomputeAggregates(task)"_s, UITrace::recomputeThresholdMs, [this] { recompute(); });
    else
        recompute();
}

void RightRailModel::applicationDidBecomeActive()
{
    const qint64 now = m_clock.monotonicMs();
    // No timestamp yet means the first activation passes. After a recompute at 10 000 ms, an
    // activation at 70 000 is skipped and one at 70 001 runs.
    if (m_lastRecomputeAtMs && now - *m_lastRecomputeAtMs <= activationThrottleMs)
        return;
    // Skipped activations return before this line and leave the timestamp alone, so frequent
    // activations cannot postpone the next refresh for ever.
    m_lastRecomputeAtMs = now;
    if (m_trace)
        m_trace->measure(u"RightRailView.recomputeAggregates(didActivate)"_s, UITrace::recomputeThresholdMs, [this] { recompute(); });
    else
        recompute();
}

void RightRailModel::dictationDidPersist()
{
    // A saved dictation is not throttled itself, but it restarts the window: an activation within
    // the next minute would find figures that are already fresh.
    m_lastRecomputeAtMs = m_clock.monotonicMs();
    recompute();
}

void RightRailModel::recompute()
{
    const RightRailFigures next = RightRailFigures::compute(fetchUsageDays(), fetchRecentDictations(),
                                                            fetchFirstDictationDate(), m_clock.now(),
                                                            UserCalendar::current());
    // The comparison covers all fields, the pace inputs included, so the signal may fire although
    // the visible texts stay the same.
    if (next == m_figures)
        return;
    // The figures are replaced before the signal because bindings read them again while it is
    // being delivered.
    m_figures = next;
    Q_EMIT figuresChanged();
}

// A failed fetch counts as empty: the rail then shows the figures of an empty store.
QList<UsageDayStatsSnapshot> RightRailModel::fetchUsageDays() const
{
    QList<UsageDayStatsSnapshot> result;
    // The QPointer turns null when the store is destroyed. The empty lists then lead to zero
    // words, a dash for the pace and a day count of 1.
    if (!m_store)
        return result;
    FetchDescriptor newest;
    newest.sortBy = {{KeyboardUsageDay::DayKey, false}};
    newest.limit = RightRailFigures::usageDayLimit;
    for (const auto &day : m_store->mainContext().fetch<KeyboardUsageDay>(newest))
        result.append({day->dayKey(), day->wordCount(), day->minutesUsed()});
    return result;
}

QList<DictationStatsSnapshot> RightRailModel::fetchRecentDictations() const
{
    QList<DictationStatsSnapshot> result;
    if (!m_store)
        return result;
    FetchDescriptor newest;
    newest.sortBy = {{KeyboardDictation::CreatedAt, false}};
    // The limit applies before undelivered dictations are dropped below, so fewer than 50 rows may
    // come back even when older delivered ones exist.
    newest.limit = RightRailFigures::recentDictationLimit;
    for (const auto &dictation : m_store->mainContext().fetch<KeyboardDictation>(newest)) {
        // A dictation the application quit before delivering wrote nothing anywhere.
        if (dictation->delivered())
            result.append({dictation->createdAt(), dictation->wordCount(), dictation->audioDurationSeconds()});
    }
    return result;
}

std::optional<QDateTime> RightRailModel::fetchFirstDictationDate() const
{
    if (!m_store)
        return std::nullopt;
    FetchDescriptor oldest;
    oldest.sortBy = {{KeyboardDictation::CreatedAt, true}};
    // Oldest first with a limit of one finds the first date without loading the whole history.
    oldest.limit = 1;
    const auto found = m_store->mainContext().fetch<KeyboardDictation>(oldest);
    if (found.isEmpty())
        return std::nullopt;
    return found.constFirst()->createdAt();
}
