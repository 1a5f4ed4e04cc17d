// What callers decide an owner score with, and what the verifier learns from accepted
// utterances: the configured threshold, the per-microphone ramp, the reliefs after enrolment,
// after launch and away from the enrolment environment, the trust window, adaptive templates and
// the personal baseline.
#include "Voice/SpeakerVerifierService.h"

#include "Core/Clock.h"
#include "Core/SettingsStore.h"
#include "Diagnostics/EventJournal.h"
#include "Platform/Onnx/SpeakerEmbedder.h"
#include "Voice/Speaker/PersonalBaseline.h"
#include "Voice/Speaker/PersonalChannelStatsService.h"
#include "Voice/Speaker/ScoreFactors.h"
#include "Voice/Speaker/SpeakerFeatures.h"
#include "Voice/SpeakerVerifierSettings.h"
#include "Voice/VoiceTuningSettings.h"

#include <QMetaType>

#include <algorithm>
#include <limits>
#include <map>

using namespace Qt::StringLiterals;

namespace
{
// The same value sanitizedThreshold falls back to, so a missing, unreadable or non-finite setting
// ends at one number.
constexpr double builtInThreshold = 0.74;
// Serves both as the length of the ramp in effectiveVerifyThreshold and as the switch between the
// two learning gates of addAdaptiveTemplate, so changing it moves both.
constexpr int matureTemplates = 8;
constexpr double rampFloor = 0.05;
constexpr double postEnrolmentRelief = 0.03;
constexpr double postEnrolmentSeconds = 900;
constexpr qint64 trustWindowMs = 300000;
constexpr double trustedAdaptiveThreshold = 0.6;
constexpr double coldStartMfcc = 0.6;
constexpr double nearDuplicateDistance = 0.05;

// A template without a microphone tag matches no microphone, not even an empty UID.
bool onMic(const VoiceTemplate &voice, const QString &micUID)
{
    return voice.micUID && *voice.micUID == micUID;
}
}

double SpeakerVerifierService::defaultThreshold() const
{
    if (!m_peers)
        return builtInThreshold;
    const QVariant stored = m_peers->settings.get(SpeakerVerifierSettings::speakerThreshold);
    if (!stored.isValid() || stored.typeId() == QMetaType::Bool)
        return builtInThreshold;
    // Numbers and numeric text take the same path through a string, so 0.8 and " 0.8 " both give
    // 0.8. A stored 0.5 parses but comes out as 0.70, the lower bound.
    bool isNumber = false;
    const double value = stored.toString().trimmed().toDouble(&isNumber);
    return isNumber ? sanitizedThreshold(value) : builtInThreshold;
}

int SpeakerVerifierService::templateCountForMic(const QString &micUID) const
{
    // An empty UID counts as no microphone, although addAdaptiveTemplate can tag a template with
    // one when no device is known.
    if (micUID.isEmpty())
        return 0;
    return int(std::count_if(m_templates.begin(), m_templates.end(),
                             [&](const VoiceTemplate &voice) { return onMic(voice, micUID); }));
}

bool SpeakerVerifierService::hasMatureProfile(const QString &micUID) const
{
    return templateCountForMic(micUID) >= matureTemplates;
}

// Rises in a straight line with the templates held for this microphone. With 0.74 configured, no
// templates give 0.05, four give 0.05 + 0.69 × 4 / 8 = 0.395, and eight or more give 0.74. Taking
// the smaller of the two as the floor stops the ramp from starting above a configured value under
// 0.05.
double SpeakerVerifierService::effectiveVerifyThreshold(const QString &micUID, double configured) const
{
    const double floor = std::min(configured, rampFloor);
    const int n = std::min(templateCountForMic(micUID), matureTemplates);
    return floor + (configured - floor) * double(n) / matureTemplates;
}

double SpeakerVerifierService::postEnrollmentReliefSecondsRemaining() const
{
    if (!m_peers || !m_peers->settings.isSet(SpeakerVerifierSettings::lastEnrollmentAt))
        return 0;
    const QDateTime enrolled = m_peers->settings.get(SpeakerVerifierSettings::lastEnrollmentAt);
    if (!enrolled.isValid())
        return 0;
    // Wall-clock time since the stored enrolment: after 600 s there are 300 s left, and from 900 s
    // on the maximum holds the answer at 0.
    const double elapsed = double(enrolled.msecsTo(m_peers->clock.now())) / 1000.0;
    return std::max(postEnrolmentSeconds - elapsed, 0.0);
}

double SpeakerVerifierService::thresholdWithPostEnrollmentRelief(double base) const
{
    if (!m_peers || !m_peers->settings.isSet(SpeakerVerifierSettings::lastEnrollmentAt))
        return base;
    const QDateTime enrolled = m_peers->settings.get(SpeakerVerifierSettings::lastEnrollmentAt);
    if (!enrolled.isValid())
        return base;
    const double elapsed = double(enrolled.msecsTo(m_peers->clock.now())) / 1000.0;
    // The relief is a step, not a slope: a base of 0.74 is 0.71 up to just before 900 s and 0.74
    // again at 900 s. An enrolment time in the future gives no relief, and the maximum keeps a
    // small base from going negative.
    return elapsed >= 0 && elapsed < postEnrolmentSeconds ? std::max(base - postEnrolmentRelief, 0.0) : base;
}

