/*
 * Writes a phrase file and a pronunciation file for a set of wake phrases and hands back their
 * paths. `configuration()` normalises the phrases, builds a key from them and the locale, and
 * looks in turn at the configurations held in memory, the failed keys and the files on disk before
 * `prepare()` writes new ones. The static helpers are pure functions of their arguments, and the
 * key depends on their exact output: changing the normalisation or the hash leaves earlier files
 * unused.
 */
#include "Voice/Listening/WakeWord/WakeWordLanguageModelService.h"

#include "Core/EventLog.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace
{
// The layout of the prepared files; a new layout gives new keys.
const QString kDataVersion = u"3"_s;
// Counted in UTF-16 units after trimming; a phrase of exactly 64 is still kept.
constexpr qsizetype kMaximumPhraseLength = 64;
// How strongly each phrase is favoured.
constexpr int kPhraseCount = 80;

// X-SAMPA symbols and the phone of the US English model that sounds like each.
const QHash<QString, QString> &xsampaToPhone()
{
    // Lookup is case-sensitive, as X-SAMPA is: `t` gives T but `T` gives TH. Several symbols may
    // share a phone, such as `@U` and `oU`, which both give OW.
    static const QHash<QString, QString> table{
        {u"p"_s, u"P"_s},    {u"b"_s, u"B"_s},    {u"t"_s, u"T"_s},    {u"d"_s, u"D"_s},    {u"k"_s, u"K"_s},
        {u"g"_s, u"G"_s},    {u"f"_s, u"F"_s},    {u"v"_s, u"V"_s},    {u"T"_s, u"TH"_s},   {u"D"_s, u"DH"_s},
        {u"s"_s, u"S"_s},    {u"z"_s, u"Z"_s},    {u"S"_s, u"SH"_s},   {u"Z"_s, u"ZH"_s},   {u"h"_s, u"HH"_s},
        {u"tS"_s, u"CH"_s},  {u"dZ"_s, u"JH"_s},  {u"m"_s, u"M"_s},    {u"n"_s, u"N"_s},    {u"N"_s, u"NG"_s},
        {u"l"_s, u"L"_s},    {u"r"_s, u"R"_s},    {u"r\\"_s, u"R"_s},  {u"w"_s, u"W"_s},    {u"j"_s, u"Y"_s},
        {u"i"_s, u"IY"_s},   {u"i:"_s, u"IY"_s},  {u"I"_s, u"IH"_s},   {u"eI"_s, u"EY"_s},  {u"E"_s, u"EH"_s},
        {u"{"_s, u"AE"_s},   {u"A"_s, u"AA"_s},   {u"A:"_s, u"AA"_s},  {u"Q"_s, u"AA"_s},   {u"O"_s, u"AO"_s},
        {u"O:"_s, u"AO"_s},  {u"oU"_s, u"OW"_s},  {u"@U"_s, u"OW"_s},  {u"U"_s, u"UH"_s},   {u"u"_s, u"UW"_s},
        {u"u:"_s, u"UW"_s},  {u"V"_s, u"AH"_s},   {u"@"_s, u"AH"_s},   {u"3`"_s, u"ER"_s},  {u"@`"_s, u"ER"_s},
        {u"3:"_s, u"ER"_s},  {u"aI"_s, u"AY"_s},  {u"aU"_s, u"AW"_s},  {u"OI"_s, u"OY"_s},
    };
    return table;
}

// `QSaveFile` puts the text in place only on `commit()`, so a failed write leaves no partial file
// under `path`. `configuration()` relies on this, as it takes an existing file to be complete.
bool writeText(const QString &path, const QString &text, QString &error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}
}

WakeWordLanguageModelService::WakeWordLanguageModelService(QString directory, SupportedPhones supportedPhones,
                                                           EventLog *log)
    : m_directory(std::move(directory))
    , m_supportedPhones(std::move(supportedPhones))
    , m_log(log)
{
}

// Sorting makes the key independent of the caller's order: " Beta", "alpha" and "beta" give
// "alpha", "beta" in any order.
QStringList WakeWordLanguageModelService::normalizedPhrases(const QStringList &phrases)
{
    QStringList kept;
    for (const QString &phrase : phrases) {
        const QString normal = phrase.trimmed().toLower();
        if (normal.isEmpty() || normal.size() > kMaximumPhraseLength || kept.contains(normal))
            continue;
        kept.append(normal);
    }
    kept.sort();
    return kept;
}

// The separator keeps the parts apart, so "ab", "c" and "a", "bc" hash differently. The product
// wraps modulo 2^64, as the hash requires.
QString WakeWordLanguageModelService::fingerprint(const QStringList &parts)
{
    quint64 hash = 0xcbf29ce484222325ULL;
    for (const char byte : parts.join(QChar(0x1F)).toUtf8()) {
        // `char` may be signed: without the cast to `quint8`, a byte such as 0xC3 would be
        // sign-extended and flip the upper bits of the hash too.
        hash ^= quint64(quint8(byte));
        hash *= 0x100000001b3ULL;
    }
    return QString::number(hash, 16);
}

QString WakeWordLanguageModelService::localeKey(const QString &localeIdentifier)
{
    return QString(localeIdentifier).replace(u'_', u'-').toLower();
}

