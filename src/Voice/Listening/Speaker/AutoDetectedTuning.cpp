#include "Voice/Shared/AutoDetectedTuning.h"

#include "Voice/Listening/Speaker/RobustAggregate.h"
#include "Voice/Listening/Speaker/SpeakerFeatures.h"

#include <algorithm>

std::optional<AutoDetectedTuning> AutoDetectedTuning::compute(const QStringList &audioFiles)
{
    Measurements measured;
    for (const QString &file : audioFiles) {
        const auto decoded = SpeakerFeatures::decodePCM(file, SpeakerFeatures::decodeFrameCap);
        if (!decoded)
            continue;
        const std::vector<float> samples = SpeakerFeatures::prepareSpeakerSamples(decoded.value());
        const SpeakerFeatures::SpectralStats spectral = SpeakerFeatures::computeSpectralStats(samples);
        const SpeakerFeatures::PitchStats pitch = SpeakerFeatures::estimatePitchStats(samples);
        if (spectral.centroid > 0)
            measured.centroids.push_back(spectral.centroid);
        if (spectral.flatness > 0)
            measured.flatness.push_back(spectral.flatness);
        measured.hnrDb.push_back(SpeakerFeatures::harmonicityToHnrDb(pitch.meanHarmonicity));
        if (pitch.iqrHz > 0)
            measured.pitchSpreads.push_back(pitch.iqrHz);
        measured.voicingRatios.push_back(pitch.voicingRatio);
    }
    return fromMeasurements(measured);
}

std::optional<AutoDetectedTuning> AutoDetectedTuning::fromMeasurements(const Measurements &measured)
{
    if (measured.centroids.empty())
        return std::nullopt;
    const RobustAggregate c = RobustAggregate::of(measured.centroids, 0.2, 50);
    const RobustAggregate f = RobustAggregate::of(measured.flatness, 0.5, 0.05);
    const RobustAggregate h = RobustAggregate::of(measured.hnrDb, 0.3, 2);
    const RobustAggregate i = RobustAggregate::of(measured.pitchSpreads, 0.3, 5);
    const RobustAggregate v = RobustAggregate::of(measured.voicingRatios, 0.3, 0.05);
    AutoDetectedTuning tuning;
    tuning.centroidLowHard = std::max(c.center - 4 * c.width, 50.0);
    tuning.centroidLowMild = std::max(c.center - 2 * c.width, 80.0);
    tuning.centroidHighMild = std::min(c.center + 3 * c.width, 9000.0);
    tuning.centroidHighHard = std::min(c.center + 5 * c.width, 11000.0);
    // Very noisy or breathy enrolments must not open the gates entirely.
    tuning.hnrLow = std::max(h.center - 3 * h.width, -15.0);
    tuning.flatnessHigh = std::min(f.center + 3 * f.width, 0.85);
    tuning.f0IqrSoft = std::max(i.center + 2 * i.width, 20.0);
    tuning.f0IqrHard = std::max(i.center + 4 * i.width, 50.0);
    tuning.f0IqrSustainedMin = std::max(0.15 * i.center, 0.5);
    tuning.voicingRatioMin = std::max(v.center - 2 * v.width, 0.05);
    return tuning;
}
