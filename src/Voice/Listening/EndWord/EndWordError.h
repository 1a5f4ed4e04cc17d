// Why the end-word watcher could not start, with the text the user sees.
#pragma once

#include <QString>

struct EndWordError {
    enum class Kind { engineFailed, bluetoothRouteSuspended, speechPermissionDenied, micPermissionDenied, recognizerUnavailable };
    Kind kind = Kind::engineFailed;
    QString detail;

    [[nodiscard]] QString description() const;
};
