/*
 * Keeps an ordered list of language codes in memory and mirrors it to the settings as a JSON
 * array. Incoming codes go through normalise before they are compared or stored, so "en-US" and
 * "EN" mean the same entry. The mutators build a changed copy of the list and hand it to publish,
 * which updates the member, saves and signals. The constructor loads the stored list first and
 * seeds it from the system languages only if nothing came back. Names for display come from ICU,
 * with the catalogue as fallback.
 */
#include "Voice/Shared/SpokenLanguagesService.h"

#include "Core/SettingsStore.h"
#include "Voice/Shared/ContextSettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <array>

using namespace Qt::StringLiterals;

namespace
{
constexpr std::array<SpokenLanguagesService::CatalogueEntry, 28> entries{{
    {"en"_L1, "English"_L1, u"English"},
    {"ru"_L1, "Russian"_L1, u"Русский"},
    {"uk"_L1, "Ukrainian"_L1, u"Українська"},
    {"de"_L1, "German"_L1, u"Deutsch"},
    {"fr"_L1, "French"_L1, u"Français"},
    {"es"_L1, "Spanish"_L1, u"Español"},
    {"it"_L1, "Italian"_L1, u"Italiano"},
    {"pt"_L1, "Portuguese"_L1, u"Português"},
    {"nl"_L1, "Dutch"_L1, u"Nederlands"},
    {"pl"_L1, "Polish"_L1, u"Polski"},
    {"tr"_L1, "Turkish"_L1, u"Türkçe"},
    {"sv"_L1, "Swedish"_L1, u"Svenska"},
    {"da"_L1, "Danish"_L1, u"Dansk"},
    {"no"_L1, "Norwegian"_L1, u"Norsk"},
    {"fi"_L1, "Finnish"_L1, u"Suomi"},
    {"cs"_L1, "Czech"_L1, u"Čeština"},
    {"hu"_L1, "Hungarian"_L1, u"Magyar"},
    {"ro"_L1, "Romanian"_L1, u"Română"},
    {"el"_L1, "Greek"_L1, u"Ελληνικά"},
    {"he"_L1, "Hebrew"_L1, u"עברית"},
    {"ar"_L1, "Arabic"_L1, u"العربية"},
    {"hi"_L1, "Hindi"_L1, u"हिन्दी"},
    {"th"_L1, "Thai"_L1, u"ไทย"},
    {"vi"_L1, "Vietnamese"_L1, u"Tiếng Việt"},
    {"id"_L1, "Indonesian"_L1, u"Bahasa Indonesia"},
    {"ja"_L1, "Japanese"_L1, u"日本語"},
    {"ko"_L1, "Korean"_L1, u"한국어"},
    {"zh"_L1, "Chinese"_L1, u"中文"},
}};

// Expects a lower-case primary subtag, since the comparisons are exact; normalise lowers the case
// before calling.
QString aliasOf(const QString &code)
{
    if (code == u"nb"_s || code == u"nn"_s)
        return u"no"_s;
    if (code == u"iw"_s)
        return u"he"_s;
    if (code == u"in"_s)
        return u"id"_s;
    return code;
}

// The name of a language in the interface locale, as ICU's locale data has it.
QString localisedLanguageName(const QString &code)
{
    // ICU answers with the code itself when it knows no name for it, which is why displayName
    // compares the result with the code.
    const icu::Locale language(code.toLatin1().constData());
    const icu::Locale interface(QLocale().name().toLatin1().constData());
    icu::UnicodeString name;
    language.getDisplayLanguage(interface, name);
    // Both string types hold UTF-16, so the units are copied as they are while `name` still owns
    // the buffer.
    return QString(reinterpret_cast<const QChar *>(name.getBuffer()), name.length());
}

// Normalises every code, drops the empty ones and the repeats, keeping the first occurrence.
QStringList normalisedUnique(const QStringList &codes)
{
    QStringList result;
    for (const QString &code : codes) {
        const QString normalised = SpokenLanguagesService::normalise(code);
        if (!normalised.isEmpty() && !result.contains(normalised))
            result.append(normalised);
    }
    return result;
}
}

std::span<const SpokenLanguagesService::CatalogueEntry> SpokenLanguagesService::catalogue()
{
    return entries;
}

