/*
 * Keeps two lists of embeddings in memory, one per backend name, guarded by one mutex and saved
 * together as a single JSON settings value. The constructor loads that value; ingest changes a
 * list under the lock and then requests a write through m_write, whose callback persistNow
 * serialises both lists. clearAll skips that path and resets the setting itself. cohort hands out
 * a copy, so computeAsNormDelta, which uses no member data, can score against a snapshot without
 * holding the lock.
 */
#include "Voice/Listening/Speaker/CohortEmbeddingStoreService.h"

#include "Core/SettingsStore.h"
#include "Platform/Onnx/SpeakerEmbedder.h"
#include "Voice/Listening/Speaker/EmbeddingJson.h"
#include "Voice/Listening/Speaker/SpeakerLogging.h"
#include "Voice/Shared/SpeakerVerifierSettings.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace
{
// One unreadable embedding rejects the whole list, not just that entry. An empty array is valid
// and gives an empty list, which loadFromDisk tells apart from nothing.
std::optional<std::vector<std::vector<float>>> listOf(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    std::vector<std::vector<float>> list;
    for (const QJsonValue &item : value.toArray()) {
        auto embedding = EmbeddingJson::fromValue(item);
        if (!embedding)
            return std::nullopt;
        // Earlier builds kept impostors at the first model's own scale.
        list.push_back(SpeakerEmbedder::unitLength(std::move(*embedding)));
    }
    return list;
}

QJsonArray arrayOf(const std::vector<std::vector<float>> &list)
{
    QJsonArray array;
    for (const auto &embedding : list)
        array.append(EmbeddingJson::toArray(embedding));
    return array;
}
}

CohortEmbeddingStoreService::CohortEmbeddingStoreService(SettingsStore &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_write(this, [this] { persistNow(); })
{
    loadFromDisk();
}

// The pointer leads straight into the member, so callers hold m_lock for as long as they use it.
template<typename Store>
auto *CohortEmbeddingStoreService::listFor(Store &store, const QString &backend)
{
    using List = std::conditional_t<std::is_const_v<Store>, const Lists, Lists>;
    List *list = nullptr;
    if (backend == u"ecapa"_s)
        list = &store.m_ecapa;
    else if (backend == u"wespeaker"_s)
        list = &store.m_wespeaker;
    return list;
}

int CohortEmbeddingStoreService::count(const QString &backend) const
{
    std::lock_guard locker(m_lock);
    const auto *list = listFor(*this, backend);
    return list ? int(list->size()) : 0;
}

std::vector<std::vector<float>> CohortEmbeddingStoreService::cohort(const QString &backend) const
{
    std::lock_guard locker(m_lock);
    const auto *list = listFor(*this, backend);
    return list ? *list : std::vector<std::vector<float>>{};
}

void CohortEmbeddingStoreService::ingest(std::vector<float> embedding, const QString &backend)
{
    // A value that is not finite would make the whole stored document unreadable.
    if (embedding.empty() || !std::all_of(embedding.begin(), embedding.end(), [](float v) { return std::isfinite(v); }))
        return;
    {
        // The lock ends with this block, before the write is requested: persistNow takes the same
        // mutex, which cannot be locked twice by one thread.
        std::lock_guard locker(m_lock);
        auto *list = listFor(*this, backend);
        if (!list)
            return;
        list->push_back(SpeakerEmbedder::unitLength(std::move(embedding)));
        // New entries go to the back, so the front is the oldest: the 101st embedding pushes out
        // the first. Loading does not trim, so the loop also shortens a longer stored list.
        while (list->size() > size_t(capacity))
            list->erase(list->begin());
    }
    m_write.request();
}

void CohortEmbeddingStoreService::clearAll()
{
    {
        std::lock_guard locker(m_lock);
        m_ecapa.clear();
        m_wespeaker.clear();
    }
    m_settings.reset(SpeakerVerifierSettings::cohortEmbeddings);
}

void CohortEmbeddingStoreService::clearOncePerInstallation()
{
    if (m_settings.get(SpeakerVerifierSettings::cohortCleanupDone))
        return;
    // The wipe comes before the flag. If the process ends between the two, the next launch wipes
    // again instead of keeping the old cohorts.
    clearAll();
    m_settings.set(SpeakerVerifierSettings::cohortCleanupDone, true);
    qCInfo(lcSpeaker) << "AS-Norm cohort wiped (one-time poison cleanup)";
}

void CohortEmbeddingStoreService::loadFromDisk()
{
    const QByteArray data = m_settings.get(SpeakerVerifierSettings::cohortEmbeddings);
    if (data.isEmpty())
        return;
    const QJsonObject object = QJsonDocument::fromJson(data).object();
    auto ecapa = listOf(object.value(u"ecapa"_s));
    auto wespeaker = listOf(object.value(u"wespeaker"_s));
    // Both lists or neither: a document missing one is not one this store wrote.
    if (!ecapa || !wespeaker)
        return;
    std::lock_guard locker(m_lock);
    m_ecapa = std::move(*ecapa);
    m_wespeaker = std::move(*wespeaker);
}

void CohortEmbeddingStoreService::persistNow()
{
    QJsonObject object;
    {
        // The lock covers only the conversion to JSON, so verification threads do not wait for the
        // settings write.
        std::lock_guard locker(m_lock);
        object.insert(u"ecapa"_s, arrayOf(m_ecapa));
        object.insert(u"wespeaker"_s, arrayOf(m_wespeaker));
    }
    m_settings.set(SpeakerVerifierSettings::cohortEmbeddings, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

float CohortEmbeddingStoreService::computeAsNormDelta(std::span<const float> candidate, float rawCosine,
                                                      const std::vector<std::vector<float>> &cohort, const Cosine &cosine)
{
    if (candidate.empty() || cohort.size() < size_t(topImpostors))
        return 0;
    std::vector<float> scores;
    for (const auto &impostor : cohort) {
        if (impostor.size() != candidate.size())
            continue;
        // Values near a float's limits overflow the product into a score that is no number: such
        // an impostor says nothing about the candidate.
        const float score = cosine(candidate, impostor);
        if (std::isfinite(score))
            scores.push_back(score);
    }
    // Checked again because the loop may have skipped impostors; partial_sort and the sums below
    // need at least ten scores.
    if (scores.size() < size_t(topImpostors))
        return 0;
    // Highest cosines first; the order of the scores after the tenth does not matter.
    std::partial_sort(scores.begin(), scores.begin() + topImpostors, scores.end(), std::greater<>());
    double mean = 0;
    for (int i = 0; i < topImpostors; ++i)
        mean += scores[size_t(i)];
    mean /= topImpostors;
    double variance = 0;
    for (int i = 0; i < topImpostors; ++i)
        variance += (scores[size_t(i)] - mean) * (scores[size_t(i)] - mean);
    variance /= topImpostors;
    // With raw 0.50, mean 0.40 and deviation 0.10 the shift is 1 × 0.05 = 0.05. With deviation
    // 0.02 the floor of 0.05 applies and the shift is simply raw minus mean, 0.10, so nearly
    // identical impostor scores cannot blow it up.
    const double delta = (double(rawCosine) - mean) / std::max(std::sqrt(variance), 0.05) * 0.05;
    // A raw score that is no number gets no shift rather than one that is no number either.
    return std::isfinite(delta) ? float(std::clamp(delta, -0.1, 0.1)) : 0.0f;
}
