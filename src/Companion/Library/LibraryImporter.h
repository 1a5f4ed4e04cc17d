// Brings the rows of a parsed library file into the store: every row whose term (or trigger) is
// neither stored already nor earlier in the same file becomes a new record, all stamped with one
// time, saved in one go; a failed save leaves nothing of the import behind.
#pragma once

#include "Companion/Library/LibraryCSV.h"
#include "Models/StoreError.h"

#include <QDateTime>

#include <optional>

class ModelContext;

// What an import brings in.
enum class LibraryImportTarget { snippets, dictionary };

namespace LibraryImporter
{
// Inserts into `context` and saves it; on failure rolls `context` back and answers why. Use a
// context of its own: the roll-back discards everything unsaved in it.
[[nodiscard]] std::optional<StoreError> importRows(ModelContext &context, LibraryImportTarget target,
                                                   const LibraryCSVImportResult &result, const QDateTime &now);
// The rows of `result` of the target's kind that an import would add, in file order: those whose
// term (or trigger) is neither stored in `context` nor earlier in the file.
[[nodiscard]] QList<LibraryCSVRow> newRows(ModelContext &context, LibraryImportTarget target,
                                           const LibraryCSVImportResult &result);
// The key under which a term or trigger counts as already known.
[[nodiscard]] QString storedKey(const QString &text);
}
