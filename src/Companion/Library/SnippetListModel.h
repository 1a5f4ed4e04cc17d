// The snippets page's state: every stored snippet newest edit first, followed live; the search
// text with its 180 ms debounce, the three orders, the cards they leave (its rows) and the "Most
// used" four;
// the cached figures, recounted only at their moments; the export of the whole library as CSV;
// and the notice of the last prompt-template link, taken away 5 s after it shows.
#pragma once

#include "Companion/Library/LibraryExport.h"
#include "Companion/Library/SnippetCardListModel.h"

#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <QUuid>

#include <optional>

class AppState;
class Clock;
class EventLog;
class ModelContainer;
class PromptInstallConsent;
class UITrace;

class SnippetListModel : public SnippetCardListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(QString debouncedQuery READ debouncedQuery NOTIFY listChanged)
    // "recent", "mostUsed" or "alphabetical".
    Q_PROPERTY(QString sort READ sort WRITE setSort NOTIFY listChanged)
    // "empty", "noMatches" or "cards".
    Q_PROPERTY(QString content READ content NOTIFY listChanged)
    Q_PROPERTY(bool showMostUsedSection READ showMostUsedSection NOTIFY listChanged)
    // The "Most used" cards, drawn from the whole library; none while the section is hidden.
    Q_PROPERTY(SnippetCardListModel *mostUsedCards READ mostUsedCards CONSTANT)
    Q_PROPERTY(int total READ total NOTIFY listChanged)
    Q_PROPERTY(int totalUses READ totalUses NOTIFY figuresChanged)
    // The captions under the figures, following their counts.
    Q_PROPERTY(QString totalCaption READ totalCaption NOTIFY listChanged)
    Q_PROPERTY(QString usesCaption READ usesCaption NOTIFY figuresChanged)
    Q_PROPERTY(int secondsSaved READ secondsSaved NOTIFY figuresChanged)
    Q_PROPERTY(QString savingsText READ savingsText NOTIFY figuresChanged)
    // The notice of the last template link: {"title", "trigger", "status"} with the status
    // "installed", "alreadyInstalled" or "needsConsent"; empty when there is none.
    Q_PROPERTY(QVariantMap notice READ notice NOTIFY noticeChanged)
    // The CSV export of every snippet as it stands, whatever the search and order.
    Q_PROPERTY(LibraryExport *exporter READ exporter CONSTANT)

public:
    enum class SortMode { recent, mostUsed, alphabetical };

    static constexpr qint64 debounceMs = 180;
    static constexpr qint64 noticeMs = 5000;
    static constexpr int mostUsedLimit = 4;
    static constexpr int secondsPerUse = 5;

    [[nodiscard]] static QString rawValue(SortMode mode);
    [[nodiscard]] static std::optional<SortMode> sortMode(const QString &raw);
    // Kept in the given order: those whose lowercased trigger, else body, holds the trimmed and
    // lowercased query; all of them for a blank query.
    [[nodiscard]] static Snippets filtered(const Snippets &snippets, const QString &query);
    // A stable sort: snippets that compare equal keep the given order.
    [[nodiscard]] static Snippets sorted(Snippets snippets, SortMode mode);
    // The used snippets, most used first (ties in the given order), at most four.
    [[nodiscard]] static Snippets mostUsedOf(const Snippets &snippets);
    // "45s", "59m", "1h": the largest unit, truncated.
    [[nodiscard]] static QString formatSavings(qint64 seconds);

    explicit SnippetListModel(QObject *parent = nullptr);
    SnippetListModel(ModelContainer *store, AppState *appState, PromptInstallConsent *consent, UITrace *trace,
                     Clock &clock, EventLog *log, QObject *parent = nullptr);
    ~SnippetListModel() override;

    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString &query);
    [[nodiscard]] QString debouncedQuery() const { return m_debouncedQuery; }
    [[nodiscard]] QString sort() const { return rawValue(m_sort); }
    void setSort(const QString &raw);
    [[nodiscard]] QString content() const;
    [[nodiscard]] bool showMostUsedSection() const;
    [[nodiscard]] SnippetCardListModel *mostUsedCards() { return &m_mostUsed; }
    [[nodiscard]] QVariantList mostUsed() const { return m_mostUsed.cards(); }
    [[nodiscard]] int total() const { return int(m_snippets.size()); }
    [[nodiscard]] int totalUses() const { return m_totalUses; }
    [[nodiscard]] int secondsSaved() const { return m_totalUses * secondsPerUse; }
    [[nodiscard]] QString savingsText() const { return formatSavings(secondsSaved()); }
    [[nodiscard]] QVariantMap notice() const;
    [[nodiscard]] LibraryExport *exporter() const { return m_export; }
    // The snippets the main grid shows, in its order.
    [[nodiscard]] Snippets visibleSorted() const;

    // The page came on screen: the figures are counted and the notice's time starts.
    Q_INVOKABLE void appeared();
    // Search text and its debounced copy both emptied at once.
    Q_INVOKABLE void resetSearch();
    // The caption under a figure: "snippets", "uses" or "saved", in the interface language.
    Q_INVOKABLE [[nodiscard]] QString figureCaption(const QString &which) const;
    [[nodiscard]] QString totalCaption() const { return figureCaption(QStringLiteral("snippets")); }
    [[nodiscard]] QString usesCaption() const { return figureCaption(QStringLiteral("uses")); }
    [[nodiscard]] QString exportText() const;
    // The banner's close button: the notice goes at once.
    Q_INVOKABLE void dismissNotice();
    // The answer to a template that would take over one of the user's snippets.
    Q_INVOKABLE void answerConsent(bool adopt);

Q_SIGNALS:
    void queryChanged();
    void listChanged();
    void figuresChanged();
    void noticeChanged();

private:
    void refetch();
    // The rows and the "Most used" cards follow the library, the search and the order.
    void showList();
    void recomputeAggregates();
    void followNotice();

    QPointer<ModelContainer> m_store;
    QPointer<AppState> m_appState;
    PromptInstallConsent *m_consent = nullptr;
    UITrace *m_trace = nullptr;
    Clock &m_clock;
    Snippets m_snippets;
    SnippetCardListModel m_mostUsed;
    QString m_query;
    QString m_debouncedQuery;
    quint64 m_debounceTimer = 0;
    SortMode m_sort = SortMode::recent;
    int m_totalUses = 0;
    bool m_shown = false;
    QUuid m_timedNotice;
    quint64 m_noticeTimer = 0;
    LibraryExport *m_export = nullptr;
};
