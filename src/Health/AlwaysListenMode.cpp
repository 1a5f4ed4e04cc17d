/*
 * Turns a listening mode into its stored text and back, and into the texts the interface shows for
 * it. Stored text comes in through alwaysListenModeFromStored, which settles the one older name
 * and hands the rest to alwaysListenModeFromRaw. That one compares against rawValue, so the
 * spelling of each mode stands in a single switch for both directions. The display texts are
 * looked up at each call, with no state kept between calls.
 */
#include "Health/AlwaysListenMode.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QString rawValue(AlwaysListenMode mode)
{
    switch (mode) {
    case AlwaysListenMode::AlwaysOn:
        return u"always_on"_s;
    case AlwaysListenMode::WakeWord:
        return u"wake_word"_s;
    case AlwaysListenMode::Keyboard:
        return u"keyboard"_s;
    }
    return {};
}

std::optional<AlwaysListenMode> alwaysListenModeFromRaw(const QString &raw)
{
    // A new mode has to join this list as well as the switch in rawValue; left out here, its own
    // written text would read back as no mode.
    for (AlwaysListenMode mode : {AlwaysListenMode::AlwaysOn, AlwaysListenMode::WakeWord, AlwaysListenMode::Keyboard}) {
        if (rawValue(mode) == raw)
            return mode;
    }
    return std::nullopt;
}

std::optional<AlwaysListenMode> alwaysListenModeFromStored(const QString &stored)
{
    // Earlier versions wrote the always-on mode under this name; it is read, never written.
    if (stored == u"continuous"_s)
        return AlwaysListenMode::AlwaysOn;
    return alwaysListenModeFromRaw(stored);
}

namespace
{
// Called through a class, so that the catalogue tools read the same context as the lookup.
struct AlwaysListenModeTexts {
    // The name given here is the translation context: after a rename, existing catalogue entries
    // no longer match and the English source texts show.
    Q_DECLARE_TR_FUNCTIONS(AlwaysListenModeTexts)
};
}

QString shortLabel(AlwaysListenMode mode)
{
    switch (mode) {
    case AlwaysListenMode::AlwaysOn:
        return AlwaysListenModeTexts::tr("ALWAYS");
    case AlwaysListenMode::WakeWord:
        return AlwaysListenModeTexts::tr("WAKE");
    case AlwaysListenMode::Keyboard:
        // Keyboard leaves the switch for the return below it, so a value outside the enum also
        // reads as "KEY".
        break;
    }
    return AlwaysListenModeTexts::tr("KEY");
}

QString displayName(AlwaysListenMode mode)
{
    switch (mode) {
    case AlwaysListenMode::AlwaysOn:
        return AlwaysListenModeTexts::tr("Always on");
    case AlwaysListenMode::WakeWord:
        return AlwaysListenModeTexts::tr("Wake word");
    case AlwaysListenMode::Keyboard:
        break;
    }
    return AlwaysListenModeTexts::tr("Keyboard");
}

QString subtitle(AlwaysListenMode mode)
{
    switch (mode) {
    case AlwaysListenMode::AlwaysOn:
        return AlwaysListenModeTexts::tr(
            "Every voiced utterance gets transcribed. Speaker verification gates non-owner voices. Mic is "
            "always hot.");
    case AlwaysListenMode::WakeWord:
        return AlwaysListenModeTexts::tr(
            "Say a trigger phrase to start dictating. Audio stays local until the trigger fires.");
    case AlwaysListenMode::Keyboard:
        break;
    }
    return AlwaysListenModeTexts::tr(
        "Push-to-talk only. Mic is off; press the dictation hotkey to capture a single utterance.");
}
