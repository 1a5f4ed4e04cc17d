/*
 * Decides in one pass whether an utterance joins the voiceprint. The tests come first and return
 * before anything is changed; then the channel statistics observe the embeddings, the new template
 * is appended, and a full voiceprint gives up one template. How strict the first test is depends
 * on how many templates the microphone already has.
 */
#include "Voice/Listening/AdaptiveTemplateLearner.h"

#include "Platform/Onnx/SpeakerEmbedder.h"
#include "Voice/Listening/Speaker/PersonalChannelStatsService.h"
#include "Voice/Listening/Speaker/ScoreFactors.h"
#include "Voice/Shared/VoiceTuningSettings.h"

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace
{
constexpr double coldStartMfcc = 0.6;
// A distance is 1 minus the cosine, so a cosine of 0.97 gives 0.03 and counts as a duplicate,
// while 0.90 gives 0.10 and does not.
constexpr double nearDuplicateDistance = 0.05;

bool recordedOn(const VoiceTemplate &voice, const QString &micUID)
{
    // A template without a microphone matches none, so it neither matures one nor blocks an offer
    // as a duplicate.
    return voice.micUID && *voice.micUID == micUID;
}
}

bool AdaptiveTemplateLearner::learn(std::vector<VoiceTemplate> &templates, const Offer &offer, const QString &micUID,
                                    const std::function<bool()> &isEnrolled, PersonalChannelStatsService *stats,
                                    const QDateTime &now, int maximumTemplates)
{
    const int onThisMic = int(std::count_if(templates.begin(), templates.end(),
                                            [&](const VoiceTemplate &voice) { return recordedOn(voice, micUID); }));
    // Templates of every source count here, enrolled ones included.
    if (onThisMic >= matureTemplates) {
        if (offer.observedCosine < VoiceTuningSettings::current().adaptiveLearningThreshold)
            return false;
    } else {
        // A young microphone learns only what sounds like the enrolment itself.
        if (!isEnrolled())
            return false;
        // Starting at 0 refuses the offer when there is no enrolled template to compare with.
        double best = 0;
        for (const VoiceTemplate &voice : templates) {
            if (voice.source == QLatin1StringView(VoiceTemplate::sourceEnrolled))
                best = std::max(best, ScoreFactors::cosineSimilarity(offer.mfccVector, voice.mfccVector));
        }
        if (best < coldStartMfcc)
            return false;
    }
    // Only the same microphone is compared: a similar sound through another one still adds
    // knowledge of that channel.
    for (const VoiceTemplate &voice : templates) {
        if (recordedOn(voice, micUID)
            && 1 - ScoreFactors::cosineSimilarity(offer.mfccVector, voice.mfccVector) < nearDuplicateDistance)
            return false;
    }
    // Placed after the last refusal, so rejected utterances never shift the statistics.
    if (stats) {
        if (offer.ecapaEmbedding)
            stats->observe(*offer.ecapaEmbedding, micUID, u"ecapa"_s);
        if (offer.wespeakerEmbedding)
            stats->observe(*offer.wespeakerEmbedding, micUID, u"wespeaker"_s);
    }
    // Both facts are taken before the append; afterwards the new template itself would make
    // heldAdaptive true.
    const bool full = templates.size() >= size_t(maximumTemplates);
    const bool heldAdaptive = std::any_of(templates.begin(), templates.end(), [](const VoiceTemplate &voice) {
        return voice.source == QLatin1StringView(VoiceTemplate::sourceAdaptive);
    });
    VoiceTemplate voice;
    voice.envelope = offer.envelope;
    voice.mfccVector = offer.mfccVector;
    voice.f0Hz = offer.f0Hz;
    // An embedding missing from the offer stays missing in the template; one that is present is
    // stored at unit length.
    for (const auto &[kept, offered] : {std::pair{&voice.ecapaEmbedding, &offer.ecapaEmbedding},
                                        std::pair{&voice.wespeakerEmbedding, &offer.wespeakerEmbedding}}) {
        if (*offered)
            *kept = SpeakerEmbedder::unitLength(**offered);
    }
    voice.createdAt = now;
    voice.source = QString::fromLatin1(VoiceTemplate::sourceAdaptive);
    voice.micUID = micUID;
    templates.push_back(std::move(voice));
    if (full) {
        // The microphone with the most adaptive templates gives up its oldest one.
        std::map<QString, int> adaptivePerMic;
        // The new template is already counted: with 3 held from A and 3 from B, an offer from B
        // makes it 3 to 4 and B gives one up.
        for (const VoiceTemplate &held : templates) {
            if (held.source == QLatin1StringView(VoiceTemplate::sourceAdaptive))
                ++adaptivePerMic[held.micUID.value_or(QString())];
        }
        // A voiceprint of enrolled templates only makes room at its start for the first one learnt.
        if (!heldAdaptive) {
            templates.erase(templates.begin());
        } else {
            // On a tie the first microphone in the map's key order is chosen.
            const auto most = std::max_element(adaptivePerMic.begin(), adaptivePerMic.end(),
                                               [](const auto &a, const auto &b) { return a.second < b.second; });
            auto victim = templates.end();
            for (auto it = templates.begin(); it != templates.end(); ++it) {
                if (it->source == QLatin1StringView(VoiceTemplate::sourceAdaptive)
                    && it->micUID.value_or(QString()) == most->first
                    && (victim == templates.end() || it->createdAt < victim->createdAt))
                    victim = it;
            }
            // A victim always exists, since the chosen microphone was counted from at least one
            // adaptive template.
            templates.erase(victim);
        }
    }
    return true;
}
