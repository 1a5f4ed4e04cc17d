#include "Models/SchemaMigrator.h"

#include "Models/FieldCodec.h"
#include "Models/ModelContainer.h"
#include "Models/SqlSupport.h"

#include <QSet>
#include <QSqlQuery>
#include <QUuid>
#include <QVersionNumber>

using namespace Qt::StringLiterals;

namespace
{
// The numbered migrations that adding columns cannot express; PRAGMA user_version counts them.
constexpr int latestMigration = 1;

bool exec(QSqlDatabase &db, const QString &sql, StoreError *error, QSqlQuery *out = nullptr)
{
    QSqlQuery query(db);
    if (!query.exec(sql)) {
        if (error)
            *error = storeErrorFrom(query.lastError());
        return false;
    }
    if (out)
        *out = std::move(query);
    return true;
}

bool ensureTable(QSqlDatabase &db, const RecordSchema &schema, StoreError *error)
{
    const QString table = FieldCodec::quoted(schema.typeName);
    QStringList columns;
    columns.append(u"\"id\" TEXT NOT NULL PRIMARY KEY"_s);
    for (int i = 1; i < schema.fields.size(); ++i)
        columns.append(FieldCodec::quoted(schema.fields.at(i).name) + u' ' + FieldCodec::columnDeclaration(schema.fields.at(i)));
    if (!exec(db, u"CREATE TABLE IF NOT EXISTS "_s + table + u" ("_s + columns.join(u", "_s) + u")"_s, error))
        return false;

    QSqlQuery info(db);
    if (!exec(db, u"PRAGMA table_info("_s + table + u")"_s, error, &info))
        return false;
    QSet<QString> existing;
    while (info.next())
        existing.insert(info.value(1).toString());
    // A file from an older version lacks the fields added since: each comes in with its default,
    // so existing rows read as records made empty would.
    for (int i = 1; i < schema.fields.size(); ++i) {
        const FieldSpec &field = schema.fields.at(i);
        if (existing.contains(field.name))
            continue;
        if (!exec(db, u"ALTER TABLE "_s + table + u" ADD COLUMN "_s + FieldCodec::quoted(field.name) + u' '
                          + FieldCodec::columnDeclaration(field),
                  error))
            return false;
    }
    return true;
}

// Migration 1: the day table gets its unique day key. Rows that share a day are merged into the
// oldest one first, so the index can be built.
bool mergeDuplicateDays(QSqlDatabase &db, StoreError *error)
{
    return exec(db,
                u"UPDATE \"KeyboardUsageDay\" SET "
                "\"wordCount\" = (SELECT SUM(d.\"wordCount\") FROM \"KeyboardUsageDay\" d WHERE d.\"dayKey\" = \"KeyboardUsageDay\".\"dayKey\"), "
                "\"minutesUsed\" = (SELECT SUM(d.\"minutesUsed\") FROM \"KeyboardUsageDay\" d WHERE d.\"dayKey\" = \"KeyboardUsageDay\".\"dayKey\") "
                "WHERE rowid IN (SELECT MIN(rowid) FROM \"KeyboardUsageDay\" GROUP BY \"dayKey\" HAVING COUNT(*) > 1)"_s,
                error)
        && exec(db,
                u"DELETE FROM \"KeyboardUsageDay\" WHERE rowid NOT IN "
                "(SELECT MIN(rowid) FROM \"KeyboardUsageDay\" GROUP BY \"dayKey\")"_s,
                error);
}

bool ensureUniqueIndexes(QSqlDatabase &db, const RecordSchema &schema, StoreError *error)
{
    for (int field : schema.uniqueFields) {
        const QString name = schema.fields.at(field).name;
        if (!exec(db, u"CREATE UNIQUE INDEX IF NOT EXISTS "_s + FieldCodec::quoted(schema.typeName + u'_' + name + u"_unique"_s)
                          + u" ON "_s + FieldCodec::quoted(schema.typeName) + u" ("_s + FieldCodec::quoted(name) + u")"_s,
                  error))
            return false;
    }
    return true;
}

// Every table takes a record of its type and gives it back, as a save and a fetch would; checked
// inside the migration, whose rollback then leaves the file as it was. A table another version
// changed, or one that is damaged, would otherwise fail every save of this run one by one.
bool tablesTakeRecords(QSqlDatabase &db, const QList<const RecordSchema *> &types, StoreError *error)
{
    for (const RecordSchema *schema : types) {
        const QString table = FieldCodec::quoted(schema->typeName);
        QStringList columns;
        QStringList marks;
        QSqlQuery insert(db);
        for (const FieldSpec &field : schema->fields) {
            columns.append(FieldCodec::quoted(field.name));
            marks.append(u"?"_s);
        }
        insert.prepare(u"INSERT INTO "_s + table + u" ("_s + columns.join(u", "_s) + u") VALUES ("_s
                       + marks.join(u", "_s) + u")"_s);
        const QVariant id = FieldCodec::toStored(FieldType::Uuid, QUuid::createUuid());
        for (int i = 0; i < schema->fields.size(); ++i) {
            const FieldSpec &field = schema->fields.at(i);
            // A unique field at its default could meet a record made empty.
            const bool unique = i == 0 || (schema->uniqueFields.contains(i) && field.type == FieldType::Text);
            insert.addBindValue(unique ? id : FieldCodec::toStored(field.type, FieldCodec::defaultValue(field)));
        }
        QSqlQuery readBack(db);
        QSqlQuery remove(db);
        const bool ok = insert.exec()
            && readBack.prepare(u"SELECT "_s + columns.join(u", "_s) + u" FROM "_s + table + u" WHERE \"id\" = ?"_s)
            && (readBack.addBindValue(id), readBack.exec()) && readBack.next()
            && remove.prepare(u"DELETE FROM "_s + table + u" WHERE \"id\" = ?"_s)
            && (remove.addBindValue(id), remove.exec()) && remove.numRowsAffected() == 1;
        if (!ok) {
            QSqlError failure = insert.lastError();
            if (failure.type() == QSqlError::NoError)
                failure = readBack.lastError().type() != QSqlError::NoError ? readBack.lastError() : remove.lastError();
            if (error) {
                *error = storeErrorFrom(failure);
                error->message = u"The table %1 cannot take new records (%2)"_s.arg(schema->typeName, error->message);
                if (error->typeName == u"QSqlError.NoError"_s)
                    error->typeName = u"StoreError.unwritableTable"_s;
            }
            return false;
        }
    }
    return true;
}

// The version a later build wrote to the file, when it is later than this one's; empty otherwise.
QString laterVersionOf(QSqlDatabase &db, int appliedMigrations)
{
    if (appliedMigrations > latestMigration)
        return u"migration %1"_s.arg(appliedMigrations);
    QSqlQuery read(db);
    if (!read.exec(u"SELECT \"value\" FROM \"nolvar_metadata\" WHERE \"key\" = 'schemaVersion'"_s) || !read.next())
        return {};
    const QString stored = read.value(0).toString();
    const QVersionNumber ours = QVersionNumber::fromString(QString::fromLatin1(ModelContainer::schemaVersion));
    return QVersionNumber::fromString(stored) > ours ? stored : QString();
}

bool recordVersion(QSqlDatabase &db, StoreError *error)
{
    if (!exec(db, u"CREATE TABLE IF NOT EXISTS \"nolvar_metadata\" (\"key\" TEXT NOT NULL PRIMARY KEY, \"value\" TEXT NOT NULL)"_s, error))
        return false;
    QSqlQuery read(db);
    if (!exec(db, u"SELECT \"value\" FROM \"nolvar_metadata\" WHERE \"key\" = 'schemaVersion'"_s, error, &read))
        return false;
    const QVersionNumber ours = QVersionNumber::fromString(QString::fromLatin1(ModelContainer::schemaVersion));
    // A file already written by a later version keeps its number: it opens here because later
    // versions only add.
    if (read.next() && QVersionNumber::fromString(read.value(0).toString()) >= ours)
        return true;
    QSqlQuery write(db);
    write.prepare(u"INSERT OR REPLACE INTO \"nolvar_metadata\" (\"key\", \"value\") VALUES ('schemaVersion', ?)"_s);
    write.addBindValue(ours.toString());
    if (!write.exec()) {
        if (error)
            *error = storeErrorFrom(write.lastError());
        return false;
    }
    return true;
}
}

