// The newest dictation's polished text, copied to the clipboard as a dictation of its application.
#pragma once

#include <QString>

#include <memory>
#include <optional>

class KeyboardDictation;
class ModelContainer;
class PasteService;

namespace LastTranscript
{
// The newest dictation that has a text; one a quit cut short before it was transcribed has none,
// and copying it would empty the user's clipboard.
[[nodiscard]] std::shared_ptr<KeyboardDictation> newestWithText(ModelContainer &models);
// False without such a dictation or when the store cannot be read; nothing is pasted.
bool copyToClipboard(ModelContainer &models, PasteService &paste);
}
