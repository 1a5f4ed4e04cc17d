#include "App/Container/PlatformSlots.h"

#include "Platform/LanguageModel/UnavailableLanguageModel.h"

LanguageModel &PlatformSlots::languageModel()
{
    return m_slots.slot<UnavailableLanguageModel>("languageModel",
                                                  [] { return std::make_unique<UnavailableLanguageModel>(); });
}
