// A secondary capture stream whose running and capturing flags the test sets; stop() clears both
// and records its reason.
#pragma once

#include "Voice/Input/Secondary/DualStreamSecondaryService.h"

#include <QStringList>

class ScriptedSecondaryStream final : public DualStreamSecondaryService
{
public:
    bool running = false;
    bool capturing = false;
    QStringList stopReasons;
    int starts = 0;

    // Brings the stream up at once.
    void start() override
    {
        ++starts;
        running = true;
    }

    [[nodiscard]] bool isRunning() const override { return running; }
    [[nodiscard]] bool isCapturing() const override { return capturing; }
    void stop(const QString &reason) override
    {
        stopReasons.append(reason);
        running = false;
        capturing = false;
    }
};
