// Where the end-word watcher stands: idle, listening, or stopped by an error the user can read.
#pragma once

#include <QMetaType>
#include <QString>

struct EndWordWatcherState {
    enum class Kind { idle, listening, error };
    Kind kind = Kind::idle;
    // The user-facing text of an error; empty otherwise.
    QString message;

    [[nodiscard]] static EndWordWatcherState idle() { return {}; }
    [[nodiscard]] static EndWordWatcherState listening() { return {Kind::listening, {}}; }
    [[nodiscard]] static EndWordWatcherState error(const QString &message) { return {Kind::error, message}; }

    friend bool operator==(const EndWordWatcherState &, const EndWordWatcherState &) = default;
};

Q_DECLARE_METATYPE(EndWordWatcherState)
