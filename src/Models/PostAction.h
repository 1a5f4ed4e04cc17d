// The key pressed after a paste, with its stored raw text.
#pragma once

#include <QString>

#include <optional>

enum class PostAction { none, enter, cmdEnter, shiftEnter, tabEnter };

[[nodiscard]] QString postActionRawValue(PostAction action);
// The case whose raw value equals `raw` exactly; none for any other text.
[[nodiscard]] std::optional<PostAction> postActionFromRaw(const QString &raw);
// The action's short name and one-line explanation, in the interface language.
[[nodiscard]] QString postActionLabel(PostAction action);
[[nodiscard]] QString postActionBlurb(PostAction action);
