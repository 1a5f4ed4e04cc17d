/*
 * Supplies the built-in profile, whose single capability pairs a Command+K recipe with Russian and
 * English trigger phrases.
 */
#include "Apps/AppProfile.h"

using namespace Qt::StringLiterals;

AppProfile AppProfile::claudeDesktop()
{
    Capability chatSwitch;
    chatSwitch.kind = CapabilityKind::chatSwitch;
    chatSwitch.enabledByDefault = true;
    chatSwitch.recipe = ChatSwitchRecipe{KeyboardShortcut::cmdK()};
    // A longer phrase stands ahead of its own prefix, "switch to chat" before "switch to"; keep
    // that order for any reader that takes the first hit.
    chatSwitch.triggerPhrases = {
        u"переключись на чат"_s, u"переключи на чат"_s, u"перейди на чат"_s, u"перейди в чат"_s,
        u"открой чат про"_s,     u"переключись на"_s,   u"переключи на"_s,   u"найди разговор"_s,
        u"открой чат"_s,         u"найди чат"_s,        u"switch to chat"_s, u"switch to"_s,
        u"jump to chat"_s,       u"go to chat"_s,       u"open chat"_s,      u"find chat"_s,
    };
    return {u"com.anthropic.claudefordesktop"_s, u"Claude"_s, {chatSwitch}};
}
