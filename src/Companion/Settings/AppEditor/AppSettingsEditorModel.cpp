/*
 * Reads and writes one application's settings for the editor views. Getters build their rows from
 * the working copy at each call, so a view is refreshed by sending settingsChanged or
 * postActionChanged once the state behind it is final. Changes to the record pass through edit,
 * which merges, saves, signals and, where needed, reroutes listening. Setting the identifier, or a
 * change made elsewhere in the store, leads to reload, which replaces the copy and its reference
 * record together. The post-paste flag and delay travel beside this path, through the resolver and
 * the settings store.
 */
#include "Companion/Settings/AppEditor/AppSettingsEditorModel.h"

#include "Apps/Services/PerAppSettingsService.h"
#include "Apps/Services/TonePresetLocalization.h"
#include "Apps/Services/UnifiedToneCatalog.h"
#include "Companion/Shared/CompanionServices.h"
#include "Companion/Settings/AppEditor/AppEditorRows.h"
#include "Companion/Settings/SettingsServices.h"
#include "Companion/Shared/CompanionSharedServices.h"
#include "Core/SettingsStore.h"
#include "Health/GlobalListenMode.h"
#include "Localization/LocalizationController.h"
#include "TextDelivery/DeliverySettings.h"
#include "TextDelivery/PostActionResolver.h"
#include "Voice/Shared/DictationModeController.h"

#include <QCoro/QCoroTask>
#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// The order here is the row number: translateRows lists the targets in it and
// selectTranslateTarget indexes into it, so both must go on using this one list.
const QList<TranslateTarget> &translateTargets()
{
    static const QList<TranslateTarget> targets{TranslateTarget::Off, TranslateTarget::English,
                                                TranslateTarget::SecondLanguage};
    return targets;
}

QString translateBlurb(TranslateTarget target)
{
    // Off leaves the switch for the final return, which also answers a value outside the enum.
    // With no default case, a compiler can warn when a target is added and not handled.
    switch (target) {
    case TranslateTarget::Off:
        break;
    case TranslateTarget::English:
        return AppSettingsEditorModel::tr("Always render output in English.");
    case TranslateTarget::SecondLanguage:
        return AppSettingsEditorModel::tr(
            "Render output in your second language (see Voice → Languages I speak). Falls back to English.");
    }
    return AppSettingsEditorModel::tr("Keep the original language.");
}

QVariantMap choice(const QString &title, const QString &subtitle, bool selected)
{
    return {{u"title"_s, title}, {u"subtitle"_s, subtitle}, {u"selected"_s, selected}};
}

// Maps a row to the record field behind it, as a pointer to member, so that pauseRows reads and
// pickPause writes the same field. The inside-sentence row takes the return after the switch.
qint64 PerAppSettings::*pauseField(AppEditorRows::PauseRow row)
{
    switch (row) {
    case AppEditorRows::PauseRow::insideSentence:
        break;
    case AppEditorRows::PauseRow::betweenSentences:
        return &PerAppSettings::stitchingWindowMsOverride;
    case AppEditorRows::PauseRow::maxLength:
        return &PerAppSettings::maxDictationSecOverride;
    }
    return &PerAppSettings::silenceHysteresisMsOverride;
}

// `target` with every field that `edited` holds apart from `loaded` taken from `edited`: what the
// editor changed goes over the record as it stands, and nothing else of the record is touched.
PerAppSettings withEditedFields(PerAppSettings target, const PerAppSettings &loaded, const PerAppSettings &edited)
{
    // Compares one field in the loaded and the edited record and copies it only on a difference.
    // With a loaded prompt "a", an edit that changes just the translation, and a store that now
    // holds prompt "b", the result has prompt "b" and the new translation.
    const auto take = [&](auto field) {
        if (loaded.*field != edited.*field)
            target.*field = edited.*field;
    };
    // A field missing from this list is never carried into the saved record, and since edit makes
    // the result its working copy, the change would vanish from the editor too. A new editable
    // field needs a line here.
    take(&PerAppSettings::displayName);
    take(&PerAppSettings::polishIntensity);
    take(&PerAppSettings::customPrompt);
    // The list of samples counts as one field: adding or removing a single sample writes the
    // editor's whole list.
    take(&PerAppSettings::sampleMessages);
    take(&PerAppSettings::polishStyleSource);
    take(&PerAppSettings::translateTarget);
    take(&PerAppSettings::postAction);
    take(&PerAppSettings::tonePresetOverride);
    take(&PerAppSettings::silenceHysteresisMsOverride);
    take(&PerAppSettings::stitchingWindowMsOverride);
    take(&PerAppSettings::maxDictationSecOverride);
    take(&PerAppSettings::alwaysListenModeOverride);
    take(&PerAppSettings::customChatSwitchTriggersCSV);
    take(&PerAppSettings::wakeWordsOverride);
    return target;
}

