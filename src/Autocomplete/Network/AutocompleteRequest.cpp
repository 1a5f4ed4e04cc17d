/*
 * Shapes an input into the JSON object that is sent, applying the size limits on the way. body()
 * calls on the other functions for this; input beyond a limit is cut or clamped, not refused.
 */
#include "Autocomplete/Network/AutocompleteRequest.h"

#include "Core/GraphemeText.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::StringLiterals;

QString AutocompleteRequest::boundedSuffix(const QString &text, qint64 maxCharacters)
{
    // Every cluster holds at least one code unit: a text this short cannot be too long.
    if (text.size() <= maxCharacters)
        return text;
    const QStringList clusters = GraphemeText::clusters(text);
    if (clusters.size() <= maxCharacters)
        return text;
    // With a maximum of 3, "abcde" has 5 clusters and keeps those from position 2 on, "cde".
    // Cutting between clusters keeps an emoji made of several code units whole.
    return clusters.mid(clusters.size() - maxCharacters).join(QString());
}

QStringList AutocompleteRequest::boundedExamples(const QStringList &examples)
{
    QStringList bounded;
    // The first 12 are taken before blank ones are dropped, so a blank among them is not replaced
    // by the thirteenth.
    for (const QString &example : examples.mid(0, kMaxExamples)) {
        const QString cut = boundedSuffix(example, kMaxExampleCharacters).trimmed();
        if (!cut.isEmpty())
            bounded.append(cut);
    }
    return bounded;
}

qint64 AutocompleteRequest::clampedAlternativesCount(qint64 count)
{
    // A count of 0 becomes 1, and 9 becomes 4.
    return std::clamp<qint64>(count, 1, 4);
}

QJsonObject AutocompleteRequest::body(const AutocompleteInput &input)
{
    QJsonObject body{
        {u"context"_s, boundedSuffix(input.context, kMaxContextCharacters)},
        {u"hostBundleID"_s, input.hostApplicationID},
        {u"alternativesCount"_s, clampedAlternativesCount(input.alternativesCount)},
    };
    if (input.language)
        body.insert(u"language"_s, *input.language);
    if (input.tone)
        body.insert(u"tone"_s, *input.tone);
    if (const QStringList examples = boundedExamples(input.recentExamples); !examples.isEmpty())
        body.insert(u"recentExamples"_s, QJsonArray::fromStringList(examples));
    return body;
}
