// What went wrong in one store operation: a description for people and a type name for reports.
#pragma once

#include <QString>

struct StoreError {
    QString message;
    // A short name of the kind of failure ("QSqlError.StatementError", "StoreError.folderUnavailable").
    QString typeName;

    [[nodiscard]] bool isSet() const { return !message.isEmpty() || !typeName.isEmpty(); }
};