// Without the backend's list (offline, signed out, not answered yet) the tones hold the five
// built-in ones the onboarding and the island offer, ahead of the user's own, so that the tone an
// application was given there shows as its choice.
QList<UnifiedTone> withBuiltInTones(QList<UnifiedTone> tones)
{
    // One built-in tone in the list is enough to take it as the backend's answer; adding the seeds
    // then would show tones twice.
    if (std::any_of(tones.cbegin(), tones.cend(),
                    [](const UnifiedTone &tone) { return tone.kind == UnifiedTone::Kind::builtin; }))
        return tones;
    QList<UnifiedTone> builtIn;
    for (const TonePresetLocalization::Seed &seed : TonePresetLocalization::seeds())
        builtIn.append(UnifiedTone{seed.keyRaw, seed.displayName, seed.caption, UnifiedTone::Kind::builtin});
    return builtIn + tones;
}

// The locale, owner and callback are taken by value because the coroutine goes on after its caller
// has returned, when references to the caller's variables would dangle. The callback may capture
// the editor, so it must run only while owner is still set.
QCoro::Task<> fetchTones(UnifiedToneCatalog *catalog, QString locale, QPointer<QObject> owner,
                         std::function<void(const QList<UnifiedTone> &)> apply)
{
    const QList<UnifiedTone> tones = co_await catalog->tones(std::move(locale));
    // The editor left the screen while the catalog worked: the answer is dropped.
    if (owner)
        apply(tones);
}
}

// QML creates the element through this constructor, which takes the application's shared services;
// the other one accepts them as arguments. Each of them may be null, and the methods check before
// use.
AppSettingsEditorModel::AppSettingsEditorModel(QObject *parent)
    : AppSettingsEditorModel(SettingsServices::perApp(), SettingsServices::postActions(), CompanionServices::settings(),
                             CompanionSharedServices::modeController(), SettingsServices::tones(), parent)
{
}

AppSettingsEditorModel::AppSettingsEditorModel(PerAppSettingsService *perApp, PostActionResolver *postActions,
                                               SettingsStore *settings, DictationModeController *modes,
                                               UnifiedToneCatalog *tones, QObject *parent)
    : QObject(parent)
    , m_perApp(perApp)
    , m_postActions(postActions)
    , m_settings(settings)
    , m_modes(modes)
    , m_toneCatalog(tones)
{
    if (m_perApp)
        connect(m_perApp, &PerAppSettingsService::allSettingsChanged, this, &AppSettingsEditorModel::followStore);
    if (m_settings) {
        // The cached delay is read again before the signal goes out, since the label and the
        // slider take it from m_delayMs. The prefix tests match the keys of other applications as
        // well, which costs no more than a spare refresh.
        connect(m_settings, &SettingsStore::changed, this, [this](const QString &key) {
            if (!m_applicationID.isEmpty() && key == delayKey())
                m_delayMs = storedDelayMs();
            if (key.startsWith(QLatin1StringView(DeliverySettings::postActionConfiguredPrefix))
                || key.startsWith(QLatin1StringView(DeliverySettings::autoEnterDelayPrefix))
                || key == DeliverySettings::postPasteAction.name() || key == DeliverySettings::autoEnterAfterPaste.name()
                || key == DeliverySettings::postPasteActionDelayMs.name())
                Q_EMIT postActionChanged();
            // The effective listening mode of an application that follows the global one moves with it.
            if (key == GlobalListenMode::setting.name())
                Q_EMIT settingsChanged();
        });
    }
    // Titles and captions are translated when a getter runs, so a new language shows once both
    // signals make the views read them again.
    if (LocalizationController *localization = CompanionServices::localization()) {
        connect(localization, &LocalizationController::localeChanged, this, [this] {
            Q_EMIT settingsChanged();
            Q_EMIT postActionChanged();
        });
    }
}

