// Brings a store file up to this version's schema: creates missing tables, adds missing columns
// with their declared defaults, runs the numbered migrations and records the schema version.
#pragma once

#include "Models/RecordSchema.h"
#include "Models/StoreError.h"

#include <QList>
#include <QSqlDatabase>

namespace SchemaMigrator
{
bool migrate(QSqlDatabase &db, const QList<const RecordSchema *> &types, StoreError *error);
}
