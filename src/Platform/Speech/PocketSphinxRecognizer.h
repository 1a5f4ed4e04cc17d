// A recogniser over pocketsphinx with Debian's US English model: each task decodes on its own
// thread, reports the growing transcript after every stretch of audio (words unconfirmed, at
// confidence 0), and at each pause closes the utterance and reports it as final: its words with
// their posterior confidence, and for a short utterance the decoder's other likely hearings. Each
// word carries its place in the request's audio. A request can teach it words its dictionary lacks.
// A request that spots keyphrases has a second decoder listen for its contextual strings in the
// stretches a speech gate hears as speech, and transcribes only around a phrase it hears, with the
// phrase in place (see SpottingDecoder): noise, music and speech without a phrase cost little.
#pragma once

#include "Platform/Speech/SpeechRecognizer.h"

class PocketSphinxRecognizer final : public SpeechRecognizer
{
public:
    struct ModelFiles {
        QString acousticModel;
        QString languageModel;
        QString dictionary;
        // The Silero network that gates a keyphrase-spotting request; without it all is decoded.
        QString speechGateModel;
    };
    // Debian's US English files; none of them may be missing for the recogniser to be available.
    [[nodiscard]] static ModelFiles englishModel();

    explicit PocketSphinxRecognizer(ModelFiles files);

    [[nodiscard]] QString localeIdentifier() const override { return QStringLiteral("en-US"); }
    [[nodiscard]] bool isAvailable() const override;
    [[nodiscard]] bool supportsOnDeviceRecognition() const override { return true; }
    [[nodiscard]] std::unique_ptr<SpeechRecognitionTask> recognitionTask(std::shared_ptr<SpeechRecognitionRequest> request,
                                                                         ResultHandler handler) override;

private:
    ModelFiles m_files;
};
