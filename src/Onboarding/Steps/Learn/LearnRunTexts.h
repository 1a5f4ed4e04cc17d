// What the Learn page says of a lesson's run, in its status row and under its visual, and the
// colour it says it in: worked out from where the run stands, so that the lesson run itself keeps
// to starting and ending captures. Its words are looked up under the step's own name, where the
// catalogues file them.
#pragma once

#include <QString>

// Where a lesson's run stands.
enum class LearnRunState { idle, waitingForWakeWord, wakeWordRecognized, waitingForSpeech, speechDetected, complete };

class LearnRunTexts
{
public:
    // The run as the page shows it.
    struct Run {
        QString lessonID;
        // The lesson's own design-system colour token.
        QString lessonTint;
        LearnRunState state = LearnRunState::idle;
        // The step's own session listens.
        bool recording = false;
        bool complete = false;
        // The voiceprint is being made.
        bool committing = false;
        QString wakeWord;
    };

    // The name QML reads the state by.
    [[nodiscard]] static QString stateName(LearnRunState state);
    [[nodiscard]] static QString status(const Run &run);
    // A design-system colour token, or a colour written as #RRGGBB.
    [[nodiscard]] static QString statusTint(const Run &run);
    [[nodiscard]] static QString demoHeadline(const Run &run);
    [[nodiscard]] static QString demoCaption(const Run &run);
};
