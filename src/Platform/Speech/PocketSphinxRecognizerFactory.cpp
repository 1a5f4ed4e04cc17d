#include "Platform/Speech/PocketSphinxRecognizerFactory.h"

#include "Platform/Speech/PocketSphinxRecognizer.h"

using namespace Qt::StringLiterals;

QStringList PocketSphinxRecognizerFactory::supportedLocales() const
{
    if (!PocketSphinxRecognizer(PocketSphinxRecognizer::englishModel()).isAvailable())
        return {};
    return {u"en-US"_s};
}

std::unique_ptr<SpeechRecognizer> PocketSphinxRecognizerFactory::create(const QString &localeIdentifier) const
{
    if (localeIdentifier.compare(u"en-US"_s, Qt::CaseInsensitive) != 0)
        return nullptr;
    return std::make_unique<PocketSphinxRecognizer>(PocketSphinxRecognizer::englishModel());
}
