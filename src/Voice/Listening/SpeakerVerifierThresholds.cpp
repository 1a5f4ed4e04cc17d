// What callers decide an owner score with, and what the verifier learns from accepted
// utterances: the configured threshold, the per-microphone ramp, the reliefs after enrolment,
// after launch and away from the enrolment environment, the trust window, adaptive templates and
// the personal baseline.
#include "Voice/Listening/SpeakerVerifierService.h"

#include "Core/Clock.h"
#include "Core/SettingsStore.h"
#include "Diagnostics/EventJournal.h"
#include "Voice/Listening/Speaker/PersonalBaseline.h"
#include "Voice/Listening/Speaker/SpeakerFeatures.h"
#include "Voice/Shared/SpeakerVerifierSettings.h"
#include "Voice/Shared/VoiceTuningSettings.h"

#include <QMetaType>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace
{
constexpr double builtInThreshold = 0.74;
// Lower end of the ramp in effectiveVerifyThreshold: the threshold used for a microphone that has
// no templates yet, unless the configured one is lower still.
constexpr double rampFloor = 0.05;
constexpr double postEnrolmentRelief = 0.03;
constexpr double postEnrolmentSeconds = 900;
constexpr qint64 trustWindowMs = 300000;
constexpr double trustedAdaptiveThreshold = 0.6;

// A template without a recorded microphone matches no device, so it adds nothing to any
// per-microphone count.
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
    // The value is read through its text form, so a number stored as a string counts too: " 0.8 "
    // gives 0.8. Text that does not parse falls back to 0.74, and a number outside the permitted
    // range is clamped, so 0.99 comes back as 0.95.
    bool isNumber = false;
    const double value = stored.toString().trimmed().toDouble(&isNumber);
    return isNumber ? sanitizedThreshold(value) : builtInThreshold;
}

int SpeakerVerifierService::templateCountForMic(const QString &micUID) const
{
    if (micUID.isEmpty())
        return 0;
    return int(std::count_if(m_templates.begin(), m_templates.end(),
                             [&](const VoiceTemplate &voice) { return onMic(voice, micUID); }));
}

bool SpeakerVerifierService::hasMatureProfile(const QString &micUID) const
{
    return templateCountForMic(micUID) >= AdaptiveTemplateLearner::matureTemplates;
}

// Linear ramp from the floor to the configured value. With 0.74 configured and 2 of the 8
// templates of a mature profile, the result is 0.05 + 0.69 * 2 / 8, about 0.22; with none it is
// 0.05.
double SpeakerVerifierService::effectiveVerifyThreshold(const QString &micUID, double configured) const
{
    // Taking the smaller value keeps the ramp from starting above its target: with 0.03
    // configured, the floor is 0.03 as well and the result is 0.03 at every count.
    const double floor = std::min(configured, rampFloor);
    // Capped so that templates beyond the mature count do not push the result above the configured
    // value.
    const int n = std::min(templateCountForMic(micUID), AdaptiveTemplateLearner::matureTemplates);
    return floor + (configured - floor) * double(n) / AdaptiveTemplateLearner::matureTemplates;
}

double SpeakerVerifierService::postEnrollmentReliefSecondsRemaining() const
{
    if (!m_peers || !m_peers->settings.isSet(SpeakerVerifierSettings::lastEnrollmentAt))
        return 0;
    const QDateTime enrolled = m_peers->settings.get(SpeakerVerifierSettings::lastEnrollmentAt);
    if (!enrolled.isValid())
        return 0;
    const double elapsed = double(enrolled.msecsTo(m_peers->clock.now())) / 1000.0;
    // 600 s after an enrolment 300 s remain; from 900 s on the answer stays 0.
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
    // The window includes its start and excludes its end: a base of 0.74 becomes 0.71 until just
    // before 900 s and is 0.74 again at 900 s. An enrolment time that lies in the future gives no
    // relief.
    return elapsed >= 0 && elapsed < postEnrolmentSeconds ? std::max(base - postEnrolmentRelief, 0.0) : base;
}

std::optional<EnrolmentEnvSnapshot> SpeakerVerifierService::loadEnrolmentEnvSnapshot() const
{
    return m_peers ? EnrolmentEnvSnapshot::load(m_peers->settings) : std::nullopt;
}

