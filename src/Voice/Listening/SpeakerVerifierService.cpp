/*
 * Owns the voiceprint: it loads the stored templates, replaces or extends them by enrolment, and
 * hands scorings an immutable copy. The list in m_templates is the working state; a change to it
 * becomes visible to scorings and signal listeners through publish(), and reaches storage through
 * persistVoiceTemplatesNow, at once or after a debounce. Enrolment and the embedding backfill do
 * their audio work on the thread pool and touch the list only after the wait. The rest keeps
 * per-user baselines, one-time migrations and the warm-up time after launch.
 */
#include "Voice/Listening/SpeakerVerifierService.h"

#include "Core/Clock.h"
#include "Core/SettingsStore.h"
#include "Diagnostics/EventJournal.h"
#include "Platform/Onnx/SpeakerEmbedder.h"
#include "Voice/Shared/AutoDetectedTuning.h"
#include "Voice/Listening/Speaker/EnrollmentAudioStore.h"
#include "Voice/Listening/Speaker/PersonalBaseline.h"
#include "Voice/Listening/Speaker/SpeakerLinearAdapter.h"
#include "Voice/Listening/Speaker/SpeakerFeatures.h"
#include "Voice/Listening/Speaker/SpeakerLogging.h"
#include "Voice/Shared/SpeakerVerifierSettings.h"
#include "Voice/Shared/VoiceTuningSettings.h"

#include <QDateTime>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

#include <algorithm>
#include <atomic>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// Shared by the whole process; 0 means that no launch has been recorded.
std::atomic<qint64> processLaunchMs{0};
}

// What a pool job brings back to the service. When `error` is set, `templates` is empty.
struct SpeakerVerifierService::Built {
    std::vector<VoiceTemplate> templates;
    std::optional<VerifierError> error;
    std::optional<AutoDetectedTuning> tuning;
    // The recordings' conditions, summed for the enrolment environment.
    EnrolmentEnvSnapshot environmentSums;
};

SpeakerVerifierService::SpeakerVerifierService(Peers peers, QObject *parent)
    : QObject(parent)
    , m_peers(std::move(peers))
{
    loadTemplates();
}

// Without peers there are no settings, clock or models. Nothing is loaded, and methods that need
// peers must test for them first.
SpeakerVerifierService::SpeakerVerifierService(QObject *parent)
    : QObject(parent)
{
}

bool SpeakerVerifierService::isEnrolled() const
{
    // Answers from the published state, so it agrees with the signals and not with a list that is
    // being changed.
    return m_publishedEnrolled;
}

bool SpeakerVerifierService::speakerModelAvailable() const
{
    return m_peers && (m_peers->ecapa.isAvailable() || m_peers->wespeaker.isAvailable());
}

void SpeakerVerifierService::loadTemplates()
{
    SettingsStore &settings = m_peers->settings;
    const QByteArray stored = settings.get(SpeakerVerifierSettings::voiceTemplates);
    if (!stored.isEmpty()) {
        VoiceTemplate::Decoded decoded = VoiceTemplate::decodeList(stored);
        if (decoded.unreadable > 0)
            qCWarning(lcSpeaker) << decoded.unreadable << "stored voice templates could not be read; the others are kept";
        // A template can decode well and still have features of the wrong length; it is dropped
        // because the comparison needs fixed sizes.
        std::erase_if(decoded.templates, [](const VoiceTemplate &voice) { return !voice.hasValidFeatures(); });
        if (!decoded.templates.empty()) {
            // Not rewritten here: dropped templates leave storage with the next write.
            m_templates = std::move(decoded.templates);
            publish();
            return;
        }
    }
    // Reached when nothing is stored or nothing stored is usable. The current key stays as it is;
    // just the older keys are removed.
    for (const char *key : SpeakerVerifierSettings::olderVoiceprintKeys)
        settings.remove(QString::fromLatin1(key));
}

// Makes the current list the one that scorings use and tells listeners what changed. The flags and
// the shared list are updated before the first signal, so a slot that calls back sees the new
// state.
void SpeakerVerifierService::publish()
{
    const int count = int(m_templates.size());
    const bool enrolled = count != 0;
    const bool countChanged = count != m_publishedCount;
    const bool enrolledFlipped = enrolled != m_publishedEnrolled;
    m_publishedCount = count;
    m_publishedEnrolled = enrolled;
    {
        std::lock_guard locker(m_scoringLock);
        // A full copy, so later edits to m_templates cannot reach a scoring that is already
        // running.
        m_scoringTemplates = std::make_shared<const std::vector<VoiceTemplate>>(m_templates);
    }
    // Going from 3 to 4 templates emits just this signal; going from 0 to 3 emits both.
    if (countChanged)
        Q_EMIT templateCountChanged();
    if (enrolledFlipped)
        Q_EMIT enrolledChanged();
}

