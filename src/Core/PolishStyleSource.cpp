/*
 * Names the style sources and builds the style part of a request from the chosen one. Only the
 * content of that source is sent, even when the other is filled in too.
 */
#include "Core/PolishStyleSource.h"

using namespace Qt::StringLiterals;

QList<PolishStyleSource> PolishStyleSources::all()
{
    return {PolishStyleSource::Tone, PolishStyleSource::Samples, PolishStyleSource::CustomPrompt};
}

QString PolishStyleSources::rawValue(PolishStyleSource source)
{
    switch (source) {
    case PolishStyleSource::Tone:
        return u"tone"_s;
    case PolishStyleSource::Samples:
        return u"samples"_s;
    case PolishStyleSource::CustomPrompt:
        return u"custom_prompt"_s;
    }
    return {};
}

std::optional<PolishStyleSource> PolishStyleSources::fromRawValue(const QString &raw)
{
    // A source missing from all() would not be read back, even with a raw value of its own.
    for (const PolishStyleSource source : all()) {
        if (rawValue(source) == raw)
            return source;
    }
    return std::nullopt;
}

PolishStyleWirePayload PolishStyleSources::wirePayload(std::optional<PolishStyleSource> source,
                                                       const std::optional<QString> &customPrompt,
                                                       const std::optional<QStringList> &sampleMessages)
{
    // An absent source equals no enumerator, so it passes both branches and ends at the empty
    // payload, as Tone does.
    if (source == PolishStyleSource::Samples) {
        QStringList kept;
        for (const QString &message : sampleMessages.value_or(QStringList())) {
            const QString trimmed = message.trimmed();
            if (!trimmed.isEmpty())
                kept.append(trimmed);
            // Counts kept samples, not messages read: blanks use up no place, so with 3 blanks
            // among 12 messages the other 9 are all sent.
            if (kept.size() == kMaxSampleMessages)
                break;
        }
        if (kept.isEmpty())
            return {};
        return {rawValue(PolishStyleSource::Samples), std::nullopt, kept};
    }
    if (source == PolishStyleSource::CustomPrompt) {
        const QString trimmed = customPrompt.value_or(QString()).trimmed();
        // Tested after trimming, so a prompt of spaces or line breaks counts as blank.
        if (trimmed.isEmpty())
            return {};
        return {rawValue(PolishStyleSource::CustomPrompt), trimmed, std::nullopt};
    }
    return {};
}
