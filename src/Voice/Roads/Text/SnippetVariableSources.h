// Where snippet variables read their live values: the clipboard, the application in front and
// the signed-in user. Each is asked only when a body uses it; one left empty reads as missing.
#pragma once

#include "Core/UserAccount.h"

#include <QString>

#include <functional>
#include <optional>

struct SnippetVariableSources {
    // The clipboard's plain text, if it holds any.
    std::function<std::optional<QString>()> clipboardText;
    // The name of the application whose window is active, if any.
    std::function<std::optional<QString>()> frontmostAppName;
    // The user now signed in, if any.
    std::function<std::optional<UserAccount>()> signedInUser;
};
