/*
 * Gives a null session whatever the instructions, matching isAvailable(), which returns false.
 */
#include "Platform/LanguageModel/UnavailableLanguageModel.h"

std::unique_ptr<LanguageModelSession> UnavailableLanguageModel::createSession(const QString &instructions)
{
    Q_UNUSED(instructions)
    return nullptr;
}