// The signal for the identifier goes out before the record is loaded: a handler that needs the new
// record has to wait for settingsChanged. An identifier equal to the current one loads nothing.
void AppSettingsEditorModel::setApplicationID(const QString &applicationID)
{
    if (m_applicationID == applicationID)
        return;
    m_applicationID = applicationID;
    Q_EMIT applicationIDChanged();
    reload();
}

void AppSettingsEditorModel::reload()
{
    m_loading = true;
    m_copy = m_perApp ? m_perApp->settings(m_applicationID)
                      : PerAppSettings::defaults(m_applicationID, PerAppSettingsService::displayNameFromIdentifier(m_applicationID));
    // Equal copies mean that nothing is unsaved, which is what followStore tests before it lets
    // the store replace the working copy.
    m_loaded = m_copy;
    m_delayMs = storedDelayMs();
    // Whatever the views do in answer to the load comes back while the flag is up and is not saved.
    Q_EMIT settingsChanged();
    Q_EMIT postActionChanged();
    // The flag drops only after both signals, because directly connected handlers run inside the
    // emit and may call edit from there.
    m_loading = false;
}

void AppSettingsEditorModel::followStore()
{
    if (m_loading || !m_perApp || m_applicationID.isEmpty())
        return;
    // Three cases follow: the store agrees with the copy, as after the editor's own save; the copy
    // holds an unsaved edit and is kept; or the copy is clean and is replaced. With "a" both
    // loaded and in the copy, a store that now says "b" is the last case.
    const PerAppSettings stored = m_perApp->settings(m_applicationID);
    if (stored == m_copy) {
        m_loaded = stored;
        // The record may have come or gone without a field changing: the footer follows.
        Q_EMIT settingsChanged();
        return;
    }
    // An edit the store has not taken yet stays; its next save writes only the fields it changed.
    if (m_copy != m_loaded)
        return;
    reload();
}

void AppSettingsEditorModel::edit(const std::function<void(PerAppSettings &)> &change)
{
    if (m_loading || m_applicationID.isEmpty())
        return;
    // The change runs on a scratch record, so one that alters nothing ends here without a save or
    // a signal. Callers that need a signal in that case send their own.
    PerAppSettings edited = m_copy;
    change(edited);
    if (edited == m_copy)
        return;
    const PerAppSettings before = m_copy;
    if (m_perApp) {
        // The comparison starts from m_loaded, not from the previous copy, so that fields of an
        // earlier edit the store did not take still differ and are written again. The copy is
        // assigned before the save, so a change notice raised during it finds the new values in
        // place.
        m_copy = withEditedFields(m_perApp->settings(m_applicationID), m_loaded, edited);
        m_perApp->save(m_copy);
        // Reading the record back shows whether the store took it. If not, m_loaded stays behind
        // and the edited fields go on counting as unsaved.
        if (const PerAppSettings stored = m_perApp->settings(m_applicationID); stored == m_copy)
            m_loaded = stored;
    } else {
        m_copy = edited;
    }
    Q_EMIT settingsChanged();
    Q_EMIT postActionChanged();

    if (before.alwaysListenModeOverride == m_copy.alwaysListenModeOverride || !m_modes)
        return;
    // The routing reads the override from the store, which holds it by now.
    if (resolvedListenMode(before) != resolvedListenMode(m_copy))
        m_modes->reevaluate(rerouteReason);
}

AlwaysListenMode AppSettingsEditorModel::globalListenMode() const
{
    return m_settings ? GlobalListenMode::current(*m_settings) : AlwaysListenMode::Keyboard;
}

AlwaysListenMode AppSettingsEditorModel::resolvedListenMode(const PerAppSettings &record) const
{
    // A stored override that names no mode gives an empty optional, and the application then
    // follows the global mode.
    return alwaysListenModeFromStored(record.alwaysListenModeOverride).value_or(globalListenMode());
}

bool AppSettingsEditorModel::isConfigured() const
{
    return m_perApp && m_perApp->isConfigured(m_applicationID);
}

// ---- Polish