std::optional<EnrolmentEnvSnapshot> SpeakerVerifierService::loadEnrolmentEnvSnapshot() const
{
    return m_peers ? EnrolmentEnvSnapshot::load(m_peers->settings) : std::nullopt;
}

double SpeakerVerifierService::envDistanceRelief(const EnrolmentEnvSnapshot::Conditions &current) const
{
    const std::optional<EnrolmentEnvSnapshot> snapshot = loadEnrolmentEnvSnapshot();
    // Grows in proportion to the distance from the enrolment conditions: a distance of 0.4 gives
    // 0.02. Without a snapshot there is nothing to compare with, so the relief is 0.
    return snapshot ? snapshot->distance(current) * 0.05 : 0;
}

void SpeakerVerifierService::recordConfidentVerify()
{
    if (m_peers)
        m_lastConfidentMs.store(m_peers->clock.now().toMSecsSinceEpoch());
}

bool SpeakerVerifierService::sessionTrustActive() const
{
    // Read once into a local, so that the zero test and the subtraction work on the same value
    // even if recordConfidentVerify stores a new one meanwhile. Zero means no confident
    // verification yet; exactly 300000 ms still counts as inside.
    const qint64 last = m_lastConfidentMs.load();
    // A confident time in the future (the wall clock was set back) still counts as inside.
    return last != 0 && m_peers && m_peers->clock.now().toMSecsSinceEpoch() - last <= trustWindowMs;
}

double SpeakerVerifierService::effectiveAdaptiveThreshold() const
{
    return sessionTrustActive() ? trustedAdaptiveThreshold : VoiceTuningSettings::current().adaptiveLearningThreshold;
}

// Refusals come first and leave the templates and the channel statistics untouched. An accepted
// offer is fed to the statistics, appended, balanced by an eviction if the voiceprint was already
// full, and then scheduled for writing.
bool SpeakerVerifierService::addAdaptiveTemplate(const AdaptiveOffer &offer)
{
    // Only complete features are learnt: 256 envelope values and 26 MFCC values.
    if (!m_peers || offer.envelope.size() != size_t(SpeakerFeatures::envelopeSize)
        || offer.mfccVector.size() != size_t(SpeakerFeatures::mfccVectorSize))
        return false;
    // The offer's own microphone wins over the device in effect. The std::function is tested
    // before the call because calling an empty one throws; the UID is then an empty string.
    const QString mic = offer.micUID ? *offer.micUID : (m_peers->currentMicUID ? m_peers->currentMicUID() : QString());
    const int onThisMic = int(std::count_if(m_templates.begin(), m_templates.end(),
                                            [&](const VoiceTemplate &voice) { return onMic(voice, mic); }));
    if (onThisMic >= matureTemplates) {
        // Compared with the tuning setting itself, so an active trust window does not lower this
        // bar.
        if (offer.observedCosine < VoiceTuningSettings::current().adaptiveLearningThreshold)
            return false;
    } else {
        // A young microphone learns only what sounds like the enrolment itself.
        if (!isEnrolled())
            return false;
        // Starting at 0 means that a voiceprint without any enrolled template fails the 0.6 test
        // below, so adaptive templates alone cannot vouch for a new microphone.
        double best = 0;
        for (const VoiceTemplate &voice : m_templates) {
            if (voice.source == QLatin1StringView(VoiceTemplate::sourceEnrolled))
                best = std::max(best, ScoreFactors::cosineSimilarity(offer.mfccVector, voice.mfccVector));
        }
        if (best < coldStartMfcc)
            return false;
    }
    // Only templates of the same microphone count as duplicates; the same sound heard through
    // another one can still be learnt.
    for (const VoiceTemplate &voice : m_templates) {
        if (onMic(voice, mic) && 1 - ScoreFactors::cosineSimilarity(offer.mfccVector, voice.mfccVector) < nearDuplicateDistance)
            return false;
    }
    // Placed after the last refusal, so the per-microphone statistics see accepted offers only.
    // They get the embeddings as offered, before the scaling to unit length below.
    if (m_channelStats) {
        if (offer.ecapaEmbedding)
            m_channelStats->observe(*offer.ecapaEmbedding, mic, u"ecapa"_s);
        if (offer.wespeakerEmbedding)
            m_channelStats->observe(*offer.wespeakerEmbedding, mic, u"wespeaker"_s);
    }
    // Both facts must be taken before the new template is appended: afterwards the size has grown,
    // and the newcomer itself would count as a held adaptive template.
    const bool full = m_templates.size() >= size_t(maximumTemplates);
    const bool heldAdaptive = std::any_of(m_templates.begin(), m_templates.end(), [](const VoiceTemplate &voice) {
        return voice.source == QLatin1StringView(VoiceTemplate::sourceAdaptive);
    });
    VoiceTemplate voice;
    voice.envelope = offer.envelope;
    voice.mfccVector = offer.mfccVector;
    voice.f0Hz = offer.f0Hz;
    // Pairs each destination with its source by address, so both models share one path. An
    // embedding that was not offered stays empty in the template.
    for (const auto &[kept, offered] : {std::pair{&voice.ecapaEmbedding, &offer.ecapaEmbedding},
                                        std::pair{&voice.wespeakerEmbedding, &offer.wespeakerEmbedding}}) {
        if (*offered)
            *kept = SpeakerEmbedder::unitLength(**offered);
    }
    voice.createdAt = m_peers->clock.now().toUTC();
    voice.source = QString::fromLatin1(VoiceTemplate::sourceAdaptive);
    voice.micUID = mic;
    m_templates.push_back(std::move(voice));
    // The list is briefly one over the limit: 60 grow to 61 and the single erase below brings them
    // back to 60.
    if (full) {
        // The microphone with the most adaptive templates gives up its oldest one.
        std::map<QString, int> adaptivePerMic;
        // The count includes the template just appended, so the map has at least one entry and the
        // maximum below can be dereferenced. Untagged templates are grouped under the empty
        // string.
        for (const VoiceTemplate &held : m_templates) {
            if (held.source == QLatin1StringView(VoiceTemplate::sourceAdaptive))
                ++adaptivePerMic[held.micUID.value_or(QString())];
        }
        // A voiceprint of enrolled templates only makes room at its start for the first one learnt.
        if (!heldAdaptive) {
            m_templates.erase(m_templates.begin());
        } else {
            // On a tie the first entry wins, which in a std::map is the smallest UID: five
            // templates each on "a" and "b" make "a" give one up.
            const auto most = std::max_element(adaptivePerMic.begin(), adaptivePerMic.end(),
                                               [](const auto &a, const auto &b) { return a.second < b.second; });
            // The end iterator stands for no candidate yet. The chosen microphone has at least one
            // adaptive template, so the loop always finds one and erase gets a valid position.
            // With equal creation times the earlier entry in the list is kept as the choice.
            auto victim = m_templates.end();
            for (auto it = m_templates.begin(); it != m_templates.end(); ++it) {
                if (it->source == QLatin1StringView(VoiceTemplate::sourceAdaptive)
                    && it->micUID.value_or(QString()) == most->first
                    && (victim == m_templates.end() || it->createdAt < victim->createdAt))
                    victim = it;
            }
            m_templates.erase(victim);
        }
    }
    schedulePersistTemplates();
    return true;
}

