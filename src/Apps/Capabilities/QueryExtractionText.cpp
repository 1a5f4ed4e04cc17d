// The pure text steps of query extraction: prompts, the classifier's answer and the fallback.
#include "Apps/Capabilities/QueryExtractionService.h"

#include "Core/GraphemeText.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
constexpr qsizetype recentDictationLimit = 5;
constexpr qsizetype recentDictationLength = 80;
constexpr qsizetype visibleChatLimit = 30;

QString trimmedOf(const QString &text, QStringView characters)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && characters.contains(text.at(begin)))
        ++begin;
    while (end > begin && characters.contains(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

const QString quoteCharacters = u"\"'`"_s;
}

const QStringList QueryExtractionService::leadingDropPrefixes{u"про"_s, u"о"_s,   u"об"_s,  u"обо"_s,  u"the"_s,
                                                               u"a"_s,   u"an"_s, u"for"_s, u"about"_s};

QString QueryExtractionService::buildContextualPrompt(const QString &voiceCommand, const QStringList &visibleChats,
                                                      const QStringList &recentDictations)
{
    QStringList sections{u"User said: \""_s + voiceCommand + u'"'};
    if (!recentDictations.isEmpty()) {
        QStringList lines;
        for (const QString &item : recentDictations.first(std::min(recentDictations.size(), recentDictationLimit))) {
            const QString trimmed = item.trimmed();
            const bool cut = GraphemeText::count(trimmed) > recentDictationLength;
            lines.append(u"- "_s + (cut ? GraphemeText::truncated(trimmed, recentDictationLength) + u'…' : trimmed));
        }
        sections.append(u"Recent topics user discussed in this app:\n"_s + lines.join(u'\n'));
    }
    if (!visibleChats.isEmpty()) {
        QStringList lines;
        const QStringList shown = visibleChats.first(std::min(visibleChats.size(), visibleChatLimit));
        for (qsizetype i = 0; i < shown.size(); ++i)
            lines.append(QString::number(i + 1) + u". "_s + shown.at(i));
        sections.append(u"Visible chat titles in the sidebar:\n"_s + lines.join(u'\n'));
    }
    return sections.join(u"\n\n"_s);
}

QString QueryExtractionService::buildClassificationPrompt(const QString &transcript, const QString &appDisplayName,
                                                          const QSet<CapabilityKind> &enabledKinds)
{
    QStringList raws;
    for (const CapabilityKind kind : enabledKinds)
        raws.append(CapabilityKinds::rawValue(kind));
    raws.sort();
    return u"app="_s + appDisplayName + u"\nenabled_capabilities=["_s + raws.join(u", "_s) + u"]\ntranscript=\""_s
        + transcript + u'"';
}

std::optional<CapabilityClassification> QueryExtractionService::parseClassificationOutput(const QString &output)
{
    const QString answer = withoutQuotes(output.trimmed());
    if (answer.isEmpty() || answer.toUpper() == u"NONE"_s)
        return std::nullopt;
    const qsizetype bar = answer.indexOf(u'|');
    if (bar < 0)
        return std::nullopt;
    const QString kind = trimmedOf(answer.left(bar), u" \t").toLower();
    const QString payload = trimmedOf(answer.mid(bar + 1), u" \t\n\r|\"'`");
    const auto parsed = CapabilityKinds::fromRawValue(kind);
    if (!parsed || payload.isEmpty())
        return std::nullopt;
    return CapabilityClassification{*parsed, payload};
}

QString QueryExtractionService::withoutQuotes(const QString &text)
{
    return trimmedOf(text, quoteCharacters);
}

QString QueryExtractionService::regexExtract(const QString &text)
{
    QString working = text.trimmed();
    bool dropped = true;
    while (dropped) {
        dropped = false;
        const QString lower = working.toLower();
        for (const QString &prefix : leadingDropPrefixes) {
            if (lower.startsWith(prefix + u' ')) {
                // The test is on the lower-cased text, the cut on the text in its own case.
                working = working.mid(prefix.size() + 1).trimmed();
                dropped = true;
                break;
            }
        }
    }
    return working.isEmpty() ? text : working;
}
