// The end of every library sheet's write: the sheet's own store context saved in one go, or,
// when the store refuses, rolled back (only that sheet's changes go; what it typed stays) with the
// reason logged and worded for the sheet.
#pragma once

#include <QCoreApplication>
#include <QString>

class EventLog;
class ModelContext;

class LibraryStoreWrite
{
    Q_DECLARE_TR_FUNCTIONS(LibraryStoreWrite)

public:
    // Empty when the save went through; else the message the sheet shows. `what` names the sheet
    // in the log, `step` is the log's step.
    [[nodiscard]] static QString commit(ModelContext &context, EventLog *log, const QString &what, const char *step);
};
