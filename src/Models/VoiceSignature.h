// How the user sounds in writing (phrases used and never used, humour, range, structure), as a
// JSON document.
#pragma once

#include <QJsonObject>
#include <QStringList>

#include <optional>

struct VoiceSignature {
    QStringList signaturePhrases;
    QStringList neverPhrases;
    QString humorStyle;
    QString emotionalRange;
    QString structuralPrefs;

    static const VoiceSignature &empty();

    [[nodiscard]] QJsonObject toJson() const;
    static std::optional<VoiceSignature> fromJson(const QByteArray &json);
    static VoiceSignature fromJson(const QJsonObject &object);

    friend bool operator==(const VoiceSignature &left, const VoiceSignature &right);
};