double SpeakerVerifierService::envDistanceRelief(const EnrolmentEnvSnapshot::Conditions &current) const
{
    const std::optional<EnrolmentEnvSnapshot> snapshot = loadEnrolmentEnvSnapshot();
    // The distance is scaled so that 0.5 takes 0.025 off the threshold. Without a stored snapshot
    // there is nothing to compare with, and the threshold stays as it is.
    return snapshot ? snapshot->distance(current) * 0.05 : 0;
}

void SpeakerVerifierService::recordConfidentVerify()
{
    if (m_peers)
        m_lastConfidentMs.store(m_peers->clock.now().toMSecsSinceEpoch());
}

bool SpeakerVerifierService::sessionTrustActive() const
{
    // Read once, so that the test for 0 and the subtraction see the same value even if another
    // thread stores a new time in between.
    const qint64 last = m_lastConfidentMs.load();
    // A confident time in the future (the wall clock was set back) still counts as inside.
    return last != 0 && m_peers && m_peers->clock.now().toMSecsSinceEpoch() - last <= trustWindowMs;
}

double SpeakerVerifierService::effectiveAdaptiveThreshold() const
{
    // Inside the trust window the fixed 0.6 applies; outside it the tuning value is fetched on
    // each call, so nothing is cached here.
    return sessionTrustActive() ? trustedAdaptiveThreshold : VoiceTuningSettings::current().adaptiveLearningThreshold;
}

bool SpeakerVerifierService::addAdaptiveTemplate(const AdaptiveOffer &offer)
{
    // Both feature vectors must have exactly the expected length; an offer that does not is turned
    // down before the learner sees the template list.
    if (!m_peers || offer.envelope.size() != size_t(SpeakerFeatures::envelopeSize)
        || offer.mfccVector.size() != size_t(SpeakerFeatures::mfccVectorSize))
        return false;
    // The microphone named in the offer wins over the device in effect now, which may have changed
    // since the utterance. With neither known the UID is empty.
    const QString mic = offer.micUID ? *offer.micUID : (m_peers->currentMicUID ? m_peers->currentMicUID() : QString());
    // isEnrolled() is passed as a callable, so the learner gets the virtual answer, including that
    // of a derived class.
    if (!AdaptiveTemplateLearner::learn(
            m_templates, offer, mic, [this] { return isEnrolled(); }, m_channelStats, m_peers->clock.now().toUTC(),
            maximumTemplates))
        return false;
    // Reached only when a template was added, so a rejected offer causes no write. The write is
    // debounced; persistVoiceTemplatesNow covers a quit before it happens.
    schedulePersistTemplates();
    return true;
}

bool SpeakerVerifierService::updatePersonalBaseline(double spectralCentroidHz, double f0IqrHz)
{
    return m_peers && PersonalBaseline::update(m_peers->settings, currentBaselineUserId(), spectralCentroidHz, f0IqrHz);
}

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
        // Only flags already set for the source are carried over. If the source has not had a
        // cleanup, the target's flag is left alone, so that cleanup can still run on the adopted
        // values.
        if (settings.boolean(prefix + fromUserId + cleanup))
            settings.setValue(prefix + toUserId + cleanup, true);
    }
    return true;
}

// Fills the current user's baseline from the journal. It needs m_peers to be set, as it uses the
// settings without testing for them.
void SpeakerVerifierService::backfillBaselineFromJournalIfEmpty()
{
    if (m_journalPath.isEmpty())
        return;
    const QString user = currentBaselineUserId();
    // Not only an empty baseline is filled: one with fewer than guardCount centroid samples is
    // too. At guardCount or more the journal is not even opened.
    if (PersonalBaseline::load(m_peers->settings, user, PersonalBaseline::Kind::centroid).count >= PersonalBaseline::guardCount)
        return;
    // Opened without following a link planted in its place.
    const std::optional<QByteArray> journal = EventJournal::journalTail(m_journalPath, std::numeric_limits<qint64>::max());
    // The limit given above is the largest qint64, so in practice it does not shorten the journal.
    // If none could be read, the baseline keeps its values.
    if (journal)
        PersonalBaseline::backfillFromJournal(m_peers->settings, user, *journal);
}
