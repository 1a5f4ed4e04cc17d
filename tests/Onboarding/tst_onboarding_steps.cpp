// The Permissions, Language, Tone and Mode steps over the onboarding's services: the permission
// watcher over a scripted probe on the manual clock, the spoken languages over the test's desktop
// languages, the profile and tone presets in a store on disk (reopened to see what was kept), and
// the listening modes and the voiceprint played by the test.
#include "OnboardingWorld.h"

#include "Apps/Services/TonePresetLocalization.h"
#include "Core/EventLog.h"
#include "Models/ModelContext.h"
#include "Models/TonePreset.h"
#include "Models/UserProfile.h"
#include "Onboarding/OnboardingViewModel.h"
#include "Onboarding/Steps/InputModeStepModel.h"
#include "Onboarding/Steps/LanguageStepModel.h"
#include "Onboarding/Steps/PermissionsStepModel.h"
#include "Onboarding/Steps/ToneStepModel.h"
#include "Voice/Shared/ContextSettings.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
using Step = OnboardingStep;
using Mic = PermissionProbe::MicrophoneAuthorization;

// A world whose watcher has read the probe once, and a real onboarding standing on `step`.
struct StepWorld : OnboardingWorld {
    // The view model is built before the first read, over the environment the base has already set
    // up. Reading before `setCurrentStep` means that a step model created by a test starts from
    // known permissions. A real onboarding already starts at Permissions, so the default `step`
    // changes nothing there.
    explicit StepWorld(Step step = Step::permissions, bool preview = false)
        : vm(environment, preview)
    {
        readPermissions();
        vm.setCurrentStep(step);
    }

    // Relies on the probe answering at once, so the refresh is over when `forceRefresh` returns. A
    // failed check returns from this helper alone: the test is marked as failed but its remaining
    // lines still run.
    void readPermissions()
    {
        permissions.forceRefresh();
        QVERIFY(permissions.hasCompletedInitialRefresh());
    }
    // Changing the probe is not enough, because the models see what the watcher last read. The
    // read that follows is what turns the new value into a grant or a withdrawal.
    void setAccessibility(bool granted)
    {
        probe.accessibility = granted;
        readPermissions();
    }
    // The same store file opened afresh: what was really kept.
    [[nodiscard]] std::unique_ptr<ModelContainer> reopenedStore() const
    {
        // The world's own store stays open meanwhile. A second container has its own context, so
        // objects inserted into the first one but not saved do not show up here.
        return ModelContainer::open(dir.filePath(u"store/nolvar.store"_s));
    }
    void refuseWrites() const
    {
        // SQLite applies `query_only` to one connection, so this affects the connection of the
        // calling thread. Reads go on working, which lets a step load its data and fail at the
        // save. Nothing switches it back, so every later write on this connection is refused too.
        QSqlQuery query(store->connectionForCurrentThread());
        QVERIFY(query.exec(u"PRAGMA query_only = ON"_s));
    }
    [[nodiscard]] int loggedErrors() const
    {
        // Counts from the creation of the world, so a test that presses Next twice expects the
        // running total, 1 and then 2.
        int errors = 0;
        for (const auto &entry : log.entries())
            errors += entry.kind == EventKind::error ? 1 : 0;
        return errors;
    }

    // Declared in the derived struct, so it is constructed after the environment it uses and
    // destroyed before it.
    OnboardingViewModel vm;
};

// Keeps the order of the rows. A row without `key` adds an empty string instead of being left out,
// so a missing value makes a comparison fail rather than shortening the list.
QStringList field(const QVariantList &rows, const QString &key)
{
    QStringList values;
    for (const QVariant &row : rows)
        values.append(row.toMap().value(key).toString());
    return values;
}

