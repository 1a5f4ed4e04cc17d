/*
 * Maps a translation choice to the language code a request carries and to the translated label
 * shown for it. Both switches have no default branch; the returns after them serve only a value
 * outside the enumeration.
 */
#include "Apps/TranslateTarget.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

std::optional<QString> TranslateTargets::resolvedLanguageHint(TranslateTarget target,
                                                                const QStringList &spokenLanguages)
{
    switch (target) {
    case TranslateTarget::Off:
        return std::nullopt;
    case TranslateTarget::English:
        return u"en"_s;
    case TranslateTarget::SecondLanguage:
        // The comparison ignores case but the code is returned unchanged: "EN", "DE", "fr" gives
        // "DE".
        for (const QString &code : spokenLanguages) {
            if (code.toLower() != u"en"_s)
                return code;
        }
        // Reached with an empty list as well as with one that holds only English.
        return u"en"_s;
    }
    return std::nullopt;
}

QString TranslateTargets::label(TranslateTarget target)
{
    switch (target) {
    case TranslateTarget::Off:
        return QCoreApplication::translate("TranslateTarget", "Off");
    case TranslateTarget::English:
        return QCoreApplication::translate("TranslateTarget", "English");
    case TranslateTarget::SecondLanguage:
        return QCoreApplication::translate("TranslateTarget", "My second language");
    }
    return {};
}
