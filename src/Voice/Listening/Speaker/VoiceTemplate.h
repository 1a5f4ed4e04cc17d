// One stored recording of the owner: its hand-made features and, when a model was there, its
// speaker embeddings; and the voiceprint's stored form, a JSON array of them.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

struct VoiceTemplate {
    static constexpr char sourceEnrolled[] = "enrolled";
    static constexpr char sourceAdaptive[] = "adaptive";

    std::vector<float> envelope;
    std::vector<float> mfccVector;
    double f0Hz = 0;
    std::optional<std::vector<float>> ecapaEmbedding;
    std::optional<std::vector<float>> wespeakerEmbedding;
    QDateTime createdAt;
    QString source;
    std::optional<QString> micUID;

    // The features have the lengths verification compares.
    [[nodiscard]] bool hasValidFeatures() const;

    // Absent optional fields are left out of the object; nothing when a value is not finite.
    [[nodiscard]] std::optional<QJsonObject> toJson() const;
    // Nothing when a required key is missing or mistyped.
    [[nodiscard]] static std::optional<VoiceTemplate> fromJson(const QJsonObject &object);

    struct Decoded {
        std::vector<VoiceTemplate> templates;
        // Objects that could not be read, or an array that could not be read at all.
        int unreadable = 0;
    };
    // Template by template: one bad object costs only itself.
    [[nodiscard]] static Decoded decodeList(const QByteArray &data);
    // Nothing when any template cannot be encoded, so a write never stores half a voiceprint.
    [[nodiscard]] static std::optional<QByteArray> encodeList(const std::vector<VoiceTemplate> &templates);
};
