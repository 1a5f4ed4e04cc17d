/*
 * Stands between callers and the store, turning rows into shared record objects and writing their
 * changes back. Fetched records are found again by id through the weak references in m_registered,
 * so repeated fetches give the same object while someone holds it. Unsaved work waits in
 * m_inserted for new records, m_pinned for edited or deleted ones, and m_upserts for amounts to
 * add to a row. save writes the three in one transaction and announces the touched types; rollback
 * drops them. When another context of the container saves, this one re-reads its clean records of
 * those types.
 */
#include "Models/ModelContext.h"

#include "Models/FieldCodec.h"
#include "Models/ModelContainer.h"
#include "Models/ModelsLogging.h"
#include "Models/SqlSupport.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// Lists the columns in schema order. Readers take results by index and inserts bind values by
// index, so both depend on this order.
QString columnList(const RecordSchema &schema)
{
    QStringList columns;
    for (const auto &field : schema.fields)
        columns.append(FieldCodec::quoted(field.name));
    return columns.join(u", "_s);
}

void setError(StoreError *error, const QString &message, const QString &typeName)
{
    if (error)
        *error = StoreError{message, typeName};
}

void setError(StoreError *error, const QSqlError &sqlError)
{
    if (error)
        *error = storeErrorFrom(sqlError);
}

// Binds by position, so the list must follow the order of the question marks in the statement.
bool run(QSqlQuery &query, const QVariantList &bindings, StoreError *error)
{
    for (const auto &binding : bindings)
        query.addBindValue(binding);
    if (query.exec())
        return true;
    setError(error, query.lastError());
    return false;
}
}

ModelContext::ModelContext(ModelContainer &container, QObject *parent)
    : QObject(parent)
    , m_container(container)
{
    // The saving context is skipped, since its objects already hold what it wrote. With Qt's
    // default connection type, a save on another thread reaches this context through its own
    // thread's event loop.
    connect(&container, &ModelContainer::didSave, this, [this](const QStringList &typeNames, QObject *origin) {
        if (origin != this)
            refreshFromStore(typeNames);
    });
}

// Callers may hold records longer than the context lives. Detaching them leaves none of the
// registered ones pointing at a dead context; work not yet saved is dropped.
ModelContext::~ModelContext()
{
    for (const auto &byId : std::as_const(m_registered)) {
        for (const auto &weak : byId) {
            if (auto record = weak.lock()) {
                record->m_context = nullptr;
                record->m_state = Record::State::Detached;
            }
        }
    }
}

QSqlDatabase ModelContext::database(StoreError *error) const
{
    QSqlDatabase db = m_container.connectionForCurrentThread(error);
    // A missing connection must not read as an empty store.
    if (!db.isOpen() && error && !error->isSet())
        setError(error, u"The store connection of this thread is not open"_s, u"StoreError.connectionUnavailable"_s);
    return db;
}

// Gives the one object this context has for a stored row, making it if needed. The row must carry
// the schema's columns in order.
std::shared_ptr<Record> ModelContext::materialise(const RecordSchema &schema, const QVariantList &storedRow)
{
    QVariantList values;
    values.reserve(schema.fields.size());
    for (int i = 0; i < schema.fields.size(); ++i)
        values.append(FieldCodec::fromStored(schema.fields.at(i), storedRow.value(i)));
    // The id is expected as field 0 of every schema; saveChanges relies on the same when it
    // updates.
    const QUuid id = values.at(0).toUuid();
    auto &byId = m_registered[schema.typeName];
    // The lock fails if no one holds the record any more, and then a new object takes over the id.
    if (auto existing = byId.value(id).lock()) {
        // A record with unsaved changes keeps them; a clean one takes the stored values.
        if (!m_pinned.contains(existing.get())) {
            existing->m_values = values;
            existing->markSaved();
        }
        return existing;
    }
    auto record = schema.make();
    // Values go straight into m_values and are marked as saved, so loading a row does not count as
    // an edit.
    record->m_values = values;
    record->markSaved();
    record->m_state = Record::State::Persisted;
    record->m_context = this;
    byId.insert(id, record);
    // The 4097th new registration since the last sweep starts another, which keeps expired entries
    // from piling up in long sessions.
    if (++m_registrationsSinceCleanup > 4096)
        forgetReleasedRecords();
    return record;
}

void ModelContext::forgetReleasedRecords()
{
    m_registrationsSinceCleanup = 0;
    for (auto &byId : m_registered) {
        // erase returns the next valid iterator, so the loop must not advance after it.
        for (auto it = byId.begin(); it != byId.end();)
            it = it.value().expired() ? byId.erase(it) : std::next(it);
    }
}

