#include "App/Menu/LastTranscript.h"

#include "Models/KeyboardDictation.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "TextDelivery/PasteService.h"

bool LastTranscript::copyToClipboard(ModelContainer &models, PasteService &paste)
{
    FetchDescriptor newest;
    newest.sortBy = {SortDescriptor{KeyboardDictation::CreatedAt, false}};
    newest.limit = 1;
    StoreError error;
    const auto records = models.mainContext().fetch<KeyboardDictation>(newest, &error);
    if (records.isEmpty())
        return false;
    const auto &record = records.constFirst();
    paste.copyToClipboard(record->polishedText(), record->hostApplicationID(), NolvarClipboardService::Source::dictation);
    return true;
}
