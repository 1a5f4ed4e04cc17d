// The kinds of event the structured event log knows, and their stored raw texts.
#pragma once

#include <QList>
#include <QString>

#include <optional>

enum class EventKind {
    captureBegin,
    captureEnd,
    gateDrop,
    voiceMatch,
    transcribe,
    polish,
    paste,
    stitch,
    perfCPU,
    perfMemory,
    perfStep,
    wakeWord,
    bugReport,
    update,
    error,
    benchmark,
};

namespace EventKinds
{
// The stored and journaled text of a kind ("capture.begin", "stitch.flush", …).
[[nodiscard]] QString rawValue(EventKind kind);
// Exact, case-sensitive match; none for any other text.
[[nodiscard]] std::optional<EventKind> fromRaw(const QString &raw);
[[nodiscard]] QList<EventKind> all();
}
