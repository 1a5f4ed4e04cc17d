#include "Localization/InterfaceLanguage.h"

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

// An override of the interface languages kept in our own settings; the choice above replaces it.
constexpr char languagesOverrideKey[] = "AppleLanguages";
}

QList<InterfaceLanguage> InterfaceLanguage::allCases()
{
    QList<InterfaceLanguage> all;
    for (int code = English; code <= Chinese; ++code)
        all.append(InterfaceLanguage(Code(code)));
    return all;
}

std::optional<InterfaceLanguage> InterfaceLanguage::fromRawValue(const QString &rawValue)
{
    for (const InterfaceLanguage &language : allCases()) {
        if (language.rawValue() == rawValue)
            return language;
    }
    return std::nullopt;
}

std::optional<InterfaceLanguage> InterfaceLanguage::current(const SettingsStore &settings)
{
    return fromRawValue(settings.string(QString::fromLatin1(settingsKey)));
}

void InterfaceLanguage::setCurrent(const std::optional<InterfaceLanguage> &language, SettingsStore &settings)
{
    if (language)
        settings.setValue(QString::fromLatin1(settingsKey), language->rawValue());
    else
        settings.remove(QString::fromLatin1(settingsKey));
    settings.remove(QString::fromLatin1(languagesOverrideKey));
    settings.sync();
}

QString InterfaceLanguage::rawValue() const
{
    return QString::fromLatin1(languageTable[m_code].rawValue);
}

QString InterfaceLanguage::nativeName() const
{
    return QString::fromUtf8(languageTable[m_code].nativeName);
}

QString InterfaceLanguage::appleLanguageCode() const
{
    return QString::fromLatin1(languageTable[m_code].identifier);
}
