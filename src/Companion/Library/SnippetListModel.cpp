/*
 * Keeps an in-memory copy of the stored snippets and derives from it the filtered and sorted rows,
 * the most-used cards, the figures and the CSV text. A change to Snippet objects in the store's
 * main context runs refetch(), which reloads the copy and ends in showList(); a change of search
 * or order goes straight to showList() without touching the store. The figures travel apart from
 * the list, through recomputeAggregates() and figuresChanged. The search wait and the notice each
 * have a one-shot timer on the shared clock, with an id of 0 meaning that none is pending.
 */
#include "Companion/Library/SnippetListModel.h"

#include "AppState/AppState.h"
#include "AppState/PromptInstallConsent.h"
#include "Companion/Shared/CompanionServices.h"
#include "Companion/Library/LibraryCSV.h"
#include "Companion/Library/LibraryServices.h"
#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "DesignSystem/DesignSystemServices.h"
#include "DesignSystem/UITrace.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"

#include <QUrl>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace
{
const QString snippetType = u"Snippet"_s;

QString noticeStatus(PromptInstallNotice::Status status)
{
    switch (status) {
    case PromptInstallNotice::Status::installed:
        break;
    case PromptInstallNotice::Status::alreadyInstalled:
        return u"alreadyInstalled"_s;
    case PromptInstallNotice::Status::needsConsent:
        return u"needsConsent"_s;
    }
    return u"installed"_s;
}
}

SnippetListModel::SnippetListModel(QObject *parent)
    : SnippetListModel(CompanionServices::store(), CompanionServices::appState(), LibraryServices::promptInstallConsent(),
                       CompanionServices::uiTrace(), DesignSystemServices::clock(), LibraryServices::eventLog(), parent)
{
}

SnippetListModel::SnippetListModel(ModelContainer *store, AppState *appState, PromptInstallConsent *consent,
                                   UITrace *trace, Clock &clock, EventLog *log, QObject *parent)
    : SnippetCardListModel(clock, parent)
    , m_store(store)
    , m_appState(appState)
    , m_consent(consent)
    , m_trace(trace)
    , m_clock(clock)
    , m_mostUsed(clock)
{
    // The callback builds the text from m_snippets when it is called, so an export reflects the
    // last refetch rather than the state at construction.
    m_export = new LibraryExport(
        {u"nolvar-snippets-"_s, u"Snippets"_s, u"snippets_export_failed"_s,
         [](const QString &why) { return tr("Couldn’t export the snippets: %1").arg(why); }},
        [this] { return exportText(); }, clock, log, this);
    if (m_store) {
        connect(&m_store->mainContext(), &ModelContext::objectsChanged, this, [this](const QStringList &types) {
            if (types.contains(snippetType))
                refetch();
        });
    }
    if (m_appState) {
        connect(m_appState, &AppState::promptInstallNoticeChanged, this, [this] {
            Q_EMIT noticeChanged();
            followNotice();
        });
    }
    // Loads the list at construction. The size starts at 0, so any stored snippet also triggers
    // the first count of the figures; with an empty or null store they stay at 0.
    refetch();
}

SnippetListModel::~SnippetListModel()
{
    m_clock.cancel(m_debounceTimer);
    m_clock.cancel(m_noticeTimer);
}

QString SnippetListModel::rawValue(SortMode mode)
{
    // The default order leaves the switch and shares the final return, so every path yields a
    // string that sortMode() can read back.
    switch (mode) {
    case SortMode::recent:
        break;
    case SortMode::mostUsed:
        return u"mostUsed"_s;
    case SortMode::alphabetical:
        return u"alphabetical"_s;
    }
    return u"recent"_s;
}

std::optional<SnippetListModel::SortMode> SnippetListModel::sortMode(const QString &raw)
{
    // Inverts rawValue() by comparing its results, which keeps the spellings in one place. The
    // match is exact and case-sensitive, and a new mode has to join this list before setSort() can
    // select it.
    for (const SortMode mode : {SortMode::recent, SortMode::mostUsed, SortMode::alphabetical}) {
        if (rawValue(mode) == raw)
            return mode;
    }
    return std::nullopt;
}

