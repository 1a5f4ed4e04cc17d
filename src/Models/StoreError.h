// What went wrong in one store operation: a description for people and a type name for reports.
#pragma once

#include <QString>

struct StoreError {
    // What the user can do about it differs: wait for another program, update the app, or keep a
    // damaged file aside.
    enum class Cause {
        other,
        // Another connection holds a lock on the file.
        busy,
        // Written by a later version whose tables this version cannot write.
        newerVersion,
    };

    QString message;
    // A short name of the kind of failure ("QSqlError.StatementError", "StoreError.folderUnavailable").
    QString typeName;
    Cause cause = Cause::other;

    [[nodiscard]] bool isSet() const { return !message.isEmpty() || !typeName.isEmpty(); }
};
