// The recognisers this machine has models for: US English from Debian's pocketsphinx package.
#pragma once

#include "Platform/Speech/SpeechRecognizerFactory.h"

class PocketSphinxRecognizerFactory final : public SpeechRecognizerFactory
{
public:
    [[nodiscard]] QStringList supportedLocales() const override;
    [[nodiscard]] std::unique_ptr<SpeechRecognizer> create(const QString &localeIdentifier) const override;
    [[nodiscard]] QSet<QString> supportedPhones(const QString &localeIdentifier) const override;
};
