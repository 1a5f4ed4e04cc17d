// The "message_generation" schema: a text to polish with its tone, style, intensity and
// dictionary, and the polished message.
#pragma once

#include "Core/PolishIntensity.h"
#include "Core/PolishStyleSource.h"
#include "Networking/DictionaryPayload.h"
#include "Networking/SnippetExpansionPayload.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What a caller asks to have polished, in its own terms (intensity and style source as the
// per-application settings hold them). The whole and the streamed polish take the same.
struct PolishRequest {
    QString inputText;
    QString tone;
    QString userVoiceProfile;
    QString hostApplicationID;
    std::optional<QString> recipientName;
    std::optional<QStringList> recentChatHistory;
    std::optional<QString> detectedLanguage;
    std::optional<QString> requestedLanguageHint;
    std::optional<QString> detectedScript;
    std::optional<PolishIntensity> polishIntensity;
    std::optional<PolishStyleSource> polishStyleSource;
    std::optional<QString> customPrompt;
    std::optional<QStringList> sampleMessages;
    std::optional<DictionaryPayload> dictionary;
    std::optional<QList<SnippetExpansionPayload>> snippetExpansions;
};

struct MessageGenerationInput {
    static constexpr qsizetype kInputTextLimit = 4000;

    QString hostApplicationID;
    std::optional<QString> recipientName;
    std::optional<QStringList> recentChatHistory;
    QString tone;
    std::optional<QString> polishIntensity;
    QString userVoiceProfile;
    QString inputText;
    std::optional<QString> detectedLanguage;
    std::optional<QString> requestedLanguageHint;
    std::optional<QString> detectedScript;
    std::optional<QString> polishStyleSource;
    std::optional<QString> customPrompt;
    std::optional<QStringList> sampleMessages;
    std::optional<DictionaryPayload> dictionary;
    std::optional<QList<SnippetExpansionPayload>> snippetExpansions;

    // The fill rules every polish sender follows: the text cut to 4000 user-perceived
    // characters, fast sends no intensity, the style by its wire rule, an empty dictionary or
    // snippet list left out, everything else as given.
    [[nodiscard]] static MessageGenerationInput from(const PolishRequest &request);
    [[nodiscard]] QJsonObject toJson() const;
};

struct MessageGenerationResult {
    QString polishedText;
    std::optional<QStringList> alternatives;
    std::optional<QString> detectedLanguage;

    [[nodiscard]] static MessageGenerationResult fromJson(const QJsonValue &value);
};
