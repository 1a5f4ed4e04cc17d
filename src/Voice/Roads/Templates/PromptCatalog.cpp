/*
 * Keeps the enrolment scripts in one table keyed by lower-case language code and picks one by
 * reducing the caller's code to its language part. The line count is read from the English script
 * alone, so scripts in other languages must have the same number of lines.
 */
#include "Voice/Roads/Templates/PromptCatalog.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace
{
// Line n of every script talks about the same feature, so a sample set mixes languages freely.
const QHash<QString, QList<EnrollmentLine>> &scripts()
{
    // Built once on first use and never changed, which keeps the references handed out below
    // valid.
    static const QHash<QString, QList<EnrollmentLine>> table{
        {u"en"_s,
         {
             {0, u"DICTATE"_s, u"With Nolvar I just speak, and my words appear — no typing."_s},
             {1, u"AI POLISH"_s, u"Nolvar cleans up what I say, fixes my grammar, and keeps my tone."_s},
             {2, u"ANY APP"_s, u"I can dictate in any app, in any language, completely hands-free!"_s},
             {3, u"ONLY MY VOICE"_s, u"Nolvar knows my voice, so the TV and everyone else can't set it off."_s},
             {4, u"PER-APP"_s, u"Nolvar tunes itself to every app, so my work chat and my texts each sound right."_s},
         }},
        {u"ru"_s,
         {
             {0, u"ДИКТОВКА"_s, u"С Nolvar я просто говорю — и мои слова появляются сами, без печати."_s},
             {1, u"AI-ПРАВКА"_s, u"Nolvar причёсывает мою речь, исправляет грамматику и держит мой тон."_s},
             {2, u"ЛЮБАЯ АППА"_s, u"Я могу диктовать в любом приложении и на любом языке, без рук!"_s},
             {3, u"ТОЛЬКО МОЙ ГОЛОС"_s, u"Nolvar знает мой голос — телевизор и окружающие его не запустят."_s},
             {4, u"ПОД КАЖДУЮ АППУ"_s,
              u"Nolvar подстраивается под каждое приложение: рабочий чат и сообщения звучат как надо."_s},
         }},
    };
    return table;
}
}

const QList<EnrollmentLine> &PromptCatalog::enrollmentScript(const QString &languageCode)
{
    // Only the hyphen separates a region: "ru_RU" is looked up whole.
    const QStringList pieces = languageCode.split(u'-', Qt::SkipEmptyParts);
    // "ru-RU" gives "ru" and "EN-us" gives "en". A code of hyphens alone leaves no pieces, so the
    // whole text is looked up, misses and falls back to English.
    const QString key = (pieces.isEmpty() ? languageCode : pieces.first()).toLower();
    const auto it = scripts().constFind(key);
    // Both branches refer to lists inside the static table, so no temporary is returned. The
    // fallback is dereferenced unchecked and relies on the "en" entry being there.
    return it != scripts().cend() ? it.value() : scripts().constFind(u"en"_s).value();
}

int PromptCatalog::enrollmentLineCount()
{
    static const int count = int(scripts().value(u"en"_s).size());
    return count;
}
