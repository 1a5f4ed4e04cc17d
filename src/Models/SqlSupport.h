// Small helpers shared by the store's SQL code.
#pragma once

#include "Models/StoreError.h"

#include <QSqlError>

#include <algorithm>

[[nodiscard]] inline StoreError storeErrorFrom(const QSqlError &sqlError)
{
    static const char *const names[] = {"NoError", "ConnectionError", "StatementError", "TransactionError",
                                        "UnknownError"};
    const int type = std::clamp(int(sqlError.type()), 0, 4);
    QString message = sqlError.text();
    if (message.isEmpty())
        message = QStringLiteral("unknown database error");
    return StoreError{message, QStringLiteral("QSqlError.") + QString::fromLatin1(names[type])};
}
