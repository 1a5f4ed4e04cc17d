/*
 * Supplies the prompt template attribution store, kept over the settings, and the installer that
 * works with it.
 */
#include "App/Container/VoicePartSlots.h"

#include "Voice/Roads/Templates/PromptTemplateAttributionStore.h"
#include "Voice/Roads/Templates/PromptTemplateInstaller.h"

PromptTemplateAttributionStore &VoicePartSlots::promptTemplateAttribution()
{
    return m_slots.slot<PromptTemplateAttributionStore>(
        "promptTemplateAttribution", [this] { return std::make_unique<PromptTemplateAttributionStore>(settings()); });
}

PromptTemplateInstaller &VoicePartSlots::promptTemplateInstaller()
{
    // The installer takes the store from its accessor instead of making one, so it and the
    // dictation delivery refer to the same attributions.
    return m_slots.slot<PromptTemplateInstaller>("promptTemplateInstaller", [this] {
        return std::make_unique<PromptTemplateInstaller>(modelContainer(), promptTemplateAttribution(), clock());
    });
}