QVariantList AppSettingsEditorModel::intensityRows() const
{
    QVariantList rows;
    for (const PolishIntensity intensity : PolishIntensities::all()) {
        // The intensity in the record is optional: while none is chosen it equals no value of the
        // list, and no row is marked. The raw value added below is what selectIntensity takes
        // back.
        QVariantMap row = choice(PolishIntensities::label(intensity), PolishIntensities::blurb(intensity),
                                 m_copy.polishIntensity == intensity);
        row.insert(u"raw"_s, PolishIntensities::rawValue(intensity));
        rows.append(row);
    }
    return rows;
}

bool AppSettingsEditorModel::toneRowSelected(const QString &key) const
{
    // A record with no style source counts as following a tone. With no source and an empty tone
    // key the global tone is the selected one; with the custom prompt as source no tone is, even
    // if a key is still stored.
    const bool followsTone = !m_copy.polishStyleSource || *m_copy.polishStyleSource == PolishStyleSource::Tone;
    return followsTone && m_copy.tonePresetOverride == key;
}

QVariantList AppSettingsEditorModel::toneRows() const
{
    QVariantList rows;
    for (const UnifiedTone &loaded : withBuiltInTones(m_tones)) {
        const UnifiedTone tone = TonePresetLocalization::shown(loaded);
        QVariantMap row = choice(tone.displayName, tone.caption, toneRowSelected(tone.key));
        row.insert(u"key"_s, tone.key);
        rows.append(row);
    }
    return rows;
}

bool AppSettingsEditorModel::globalToneSelected() const
{
    return toneRowSelected(QString());
}

bool AppSettingsEditorModel::customPromptSelected() const
{
    return m_copy.polishStyleSource == PolishStyleSource::CustomPrompt;
}

bool AppSettingsEditorModel::samplesSelected() const
{
    return m_copy.polishStyleSource == PolishStyleSource::Samples;
}

void AppSettingsEditorModel::setCustomPrompt(const QString &prompt)
{
    edit([&prompt](PerAppSettings &record) { record.customPrompt = prompt; });
}

QString AppSettingsEditorModel::customPromptCaption() const
{
    return AppEditorRows::previewCaption(m_copy.customPrompt);
}

QString AppSettingsEditorModel::samplesCaption() const
{
    if (m_copy.sampleMessages.isEmpty())
        return tr("Paste real messages — Nolvar mimics the voice.");
    return tr("%n samples saved.", nullptr, int(m_copy.sampleMessages.size()));
}

QVariantList AppSettingsEditorModel::translateRows() const
{
    QVariantList rows;
    for (const TranslateTarget target : translateTargets())
        rows.append(choice(TranslateTargets::label(target), translateBlurb(target), m_copy.translateTarget == target));
    return rows;
}

void AppSettingsEditorModel::selectIntensity(const QString &raw)
{
    const auto intensity = PolishIntensities::fromRawValue(raw);
    if (intensity)
        edit([&intensity](PerAppSettings &record) { record.polishIntensity = intensity; });
}

void AppSettingsEditorModel::selectGlobalTone()
{
    selectTone(QString());
}

void AppSettingsEditorModel::selectTone(const QString &key)
{
    // Both fields change in one edit, so the store never receives the new source with the old key.
    // An empty key stands for the global tone.
    edit([&key](PerAppSettings &record) {
        record.polishStyleSource = PolishStyleSource::Tone;
        record.tonePresetOverride = key;
    });
}

void AppSettingsEditorModel::selectCustomPrompt()
{
    // Only the source changes. The tone key and the samples stay in the record, so switching
    // between styles loses none of them.
    edit([](PerAppSettings &record) { record.polishStyleSource = PolishStyleSource::CustomPrompt; });
}

void AppSettingsEditorModel::selectSamples()
{
    edit([](PerAppSettings &record) { record.polishStyleSource = PolishStyleSource::Samples; });
}

bool AppSettingsEditorModel::addSample(const QString &text)
{
    const QString sample = text.trimmed();
    // The result depends on the text and the application alone; it does not report on the save. A
    // sample equal to an existing one is appended again.
    if (sample.isEmpty() || m_applicationID.isEmpty())
        return false;
    edit([&sample](PerAppSettings &record) { record.sampleMessages.append(sample); });
    return true;
}

void AppSettingsEditorModel::removeSample(int index)
{
    if (index < 0 || index >= m_copy.sampleMessages.size())
        return;
    // The index was checked against m_copy, and edit hands the change a duplicate of that same
    // record, so it is still in range there.
    edit([index](PerAppSettings &record) { record.sampleMessages.removeAt(index); });
}

