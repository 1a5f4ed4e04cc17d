// The interface locale: turns the chosen interface language (or the system's languages) into the
// locale every view and every translated text uses, and switches it at once when the user chooses.
#pragma once

#include "Localization/InterfaceLanguage.h"

#include <QLocale>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

class QTranslator;
class SettingsStore;

class LocalizationController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QLocale locale READ locale NOTIFY localeChanged)
    // "en" ... "zh-Hans": the localization identifier behind `locale`.
    Q_PROPERTY(QString localeIdentifier READ localeIdentifier NOTIFY localeChanged)
    // The chosen language's raw value, empty while the interface follows the system.
    Q_PROPERTY(QString selectedLanguage READ selectedLanguage NOTIFY localeChanged)

public:
    // `systemLanguages` are the system's preferred languages, most preferred first; translations
    // are loaded from "nolvar_<identifier>.qm" files in `translationsFolder`. Creating a
    // controller makes its locale the process-wide string locale.
    LocalizationController(SettingsStore &settings, const QStringList &systemLanguages, const QString &translationsFolder,
                           QObject *parent = nullptr);
    ~LocalizationController() override;

    // The interface locale for texts formatted outside a view; safe on any thread. "en" until
    // a controller exists.
    [[nodiscard]] static QLocale stringLocale();

    // The localization identifier for a choice: the language's own, or for no choice the first
    // of the system's languages that we ship, else "en".
    [[nodiscard]] static QString localizationIdentifier(const std::optional<InterfaceLanguage> &language,
                                                        const QStringList &systemLanguages);

    // Stores the choice and switches the interface to it; no choice follows the system.
    void select(const std::optional<InterfaceLanguage> &language);
    // For the pickers: a raw value, or an empty text to follow the system.
    Q_INVOKABLE void selectLanguage(const QString &rawValue);

    [[nodiscard]] QLocale locale() const { return m_locale; }
    [[nodiscard]] QString localeIdentifier() const { return m_identifier; }
    [[nodiscard]] QString selectedLanguage() const;

Q_SIGNALS:
    // Also the moment to retranslate: the new translations are installed before it is emitted.
    void localeChanged();

private:
    void apply(const QString &identifier);
    void installTranslations(const QString &identifier);
    [[nodiscard]] std::unique_ptr<QTranslator> load(const QString &identifier) const;

    SettingsStore &m_settings;
    QStringList m_systemLanguages;
    QString m_translationsFolder;
    std::unique_ptr<QTranslator> m_englishPlurals;
    std::unique_ptr<QTranslator> m_translator;
    QString m_identifier;
    QLocale m_locale;
};