QString SpeakerVerifierService::currentBaselineUserId() const
{
    // An unset id and an empty one count as the same anonymous user.
    return m_userId && !m_userId->isEmpty() ? *m_userId : QString::fromLatin1(anonymousUserId);
}

// Switches the user and brings that user's baseline up to date. The wipes come before the
// backfill, which is meant for an empty baseline; in the other order they would delete what it had
// just filled.
void SpeakerVerifierService::setCurrentUserId(const std::optional<QString> &userId)
{
    m_userId = userId;
    if (!m_peers)
        return;
    SettingsStore &settings = m_peers->settings;
    const QString user = currentBaselineUserId();
    const QString prefix = QString::fromLatin1(SpeakerVerifierSettings::migrationFlagPrefix) + user;
    // Baselines kept by earlier builds measured differently.
    if (!settings.boolean(prefix + u".baselineV2CleanupDone"_s)) {
        // The flag is set after the wipe, so a run that stops in between wipes again next time
        // instead of skipping it.
        resetPersonalBaseline();
        settings.setValue(prefix + u".baselineV2CleanupDone"_s, true);
    }
    // The raw second stream sounds different from the processed one the baseline learnt from.
    if (settings.get(VoiceTuningSettings::dualStreamRawAudio)
        && !settings.boolean(prefix + u".dualStreamRawCleanupDone"_s)) {
        qCInfo(lcSpeaker).noquote() << u"Personal baseline wipe — dual-stream activation (user=%1)"_s.arg(user);
        resetPersonalBaseline();
        settings.setValue(prefix + u".dualStreamRawCleanupDone"_s, true);
    }
    migrateWave4Threshold(prefix + u".wave4ThresholdMigrationDone"_s);
    backfillBaselineFromJournalIfEmpty();
}

void SpeakerVerifierService::migrateWave4Threshold(const QString &flag)
{
    SettingsStore &settings = m_peers->settings;
    if (settings.boolean(flag))
        return;
    // An override cached by an earlier build between 0.76 and 0.80 is that build's default, not
    // the owner's choice.
    const QVariant stored = settings.get(SpeakerVerifierSettings::speakerThreshold);
    bool isNumber = false;
    const double threshold = stored.toDouble(&isNumber);
    // Both ends are included: an override of 0.78 is cleared, one of 0.82 stays. A value that is
    // no number is left alone.
    if (stored.isValid() && isNumber && threshold >= 0.76 && threshold <= 0.80) {
        settings.reset(SpeakerVerifierSettings::speakerThreshold);
        qCInfo(lcSpeaker).noquote() << u"Wave 4 threshold migration — cleared cached %1 override (new default 0.74)"_s.arg(threshold);
    }
    // Set even when nothing was cleared, so a 0.78 that the owner picks later is kept.
    settings.setValue(flag, true);
}

// Makes one template per recording, in the order given. It runs on a pool thread and uses just its
// arguments, so it must not reach for members of the service.
SpeakerVerifierService::Built SpeakerVerifierService::buildTemplates(const QStringList &audioFiles, const QString &source,
                                                                     SpeakerEmbedder *ecapa, SpeakerEmbedder *wespeaker,
                                                                     const QString &micUID, bool measureTuning)
{
    Built built;
    for (const QString &file : audioFiles) {
        auto decoded = SpeakerFeatures::decodePCM(file, SpeakerFeatures::decodeFrameCap);
        if (!decoded) {
            // One undecodable recording discards those already built, so an enrolment is never
            // stored in part.
            built.templates.clear();
            built.error = decoded.error();
            return built;
        }
        const std::vector<float> samples = SpeakerFeatures::prepareSpeakerSamples(decoded.value());
        VoiceTemplate voice;
        voice.envelope = SpeakerFeatures::computeEnvelope(samples);
        voice.mfccVector = SpeakerFeatures::computeMFCCVector(samples, SpeakerFeatures::melFilters());
        const SpeakerFeatures::PitchStats pitch = SpeakerFeatures::estimatePitchStats(samples);
        voice.f0Hz = pitch.medianHz;
        // Plain sums at this stage; recordEnrolmentEnvironment turns them into means.
        EnrolmentEnvSnapshot &sums = built.environmentSums;
        sums.avgSpectralCentroidHz += SpeakerFeatures::computeSpectralStats(samples).centroid;
        sums.avgVoicingRatio += pitch.voicingRatio;
        sums.avgF0Hz += pitch.medianHz;
        sums.avgHnrDb += SpeakerFeatures::harmonicityToHnrDb(pitch.meanHarmonicity);
        voice.ecapaEmbedding = ecapa->extract(samples);
        voice.wespeakerEmbedding = wespeaker->extract(samples);
        voice.micUID = micUID;
        voice.createdAt = QDateTime::currentDateTimeUtc();
        voice.source = source;
        built.templates.push_back(std::move(voice));
    }
    // Measured from the files again and not from the prepared samples. It is asked for by a fresh
    // enrolment, not by an appending one.
    if (measureTuning)
        built.tuning = AutoDetectedTuning::compute(audioFiles);
    return built;
}