QList<WakeWordLanguageModelService::PronunciationEntry> WakeWordLanguageModelService::pronunciations(
    const QString &localeIdentifier)
{
    Q_UNUSED(localeIdentifier)
    // Only English has a model here: every locale gets the English ways of saying the name, and a
    // model without those phones keeps none of them.
    return {{u"nolvar"_s,
             {u"n \"oU l v A r"_s, u"n \"oU l v @`"_s, u"n \"A l v A r"_s, u"n \"Q l v A r"_s, u"n \"O l v A r"_s,
              u"n \"oU l v 3`"_s, u"n \"A l v @`"_s, u"n oU l v \"A r"_s, u"n \"oU l v Q r"_s, u"n \"@U l v A:"_s,
              u"n \"oU l v E r"_s}}};
}

// One symbol that is unknown or unsupported rejects the whole pronunciation, since leaving it out
// would describe another word. For example, n "oU l v @` becomes N OW L V ER. The stress mark is
// dropped, so variants that differ only in stress come out the same.
std::optional<QStringList> WakeWordLanguageModelService::modelPhones(const QString &xsampa,
                                                                    const QSet<QString> &supported)
{
    QStringList phones;
    for (QString symbol : xsampa.split(u' ', Qt::SkipEmptyParts)) {
        if (symbol.startsWith(u'"'))
            symbol.remove(0, 1);
        const auto phone = xsampaToPhone().constFind(symbol);
        if (phone == xsampaToPhone().cend() || !supported.contains(*phone))
            return std::nullopt;
        phones.append(*phone);
    }
    if (phones.isEmpty())
        return std::nullopt;
    return phones;
}

std::optional<SpeechLanguageModelConfiguration> WakeWordLanguageModelService::configuration(
    const QString &localeIdentifier, const QStringList &brandWakeWords)
{
    const QStringList phrases = normalizedPhrases(brandWakeWords);
    if (phrases.isEmpty())
        return std::nullopt;
    const QString locale = localeKey(localeIdentifier);
    // The locale stands in front in readable form, giving file names such as wake-en-us-, the hash
    // and .lm. The data version goes into the hash, so raising it makes all earlier files miss.
    const QString key = locale + u'-' + fingerprint(QStringList{kDataVersion, locale} + phrases);
    if (const auto cached = m_configurations.constFind(key); cached != m_configurations.cend())
        return *cached;
    // Checked before the disk, so files that appear after a failure are not noticed until the next
    // launch.
    if (m_failedKeys.contains(key))
        return std::nullopt;

    const QDir folder(m_directory);
    const SpeechLanguageModelConfiguration files{folder.filePath(u"wake-"_s + key + u".lm"_s),
                                                 folder.filePath(u"wake-"_s + key + u".vocab"_s)};
    QString error;
    // Both files must exist; their contents are not read. This is how files from an earlier launch
    // are reused without asking for the supported phones.
    if (QFileInfo::exists(files.languageModel) && QFileInfo::exists(files.vocabulary)) {
        m_configurations.insert(key, files);
        return files;
    }
    if (prepare(localeIdentifier, phrases, files, error)) {
        m_configurations.insert(key, files);
        return files;
    }
    // Remembering the key also limits the log to one entry per failure, because later calls return
    // above.
    m_failedKeys.insert(key);
    if (m_log) {
        m_log->log(EventKind::error, u"Wake custom LM prepare failed"_s, QString(),
                   {{u"step"_s, u"wake_lm_prepare_failed"_s},
                    {u"locale"_s, locale},
                    {u"error"_s, u"nolvar.wakeWordLanguageModel#1"_s},
                    {u"detail"_s, error.left(120)}});
    }
    return std::nullopt;
}

// The phones are asked for with the locale as the caller spelled it, not the normalised key. An
// empty set stops the work before the directory is made.
bool WakeWordLanguageModelService::prepare(const QString &localeIdentifier, const QStringList &phrases,
                                           const SpeechLanguageModelConfiguration &files, QString &error) const
{
    const QSet<QString> supported = m_supportedPhones ? m_supportedPhones(localeIdentifier) : QSet<QString>();
    if (supported.isEmpty()) {
        error = u"no speech model for locale %1"_s.arg(localeIdentifier);
        return false;
    }
    if (!QDir().mkpath(m_directory)) {
        error = u"cannot create %1"_s.arg(m_directory);
        return false;
    }
    QString vocabulary;
    for (const PronunciationEntry &entry : pronunciations(localeIdentifier)) {
        for (const QString &pronunciation : entry.phonemes) {
            // Pronunciations the model cannot spell are skipped. If none fits, the vocabulary file
            // is written empty and preparation still succeeds with the phrases alone.
            if (const auto phones = modelPhones(pronunciation, supported))
                vocabulary += entry.grapheme + u' ' + phones->join(u' ') + u'\n';
        }
    }
    QString model;
    // One line per phrase, the phrase and its count parted by a tab.
    for (const QString &phrase : phrases)
        model += phrase + u'\t' + QString::number(kPhraseCount) + u'\n';
    // The language model is written last: a vocabulary without it is prepared again next time.
    return writeText(files.vocabulary, vocabulary, error) && writeText(files.languageModel, model, error);
}
