/*
 * Resolves tuning values from the settings and shares them as one snapshot guarded by a mutex.
 * Each value is looked up under the user's key, then the measured ".auto" key, then the built-in
 * default. current() hands out copies of the snapshot, so a changed setting shows up there only
 * after refresh() has replaced it. writeAutoDetected stores measurements without touching the
 * snapshot, and the embedding backend bypasses the snapshot altogether.
 */
#include "Voice/Shared/VoiceTuningSettings.h"

#include "Core/SettingsStore.h"
#include "Voice/Shared/AutoDetectedTuning.h"

#include <QMutex>

#include <optional>

using namespace Qt::StringLiterals;

namespace
{
// A stored number counts, whatever its type; text and other types are passed over as if absent.
std::optional<double> storedNumber(const SettingsStore &settings, const QString &key)
{
    if (!settings.contains(key))
        return std::nullopt;
    const QVariant value = settings.value(key);
    bool ok = false;
    const double number = value.toDouble(&ok);
    // QSettings' INI files hand numbers back as text: accept text that is a number in full.
    return ok ? std::optional(number) : std::nullopt;
}

// With nothing under the key and 120 under its ".auto" key, a built-in 100 yields 120. A user's
// stored 0 still wins, because presence is tested and not the number.
double read(const SettingsStore &settings, const char *key, double builtIn)
{
    const QString name = QString::fromLatin1(key);
    if (const auto own = storedNumber(settings, name))
        return *own;
    if (const auto measured = storedNumber(settings, name + u".auto"_s))
        return *measured;
    return builtIn;
}

// `lock` guards `value`, which stays empty until the first current() or refresh().
struct SnapshotBox {
    QMutex lock;
    std::optional<VoiceTuningSettings::Snapshot> value;
};

SnapshotBox &box()
{
    // A function-local static is built on first use, and the language makes that initialisation
    // thread-safe.
    static SnapshotBox shared;
    return shared;
}
}

VoiceTuningSettings::Snapshot VoiceTuningSettings::Snapshot::fresh(const SettingsStore &settings)
{
    // A default-constructed snapshot supplies the fallbacks, so the built-in numbers live in the
    // struct alone.
    const Snapshot builtIn;
    Snapshot snapshot;
    snapshot.hnrLow = read(settings, "nolvar.tuning.hnrLow", builtIn.hnrLow);
    snapshot.flatnessHigh = read(settings, "nolvar.tuning.flatnessHigh", builtIn.flatnessHigh);
    snapshot.centroidLowHard = read(settings, "nolvar.tuning.centroidLowHard", builtIn.centroidLowHard);
    snapshot.centroidLowMild = read(settings, "nolvar.tuning.centroidLowMild", builtIn.centroidLowMild);
    snapshot.centroidHighMild = read(settings, "nolvar.tuning.centroidHighMild", builtIn.centroidHighMild);
    snapshot.centroidHighHard = read(settings, "nolvar.tuning.centroidHighHard", builtIn.centroidHighHard);
    snapshot.f0IqrSoft = read(settings, "nolvar.tuning.f0IqrSoft", builtIn.f0IqrSoft);
    snapshot.f0IqrHard = read(settings, "nolvar.tuning.f0IqrHard", builtIn.f0IqrHard);
    snapshot.f0IqrSustainedMin = read(settings, "nolvar.tuning.f0IqrSustainedMin", builtIn.f0IqrSustainedMin);
    snapshot.voicingRatioMin = read(settings, "nolvar.tuning.voicingRatioMin", builtIn.voicingRatioMin);
    // writeAutoDetected stores no ".auto" key for this value or the four after it, though read
    // looks for one all the same.
    snapshot.mfccBonusThreshold = read(settings, "nolvar.tuning.mfccBonusThreshold", builtIn.mfccBonusThreshold);
    snapshot.mfccBonusAmount = read(settings, "nolvar.tuning.mfccBonusAmount", builtIn.mfccBonusAmount);
    snapshot.highConfSkipMFCC = read(settings, "nolvar.tuning.highConfSkipMFCC", builtIn.highConfSkipMFCC);
    snapshot.highConfSkipPitch = read(settings, "nolvar.tuning.highConfSkipPitch", builtIn.highConfSkipPitch);
    snapshot.adaptiveLearningThreshold =
        read(settings, "nolvar.tuning.adaptiveLearningThreshold", builtIn.adaptiveLearningThreshold);
    return snapshot;
}

VoiceTuningSettings::Snapshot VoiceTuningSettings::current()
{
    SnapshotBox &shared = box();
    QMutexLocker locker(&shared.lock);
    // A refresh() that came earlier has already filled the value, and the standard settings are
    // then not read here.
    if (!shared.value)
        shared.value = Snapshot::fresh(SettingsStore::standard());
    // The copy is made while the lock is held, so a concurrent refresh() cannot hand out a mix of
    // old and new values.
    return *shared.value;
}

void VoiceTuningSettings::refresh(const SettingsStore &settings)
{
    // Read outside the lock: readers on hot paths must never wait for the settings store.
    const Snapshot snapshot = Snapshot::fresh(settings);
    SnapshotBox &shared = box();
    QMutexLocker locker(&shared.lock);
    shared.value = snapshot;
}

VoiceTuningSettings::SpeakerEmbeddingBackend VoiceTuningSettings::speakerEmbeddingBackend(const SettingsStore &settings)
{
    const QVariant stored = settings.value(u"nolvar.tuning.speakerEmbeddingBackend"_s);
    // An absent setting is an invalid QVariant, so it takes this exit too. The comparisons below
    // are case-sensitive: "Ensemble" falls through to ecapa.
    if (stored.typeId() != QMetaType::QString)
        return SpeakerEmbeddingBackend::ecapa;
    const QString raw = stored.toString();
    if (raw == u"wespeaker"_s)
        return SpeakerEmbeddingBackend::wespeaker;
    if (raw == u"ensemble"_s)
        return SpeakerEmbeddingBackend::ensemble;
    return SpeakerEmbeddingBackend::ecapa;
}

// The user's own keys are left alone, so a value set by hand keeps priority over a new
// measurement.
void VoiceTuningSettings::writeAutoDetected(SettingsStore &settings, const AutoDetectedTuning &tuning)
{
    // Each name must equal the key used in Snapshot::fresh plus ".auto", or the measurement is
    // stored but not found.
    const std::pair<const char *, double> values[] = {
        {"nolvar.tuning.centroidLowHard.auto", tuning.centroidLowHard},
        {"nolvar.tuning.centroidLowMild.auto", tuning.centroidLowMild},
        {"nolvar.tuning.centroidHighMild.auto", tuning.centroidHighMild},
        {"nolvar.tuning.centroidHighHard.auto", tuning.centroidHighHard},
        {"nolvar.tuning.hnrLow.auto", tuning.hnrLow},
        {"nolvar.tuning.flatnessHigh.auto", tuning.flatnessHigh},
        {"nolvar.tuning.f0IqrSoft.auto", tuning.f0IqrSoft},
        {"nolvar.tuning.f0IqrHard.auto", tuning.f0IqrHard},
        {"nolvar.tuning.f0IqrSustainedMin.auto", tuning.f0IqrSustainedMin},
        {"nolvar.tuning.voicingRatioMin.auto", tuning.voicingRatioMin},
    };
    for (const auto &[key, value] : values)
        settings.setValue(QString::fromLatin1(key), value);
}
