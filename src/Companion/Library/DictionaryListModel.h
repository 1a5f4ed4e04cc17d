// The dictionary page's state: every stored entry newest first, followed live; the search text
// with its 180 ms debounce, the source and category filters, the list they leave (flat while
// anything filters, grouped by category otherwise); the cached figures, recounted only at their
// moments; and the export of the whole dictionary as CSV.
#pragma once

#include "Companion/Library/LibraryExport.h"
#include "Models/DictionaryEntry.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

class Clock;
class EventLog;
class ModelContainer;
class UITrace;

class DictionaryListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(QString debouncedQuery READ debouncedQuery NOTIFY filterChanged)
    // "all", "manual" or "auto".
    Q_PROPERTY(QString sourceFilter READ sourceFilter WRITE setSourceFilter NOTIFY filterChanged)
    // Raw values of the selected categories.
    Q_PROPERTY(QStringList categoryFilters READ categoryFilters NOTIFY filterChanged)
    Q_PROPERTY(bool filtering READ isFiltering NOTIFY filterChanged)
    // "empty", "noMatches", "list" or "grouped".
    Q_PROPERTY(QString content READ content NOTIFY contentChanged)
    Q_PROPERTY(int total READ total NOTIFY totalChanged)
    Q_PROPERTY(int taughtCount READ taughtCount NOTIFY countsChanged)
    Q_PROPERTY(int autoCount READ autoCount NOTIFY countsChanged)
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY countsChanged)
    // Category raw value -> entries; "" counts the entries without one.
    Q_PROPERTY(QVariantMap categoryCounts READ categoryCounts NOTIFY countsChanged)
    // The CSV export of every entry as it stands, whatever the filters.
    Q_PROPERTY(LibraryExport *exporter READ exporter CONSTANT)

public:
    enum Role {
        EntryIdRole = Qt::UserRole + 1,
        TermRole,
        ReplacementRole,
        CategoryRole, // a known raw value or ""
        SourceRole, // "taught", "auto" or "builtIn"
        HasSoundsLikeRole,
        HasAliasesRole,
        AliasCountRole,
        GroupTitleRole, // grouped list only
        GroupCountRole,
    };
    Q_ENUM(Role)

    static constexpr qint64 debounceMs = 180;

    struct Group {
        QString title;
        std::optional<DictionaryEntry::Category> category;
        QList<std::shared_ptr<DictionaryEntry>> rows;
    };
    // By category in the order person, brand, place, word, then those without one ("Uncategorised");
    // each group keeps the given order; no empty group.
    [[nodiscard]] static QList<Group> group(const QList<std::shared_ptr<DictionaryEntry>> &entries);
    // One of the brand rules the program seeds, as it seeded it: neither taught by the user (not
    // counted or filtered as such) nor learned.
    [[nodiscard]] static bool isBuiltIn(const DictionaryEntry &entry);
    // Pieces between commas, blanks counted, empty ones not.
    [[nodiscard]] static int aliasCount(const QString &aliases);

    explicit DictionaryListModel(QObject *parent = nullptr);
    DictionaryListModel(ModelContainer *store, UITrace *trace, Clock &clock, EventLog *log, QObject *parent = nullptr);
    ~DictionaryListModel() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString &query);
    [[nodiscard]] QString debouncedQuery() const { return m_debouncedQuery; }
    [[nodiscard]] QString sourceFilter() const { return m_sourceFilter; }
    void setSourceFilter(const QString &filter);
    [[nodiscard]] QStringList categoryFilters() const { return m_categoryFilters; }
    [[nodiscard]] bool isFiltering() const;
    [[nodiscard]] QString content() const { return m_content; }
    [[nodiscard]] int total() const { return int(m_entries.size()); }
    [[nodiscard]] int taughtCount() const { return m_taught; }
    [[nodiscard]] int autoCount() const { return m_auto; }
    [[nodiscard]] int pendingCount() const { return m_pending; }
    [[nodiscard]] QVariantMap categoryCounts() const { return m_byCategory; }
    [[nodiscard]] LibraryExport *exporter() const { return m_export; }
    // The entries the list shows, in its order.
    [[nodiscard]] QList<std::shared_ptr<DictionaryEntry>> shownEntries() const;

    // Rows under the group header `title` in the grouped list.
    Q_INVOKABLE [[nodiscard]] int groupSize(const QString &title) const;
    // The page came on screen: the timed recount.
    Q_INVOKABLE void appeared();
    // Also after the editor closed.
    Q_INVOKABLE void recomputeCounts();
    // Adds the category to the selection, or takes it out when it is in.
    Q_INVOKABLE void toggleCategory(const QString &raw);
    // Search (at once, without the debounce) and filters back to their first values.
    Q_INVOKABLE void resetFilters();
    [[nodiscard]] QString exportText() const;

Q_SIGNALS:
    void queryChanged();
    void filterChanged();
    void contentChanged();
    void totalChanged();
    void countsChanged();

private:
    void refetchEntries();
    void refetchPending();
    void rebuild();
    [[nodiscard]] bool passes(const DictionaryEntry &entry, const QString &needle) const;

    QPointer<ModelContainer> m_store;
    UITrace *m_trace = nullptr;
    Clock &m_clock;
    QList<std::shared_ptr<DictionaryEntry>> m_entries;
    int m_pendingLive = 0;
    struct ShownRow {
        std::shared_ptr<DictionaryEntry> entry;
        QString groupTitle;
        int groupCount = 0;
    };
    QList<ShownRow> m_rows;
    QString m_query;
    QString m_debouncedQuery;
    quint64 m_debounceTimer = 0;
    QString m_sourceFilter = QStringLiteral("all");
    QStringList m_categoryFilters;
    QString m_content = QStringLiteral("empty");
    int m_taught = 0;
    int m_auto = 0;
    int m_pending = 0;
    QVariantMap m_byCategory;
    LibraryExport *m_export = nullptr;
};
