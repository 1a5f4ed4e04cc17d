// One transcript a recognition task reports: the whole text heard since the task began and its
// words with their confidence (0 while the words are still a partial guess) and their place in
// the request's audio; the recogniser's other hearings of the same audio; and whether the
// recogniser has closed the utterance, so the words will not change any more.
#pragma once

#include <QList>
#include <QString>

struct SpeechSegment {
    QString substring;
    float confidence = 0;
    // Seconds from the start of the request's audio to the word's start, and the word's length.
    double timestamp = 0;
    double duration = 0;
};

struct SpeechTranscription {
    QString formattedString;
    QList<SpeechSegment> segments;
};

struct SpeechRecognitionResult {
    QString formattedString;
    QList<SpeechSegment> segments;
    // Likeliest first; the best transcription above is not among them.
    QList<SpeechTranscription> alternatives = {};
    bool isFinal = false;

    [[nodiscard]] SpeechTranscription bestTranscription() const { return {formattedString, segments}; }
};

// Why a recognition task failed: a code callers can classify and a text a person can read.
struct SpeechRecognitionError {
    // The recogniser heard no speech in the audio it was given.
    static constexpr int noSpeechCode = 1110;
    // The model files could not be loaded.
    static constexpr int modelUnavailableCode = 1;

    int code = 0;
    QString description;

    SpeechRecognitionError() = default;
    // An uncoded failure.
    SpeechRecognitionError(QString text) // NOLINT(google-explicit-constructor)
        : description(std::move(text))
    {
    }
    SpeechRecognitionError(int errorCode, QString text)
        : code(errorCode)
        , description(std::move(text))
    {
    }
    [[nodiscard]] bool isEmpty() const { return code == 0 && description.isEmpty(); }
};
