/*
 * Finds the newest dictation with a polished text through a sorted, one-record query and hands
 * that text to the paste service, with the application it was dictated into.
 */
#include "App/Menu/LastTranscript.h"

#include "Models/KeyboardDictation.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "TextDelivery/PasteService.h"

std::shared_ptr<KeyboardDictation> LastTranscript::newestWithText(ModelContainer &models)
{
    FetchDescriptor newest;
    newest.predicate = Predicate::compare(KeyboardDictation::PolishedText, Predicate::Op::NotEqual, QString());
    // False means descending, so with the limit of one the store returns just the latest match.
    newest.sortBy = {SortDescriptor{KeyboardDictation::CreatedAt, false}};
    newest.limit = 1;
    StoreError error;
    const auto records = models.mainContext().fetch<KeyboardDictation>(newest, &error);
    // A failed read ends like an empty store.
    return records.isEmpty() ? nullptr : records.constFirst();
}

bool LastTranscript::copyToClipboard(ModelContainer &models, PasteService &paste)
{
    const auto record = newestWithText(models);
    if (!record)
        return false;
    paste.copyToClipboard(record->polishedText(), record->hostApplicationID(), NolvarClipboardService::Source::dictation);
    return true;
}
