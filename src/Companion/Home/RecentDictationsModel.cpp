/*
 * Holds value copies of stored dictations and replaces them in one model reset when a new read
 * differs. Store changes, saved records, application activation and the page's call to appeared()
 * all end in refresh(), which fetches, groups by day and compares with the rows held. Day keys are
 * worked out once per reset in a list parallel to the rows, and the heading, today and day-start
 * roles are derived from that list. The keys for today and yesterday are set only by appeared().
 */
#include "Companion/Home/RecentDictationsModel.h"

#include "Apps/Services/PerAppSettingsService.h"
#include "Companion/Shared/CompanionServices.h"
#include "Companion/Home/DictationDateText.h"
#include "Companion/Home/DictationSource.h"
#include "Companion/Shared/DictationServices.h"
#include "DesignSystem/DesignSystemServices.h"
#include "DesignSystem/ServiceSlot.h"
#include "DesignSystem/UITrace.h"
#include "Models/KeyboardDictation.h"
#include "Models/KeyboardUsageDay.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "TextDelivery/PasteService.h"
#include "Voice/Roads/Delivery/DictationRecordWriter.h"

#include <QGuiApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

RecentDictationsModel::RecentDictationsModel(QObject *parent)
    : RecentDictationsModel(CompanionServices::store(), CompanionServices::recordWriter(), DictationServices::paste(),
                            CompanionServices::uiTrace(), DesignSystemServices::clock(), UserCalendar::current(),
                            QLocale::system(), parent)
{
    // The slot is read on each call, so a service set after this model was built is still found.
    setApplicationNames([](const QString &id) {
        const PerAppSettingsService *perApp = ServiceSlot<PerAppSettingsService>::instance();
        if (!perApp)
            return QString();
        // Its last resort, a piece of the id, is no name the desktop gave.
        const QString name = perApp->displayName(id);
        return name == PerAppSettingsService::displayNameFromIdentifier(id) ? QString() : name;
    });
}

RecentDictationsModel::RecentDictationsModel(ModelContainer *store, DictationRecordWriter *records, PasteService *paste,
                                             UITrace *trace, Clock &clock, UserCalendar calendar, QLocale formats,
                                             QObject *parent)
    : QAbstractListModel(parent)
    , m_store(store)
    , m_paste(paste)
    , m_trace(trace)
    , m_clock(clock)
    , m_calendar(std::move(calendar))
    , m_formats(std::move(formats))
{
    if (records)
        connect(records, &DictationRecordWriter::dictationDidPersist, this, &RecentDictationsModel::dictationDidPersist);
    if (m_store) {
        // The store has no live queries: any saved change to dictations reads the list again.
        connect(&m_store->mainContext(), &ModelContext::objectsChanged, this, [this](const QStringList &types) {
            // Changes before the first read are skipped, because that read will fetch them anyway.
            if (m_loaded && types.contains(KeyboardDictation::schema().typeName))
                refresh({});
        });
    }
    if (qGuiApp) {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                applicationDidBecomeActive();
        });
    }
}

int RecentDictationsModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QHash<int, QByteArray> RecentDictationsModel::roleNames() const
{
    return {{IdRole, "dictationId"},
            {PolishedTextRole, "polishedText"},
            {HostRole, "hostApplicationID"},
            {SourceLabelRole, "sourceLabel"},
            {TimeTextRole, "timeText"},
            {DayKeyRole, "dayKey"},
            {DayHeadingRole, "dayHeading"},
            {IsTodayRole, "isToday"},
            {StartsDayRole, "startsDay"},
            {DeliveredRole, "delivered"},
            {UndeliveredTextRole, "undeliveredText"}};
}

