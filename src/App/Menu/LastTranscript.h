// The newest dictation's polished text, copied to the clipboard as a dictation of its application.
#pragma once

class ModelContainer;
class PasteService;

namespace LastTranscript
{
// False without a dictation or when the store cannot be read; nothing is pasted.
bool copyToClipboard(ModelContainer &models, PasteService &paste);
}
