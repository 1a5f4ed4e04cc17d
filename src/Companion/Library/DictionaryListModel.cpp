/*
 * Presents the dictionary's entries as a list model that can be searched, filtered and grouped,
 * along with counts and a CSV export. Store changes refetch the entries, and each refetch or
 * filter change rebuilds the shown rows from that cached list. The rows are either grouped by
 * category or, while a filter is active, one flat list. The counts are a separate snapshot, taken
 * when the page appears and when the number of entries or of pending suggestions changes.
 */
#include "Companion/Library/DictionaryListModel.h"

#include "Companion/Shared/CompanionServices.h"
#include "Companion/Library/LibraryCSV.h"
#include "Companion/Library/LibraryPresentation.h"
#include "Companion/Library/LibraryServices.h"
#include "Core/EventLog.h"
#include "DesignSystem/DesignSystemServices.h"
#include "DesignSystem/UITrace.h"
#include "Models/DictionarySuggestion.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Suggestions/DefaultDictionarySeedService.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace
{
// Compared with the type names the store announces, to decide which of the two fetches to repeat.
const QString entryType = u"DictionaryEntry"_s;
const QString suggestionType = u"DictionarySuggestion"_s;

// What the user taught, as against the brand rules the program put in itself: those stay
// built in until the user gives one another replacement or a source of its own.
bool taughtByTheUser(const DictionaryEntry &entry)
{
    return entry.source() == DictionaryEntry::Source::taught && !DictionaryListModel::isBuiltIn(entry);
}

// Empty for an entry without a category; the filter, the counts and the export all rely on that.
QString categoryRaw(const DictionaryEntry &entry)
{
    const auto category = entry.category();
    return category ? DictionaryEntry::rawValue(*category) : QString();
}
}

DictionaryListModel::DictionaryListModel(QObject *parent)
    : DictionaryListModel(CompanionServices::store(), CompanionServices::uiTrace(), DesignSystemServices::clock(),
                          LibraryServices::eventLog(), parent)
{
}

DictionaryListModel::DictionaryListModel(ModelContainer *store, UITrace *trace, Clock &clock, EventLog *log,
                                         QObject *parent)
    : QAbstractListModel(parent)
    , m_store(store)
    , m_trace(trace)
    , m_clock(clock)
{
    // The export is a child of this object, and its callback builds the text from the entries held
    // at the moment it is called.
    m_export = new LibraryExport(
        {u"nolvar-dictionary-"_s, u"Dictionary"_s, u"dictionary_export_failed"_s,
         [](const QString &why) { return tr("Couldn’t export the dictionary: %1").arg(why); }},
        [this] { return exportText(); }, clock, log, this);
    if (m_store) {
        connect(&m_store->mainContext(), &ModelContext::objectsChanged, this, [this](const QStringList &types) {
            if (types.contains(entryType))
                refetchEntries();
            if (types.contains(suggestionType))
                refetchPending();
        });
    }
    refetchEntries();
    refetchPending();
}

// Recognised by content, since the stored source is the same as for a word the user taught. The
// source, the replacement (exact case) and one of two terms (any case) must all match, so editing
// the replacement alone ends it.
bool DictionaryListModel::isBuiltIn(const DictionaryEntry &entry)
{
    if (entry.source() != DictionaryEntry::Source::taught || entry.replacement() != u"Nolvar"_s)
        return false;
    const QString term = entry.term();
    return term.compare(QLatin1String(DefaultDictionarySeedService::firstMishearing), Qt::CaseInsensitive) == 0
        || term.compare(QLatin1String(DefaultDictionarySeedService::secondMishearing), Qt::CaseInsensitive) == 0;
}

DictionaryListModel::~DictionaryListModel()
{
    // The clock is held by reference and must still exist here.
    m_clock.cancel(m_debounceTimer);
}

QList<DictionaryListModel::Group> DictionaryListModel::group(const QList<std::shared_ptr<DictionaryEntry>> &entries)
{
    using Category = DictionaryEntry::Category;
    // This order is the order of the sections. The closing nullopt collects entries without a
    // category, as two empty optionals compare equal.
    const QList<std::optional<Category>> order = {Category::person, Category::brand, Category::place, Category::word,
                                                  std::nullopt};
    QList<Group> groups;
    for (const auto &key : order) {
        Group group;
        group.category = key;
        group.title = key ? LibraryPresentation::categoryName(DictionaryEntry::rawValue(*key))
                          : LibraryPresentation::tr("Uncategorised");
        for (const auto &entry : entries) {
            if (entry->category() == key)
                group.rows.append(entry);
        }
        // Categories without entries get no section. Within a section the rows keep the order of
        // the list passed in.
        if (!group.rows.isEmpty())
            groups.append(group);
    }
    return groups;
}

int DictionaryListModel::aliasCount(const QString &aliases)
{
    // Empty pieces are not counted: "a,,b," gives 2. A piece holding only a space does count, so
    // "a, ,b" gives 3.
    return int(aliases.split(u',', Qt::SkipEmptyParts).size());
}

int DictionaryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant DictionaryListModel::data(const QModelIndex &index, int role) const
{
    // Rejects an index that is invalid, out of range or from another model before it is used to
    // reach into m_rows.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ShownRow &row = m_rows.at(index.row());
    const DictionaryEntry &entry = *row.entry;
    switch (role) {
    case EntryIdRole:
        return entry.id().toString(QUuid::WithoutBraces);
    case Qt::DisplayRole:
    case TermRole:
        return entry.term();
    case ReplacementRole:
        return entry.replacement();
    case CategoryRole:
        return categoryRaw(entry);
    case SourceRole:
        // "builtIn" exists only in this role; the record itself still says taught.
        return isBuiltIn(entry) ? u"builtIn"_s : DictionaryEntry::rawValue(entry.source());
    case HasSoundsLikeRole:
        return !entry.soundsLike().isEmpty();
    case HasAliasesRole:
        return !entry.aliases().isEmpty();
    case AliasCountRole:
        return aliasCount(entry.aliases());
    case GroupTitleRole:
        return row.groupTitle;
    case GroupCountRole:
        return row.groupCount;
    default:
        return {};
    }
}

QHash<int, QByteArray> DictionaryListModel::roleNames() const
{
    return {
        {EntryIdRole, "entryId"},
        {TermRole, "term"},
        {ReplacementRole, "replacement"},
        {CategoryRole, "category"},
        {SourceRole, "source"},
        {HasSoundsLikeRole, "hasSoundsLike"},
        {HasAliasesRole, "hasAliases"},
        {AliasCountRole, "aliasCount"},
        {GroupTitleRole, "groupTitle"},
        {GroupCountRole, "groupCount"},
    };
}

// Two values are kept: m_query follows the typing at once, while m_debouncedQuery is the one the
// list is filtered by and catches up after the wait.
void DictionaryListModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    Q_EMIT queryChanged();
    // Each keystroke restarts the wait: text typed and removed within it never reaches the list.
    m_clock.cancel(m_debounceTimer);
    m_debounceTimer = m_clock.schedule(debounceMs, this, [this] {
        // Zero marks that no wait is pending, so a later cancel does not refer to a timer that has
        // already fired.
        m_debounceTimer = 0;
        if (m_debouncedQuery == m_query)
            return;
        m_debouncedQuery = m_query;
        Q_EMIT filterChanged();
        rebuild();
    });
}

void DictionaryListModel::setSourceFilter(const QString &filter)
{
    if (filter == m_sourceFilter || !LibraryPresentation::sourceFilterList().contains(filter))
        return;
    m_sourceFilter = filter;
    Q_EMIT filterChanged();
    rebuild();
}

void DictionaryListModel::toggleCategory(const QString &raw)
{
    if (!LibraryPresentation::categoryList().contains(raw))
        return;
    // removeOne reports whether the category was there, so one call both switches it off and tells
    // whether to switch it on.
    if (!m_categoryFilters.removeOne(raw))
        m_categoryFilters.append(raw);
    Q_EMIT filterChanged();
    rebuild();
}

void DictionaryListModel::resetFilters()
{
    // Both query values are cleared together below, so the pending wait has nothing left to apply.
    m_clock.cancel(m_debounceTimer);
    m_debounceTimer = 0;
    const bool queryWasSet = !m_query.isEmpty();
    m_query.clear();
    m_debouncedQuery.clear();
    m_sourceFilter = u"all"_s;
    m_categoryFilters.clear();
    if (queryWasSet)
        Q_EMIT queryChanged();
    Q_EMIT filterChanged();
    rebuild();
}

// Judged by the debounced query, so the layout does not switch while the user is still typing. A
// query of blanks alone does not count as filtering.
bool DictionaryListModel::isFiltering() const
{
    return !m_debouncedQuery.trimmed().isEmpty() || m_sourceFilter != u"all"_s || !m_categoryFilters.isEmpty();
}

// The needle must arrive trimmed and in lower case, as rebuild prepares it. The source, category
// and text tests must all pass; a built-in rule is found under neither "manual" nor "auto", only
// under "all".
bool DictionaryListModel::passes(const DictionaryEntry &entry, const QString &needle) const
{
    if (m_sourceFilter == u"manual"_s && !taughtByTheUser(entry))
        return false;
    if (m_sourceFilter == u"auto"_s && entry.source() != DictionaryEntry::Source::automatic)
        return false;
    if (!m_categoryFilters.isEmpty()) {
        const QString category = categoryRaw(entry);
        // Several chosen categories widen the result: an entry needs to be in just one of them.
        // One without a category drops out as soon as any is chosen.
        if (category.isEmpty() || !m_categoryFilters.contains(category))
            return false;
    }
    if (needle.isEmpty())
        return true;
    // Plain containment after lowercasing: no folding of accents, the hint not searched.
    return entry.term().toLower().contains(needle) || entry.replacement().toLower().contains(needle)
        || entry.aliases().toLower().contains(needle);
}

QList<std::shared_ptr<DictionaryEntry>> DictionaryListModel::shownEntries() const
{
    QList<std::shared_ptr<DictionaryEntry>> shown;
    for (const auto &row : m_rows)
        shown.append(row.entry);
    return shown;
}