QVariant RecentDictationsModel::data(const QModelIndex &index, int role) const
{
    // Refuses indexes that are out of range or belong to another model, so the at() below stays
    // within bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const DictationSnapshot &row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case PolishedTextRole:
        return row.polishedText;
    case IdRole:
        return row.id.toString(QUuid::WithoutBraces);
    case HostRole:
        return row.hostApplicationID;
    case SourceLabelRole:
        // The name is looked up on each read and is no part of the snapshot, so a change of name
        // alone does not make refresh() reset the model.
        return DictationSource::label(row.hostApplicationID,
                                      m_applicationNames ? m_applicationNames(row.hostApplicationID) : QString());
    case TimeTextRole:
        // Uses the calendar's zone, whatever zone `createdAt` itself carries, so the time is shown
        // in the zone the date headings are formatted for.
        return DictationDateText::format(row.createdAt, u"jmm"_s, m_formats, m_calendar.timeZone());
    case DayKeyRole:
        return dayKey(index.row());
    case DayHeadingRole:
        return headerLabel(dayKey(index.row()), m_todayKey, m_yesterdayKey, m_calendar, m_formats);
    case IsTodayRole:
        return dayKey(index.row()) == m_todayKey;
    case StartsDayRole:
        // Relies on groupedByDay() having placed the rows of a day next to each other. Rows with
        // keys A, A, B give true, false, true.
        return index.row() == 0 || dayKey(index.row() - 1) != dayKey(index.row());
    case DeliveredRole:
        return row.delivered;
    case UndeliveredTextRole:
        return undeliveredText(row);
    default:
        return {};
    }
}

QString RecentDictationsModel::dayKey(int row) const
{
    // value() gives an empty key for a row out of range, where at() would assert.
    return m_dayKeys.value(row);
}

void RecentDictationsModel::appeared()
{
    const QDateTime now = m_clock.now();
    m_todayKey = KeyboardUsageDay::dayKey(now, m_calendar);
    // If the calendar gives no previous day, the key is empty and no dated row reads "Yesterday".
    const auto yesterday = m_calendar.addingDays(now, -1);
    m_yesterdayKey = yesterday ? KeyboardUsageDay::dayKey(*yesterday, m_calendar) : QString();
    // When the day has turned but the rows are the same, refresh() emits nothing, so the two roles
    // that depend on today's date are announced here. The check is needed because an empty list
    // has no first or last index.
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {DayHeadingRole, IsTodayRole});
    refresh(u"HomeView.refreshRecentDictations(task)"_s);
}

void RecentDictationsModel::applicationDidBecomeActive()
{
    const qint64 now = m_clock.monotonicMs();
    // Monotonic time keeps the limit unaffected by changes to the wall clock. A return exactly
    // 60,000 ms after the last stamp is still skipped, and one at 60,001 ms reads again. With no
    // stamp yet, the read goes ahead.
    if (m_lastRefreshAtMs && now - *m_lastRefreshAtMs <= activationThrottleMs)
        return;
    m_lastRefreshAtMs = now;
    refresh(u"HomeView.refreshRecentDictations(didActivate)"_s);
}

void RecentDictationsModel::dictationDidPersist()
{
    // Restarts the activation limit too, since the list is about to be current: coming to the
    // front within the next minute reads nothing.
    m_lastRefreshAtMs = m_clock.monotonicMs();
    refresh({});
}

QString RecentDictationsModel::undeliveredText(const DictationSnapshot &row)
{
    // Tested first, so a delivered row has no such line even if `leftOnClipboard` is set.
    if (row.delivered)
        return {};
    if (row.leftOnClipboard)
        return tr("Not delivered: the text was left in the clipboard to paste by hand");
    return tr("Not delivered: Nolvar quit before this dictation was finished");
}

void RecentDictationsModel::copy(int row)
{
    // The row number comes from the page, so it is checked against the present list before use.
    if (row < 0 || row >= m_rows.size() || !m_paste)
        return;
    const DictationSnapshot &dictation = m_rows.at(row);
    if (dictation.polishedText.isEmpty())
        return;
    // An empty id is passed on as an absent host, not as an empty string.
    const std::optional<QString> host =
        dictation.hostApplicationID.isEmpty() ? std::nullopt : std::optional(dictation.hostApplicationID);
    m_paste->copyToClipboard(dictation.polishedText, host, NolvarClipboardService::Source::dictation);
}