bool SpeakerVerifierService::updatePersonalBaseline(double spectralCentroidHz, double f0IqrHz)
{
    return m_peers && PersonalBaseline::update(m_peers->settings, currentBaselineUserId(), spectralCentroidHz, f0IqrHz);
}

// No user ID means the scope in effect now, as currentBaselineUserId names it.
void SpeakerVerifierService::resetPersonalBaseline(const std::optional<QString> &userId)
{
    if (m_peers)
        PersonalBaseline::reset(m_peers->settings, userId ? *userId : currentBaselineUserId());
}

bool SpeakerVerifierService::hasPersonalBaseline(const QString &userId) const
{
    return m_peers && PersonalBaseline::has(m_peers->settings, userId);
}

bool SpeakerVerifierService::adoptPersonalBaseline(const QString &fromUserId, const QString &toUserId)
{
    if (!m_peers || !PersonalBaseline::adopt(m_peers->settings, fromUserId, toUserId))
        return false;
    // The adopted values are as clean as their source: the target's one-shot cleanups, which run
    // when its scope is set next, must not erase them.
    SettingsStore &settings = m_peers->settings;
    const QString prefix = QString::fromLatin1(SpeakerVerifierSettings::migrationFlagPrefix);
    for (const QString &cleanup : {u".baselineV2CleanupDone"_s, u".dualStreamRawCleanupDone"_s}) {
        // Only a flag already set for the source is carried over. Where the source has not had a
        // cleanup, the target's flag stays as it was, so a pending cleanup still runs on the
        // adopted values.
        if (settings.boolean(prefix + fromUserId + cleanup))
            settings.setValue(prefix + toUserId + cleanup, true);
    }
    return true;
}

// Only the centroid's sample count decides whether the journal is read; once it reaches guardCount
// the method returns before opening the file. If the journal cannot be read, the baseline stays
// unchanged.
void SpeakerVerifierService::backfillBaselineFromJournalIfEmpty()
{
    if (m_journalPath.isEmpty())
        return;
    const QString user = currentBaselineUserId();
    if (PersonalBaseline::load(m_peers->settings, user, PersonalBaseline::Kind::centroid).count >= PersonalBaseline::guardCount)
        return;
    // Opened without following a link planted in its place.
    const std::optional<QByteArray> journal = EventJournal::journalTail(m_journalPath, std::numeric_limits<qint64>::max());
    if (journal)
        PersonalBaseline::backfillFromJournal(m_peers->settings, user, *journal);
}
