/*
 * Offers the interface languages as chooser rows and hands a pick to the localization controller.
 * An empty optional stands for following the system throughout: it marks the first row, gives the
 * row's trailing text and is what gets passed on when that row is chosen. Nothing is stored here;
 * the controller's localeChanged, forwarded as languageChanged, makes both properties read again.
 */
#include "Companion/Settings/Panes/InterfaceLanguageModel.h"

#include "Companion/Shared/CompanionServices.h"
#include "Localization/InterfaceLanguage.h"
#include "Localization/LocalizationController.h"

using namespace Qt::StringLiterals;

namespace
{
// No controller and a selected language that matches no known case both come out empty, so the
// chooser then shows the system row as the one in force.
std::optional<InterfaceLanguage> chosen(const LocalizationController *localization)
{
    return localization ? InterfaceLanguage::fromRawValue(localization->selectedLanguage()) : std::nullopt;
}
}

InterfaceLanguageModel::InterfaceLanguageModel(QObject *parent)
    : InterfaceLanguageModel(CompanionServices::localization(), parent)
{
}

InterfaceLanguageModel::InterfaceLanguageModel(LocalizationController *localization, QObject *parent)
    : QObject(parent)
    , m_localization(localization)
{
    if (m_localization)
        connect(m_localization, &LocalizationController::localeChanged, this, &InterfaceLanguageModel::languageChanged);
}

QString InterfaceLanguageModel::trailing() const
{
    const auto current = chosen(m_localization);
    return current ? current->nativeName() : tr("Match system");
}

QVariantList InterfaceLanguageModel::options() const
{
    const auto current = chosen(m_localization);
    QVariantList rows{QVariantMap{{u"raw"_s, QString()},
                                  {u"title"_s, tr("Match system")},
                                  {u"subtitle"_s, tr("Follows your system’s preferred language")},
                                  {u"selected"_s, !current.has_value()}}};
    for (const InterfaceLanguage &language : InterfaceLanguage::allCases()) {
        // An empty optional equals no language, so while the system is followed none of these rows
        // is marked, and with a language chosen its own row is marked instead of the first.
        rows.append(QVariantMap{{u"raw"_s, language.rawValue()},
                                {u"title"_s, language.nativeName()},
                                {u"subtitle"_s, QString()},
                                {u"selected"_s, current == language}});
    }
    return rows;
}

bool InterfaceLanguageModel::choose(const QString &raw)
{
    if (!m_localization)
        return false;
    const auto language = InterfaceLanguage::fromRawValue(raw);
    // An unknown code is no choice at all, never a way to store it.
    if (!raw.isEmpty() && !language)
        return false;
    // Two empty optionals compare equal, so picking the system row while the system is already
    // followed also ends here with false.
    if (language == chosen(m_localization))
        return false;
    m_localization->select(language);
    return true;
}
