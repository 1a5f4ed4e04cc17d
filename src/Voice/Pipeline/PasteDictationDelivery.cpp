#include "Voice/Pipeline/PasteDictationDelivery.h"

#include "Voice/PasteService.h"

PasteDictationDelivery::PasteDictationDelivery(PasteService &paste)
    : m_paste(paste)
{
}

QCoro::Task<DictationDelivery::Outcome> PasteDictationDelivery::deliver(DeliveredDictation dictation)
{
    if (!dictation.external || dictation.text.trimmed().isEmpty())
        co_return Outcome::historyOnly;
    const std::optional<QString> host = dictation.host;
    const PasteDeliveryResult result =
        co_await m_paste.pasteIntoFocusedField(dictation.text, host, NolvarClipboardService::Source::dictation);
    co_return result.shouldTreatAsDelivered() ? Outcome::pastedIntoField : Outcome::clipboardOnly;
}
