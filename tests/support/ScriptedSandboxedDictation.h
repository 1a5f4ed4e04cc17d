// Try-it dictation played by the test: the sessions asked for, stops and cancels counted, and
// whether a start is let through and the running session is a try-it one (and what started it),
// as the test sets them.
#pragma once

#include "Onboarding/SandboxedDictation.h"

#include <QList>

class ScriptedSandboxedDictation final : public SandboxedDictation
{
public:
    struct Start {
        QString activationSource;
        bool endsAtPause = false;
        QString wakeWordMatchedWord;
    };

    bool start(const QString &activationSource, bool endsAtPause, const QString &wakeWordMatchedWord) override
    {
        starts.append({activationSource, endsAtPause, wakeWordMatchedWord});
        if (refusesStart)
            return false;
        sandboxed = true;
        source = activationSource;
        return true;
    }
    void stop() override { ++stops; }
    void cancel() override { ++cancels; }
    [[nodiscard]] bool isSandboxedSession() const override { return sandboxed; }
    [[nodiscard]] QString sessionActivationSource() const override { return source; }

    QList<Start> starts;
    int stops = 0;
    int cancels = 0;
    bool refusesStart = false;
    bool sandboxed = true;
    // The running session's source: the last start's, or what the test sets for a session begun elsewhere.
    QString source;
};
