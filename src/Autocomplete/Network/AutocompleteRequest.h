// One suggestion request and its JSON body, with the bounds that keep the body small: the context
// cut to its last 2000 characters, at most 12 examples of at most 240, 1 to 4 alternatives.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

struct AutocompleteInput {
    // What was typed so far in the focused field.
    QString context;
    QString hostApplicationID;
    std::optional<QString> language;
    // Earlier texts of the user in this application.
    QStringList recentExamples;
    qint64 alternativesCount = 3;
    std::optional<QString> tone;
};

namespace AutocompleteRequest
{
inline constexpr qint64 kMaxContextCharacters = 2000;
inline constexpr qsizetype kMaxExamples = 12;
inline constexpr qint64 kMaxExampleCharacters = 240;

// The last `maxCharacters` user-perceived characters; the whole text when it is not longer.
[[nodiscard]] QString boundedSuffix(const QString &text, qint64 maxCharacters);
// The first 12 examples, each cut to its last 240 characters and trimmed; blank ones dropped.
[[nodiscard]] QStringList boundedExamples(const QStringList &examples);
[[nodiscard]] qint64 clampedAlternativesCount(qint64 count);
// "language" and "tone" only when present (an empty text is present); "recentExamples" only
// when some example is left.
[[nodiscard]] QJsonObject body(const AutocompleteInput &input);
}
