// Which locales on-device recognition supports here, and the recogniser for one of them.
#pragma once

#include "Platform/Speech/SpeechRecognizer.h"

#include <QSet>
#include <QStringList>

#include <memory>

class SpeechRecognizerFactory
{
public:
    virtual ~SpeechRecognizerFactory() = default;

    [[nodiscard]] virtual QStringList supportedLocales() const = 0;
    // None for a locale without a model.
    [[nodiscard]] virtual std::unique_ptr<SpeechRecognizer> create(const QString &localeIdentifier) const = 0;
    // The phones the locale's model knows words by; empty without a model.
    [[nodiscard]] virtual QSet<QString> supportedPhones(const QString &localeIdentifier) const
    {
        Q_UNUSED(localeIdentifier)
        return {};
    }

protected:
    SpeechRecognizerFactory() = default;
    SpeechRecognizerFactory(const SpeechRecognizerFactory &) = default;
    SpeechRecognizerFactory &operator=(const SpeechRecognizerFactory &) = default;
};
