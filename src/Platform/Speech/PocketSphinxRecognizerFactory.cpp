/*
 * Offers a single US English recogniser, listed only while its model files are found on disk, and
 * gathers the phones its dictionary uses.
 */
#include "Platform/Speech/PocketSphinxRecognizerFactory.h"

#include "Platform/Speech/PocketSphinxRecognizer.h"

#include <QFile>

#include <mutex>

using namespace Qt::StringLiterals;

QStringList PocketSphinxRecognizerFactory::supportedLocales() const
{
    if (!PocketSphinxRecognizer(PocketSphinxRecognizer::englishModel()).isAvailable())
        return {};
    return {u"en-US"_s};
}

std::unique_ptr<SpeechRecognizer> PocketSphinxRecognizerFactory::create(const QString &localeIdentifier) const
{
    // Only case is ignored: "EN-us" matches, while "en" and "en_US" give null.
    if (localeIdentifier.compare(u"en-US"_s, Qt::CaseInsensitive) != 0)
        return nullptr;
    // Made without checking the files; isAvailable() tells whether they are there.
    return std::make_unique<PocketSphinxRecognizer>(PocketSphinxRecognizer::englishModel());
}

QSet<QString> PocketSphinxRecognizerFactory::supportedPhones(const QString &localeIdentifier) const
{
    if (localeIdentifier.compare(u"en-US"_s, Qt::CaseInsensitive) != 0)
        return {};
    // The phones the dictionary spells its words with are the ones the acoustic model was trained
    // on; read once, the dictionary is large.
    static std::once_flag once;
    static QSet<QString> phones;
    // Concurrent first callers wait here until the set is filled; afterwards it is only read, so
    // copying it out needs no lock.
    std::call_once(once, [] {
        QFile dictionary(PocketSphinxRecognizer::englishModel().dictionary);
        if (!dictionary.open(QIODevice::ReadOnly))
            return;
        while (!dictionary.atEnd()) {
            const QList<QByteArray> fields = dictionary.readLine().simplified().split(' ');
            // Field 0 is the word itself: "cat K AE T" adds K, AE and T, and a blank line nothing.
            for (qsizetype i = 1; i < fields.size(); ++i)
                phones.insert(QString::fromLatin1(fields[i]));
        }
    });
    return phones;
}
