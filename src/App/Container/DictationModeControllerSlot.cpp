/*
 * Fills the dictation mode slot with a KeyboardDictationMode, which takes nothing from the
 * container, so the factory captures nothing.
 */
#include "App/Container/Container.h"

#include "Voice/KeyboardDictationMode.h"

DictationModeController &Container::dictationModeController()
{
    return m_slots.slot<DictationModeController>("dictationModeController",
                                                 [] { return std::make_unique<KeyboardDictationMode>(); });
}
