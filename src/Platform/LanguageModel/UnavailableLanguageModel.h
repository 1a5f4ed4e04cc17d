// The language model of a desktop that offers none: never available, so every caller takes its
// own fallback.
#pragma once

#include "Platform/LanguageModel/LanguageModel.h"

class UnavailableLanguageModel final : public LanguageModel
{
public:
    [[nodiscard]] bool isAvailable() const override { return false; }
    [[nodiscard]] std::unique_ptr<LanguageModelSession> createSession(const QString &instructions) override;
};
