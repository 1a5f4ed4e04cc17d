// What a spoken command may name: the commands to choose from, the applications it may open
// and the shortcuts it may run.
#pragma once

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

struct VoiceCommandIntentCandidate {
    // A built-in command's id ("open_app") or a user command's UUID.
    QString id;
    QString title;
    // "built_in" or "custom".
    QString kind;
    QStringList phrases;

    [[nodiscard]] QJsonObject toJson() const;
    [[nodiscard]] static VoiceCommandIntentCandidate fromJson(const QJsonValue &value);
    friend bool operator==(const VoiceCommandIntentCandidate &, const VoiceCommandIntentCandidate &) = default;
};

struct VoiceCommandInstalledAppCandidate {
    QString title;
    // The application's identifier, when it has one.
    std::optional<QString> applicationID;
    QStringList aliases;

    [[nodiscard]] QJsonObject toJson() const;
    [[nodiscard]] static VoiceCommandInstalledAppCandidate fromJson(const QJsonValue &value);
    friend bool operator==(const VoiceCommandInstalledAppCandidate &,
                           const VoiceCommandInstalledAppCandidate &) = default;
};

struct VoiceCommandShortcutCandidate {
    QString title;

    [[nodiscard]] QJsonObject toJson() const;
    [[nodiscard]] static VoiceCommandShortcutCandidate fromJson(const QJsonValue &value);
    friend bool operator==(const VoiceCommandShortcutCandidate &, const VoiceCommandShortcutCandidate &) = default;
};

size_t qHash(const VoiceCommandIntentCandidate &candidate, size_t seed = 0);
size_t qHash(const VoiceCommandInstalledAppCandidate &candidate, size_t seed = 0);
size_t qHash(const VoiceCommandShortcutCandidate &candidate, size_t seed = 0);