// Runs buildTemplates on the pool and turns its outcome into either a result or `error`. That
// pointer is written after a suspension, so it must point to something that lives as long as the
// awaiting caller, as the local variables of both enrolment coroutines do.
QCoro::Task<std::optional<SpeakerVerifierService::Built>>
SpeakerVerifierService::build(QStringList audioFiles, bool measureTuning, VerifierError *error)
{
    // Read here, on the GUI thread, once for the whole enrolment: the recordings were all made
    // on the device in effect now.
    const QString micUID = m_peers->currentMicUID ? m_peers->currentMicUID() : QString();
    // The job holds raw pointers to both embedders, so the peers must outlive it.
    QFuture<Built> job = QtConcurrent::run(&SpeakerVerifierService::buildTemplates, audioFiles,
                                           QString::fromLatin1(VoiceTemplate::sourceEnrolled), &m_peers->ecapa,
                                           &m_peers->wespeaker, micUID, measureTuning);
    Built built = co_await job;
    if (built.error) {
        *error = *built.error;
        co_return std::nullopt;
    }
    // An empty list of recordings ends here: no decode failed, yet there is nothing to enrol.
    if (built.templates.empty()) {
        *error = VerifierError{VerifierError::Kind::noEnvelopes, {}};
        co_return std::nullopt;
    }
    co_return built;
}