// m_languages is initialised by load(), which reads m_settings, so m_settings must stay declared
// before it. A languagesChanged from the seeding goes out before anyone can connect to this
// object.
SpokenLanguagesService::SpokenLanguagesService(SettingsStore &settings, std::function<QStringList()> systemLanguages,
                                               QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_systemLanguages(std::move(systemLanguages))
    , m_languages(load())
{
    seedFromSystemIfEmpty();
}

std::optional<QString> SpokenLanguagesService::primary() const
{
    if (m_languages.isEmpty())
        return std::nullopt;
    return m_languages.first();
}

bool SpokenLanguagesService::contains(const QString &code) const
{
    return m_languages.contains(normalise(code));
}

void SpokenLanguagesService::add(const QString &code)
{
    const QString normalised = normalise(code);
    if (normalised.isEmpty() || m_languages.contains(normalised))
        return;
    publish(m_languages + QStringList{normalised});
}

// Removing the last language is allowed and saves an empty list, which the next construction seeds
// from the system again.
void SpokenLanguagesService::remove(const QString &code)
{
    const qsizetype index = m_languages.indexOf(normalise(code));
    if (index < 0)
        return;
    QStringList codes = m_languages;
    codes.removeAt(index);
    publish(codes);
}

void SpokenLanguagesService::set(const QStringList &codes)
{
    const QStringList normalised = normalisedUnique(codes);
    if (normalised == m_languages)
        return;
    publish(normalised);
}

// With en, ru, de listed, "de-AT" becomes "de" and the list turns into de, en, ru.
// languagesChanged is then emitted before primaryChosen.
void SpokenLanguagesService::setPrimary(const QString &code)
{
    const QString normalised = normalise(code);
    if (normalised.isEmpty() || !m_languages.contains(normalised))
        return;
    if (m_languages.first() != normalised) {
        QStringList codes = m_languages;
        codes.removeAll(normalised);
        codes.prepend(normalised);
        publish(codes);
    }
    // Stored before the signal, so a slot that reads the setting finds the new choice.
    m_settings.set(ContextSettings::wakeWordPreferredLanguage, normalised);
    Q_EMIT primaryChosen(normalised);
}

void SpokenLanguagesService::moveToFront(const QString &code)
{
    const qsizetype index = m_languages.indexOf(normalise(code));
    // Covers both a code that is not listed (-1) and one that already leads (0).
    if (index <= 0)
        return;
    QStringList codes = m_languages;
    codes.move(index, 0);
    publish(codes);
}

void SpokenLanguagesService::seedFromSystemIfEmpty()
{
    if (!m_languages.isEmpty() || !m_systemLanguages)
        return;
    QStringList seeds;
    for (const QString &code : m_systemLanguages()) {
        const QString normalised = normalise(code);
        if (!normalised.isEmpty())
            seeds.append(normalised);
        // Repeats count towards the two: en-US, en-GB, ru-RU seeds English alone.
        if (seeds.size() == 2)
            break;
    }
    // An empty result is not published, so a later call can try again; set also drops a repeated
    // seed.
    if (!seeds.isEmpty())
        set(seeds);
}

QString SpokenLanguagesService::normalise(const QString &code)
{
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty())
        return {};
    // "NB-no" gives "NB", then "nb", then the alias "no". Text made only of hyphens leaves no
    // pieces and is kept whole instead of reading a missing first element.
    const QStringList pieces = trimmed.split(u'-', Qt::SkipEmptyParts);
    return aliasOf((pieces.isEmpty() ? trimmed : pieces.first()).toLower());
}

QString SpokenLanguagesService::displayName(const QString &code)
{
    const QString normalised = normalise(code);
    const QString localised = localisedLanguageName(normalised);
    if (!localised.isEmpty() && localised != normalised)
        return localised;
    for (const auto &entry : entries) {
        if (entry.code == normalised)
            return QString(entry.name);
    }
    return normalised.toUpper();
}

QStringList SpokenLanguagesService::load() const
{
    const QJsonDocument document = QJsonDocument::fromJson(m_settings.get(ContextSettings::spokenLanguages));
    // Absent or malformed JSON parses to a null document, so it ends here as an empty list.
    if (!document.isArray())
        return {};
    QStringList codes;
    for (const auto &element : document.array()) {
        // One element that is not text discards the whole list, and the constructor then seeds a
        // new one.
        if (!element.isString())
            return {};
        codes.append(element.toString());
    }
    return codes;
}

void SpokenLanguagesService::save(const QStringList &codes)
{
    m_settings.set(ContextSettings::spokenLanguages,
                   QJsonDocument(QJsonArray::fromStringList(codes)).toJson(QJsonDocument::Compact));
}

// Callers check beforehand that something changes, because this saves and signals unconditionally.
// The member and the settings are updated before the signal, so slots see the new list in both.
void SpokenLanguagesService::publish(const QStringList &codes)
{
    m_languages = codes;
    save(codes);
    Q_EMIT languagesChanged();
}
