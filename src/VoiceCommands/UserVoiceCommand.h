// One command the user made: a name, the phrases that trigger it and the keys it presses, with its
// stored JSON form.
#pragma once

#include "VoiceCommands/VoiceKeyStep.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QUuid>

struct UserVoiceCommand {
    QUuid id;
    // Trimmed, never empty.
    QString title;
    // As typed, each trimmed and non-empty; at least one; duplicates kept.
    QStringList phrases;
    QList<VoiceKeyStep> keySequence;
    bool isEnabled = true;
    QDateTime createdAt;
    QDateTime updatedAt;

    // The keys as the commands page shows them.
    [[nodiscard]] QString sequenceLabel() const;

    // Dates as seconds since 2001-01-01 00:00:00 UTC, the UUID in upper case.
    [[nodiscard]] QJsonObject toJson() const;
    // All seven members are required with their exact types; throws JsonDecodeError otherwise.
    [[nodiscard]] static UserVoiceCommand fromJson(const QJsonValue &value);

    friend bool operator==(const UserVoiceCommand &, const UserVoiceCommand &) = default;
};

// Why the editor's fields do not make a command.
enum class VoiceCommandValidationError { emptyTitle, emptyPhrase };

// The message shown in the editor, in the interface language.
[[nodiscard]] QString errorDescription(VoiceCommandValidationError error);
