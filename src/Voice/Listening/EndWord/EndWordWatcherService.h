// Spoken end words on the ambient stream: started and stopped by the dictation session, it
// reports the end word it heard, and names the words a transcript is cleaned of.
#pragma once

#include "Voice/Listening/EndWord/EndWordWatcherState.h"

#include <QObject>
#include <QStringList>

class EndWordWatcherService : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void start() = 0;
    virtual void stop() = 0;
    // The user's end words, else the defaults of the spoken languages, in the order to try them.
    [[nodiscard]] virtual QStringList endWords() const = 0;
    [[nodiscard]] virtual EndWordWatcherState state() const = 0;
    // The running recognition's transcript so far, lower-case; empty after start() and stop().
    [[nodiscard]] virtual QString partialTranscript() const = 0;

Q_SIGNALS:
    // At most once per start().
    void didMatchEndWord(const QString &word);
    void stateChanged(const EndWordWatcherState &state);
    void partialTranscriptChanged(const QString &transcript);
};
