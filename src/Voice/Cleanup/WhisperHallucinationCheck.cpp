/*
 * Judges from the text alone whether a transcript is a known artefact or a loop of repeated words.
 * The whole text, lowered and trimmed, is first looked up in a fixed phrase set; failing that, it
 * is split into words and must be long enough, hold a long run of one word and have few distinct
 * words, all three together.
 */
#include "Voice/Cleanup/WhisperHallucinationCheck.h"

#include "Voice/WakeWord/CharacterTrim.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
constexpr qsizetype kMinimumWords = 8;
constexpr qsizetype kMinimumRun = 5;
constexpr double kMaximumDistinctShare = 0.4;

bool isInnerPunctuation(QChar c)
{
    switch (c.unicode()) {
    case u',':
    case u'.':
    case u'!':
    case u'?':
    case 0x2026:
    case 0x2014:
    case 0x2013:
    case u'-':
    case 0x00AB:
    case 0x00BB:
    case u'"':
    case 0x201C:
    case 0x201D:
    case u':':
    case u';':
        return true;
    default:
        return false;
    }
}

// Adds brackets to the inner punctuation. Only single words are trimmed with this set; the whole
// text keeps its brackets, or "[music]" could not match its entry.
bool isWordPunctuation(QChar c)
{
    switch (c.unicode()) {
    case u'(':
    case u')':
    case u'[':
    case u']':
    case u'{':
    case u'}':
    case u'<':
    case u'>':
        return true;
    default:
        return isInnerPunctuation(c);
    }
}

const QSet<QString> &knownArtefacts()
{
    // Entries must be in lower case and without inner punctuation at their ends, because the
    // lookup text has been brought to that form.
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
    // The second whitespace trim is needed because removing punctuation can bare new spaces: "«
    // Subscribe! »" goes through " subscribe! " first.
    const QString whole = CharacterTrim::trimmed(lowered.trimmed(), isInnerPunctuation).trimmed();
    if (knownArtefacts().contains(whole))
        return true;

    QStringList words;
    for (const QString &piece : lowered.split(QRegularExpression(u"\\s"_s), Qt::SkipEmptyParts)) {
        const QString word = CharacterTrim::trimmed(piece, isWordPunctuation);
        if (!word.isEmpty())
            words.append(word);
    }
    // Also keeps the division below away from zero words.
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
    // Five "no" and three "yes" give a run of 5 and 2 / 8 = 0.25, so true. Five "no" and three
    // different words give 4 / 8 = 0.5, so false; exactly 0.4 is false as well.
    return double(distinct) / double(words.size()) < kMaximumDistinctShare;
}
