// A small cohort of speaker embeddings per model from voices that were clearly not the owner,
// collected from rejected but voice-like utterances, and the score normalisation against it: a
// raw cosine is shifted by how far it stands above the candidate's likeness to those impostors.
// Lists are read and fed from verification threads; the stored copy is written on the GUI thread.
#pragma once

#include "Voice/Listening/Speaker/CoalescedWrite.h"

#include <QObject>

#include <functional>
#include <mutex>
#include <span>
#include <vector>

class SettingsStore;

class CohortEmbeddingStoreService : public QObject
{
    Q_OBJECT

public:
    static constexpr int capacity = 100;
    // How many of the closest impostors the normalisation looks at.
    static constexpr int topImpostors = 10;

    using Cosine = std::function<float(std::span<const float>, std::span<const float>)>;

    // Loads the stored cohorts; unreadable data counts as none.
    explicit CohortEmbeddingStoreService(SettingsStore &settings, QObject *parent = nullptr);

    // "ecapa" or "wespeaker"; any other backend has no cohort.
    [[nodiscard]] int count(const QString &backend) const;
    [[nodiscard]] std::vector<std::vector<float>> cohort(const QString &backend) const;
    // Appends, dropping the oldest beyond the capacity; an empty or not finite embedding or an
    // unknown backend is ignored.
    void ingest(std::vector<float> embedding, const QString &backend);
    void clearAll();
    // Cohorts collected by earlier builds could hold the owner's own voice: the first launch of
    // this one empties them, once per installation.
    void clearOncePerInstallation();

    // Adaptive score normalisation: (raw − μ) / max(σ, 0.05) × 0.05 over the ten closest cohort
    // embeddings of the candidate's length whose cosine is a number, within −0.1…0.1; 0 with
    // fewer than ten of them, or when the raw cosine is no number.
    [[nodiscard]] static float computeAsNormDelta(std::span<const float> candidate, float rawCosine,
                                                  const std::vector<std::vector<float>> &cohort, const Cosine &cosine);

private:
    using Lists = std::vector<std::vector<float>>;
    // The backend's list in `store`, const or not; null for an unknown backend.
    template<typename Store>
    static auto *listFor(Store &store, const QString &backend);
    void loadFromDisk();
    void persistNow();

    SettingsStore &m_settings;
    mutable std::mutex m_lock;
    std::vector<std::vector<float>> m_ecapa;
    std::vector<std::vector<float>> m_wespeaker;
    CoalescedWrite m_write;
};
