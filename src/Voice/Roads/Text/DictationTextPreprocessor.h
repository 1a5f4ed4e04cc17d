// Brackets every remote polish of a transcript: before it, the dictionary payload and snippet
// markers that travel with the text; after it, the dictionary's replacements and the markers'
// bodies put back.
#pragma once

#include "Networking/DictionaryPayload.h"
#include "Networking/SnippetExpansionPayload.h"
#include "Voice/Roads/Text/SnippetHit.h"

#include <QList>
#include <QString>

#include <optional>

class DictionaryPolishBuilder;
class EventLog;
class RegexReplacementApplier;
class SnippetMatcher;

class DictationTextPreprocessor
{
public:
    struct Prepared {
        // The transcript with each snippet trigger replaced by its marker; exactly the transcript
        // given when no trigger was found.
        QString polishInputText;
        std::optional<DictionaryPayload> dictionary;
        // One per marker, in text order; absent (never empty) without markers.
        std::optional<QList<SnippetExpansionPayload>> snippetExpansions;
        QList<SnippetHit> snippetHits;
    };

    DictationTextPreprocessor(SnippetMatcher &snippetMatcher, DictionaryPolishBuilder &dictionaryBuilder,
                              RegexReplacementApplier &regexApplier, EventLog &eventLog);

    // What goes with the polish request for this transcript and host; the dictionary payload
    // only when asked for (the store is not read for it otherwise).
    [[nodiscard]] Prepared prepare(const QString &transcript, const QString &hostApplicationID, bool buildDictionaryPayload);
    // The text to deliver: the replacement rules applied to the polished text first, then the
    // markers left in it restored from `snippetExpansions` or removed.
    [[nodiscard]] QString finalize(const QString &polished,
                                   const std::optional<QList<SnippetExpansionPayload>> &snippetExpansions);

    // The builder the pipeline asks directly when it sends audio and polish in one request.
    [[nodiscard]] DictionaryPolishBuilder &dictionaryBuilder() const { return m_dictionaryBuilder; }

private:
    SnippetMatcher &m_snippetMatcher;
    DictionaryPolishBuilder &m_dictionaryBuilder;
    RegexReplacementApplier &m_regexApplier;
    EventLog &m_eventLog;
};
