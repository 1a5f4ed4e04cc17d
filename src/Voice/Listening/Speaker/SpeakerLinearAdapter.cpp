/*
 * Computes a mean and an inverse deviation per embedding dimension for each of two backends, and
 * keeps them in memory and as JSON in the settings. The constructor loads what was stored,
 * recompute() replaces both sets from the templates and writes them back, and clearAll() removes
 * both copies. m_lock guards the two in-memory sets; computing and settings access happen outside
 * it, so a reader in stats() waits only for a short copy or move.
 */
#include "Voice/Listening/Speaker/SpeakerLinearAdapter.h"

#include "Core/ReferenceDate.h"
#include "Core/SettingsStore.h"
#include "Voice/Listening/Speaker/EmbeddingJson.h"
#include "Voice/Shared/SpeakerVerifierSettings.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
QJsonObject toJson(const SpeakerLinearAdapter::AdapterStats &stats)
{
    return {{u"backend"_s, stats.backend},
            {u"mean"_s, EmbeddingJson::toArray(stats.mean)},
            {u"inverseStd"_s, EmbeddingJson::toArray(stats.inverseStd)},
            {u"templateCount"_s, stats.templateCount},
            {u"computedAt"_s, ReferenceDate::secondsOf(stats.computedAt)}};
}

// Takes an entry whole or not at all: one missing or mistyped field gives nullopt, so half-filled
// statistics never reach a caller.
std::optional<SpeakerLinearAdapter::AdapterStats> fromJson(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    auto mean = EmbeddingJson::fromValue(object.value(u"mean"_s));
    auto inverseStd = EmbeddingJson::fromValue(object.value(u"inverseStd"_s));
    const QJsonValue backend = object.value(u"backend"_s);
    const QJsonValue count = object.value(u"templateCount"_s);
    const QJsonValue computedAt = object.value(u"computedAt"_s);
    if (!mean || !inverseStd || !backend.isString() || !count.isDouble() || !computedAt.isDouble())
        return std::nullopt;
    return SpeakerLinearAdapter::AdapterStats{backend.toString(), std::move(*mean), std::move(*inverseStd),
                                              count.toInt(), ReferenceDate::fromSeconds(computedAt.toDouble())};
}
}

SpeakerLinearAdapter::SpeakerLinearAdapter(SettingsStore &settings)
    : m_settings(settings)
{
    loadFromDisk();
}

std::optional<SpeakerLinearAdapter::AdapterStats> SpeakerLinearAdapter::stats(const QString &backend) const
{
    // The result is copied while the lock is held, so the caller can use it after a later
    // recompute. An unknown backend name gives nullopt.
    std::lock_guard locker(m_lock);
    if (backend == u"ecapa"_s)
        return m_ecapa;
    if (backend == u"wespeaker"_s)
        return m_wespeaker;
    return std::nullopt;
}

std::optional<SpeakerLinearAdapter::AdapterStats>
SpeakerLinearAdapter::computeStats(const std::vector<std::vector<float>> &embeddings, const QString &backend,
                                   const QDateTime &now)
{
    // With a minimum of at least one, this also keeps front() from being called on an empty list.
    if (embeddings.size() < size_t(minimumEmbeddings))
        return std::nullopt;
    // The first embedding sets the dimension and others of a different length are left out, since
    // dimensions are compared by index.
    const size_t dimension = embeddings.front().size();
    std::vector<const std::vector<float> *> kept;
    for (const auto &embedding : embeddings) {
        if (embedding.size() == dimension)
            kept.push_back(&embedding);
    }
    // Counted again because the length filter may have dropped some.
    if (kept.size() < size_t(minimumEmbeddings) || dimension == 0)
        return std::nullopt;
    const double n = double(kept.size());
    AdapterStats stats{backend, std::vector<float>(dimension), std::vector<float>(dimension), int(kept.size()), now};
    for (size_t d = 0; d < dimension; ++d) {
        double sum = 0;
        for (const auto *embedding : kept)
            sum += (*embedding)[d];
        const double mean = sum / n;
        double squares = 0;
        for (const auto *embedding : kept)
            squares += ((*embedding)[d] - mean) * ((*embedding)[d] - mean);
        // Divides by n − 1, as for a sample; the lower bound of 1 covers a single embedding.
        // Values 0.1 and 0.3 have mean 0.2 and squares 0.02, so a deviation of 0.141 and an
        // inverse of 7.07. At 0.01 the inverse is 100, which is also the cap.
        const double deviation = std::sqrt(squares / std::max(n - 1, 1.0));
        stats.mean[d] = float(mean);
        // A dimension that does not vary would otherwise divide by nothing.
        stats.inverseStd[d] = deviation <= 0.01 ? 100.0f : float(1.0 / deviation);
    }
    return stats;
}

void SpeakerLinearAdapter::recompute(const std::vector<VoiceTemplate> &templates, const QDateTime &now)
{
    std::vector<std::vector<float>> ecapa;
    std::vector<std::vector<float>> wespeaker;
    for (const VoiceTemplate &voice : templates) {
        // A template may hold either embedding, both or none, so the two lists can differ in
        // length.
        if (voice.ecapaEmbedding)
            ecapa.push_back(*voice.ecapaEmbedding);
        if (voice.wespeakerEmbedding)
            wespeaker.push_back(*voice.wespeakerEmbedding);
    }
    auto first = computeStats(ecapa, u"ecapa"_s, now);
    auto second = computeStats(wespeaker, u"wespeaker"_s, now);
    {
        std::lock_guard locker(m_lock);
        // Replaces even with nullopt: when too few templates remain, the old statistics are
        // dropped rather than kept stale.
        m_ecapa = std::move(first);
        m_wespeaker = std::move(second);
    }
    // persistNow locks m_lock itself, so the block above ends before the call.
    persistNow();
}

void SpeakerLinearAdapter::clearAll()
{
    {
        std::lock_guard locker(m_lock);
        m_ecapa.reset();
        m_wespeaker.reset();
    }
    m_settings.reset(SpeakerVerifierSettings::linearAdapter);
}

void SpeakerLinearAdapter::loadFromDisk()
{
    const QByteArray data = m_settings.get(SpeakerVerifierSettings::linearAdapter);
    if (data.isEmpty())
        return;
    const QJsonObject object = QJsonDocument::fromJson(data).object();
    std::optional<AdapterStats> ecapa;
    std::optional<AdapterStats> wespeaker;
    for (auto [key, slot] : {std::pair{u"ecapa"_s, &ecapa}, std::pair{u"wespeaker"_s, &wespeaker}}) {
        const QJsonValue value = object.value(key);
        // A missing backend is normal and leaves its slot empty.
        if (value.isUndefined() || value.isNull())
            continue;
        *slot = fromJson(value);
        // One malformed entry abandons the load for both backends. The results are still in locals
        // at this point, so the members stay untouched.
        if (!*slot)
            return;
    }
    std::lock_guard locker(m_lock);
    m_ecapa = std::move(ecapa);
    m_wespeaker = std::move(wespeaker);
}

void SpeakerLinearAdapter::persistNow()
{
    QJsonObject object;
    {
        std::lock_guard locker(m_lock);
        if (m_ecapa)
            object.insert(u"ecapa"_s, toJson(*m_ecapa));
        if (m_wespeaker)
            object.insert(u"wespeaker"_s, toJson(*m_wespeaker));
    }
    // Written after the lock is released. With neither set present this stores an empty object,
    // which loads back as no statistics.
    m_settings.set(SpeakerVerifierSettings::linearAdapter, QJsonDocument(object).toJson(QJsonDocument::Compact));
}