// Tells fetches whether memory may differ from the store for this type. Schemas are compared by
// address, which works because a type hands out one static schema. Queued upserts do not count:
// their amounts show up in fetches only after a save.
bool ModelContext::hasPendingWork(const RecordSchema &schema) const
{
    for (const auto &record : m_inserted) {
        if (&record->recordSchema() == &schema)
            return true;
    }
    for (auto it = m_pinned.cbegin(); it != m_pinned.cend(); ++it) {
        if (&it.key()->recordSchema() == &schema)
            return true;
    }
    return false;
}

// Answers from SQL alone when the type has no unsaved work. Otherwise the rows are merged with the
// records in memory, then filtered, sorted and cut again here. An empty list can also mean
// failure, which only the error tells apart.
QList<std::shared_ptr<Record>> ModelContext::fetchRecords(const RecordSchema &schema, const FetchDescriptor &descriptor,
                                                          StoreError *error)
{
    // Checked before any SQL is built, because the sort fields are used below as indexes into
    // schema.fields.
    const bool sortValid = std::all_of(descriptor.sortBy.cbegin(), descriptor.sortBy.cend(), [&](const auto &sort) {
        return sort.field >= 0 && sort.field < schema.fields.size();
    });
    if (!descriptor.predicate.isValidFor(schema) || !sortValid) {
        setError(error, u"A fetch of %1 names a field it does not have"_s.arg(schema.typeName),
                 u"StoreError.invalidDescriptor"_s);
        return {};
    }
    QSqlDatabase db = database(error);
    if (!db.isOpen())
        return {};

    const bool pending = hasPendingWork(schema);
    QVariantList bindings;
    QString sql = u"SELECT "_s + columnList(schema) + u" FROM "_s + FieldCodec::quoted(schema.typeName) + u" WHERE "_s
        + descriptor.predicate.sql(schema, bindings);
    if (!descriptor.sortBy.isEmpty()) {
        QStringList order;
        for (const auto &sort : descriptor.sortBy)
            order.append(FieldCodec::quoted(schema.fields.at(sort.field).name) + (sort.ascending ? u" ASC"_s : u" DESC"_s));
        sql += u" ORDER BY "_s + order.join(u", "_s);
    }
    // With unsaved work the limit has to wait until after the merge. With a limit of 2 and one of
    // the first two rows deleted in memory, SQL would hand back two rows and the caller would get
    // one, though a third may match.
    if (descriptor.limit >= 0 && !pending)
        sql += u" LIMIT "_s + QString::number(descriptor.limit);

    QSqlQuery query(db);
    // Rows are read once from first to last, so Qt need not cache them.
    query.setForwardOnly(true);
    if (!query.prepare(sql) || !run(query, bindings, error)) {
        // A failed prepare never reaches run, so its error is picked up here; one that run has set
        // is kept.
        if (error && !error->isSet())
            setError(error, query.lastError());
        return {};
    }
    QList<std::shared_ptr<Record>> results;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < schema.fields.size(); ++i)
            row.append(query.value(i));
        auto record = materialise(schema, row);
        // A record deleted here but not yet saved still has its row in the store.
        if (record->m_state != Record::State::Deleted)
            results.append(std::move(record));
    }
    if (!pending)
        return results;

    // Unsaved work of this type: the store's answer is only a candidate list.
    for (const auto &record : m_inserted) {
        if (&record->recordSchema() == &schema && !results.contains(record))
            results.append(record);
    }
    // An edit can make a record match while its stored row does not: one changed from "casual" to
    // "formal" is missed by a query for "formal".
    for (auto it = m_pinned.cbegin(); it != m_pinned.cend(); ++it) {
        const auto &record = it.value();
        if (&record->recordSchema() == &schema && record->m_state == Record::State::Persisted
            && !results.contains(record))
            results.append(record);
    }
    // The reverse case: a row matched by its stored values, but the edited record no longer does.
    results.erase(std::remove_if(results.begin(), results.end(),
                                 [&](const auto &record) { return !descriptor.predicate.matches(*record); }),
                  results.end());
    if (!descriptor.sortBy.isEmpty()) {
        // Added records sit at the end and edited ones may have moved, so SQL's order no longer
        // holds. The first sort field that differs decides; full ties keep their present order.
        std::stable_sort(results.begin(), results.end(), [&](const auto &left, const auto &right) {
            for (const auto &sort : descriptor.sortBy) {
                const FieldType type = schema.fields.at(sort.field).type;
                const int order = FieldCodec::compare(type, left->value(sort.field), right->value(sort.field));
                if (order != 0)
                    return sort.ascending ? order < 0 : order > 0;
            }
            return false;
        });
    }
    if (descriptor.limit >= 0 && results.size() > descriptor.limit)
        results.resize(descriptor.limit);
    return results;
}

