/*
 * Converts voice templates to JSON and back. Writing is all or nothing: a refusal in floatArray
 * passes through toJson to encodeList, and no bytes come out. Reading is strict for one object and
 * lenient for the list: fromJson rejects an object for one bad field, while decodeList counts it
 * and goes on. Feature lengths are not checked while decoding, so a caller must ask
 * hasValidFeatures afterwards.
 */
#include "Voice/Listening/Speaker/VoiceTemplate.h"

#include "Core/ReferenceDate.h"
#include "Voice/Listening/Speaker/EmbeddingJson.h"

#include "Platform/Onnx/SpeakerEmbedder.h"
#include "Voice/Listening/Speaker/SpeakerFeatures.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// JSON has no notation for NaN or infinity, so one such value fails the whole array instead of
// being stored as something else.
std::optional<QJsonArray> floatArray(const std::vector<float> &values)
{
    QJsonArray array;
    for (float v : values) {
        if (!std::isfinite(v))
            return std::nullopt;
        array.append(double(v));
    }
    return array;
}
}

bool VoiceTemplate::hasValidFeatures() const
{
    // Exact equality, not a minimum: a longer vector fails as well. Pitch and embeddings play no
    // part.
    return envelope.size() == size_t(SpeakerFeatures::envelopeSize)
           && mfccVector.size() == size_t(SpeakerFeatures::mfccVectorSize);
}

std::optional<QJsonObject> VoiceTemplate::toJson() const
{
    const auto env = floatArray(envelope);
    const auto mfcc = floatArray(mfccVector);
    if (!env || !mfcc || !std::isfinite(f0Hz))
        return std::nullopt;
    QJsonObject object{{u"envelope"_s, *env},
                       {u"mfccVector"_s, *mfcc},
                       {u"f0Hz"_s, f0Hz},
                       {u"createdAt"_s, ReferenceDate::secondsOf(createdAt)},
                       {u"source"_s, source}};
    // The pairs hold pointers, so the loop reads the members in place and copies no vectors.
    for (const auto &[key, embedding] : {std::pair{u"ecapaEmbedding"_s, &ecapaEmbedding},
                                         std::pair{u"wespeakerEmbedding"_s, &wespeakerEmbedding}}) {
        if (!*embedding)
            continue;
        const auto array = floatArray(**embedding);
        // An embedding with a bad value is not left out like an absent one: it fails the whole
        // template.
        if (!array)
            return std::nullopt;
        object.insert(key, *array);
    }
    if (micUID)
        object.insert(u"micUID"_s, *micUID);
    return object;
}

std::optional<VoiceTemplate> VoiceTemplate::fromJson(const QJsonObject &object)
{
    const auto env = EmbeddingJson::fromValue(object.value(u"envelope"_s));
    const auto mfcc = EmbeddingJson::fromValue(object.value(u"mfccVector"_s));
    const QJsonValue f0 = object.value(u"f0Hz"_s);
    const QJsonValue created = object.value(u"createdAt"_s);
    const QJsonValue source = object.value(u"source"_s);
    if (!env || !mfcc || !f0.isDouble() || !created.isDouble() || !source.isString())
        return std::nullopt;
    VoiceTemplate voice;
    voice.envelope = *env;
    voice.mfccVector = *mfcc;
    voice.f0Hz = f0.toDouble();
    voice.createdAt = ReferenceDate::fromSeconds(created.toDouble());
    voice.source = source.toString();
    for (const auto &[key, embedding] : {std::pair{u"ecapaEmbedding"_s, &voice.ecapaEmbedding},
                                         std::pair{u"wespeakerEmbedding"_s, &voice.wespeakerEmbedding}}) {
        // A missing key and an explicit null both mean no embedding. A value that is present but
        // unreadable rejects the template further down.
        if (!object.contains(key) || object.value(key).isNull())
            continue;
        *embedding = EmbeddingJson::fromValue(object.value(key));
        if (!*embedding)
            return std::nullopt;
        // Earlier builds kept the first model's output at the network's own scale.
        *embedding = SpeakerEmbedder::unitLength(std::move(**embedding));
    }
    const QJsonValue mic = object.value(u"micUID"_s);
    if (mic.isString())
        voice.micUID = mic.toString();
    else if (!mic.isUndefined() && !mic.isNull())
        return std::nullopt;
    return voice;
}

VoiceTemplate::Decoded VoiceTemplate::decodeList(const QByteArray &data)
{
    Decoded decoded;
    const QJsonDocument document = QJsonDocument::fromJson(data);
    // Bytes that do not parse give a null document, which is no array either, so corrupt data and
    // a lone JSON object both end here with a count of 1.
    if (!document.isArray()) {
        decoded.unreadable = 1;
        return decoded;
    }
    for (const QJsonValue &item : document.array()) {
        // An item that is no object counts as unreadable too: a list of a good object, the number
        // 5 and another good object gives two templates and a count of 1.
        auto voice = item.isObject() ? fromJson(item.toObject()) : std::nullopt;
        if (voice)
            decoded.templates.push_back(std::move(*voice));
        else
            ++decoded.unreadable;
    }
    return decoded;
}

std::optional<QByteArray> VoiceTemplate::encodeList(const std::vector<VoiceTemplate> &templates)
{
    // An empty list encodes to an empty JSON array, not to nothing.
    QJsonArray array;
    for (const VoiceTemplate &voice : templates) {
        const auto object = voice.toJson();
        if (!object)
            return std::nullopt;
        array.append(*object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}