void AppSettingsEditorModel::selectTranslateTarget(int row)
{
    if (row < 0 || row >= translateTargets().size())
        return;
    const TranslateTarget target = translateTargets().at(row);
    edit([target](PerAppSettings &record) { record.translateTarget = target; });
}

void AppSettingsEditorModel::loadTones()
{
    if (!m_toneCatalog)
        return;
    // The returned task is not kept: a QCoro task starts at once and runs to its end without its
    // handle. When calls overlap, the answer that arrives last stays.
    fetchTones(m_toneCatalog, QLocale().name(), this, [this](const QList<UnifiedTone> &tones) {
        m_tones = tones;
        Q_EMIT settingsChanged();
    });
}

// ---- After paste

QString AppSettingsEditorModel::delayKey() const
{
    return DeliverySettings::perApplicationKey(DeliverySettings::autoEnterDelayPrefix, m_applicationID);
}

// Zero means that the application has no delay of its own, and the label and slider then show the
// automatic one.
qint64 AppSettingsEditorModel::storedDelayMs() const
{
    return m_settings && !m_applicationID.isEmpty() ? m_settings->integer(delayKey()) : 0;
}

bool AppSettingsEditorModel::hasExplicitPostActionOverride() const
{
    // The flag is what makes "none" an explicit choice, as a record holding none looks the same as
    // one never set. Flag and none give true, no flag and none false, and a stored record with
    // another action true even without the flag.
    if (m_postActions && m_postActions->isPerAppPostActionConfigured(m_applicationID))
        return true;
    return isConfigured() && m_copy.postAction != PostAction::none;
}

QString AppSettingsEditorModel::inheritedPostActionSubtitle() const
{
    if (!m_postActions)
        return {};
    const PostActionResolver::Resolution inherited = m_postActions->globalResolution();
    return tr("Currently %1 from %2.")
        .arg(postActionLabel(inherited.action), AppEditorRows::postActionSourceLabel(inherited.source));
}

QVariantList AppSettingsEditorModel::postActionRows() const
{
    // No row is marked while the application inherits its action.
    const bool explicitChoice = m_postActions && hasExplicitPostActionOverride();
    const PostAction chosen = explicitChoice ? m_postActions->resolve(m_applicationID, true, true).action
                                             : PostAction::none;
    QVariantList rows;
    for (const PostAction action : PostActions::all()) {
        // The test of explicitChoice is needed beside the comparison: for an inherited action
        // chosen is none, which would mark the "none" row.
        QVariantMap row = choice(postActionLabel(action), postActionBlurb(action), explicitChoice && chosen == action);
        row.insert(u"raw"_s, postActionRawValue(action));
        rows.append(row);
    }
    return rows;
}

QString AppSettingsEditorModel::postActionDelayLabel() const
{
    // Any value below 1 counts as automatic. A stored value outside the range is clamped for
    // display and not rewritten: 10 shows as 50 ms and 9000 as 2500 ms.
    if (m_delayMs < 1)
        return tr("AUTO %1 ms").arg(m_postActions ? m_postActions->postActionDelayMs(m_applicationID) : 900);
    return tr("%1 ms").arg(std::clamp(m_delayMs, minimumDelayMs, maximumDelayMs));
}

double AppSettingsEditorModel::postActionDelaySliderValue() const
{
    // Follows the same rule as postActionDelayLabel, so that slider and label agree; a change to
    // one belongs in the other.
    if (m_delayMs < 1)
        return double(m_postActions ? m_postActions->postActionDelayMs(m_applicationID) : 900);
    return double(std::clamp(m_delayMs, minimumDelayMs, maximumDelayMs));
}

void AppSettingsEditorModel::setPostAction(const QString &raw)
{
    const auto action = postActionFromRaw(raw);
    if (!action || m_applicationID.isEmpty())
        return;
    // Picking "none" where the record already holds it makes this edit end early, and the flag
    // alone then records the choice. The signal at the end is sent because the one from edit, if
    // any, goes out before the flag is written.
    edit([&action](PerAppSettings &record) { record.postAction = *action; });
    if (m_postActions)
        m_postActions->setPerAppPostActionConfigured(true, m_applicationID);
    Q_EMIT postActionChanged();
}