// Returns 0 on failure as well as for no matches, so a caller who must tell them apart needs the
// error.
int ModelContext::countRecords(const RecordSchema &schema, const FetchDescriptor &descriptor, StoreError *error)
{
    // Unsaved work can only be counted by merging it, and an invalid predicate gets its error from
    // the fetch.
    if (hasPendingWork(schema) || !descriptor.predicate.isValidFor(schema))
        return int(fetchRecords(schema, descriptor, error).size());
    QSqlDatabase db = database(error);
    if (!db.isOpen())
        return 0;
    QVariantList bindings;
    const QString sql = u"SELECT COUNT(*) FROM "_s + FieldCodec::quoted(schema.typeName) + u" WHERE "_s
        + descriptor.predicate.sql(schema, bindings);
    QSqlQuery query(db);
    if (!query.prepare(sql) || !run(query, bindings, error) || !query.next()) {
        if (error && !error->isSet())
            setError(error, query.lastError());
        return 0;
    }
    const int count = query.value(0).toInt();
    // COUNT gives a single row, so a LIMIT in the statement would not cap the number: 12 matches
    // with a limit of 5 give 5.
    return descriptor.limit >= 0 ? std::min(count, descriptor.limit) : count;
}

bool ModelContext::insert(const std::shared_ptr<Record> &record)
{
    if (!record)
        return false;
    // Inserting twice is harmless: a second entry in m_inserted would write the same id twice and
    // fail the save.
    if (record->m_context == this)
        return true;
    if (record->m_context) {
        qCWarning(lcModels) << "Refusing to insert a" << record->recordSchema().typeName
                            << "that belongs to another context";
        return false;
    }
    record->m_context = this;
    record->m_state = Record::State::Inserted;
    // This is the strong reference that keeps a new record alive until the save; m_registered
    // holds only a weak one.
    m_inserted.push_back(record);
    m_registered[record->recordSchema().typeName].insert(record->id(), record);
    return true;
}

void ModelContext::deleteRecord(const std::shared_ptr<Record> &record)
{
    if (!record || record->m_context != this)
        return;
    // The store has never seen this record, so forgetting it is enough and no DELETE is needed.
    if (record->m_state == Record::State::Inserted) {
        m_inserted.erase(std::remove(m_inserted.begin(), m_inserted.end(), record), m_inserted.end());
        m_registered[record->recordSchema().typeName].remove(record->id());
        m_pinned.remove(record.get());
        record->m_context = nullptr;
        record->m_state = Record::State::Detached;
        return;
    }
    // A stored record is only marked; its row goes at the next save, and rollback can still bring
    // it back.
    record->m_state = Record::State::Deleted;
    pin(record.get());
}

bool ModelContext::deleteAllRecords(const RecordSchema &schema, const Predicate &predicate, StoreError *error)
{
    // A local error is used because the caller may pass none, and a failed fetch would then look
    // like nothing to delete.
    StoreError fetchError;
    const auto records = fetchRecords(schema, FetchDescriptor{predicate, {}, -1}, &fetchError);
    if (fetchError.isSet()) {
        if (error)
            *error = fetchError;
        return false;
    }
    // The store is unchanged until the save; fetching first also brings in matching records that
    // are still unsaved.
    for (const auto &record : records)
        deleteRecord(record);
    return true;
}

// Queues a row that serves only as a carrier of values: it is not registered and gets no context.
// A row that already belongs to a context is ignored, since it would be saved the ordinary way
// too.
void ModelContext::upsertAdding(const std::shared_ptr<Record> &row, int keyField, const QList<int> &addedFields)
{
    if (!row || row->m_context)
        return;
    m_upserts.push_back(PendingUpsert{row, keyField, addedFields});
}

void ModelContext::recordDidChange(Record *record, int field)
{
    // Inserted records are written whole at the save and deleted ones are pinned already, so only
    // a stored record needs pinning.
    if (record->m_state == Record::State::Persisted)
        pin(record);
    Q_EMIT recordChanged(record, field);
}

// Holds a strong reference to the record, so an edit is not lost when the caller lets go of it
// before the save.
void ModelContext::pin(Record *record)
{
    if (!m_pinned.contains(record))
        m_pinned.insert(record, record->shared_from_this());
}

