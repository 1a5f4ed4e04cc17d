// The user's voice and writing profile in the one form the polish prompt receives it: fourteen
// fields sent as compact JSON with sorted keys.
#pragma once

#include "Models/FactSheet.h"
#include "Models/VoiceSignature.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class PromptContext
{
public:
    struct Fields {
        QString activity;
        QString speechNotes;
        QStringList hobbies;
        QString writingStyle;
        QString tone;
        QString targetAudience;
        QStringList redFlags;
        QString demographics;
        QStringList recentPostTopics;
        QStringList platforms;
        QString targetFormat = QStringLiteral("text");
        VoiceSignature voiceSignature;
        FactSheet factSheet;
        // Lower-cased dictionary term to its written form.
        QMap<QString, QString> dictionary;
    };

    // Stores hobbies, red flags and platforms sorted by code point, canonically equivalent texts
    // equal and repeats kept; every other field as given.
    explicit PromptContext(Fields fields);

    // Every text and list empty, the target format "text", empty signature, fact sheet and dictionary.
    static const PromptContext &empty();

    [[nodiscard]] const Fields &fields() const { return m_fields; }

    // Every member is written, empty ones included.
    [[nodiscard]] QJsonObject toJson() const;
    // The same bytes for equal records; "{}" should encoding ever fail.
    [[nodiscard]] QString encodeStableJSON() const;
    // Strict: all fourteen keys (and every key of the two nested documents) with their types;
    // unknown keys are ignored and the lists are kept in the order of the text.
    [[nodiscard]] static std::optional<PromptContext> fromJson(const QByteArray &json);

    friend bool operator==(const PromptContext &left, const PromptContext &right);

private:
    struct Unsorted {};
    PromptContext(Fields fields, Unsorted);

    Fields m_fields;
};
