/*
 * Two calls frame a remote polish, and the object keeps nothing between them. prepare() swaps
 * spoken snippet triggers for markers and returns the marked text together with the expansions
 * behind those markers. The caller holds on to the expansions and gives them to finalize() with
 * the polished text. finalize() applies the local replacement rules first and resolves leftover
 * markers second. Each call also logs one perfStep event.
 */
#include "Voice/Roads/Text/DictationTextPreprocessor.h"

#include "Core/EventLog.h"
#include "Core/GraphemeText.h"
#include "Voice/Roads/Text/DictionaryPolishBuilder.h"
#include "Voice/Roads/Text/RegexReplacementApplier.h"
#include "Voice/Roads/Text/SnippetMatcher.h"

using namespace Qt::StringLiterals;

namespace
{
QString boolText(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

// ["auto", "template"]
QString quotedList(const QStringList &texts)
{
    // Used only for the readable log line; an empty list comes out as "[]".
    QStringList quoted;
    for (const QString &text : texts)
        quoted.append(u'"' + text + u'"');
    return u'[' + quoted.join(u", "_s) + u']';
}
}

DictationTextPreprocessor::DictationTextPreprocessor(SnippetMatcher &snippetMatcher,
                                                     DictionaryPolishBuilder &dictionaryBuilder,
                                                     RegexReplacementApplier &regexApplier, EventLog &eventLog)
    : m_snippetMatcher(snippetMatcher)
    , m_dictionaryBuilder(dictionaryBuilder)
    , m_regexApplier(regexApplier)
    , m_eventLog(eventLog)
{
}

DictationTextPreprocessor::Prepared DictationTextPreprocessor::prepare(const QString &transcript,
                                                                      const QString &hostApplicationID,
                                                                      bool buildDictionaryPayload)
{
    Prepared prepared;
    // When the payload isn't asked for, the field stays unset, which looks the same to the caller
    // as a dictionary with nothing to send.
    if (buildDictionaryPayload)
        prepared.dictionary = m_dictionaryBuilder.dictionaryPayload(
            DictionaryPolishBuilder::kReplacementsCap, DictionaryPolishBuilder::kPreserveCap,
            DictionaryPolishBuilder::kHintsCap);
    // Detection and substitution must get the same transcript and host, since the hits found by
    // the first call steer the second.
    prepared.snippetHits = m_snippetMatcher.detect(transcript, hostApplicationID);
    const SnippetMatcher::Substitution substitution =
        m_snippetMatcher.substituteMarkers(transcript, prepared.snippetHits, hostApplicationID);

    QStringList hitModes;
    for (const SnippetHit &hit : std::as_const(prepared.snippetHits))
        hitModes.append(hit.mode);
    // An expansion's mode is optional, so this list can be shorter than expansion_count.
    QStringList expansionModes;
    for (const SnippetExpansionPayload &expansion : substitution.expansions) {
        if (expansion.mode)
            expansionModes.append(*expansion.mode);
    }
    // Judged by comparing texts, not by counting hits, so the log can show hits that led to no
    // change.
    const bool substituted = substitution.markedTranscript != transcript;
    // The event holds counts, modes, the host and the transcript's length, but not its words.
    m_eventLog.log(EventKind::perfStep,
                   u"Snippet preprocess · prepare · hits=%1 substituted=%2 expansions=%3 modes=%4"_s.arg(
                       QString::number(prepared.snippetHits.size()), boolText(substituted),
                       QString::number(substitution.expansions.size()), quotedList(hitModes)),
                   QString(),
                   {
                       {u"step"_s, u"snippet_preprocess_prepare"_s},
                       {u"hit_count"_s, prepared.snippetHits.size()},
                       {u"hit_modes"_s, hitModes},
                       {u"expansion_count"_s, substitution.expansions.size()},
                       {u"expansion_modes"_s, expansionModes},
                       {u"markers_substituted"_s, substituted},
                       {u"transcript_len"_s, GraphemeText::count(transcript)},
                       {u"host"_s, hostApplicationID},
                   });

    // Without hits the given transcript is passed on itself, whatever the substitution returned.
    prepared.polishInputText = prepared.snippetHits.isEmpty() ? transcript : substitution.markedTranscript;
    if (!substitution.expansions.isEmpty())
        prepared.snippetExpansions = substitution.expansions;
    return prepared;
}

QString DictationTextPreprocessor::finalize(const QString &polished,
                                            const std::optional<QList<SnippetExpansionPayload>> &snippetExpansions)
{
    // Taken before the rules run, so the flag describes what came back from the polish and not
    // what the rules made of it.
    const bool hadMarkers = polished.contains(QString::fromUtf16(SnippetMatcher::kMarkerPrefix));
    // The rules run while snippet bodies are still hidden behind markers; in the opposite order
    // they would rewrite words inside a restored body. For the same reason the applier refuses
    // single-character terms that could hit a marker's digits.
    const QString applied = m_regexApplier.apply(polished);
    // An unset value becomes an empty list, so markers with no known body still go through the
    // clean-up below.
    const QList<SnippetExpansionPayload> expansions = snippetExpansions.value_or(QList<SnippetExpansionPayload>());
    const QString result = SnippetMatcher::stripLeftoverMarkers(applied, expansions);
    // True for any change made by the marker step, including one where a marker was only removed
    // and no body put back.
    const bool restoredByClient = result != applied;
    m_eventLog.log(EventKind::perfStep,
                   u"Snippet preprocess · finalize · hadMarkers=%1 expansions=%2 restoredByClient=%3"_s.arg(
                       boolText(hadMarkers), QString::number(expansions.size()), boolText(restoredByClient)),
                   QString(),
                   {
                       {u"step"_s, u"snippet_preprocess_finalize"_s},
                       {u"input_had_markers"_s, hadMarkers},
                       {u"expansions_in"_s, expansions.size()},
                       {u"restored_by_client"_s, restoredByClient},
                   });
    return result;
}