QCoro::Task<std::optional<VerifierError>> SpeakerVerifierService::enrollAsync(QStringList audioFiles)
{
    VerifierError error;
    std::optional<Built> built = co_await build(audioFiles, true, &error);
    if (!built)
        co_return error;
    // A fresh voiceprint: adaptive templates of the old one go too.
    m_templates = std::move(built->templates);
    // Must follow the assignment of the new list and precede the environment record, which belongs
    // to an enrolment that is already in place.
    persistVoiceTemplatesNow();
    recordEnrolmentCompletion();
    recordEnrolmentEnvironment(*built);
    // Store first, then refresh from the same settings, so the refresh finds the new tuning there.
    if (built->tuning) {
        VoiceTuningSettings::writeAutoDetected(m_peers->settings, *built->tuning);
        VoiceTuningSettings::refresh(m_peers->settings);
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<VerifierError>> SpeakerVerifierService::enrollAppendingAsync(QStringList audioFiles)
{
    VerifierError error;
    std::optional<Built> built = co_await build(audioFiles, false, &error);
    if (!built)
        co_return error;
    appendTemplates(std::move(built->templates));
    recordEnrolmentCompletion();
    recordEnrolmentEnvironment(*built);
    co_return std::nullopt;
}

void SpeakerVerifierService::appendTemplates(std::vector<VoiceTemplate> added)
{
    // New templates go to the end. The fallback below removes from the front, so it takes those
    // that have been in the list longest.
    m_templates.insert(m_templates.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    while (m_templates.size() > size_t(maximumTemplates)) {
        // The oldest adaptive template goes first (the first among equal times); without one,
        // the first template of the list.
        auto victim = m_templates.end();
        // Goes through the whole list because templates are not sorted by time. A template just
        // added can be the victim too, if it is adaptive and the oldest.
        for (auto it = m_templates.begin(); it != m_templates.end(); ++it) {
            if (it->source == QLatin1StringView(VoiceTemplate::sourceAdaptive)
                && (victim == m_templates.end() || it->createdAt < victim->createdAt))
                victim = it;
        }
        m_templates.erase(victim == m_templates.end() ? m_templates.begin() : victim);
    }
    persistVoiceTemplatesNow();
}

void SpeakerVerifierService::recordEnrolmentCompletion()
{
    m_peers->settings.set(SpeakerVerifierSettings::lastEnrollmentAt, m_peers->clock.now().toUTC());
}

void SpeakerVerifierService::recordEnrolmentEnvironment(const Built &built)
{
    const double files = double(built.templates.size());
    if (files == 0)
        return;
    EnrolmentEnvSnapshot snapshot = built.environmentSums;
    snapshot.micUID = m_peers->currentMicUID ? m_peers->currentMicUID() : QString();
    // With pitches of 100, 120 and 140 Hz the sum is 360, and three files give a mean of 120 Hz.
    snapshot.avgSpectralCentroidHz /= files;
    snapshot.avgVoicingRatio /= files;
    snapshot.avgF0Hz /= files;
    snapshot.avgHnrDb /= files;
    snapshot.templateCount = int(m_templates.size());
    snapshot.createdAt = m_peers->clock.now();
    snapshot.record(m_peers->settings);
}

// Publishes and stores the list without delay. Publishing comes first, so scorings use the new
// templates even when the write is refused below.
void SpeakerVerifierService::persistVoiceTemplatesNow()
{
    if (!m_peers)
        return;
    // This write covers whatever the delayed one would have stored, so the timer is cancelled to
    // avoid a second write.
    if (m_pendingPersist) {
        m_peers->clock.cancel(*m_pendingPersist);
        m_pendingPersist.reset();
    }
    publish();
    // The service never empties its own list: an empty one means the stored voiceprint could not
    // be read, and writing it would erase an enrolment that may yet be recovered.
    if (m_templates.empty())
        return;
    const std::optional<QByteArray> encoded = VoiceTemplate::encodeList(m_templates);
    if (!encoded) {
        qCWarning(lcSpeaker) << "Voice templates not stored: a value is not finite";
        return;
    }
    m_peers->settings.set(SpeakerVerifierSettings::voiceTemplates, *encoded);
    // Comes after the write, so a list that was empty or could not be encoded does not reach the
    // adapter from here.
    recomputeLinearAdapterIfReady();
}

void SpeakerVerifierService::recomputeLinearAdapterIfReady()
{
    if (m_linearAdapter && m_peers && !m_templates.empty())
        m_linearAdapter->recompute(m_templates, m_peers->clock.now());
}

// Drops the voiceprint from memory and cancels the delayed write. The stored value is not touched
// here, and a scoring already under way finishes with the list it holds.
void SpeakerVerifierService::forgetVoiceprint()
{
    if (m_pendingPersist && m_peers)
        m_peers->clock.cancel(*m_pendingPersist);
    m_pendingPersist.reset();
    m_templates.clear();
    publish();
}

// For frequent small changes: scorings see the new list at once, while the write waits. Each call
// restarts the delay, so a burst of calls closer together than persistDebounceMs ends in one
// write. Needs peers.
void SpeakerVerifierService::schedulePersistTemplates()
{
    publish();
    recomputeLinearAdapterIfReady();
    if (m_pendingPersist)
        m_peers->clock.cancel(*m_pendingPersist);
    m_pendingPersist = m_peers->clock.schedule(persistDebounceMs, this, [this] {
        // The timer has fired, so its handle is cleared first; otherwise the persist below would
        // try to cancel it.
        m_pendingPersist.reset();
        persistVoiceTemplatesNow();
    });
}

// Tags every template with the current microphone, but only while none of them has a tag. One
// tagged template is enough to leave the list alone, since the others may come from a different
// device.
void SpeakerVerifierService::migratePreLayer2aTemplatesIfNeeded()
{
    if (!m_peers || m_templates.empty())
        return;
    if (std::any_of(m_templates.begin(), m_templates.end(),
                    [](const VoiceTemplate &voice) { return voice.micUID && !voice.micUID->isEmpty(); }))
        return;
    const QString uid = m_peers->currentMicUID ? m_peers->currentMicUID() : QString();
    // Neither an empty UID nor `default` is written as a tag. The templates stay untagged, so a
    // later call can still do it.
    if (uid.isEmpty() || uid == u"default"_s)
        return;
    for (VoiceTemplate &voice : m_templates)
        voice.micUID = uid;
    persistVoiceTemplatesNow();
    qCInfo(lcSpeaker).noquote() << u"Layer 2a migration: tagged %1 pre-Layer-2a templates with mic UID %2"_s
                                       .arg(m_templates.size())
                                       .arg(uid);
}

namespace
{
struct EmbeddingPair {
    std::vector<float> ecapa;
    std::vector<float> wespeaker;
};

std::vector<EmbeddingPair> embedArchive(const QStringList &files, SpeakerEmbedder *ecapa, SpeakerEmbedder *wespeaker)
{
    std::vector<EmbeddingPair> pairs;
    for (const QString &file : files) {
        const auto decoded = SpeakerFeatures::decodePCM(file, SpeakerFeatures::decodeFrameCap);
        // A recording that cannot be decoded is skipped, unlike in enrolment, where it fails the
        // whole batch.
        if (!decoded)
            continue;
        const std::vector<float> samples = SpeakerFeatures::prepareSpeakerSamples(decoded.value());
        auto first = ecapa->extract(samples);
        auto second = wespeaker->extract(samples);
        // Both embeddings are needed: the first finds the template, the second is what it
        // receives.
        if (first && second)
            pairs.push_back({std::move(*first), std::move(*second)});
    }
    return pairs;
}
}

// Gives enrolled templates the second model's embedding without a new enrolment. No link from a
// template to its recording is used: each archived file is embedded with both models, and the
// first model's embedding shows which file belongs to which template. Returns how many templates
// were filled.
QCoro::Task<int> SpeakerVerifierService::backfillWeSpeakerEmbeddings()
{
    if (!m_peers || !m_peers->wespeaker.isAvailable())
        co_return 0;
    const QStringList files = EnrollmentAudioStore::archivedSamples(m_userId);
    if (files.isEmpty())
        co_return 0;
    QFuture<std::vector<EmbeddingPair>> job = QtConcurrent::run(embedArchive, files, &m_peers->ecapa, &m_peers->wespeaker);
    // m_templates is first read after this wait, so the loop works on the list as it is then,
    // including changes made during the job.
    const std::vector<EmbeddingPair> pairs = co_await job;
    if (pairs.empty())
        co_return 0;
    int updated = 0;
    for (VoiceTemplate &voice : m_templates) {
        // Just enrolled templates with a first embedding and no second one qualify, so a repeated
        // run leaves filled templates as they are.
        if (voice.source != QLatin1StringView(VoiceTemplate::sourceEnrolled) || !voice.ecapaEmbedding
            || voice.wespeakerEmbedding)
            continue;
        // A cosine cannot be lower than -1, so nearly any recording beats the start value.
        // Similarities of 0.62, 0.97 and 0.97 pick the second recording, as an equal one does not
        // replace it.
        float best = -1;
        const EmbeddingPair *match = nullptr;
        for (const EmbeddingPair &pair : pairs) {
            const float similarity = SpeakerEmbedder::cosineSimilarity(*voice.ecapaEmbedding, pair.ecapa);
            if (similarity > best) {
                best = similarity;
                match = &pair;
            }
        }
        // The closest recording may still be the wrong one, for instance when the right file is
        // gone. Below backfillMatch the template stays without a second embedding.
        if (match && best >= backfillMatch) {
            voice.wespeakerEmbedding = match->wespeaker;
            ++updated;
        }
    }
    if (updated > 0)
        schedulePersistTemplates();
    co_return updated;
}

void SpeakerVerifierService::recordProcessLaunch(const Clock &clock)
{
    qint64 unset = 0;
    // Stores the time only while the value is still 0, so the first call wins and later ones, from
    // any thread, change nothing.
    processLaunchMs.compare_exchange_strong(unset, clock.now().toMSecsSinceEpoch());
}

double SpeakerVerifierService::bootWarmupSecondsRemaining() const
{
    const qint64 start = processLaunchMs.load();
    // With no recorded launch there is no warm-up to wait for.
    if (start == 0 || !m_peers)
        return 0;
    // Counts down from 60 s: 45 s after launch 15 remain, and after 75 s the maximum turns -15
    // into 0.
    return std::max(60.0 - double(m_peers->clock.now().toMSecsSinceEpoch() - start) / 1000.0, 0.0);
}

double SpeakerVerifierService::sanitizedThreshold(double threshold)
{
    // Has to come before the clamp, which would let NaN through. Infinity gives 0.74 as well, not
    // the upper limit.
    if (!std::isfinite(threshold))
        return 0.74;
    // 0.50 becomes 0.70 and 0.99 becomes 0.95; values in between pass unchanged.
    return std::clamp(threshold, 0.70, 0.95);
}
