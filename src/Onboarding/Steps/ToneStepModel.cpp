/*
 * Offers the seeded tones, shows the stored choice and writes a new one back. Loading looks at the
 * presets first and then at the profile; persistAndAdvance changes both in one context, so a
 * single save covers them. setSelectedTone lets only seeded keys through, and the code that makes
 * a missing preset relies on that. StepChoiceSaver does the save and decides whether the page may
 * move on.
 */
#include "Onboarding/Steps/ToneStepModel.h"

#include "Apps/Services/TonePresetLocalization.h"
#include "Core/Clock.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Models/TonePreset.h"
#include "Models/UserProfile.h"
#include "Onboarding/OnboardingEnvironment.h"
#include "Onboarding/OnboardingViewModel.h"
#include "Onboarding/Steps/StepChoiceSaver.h"

using namespace Qt::StringLiterals;

ToneStepModel::ToneStepModel(QObject *parent)
    : ToneStepModel(nullptr, parent)
{
}

ToneStepModel::ToneStepModel(OnboardingEnvironment &environment, OnboardingViewModel &vm, QObject *parent)
    : ToneStepModel(&environment, parent)
{
    setVm(&vm);
}

ToneStepModel::ToneStepModel(OnboardingEnvironment *environment, QObject *parent)
    : OnboardingStepModel(environment, parent)
    , m_saver(new StepChoiceSaver(u"onboarding_tone"_s, this))
{
    connect(m_saver, &StepChoiceSaver::errorChanged, this, &ToneStepModel::saveErrorChanged);
}

bool ToneStepModel::isTone(const QString &key)
{
    // A key is known when its rank lies inside the seed list: with five seeds, ranks 0 to 4 pass
    // and 5 does not.
    return TonePresetLocalization::seedRank(key) < TonePresetLocalization::seeds().size();
}

void ToneStepModel::setSelectedTone(const QString &tone)
{
    if (tone == m_selectedTone || !isTone(tone))
        return;
    m_selectedTone = tone;
    Q_EMIT selectedToneChanged();
}

QVariantList ToneStepModel::tones()
{
    QVariantList result;
    for (const auto &seed : TonePresetLocalization::seeds()) {
        result.append(QVariantMap{{u"id"_s, seed.keyRaw},
                                  {u"label"_s, TonePresetLocalization::displayName(seed.keyRaw, seed.displayName)},
                                  {u"caption"_s, TonePresetLocalization::caption(seed.keyRaw, seed.caption)}});
    }
    return result;
}

QString ToneStepModel::saveError() const
{
    return m_saver->error();
}

void ToneStepModel::loadSelectedTone()
{
    if (!environment())
        return;
    ModelContext &context = environment()->services().store.mainContext();
    for (const auto &preset : context.fetch<TonePreset>()) {
        // A selected preset whose key is not seeded is passed over and the search goes on; the
        // first match in fetch order wins.
        if (preset->isSelected() && isTone(preset->keyRaw())) {
            setSelectedTone(preset->keyRaw());
            return;
        }
    }
    const auto profiles = context.fetch<UserProfile>();
    if (!profiles.isEmpty() && isTone(profiles.constFirst()->preferredMessagingTone())) {
        setSelectedTone(profiles.constFirst()->preferredMessagingTone());
        return;
    }
    // This also replaces a pick that was made but never stored.
    setSelectedTone(QString::fromLatin1(defaultTone));
}

void ToneStepModel::persistAndAdvance()
{
    if (!vm())
        return;
    // Outside a real onboarding the store is left alone; a preview hands its choice to the view
    // model instead.
    if (!hasRealOnboarding()) {
        if (vm()->isPreview())
            vm()->setPreviewToneChoice(m_selectedTone);
        vm()->advance();
        return;
    }
    const auto &services = environment()->services();
    ModelContext &context = services.store.mainContext();
    const QDateTime now = services.clock.now();
    const auto profile = StepChoiceSaver::profileForWriting(context, now);
    profile->setPreferredMessagingTone(m_selectedTone);
    profile->setUpdatedAt(now);
    // Every preset of the key is the user's tone, as the Polish pane marks it.
    bool found = false;
    for (const auto &preset : context.fetch<TonePreset>()) {
        const bool chosen = preset->keyRaw() == m_selectedTone;
        // Written for the presets that do not match as well, since an old selection left standing
        // could be the one loadSelectedTone finds first.
        preset->setIsSelected(chosen);
        found = found || chosen;
    }
    if (!found) {
        // The index stays in range because setSelectedTone has already refused keys outside the
        // seeds.
        const auto &seed = TonePresetLocalization::seeds()[TonePresetLocalization::seedRank(m_selectedTone)];
        context.insert(std::make_shared<TonePreset>(
            QUuid::createUuid(), m_selectedTone, TonePresetLocalization::displayName(seed.keyRaw, seed.displayName),
            TonePresetLocalization::caption(seed.keyRaw, seed.caption), true, true, now, QString(), 50, 50, 50, 0));
    }
    // After a refusal the page stays, and pressing Next runs all of this again before moving on.
    if (m_saver->saveAndMayMoveOn(context, &services.eventLog))
        vm()->advance();
}
