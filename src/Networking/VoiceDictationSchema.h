// The "voice_dictation" schema: a recording transcribed, polished and optionally classified
// as a command in one request, and the combined answer.
#pragma once

#include "Networking/APIError.h"
#include "Networking/DictionaryPayload.h"
#include "Networking/MessageGenerationSchema.h"
#include "Networking/SnippetExpansionPayload.h"
#include "Networking/VoiceCommandCandidates.h"
#include "Networking/VoiceCommandIntentSchema.h"
#include "Networking/VoiceTranscribeSchema.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Every key is the field name in camel case, the style fields included ("polishStyleSource",
// not the polish schema's "polish_style_source").
struct VoiceDictationPolishInput {
    QString hostApplicationID;
    std::optional<QString> recipientName;
    std::optional<QStringList> recentChatHistory;
    QString tone;
    // The prompt-context document, carried as one string.
    QString userVoiceProfile;
    std::optional<QString> requestedLanguageHint;
    std::optional<QStringList> stripTrailingPhrases;
    std::optional<QStringList> stripLeadingInvocations;
    std::optional<QString> polishStyleSource;
    std::optional<QString> customPrompt;
    std::optional<QStringList> sampleMessages;
    std::optional<DictionaryPayload> dictionary;
    std::optional<QList<SnippetExpansionPayload>> snippetExpansions;

    [[nodiscard]] QJsonObject toJson() const;
};

// The transcription input's members, then the polish and command parts beside them.
struct VoiceDictationInput {
    VoiceTranscribeInput audio;
    std::optional<VoiceDictationPolishInput> polish;
    std::optional<VoiceDictationCommandIntentInput> commandIntent;

    [[nodiscard]] QJsonObject toJson() const;
};

struct VoiceDictationResult {
    VoiceTranscribeResult transcription;
    QString messageText;
    std::optional<MessageGenerationResult> polish;
    // The transcript stands; the polish failed and the caller polishes on its own.
    std::optional<APIError> polishError;
    // Set by the client on a result it built itself after the combined request failed: the
    // description of that failure.
    std::optional<QString> clientFallbackError;
    std::optional<VoiceCommandIntentResult> commandIntent;

    [[nodiscard]] static VoiceDictationResult fromJson(const QJsonValue &value);
};
