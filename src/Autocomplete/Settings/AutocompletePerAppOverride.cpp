/*
 * Translates a choice into its stored text, its label and its symbol, and the stored text back
 * into a choice. The stored texts are written down once, in rawValue, and fromRaw searches through
 * them, so both directions agree. A new choice needs an entry in the three switches and in
 * allCases, and in userEditableCases if users may pick it.
 */
#include "Autocomplete/Settings/AutocompletePerAppOverride.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

// AutocompleteSettings writes these texts into the stored record. Renaming one makes older records
// fail to match in fromRaw, and a single unknown text there discards the whole map of overrides.
QString AutocompletePerAppOverrides::rawValue(AutocompletePerAppOverride choice)
{
    switch (choice) {
    case AutocompletePerAppOverride::useGlobal:
        return u"use_global"_s;
    case AutocompletePerAppOverride::alwaysOn:
        return u"always_on"_s;
    case AutocompletePerAppOverride::alwaysOff:
        return u"always_off"_s;
    case AutocompletePerAppOverride::systemLocked:
        return u"system_locked"_s;
    }
    return {};
}

// "always_off" is found at the third case, while "Always_Off" and the empty text match none.
std::optional<AutocompletePerAppOverride> AutocompletePerAppOverrides::fromRaw(const QString &raw)
{
    for (const AutocompletePerAppOverride choice : allCases()) {
        if (rawValue(choice) == raw)
            return choice;
    }
    return std::nullopt;
}

QString AutocompletePerAppOverrides::displayLabel(AutocompletePerAppOverride choice)
{
    switch (choice) {
    case AutocompletePerAppOverride::useGlobal:
        return QCoreApplication::translate("AutocompletePerAppOverride", "Use global");
    case AutocompletePerAppOverride::alwaysOn:
        return QCoreApplication::translate("AutocompletePerAppOverride", "On");
    case AutocompletePerAppOverride::alwaysOff:
        return QCoreApplication::translate("AutocompletePerAppOverride", "Off");
    case AutocompletePerAppOverride::systemLocked:
        return QCoreApplication::translate("AutocompletePerAppOverride", "Locked (security)");
    }
    return {};
}

QString AutocompletePerAppOverrides::displayGlyph(AutocompletePerAppOverride choice)
{
    switch (choice) {
    case AutocompletePerAppOverride::useGlobal:
        return u"circle.dashed"_s;
    case AutocompletePerAppOverride::alwaysOn:
        return u"checkmark.circle.fill"_s;
    case AutocompletePerAppOverride::alwaysOff:
        return u"xmark.circle"_s;
    case AutocompletePerAppOverride::systemLocked:
        return u"lock.fill"_s;
    }
    return {};
}

// Has to hold each enumerator: one left out could still be written through rawValue but would not
// be recognised by fromRaw.
const QList<AutocompletePerAppOverride> &AutocompletePerAppOverrides::allCases()
{
    static const QList<AutocompletePerAppOverride> cases{
        AutocompletePerAppOverride::useGlobal, AutocompletePerAppOverride::alwaysOn,
        AutocompletePerAppOverride::alwaysOff, AutocompletePerAppOverride::systemLocked};
    return cases;
}

const QList<AutocompletePerAppOverride> &AutocompletePerAppOverrides::userEditableCases()
{
    static const QList<AutocompletePerAppOverride> cases{
        AutocompletePerAppOverride::useGlobal, AutocompletePerAppOverride::alwaysOn,
        AutocompletePerAppOverride::alwaysOff};
    return cases;
}
