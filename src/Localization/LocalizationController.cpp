/*
 * Turns a language choice into three things that must agree: the controller's own locale, the
 * process-wide string locale and the installed translation catalogues. A choice is first resolved
 * to an identifier such as "de", taken from the choice itself or from matching the system
 * languages; apply() then carries it through in a fixed order and signals the change. The string
 * locale sits behind a mutex because other threads read it, while the controller's own members
 * have no lock.
 */
#include "Localization/LocalizationController.h"

#include "Localization/LocalizationLogging.h"
#include "Core/SettingsStore.h"

#include <QCoreApplication>
#include <QMutex>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace
{
// The locale of translated texts, shared with threads that format outside a view.
struct LocalizationLocaleStore {
    QMutex mutex;
    QLocale locale{u"en"_s};

    static LocalizationLocaleStore &instance()
    {
        // Built once on the first call, even when several threads arrive together.
        static LocalizationLocaleStore store;
        return store;
    }
    QLocale current()
    {
        // The returned copy is made while the lock is still held.
        QMutexLocker lock(&mutex);
        return locale;
    }
    void set(const QLocale &value)
    {
        QMutexLocker lock(&mutex);
        locale = value;
    }
};

// The shipped localization that serves a system language, if any.
QString shippedLocalizationFor(const QString &systemLanguage)
{
    const QLocale wanted(systemLanguage);
    // QLocale turns a name it cannot parse into the C locale, which gives no language to match.
    if (wanted.language() == QLocale::C || wanted.language() == QLocale::AnyLanguage)
        return {};
    for (const InterfaceLanguage &language : InterfaceLanguage::allCases()) {
        const QString identifier = language.localizationCode();
        // Only the language counts, not the territory: "de-AT" is served by a shipped "de".
        if (wanted.language() != QLocale(identifier).language())
            continue;
        // Only simplified Chinese is shipped.
        if (wanted.language() == QLocale::Chinese && wanted.script() == QLocale::TraditionalChineseScript)
            continue;
        return identifier;
    }
    return {};
}
}

LocalizationController::LocalizationController(SettingsStore &settings, const QStringList &systemLanguages,
                                               const QString &translationsFolder, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_systemLanguages(systemLanguages)
    , m_translationsFolder(translationsFolder)
{
    apply(localizationIdentifier(InterfaceLanguage::current(m_settings), m_systemLanguages));
}

LocalizationController::~LocalizationController()
{
    // Withdrawn while still alive, because the application holds plain pointers to the
    // translators.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    if (m_englishPlurals)
        QCoreApplication::removeTranslator(m_englishPlurals.get());
}

QLocale LocalizationController::stringLocale()
{
    return LocalizationLocaleStore::instance().current();
}

QString LocalizationController::localizationIdentifier(const std::optional<InterfaceLanguage> &language,
                                                       const QStringList &systemLanguages)
{
    if (language)
        return language->localizationCode();
    // With "zh-TW" then "de-AT", and "de" shipped, the first yields nothing and the result is
    // "de".
    for (const QString &systemLanguage : systemLanguages) {
        const QString identifier = shippedLocalizationFor(systemLanguage);
        if (!identifier.isEmpty())
            return identifier;
    }
    return u"en"_s;
}

void LocalizationController::select(const std::optional<InterfaceLanguage> &language)
{
    // Stored before apply(), whose signal makes pickers read selectedLanguage() back from the
    // settings.
    InterfaceLanguage::setCurrent(language, m_settings);
    apply(localizationIdentifier(language, m_systemLanguages));
}

void LocalizationController::selectLanguage(const QString &rawValue)
{
    select(InterfaceLanguage::fromRawValue(rawValue));
}

QString LocalizationController::selectedLanguage() const
{
    const auto language = InterfaceLanguage::current(m_settings);
    return language ? language->rawValue() : QString();
}

void LocalizationController::apply(const QString &identifier)
{
    m_identifier = identifier;
    m_locale = QLocale(identifier);
    // Set before the catalogues change, since installing one sends a LanguageChange event at once
    // and its handlers may format texts.
    LocalizationLocaleStore::instance().set(m_locale);
    installTranslations(identifier);
    Q_EMIT localeChanged();
}

void LocalizationController::installTranslations(const QString &identifier)
{
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    // English texts are the keys themselves; English's own catalogue holds only the singular forms
    // of the counts. It stays installed beneath every other language, so a count that language
    // has not translated yet still reads "1 snippet".
    if (!m_englishPlurals) {
        // Qt searches the translator installed last first, so this one has to go in before the
        // chosen language's.
        m_englishPlurals = load(u"en"_s);
        if (m_englishPlurals)
            QCoreApplication::installTranslator(m_englishPlurals.get());
    }
    // After a switch from "de" only the plural catalogue remains, which is all English needs.
    if (identifier == u"en"_s)
        return;
    auto translator = load(identifier);
    if (translator && QCoreApplication::installTranslator(translator.get()))
        m_translator = std::move(translator);
}

std::unique_ptr<QTranslator> LocalizationController::load(const QString &identifier) const
{
    auto translator = std::make_unique<QTranslator>();
    QString fileName = u"nolvar_"_s + identifier;
    // "zh-Hans" becomes "nolvar_zh_Hans", to which load() adds ".qm".
    fileName.replace(u'-', u'_');
    if (!translator->load(fileName, m_translationsFolder)) {
        qCInfo(lcLocalization) << "no translations for" << identifier << "; texts stay in English";
        return nullptr;
    }
    return translator;
}