bool ModelContext::hasChanges() const
{
    if (!m_inserted.empty() || !m_upserts.empty())
        return true;
    // Being pinned is not enough: the record must be marked deleted or report changes itself.
    for (const auto &record : m_pinned) {
        if (record->m_state == Record::State::Deleted || record->hasChanges())
            return true;
    }
    return false;
}

bool ModelContext::save(StoreError *error)
{
    // The failure is collected locally so that the log has its message even when the caller passes
    // no error.
    StoreError failure;
    const bool saved = saveChanges(&failure);
    if (!saved) {
        // Most writers go on after a failed save; the failure still shows in the log.
        qCWarning(lcModels) << "Saving the local store failed:" << failure.message;
        if (error)
            *error = failure;
    }
    return saved;
}

// Writes inserts, then updates and deletes, then upserts, in one transaction. Record states and
// the pending lists change only after the commit, so after a failure the same work can be saved
// again or rolled back.
bool ModelContext::saveChanges(StoreError *error)
{
    if (!hasChanges())
        return true;
    QSqlDatabase db = database(error);
    if (!db.isOpen())
        return false;
    if (!db.transaction()) {
        setError(error, db.lastError());
        return false;
    }

    QStringList touched;
    auto touch = [&touched](const RecordSchema &schema) {
        if (!touched.contains(schema.typeName))
            touched.append(schema.typeName);
    };
    // The error is read before the rollback, and one already set by run is not overwritten.
    auto fail = [&](QSqlQuery &query) {
        if (error && !error->isSet())
            setError(error, query.lastError());
        db.rollback();
        return false;
    };
    std::vector<std::shared_ptr<Record>> updated;
    std::vector<std::shared_ptr<Record>> deleted;

    // Inserts go first, while rows marked for deletion are still in their tables.
    for (const auto &record : m_inserted) {
        const RecordSchema &schema = record->recordSchema();
        QStringList marks(schema.fields.size(), u"?"_s);
        QSqlQuery query(db);
        query.prepare(u"INSERT INTO "_s + FieldCodec::quoted(schema.typeName) + u" ("_s + columnList(schema)
                      + u") VALUES ("_s + marks.join(u", "_s) + u")"_s);
        QVariantList bindings;
        for (int i = 0; i < schema.fields.size(); ++i)
            bindings.append(FieldCodec::toStored(schema.fields.at(i).type, record->m_values.at(i)));
        if (!run(query, bindings, error))
            return fail(query);
        touch(schema);
    }
    // Pinned records are keyed by address, so they are not written in the order they were edited.
    for (const auto &record : std::as_const(m_pinned)) {
        const RecordSchema &schema = record->recordSchema();
        QSqlQuery query(db);
        QVariantList bindings;
        if (record->m_state == Record::State::Deleted) {
            query.prepare(u"DELETE FROM "_s + FieldCodec::quoted(schema.typeName) + u" WHERE \"id\" = ?"_s);
            bindings.append(FieldCodec::toStored(FieldType::Uuid, record->id()));
            deleted.push_back(record);
        } else if (record->m_state == Record::State::Persisted && record->hasChanges()) {
            QStringList assignments;
            // Starts at 1 because field 0 is the id, which picks the row. The other columns are
            // all written, changed or not, so the record's whole state replaces the row.
            for (int i = 1; i < schema.fields.size(); ++i) {
                assignments.append(FieldCodec::quoted(schema.fields.at(i).name) + u" = ?"_s);
                bindings.append(FieldCodec::toStored(schema.fields.at(i).type, record->m_values.at(i)));
            }
            // Bound last, to match the question mark in the WHERE clause.
            bindings.append(FieldCodec::toStored(FieldType::Uuid, record->id()));
            query.prepare(u"UPDATE "_s + FieldCodec::quoted(schema.typeName) + u" SET "_s + assignments.join(u", "_s)
                          + u" WHERE \"id\" = ?"_s);
            updated.push_back(record);
        } else {
            continue;
        }
        if (!run(query, bindings, error))
            return fail(query);
        touch(schema);
    }
    for (const auto &upsert : m_upserts) {
        const RecordSchema &schema = upsert.row->recordSchema();
        QStringList marks(schema.fields.size(), u"?"_s);
        QStringList additions;
        // "excluded" is SQLite's name for the row that could not be inserted. A day with 120 words
        // that gets an upsert of 30 ends at 150; columns outside addedFields keep their stored
        // values.
        for (int field : upsert.addedFields) {
            const QString column = FieldCodec::quoted(schema.fields.at(field).name);
            additions.append(column + u" = "_s + column + u" + excluded."_s + column);
        }
        QSqlQuery query(db);
        query.prepare(u"INSERT INTO "_s + FieldCodec::quoted(schema.typeName) + u" ("_s + columnList(schema)
                      + u") VALUES ("_s + marks.join(u", "_s) + u") ON CONFLICT("_s
                      + FieldCodec::quoted(schema.fields.at(upsert.keyField).name) + u") DO UPDATE SET "_s
                      + additions.join(u", "_s));
        QVariantList bindings;
        for (int i = 0; i < schema.fields.size(); ++i)
            bindings.append(FieldCodec::toStored(schema.fields.at(i).type, upsert.row->m_values.at(i)));
        if (!run(query, bindings, error))
            return fail(query);
        touch(schema);
    }
    if (!db.commit()) {
        setError(error, db.lastError());
        db.rollback();
        return false;
    }

    // The commit has succeeded, so memory may now follow the store.
    for (const auto &record : m_inserted) {
        record->m_state = Record::State::Persisted;
        record->markSaved();
    }
    for (const auto &record : updated)
        record->markSaved();
    for (const auto &record : deleted) {
        m_registered[record->recordSchema().typeName].remove(record->id());
        record->m_context = nullptr;
        record->m_state = Record::State::Detached;
    }
    // The names are gathered before m_upserts is cleared. The refresh comes after m_pinned is
    // cleared, because it skips pinned records, and is needed because SQL did the adding and
    // loaded objects still show the old totals.
    QStringList upserted;
    for (const auto &upsert : m_upserts)
        upserted.append(upsert.row->recordSchema().typeName);
    m_inserted.clear();
    m_pinned.clear();
    m_upserts.clear();
    if (!upserted.isEmpty())
        refreshFromStore(upserted);
    Q_EMIT objectsChanged(touched);
    // Passing this as the origin keeps the context from refreshing itself.
    Q_EMIT m_container.didSave(touched, this);
    return true;
}

