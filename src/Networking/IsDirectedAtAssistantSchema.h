// The "is_directed_at_assistant" schema: whether a wake-phrase utterance is addressed to the assistant.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

struct IsDirectedAtAssistantInput {
    static constexpr qsizetype kTranscriptLimit = 4000;

    QString transcript;
    std::optional<QString> precedingContext;

    [[nodiscard]] QJsonObject toJson() const;
};

struct IsDirectedAtAssistantResult {
    bool directed = false;
    double confidence = 0;
    std::optional<QString> reason;

    [[nodiscard]] static IsDirectedAtAssistantResult fromJson(const QJsonValue &value);
};