// `key` also serves as the name, and `order` becomes seconds after a fixed moment: order 2 gives
// 1'700'000'002. Presets made with rising orders therefore have distinct, rising times that do not
// depend on the real clock.
std::shared_ptr<TonePreset> preset(const QString &key, bool selected, int order)
{
    return std::make_shared<TonePreset>(QUuid::createUuid(), key, key, QString(), false, selected,
                                        QDateTime::fromSecsSinceEpoch(1'700'000'000 + order), QString(), 50, 50, 50, 0);
}

// The modes reported as chosen, in order.
QStringList modeSelections(const OnboardingWorld &world)
{
    QStringList modes;
    for (const auto &[name, properties] : world.analytics.events) {
        if (name == u"global_mode_selected"_s)
            modes.append(properties.value(u"mode"_s).toString());
    }
    return modes;
}

// Sorted, so the order of the fetch does not matter. Duplicates stay in the list: two selected
// presets of one key give that key twice, which lets a test check how many were selected.
QStringList selectedPresetKeys(ModelContainer &store)
{
    QStringList keys;
    for (const auto &stored : store.mainContext().fetch<TonePreset>()) {
        if (stored->isSelected())
            keys.append(stored->keyRaw());
    }
    keys.sort();
    return keys;
}
}

// Qt Test pairs each slot with the `_data` slot of the same name and runs it once per row. Every
// run builds its own world, so no test depends on what another one stored.
class TestOnboardingSteps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- Permissions

    void permissionCountsComeFromLiveReads_data()
    {
        // Speech Recognition has no column: the probe grants it from the start and no row changes
        // it. That is why "microphone alone" counts 2, and why Keyboard Access without a
        // microphone answer also counts 2.
        QTest::addColumn<int>("microphone");
        QTest::addColumn<bool>("accessibility");
        QTest::addColumn<bool>("inputMonitoring");
        QTest::addColumn<int>("granted");
        QTest::addColumn<bool>("limitedSetup");
        QTest::newRow("all four") << int(Mic::Authorized) << true << true << 4 << false;
        QTest::newRow("microphone alone") << int(Mic::Authorized) << false << false << 2 << true;
        QTest::newRow("all but the microphone") << int(Mic::Denied) << true << true << 3 << false;
        // A microphone that has not been asked for counts as a gap, just like a denied one.
        // Limited setup is not offered here although two permissions are granted, because the
        // microphone is not among them.
        QTest::newRow("microphone not asked yet") << int(Mic::NotDetermined) << false << true << 2 << false;
    }
    void permissionCountsComeFromLiveReads()
    {
        QFETCH(int, microphone);
        QFETCH(bool, accessibility);
        QFETCH(bool, inputMonitoring);
        QFETCH(int, granted);
        QFETCH(bool, limitedSetup);
        StepWorld world;
        world.probe.microphone = Mic(microphone);
        world.probe.accessibility = accessibility;
        world.probe.listenPreflight = inputMonitoring;
        // The probe has two answers about listening to the keyboard. Both are set to agree, so the
        // Keyboard Access row has one clear expected state.
        world.probe.listenCheck = inputMonitoring ? PermissionProbe::ListenEventAccess::Granted
                                                  : PermissionProbe::ListenEventAccess::Denied;
        // The world took its first reading with the probe's starting values, so the new ones need
        // a reading of their own before the model is created.
        world.readPermissions();
        PermissionsStepModel model(world.environment, world.vm);

        QCOMPARE(field(model.rows(), u"title"_s),
                 (QStringList{u"Microphone"_s, u"Speech Recognition"_s, u"Accessibility"_s, u"Keyboard Access"_s}));
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.grantedCount(), granted);
        QCOMPARE(model.allGranted(), granted == 4);
        QCOMPARE(model.offersLimitedSetup(), limitedSetup);

        // The primary button needs all four; limited setup needs the microphone and a gap.
        model.continueNow();
        model.continueWithLimitedSetup();
        // `||` binds tighter than `?:`, so either condition leads to Language. Both buttons are
        // pressed in every row: with all four granted the first one moves on, and the second must
        // not carry the onboarding further to Tone. With three granted but no microphone, neither
        // moves.
        QCOMPARE(world.vm.currentStep(), granted == 4 || limitedSetup ? Step::language : Step::permissions);
    }

    void nothingMovesOnBeforeTheFirstRead()
    {
        // A plain world is used because `StepWorld` would already have taken the first reading.
        // `holdReads` is set before the step model exists, so no reading can slip through before
        // `appeared`.
        OnboardingWorld world;
        OnboardingViewModel vm(world.environment, false);
        world.probe.holdReads = true;
        PermissionsStepModel model(world.environment, vm);
        model.appeared();
        // Only the microphone can be known before the watcher's first read.
        QVERIFY(model.grantedCount() <= 1);
        // The whole delay passes without a reading. If unknown permissions were taken for granted
        // ones, the step would move here.
        world.clock.advance(PermissionsStepModel::autoAdvanceDelayMs);
        QCOMPARE(vm.currentStep(), Step::permissions);
        // The read arrives with everything granted: the step moves on, once.
        world.probe.completeRead();
        // The clock is not advanced after the reading. A reading that completes the four moves on
        // at once; the delay applies when everything is already granted as the step appears.
        QCOMPARE(model.grantedCount(), 4);
        QCOMPARE(vm.currentStep(), Step::language);
    }

    // `meanwhile` names what happens one millisecond before the automatic move is due, and
    // `expected` is the step after that moment has passed.
    void allGrantedMovesOnExactlyOnce_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<Step>("expected");
        // Where a later reading with all four granted leaves the onboarding.
        QTest::addColumn<Step>("afterReading");
        QTest::newRow("nothing") << u""_s << Step::language << Step::language;
        QTest::newRow("Continue pressed") << u"continue"_s << Step::language << Step::language;
        // Continue has used up the pending move, so after Back the onboarding rests on Permissions
        // although all four are still granted. It takes a permission lost and granted again to
        // move it to Language.
        QTest::newRow("Continue, then Back") << u"continue back"_s << Step::permissions << Step::language;
        QTest::newRow("limited setup") << u"limited"_s << Step::language << Step::language;
        // With the step model destroyed nobody is left to move the onboarding, neither when the
        // delay ends nor when a new reading arrives.
        QTest::newRow("the step view went") << u"gone"_s << Step::permissions << Step::permissions;
    }
    void allGrantedMovesOnExactlyOnce()
    {
        QFETCH(QString, meanwhile);
        QFETCH(Step, expected);
        QFETCH(Step, afterReading);
        StepWorld world;
        // Held by pointer so that the "gone" row can destroy the model while its automatic move is
        // still pending.
        auto model = std::make_unique<PermissionsStepModel>(world.environment, world.vm);
        QSignalSpy moves(&world.vm, &OnboardingViewModel::currentStepChanged);
        model->appeared();
        QVERIFY(model->hasPendingAutoAdvance());
        // Stops one millisecond short of the delay, which proves that the move waits for all of it
        // and leaves room for the row's action.
        world.clock.advance(PermissionsStepModel::autoAdvanceDelayMs - 1);
        QCOMPARE(world.vm.currentStep(), Step::permissions);

        if (meanwhile.contains(u"continue"_s))
            model->continueNow();
        // Limited setup needs a gap, so Accessibility is withdrawn first. Granting it again
        // afterwards completes the four while the onboarding is already on Language, and that
        // reading must not push it on to Tone.
        if (meanwhile.contains(u"limited"_s)) {
            world.setAccessibility(false);
            model->continueWithLimitedSetup();
            world.setAccessibility(true);
        }
        // The words are looked up separately and in this order, so "continue back" presses
        // Continue and then goes back.
        if (meanwhile.contains(u"back"_s))
            world.vm.back();
        if (meanwhile.contains(u"gone"_s))
            model.reset();
        // Counts the moves made by the row's own action. The following 1000 ms cover the last
        // millisecond of the delay and may add none. The empty row is exempt, because there the
        // automatic move itself happens in that time.
        const qsizetype movesBefore = moves.size();
        world.clock.advance(1000);
        QCOMPARE(world.vm.currentStep(), expected);
        if (!meanwhile.isEmpty())
            QCOMPARE(moves.size(), movesBefore);

        // A new reading while the step is still leaving moves nothing further; back on the step,
        // it moves on once.
        world.probe.speech = PermissionProbe::SpeechAuthorization::Denied;
        // Denying and then authorizing speech gives a fresh change from three granted to four.
        // Reading the same four again would not show whether the model reacts to a new grant.
        world.readPermissions();
        world.probe.speech = PermissionProbe::SpeechAuthorization::Authorized;
        world.readPermissions();
        QCOMPARE(world.vm.currentStep(), afterReading);
    }

    void theLastGrantMovesOnOnce()
    {
        StepWorld world;
        // One permission is missing before the step appears, so `appeared` has no reason to start
        // the delay.
        world.setAccessibility(false);
        QSignalSpy moves(&world.vm, &OnboardingViewModel::currentStepChanged);
        {
            // The inner scope ends the first model before the second is created, the way one view
            // of the step replaces another. The view model outlives both and carries the knowledge
            // that the step was reached by Back.
            PermissionsStepModel model(world.environment, world.vm);
            model.appeared();
            // The full delay passes with a gap and nothing happens. The grant that follows moves
            // on without more time passing.
            world.clock.advance(PermissionsStepModel::autoAdvanceDelayMs);
            QCOMPARE(world.vm.currentStep(), Step::permissions);
            world.setAccessibility(true);
            QCOMPARE(world.vm.currentStep(), Step::language);
            QCOMPARE(moves.size(), 1);
            world.vm.back();
        }
        // Back on the step, a new view: reached backwards it waits, until a new grant arrives.
        PermissionsStepModel model(world.environment, world.vm);
        model.appeared();
        QVERIFY(!model.hasPendingAutoAdvance());
        world.clock.advance(1000);
        QCOMPARE(world.vm.currentStep(), Step::permissions);
        // All four are already granted, so one has to be withdrawn before a grant can count as
        // new.
        world.setAccessibility(false);
        world.setAccessibility(true);
        QCOMPARE(world.vm.currentStep(), Step::language);
    }

    void aPreviewNeverMovesOnByItself()
    {
        // Repeats the sequence that moves a real onboarding on: a gap as the step appears, then
        // the last grant. The additional 1000 ms rule out a delayed move as well.
        StepWorld world(Step::permissions, true);
        world.setAccessibility(false);
        PermissionsStepModel model(world.environment, world.vm);
        model.appeared();
        world.setAccessibility(true);
        world.clock.advance(1000);
        QCOMPARE(world.vm.currentStep(), Step::permissions);
        // Accessibility is taken away again before Continue. A preview moves on with a permission
        // missing, where a real onboarding would stay.
        world.setAccessibility(false);
        model.continueNow();
        QCOMPARE(world.vm.currentStep(), Step::language);
    }

    // ---- Language

    void firstRunSeedsFromTheDesktopLanguages()
    {
        // The desktop languages are set before `appeared`, which does the seeding. Region parts
        // are dropped and the third language does not get in: fr-CA, en-US, de become fr, en.
        StepWorld world(Step::language);
        world.systemLanguages = {u"fr-CA"_s, u"en-US"_s, u"de"_s};
        LanguageStepModel model(world.environment, world.vm);
        model.appeared();
        // The seed is already in the language service at this point, before Continue has been
        // pressed.
        QCOMPARE(world.languages.languages(), (QStringList{u"fr"_s, u"en"_s}));
        QCOMPARE(model.selectedLanguages(), (QStringList{u"fr"_s, u"en"_s}));
        const QVariantList rows = model.filteredLanguages();
        QCOMPARE(rows.size(), 28);
        // Goes through all 28 chips, so a stray selected or primary mark on another language fails
        // too. Primary belongs to the first pick, fr, and not to en, although both are selected.
        for (const QVariant &row : rows) {
            const QVariantMap chip = row.toMap();
            const QString id = chip.value(u"id"_s).toString();
            QCOMPARE(chip.value(u"isSelected"_s).toBool(), id == u"fr"_s || id == u"en"_s);
            QCOMPARE(chip.value(u"isPrimary"_s).toBool(), id == u"fr"_s);
        }
        // Picks do not change the order of the chips: French is the primary language and still
        // sits at index 4.
        QCOMPARE(rows.at(4).toMap().value(u"label"_s).toString(), u"Français"_s);
    }

    // `picks` is what the step shows after the toggles, and `kept` is what ends up stored. They
    // differ when a stored code is not among the offered languages: it is not shown, but it must
    // survive the save behind the picks.
    void continueStoresThePicksPrimaryFirst_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("toggles");
        QTest::addColumn<QStringList>("picks");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("stored order kept") << QStringList{u"de"_s, u"en"_s} << QStringList{}
                                            << QStringList{u"de"_s, u"en"_s} << QStringList{u"de"_s, u"en"_s};
        // With no offered language stored, the step falls back to en. The desktop's fr is not
        // used, because a stored list exists and this is no first run. The save gives en, ca.
        QTest::newRow("only a code not offered")
            << QStringList{u"ca"_s} << QStringList{} << QStringList{u"en"_s} << QStringList{u"en"_s, u"ca"_s};
        // From en, ca, de the toggle removes en, and the hidden ca is not a pick, so de is left
        // and becomes primary. Saving puts the picks first and the hidden code after them: de, ca.
        QTest::newRow("deselecting the primary")
            << QStringList{u"en"_s, u"ca"_s, u"de"_s} << QStringList{u"en"_s} << QStringList{u"de"_s}
            << QStringList{u"de"_s, u"ca"_s};
        QTest::newRow("a pick is appended") << QStringList{u"en"_s} << QStringList{u"ja"_s, u"ko"_s}
                                             << QStringList{u"en"_s, u"ja"_s, u"ko"_s}
                                             << QStringList{u"en"_s, u"ja"_s, u"ko"_s};
        // Toggling the sole pick has no effect, so there is always a first entry to act as the
        // primary language.
        QTest::newRow("the last pick stays") << QStringList{u"uk"_s} << QStringList{u"uk"_s} << QStringList{u"uk"_s}
                                              << QStringList{u"uk"_s};
    }
    void continueStoresThePicksPrimaryFirst()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, toggles);
        QFETCH(QStringList, picks);
        QFETCH(QStringList, kept);
        StepWorld world(Step::language);
        // No row expects fr. If a stored list were overwritten by the desktop languages, it would
        // show at once.
        world.systemLanguages = {u"fr"_s};
        world.languages.set(stored);
        LanguageStepModel model(world.environment, world.vm);
        model.appeared();
        for (const QString &code : std::as_const(toggles))
            model.toggle(code);
        QCOMPARE(model.selectedLanguages(), picks);
        model.persistAndAdvance();

        QCOMPARE(world.vm.currentStep(), Step::tone);
        QCOMPARE(world.languages.languages(), kept);
        // The wake word gets one language, the primary one, while the service and the profile keep
        // the whole list.
        QCOMPARE(world.settings.get(ContextSettings::wakeWordPreferredLanguage), picks.constFirst());
        const auto reopened = world.reopenedStore();
        const auto profiles = reopened->mainContext().fetch<UserProfile>();
        QCOMPARE(profiles.size(), 1);
        QCOMPARE(profiles.constFirst()->enabledLanguages(), kept);
        // An exact comparison works because the manual clock stands still between the save and
        // this line.
        QCOMPARE(profiles.constFirst()->updatedAt(), world.clock.now());
    }

    void searchMatchesNamesAndCodes_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("found");
        // Besides the code de, the search finds the letters inside "Nederlands". Matches keep the
        // order of the offered languages.
        QTest::newRow("by name and code") << u"de"_s << QStringList{u"de"_s, u"nl"_s};
        QTest::newRow("by code alone") << u"ja"_s << QStringList{u"ja"_s};
        QTest::newRow("by English name") << u"German"_s << QStringList{u"de"_s};
        QTest::newRow("by part of an English name") << u"span"_s << QStringList{u"es"_s};
        QTest::newRow("nothing") << u"klingon"_s << QStringList{};
        QTest::newRow("letter case") << u"ESP"_s << QStringList{u"es"_s};
        QTest::newRow("accents stay apart") << u"espanol"_s << QStringList{};
        // The blank is searched for as typed, so it finds names with a space in them, "Tiếng Việt"
        // and "Bahasa Indonesia". Trimmed, it would be an empty search.
        QTest::newRow("untrimmed") << u" "_s << QStringList{u"vi"_s, u"id"_s};
    }
    void searchMatchesNamesAndCodes()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, found);
        StepWorld world(Step::language);
        LanguageStepModel model(world.environment, world.vm);
        model.setSearch(search);
        QCOMPARE(field(model.filteredLanguages(), u"id"_s), found);
    }

    void aPreviewStoresNoLanguages()
    {
        StepWorld world(Step::language, true);
        world.systemLanguages = {u"de"_s};
        LanguageStepModel model(world.environment, world.vm);
        model.appeared();
        // The preview starts from en, not from the desktop's de. The picks can still be changed,
        // but they stay in the step model and reach neither the service nor the store.
        QCOMPARE(model.selectedLanguages(), QStringList{u"en"_s});
        model.toggle(u"fr"_s);
        model.persistAndAdvance();
        QCOMPARE(world.vm.currentStep(), Step::tone);
        QVERIFY(world.languages.languages().isEmpty());
        QVERIFY(world.reopenedStore()->mainContext().fetch<UserProfile>().isEmpty());
    }

    // ---- Tone

    void theStoredToneIsShown_data()
    {
        // A leading `*` marks a preset as selected; the star is removed before the key is stored.
        // A null `profileTone` means that no profile is created.
        QTest::addColumn<QStringList>("presets");
        QTest::addColumn<QString>("profileTone");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty store") << QStringList{} << QString() << u"casual"_s;
        // The selected preset and the profile disagree here, and the preset wins. In the "profile"
        // row the one preset is not selected, so the profile decides.
        QTest::newRow("selected preset") << QStringList{u"formal"_s, u"*punchy"_s} << u"formal"_s << u"punchy"_s;
        QTest::newRow("a selected preset of another key is passed over")
            << QStringList{u"*pirate"_s, u"*work_casual"_s} << QString() << u"work_casual"_s;
        QTest::newRow("profile") << QStringList{u"formal"_s} << u"professional"_s << u"professional"_s;
        QTest::newRow("unknown profile tone") << QStringList{} << u"pirate"_s << u"casual"_s;
    }
    void theStoredToneIsShown()
    {
        QFETCH(QStringList, presets);
        QFETCH(QString, profileTone);
        QFETCH(QString, shown);
        StepWorld world(Step::tone);
        ModelContext &context = world.store->mainContext();
        int order = 0;
        for (const QString &entry : std::as_const(presets))
            context.insert(preset(QString(entry).remove(u'*'), entry.startsWith(u'*'), order++));
        if (!profileTone.isNull()) {
            auto profile = UserProfile::create();
            profile->setPreferredMessagingTone(profileTone);
            context.insert(profile);
        }
        QVERIFY(context.save());
        ToneStepModel model(world.environment, world.vm);
        // Puts a tone in place that no row expects. A load that finds nothing must reset it to
        // casual, so a value merely left standing fails the empty store row.
        model.setSelectedTone(u"formal"_s);
        model.loadSelectedTone();
        QCOMPARE(model.selectedTone(), shown);
    }

    void nextSelectsExactlyTheChosenKey_data()
    {
        QTest::addColumn<QStringList>("presets");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("presetCount");
        // Two presets share the chosen key and both must end up selected, while casual loses its
        // selection. None is added, so the count stays at 4.
        QTest::newRow("every preset of the key")
            << QStringList{u"*casual"_s, u"formal"_s, u"formal"_s, u"punchy"_s} << u"formal"_s << 4;
        QTest::newRow("a preset is made for a missing key") << QStringList{u"*casual"_s} << u"punchy"_s << 2;
        QTest::newRow("empty store") << QStringList{} << u"work_casual"_s << 1;
    }
    void nextSelectsExactlyTheChosenKey()
    {
        QFETCH(QStringList, presets);
        QFETCH(QString, chosen);
        QFETCH(int, presetCount);
        StepWorld world(Step::tone);
        int order = 0;
        for (const QString &entry : std::as_const(presets))
            world.store->mainContext().insert(preset(QString(entry).remove(u'*'), entry.startsWith(u'*'), order++));
        QVERIFY(world.store->mainContext().save());
        ToneStepModel model(world.environment, world.vm);
        model.loadSelectedTone();
        model.setSelectedTone(chosen);
        model.persistAndAdvance();

        QCOMPARE(world.vm.currentStep(), Step::signUp);
        const auto reopened = world.reopenedStore();
        // Counts the chosen key with and without a star. The first row has two, so formal is
        // expected twice. A missing key gives 0, raised to 1 for the preset the step creates
        // itself.
        const qsizetype ofKey = presets.count(chosen) + presets.count(u"*"_s + chosen);
        QCOMPARE(selectedPresetKeys(*reopened), QStringList(std::max<qsizetype>(ofKey, 1), chosen));
        const auto stored = reopened->mainContext().fetch<TonePreset>();
        QCOMPARE(stored.size(), presetCount);
        // The check applies to a preset made by the step. It has to be a built-in one with the
        // localized name, unlike the test's own presets, which carry their key as the name.
        for (const auto &made : stored) {
            if (made->keyRaw() == chosen && ofKey == 0) {
                QVERIFY(made->isBuiltIn());
                QCOMPARE(made->displayName(), TonePresetLocalization::displayName(chosen, {}));
            }
        }
        const auto profiles = reopened->mainContext().fetch<UserProfile>();
        // No profile existed beforehand, so the step has to create one, and exactly one.
        QCOMPARE(profiles.size(), 1);
        QCOMPARE(profiles.constFirst()->preferredMessagingTone(), chosen);
    }

    void aPreviewHandsTheToneToTheViewModel()
    {
        StepWorld world(Step::tone, true);
        ToneStepModel model(world.environment, world.vm);
        model.setSelectedTone(u"punchy"_s);
        // "pirate" is not an offered tone, so the setter leaves the earlier choice in place and
        // punchy is what the view model receives.
        model.setSelectedTone(u"pirate"_s);
        model.persistAndAdvance();
        QCOMPARE(world.vm.previewToneChoice(), u"punchy"_s);
        QCOMPARE(world.vm.currentStep(), Step::signUp);
        QVERIFY(world.reopenedStore()->mainContext().fetch<TonePreset>().isEmpty());
    }

    // A refused save is logged and told; the step stays once, then lets the user on.
    void aRefusedSaveIsToldAndTheUserMayGoOn_data()
    {
        QTest::addColumn<Step>("step");
        QTest::newRow("language") << Step::language;
        QTest::newRow("tone") << Step::tone;
    }
    void aRefusedSaveIsToldAndTheUserMayGoOn()
    {
        QFETCH(Step, step);
        StepWorld world(step);
        LanguageStepModel language(world.environment, world.vm);
        ToneStepModel tone(world.environment, world.vm);
        // Comes before the writes are refused, so whatever the language step stores on appearing
        // cannot add to the errors counted below.
        language.appeared();
        world.refuseWrites();
        const auto next = [&] {
            if (step == Step::language)
                language.persistAndAdvance();
            else
                tone.persistAndAdvance();
        };
        const auto error = [&] { return step == Step::language ? language.saveError() : tone.saveError(); };

        next();
        QCOMPARE(world.vm.currentStep(), step);
        QVERIFY(!error().isEmpty());
        QCOMPARE(world.loggedErrors(), 1);
        // The save is tried and refused again, hence the second logged error, but this time the
        // step lets go. The expected step relies on consecutive enum values: Language is 1 and
        // leads to Tone, 2.
        next();
        QCOMPARE(world.vm.currentStep(), Step(int(step) + 1));
        QCOMPARE(world.loggedErrors(), 2);
    }

    // ---- Mode

    void aPickSwitchesOrIsRefusedWithTheControllersText_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("enrolled");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("selected");
        QTest::newRow("keyboard") << u"keyboard"_s << false << QString() << u"keyboard"_s;
        QTest::newRow("wake word") << u"wake_word"_s << false << QString() << u"wake_word"_s;
        QTest::newRow("always on with a voiceprint") << u"always_on"_s << true << QString() << u"always_on"_s;
        QTest::newRow("wake word refused")
            << u"wake_word"_s << false << u"Speech Recognition permission is required before switching dictation modes."_s
            << u"keyboard"_s;
    }
    void aPickSwitchesOrIsRefusedWithTheControllersText()
    {
        QFETCH(QString, mode);
        QFETCH(bool, enrolled);
        QFETCH(QString, refusal);
        QFETCH(QString, selected);
        StepWorld world(Step::mode);
        world.verifier.setEnrolled(enrolled);
        // The played controller refuses exactly when this text is set and does not look at the
        // probe. The plain wake word row is therefore accepted although speech is denied; the
        // denial is there to give the refused row something to list.
        world.modes.refusal = refusal;
        world.probe.speech = PermissionProbe::SpeechAuthorization::Denied;
        world.readPermissions();
        InputModeStepModel model(world.environment, world.vm);
        model.appeared();
        model.pick(mode);

        // One pick makes one request, also when it is refused. The dereference needs a valid raw
        // mode name in each row.
        QCOMPARE(world.modes.switchRequests, QList<AlwaysListenMode>{*alwaysListenModeFromRaw(mode)});
        QCOMPARE(model.selectedModeRaw(), selected);
        QCOMPARE(model.modeError(), refusal);
        QCOMPARE(world.vm.didMakeExplicitModeChoice(), refusal.isEmpty());
        QVERIFY(!model.holdsAlwaysOn());
        // The refused mode's missing rows are listed under the message.
        QCOMPARE(field(model.blockedRows(), u"title"_s),
                 refusal.isEmpty() ? QStringList{} : QStringList{u"Speech Recognition"_s});
    }

    void alwaysOnWithoutAVoiceprintIsHeld_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<AlwaysListenMode>>("switches");
        QTest::newRow("keyboard stored") << u"keyboard"_s << QList<AlwaysListenMode>{};
        // While Always On waits for a voiceprint, the hands-free mode in force is replaced by the
        // keyboard. With the keyboard already stored there is nothing to switch, so no request is
        // made.
        QTest::newRow("wake word stored") << u"wake_word"_s << QList<AlwaysListenMode>{AlwaysListenMode::Keyboard};
    }
    void alwaysOnWithoutAVoiceprintIsHeld()
    {
        QFETCH(QString, stored);
        QFETCH(QList<AlwaysListenMode>, switches);
        StepWorld world(Step::mode);
        world.setGlobalMode(*alwaysListenModeFromRaw(stored));
        InputModeStepModel model(world.environment, world.vm);
        model.appeared();
        model.pick(u"always_on"_s);
        QCOMPARE(world.modes.switchRequests, switches);
        // The card shows the held choice, not the mode in force, which is the keyboard.
        QCOMPARE(model.selectedModeRaw(), u"always_on"_s);
        QVERIFY(model.holdsAlwaysOn());
        QVERIFY(world.vm.didMakeExplicitModeChoice());
        QVERIFY(model.modeError().isEmpty());

        // A new view of the step shows the held choice.
        InputModeStepModel again(world.environment, world.vm);
        // The two step models share nothing but the world and its view model, so the held choice
        // has to come from there.
        again.appeared();
        QCOMPARE(again.selectedModeRaw(), u"always_on"_s);

        // Continue reports the held mode and moves on.
        model.continueNow();
        QCOMPARE(world.vm.currentStep(), Step::practice);
        QCOMPARE(modeSelections(world), QStringList{u"always_on"_s});

        // A later refused pick drops the hold and keeps the card.
        world.modes.refusal = u"No."_s;
        model.pick(u"wake_word"_s);
        QVERIFY(!model.holdsAlwaysOn());
        QCOMPARE(model.selectedModeRaw(), u"always_on"_s);
        QCOMPARE(model.modeError(), u"No."_s);
    }

    void alwaysOnWithoutAVoiceprintNeedsItsPermissionsFirst()
    {
        StepWorld world(Step::mode);
        world.probe.microphone = Mic::Denied;
        world.readPermissions();
        InputModeStepModel model(world.environment, world.vm);
        model.appeared();
        model.pick(u"always_on"_s);
        // The permissions are checked before anything is held or switched. The controller is not
        // asked at all, so the message below is the step's own.
        QVERIFY(world.modes.switchRequests.isEmpty());
        QCOMPARE(model.selectedModeRaw(), u"keyboard"_s);
        QVERIFY(!model.holdsAlwaysOn());
        QVERIFY(!world.vm.didMakeExplicitModeChoice());
        QCOMPARE(model.modeError(),
                 u"Microphone permission is required for Always On. Grant it below, then pick Always On again."_s);
        QCOMPARE(field(model.blockedRows(), u"title"_s), QStringList{u"Microphone"_s});
        // Granted meanwhile: the row goes, the message stays until the next pick.
        world.probe.microphone = Mic::Authorized;
        world.readPermissions();
        // The rows follow the live readings, while the message belongs to the last pick. The next
        // pick clears it and now holds Always On.
        QVERIFY(model.blockedRows().isEmpty());
        QVERIFY(!model.modeError().isEmpty());
        model.pick(u"always_on"_s);
        QVERIFY(model.holdsAlwaysOn());
        QVERIFY(model.modeError().isEmpty());
    }

    void theKeyboardCardNamesTheHotkeyInForce()
    {
        StepWorld world(Step::mode);
        InputModeStepModel model(world.environment, world.vm);
        QCOMPARE(model.hotkeyName(), HotkeyPreferenceService::defaultPreset().displayName);
        // Guards the comparison above, which would also pass if both names were empty.
        QVERIFY(model.hotkeyName().contains(u"Space"_s));
    }

    void aPreviewPickIsOnlyRecorded()
    {
        StepWorld world(Step::mode, true);
        InputModeStepModel model(world.environment, world.vm);
        // Without a voiceprint the preview holds the choice like a real onboarding, and Continue
        // moves on, but neither the controller nor the analytics hear of it.
        model.pick(u"always_on"_s);
        QVERIFY(world.modes.switchRequests.isEmpty());
        QVERIFY(model.holdsAlwaysOn());
        model.continueNow();
        QCOMPARE(world.vm.currentStep(), Step::practice);
        QVERIFY(modeSelections(world).isEmpty());
    }
};

QTEST_MAIN(TestOnboardingSteps)
#include "tst_onboarding_steps.moc"
