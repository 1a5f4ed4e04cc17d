// The texts on screen that are still English although the language's catalogue words them otherwise.
#pragma once

#include "Localization/InterfaceLanguage.h"
#include "support/TranslationCatalogue.h"

#include <QStringList>

// The shown texts that are English sources `english` has another wording for. The product's and
// the languages' own names are names, shown as they are in every language.
inline QStringList englishLeft(const TranslationCatalogue::EnglishTexts &english, const QStringList &shown)
{
    QStringList names{QStringLiteral("Nolvar")};
    for (const InterfaceLanguage &language : InterfaceLanguage::allCases())
        names << language.nativeName();
    QStringList left;
    for (const QString &text : shown) {
        if (names.contains(text))
            continue;
        const QString key = english.englishSourceOf(text);
        if (!key.isEmpty())
            left << QStringLiteral("\"%1\" (%2)").arg(text, key);
    }
    return left;
}
