// The wake phrases as a custom language model per recogniser locale: the phrases to favour and
// how the name is pronounced, spelled in the phones of the locale's model. Prepared files are kept
// under a key made of the locale and the phrase list and reused across launches; a key that
// failed is not tried again in this process.
#pragma once

#include "Platform/Speech/SpeechLanguageModelConfiguration.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class EventLog;

class WakeWordLanguageModelService
{
public:
    // One written form and its pronunciations: X-SAMPA symbols parted by spaces, `"` before the
    // symbol carrying primary stress.
    struct PronunciationEntry {
        QString grapheme;
        QStringList phonemes;
    };

    // The phones the locale's model knows; empty when the locale has no model.
    using SupportedPhones = std::function<QSet<QString>(const QString &localeIdentifier)>;

    // Files go into `directory`, made when missing. `log` may be null.
    WakeWordLanguageModelService(QString directory, SupportedPhones supportedPhones, EventLog *log);

    // Nothing for an empty phrase list or when preparing failed (logged once per key).
    [[nodiscard]] std::optional<SpeechLanguageModelConfiguration> configuration(const QString &localeIdentifier,
                                                                                const QStringList &brandWakeWords);

    // Trimmed and lower-cased, empty, over-long and repeated ones dropped, sorted.
    [[nodiscard]] static QStringList normalizedPhrases(const QStringList &phrases);
    // 64-bit FNV-1a of the UTF-8 of the parts joined by U+001F, in lower-case hex.
    [[nodiscard]] static QString fingerprint(const QStringList &parts);
    // "en_US" and "en-US" both give "en-us".
    [[nodiscard]] static QString localeKey(const QString &localeIdentifier);
    [[nodiscard]] static QList<PronunciationEntry> pronunciations(const QString &localeIdentifier);
    // The model's phones for one X-SAMPA pronunciation; none when a symbol has no phone in `supported`.
    [[nodiscard]] static std::optional<QStringList> modelPhones(const QString &xsampa, const QSet<QString> &supported);

private:
    [[nodiscard]] bool prepare(const QString &localeIdentifier, const QStringList &phrases,
                               const SpeechLanguageModelConfiguration &files, QString &error) const;

    QString m_directory;
    SupportedPhones m_supportedPhones;
    EventLog *m_log;
    QHash<QString, SpeechLanguageModelConfiguration> m_configurations;
    QSet<QString> m_failedKeys;
};