void AppSettingsEditorModel::useInheritedPostAction()
{
    if (m_applicationID.isEmpty())
        return;
    // Clearing the flag is not enough: a stored action other than none would still count as an
    // explicit override.
    edit([](PerAppSettings &record) { record.postAction = PostAction::none; });
    if (m_postActions)
        m_postActions->setPerAppPostActionConfigured(false, m_applicationID);
    Q_EMIT postActionChanged();
}

void AppSettingsEditorModel::setPostActionDelay(double milliseconds)
{
    if (!std::isfinite(milliseconds) || m_applicationID.isEmpty())
        return;
    // The inner clamp keeps the value within what llround can return, and the finite check above
    // keeps out NaN, which has no order to clamp by. 1234.5 becomes 1235, 10 becomes 50, and 1e20
    // is cut to 1e12 and then to 2500.
    const qint64 clamped = std::clamp(qint64(std::llround(std::clamp(milliseconds, -1e12, 1e12))), minimumDelayMs,
                                      maximumDelayMs);
    m_delayMs = clamped;
    if (m_settings)
        m_settings->setValue(delayKey(), clamped);
    Q_EMIT postActionChanged();
}

void AppSettingsEditorModel::resetPostActionDelay()
{
    if (m_applicationID.isEmpty())
        return;
    m_delayMs = 0;
    // The key is removed instead of being set to a number, so the application goes back to the
    // automatic delay.
    if (m_settings)
        m_settings->remove(delayKey());
    Q_EMIT postActionChanged();
}

// ---- Pause windows

QVariantList AppSettingsEditorModel::pauseRows() const
{
    struct Texts {
        QString title;
        QString blurb;
    };
    const auto texts = [](AppEditorRows::PauseRow row) -> Texts {
        switch (row) {
        case AppEditorRows::PauseRow::insideSentence:
            break;
        case AppEditorRows::PauseRow::betweenSentences:
            return {tr("Pause BETWEEN sentences (stitch window)"),
                    tr("After the recorder closes, how long before paste fires. Starting a new sentence inside this "
                       "window merges both into one paste.")};
        case AppEditorRows::PauseRow::maxLength:
            return {tr("Max dictation length"),
                    tr("Hard cap on a single dictation in this app. Above this Nolvar force-stops even mid-sentence. "
                       "GLOBAL = inherit the value from Settings → Voice.")};
        }
        return {tr("Pause INSIDE a sentence"), tr("How long of a mid-sentence silence before the recorder closes. "
                                                  "Bigger = pause-and-think without splitting.")};
    };
    QVariantList rows;
    const QList<AppEditorRows::PauseRow> all = AppEditorRows::pauseRows();
    for (int index = 0; index < all.size(); ++index) {
        const AppEditorRows::PauseRow row = all.at(index);
        // The call binds before the member access, so pauseField picks the field and its value is
        // read from the copy. A stored value that equals no preset leaves the row without a marked
        // chip.
        const qint64 stored = m_copy.*pauseField(row);
        QVariantList chips;
        for (const AppEditorRows::Preset &preset : AppEditorRows::presets(row)) {
            chips.append(QVariantMap{
                {u"label"_s, preset.label}, {u"value"_s, preset.value}, {u"selected"_s, stored == preset.value}});
        }
        const Texts shown = texts(row);
        rows.append(QVariantMap{
            {u"row"_s, index}, {u"title"_s, shown.title}, {u"blurb"_s, shown.blurb}, {u"chips"_s, chips}});
    }
    return rows;
}

void AppSettingsEditorModel::pickPause(int row, qint64 value)
{
    // The row number is the index that pauseRows handed out, so both must walk the same list in
    // the same order.
    const QList<AppEditorRows::PauseRow> all = AppEditorRows::pauseRows();
    if (row < 0 || row >= all.size())
        return;
    const QList<AppEditorRows::Preset> presets = AppEditorRows::presets(all.at(row));
    // Only values offered as chips of this very row are stored; a preset of another row or a free
    // number is ignored.
    const bool offered = std::any_of(presets.cbegin(), presets.cend(),
                                     [value](const AppEditorRows::Preset &preset) { return preset.value == value; });
    if (!offered)
        return;
    qint64 PerAppSettings::*field = pauseField(all.at(row));
    edit([field, value](PerAppSettings &record) { record.*field = value; });
}
