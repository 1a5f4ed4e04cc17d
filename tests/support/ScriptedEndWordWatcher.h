// An end-word watcher whose matches the test announces and whose words it sets; it counts its
// starts and stops.
#pragma once

#include "Voice/Listening/EndWord/EndWordWatcherService.h"

class ScriptedEndWordWatcher final : public EndWordWatcherService
{
    Q_OBJECT

public:
    using EndWordWatcherService::EndWordWatcherService;

    // The words transcripts are cleaned of.
    QStringList words;
    int starts = 0;
    int stops = 0;
    [[nodiscard]] bool isRunning() const { return starts > stops; }

    void start() override { ++starts; }
    void stop() override { ++stops; }
    [[nodiscard]] QStringList endWords() const override { return words; }
    [[nodiscard]] EndWordWatcherState state() const override
    {
        return isRunning() ? EndWordWatcherState::listening() : EndWordWatcherState::idle();
    }
    [[nodiscard]] QString partialTranscript() const override { return {}; }
    void hear(const QString &word) { Q_EMIT didMatchEndWord(word); }
};
