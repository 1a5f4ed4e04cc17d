/*
 * Maps each language code to its stored value, native name and localization identifier through one
 * table, and keeps the user's choice in the settings. The code is the table index, so lookups from
 * a code are direct, while fromRawValue() searches all languages.
 */
#include "Localization/InterfaceLanguage.h"

#include "Localization/LocalizationSettings.h"
#include "Core/SettingsStore.h"

#include <array>

using namespace Qt::StringLiterals;

namespace
{
struct LanguageRow {
    const char *rawValue;
    const char *nativeName;
    const char *identifier;
};

// Indexed by InterfaceLanguage::Code.
constexpr std::array<LanguageRow, 14> languageTable{{
    {"en", "English", "en"},
    {"ru", "Русский", "ru"},
    {"uk", "Українська", "uk"},
    {"de", "Deutsch", "de"},
    {"fr", "Français", "fr"},
    {"es", "Español", "es"},
    {"pt", "Português", "pt"},
    {"it", "Italiano", "it"},
    {"nl", "Nederlands", "nl"},
    {"pl", "Polski", "pl"},
    {"tr", "Türkçe", "tr"},
    {"ja", "日本語", "ja"},
    {"ko", "한국어", "ko"},
    {"zh", "中文", "zh-Hans"},
}};
}

QList<InterfaceLanguage> InterfaceLanguage::allCases()
{
    QList<InterfaceLanguage> all;
    // Needs the codes to run without gaps from English to Chinese. A language added after Chinese
    // must also become the end of this loop and get its table row at the same position.
    for (int code = English; code <= Chinese; ++code)
        all.append(InterfaceLanguage(Code(code)));
    return all;
}

std::optional<InterfaceLanguage> InterfaceLanguage::fromRawValue(const QString &rawValue)
{
    for (const InterfaceLanguage &language : allCases()) {
        // The match is exact: "zh" gives Chinese, while "zh-Hans" or "EN" gives none.
        if (language.rawValue() == rawValue)
            return language;
    }
    return std::nullopt;
}

std::optional<InterfaceLanguage> InterfaceLanguage::current(const SettingsStore &settings)
{
    return fromRawValue(settings.get(LocalizationSettings::interfaceLanguage));
}

void InterfaceLanguage::setCurrent(const std::optional<InterfaceLanguage> &language, SettingsStore &settings)
{
    if (language)
        settings.set(LocalizationSettings::interfaceLanguage, language->rawValue());
    else
        settings.reset(LocalizationSettings::interfaceLanguage);
    settings.reset(LocalizationSettings::languagesOverride);
    settings.sync();
}

QString InterfaceLanguage::rawValue() const
{
    return QString::fromLatin1(languageTable[m_code].rawValue);
}

QString InterfaceLanguage::nativeName() const
{
    // Native names hold non-Latin scripts, so they are decoded as UTF-8, unlike the two ASCII
    // columns.
    return QString::fromUtf8(languageTable[m_code].nativeName);
}

QString InterfaceLanguage::localizationCode() const
{
    return QString::fromLatin1(languageTable[m_code].identifier);
}
