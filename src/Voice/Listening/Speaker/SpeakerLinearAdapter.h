// Per speaker model, the mean and inverse standard deviation of every embedding dimension over
// the owner's templates, recomputed whenever the voiceprint is stored. Scoring does not apply
// them; the owner gate reports whether they exist and how many templates they came from.
#pragma once

#include "Voice/Listening/Speaker/VoiceTemplate.h"

#include <QDateTime>
#include <QString>

#include <mutex>
#include <optional>
#include <vector>

class SettingsStore;

class SpeakerLinearAdapter
{
public:
    // Fewer embeddings of one length than this give no statistics.
    static constexpr int minimumEmbeddings = 8;

    struct AdapterStats {
        QString backend;
        std::vector<float> mean;
        std::vector<float> inverseStd;
        int templateCount = 0;
        QDateTime computedAt;
    };

    explicit SpeakerLinearAdapter(SettingsStore &settings);

    // "ecapa" or "wespeaker"; nothing for any other backend.
    [[nodiscard]] std::optional<AdapterStats> stats(const QString &backend) const;
    // Both models' statistics from the templates' embeddings, stored at once.
    void recompute(const std::vector<VoiceTemplate> &templates, const QDateTime &now);
    void clearAll();

    [[nodiscard]] static std::optional<AdapterStats> computeStats(const std::vector<std::vector<float>> &embeddings,
                                                                  const QString &backend, const QDateTime &now);

private:
    void loadFromDisk();
    void persistNow();

    SettingsStore &m_settings;
    mutable std::mutex m_lock;
    std::optional<AdapterStats> m_ecapa;
    std::optional<AdapterStats> m_wespeaker;
};
