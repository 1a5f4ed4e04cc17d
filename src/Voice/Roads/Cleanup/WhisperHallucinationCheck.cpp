#include "Voice/Roads/Cleanup/WhisperHallucinationCheck.h"

#include "Voice/Roads/Cleanup/CleanupCharacters.h"
#include "Voice/Listening/WakeWord/CharacterTrim.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
constexpr qsizetype kMinimumWords = 8;
constexpr qsizetype kMinimumRun = 5;
constexpr double kMaximumDistinctShare = 0.4;

// The sentence marks, colon and semicolon: what is set aside around a whole utterance.
bool isInnerPunctuation(QChar c)
{
    return c == u':' || c == u';' || CleanupCharacters::isSentencePunctuation(c);
}

// The inner punctuation and brackets: what is set aside around each word.
bool isWordPunctuation(QChar c)
{
    return isInnerPunctuation(c) || CleanupCharacters::isBracket(c);
}

const QSet<QString> &knownArtefacts()
{
    static const QSet<QString> artefacts = {
        u"thanks for watching"_s, u"thank you for watching"_s, u"subscribe"_s,  u"like and subscribe"_s,
        u"please subscribe"_s,    u"пожалуйста подпишитесь"_s, u"спасибо за просмотр"_s, u"♪"_s,
        u"[music]"_s,             u"[applause]"_s,             u"[laughter]"_s,          u"[silence]"_s,
    };
    return artefacts;
}
}

bool looksLikeWhisperHallucination(const QString &transcript)
{
    const QString lowered = transcript.toLower();
    const QString whole = CharacterTrim::trimmed(lowered.trimmed(), isInnerPunctuation).trimmed();
    if (knownArtefacts().contains(whole))
        return true;

    QStringList words;
    qsizetype at = 0;
    while (at < lowered.size()) {
        while (at < lowered.size() && lowered[at].isSpace())
            ++at;
        const qsizetype start = at;
        while (at < lowered.size() && !lowered[at].isSpace())
            ++at;
        const QString word = CharacterTrim::trimmed(lowered.mid(start, at - start), isWordPunctuation);
        if (!word.isEmpty())
            words.append(word);
    }
    if (words.size() < kMinimumWords)
        return false;
    qsizetype longestRun = 1;
    qsizetype run = 1;
    for (qsizetype i = 1; i < words.size(); ++i) {
        run = words[i] == words[i - 1] ? run + 1 : 1;
        longestRun = std::max(longestRun, run);
    }
    if (longestRun < kMinimumRun)
        return false;
    const qsizetype distinct = QSet<QString>(words.begin(), words.end()).size();
    return double(distinct) / double(words.size()) < kMaximumDistinctShare;
}
