// Where snippet variables read their live values: the clipboard, the desktop's applications and
// the signed-in user. A source left empty reads as missing.
#pragma once

#include "Auth/AppleUser.h"

#include <functional>
#include <optional>

class Pasteboard;
class Workspace;

struct SnippetVariableSources {
    Pasteboard *pasteboard = nullptr;
    Workspace *workspace = nullptr;
    // The user now signed in, if any.
    std::function<std::optional<AppleUser>()> signedInUser;
};
