// Try-it dictation played by the test: the sessions asked for, stops and cancels counted, and
// whether a start is let through and the running session is a try-it one, as the test sets them.
#pragma once

#include "Onboarding/SandboxedDictation.h"

#include <QList>

class ScriptedSandboxedDictation final : public SandboxedDictation
{
public:
    struct Start {
        QString activationSource;
        bool endsAtPause = false;
    };

    bool start(const QString &activationSource, bool endsAtPause) override
    {
        starts.append({activationSource, endsAtPause});
        if (refusesStart)
            return false;
        sandboxed = true;
        return true;
    }
    void stop() override { ++stops; }
    void cancel() override { ++cancels; }
    [[nodiscard]] bool isSandboxedSession() const override { return sandboxed; }

    QList<Start> starts;
    int stops = 0;
    int cancels = 0;
    bool refusesStart = false;
    bool sandboxed = true;
};
