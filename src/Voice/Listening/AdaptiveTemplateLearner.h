// The voiceprint's learning from accepted utterances: whether an offered utterance becomes an
// adaptive template, and which template makes room for it in a full voiceprint.
#pragma once

#include "Voice/Listening/Speaker/VoiceTemplate.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class PersonalChannelStatsService;

class AdaptiveTemplateLearner
{
public:
    // A microphone holding this many templates is mature: it learns from any utterance scored
    // above the learning threshold, and its verification threshold is the configured one.
    static constexpr int matureTemplates = 8;

    struct Offer {
        std::vector<float> envelope;
        std::vector<float> mfccVector;
        double f0Hz = 0;
        std::optional<std::vector<float>> ecapaEmbedding;
        std::optional<std::vector<float>> wespeakerEmbedding;
        double observedCosine = 0;
        // The device in effect when absent.
        std::optional<QString> micUID;
    };

    // Adds `offer`, recorded on `micUID`, to `templates` when it passes the quality test and is no
    // near-duplicate, keeping at most `maximumTemplates`; true when added. `isEnrolled` is asked
    // only for a microphone still young; `stats`, when set, observes what is learnt.
    static bool learn(std::vector<VoiceTemplate> &templates, const Offer &offer, const QString &micUID,
                      const std::function<bool()> &isEnrolled, PersonalChannelStatsService *stats, const QDateTime &now,
                      int maximumTemplates);
};
