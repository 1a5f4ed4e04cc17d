// The user's dictionary as polish requests carry it: replacements, preserved terms and
// pronunciation hints, with the dictionary's content fingerprint.
#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct DictionaryReplacementPayload {
    QString from;
    QString to;

    [[nodiscard]] QJsonObject toJson() const;
    friend bool operator==(const DictionaryReplacementPayload &, const DictionaryReplacementPayload &) = default;
};

struct DictionaryPronunciationHintPayload {
    QString term;
    QString soundsLike;

    [[nodiscard]] QJsonObject toJson() const;
    friend bool operator==(const DictionaryPronunciationHintPayload &,
                           const DictionaryPronunciationHintPayload &) = default;
};

struct DictionaryPayload {
    std::optional<QList<DictionaryReplacementPayload>> replacements;
    std::optional<QStringList> preserveTerms;
    std::optional<QList<DictionaryPronunciationHintPayload>> pronunciationHints;
    // Below 2^53, so it survives any JSON reader as an exact number.
    std::optional<qint64> version;

    // True when no list holds anything; the version alone is nothing to send.
    [[nodiscard]] bool isEmpty() const;
    [[nodiscard]] QJsonObject toJson() const;
    friend bool operator==(const DictionaryPayload &, const DictionaryPayload &) = default;
};

size_t qHash(const DictionaryReplacementPayload &payload, size_t seed = 0);
size_t qHash(const DictionaryPronunciationHintPayload &payload, size_t seed = 0);
size_t qHash(const DictionaryPayload &payload, size_t seed = 0);
