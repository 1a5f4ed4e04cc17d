/*
 * Keeps an ordered list of picked language codes and writes it out on Continue. The list is filled
 * once in appeared, changed by toggle and read by filteredLanguages, which builds the grid's rows
 * from the catalogue at each call. Order carries meaning throughout: the first code is the primary
 * language. Nothing the user picks reaches the service or the profile before persistAndAdvance.
 */
#include "Onboarding/Steps/LanguageStepModel.h"

#include "Core/Clock.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Models/UserProfile.h"
#include "Onboarding/OnboardingEnvironment.h"
#include "Onboarding/OnboardingViewModel.h"
#include "Onboarding/Steps/StepChoiceSaver.h"
#include "Voice/Shared/SpokenLanguagesService.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

LanguageStepModel::LanguageStepModel(QObject *parent)
    : LanguageStepModel(nullptr, parent)
{
}

LanguageStepModel::LanguageStepModel(OnboardingEnvironment &environment, OnboardingViewModel &vm, QObject *parent)
    : LanguageStepModel(&environment, parent)
{
    setVm(&vm);
}

LanguageStepModel::LanguageStepModel(OnboardingEnvironment *environment, QObject *parent)
    : OnboardingStepModel(environment, parent)
    , m_saver(new StepChoiceSaver(u"onboarding_language"_s, this))
{
    connect(m_saver, &StepChoiceSaver::errorChanged, this, &LanguageStepModel::saveErrorChanged);
}

void LanguageStepModel::setSearch(const QString &search)
{
    if (search == m_search)
        return;
    m_search = search;
    Q_EMIT searchChanged();
    // The rows depend on the search as well as on the picks, so their property has to be announced
    // too.
    Q_EMIT languagesChanged();
}

QString LanguageStepModel::saveError() const
{
    return m_saver->error();
}

bool LanguageStepModel::isOffered(const QString &code)
{
    for (const auto &entry : SpokenLanguagesService::catalogue()) {
        if (entry.code == code)
            return true;
    }
    return false;
}

QVariantList LanguageStepModel::filteredLanguages() const
{
    // Case folded in the user's locale; accents stay apart ("espanol" does not find Español). A
    // language is found by its own name, its English name, its name in the interface's language
    // or its code.
    const QLocale locale;
    // An empty search keeps the whole catalogue, since each name contains the empty string. Blanks
    // are not trimmed and count as part of the search.
    const QString needle = locale.toLower(m_search);
    QVariantList result;
    for (const auto &entry : SpokenLanguagesService::catalogue()) {
        const QString code(entry.code);
        const QString label = entry.native.toString();
        const QStringList names{label, entry.name.toString(), SpokenLanguagesService::displayName(code), code};
        const bool found = std::any_of(names.cbegin(), names.cend(),
                                       [&](const QString &name) { return locale.toLower(name).contains(needle); });
        if (!found)
            continue;
        result.append(QVariantMap{{u"id"_s, code},
                                  {u"label"_s, label},
                                  {u"isSelected"_s, m_selected.contains(code)},
                                  {u"isPrimary"_s, !m_selected.isEmpty() && m_selected.constFirst() == code}});
    }
    return result;
}

void LanguageStepModel::appeared()
{
    // Picks already made win, so coming back to the step keeps them and their order instead of
    // reading the stored list again.
    if (!m_selected.isEmpty() || !environment())
        return;
    SpokenLanguagesService &service = environment()->services().languages;
    if (!(vm() && vm()->isPreview()))
        service.seedFromSystemIfEmpty();
    QStringList picks;
    for (const QString &code : service.languages()) {
        if (isOffered(code))
            picks.append(code);
    }
    // A stored list of "xx" and "de", with "xx" not in the catalogue, gives the pick "de"; "xx"
    // alone gives "en". The dropped code is not lost: persistAndAdvance reads the service's list
    // again.
    m_selected = picks.isEmpty() ? QStringList{u"en"_s} : picks;
    Q_EMIT languagesChanged();
}

void LanguageStepModel::toggle(const QString &code)
{
    if (!isOffered(code))
        return;
    if (m_selected.contains(code)) {
        // Once filled, the list never runs empty, so there is a primary language to show and to
        // save.
        if (m_selected.size() < 2)
            return;
        m_selected.removeAll(code);
    } else {
        // A language picked again goes to the end. From "de", "en", dropping "de" makes "en"
        // primary, and picking "de" once more leaves it second.
        m_selected.append(code);
    }
    Q_EMIT languagesChanged();
}

void LanguageStepModel::persistAndAdvance()
{
    if (m_selected.isEmpty() || !vm())
        return;
    if (!hasRealOnboarding()) {
        vm()->advance();
        return;
    }
    const auto &services = environment()->services();
    SpokenLanguagesService &service = services.languages;
    // Languages listed from elsewhere that the grid never shows stay, behind the picks.
    QStringList list = m_selected;
    for (const QString &code : service.languages()) {
        // With the picks "de", "en" and a service list of "en", "xx", "fr", where only "xx" is not
        // offered, the result is "de", "en", "xx": "fr" could have been picked and was not, so it
        // goes.
        if (!isOffered(code) && !m_selected.contains(code))
            list.append(code);
    }
    ModelContext &context = services.store.mainContext();
    const QDateTime now = services.clock.now();
    const auto profile = StepChoiceSaver::profileForWriting(context, now);
    profile->setEnabledLanguages(list);
    profile->setUpdatedAt(now);
    // The service takes the list before the save is tried. If the save does not allow moving on,
    // the step stays and Continue can run again: the list is rebuilt from the picks, so nothing is
    // doubled.
    service.set(list);
    service.setPrimary(m_selected.constFirst());
    if (m_saver->saveAndMayMoveOn(context, &services.eventLog))
        vm()->advance();
}
