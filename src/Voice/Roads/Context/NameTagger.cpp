#include "Voice/Roads/Context/NameTagger.h"

#include "Core/GraphemeText.h"
#include "Core/LetterScalars.h"
#include "Suggestions/WordText.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace
{
// Capitalised by English spelling rules, not because they name someone or something.
const QSet<QString> &calendarWords()
{
    static const QSet<QString> words{
        u"monday"_s,  u"tuesday"_s,  u"wednesday"_s, u"thursday"_s, u"friday"_s,    u"saturday"_s,
        u"sunday"_s,  u"january"_s,  u"february"_s,  u"march"_s,    u"april"_s,     u"may"_s,
        u"june"_s,    u"july"_s,     u"august"_s,    u"september"_s, u"october"_s,  u"november"_s,
        u"december"_s,
    };
    return words;
}
}

namespace NameTagger
{
QStringList titleCaseNouns(const QString &text)
{
    QStringList names;
    for (const WordText::WordToken &token : WordText::wordTokens(text)) {
        if (token.startsSentence)
            continue;
        const QString word = token.text.trimmed();
        if (calendarWords().contains(word.toLower()) || !isAcceptable(word))
            continue;
        names.append(word);
    }
    return names;
}

bool isAcceptable(const QString &word)
{
    const qsizetype characters = GraphemeText::count(word);
    if (characters < 3)
        return false;
    const QList<uint> scalars = word.toUcs4();
    const auto letters = std::count_if(scalars.begin(), scalars.end(),
                                       [](uint s) { return LetterScalars::isLetterOrMark(s); });
    if (double(letters) < 0.95 * double(characters))
        return false;
    return QChar::isUpper(scalars.first());
}
}