// Each row carries the size of its group, so the first one found is enough. Gives 0 for an unknown
// title, and for the flat list, whose rows carry 0.
int DictionaryListModel::groupSize(const QString &title) const
{
    const auto first = std::find_if(m_rows.cbegin(), m_rows.cend(), [&](const ShownRow &row) { return row.groupTitle == title; });
    return first == m_rows.cend() ? 0 : first->groupCount;
}

// Chooses between four states in order. No entries at all is "empty" even with a filter set;
// "noMatches" means entries exist but none passed. For example, 8 entries with 3 passing a search
// give a flat "list" of 3 rows, and clearing the search gives "grouped" with all 8.
void DictionaryListModel::rebuild()
{
    const QString needle = m_debouncedQuery.trimmed().toLower();
    QList<std::shared_ptr<DictionaryEntry>> filtered;
    for (const auto &entry : std::as_const(m_entries)) {
        if (passes(*entry, needle))
            filtered.append(entry);
    }
    QString content;
    QList<ShownRow> rows;
    if (m_entries.isEmpty()) {
        content = u"empty"_s;
    } else if (filtered.isEmpty()) {
        content = u"noMatches"_s;
    } else if (isFiltering()) {
        content = u"list"_s;
        // Flat rows have no title and a count of 0, and keep the newest-first order of the fetch.
        for (const auto &entry : filtered)
            rows.append({entry, {}, 0});
    } else {
        content = u"grouped"_s;
        for (const auto &group : group(filtered)) {
            for (const auto &entry : group.rows)
                rows.append({entry, group.title, int(group.rows.size())});
        }
    }
    // The whole model is reset, so views drop their row positions. contentChanged follows the
    // reset, so its handlers already see the new rows.
    beginResetModel();
    m_rows = rows;
    endResetModel();
    if (content != m_content) {
        m_content = content;
        Q_EMIT contentChanged();
    }
}

void DictionaryListModel::refetchEntries()
{
    const qsizetype before = m_entries.size();
    // Cleared first, so that without a store the list ends up empty. The old size is taken before
    // this to detect a change.
    m_entries.clear();
    if (m_store) {
        FetchDescriptor newest;
        newest.sortBy = {{DictionaryEntry::AddedAt, false}};
        m_entries = m_store->mainContext().fetch<DictionaryEntry>(newest);
    }
    // Only a different number of entries announces a new total and recounts; an edit in place
    // leaves the counts until the next recount.
    if (m_entries.size() != before) {
        Q_EMIT totalChanged();
        recomputeCounts();
    }
    // Runs even when the number is the same, because an edited term or category can move a row or
    // change whether it passes the filter.
    rebuild();
}

// Keeps the live number apart from m_pending, the published one, which takes it over in
// recomputeCounts together with the other counts.
void DictionaryListModel::refetchPending()
{
    const int before = m_pendingLive;
    m_pendingLive = 0;
    if (m_store) {
        FetchDescriptor pending;
        pending.predicate = Predicate::equal(DictionarySuggestion::StatusRaw, DictionarySuggestion::rawValue(
                                                                                  DictionarySuggestion::Status::pending));
        m_pendingLive = m_store->mainContext().fetchCount<DictionarySuggestion>(pending);
    }
    if (m_pendingLive != before)
        recomputeCounts();
}

void DictionaryListModel::appeared()
{
    // The trace only measures: the same recount runs either way.
    if (m_trace)
        m_trace->measure(u"DictionaryListView.recomputeCounts"_s, UITrace::recomputeThresholdMs, [this] { recomputeCounts(); });
    else
        recomputeCounts();
}

// Built-in rules are in neither the taught nor the automatic count, but do count towards their
// category. With 2 taught, 1 built-in and 2 automatic entries the source counts are 2 and 2, while
// the categories add up to 5.
void DictionaryListModel::recomputeCounts()
{
    int taught = 0;
    int automatic = 0;
    QVariantMap byCategory;
    for (const auto &entry : std::as_const(m_entries)) {
        if (taughtByTheUser(*entry))
            ++taught;
        else if (entry->source() == DictionaryEntry::Source::automatic)
            ++automatic;
        // Entries without a category are counted under the empty key.
        const QString key = categoryRaw(*entry);
        byCategory[key] = byCategory.value(key).toInt() + 1;
    }
    m_taught = taught;
    m_auto = automatic;
    m_pending = m_pendingLive;
    m_byCategory = byCategory;
    Q_EMIT countsChanged();
}

// Exports every entry fetched, newest first, whatever search or filter is active. A missing
// category is passed on as no value, not as empty text.
QString DictionaryListModel::exportText() const
{
    QList<LibraryCSVDictionaryRow> rows;
    for (const auto &entry : std::as_const(m_entries)) {
        const QString category = categoryRaw(*entry);
        rows.append({entry->term(), entry->replacement(),
                     category.isEmpty() ? std::nullopt : std::optional<QString>(category), entry->aliases(),
                     entry->soundsLike()});
    }
    return LibraryCSV::exportDictionary(rows);
}
