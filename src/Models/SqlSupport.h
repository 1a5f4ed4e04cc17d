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
    // SQLITE_BUSY and SQLITE_LOCKED, with their extended codes: a lock, not a fault of the file.
    bool isCode = false;
    const int code = sqlError.nativeErrorCode().toInt(&isCode);
    const bool busy = isCode && ((code & 0xff) == 5 || (code & 0xff) == 6);
    return StoreError{message, QStringLiteral("QSqlError.") + QString::fromLatin1(names[type]),
                      busy ? StoreError::Cause::busy : StoreError::Cause::other};
}
