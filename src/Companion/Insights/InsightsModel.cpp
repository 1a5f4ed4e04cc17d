#include "Companion/Insights/InsightsModel.h"

#include "Companion/Shared/CompanionServices.h"
#include "DesignSystem/DesignSystemServices.h"
#include "DesignSystem/UITrace.h"
#include "Models/KeyboardDictation.h"
#include "Models/KeyboardUsageDay.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"

#include <QLocale>

using namespace Qt::StringLiterals;

InsightsModel::InsightsModel(QObject *parent)
    : InsightsModel(CompanionServices::store(), CompanionServices::uiTrace(), DesignSystemServices::clock(),
                    UserCalendar::current(), parent)
{
}

InsightsModel::InsightsModel(ModelContainer *store, UITrace *trace, Clock &clock, UserCalendar calendar,
                             QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_trace(trace)
    , m_clock(clock)
    , m_calendar(std::move(calendar))
{
    const auto build = [this] {
        // The time of day stays: a dictation made 29 days ago earlier in the day is outside.
        const QDateTime now = m_clock.now();
        m_windowStart = m_calendar.addingDays(now, -(windowDays - 1)).value_or(now);
        m_startDayKey = KeyboardUsageDay::dayKey(m_windowStart, m_calendar);
        reload();
    };
    if (m_trace)
        m_trace->measure(u"InsightsView.init"_s, 0.0, build);
    else
        build();
    if (m_store) {
        connect(&m_store->mainContext(), &ModelContext::objectsChanged, this, [this](const QStringList &types) {
            if (!types.contains(KeyboardDictation::schema().typeName)
                && !types.contains(KeyboardUsageDay::schema().typeName))
                return;
            const qsizetype dictations = m_dictations.size();
            const qsizetype usageDays = m_usageDays.size();
            reload();
            // Only a change in either count recomputes: a row that grew in place waits for the next.
            if (m_dictations.size() != dictations)
                recompute(u"InsightsView.recomputeAggregates(onCountChange)"_s);
            if (m_usageDays.size() != usageDays)
                recompute(u"InsightsView.recomputeAggregates(onUsageChange)"_s);
            Q_EMIT liveChanged();
        });
    }
}

void InsightsModel::appeared()
{
    recompute(u"InsightsView.recomputeAggregates"_s);
}

// A failed read counts as an empty list.
void InsightsModel::reload()
{
    m_dictations.clear();
    m_usageDays.clear();
    if (!m_store)
        return;
    ModelContext &context = m_store->mainContext();
    FetchDescriptor recent;
    recent.predicate = Predicate::compare(KeyboardDictation::CreatedAt, Predicate::Op::GreaterOrEqual, m_windowStart);
    recent.sortBy = {{KeyboardDictation::CreatedAt, false}};
    recent.limit = dictationLimit;
    for (const auto &record : context.fetch<KeyboardDictation>(recent)) {
        // A dictation the application quit before delivering wrote nothing anywhere.
        if (!record->delivered())
            continue;
        m_dictations.append(
            {record->wordCount(), record->audioDurationSeconds(), record->hostApplicationID(), record->tone()});
    }
    // The query bounds only the start, so a new day's row joins while the page stays open.
    FetchDescriptor days;
    days.predicate = Predicate::compare(KeyboardUsageDay::DayKey, Predicate::Op::GreaterOrEqual, m_startDayKey);
    days.sortBy = {{KeyboardUsageDay::DayKey, false}};
    for (const auto &day : context.fetch<KeyboardUsageDay>(days))
        m_usageDays.append({day->dayKey(), day->wordCount(), day->minutesUsed()});
}

void InsightsModel::recompute(const QString &traceName)
{
    const auto work = [this] { return InsightsFigures::compute(m_dictations, m_usageDays); };
    const InsightsFigures next = m_trace ? m_trace->measure(traceName, UITrace::recomputeThresholdMs, work) : work();
    if (next == m_figures)
        return;
    m_figures = next;
    Q_EMIT figuresChanged();
}

QString InsightsModel::sessionsLabel() const
{
    // The count stands above the word, so the word alone takes the count's form.
    //: The word under the number of sessions, in the form that number takes.
    return tr("sessions", nullptr, sessions());
}

QVariantList InsightsModel::entries(const QList<InsightsEntry> &list)
{
    const QList<double> fractions = InsightsFigures::barFractions(list);
    QVariantList result;
    for (qsizetype i = 0; i < list.size(); ++i) {
        // The value is the plain integer, without grouping.
        result.append(QVariantMap{{u"label"_s, list.at(i).label},
                                  {u"valueText"_s, QString::number(list.at(i).value)},
                                  {u"fraction"_s, fractions.at(i)}});
    }
    return result;
}

QList<HeatmapBucket> InsightsModel::buckets() const
{
    return InsightsFigures::buckets(m_usageDays, m_clock.now(), m_calendar);
}

QVariantList InsightsModel::heatCells() const
{
    const QList<HeatmapBucket> cells = buckets();
    const double peak = InsightsFigures::peak(cells);
    QVariantList result;
    for (const HeatmapBucket &bucket : cells) {
        result.append(QVariantMap{
            {u"dayKey"_s, bucket.dayKey},
            {u"tooltip"_s, tr("%1 · %2 min").arg(bucket.dayKey, QLocale::system().toString(bucket.minutes, 'f', 1))},
            {u"heat"_s, int(InsightsFigures::heat(bucket.minutes, peak))}});
    }
    return result;
}