namespace SchemaMigrator
{
bool migrate(QSqlDatabase &db, const QList<const RecordSchema *> &types, StoreError *error)
{
    QSqlQuery versionQuery(db);
    if (!exec(db, u"PRAGMA user_version"_s, error, &versionQuery) || !versionQuery.next()) {
        if (error && !error->isSet())
            *error = storeErrorFrom(versionQuery.lastError());
        return false;
    }
    const int applied = versionQuery.value(0).toInt();
    versionQuery.finish();

    if (!db.transaction()) {
        if (error)
            *error = storeErrorFrom(db.lastError());
        return false;
    }
    bool ok = true;
    for (const RecordSchema *schema : types)
        ok = ok && ensureTable(db, *schema, error);
    if (ok && applied < 1)
        ok = mergeDuplicateDays(db, error);
    for (const RecordSchema *schema : types)
        ok = ok && ensureUniqueIndexes(db, *schema, error);
    ok = ok && recordVersion(db, error);
    if (ok && applied < latestMigration)
        ok = exec(db, u"PRAGMA user_version = "_s + QString::number(latestMigration), error);
    // Inside a savepoint that is always undone: not even a trigger of a later version keeps a
    // trace of the check.
    if (ok && !exec(db, u"SAVEPOINT \"nolvar_write_check\""_s, error))
        ok = false;
    const bool tablesWork = ok && tablesTakeRecords(db, types, error);
    if (ok)
        ok = exec(db, u"ROLLBACK TO \"nolvar_write_check\""_s, error)
            && exec(db, u"RELEASE \"nolvar_write_check\""_s, error);
    if (ok && !tablesWork) {
        ok = false;
        // A lock met on the way says nothing of the file; anything else is the later version's
        // doing when there is one.
        if (const QString later = laterVersionOf(db, applied);
            !later.isEmpty() && error && error->cause != StoreError::Cause::busy) {
            error->cause = StoreError::Cause::newerVersion;
            error->message = u"The store was written by a newer version (%1): %2"_s.arg(later, error->message);
        }
    }
    if (!ok || !db.commit()) {
        if (ok && error)
            *error = storeErrorFrom(db.lastError());
        db.rollback();
        return false;
    }
    return true;
}
}
