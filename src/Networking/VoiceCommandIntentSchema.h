// The "voice_command_intent" schema: an utterance with the commands it may name, and the
// backend's choice among them.
#pragma once

#include "Networking/VoiceCommandCandidates.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The command-intent input without its transcript; the combined dictation request sends it
// as is, since the transcript is what that request produces.
struct VoiceDictationCommandIntentInput {
    static constexpr qsizetype kHintLimit = 500;

    // "keyboard", "wake_word" or "always_on".
    QString activationSource;
    std::optional<QString> postTriggerHint;
    QStringList invocationNames;
    QList<VoiceCommandInstalledAppCandidate> installedApps;
    QList<VoiceCommandShortcutCandidate> shortcuts;
    QList<VoiceCommandIntentCandidate> candidates;

    [[nodiscard]] QJsonObject toJson() const;
};

// The utterance with the commands it may name: the transcript beside the same members.
struct VoiceCommandIntentInput {
    static constexpr qsizetype kTranscriptLimit = 1000;

    // At most its first 1000 characters (the router cuts it).
    QString transcript;
    VoiceDictationCommandIntentInput command;

    [[nodiscard]] QJsonObject toJson() const;
};

struct VoiceCommandIntentResult {
    // Absent when the utterance is no command.
    std::optional<QString> commandID;
    std::optional<QString> argument;
    double confidence = 0;
    std::optional<QString> reason;

    [[nodiscard]] static VoiceCommandIntentResult fromJson(const QJsonValue &value);
};
