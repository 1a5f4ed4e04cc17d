/*
 * Learns a mean embedding per microphone and model in a map guarded by a mutex, and subtracts such
 * a mean from an embedding on request. The constructor fills the map from the settings; observe()
 * changes it under the lock and then requests a write, which persistNow() carries out from the map
 * as it is by then. centroid() hands out a copy, so channelNormalised() can work on it without the
 * lock.
 */
#include "Voice/Listening/Speaker/PersonalChannelStatsService.h"

#include "Core/SettingsStore.h"
#include "Voice/Listening/Speaker/EmbeddingJson.h"
#include "Voice/Shared/SpeakerVerifierSettings.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// Compares the squared length with 1, which needs no square root; the margin of 0.001 allows for
// float rounding.
bool longerThanOne(const std::vector<float> &mean)
{
    double squares = 0;
    for (float v : mean)
        squares += double(v) * v;
    return squares > 1.0 + 1e-3;
}
}

PersonalChannelStatsService::PersonalChannelStatsService(SettingsStore &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_write(this, [this] { persistNow(); })
{
    loadFromDisk();
}

std::optional<PersonalChannelStatsService::ChannelCentroid>
PersonalChannelStatsService::centroid(const QString &micUID, const QString &backend) const
{
    std::lock_guard locker(m_lock);
    const auto mic = m_byMic.constFind(micUID);
    if (mic == m_byMic.constEnd())
        return std::nullopt;
    const auto stored = mic->constFind(backend);
    if (stored == mic->constEnd())
        return std::nullopt;
    return ChannelCentroid{micUID, backend, stored->mean, stored->count};
}

void PersonalChannelStatsService::observe(std::span<const float> embedding, const QString &micUID, const QString &backend)
{
    // A single NaN or infinity would stay in the running mean for good, so the whole embedding is
    // refused before an entry is created for it.
    if (embedding.empty() || !std::all_of(embedding.begin(), embedding.end(), [](float v) { return std::isfinite(v); }))
        return;
    {
        // Read, update and write under one lock: two observations at once must both count.
        std::lock_guard locker(m_lock);
        // Creates an empty entry with count 0 the first time a pair of microphone and model is
        // seen.
        Stored &stored = m_byMic[micUID][backend];
        if (stored.count > 0 && stored.mean.size() != embedding.size())
            stored = Stored{};
        if (stored.count == 0)
            stored.mean.assign(embedding.size(), 0.0f);
        // The count before this embedding. With 3 seen, a mean of 0.2 and a new value of 0.6, the
        // component becomes 0.2 + 0.4 / 4 = 0.3.
        const float n = float(stored.count);
        for (size_t i = 0; i < embedding.size(); ++i)
            stored.mean[i] += (embedding[i] - stored.mean[i]) / (n + 1.0f);
        ++stored.count;
    }
    // Requested after the lock is released: persistNow() takes the same mutex, which is not
    // recursive, and would deadlock if it ran inside the block.
    m_write.request();
}

void PersonalChannelStatsService::clearAll()
{
    {
        std::lock_guard locker(m_lock);
        m_byMic.clear();
    }
    m_settings.reset(SpeakerVerifierSettings::channelStats);
}

std::vector<float> PersonalChannelStatsService::channelNormalised(std::span<const float> embedding,
                                                                  const std::optional<ChannelCentroid> &centroid)
{
    std::vector<float> unchanged(embedding.begin(), embedding.end());
    if (!centroid || !centroid->isReady() || centroid->mean.size() != embedding.size())
        return unchanged;
    std::vector<float> difference(embedding.size());
    double sumSquares = 0;
    for (size_t i = 0; i < embedding.size(); ++i) {
        difference[i] = embedding[i] - centroid->mean[i];
        sumSquares += double(difference[i]) * double(difference[i]);
    }
    const double length = std::sqrt(sumSquares);
    // A difference of almost no length has no usable direction, and dividing by it would only
    // magnify rounding noise. The negated test catches NaN as well.
    if (!(length > 1e-6) || !std::isfinite(length))
        return unchanged;
    for (float &v : difference)
        v = float(v / length);
    return difference;
}

void PersonalChannelStatsService::loadFromDisk()
{
    const QByteArray data = m_settings.get(SpeakerVerifierSettings::channelStats);
    if (data.isEmpty())
        return;
    const QJsonDocument document = QJsonDocument::fromJson(data);
    if (!document.isObject())
        return;
    // Filled on the side and moved in at the end, so a malformed entry, which returns early,
    // leaves the service with no statistics rather than half of them. An overlong mean costs just
    // its own entry.
    QHash<QString, QHash<QString, Stored>> loaded;
    const QJsonObject mics = document.object();
    for (auto mic = mics.begin(); mic != mics.end(); ++mic) {
        if (!mic->isObject())
            return;
        const QJsonObject backends = mic->toObject();
        for (auto backend = backends.begin(); backend != backends.end(); ++backend) {
            const QJsonObject entry = backend->toObject();
            auto mean = EmbeddingJson::fromValue(entry.value(u"mean"_s));
            const QJsonValue count = entry.value(u"count"_s);
            if (!mean || !count.isDouble())
                return;
            // A mean of unit-length embeddings is never longer than 1: a longer one was learnt
            // by an earlier build from embeddings at the model's own scale, and is learnt again.
            if (longerThanOne(*mean))
                continue;
            loaded[mic.key()][backend.key()] = Stored{std::move(*mean), count.toInt()};
        }
    }
    std::lock_guard locker(m_lock);
    m_byMic = std::move(loaded);
}

void PersonalChannelStatsService::persistNow()
{
    QJsonObject mics;
    {
        // Held only while the map is turned into JSON; the settings are written after its release,
        // so verification threads do not wait for that.
        std::lock_guard locker(m_lock);
        for (auto mic = m_byMic.constBegin(); mic != m_byMic.constEnd(); ++mic) {
            QJsonObject backends;
            for (auto backend = mic->constBegin(); backend != mic->constEnd(); ++backend)
                backends.insert(backend.key(), QJsonObject{{u"mean"_s, EmbeddingJson::toArray(backend->mean)},
                                                           {u"count"_s, backend->count}});
            mics.insert(mic.key(), backends);
        }
    }
    m_settings.set(SpeakerVerifierSettings::channelStats, QJsonDocument(mics).toJson(QJsonDocument::Compact));
}