void RecentDictationsModel::refresh(const QString &traceName)
{
    const auto read = [this] { return groupedByDay(fetch(), m_calendar); };
    // Timing needs both a trace and a name. Refreshes started by a store or save signal pass an
    // empty name and read directly.
    const QList<DictationSnapshot> next = m_trace && !traceName.isEmpty()
                                              ? m_trace->measure(traceName, UITrace::recomputeThresholdMs, read)
                                              : read();
    // An equal result leaves the model untouched, so views are not rebuilt for nothing, for
    // instance when one save triggers two refreshes. The first read goes on even when it is empty,
    // because `loaded` must still turn true.
    if (m_loaded && next == m_rows)
        return;
    // Has to be taken before `m_rows` is replaced.
    const bool countChanges = next.size() != m_rows.size();
    beginResetModel();
    m_rows = next;
    // Rebuilt inside the reset, so that a view reading roles after endResetModel() finds one key
    // per row.
    m_dayKeys.clear();
    for (const DictationSnapshot &row : std::as_const(m_rows))
        m_dayKeys.append(KeyboardUsageDay::dayKey(row.createdAt, m_calendar));
    endResetModel();
    // Sent after the reset has ended, so a handler that reads the count gets the new one.
    if (countChanges)
        Q_EMIT countChanged();
    // The flag is already true when the signal goes out, and the exchange lets the signal fire
    // only once.
    if (!std::exchange(m_loaded, true))
        Q_EMIT loadedChanged();
}

// A failed read counts as an empty history.
QList<DictationSnapshot> RecentDictationsModel::fetch() const
{
    QList<DictationSnapshot> rows;
    if (!m_store)
        return rows;
    // The limit applies to the sorted result, so it keeps the latest dictations and leaves out the
    // oldest.
    FetchDescriptor newest;
    newest.sortBy = {{KeyboardDictation::CreatedAt, false}};
    newest.limit = fetchLimit;
    for (const auto &record : m_store->mainContext().fetch<KeyboardDictation>(newest))
        rows.append({record->id(), record->createdAt(), record->polishedText(), record->hostApplicationID(),
                     record->delivered(), record->leftOnClipboard()});
    return rows;
}

QList<DictationSnapshot> RecentDictationsModel::groupedByDay(const QList<DictationSnapshot> &rows,
                                                             const UserCalendar &calendar)
{
    // Each key is computed once here instead of repeatedly in the sort's comparison.
    QList<std::pair<QString, DictationSnapshot>> keyed;
    keyed.reserve(rows.size());
    for (const DictationSnapshot &row : rows)
        keyed.append({KeyboardUsageDay::dayKey(row.createdAt, calendar), row});
    // Zero-padded keys sort by text; within a day the rows keep their order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<DictationSnapshot> grouped;
    grouped.reserve(keyed.size());
    for (const auto &[key, row] : keyed)
        grouped.append(row);
    return grouped;
}

QString RecentDictationsModel::headerLabel(const QString &dayKey, const QString &todayKey, const QString &yesterdayKey,
                                           const UserCalendar &calendar, const QLocale &formats)
{
    if (dayKey == todayKey)
        return tr("Today");
    if (dayKey == yesterdayKey)
        return tr("Yesterday");
    // Pieces that are not numbers are dropped. "a-1-2" leaves two numbers and comes back
    // unchanged, while three numbers are taken as year, month and day.
    QList<int> numbers;
    for (const QString &piece : dayKey.split(u'-', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = piece.toInt(&ok, 10);
        if (ok)
            numbers.append(number);
    }
    if (numbers.size() != 3)
        return dayKey;
    // Day keys are Gregorian dates, whatever calendar the user reads them in.
    const QDate date(numbers.at(0), numbers.at(1), numbers.at(2));
    if (!date.isValid())
        return dayKey;
    // Noon keeps the day the same in every zone the heading could be formatted for.
    const QDateTime noon(date, QTime(12, 0), calendar.timeZone());
    return DictationDateText::format(noon, u"MMMdyyyy"_s, formats, calendar.timeZone());
}