SnippetListModel::Snippets SnippetListModel::filtered(const Snippets &snippets, const QString &query)
{
    // Composed on both sides, so a decomposed accent finds a composed one; no other folding.
    const QString needle = query.trimmed().toLower().normalized(QString::NormalizationForm_C);
    if (needle.isEmpty())
        return snippets;
    Snippets kept;
    // Trigger and body are tested separately, so a match cannot span the two. A query of "  SIG "
    // becomes "sig" and finds the trigger "MySig".
    for (const auto &snippet : snippets) {
        if (snippet->trigger().toLower().normalized(QString::NormalizationForm_C).contains(needle)
            || snippet->body().toLower().normalized(QString::NormalizationForm_C).contains(needle))
            kept.append(snippet);
    }
    return kept;
}

SnippetListModel::Snippets SnippetListModel::sorted(Snippets snippets, SortMode mode)
{
    // A strict "comes before" test, as std::stable_sort requires: two equal snippets must give
    // false both ways round.
    const auto before = [mode](const std::shared_ptr<Snippet> &a, const std::shared_ptr<Snippet> &b) {
        switch (mode) {
        case SortMode::recent:
            break;
        case SortMode::mostUsed:
            if (a->useCount() != b->useCount())
                return a->useCount() > b->useCount();
            // Equal counts fall through to the edit date: with uses 5, 5 and 2, the more recently
            // edited of the two fives leads.
            break;
        // Triggers that differ only in case compare equal here and keep their incoming order. The
        // UCS-4 conversion matters because QString compares UTF-16 units, which would put
        // characters above U+FFFF before those from U+E000 to U+FFFF.
        case SortMode::alphabetical:
            // Code point order of the composed text: no collation, so "é" comes after "z".
            return a->trigger().toLower().normalized(QString::NormalizationForm_C).toUcs4()
                 < b->trigger().toLower().normalized(QString::NormalizationForm_C).toUcs4();
        }
        return a->updatedAt() > b->updatedAt();
    };
    std::stable_sort(snippets.begin(), snippets.end(), before);
    return snippets;
}

SnippetListModel::Snippets SnippetListModel::mostUsedOf(const Snippets &snippets)
{
    Snippets used;
    for (const auto &snippet : snippets) {
        if (snippet->useCount() > 0)
            used.append(snippet);
    }
    std::stable_sort(used.begin(), used.end(),
                     [](const auto &a, const auto &b) { return a->useCount() > b->useCount(); });
    // mid() stops at the end of the list, so fewer than four used snippets need no special case.
    return used.mid(0, mostUsedLimit);
}

QString SnippetListModel::formatSavings(qint64 seconds)
{
    // Integer division drops the remainder: 59 gives "59s", 60 gives "1m", 3599 gives "59m" and
    // 7199 gives "1h".
    if (seconds < 60)
        return tr("%1s").arg(seconds);
    if (seconds < 3600)
        return tr("%1m").arg(seconds / 60);
    return tr("%1h").arg(seconds / 3600);
}

void SnippetListModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    Q_EMIT queryChanged();
    // Each keystroke restarts the wait: the list follows the field once typing pauses.
    m_clock.cancel(m_debounceTimer);
    m_debounceTimer = m_clock.schedule(debounceMs, this, [this] {
        m_debounceTimer = 0;
        // Text changed and put back within the wait, such as "a" to "ab" to "a", ends here without
        // rebuilding the list.
        if (m_debouncedQuery == m_query)
            return;
        m_debouncedQuery = m_query;
        showList();
    });
}

void SnippetListModel::setSort(const QString &raw)
{
    // An unknown name is ignored: the current order stays and no signal goes out.
    const auto mode = sortMode(raw);
    if (!mode || *mode == m_sort)
        return;
    m_sort = *mode;
    showList();
}

void SnippetListModel::resetSearch()
{
    m_clock.cancel(m_debounceTimer);
    m_debounceTimer = 0;
    // Worked out before the clearing, and from both texts, because they can differ: a field just
    // emptied by hand may still have its old text filtering the list until the wait ends.
    const bool changed = !m_query.isEmpty() || !m_debouncedQuery.isEmpty();
    m_query.clear();
    m_debouncedQuery.clear();
    if (changed) {
        Q_EMIT queryChanged();
        showList();
    }
}

SnippetListModel::Snippets SnippetListModel::visibleSorted() const
{
    return sorted(filtered(m_snippets, m_debouncedQuery), m_sort);
}

QString SnippetListModel::content() const
{
    // Tests the whole library first, so "noMatches" is reported only when snippets exist and the
    // debounced search leaves none.
    if (m_snippets.isEmpty())
        return u"empty"_s;
    return visibleSorted().isEmpty() ? u"noMatches"_s : u"cards"_s;
}

