/*
 * Pastes the polished text unless the dictation is sandboxed, has no host or is blank, then shows
 * the result if the session still owns the shared state.
 */
#include "Voice/Delivery/PasteDictationDelivery.h"

#include "App/State/AppState.h"
#include "Voice/PasteService.h"

PasteDictationDelivery::PasteDictationDelivery(PasteService &paste, AppState &appState)
    : m_paste(paste)
    , m_appState(appState)
{
}

QCoro::Task<> PasteDictationDelivery::finalizeDictation(FinalizedDictation dictation, DeliverySession &session)
{
    // Taken before the paste suspends, so the token is consumed even when nothing gets pasted.
    const bool headless = session.takeHeadlessDeliveryToken(dictation.sessionToken);
    const bool external = !dictation.isSandboxedTryIt && !dictation.host.isEmpty();
    bool pasted = false;
    if (external && !dictation.polished.trimmed().isEmpty()) {
        const std::optional<QString> host = dictation.host;
        const PasteDeliveryResult result =
            co_await m_paste.pasteIntoFocusedField(dictation.polished, host, NolvarClipboardService::Source::dictation);
        pasted = result.shouldTreatAsDelivered();
    }
    // Checked after the paste, since a newer session may start while it is awaited; a paste
    // already made stands, but watchdog, status and phase are left alone.
    if (headless || session.phaseMutationCancelled(dictation.sessionToken))
        co_return;
    session.cancelProcessingWatchdog();
    m_appState.setLastDeliveryStatus(pasted ? AppState::DeliveryStatus::pastedIntoField
                                            : AppState::DeliveryStatus::clipboardOnly);
    m_appState.setDictationPhase(DictationPhase::result(dictation.transcript, dictation.polished));
    session.scheduleFadeToIdle(4'000);
}