// Undoes unsaved work in memory without touching the store. New records are detached but stay
// usable by their holders, and deleted ones count as stored again. Dropped upserts are not
// announced, since no loaded record showed them.
void ModelContext::rollback()
{
    QStringList touched;
    for (const auto &record : m_inserted) {
        m_registered[record->recordSchema().typeName].remove(record->id());
        record->m_context = nullptr;
        record->m_state = Record::State::Detached;
        touched.append(record->recordSchema().typeName);
    }
    for (const auto &record : std::as_const(m_pinned)) {
        if (record->m_state == Record::State::Deleted)
            record->m_state = Record::State::Persisted;
        record->restoreSaved();
        touched.append(record->recordSchema().typeName);
    }
    m_inserted.clear();
    m_pinned.clear();
    m_upserts.clear();
    touched.removeDuplicates();
    if (!touched.isEmpty())
        Q_EMIT objectsChanged(touched);
}

// Re-reads the live records of the given types one by one, updating the objects in place so that
// holders see the new values.
void ModelContext::refreshFromStore(const QStringList &typeNames)
{
    StoreError error;
    QSqlDatabase db = database(&error);
    if (!db.isOpen())
        return;
    for (const auto &typeName : typeNames) {
        auto &byId = m_registered[typeName];
        for (auto it = byId.begin(); it != byId.end();) {
            auto record = it.value().lock();
            if (!record) {
                it = byId.erase(it);
                continue;
            }
            // Unsaved edits and deletions win over what another context has saved.
            if (record->m_state != Record::State::Persisted || m_pinned.contains(record.get())) {
                ++it;
                continue;
            }
            const RecordSchema &schema = record->recordSchema();
            QSqlQuery query(db);
            query.prepare(u"SELECT "_s + columnList(schema) + u" FROM "_s + FieldCodec::quoted(schema.typeName)
                          + u" WHERE \"id\" = ?"_s);
            // A failed read keeps the record with its old values; only a query that succeeds
            // without a row means it is gone.
            if (!run(query, {FieldCodec::toStored(FieldType::Uuid, record->id())}, nullptr)) {
                ++it;
                continue;
            }
            if (query.next()) {
                for (int i = 0; i < schema.fields.size(); ++i)
                    record->m_values[i] = FieldCodec::fromStored(schema.fields.at(i), query.value(i));
                record->markSaved();
                ++it;
            } else {
                // The row was deleted elsewhere. The object keeps its last values for its holders
                // but no longer belongs here.
                record->m_context = nullptr;
                record->m_state = Record::State::Detached;
                it = byId.erase(it);
            }
        }
    }
    // Sent even if no record was loaded, because another context may have added rows that a
    // listener's next fetch would find.
    Q_EMIT objectsChanged(typeNames);
}