bool SnippetListModel::showMostUsedSection() const
{
    // The held text, untrimmed: a search of blanks lists everything yet is still a search.
    return m_sort == SortMode::recent && m_debouncedQuery.isEmpty() && m_snippets.size() > 3;
}

void SnippetListModel::showList()
{
    // Both sets of cards are replaced before listChanged goes out, so whoever reads the properties
    // on that signal finds them in step.
    show(visibleSorted());
    m_mostUsed.show(showMostUsedSection() ? mostUsedOf(m_snippets) : Snippets());
    Q_EMIT listChanged();
}

void SnippetListModel::refetch()
{
    const qsizetype before = m_snippets.size();
    m_snippets.clear();
    if (m_store) {
        FetchDescriptor newest;
        // The false asks for descending order. The stable sorts rely on it: ties they leave
        // undecided stay newest edit first.
        newest.sortBy = {{Snippet::UpdatedAt, false}};
        m_snippets = m_store->mainContext().fetch<Snippet>(newest);
    }
    // A use counted while the page shows leaves the figures as they are; a new or removed
    // snippet recounts them.
    if (m_snippets.size() != before)
        recomputeAggregates();
    showList();
}

void SnippetListModel::recomputeAggregates()
{
    // Summed in 64 bits, then capped so that secondsSaved() cannot overflow an int: the cap is
    // 2147483647 / 5 = 429496729, and five times that is 2147483645.
    qint64 uses = 0;
    for (const auto &snippet : std::as_const(m_snippets))
        uses += snippet->useCount();
    m_totalUses = int(std::min<qint64>(uses, std::numeric_limits<int>::max() / secondsPerUse));
    Q_EMIT figuresChanged();
}

void SnippetListModel::appeared()
{
    // Counts again even if the number of snippets is unchanged, which picks up the uses that
    // refetch() left out of the figures.
    if (m_trace)
        m_trace->measure(u"SnippetsListView.recomputeAggregates"_s, UITrace::recomputeThresholdMs, [this] { recomputeAggregates(); });
    else
        recomputeAggregates();
    // Must be set before the call below, since followNotice() does nothing until the page has been
    // shown.
    m_shown = true;
    followNotice();
}

QString SnippetListModel::figureCaption(const QString &which) const
{
    if (which == u"snippets"_s)
        return total() == 1 ? tr("snippet") : tr("snippets");
    if (which == u"uses"_s)
        return m_totalUses == 1 ? tr("trigger fired") : tr("triggers fired");
    // Any other name, not just "saved", gets this caption.
    return tr("saved typing");
}

QVariantMap SnippetListModel::notice() const
{
    if (!m_appState)
        return {};
    const auto current = m_appState->promptInstallNotice();
    if (!current)
        return {};
    return {
        {u"title"_s, current->title},
        {u"trigger"_s, current->trigger},
        {u"status"_s, noticeStatus(current->status)},
    };
}

void SnippetListModel::followNotice()
{
    if (!m_shown || !m_appState)
        return;
    const auto current = m_appState->promptInstallNotice();
    const QUuid key = current ? current->id : QUuid();
    // The notice's id tells whether it is already being timed, so a repeated signal for the same
    // notice does not restart its five seconds. No notice counts as the null id, which is also the
    // starting value.
    if (key == m_timedNotice)
        return;
    m_clock.cancel(m_noticeTimer);
    m_noticeTimer = 0;
    m_timedNotice = key;
    // A question stays until it is answered.
    if (!current || current->status == PromptInstallNotice::Status::needsConsent)
        return;
    m_noticeTimer = m_clock.schedule(noticeMs, this, [this, key] {
        m_noticeTimer = 0;
        // Looks at the notice again when the time is up, so that one with another id is not
        // cleared in its place.
        const auto still = m_appState ? m_appState->promptInstallNotice() : std::nullopt;
        if (still && still->id == key)
            m_appState->setPromptInstallNotice(std::nullopt);
    });
}

void SnippetListModel::dismissNotice()
{
    if (m_appState)
        m_appState->setPromptInstallNotice(std::nullopt);
}

void SnippetListModel::answerConsent(bool adopt)
{
    if (!m_consent)
        return;
    m_consent->answer(adopt ? PromptInstallConsent::Answer::adopt : PromptInstallConsent::Answer::keepApart);
}

QString SnippetListModel::exportText() const
{
    QList<LibraryCSVSnippetRow> rows;
    for (const auto &snippet : std::as_const(m_snippets))
        rows.append({snippet->trigger(), snippet->body(), snippet->enabled()});
    return LibraryCSV::exportSnippets(rows);
}
