// The fourteen interface languages the user can choose from, and the setting that keeps the choice.
#pragma once

#include <QList>
#include <QString>

#include <optional>

class SettingsStore;

class InterfaceLanguage
{
public:
    // In the order the pickers list them.
    enum Code { English, Russian, Ukrainian, German, French, Spanish, Portuguese, Italian, Dutch, Polish, Turkish, Japanese, Korean, Chinese };


    constexpr InterfaceLanguage(Code code)
        : m_code(code)
    {
    }

    [[nodiscard]] static QList<InterfaceLanguage> allCases();
    // The language whose raw value is exactly `rawValue`.
    [[nodiscard]] static std::optional<InterfaceLanguage> fromRawValue(const QString &rawValue);

    // The stored choice; an absent, empty or unknown value means the interface follows the system.
    [[nodiscard]] static std::optional<InterfaceLanguage> current(const SettingsStore &settings);
    // Stores the choice (no choice removes the key) and drops any language override kept in our
    // own settings, so the choice alone decides.
    static void setCurrent(const std::optional<InterfaceLanguage> &language, SettingsStore &settings);

    [[nodiscard]] Code code() const { return m_code; }
    // "en", "ru" ... "zh": also the identifier stored in the settings.
    [[nodiscard]] QString rawValue() const;
    // The language's name in its own script.
    [[nodiscard]] QString nativeName() const;
    // The localization identifier: the raw value, except "zh-Hans" for Chinese.
    [[nodiscard]] QString localizationCode() const;

    bool operator==(const InterfaceLanguage &other) const = default;

private:
    Code m_code;
};
