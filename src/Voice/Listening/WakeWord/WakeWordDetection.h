// One wake-phrase detection the detector hands on: the transcript it was heard in, the words said
// after the phrase, the phrase, the kind of lane that heard it and when the phrase ended.
#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <optional>

struct WakeWordDetection {
    // Speech-recognition lanes, speech-analyser lanes, acoustic keyword lanes.
    enum class Origin { speechRecognizer, languageModel, acousticBrandModel };

    QString rawTranscript;
    // Trimmed; empty when nothing followed or the lane heard no text.
    QString postTriggerText;
    QString matchedWord;
    Origin origin = Origin::speechRecognizer;
    // Wall-clock end of the phrase in the audio, when the lane could tell.
    std::optional<QDateTime> keywordEndedAt;

    bool operator==(const WakeWordDetection &) const = default;

    // The case names.
    [[nodiscard]] static QString rawValue(Origin origin);
};

Q_DECLARE_METATYPE(WakeWordDetection)
