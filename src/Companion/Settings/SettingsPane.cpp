/*
 * Holds the tables behind the settings destinations and the rules built on them. all() fixes the
 * order and is what the searches walk: fromRaw() compares raw names along it and userVisible()
 * filters it by hiddenFromSidebar(). shownFor() combines the two to turn a stored text into a
 * destination that can be shown. A new destination therefore needs an entry in all() as well as a
 * case in the name, label and glyph switches.
 */
#include "Companion/Settings/SettingsPane.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace
{
// Called through a class, so that the catalogue tools read the same context as the lookup.
struct SettingsPaneTexts {
    Q_DECLARE_TR_FUNCTIONS(SettingsPaneTexts)
};
}

namespace SettingsPanes
{
// A destination left out of this list could not be found by its raw name and would get no sidebar
// row, even with its other cases in place.
QList<SettingsPane> all()
{
    return {SettingsPane::activation, SettingsPane::voice,       SettingsPane::polish,  SettingsPane::afterPaste,
            SettingsPane::interface,  SettingsPane::system,      SettingsPane::smartTyping, SettingsPane::account,
            SettingsPane::privacy,    SettingsPane::voiceLab,    SettingsPane::health,  SettingsPane::developer};
}

// These names are stored in the settings and parsed back by fromRaw(), so each must be unique, and
// renaming one makes an already stored choice fall back to activation.
QString rawValue(SettingsPane pane)
{
    switch (pane) {
    case SettingsPane::activation:
        return u"activation"_s;
    case SettingsPane::voice:
        return u"voice"_s;
    case SettingsPane::polish:
        return u"polish"_s;
    case SettingsPane::afterPaste:
        return u"afterPaste"_s;
    case SettingsPane::interface:
        return u"interface"_s;
    case SettingsPane::system:
        return u"system"_s;
    case SettingsPane::smartTyping:
        return u"smartTyping"_s;
    case SettingsPane::account:
        return u"account"_s;
    case SettingsPane::privacy:
        return u"privacy"_s;
    case SettingsPane::voiceLab:
        return u"voiceLab"_s;
    case SettingsPane::health:
        return u"health"_s;
    case SettingsPane::developer:
        return u"developer"_s;
    }
    // Only for a value outside the enumerators. A listed destination without a case would get the
    // empty name, and fromRaw() would then match empty text to it.
    return {};
}

std::optional<SettingsPane> fromRaw(const QString &raw)
{
    // Searches through rawValue() instead of a second table, so the two directions cannot drift
    // apart.
    for (const SettingsPane pane : all()) {
        if (rawValue(pane) == raw)
            return pane;
    }
    return std::nullopt;
}

// Translated on each call, so the result is for display only; rawValue() is the one to store or
// compare.
QString label(SettingsPane pane)
{
    switch (pane) {
    case SettingsPane::activation:
        return SettingsPaneTexts::tr("Activation");
    case SettingsPane::voice:
        return SettingsPaneTexts::tr("Voice");
    case SettingsPane::polish:
        return SettingsPaneTexts::tr("Polish");
    case SettingsPane::afterPaste:
        return SettingsPaneTexts::tr("After paste");
    case SettingsPane::interface:
        return SettingsPaneTexts::tr("Interface");
    case SettingsPane::system:
        return SettingsPaneTexts::tr("System");
    case SettingsPane::smartTyping:
        return SettingsPaneTexts::tr("Smart Typing");
    case SettingsPane::account:
        return SettingsPaneTexts::tr("Account");
    case SettingsPane::privacy:
        return SettingsPaneTexts::tr("Data & Privacy");
    case SettingsPane::voiceLab:
        return SettingsPaneTexts::tr("Voice Lab");
    case SettingsPane::health:
        return SettingsPaneTexts::tr("Health");
    case SettingsPane::developer:
        return SettingsPaneTexts::tr("Developer");
    }
    return {};
}

QString glyph(SettingsPane pane)
{
    switch (pane) {
    case SettingsPane::activation:
        return u"bolt"_s;
    case SettingsPane::voice:
        return u"waveform"_s;
    case SettingsPane::polish:
        return u"sparkles"_s;
    case SettingsPane::afterPaste:
        return u"doc.on.clipboard"_s;
    case SettingsPane::interface:
        return u"macwindow"_s;
    case SettingsPane::system:
        return u"gearshape"_s;
    case SettingsPane::smartTyping:
        return u"text.cursor"_s;
    case SettingsPane::account:
        return u"person.circle"_s;
    case SettingsPane::privacy:
        return u"lock.shield"_s;
    case SettingsPane::voiceLab:
        return u"waveform.path.ecg"_s;
    case SettingsPane::health:
        return u"heart.text.square"_s;
    case SettingsPane::developer:
        return u"hammer"_s;
    }
    return {};
}

// Independent of visibility: health and developer belong to diagnostics yet are hidden, which
// leaves voiceLab as that group's only sidebar row.
Group group(SettingsPane pane)
{
    switch (pane) {
    case SettingsPane::voiceLab:
    case SettingsPane::health:
    case SettingsPane::developer:
        return Group::diagnostics;
    // A new destination lands in the general group unless it is listed above.
    default:
        return Group::general;
    }
}

// Hidden destinations keep their raw name and label, but shownFor() will not show them and the
// sidebar's selection refuses them.
bool hiddenFromSidebar(SettingsPane pane)
{
    switch (pane) {
    case SettingsPane::smartTyping:
    case SettingsPane::interface:
    case SettingsPane::privacy:
    case SettingsPane::health:
    case SettingsPane::developer:
        return true;
    // A new destination is visible unless it is listed above.
    default:
        return false;
    }
}

// Of the twelve destinations five are hidden, so seven remain, from activation to voiceLab.
QList<SettingsPane> userVisible()
{
    QList<SettingsPane> visible;
    for (const SettingsPane pane : all()) {
        if (!hiddenFromSidebar(pane))
            visible << pane;
    }
    return visible;
}

SettingsPane shownFor(const QString &stored)
{
    const auto pane = fromRaw(stored);
    // The first test guards the dereference. "voice" gives voice; "health" is a known name but
    // hidden, so it gives activation, as does unknown or empty text.
    return pane && !hiddenFromSidebar(*pane) ? *pane : SettingsPane::activation;
}
}
