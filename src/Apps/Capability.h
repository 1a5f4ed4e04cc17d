// One thing an application can be told to do by voice: its trigger phrases and how it is done.
#pragma once

#include "Apps/CapabilityKind.h"
#include "Apps/KeyboardShortcut.h"

#include <QStringList>

#include <variant>

// Chat switching: the shortcut that opens the application's chat switcher.
struct ChatSwitchRecipe {
    KeyboardShortcut openShortcut;

    friend bool operator==(const ChatSwitchRecipe &, const ChatSwitchRecipe &) = default;
};

// How a capability is carried out; one alternative per kind of recipe.
using CapabilityRecipe = std::variant<ChatSwitchRecipe>;

struct Capability {
    // Also the capability's identity within its profile.
    CapabilityKind kind = CapabilityKind::chatSwitch;
    // In order of preference when two phrases match with the same length.
    QStringList triggerPhrases;
    // Whether it is on for an application that has no stored choice.
    bool enabledByDefault = false;
    CapabilityRecipe recipe;

    [[nodiscard]] CapabilityKind id() const { return kind; }

    friend bool operator==(const Capability &, const Capability &) = default;
};
