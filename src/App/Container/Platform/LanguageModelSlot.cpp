#include "App/Container/Container.h"

#include "Platform/LanguageModel/UnavailableLanguageModel.h"

LanguageModel &Container::languageModel()
{
    return m_slots.slot<UnavailableLanguageModel>("languageModel",
                                                  [] { return std::make_unique<UnavailableLanguageModel>(); });
}
