// A working set of records on one thread: identity of fetched records, pending inserts, changes
// and deletions, and saving them to the store in one transaction or rolling them back.
#pragma once

#include "Models/Predicate.h"
#include "Models/Record.h"
#include "Models/StoreError.h"

#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QStringList>

#include <memory>
#include <vector>

class ModelContainer;

class ModelContext : public QObject
{
    Q_OBJECT

public:
    // Use ModelContainer::mainContext() or ModelContainer::makeContext(); a context stays on the
    // thread that made it.
    explicit ModelContext(ModelContainer &container, QObject *parent = nullptr);
    ~ModelContext() override;

    [[nodiscard]] ModelContainer &container() const { return m_container; }

    // Records of type T that match, with this context's unsaved inserts and changes taken into
    // account and pending deletions left out. A record fetched twice is the same object. On a
    // store error the result is empty and `error` (when given) says why.
    template<typename T>
    QList<std::shared_ptr<T>> fetch(const FetchDescriptor &descriptor = {}, StoreError *error = nullptr)
    {
        QList<std::shared_ptr<T>> typed;
        const auto records = fetchRecords(T::schema(), descriptor, error);
        typed.reserve(records.size());
        for (const auto &record : records)
            typed.append(std::static_pointer_cast<T>(record));
        return typed;
    }
    template<typename T>
    int fetchCount(const FetchDescriptor &descriptor = {}, StoreError *error = nullptr)
    {
        return countRecords(T::schema(), descriptor, error);
    }

    QList<std::shared_ptr<Record>> fetchRecords(const RecordSchema &schema, const FetchDescriptor &descriptor,
                                                StoreError *error = nullptr);
    int countRecords(const RecordSchema &schema, const FetchDescriptor &descriptor, StoreError *error = nullptr);

    // Adds a new record; it reaches the store on the next save. Inserting a record that already
    // belongs to this context does nothing; one that belongs to another context is refused.
    bool insert(const std::shared_ptr<Record> &record);
    // Marks a record for deletion (an unsaved insert is simply dropped).
    void deleteRecord(const std::shared_ptr<Record> &record);
    // Marks every record of T that matches for deletion; false on a store error.
    template<typename T>
    bool deleteAll(const Predicate &predicate = {}, StoreError *error = nullptr)
    {
        return deleteAllRecords(T::schema(), predicate, error);
    }
    bool deleteAllRecords(const RecordSchema &schema, const Predicate &predicate, StoreError *error = nullptr);

    // On save: inserts `row`, or, when a stored row already holds the same value in `keyField`
    // (a unique field), adds the values of `addedFields` to that row instead. Runs in the save's
    // transaction, so two writers can never leave two rows for one key.
    void upsertAdding(const std::shared_ptr<Record> &row, int keyField, const QList<int> &addedFields);

    [[nodiscard]] bool hasChanges() const;
    // Writes every pending change in one transaction. On failure nothing is written, the
    // pending changes stay as they were, and false is returned with the reason in `error`.
    bool save(StoreError *error = nullptr);
    // Forgets every unsaved change: inserts are dropped, changed fields return to their saved
    // values, deletions are cancelled.
    void rollback();

Q_SIGNALS:
    // A field of a record of this context was set.
    void recordChanged(const Record *record, int field);
    // Records of these types changed: after this context saved or rolled back, or after another
    // context on the same store saved and this context took in the new values.
    void objectsChanged(const QStringList &typeNames);

private:
    friend class Record;

    bool saveChanges(StoreError *error);
    void forgetReleasedRecords();
    void recordDidChange(Record *record, int field);
    void pin(Record *record);
    std::shared_ptr<Record> materialise(const RecordSchema &schema, const QVariantList &storedRow);
    void refreshFromStore(const QStringList &typeNames);
    [[nodiscard]] bool hasPendingWork(const RecordSchema &schema) const;
    QSqlDatabase database(StoreError *error) const;

    struct PendingUpsert {
        std::shared_ptr<Record> row;
        int keyField;
        QList<int> addedFields;
    };

    ModelContainer &m_container;
    // Identity map: type name -> id -> record. Records nobody holds any more may go.
    QHash<QString, QHash<QUuid, std::weak_ptr<Record>>> m_registered;
    // Records with pending work are held until the next save or rollback.
    QHash<const Record *, std::shared_ptr<Record>> m_pinned;
    std::vector<std::shared_ptr<Record>> m_inserted;
    std::vector<PendingUpsert> m_upserts;
    int m_registrationsSinceCleanup = 0;
};
