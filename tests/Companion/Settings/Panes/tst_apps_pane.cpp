// The Apps destination without a window: the list over the real per-application store, the
// picker over desktop entries written to the world's data folders, and the editor's working copy
// with its polish, after-paste and pause-window rows, over the world's real settings.
#include "../AppsWorld.h"
#include "../ChoiceRows.h"

#include "Apps/Services/AppsSettings.h"
#include "Apps/Services/ToneCatalogService.h"
#include "Apps/Services/UnifiedToneCatalog.h"
#include "Companion/Settings/AppEditor/AppEditorRows.h"
#include "Companion/Settings/Panes/AppListModel.h"
#include "Companion/Settings/AppEditor/AppPickerModel.h"
#include "Companion/Settings/AppEditor/AppSettingsEditorModel.h"
#include "Companion/Shared/AppIconProvider.h"
#include "Health/GlobalListenMode.h"
#include "Models/KeyboardDictation.h"
#include "Models/ModelContext.h"
#include "Models/TonePreset.h"
#include "TextDelivery/DeliverySettings.h"
#include "support/BackendHarness.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using Source = PostActionResolver::Resolution::Source;

namespace
{
// Reads one role from the top-level rows in row order and turns it into text, so a whole list can
// be checked with one comparison. A bool role comes out as "false" or "true", which is why the
// active flags below are compared as strings.
QStringList column(const QAbstractItemModel &model, int role)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.index(row, 0).data(role).toString();
    return values;
}

// The same defaults the picker tests compare a newly picked application with. A test that needs
// more changes fields on the returned copy, and nothing is stored until that copy goes through
// perApp.save().
PerAppSettings record(const QString &id, const QString &name)
{
    return PerAppSettings::defaults(id, name);
}

// Key of one application's own post-paste delay. It is built by DeliverySettings from prefix and
// identifier, so the tests look under the key the code under test uses and not under a copied
// string.
QString delayKey(const QString &id)
{
    return DeliverySettings::perApplicationKey(DeliverySettings::autoEnterDelayPrefix, id);
}

// Key of the flag that marks the post-paste action as the application's own choice. It lives
// beside the record and not inside it, so saving a record does not set it and removing an
// application has to clear it as well.
QString flagKey(const QString &id)
{
    return DeliverySettings::perApplicationKey(DeliverySettings::postActionConfiguredPrefix, id);
}

// A dictation delivered to `host` `minutesAgo` minutes before the world's now, saved in its store.
void dictated(AppsWorld &world, const QString &host, int minutesAgo)
{
    // Counted back from the world's clock and not the system's, so ages are exact: 30 minutes ago
    // is now minus 1800 seconds.
    const QDateTime at = world.clock.now().addSecs(-60 * minutesAgo);
    world.store->mainContext().insert(std::make_shared<KeyboardDictation>(QUuid::createUuid(), u"hi"_s, u"Hi."_s, host,
                                                                          QString(), QString(), at, 1, 1.0));
    // QVERIFY returns from this helper only. A failed save marks the test as failed, but the
    // calling test runs on.
    QVERIFY(world.store->mainContext().save());
}

// An editor over the world's services, opened on `id`.
std::unique_ptr<AppSettingsEditorModel> openEditor(AppsWorld &world, const QString &id)
{
    // The editor gets pointers to members of the world, so the world must be declared first and
    // outlive it. The null argument is the tone catalog; without one the editor lists the built-in
    // tones.
    auto editor = std::make_unique<AppSettingsEditorModel>(&world.perApp, &world.postActions, &world.settings,
                                                           &world.modes, nullptr);
    editor->setApplicationID(id);
    return editor;
}
}

// Tests that need services build their own AppsWorld in the function body, so no settings or
// records carry over between slots or data rows. A slot ending in _data fills the table for the
// slot of the same name, which then runs once per row.
class TestAppsPane : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- List

    void listIsByNameAndFirstSelectionIsTheSmallestID()
    {
        AppsWorld world;
        // Names and identifiers are put in different orders on purpose: com.a is called Zulu, so
        // sorting by name and choosing by identifier give different rows. The lower-case "beta"
        // shows that case is ignored, since plain character order would put it after Zulu.
        world.perApp.save(record(u"com.b"_s, u"Alpha"_s));
        world.perApp.save(record(u"com.a"_s, u"Zulu"_s));
        world.perApp.save(record(u"com.c"_s, u"beta"_s));
        AppListModel list(&world.perApp, &world.postActions, &world.settings, &world.trace);
        // The tester listens to the model's signals and fails the test when a row change is
        // announced wrongly. It has to exist before the store changes below, or those inserts and
        // moves would go unchecked.
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);

        QCOMPARE(column(list, AppListModel::DisplayNameRole), (QStringList{u"Alpha"_s, u"beta"_s, u"Zulu"_s}));
        list.appear();
        // The smallest identifier, which is the last row here.
        QCOMPARE(list.selectedID(), u"com.a"_s);
        // In name order the rows are com.b, com.c, com.a, so the selected com.a gives the flag in
        // the third place.
        QCOMPARE(column(list, AppListModel::ActiveRole), (QStringList{u"false"_s, u"false"_s, u"true"_s}));
        // A selection already made stays when the pane comes back on screen.
        list.select(u"com.b"_s);
        list.appear();
        QCOMPARE(list.selectedID(), u"com.b"_s);

        // A rename elsewhere moves the row; a new record adds one.
        PerAppSettings renamed = world.perApp.settings(u"com.a"_s);
        renamed.displayName = u"Aardvark"_s;
        // Aardvark sorts before Alpha, so com.a goes from the last row to the first. Saving under
        // a known identifier replaces the record, which is why the count below is 4 and not 5. The
        // list follows the store by itself; nothing asks it to reload.
        world.perApp.save(renamed);
        world.perApp.save(record(u"com.d"_s, u"Mail"_s));
        QCOMPARE(column(list, AppListModel::ApplicationIDRole),
                 (QStringList{u"com.a"_s, u"com.b"_s, u"com.c"_s, u"com.d"_s}));
        QCOMPARE(list.count(), 4);
    }

    void emptyStoreSelectsNothingUntilAClick()
    {
        AppsWorld world;
        AppListModel list(&world.perApp, &world.postActions, &world.settings, &world.trace);
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.appear();
        QCOMPARE(list.count(), 0);
        // No selection is the empty string. QString treats null and empty as equal, so this check
        // holds for both.
        QCOMPARE(list.selectedID(), QString());
        // Another part of the application stores a record: a row, still no selection.
        world.perApp.save(record(u"org.gnome.TextEditor"_s, u"Text Editor"_s));
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.selectedID(), QString());
    }

    void removalDropsTheRecordAndBothKeys_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("selectedAfter");
        QTest::newRow("the selection: smallest left") << u"com.b"_s << u"com.b"_s << u"com.a"_s;
        QTest::newRow("another row: selection stays") << u"com.c"_s << u"com.a"_s << u"com.c"_s;
        // com.zzz has no record, yet the test writes both of its keys. Removing it must still
        // clear them and must leave the selection on com.c.
        QTest::newRow("an application not stored") << u"com.c"_s << u"com.zzz"_s << u"com.c"_s;
    }
    void removalDropsTheRecordAndBothKeys()
    {
        QFETCH(QString, selected);
        QFETCH(QString, removed);
        QFETCH(QString, selectedAfter);
        AppsWorld world;
        // An application's post-paste choice is spread over three places: the action in the
        // record, the flag and the delay. All three are filled for every application, so a removal
        // that clears too much shows as well as one that clears too little.
        for (const QString &id : {u"com.a"_s, u"com.b"_s, u"com.c"_s}) {
            PerAppSettings stored = record(id, id.toUpper());
            stored.postAction = PostAction::enter;
            world.perApp.save(stored);
            world.settings.setValue(flagKey(id), true);
            world.settings.setValue(delayKey(id), 700);
        }
        // For a stored application this writes the same values again. For com.zzz it is the only
        // place where its two keys come into being.
        world.settings.setValue(flagKey(removed), true);
        world.settings.setValue(delayKey(removed), 700);
        AppListModel list(&world.perApp, &world.postActions, &world.settings, &world.trace);
        list.select(selected);

        // The selection moves only when the selected row itself goes: removing com.b leaves com.a
        // and com.c, and com.a is the smaller.
        list.removeApp(removed);
        QVERIFY(!world.perApp.isConfigured(removed));
        QVERIFY(!world.settings.contains(flagKey(removed)));
        QVERIFY(!world.settings.contains(delayKey(removed)));
        QCOMPARE(list.selectedID(), selectedAfter);
        QVERIFY(!column(list, AppListModel::ApplicationIDRole).contains(removed));
        // The others keep theirs.
        QVERIFY(world.settings.contains(delayKey(selectedAfter)));
        // Added again, it starts untouched and follows the global post-paste choice.
        world.perApp.save(record(removed, u"Again"_s));
        // A flag left behind would make the new record's default action count as the application's
        // own choice, and the source would be thisApp.
        QCOMPARE(world.postActions.resolve(removed, true, true).source, Source::globalAutoSend);
        // 900 is the delay that applies when neither the application nor the global setting has
        // one. A key left behind would give 700 here.
        QCOMPARE(world.postActions.postActionDelayMs(removed), 900);
    }

    void removingTheLastAppLeavesNoSelection()
    {
        AppsWorld world;
        world.perApp.save(record(u"com.only"_s, u"Only"_s));
        AppListModel list(&world.perApp, &world.postActions, &world.settings, &world.trace);
        list.appear();
        // With no other row left there is no smallest identifier to move to, so the selection has
        // to become empty and not keep the removed one.
        list.removeApp(u"com.only"_s);
        QCOMPARE(list.selectedID(), QString());
        QCOMPARE(list.count(), 0);
    }

    // ---- Picker

    void pickerListsSearchesAndLeavesItselfOut_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("listed");
        // The expected order is by display name: Calculator, Firefox, Slack, Text Editor. By
        // identifier, slack would come last.
        QTest::newRow("no query") << QString()
                                  << QStringList{u"org.gnome.Calculator"_s, u"org.mozilla.firefox"_s, u"slack"_s,
                                                 u"org.gnome.TextEditor"_s};
        QTest::newRow("capitals find lower case") << u"FIRE"_s << QStringList{u"org.mozilla.firefox"_s};
        // Neither Calculator nor Text Editor has "gnome" in its name, so these two can be found
        // only through their identifiers.
        QTest::newRow("part of the identifier") << u"gnome"_s
                                                << QStringList{u"org.gnome.Calculator"_s, u"org.gnome.TextEditor"_s};
        // The query is not trimmed. Of the four names only "Text Editor" contains a space;
        // trimming would turn the query into an empty one and list all four.
        QTest::newRow("a space is a query") << u" "_s << QStringList{u"org.gnome.TextEditor"_s};
        // The application's own entry is left out whatever the query is, so searching for its name
        // finds nothing.
        QTest::newRow("our own name") << u"nolvar"_s << QStringList{};
    }
    void pickerListsSearchesAndLeavesItselfOut()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, listed);
        AppsWorld world;
        world.install(u"org.mozilla.firefox"_s, u"Firefox"_s);
        world.install(u"org.gnome.TextEditor"_s, u"Text Editor"_s);
        world.install(u"org.gnome.Calculator"_s, u"Calculator"_s);
        world.install(u"slack"_s, u"Slack"_s);
        world.install(u"app.nolvar.Nolvar"_s, u"Nolvar"_s);
        AppPickerModel picker(&world.scanner, &world.perApp);
        QAbstractItemModelTester tester(&picker, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The picker holds nothing before the first scan, although the entries are already on
        // disk.
        QCOMPARE(picker.count(), 0);

        picker.refresh();
        // The scan may finish after refresh() returns, so the count is awaited. Five entries are
        // installed and four are listed, because the application's own is left out.
        QTRY_COMPARE(picker.count(), 4);
        picker.setQuery(query);
        QCOMPARE(column(picker, AppPickerModel::ApplicationIDRole), listed);
        // In an image URL the part after the provider's name is handed to the provider as its id.
        // The application identifier therefore goes there unchanged, and the empty result has no
        // first row to check.
        if (!listed.isEmpty())
            QCOMPARE(picker.index(0, 0).data(AppPickerModel::IconSourceRole).toString(),
                     u"image://appicon/"_s + listed.first());
    }

    void pickingCreatesTheUntouchedRecordOnce()
    {
        AppsWorld world;
        world.install(u"org.gnome.TextEditor"_s, u"Text Editor"_s);
        world.install(u"slack"_s, u"Slack"_s);
        // Both name and prompt differ from what picking would create, so overwriting this record
        // with defaults could not go unnoticed.
        PerAppSettings slack = record(u"slack"_s, u"Slack (work)"_s);
        slack.customPrompt = u"Keep it short."_s;
        world.perApp.save(slack);
        // The scan is run before the model is built, so the rows are there from the start and can
        // be picked by number without waiting.
        world.scanner.refresh();
        AppPickerModel picker(&world.scanner, &world.perApp);
        QSignalSpy picked(&picker, &AppPickerModel::picked);

        // Rows are in name order: Slack is row 0 and Text Editor is row 1. pick() returns the
        // identifier of the row it took.
        QCOMPARE(picker.pick(1), u"org.gnome.TextEditor"_s);
        // allSettings() is asked because settings() also answers for applications that are not
        // stored, so it could not prove that the record was written.
        QCOMPARE(world.perApp.allSettings().value(u"org.gnome.TextEditor"_s),
                 PerAppSettings::defaults(u"org.gnome.TextEditor"_s, u"Text Editor"_s));
        // Already configured: reported, and its settings stay exactly as they were.
        QCOMPARE(picker.pick(0), u"slack"_s);
        QCOMPARE(world.perApp.settings(u"slack"_s), slack);
        QCOMPARE(picked.count(), 2);
        QCOMPARE(picked.at(1).at(0).toString(), u"slack"_s);
        // Two rows exist, so row 5 is out of range: the result is an empty identifier and the
        // signal is not sent a third time.
        QCOMPARE(picker.pick(5), QString());
        QCOMPARE(picked.count(), 2);
    }

    // A window without a desktop entry is recorded by its class: such an application is offered
    // after the installed ones, newest dictation first, once, by the name the history shows; a
    // host that is an installed entry in another case, a spoken command and Nolvar's own try-out
    // (in whatever case the window reported them) are not offered again.
    void pickerOffersApplicationsDictatedIntoWithoutAnEntry()
    {
        AppsWorld world;
        world.install(u"org.gnome.TextEditor"_s, u"Text Editor"_s);
        // The same class is dictated into again 10 minutes ago. Its newest dictation decides its
        // place, so it comes before kitty at 20 minutes; by its first one it would come after.
        dictated(world, u"Sublime_text"_s, 30);
        dictated(world, u"kitty"_s, 20);
        dictated(world, u"Sublime_text"_s, 10);
        dictated(world, u"org.gnome.texteditor"_s, 5);
        dictated(world, u"app.nolvar.Nolvar.command"_s, 4);
        // Newer than the exact spelling: read after it, they would drop out as its repeats alone.
        dictated(world, u"App.Nolvar.Nolvar"_s, 3);
        dictated(world, u"APP.NOLVAR.NOLVAR.COMMAND"_s, 3);
        dictated(world, u"app.nolvar.Nolvar"_s, 4);
        // The newest dictation of all has no host. There is no identifier to offer for it, so it
        // adds no row.
        dictated(world, QString(), 2);
        world.scanner.refresh();
        // The third argument gives the picker the dictation history. The tests above leave it out
        // and get desktop entries alone.
        AppPickerModel picker(&world.scanner, &world.perApp, world.store.get());
        QAbstractItemModelTester tester(&picker, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(picker.count(), 3);
        QCOMPARE(column(picker, AppPickerModel::ApplicationIDRole),
                 (QStringList{u"org.gnome.TextEditor"_s, u"Sublime_text"_s, u"kitty"_s}));
        // An installed application shows its entry's name. For the others a name is made from the
        // class: "kitty" becomes "Kitty", while "Sublime_text" stays as it is. The identifier row
        // above keeps the class exactly as it was reported.
        QCOMPARE(column(picker, AppPickerModel::DisplayNameRole),
                 (QStringList{u"Text Editor"_s, u"Sublime_text"_s, u"Kitty"_s}));

        // Searched like the others; picked, it gets its untouched record and is listed as added.
        picker.setQuery(u"KIT"_s);
        QCOMPARE(column(picker, AppPickerModel::ApplicationIDRole), QStringList{u"kitty"_s});
        QCOMPARE(picker.pick(0), u"kitty"_s);
        QCOMPARE(world.perApp.allSettings().value(u"kitty"_s), PerAppSettings::defaults(u"kitty"_s, u"Kitty"_s));
        // Built after the pick over the same store, so the row it shows comes from the stored
        // record and not from a signal.
        AppListModel list(&world.perApp, &world.postActions, &world.settings, &world.trace);
        QCOMPARE(column(list, AppListModel::ApplicationIDRole), QStringList{u"kitty"_s});

        // A dictation stored while the picker is closed is offered when it opens again.
        dictated(world, u"Zed"_s, 1);
        // The query has to be cleared first, since "KIT" would go on hiding the new application.
        picker.setQuery(QString());
        picker.refresh();
        // The fourth row is Zed. Kitty is still counted, so a configured application stays in the
        // picker.
        QTRY_COMPARE(picker.count(), 4);
        // Row 0 is the installed Text Editor. Zed, dictated into one minute ago, is the newest of
        // the rest and comes right after it.
        QCOMPARE(column(picker, AppPickerModel::ApplicationIDRole).at(1), u"Zed"_s);
    }

    void unstoredApplicationsAreNamedByTheirEntry()
    {
        AppsWorld world;
        world.install(u"org.gnome.TextEditor"_s, u"Text Editor"_s);
        // Asking for an application that is not stored still gives a usable record. Its name comes
        // from the desktop entry.
        QCOMPARE(world.perApp.settings(u"org.gnome.TextEditor"_s).displayName, u"Text Editor"_s);
        // Without an entry the name is the last part of the identifier, so org.example.Missing
        // reads as "Missing".
        QCOMPARE(world.perApp.settings(u"org.example.Missing"_s).displayName, u"Missing"_s);
    }

    void iconsComeFromThePathOrAGenericFallback()
    {
        AppsWorld world;
        // Three kinds of entry: one with a readable icon file, one that names no icon, and one
        // whose path leads to no file. The last two must end in the same fallback.
        world.install(u"org.example.Red"_s, u"Red"_s, world.iconFile(u"red"_s, Qt::red));
        world.install(u"org.example.NoIcon"_s, u"No icon"_s);
        world.install(u"org.example.Gone"_s, u"Gone"_s, world.dir.filePath(u"missing.png"_s));
        AppIconProvider provider;
        QSize size;
        const QImage red = provider.requestImage(u"org.example.Red"_s, &size, QSize(22, 22));
        QCOMPARE(size, QSize(22, 22));
        // The middle of the 22 by 22 image is read, well away from edges that scaling may blend.
        QCOMPARE(red.pixelColor(11, 11), QColor(Qt::red));
        // Whatever cannot be had shows the same generic icon, never a hole.
        const QImage generic = AppIconProvider::generic(QSize(22, 22));
        QVERIFY(!generic.isNull());
        QCOMPARE(provider.requestImage(u"org.example.NoIcon"_s, &size, QSize(22, 22)), generic);
        QCOMPARE(provider.requestImage(u"org.example.Gone"_s, &size, QSize(22, 22)), generic);
        // An empty QSize is invalid, meaning the caller asked for no particular size. The provider
        // then uses its default size and not an empty image.
        QCOMPARE(provider.requestImage(u"not.installed"_s, &size, {}).size(),
                 QSize(AppIconProvider::defaultSize, AppIconProvider::defaultSize));
        // An id shaped like a relative path names no application, so it gets the fallback like any
        // other unknown id.
        QCOMPARE(provider.requestImage(u"../red"_s, &size, QSize(22, 22)), generic);
    }

    // ---- Editor: loading and saving

    void openingWritesNothingAndTheFirstEditIsSaved()
    {
        AppsWorld world;
        world.perApp.save(record(u"slack"_s, u"Slack"_s));
        // The raw bytes are kept, so the check after opening covers the whole stored value and not
        // just the fields that are compared by name.
        const QByteArray stored = world.settings.get(AppsSettings::perAppSettings);
        QSignalSpy writes(&world.settings, &SettingsStore::changed);
        // Both spies are set before the editors exist, because a write made while loading would
        // happen inside openEditor(). One watches the settings, the other the records above them.
        QSignalSpy storeChanges(&world.perApp, &PerAppSettingsService::allSettingsChanged);

        auto editor = openEditor(world, u"slack"_s);
        QCOMPARE(editor->displayName(), u"Slack"_s);
        QVERIFY(editor->isConfigured());
        // Opening an application the store does not hold writes nothing either.
        auto unstored = openEditor(world, u"org.example.Notes"_s);
        QCOMPARE(unstored->displayName(), u"Notes"_s);
        QVERIFY(!unstored->isConfigured());
        QCOMPARE(writes.count(), 0);
        QCOMPARE(storeChanges.count(), 0);
        QCOMPARE(world.settings.get(AppsSettings::perAppSettings), stored);

        // Every selection changes the working copy and stores it at once; there is no separate
        // save step to call.
        editor->selectIntensity(u"rewrite"_s);
        QCOMPARE(world.perApp.settings(u"slack"_s).polishIntensity, PolishIntensity::Rewrite);
        // The first change of an application the store does not hold stores its record.
        unstored->selectTranslateTarget(1);
        QVERIFY(world.perApp.isConfigured(u"org.example.Notes"_s));
        QVERIFY(unstored->isConfigured());
        // The rows are picked by number: 0 is off, 1 is English and 2 is the second language.
        QCOMPARE(world.perApp.settings(u"org.example.Notes"_s).translateTarget, TranslateTarget::English);
    }

    void anotherWritersChangeSurvivesTheNextSave()
    {
        AppsWorld world;
        world.perApp.save(record(u"slack"_s, u"Slack"_s));
        // The editor loads its working copy here, before the other writer changes the record. That
        // copy is out of date unless the editor follows the store.
        auto editor = openEditor(world, u"slack"_s);
        QSignalSpy changed(editor.get(), &AppSettingsEditorModel::settingsChanged);

        // Another writer (the listening-mode section, onboarding, a sync) changes fields of the record.
        PerAppSettings elsewhere = world.perApp.settings(u"slack"_s);
        elsewhere.tonePresetOverride = u"formal"_s;
        elsewhere.wakeWordsOverride = {u"hey slack"_s};
        world.perApp.save(elsewhere);
        // At least one signal is required and no exact number, so the editor may announce one
        // outside change more than once.
        QVERIFY(changed.count() >= 1);
        QCOMPARE(editor->settings().tonePresetOverride, u"formal"_s);

        // save() takes a whole record. If the editor stored the copy it loaded at opening, this
        // edit would put back the old tone and wake words.
        editor->setCustomPrompt(u"Short and friendly."_s);
        const PerAppSettings saved = world.perApp.settings(u"slack"_s);
        QCOMPARE(saved.customPrompt, u"Short and friendly."_s);
        QCOMPARE(saved.tonePresetOverride, u"formal"_s);
        QCOMPARE(saved.wakeWordsOverride, QStringList{u"hey slack"_s});

        // Removed elsewhere: the editor shows the untouched record, and its next change stores it anew.
        world.perApp.reset(u"slack"_s);
        QVERIFY(!editor->isConfigured());
        // The name given on saving went with the record. No desktop entry is installed, so the
        // name falls back to the last part of the identifier, which here is "slack" itself.
        QCOMPARE(editor->settings(), PerAppSettings::defaults(u"slack"_s, u"slack"_s));
        editor->selectSamples();
        QCOMPARE(world.perApp.settings(u"slack"_s).polishStyleSource, PolishStyleSource::Samples);
        QVERIFY(editor->isConfigured());
    }

    void aModeChangeRoutesAgainOnce_data()
    {
        QTest::addColumn<QString>("global");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("reroutes");
        QTest::newRow("override to another mode") << u"keyboard"_s << QString() << u"wake_word"_s << 1;
        QTest::newRow("override back to global") << u"keyboard"_s << u"always_on"_s << QString() << 1;
        // What counts is the mode in effect. An empty override already means the global wake_word,
        // so naming that mode changes the stored text but not the mode, and nothing is routed.
        QTest::newRow("override naming the global mode") << u"wake_word"_s << QString() << u"wake_word"_s << 0;
        // "continuous" is read as the same mode as "always_on". Comparing the texts would route
        // for nothing here.
        QTest::newRow("older text of the same mode") << u"keyboard"_s << u"continuous"_s << u"always_on"_s << 0;
    }
    void aModeChangeRoutesAgainOnce()
    {
        QFETCH(QString, global);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, reroutes);
        AppsWorld world;
        world.settings.set(GlobalListenMode::setting, global);
        PerAppSettings slack = record(u"slack"_s, u"Slack"_s);
        slack.alwaysListenModeOverride = from;
        world.perApp.save(slack);
        auto editor = openEditor(world, u"slack"_s);

        // edit() runs the function on the working copy and then stores the result. The new text is
        // stored even in the cases that do not route.
        editor->edit([&to](PerAppSettings &copy) { copy.alwaysListenModeOverride = to; });
        QCOMPARE(world.perApp.settings(u"slack"_s).alwaysListenModeOverride, to);
        const QString reroute = u"reevaluate:"_s + AppSettingsEditorModel::rerouteReason;
        // Calls are counted, not just looked for, so routing twice for one change fails as well.
        QCOMPARE(world.modes.calls.count(reroute), reroutes);
        // A change of any other field never routes.
        editor->pickPause(0, 800);
        QCOMPARE(world.modes.calls.count(reroute), reroutes);
    }

    // ---- Editor: polish

    void polishRowsStoreTheirFields()
    {
        AppsWorld world;
        world.perApp.save(record(u"slack"_s, u"Slack"_s));
        auto editor = openEditor(world, u"slack"_s);
        // Reads the record from the store at each call, so the checks see what was saved and not
        // what the editor holds.
        const auto stored = [&world] { return world.perApp.settings(u"slack"_s); };

        // A new application: nothing of its own.
        QCOMPARE(selectedOf(editor->intensityRows(), u"raw"_s), QString());
        QVERIFY(editor->globalToneSelected());
        // Translation differs from intensity for a new application: "Off" is a real row and is
        // marked, while no intensity is marked at all.
        QCOMPARE(selectedOf(editor->translateRows(), u"title"_s), u"Off"_s);

        editor->selectIntensity(u"clean"_s);
        // "loud" is no intensity. It is ignored, so the "clean" chosen just before stays stored
        // and marked.
        editor->selectIntensity(u"loud"_s);
        QCOMPARE(stored().polishIntensity, PolishIntensity::Clean);
        QCOMPARE(selectedOf(editor->intensityRows(), u"raw"_s), u"clean"_s);

        // Choosing a tone sets two fields, the style source and the tone key. The key alone would
        // have no effect while the source is the prompt or the samples.
        editor->selectTone(u"formal"_s);
        QCOMPARE(stored().polishStyleSource, PolishStyleSource::Tone);
        QCOMPARE(stored().tonePresetOverride, u"formal"_s);
        // The editor has no catalog: the built-in tones are its list, the chosen one marked.
        QVERIFY(!editor->globalToneSelected());
        QCOMPARE(selectedOf(editor->toneRows(), u"key"_s), u"formal"_s);
        // Unlike an unknown intensity, an unknown tone key is taken as it is and not checked
        // against the list.
        editor->selectTone(u"gone"_s);
        // A key in no list marks neither the global row nor a tone row.
        QVERIFY(!editor->globalToneSelected());
        QCOMPARE(selectedOf(editor->toneRows(), u"key"_s), QString());
        editor->selectTone(u"formal"_s);

        editor->selectCustomPrompt();
        // The prompt is stored exactly as typed, with its blanks and line break; trimming happens
        // only for the caption.
        editor->setCustomPrompt(u"  Write like a pirate.\n"_s);
        QCOMPARE(stored().polishStyleSource, PolishStyleSource::CustomPrompt);
        QCOMPARE(stored().customPrompt, u"  Write like a pirate.\n"_s);
        QCOMPARE(editor->customPromptCaption(), u"Write like a pirate."_s);
        QVERIFY(editor->customPromptSelected() && !editor->globalToneSelected());

        // Back to the global tone: the prompt and the tone key's replacement both stay stored.
        editor->selectGlobalTone();
        // The global tone is not a source of its own: it is the source Tone with an empty key. The
        // prompt is kept, so the user can go back to it.
        QCOMPARE(stored().polishStyleSource, PolishStyleSource::Tone);
        QCOMPARE(stored().tonePresetOverride, QString());
        QCOMPARE(stored().customPrompt, u"  Write like a pirate.\n"_s);
        QCOMPARE(editor->customPromptCaption(), u"Write like a pirate."_s);

        editor->selectSamples();
        QCOMPARE(editor->samplesCaption(), u"Paste real messages — Nolvar mimics the voice."_s);
        // A sample that is blank after trimming is refused, and the false return tells the caller
        // so.
        QVERIFY(!editor->addSample(u" \n\t "_s));
        QVERIFY(editor->addSample(u"\n  hello team  \n"_s));
        QVERIFY(editor->addSample(u"same"_s));
        QVERIFY(editor->addSample(u"same"_s));
        // Samples are trimmed but repeats are kept: "hello team", "same" and "same" make three.
        QCOMPARE(editor->samplesCaption(), u"3 samples saved."_s);
        // Samples are removed by position. 2 is the second "same", so one stays; 7 is past the end
        // and changes nothing.
        editor->removeSample(2);
        editor->removeSample(7);
        QCOMPARE(stored().sampleMessages, (QStringList{u"hello team"_s, u"same"_s}));
        QCOMPARE(stored().polishStyleSource, PolishStyleSource::Samples);

        editor->selectTranslateTarget(2);
        QCOMPARE(stored().translateTarget, TranslateTarget::SecondLanguage);
        QCOMPARE(selectedOf(editor->translateRows(), u"title"_s), u"My second language"_s);
    }

    void previewCaptionCutsAtSixtyCharacters_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("caption");
        const QString sixty = QString(60, u'a');
        QTest::newRow("blank") << u" \n\t"_s << u"Tell Nolvar how to polish in this app."_s;
        QTest::newRow("sixty") << sixty << sixty;
        // The limit applies to the text before the mark: 61 characters become the first 60 plus
        // the ellipsis, which is 61 again.
        QTest::newRow("sixty-one") << sixty + u'b' << sixty + u'…';
        QTest::newRow("blanks around do not count") << u"   "_s + sixty + u"\n"_s << sixty;
        // One visible character made of three emoji and two joiners, 8 UTF-16 units in all.
        // Cutting by units could split it into separate people.
        const QString family = u"👨‍👩‍👧"_s;
        // 59 letters and the family are 60 visible characters, though 67 units long. Only the "z"
        // is over the limit and gives way to the ellipsis.
        QTest::newRow("a combined emoji counts once") << QString(59, u'a') + family + u'z'
                                                      << QString(59, u'a') + family + u'…';
    }
    void previewCaptionCutsAtSixtyCharacters()
    {
        QFETCH(QString, prompt);
        QFETCH(QString, caption);
        QCOMPARE(AppEditorRows::previewCaption(prompt), caption);
    }

    void tonesArriveInOrderAndLateAnswersAreDropped()
    {
        AppsWorld world;
        BackendHarness harness;
        QVERIFY(harness.start());
        harness.tokens.seed(u"access-1"_s, 3600, u"refresh-1"_s);
        // The backend answers with names in capitals and made-up descriptions. Rows reading
        // "Casual" or "Email-grade" can therefore only come from the application's own texts.
        harness.backend.setHandler("GET", u"/tones"_s, [](const LoopbackBackend::Request &) {
            QJsonArray tones;
            for (const QString &key : {u"casual"_s, u"formal"_s})
                tones.append(QJsonObject{{u"key"_s, key}, {u"display"_s, key.toUpper()},
                                         {u"description"_s, u"about "_s + key}, {u"default_for"_s, QJsonArray()}});
            return LoopbackBackend::Reply::json(200, QJsonObject{{u"result"_s, QJsonObject{{u"locale"_s, u"en"_s},
                                                                                            {u"fallback"_s, false},
                                                                                            {u"tones"_s, tones}}}});
        });
        ToneCatalogService catalog(*harness.client, world.settings, harness.clock, [] { return true; });
        UnifiedToneCatalog tones(catalog, *world.store);
        // The user's own tone lives in the local store and not at the backend. The unified catalog
        // puts both together in one list.
        world.store->mainContext().insert(std::make_shared<TonePreset>(
            QUuid::createUuid(), u"pirate"_s, u"Pirate"_s, u"Arr."_s, false, false, QDateTime::currentDateTimeUtc(),
            QString(), 50, 50, 50, 0));
        QVERIFY(world.store->mainContext().save());
        PerAppSettings slack = record(u"slack"_s, u"Slack"_s);
        slack.tonePresetOverride = u"formal"_s;
        world.perApp.save(slack);

        AppSettingsEditorModel editor(&world.perApp, &world.postActions, &world.settings, &world.modes, &tones);
        editor.setApplicationID(u"slack"_s);
        editor.loadTones();
        // Two tones from the backend and one of the user's own. The backend's list takes the place
        // of the five built-in tones, so this count is reached only after the answer has come.
        QTRY_COMPARE(editor.toneRows().size(), 3);
        QCOMPARE(selectedOf(editor.toneRows(), u"key"_s), u"formal"_s);
        QCOMPARE(editor.toneRows().at(2).toMap().value(u"title"_s).toString(), u"Pirate"_s);
        // A built-in tone reads as on the island and the onboarding pages, not as the backend
        // spells it.
        QCOMPARE(editor.toneRows().at(0).toMap().value(u"title"_s).toString(), u"Casual"_s);
        QCOMPARE(editor.toneRows().at(1).toMap().value(u"subtitle"_s).toString(), u"Email-grade"_s);

        // An editor that leaves before its answer comes drops it.
        auto leaving = std::make_unique<AppSettingsEditorModel>(&world.perApp, &world.postActions, &world.settings,
                                                                &world.modes, &tones);
        leaving->setApplicationID(u"slack"_s);
        // The catalog is watched because the leaving editor cannot be asked once it is gone.
        QSignalSpy fetched(&catalog, &ToneCatalogService::fetchEnded);
        // Drops what the first editor's request left in the catalog, so that the next load has to
        // ask the backend again and there is an answer to arrive late.
        catalog.clearAll();
        leaving->loadTones();
        // Destroyed before the event loop runs again, so the request is still under way at this
        // point.
        leaving.reset();
        // The answer lands after the editor is gone; applying it would touch a freed editor.
        QTRY_COMPARE(fetched.count(), 1);
        // Runs whatever was queued when the fetch ended, so a late call into the freed editor
        // would happen here and not after the test.
        QCoreApplication::processEvents();
        QCOMPARE(editor.toneRows().size(), 3);
    }

    // The tone the onboarding's first application was given is its choice here too, when the
    // backend has no tone list to give (offline, or no such list served): the five built-in tones
    // are offered ahead of the user's own, in every editor opened, also after a restart.
    void theStoredToneIsChosenWithoutTheBackendsList_data()
    {
        QTest::addColumn<QString>("tone");
        QTest::addColumn<bool>("styleStored");
        QTest::newRow("work casual") << u"work_casual"_s << true;
        QTest::newRow("formal") << u"formal"_s << true;
        // Only the key is set and the style source keeps its default. The tone must be marked all
        // the same.
        QTest::newRow("formal, style source absent") << u"formal"_s << false;
    }
    void theStoredToneIsChosenWithoutTheBackendsList()
    {
        QFETCH(QString, tone);
        QFETCH(bool, styleStored);
        AppsWorld world;
        BackendHarness harness;
        QVERIFY(harness.start());
        harness.tokens.seed(u"access-1"_s, 3600, u"refresh-1"_s);
        harness.backend.setReply("GET", u"/tones"_s, LoopbackBackend::Reply::error(404, u"gone"_s, u"gone"_s));
        world.store->mainContext().insert(
            std::make_shared<TonePreset>(QUuid::createUuid(), u"pirate"_s, u"Pirate"_s, u"Arr."_s, false, false,
                                         QDateTime::currentDateTimeUtc(), QString(), 50, 50, 50, 0));
        QVERIFY(world.store->mainContext().save());
        PerAppSettings notes = record(u"org.example.Notes"_s, u"Notes"_s);
        if (styleStored)
            notes.polishStyleSource = PolishStyleSource::Tone;
        notes.tonePresetOverride = tone;
        world.perApp.save(notes);

        // The second round plays the restart: catalog, tones and editor are new, while settings,
        // store and backend stay.
        for (int launch = 0; launch < 2; ++launch) {
            ToneCatalogService catalog(*harness.client, world.settings, harness.clock, [] { return true; });
            UnifiedToneCatalog tones(catalog, *world.store);
            AppSettingsEditorModel editor(&world.perApp, &world.postActions, &world.settings, &world.modes, &tones);
            editor.setApplicationID(u"org.example.Notes"_s);
            // Before the catalog has answered, the built-in tones are there already.
            QCOMPARE(selectedOf(editor.toneRows(), u"key"_s), tone);
            editor.loadTones();
            // The five built-in tones and the user's Pirate. The refused request must not empty
            // the list.
            QTRY_COMPARE(editor.toneRows().size(), 6);
            QStringList keys;
            for (const QVariant &row : editor.toneRows())
                keys << row.toMap().value(u"key"_s).toString();
            QCOMPARE(
                keys,
                (QStringList{u"casual"_s, u"work_casual"_s, u"formal"_s, u"professional"_s, u"punchy"_s, u"pirate"_s}));
            QCOMPARE(selectedOf(editor.toneRows(), u"key"_s), tone);
            QVERIFY(!editor.globalToneSelected());
            QCOMPARE(editor.toneRows().at(1).toMap().value(u"title"_s).toString(), u"Work casual"_s);
        }
        // Without this check the test would also pass if the editor never asked, and the refusal
        // would not have been tried.
        QVERIFY(harness.backend.count("GET", u"/tones"_s) >= 1);
    }

    // ---- Editor: after paste

    void inheritedSubtitleNamesItsSource_data()
    {
        // A QVariant, so that a row can say the global key is not set at all; an invalid value
        // stands for that.
        QTest::addColumn<QVariant>("globalAction");
        QTest::addColumn<bool>("autoEnter");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("global key") << QVariant(u"enter"_s) << false << u"Currently ↵ Enter from global settings."_s;
        QTest::newRow("legacy switch on") << QVariant() << true << u"Currently ↵ Enter from global auto-send."_s;
        QTest::newRow("legacy switch off") << QVariant() << false << u"Currently None from global auto-send."_s;
        // Raw values are case-sensitive. "Enter" is not "enter", so the global key is passed over
        // and the older switch decides, which also shows in the source the text names.
        QTest::newRow("not a raw value") << QVariant(u"Enter"_s) << true << u"Currently ↵ Enter from global auto-send."_s;
    }
    void inheritedSubtitleNamesItsSource()
    {
        QFETCH(QVariant, globalAction);
        QFETCH(bool, autoEnter);
        QFETCH(QString, subtitle);
        AppsWorld world;
        if (globalAction.isValid())
            world.settings.set(DeliverySettings::postPasteAction, globalAction.toString());
        world.settings.set(DeliverySettings::autoEnterAfterPaste, autoEnter);
        world.perApp.save(record(u"slack"_s, u"Slack"_s));
        auto editor = openEditor(world, u"slack"_s);
        QCOMPARE(editor->inheritedPostActionSubtitle(), subtitle);
        QVERIFY(!editor->hasExplicitPostActionOverride());
        // An inherited action is shown in the subtitle alone. No row is marked, even when the
        // inherited action is Enter.
        QCOMPARE(selectedOf(editor->postActionRows(), u"raw"_s), QString());
    }

    void anExplicitNoneOverridesAGlobalEnter()
    {
        AppsWorld world;
        world.settings.set(DeliverySettings::postPasteAction, u"enter"_s);
        world.perApp.save(record(u"slack"_s, u"Slack"_s));
        auto editor = openEditor(world, u"slack"_s);
        QSignalSpy changed(editor.get(), &AppSettingsEditorModel::postActionChanged);

        // None is also the default in an untouched record, so the action alone cannot show that
        // the user chose it. The flag makes the difference.
        editor->setPostAction(u"none"_s);
        QVERIFY(world.settings.boolean(flagKey(u"slack"_s)));
        QVERIFY(editor->hasExplicitPostActionOverride());
        QCOMPARE(selectedOf(editor->postActionRows(), u"raw"_s), u"none"_s);
        const auto resolution = world.postActions.resolve(u"slack"_s, true, true);
        QCOMPARE(resolution.action, PostAction::none);
        QCOMPARE(resolution.source, Source::thisApp);
        QVERIFY(!changed.isEmpty());

        editor->setPostAction(u"cmdEnter"_s);
        QCOMPARE(selectedOf(editor->postActionRows(), u"raw"_s), u"cmdEnter"_s);
        // Going back has to undo both parts, the action in the record and the flag, because either
        // one alone makes the choice count as explicit.
        editor->useInheritedPostAction();
        QCOMPARE(world.perApp.settings(u"slack"_s).postAction, PostAction::none);
        QVERIFY(!world.settings.contains(flagKey(u"slack"_s)));
        QCOMPARE(world.postActions.resolve(u"slack"_s, true, true).action, PostAction::enter);
        QVERIFY(!editor->hasExplicitPostActionOverride());
    }

    void aStoredActionWithoutTheFlagCountsAsExplicit()
    {
        AppsWorld world;
        PerAppSettings slack = record(u"slack"_s, u"Slack"_s);
        // The action is written straight to the record and the flag is left out. An action other
        // than none can only be a choice, so it counts without the flag.
        slack.postAction = PostAction::shiftEnter;
        world.perApp.save(slack);
        auto editor = openEditor(world, u"slack"_s);
        QVERIFY(editor->hasExplicitPostActionOverride());
        QCOMPARE(selectedOf(editor->postActionRows(), u"raw"_s), u"shiftEnter"_s);
    }

    void theDelayIsClampedAndResetsToAuto_data()
    {
        QTest::addColumn<double>("moved");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QString>("label");
        QTest::newRow("within") << 650.0 << qint64(650) << u"650 ms"_s;
        // 1234.5 lies exactly between two values. Rounding to the even neighbour would give 1234.
        QTest::newRow("half rounds away from zero") << 1234.5 << qint64(1235) << u"1235 ms"_s;
        // The delay is held between 50 and 2500 ms: 10 becomes 50, and 9000 in the next row
        // becomes 2500.
        QTest::newRow("below") << 10.0 << qint64(50) << u"50 ms"_s;
        QTest::newRow("above") << 9000.0 << qint64(2500) << u"2500 ms"_s;
    }
    void theDelayIsClampedAndResetsToAuto()
    {
        QFETCH(double, moved);
        QFETCH(qint64, stored);
        QFETCH(QString, label);
        AppsWorld world;
        world.perApp.save(record(u"slack"_s, u"Slack"_s));
        auto editor = openEditor(world, u"slack"_s);
        // AUTO marks an inherited delay. Neither the application nor the global setting has one
        // yet, so the default of 900 ms shows.
        QCOMPARE(editor->postActionDelayLabel(), u"AUTO 900 ms"_s);

        editor->setPostActionDelay(moved);
        QCOMPARE(world.settings.integer(delayKey(u"slack"_s)), stored);
        QCOMPARE(editor->postActionDelayLabel(), label);
        // The slider reads the stored value back, so after a move to 9000 it stands at 2500 and
        // not where it was dragged.
        QCOMPARE(editor->postActionDelaySliderValue(), double(stored));

        // Reset: the key goes and the inherited delay shows, the global one when set.
        world.settings.set(DeliverySettings::postPasteActionDelayMs, qint64(400));
        editor->resetPostActionDelay();
        // The key is removed and not filled with the inherited 400. A copied value would look like
        // the application's own and would no longer follow the global setting.
        QVERIFY(!world.settings.contains(delayKey(u"slack"_s)));
        QCOMPARE(editor->postActionDelayLabel(), u"AUTO 400 ms"_s);
        QCOMPARE(editor->postActionDelaySliderValue(), 400.0);
    }

    void aStoredDelayOutOfRangeShowsClamped()
    {
        AppsWorld world;
        // Written past the editor, which would have limited it to 2500. Reading therefore has to
        // limit the value as well; the label has no AUTO, since the delay is the application's
        // own.
        world.settings.setValue(delayKey(u"slack"_s), 3000);
        auto editor = openEditor(world, u"slack"_s);
        QCOMPARE(editor->postActionDelayLabel(), u"2500 ms"_s);
        QCOMPARE(editor->postActionDelaySliderValue(), 2500.0);
    }

    // ---- Editor: pause windows

    void pauseChipsStoreTheirValues_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("inside a sentence") << 0 << qint64(5000)
                                           << QStringList{u"GLOBAL"_s, u"800"_s, u"1500"_s, u"2500"_s, u"3500"_s,
                                                          u"5000"_s};
        QTest::newRow("between sentences") << 1 << qint64(2000)
                                           << QStringList{u"GLOBAL"_s, u"300"_s, u"600"_s, u"1000"_s, u"2000"_s};
        // This row counts in seconds and the other two in milliseconds: 300 is the chip labelled
        // "5 MIN".
        QTest::newRow("maximum length") << 2 << qint64(300)
                                        << QStringList{u"GLOBAL"_s, u"1 MIN"_s, u"2 MIN"_s, u"5 MIN"_s, u"10 MIN"_s};
    }
    void pauseChipsStoreTheirValues()
    {
        QFETCH(int, row);
        QFETCH(qint64, value);
        QFETCH(QStringList, labels);
        AppsWorld world;
        PerAppSettings slack = record(u"slack"_s, u"Slack"_s);
        // Values no chip offers, stored by some other road.
        slack.silenceHysteresisMsOverride = 2000;
        // 450 lies between the chips 300 and 600, as the other two values lie between theirs. The
        // editor must mark no chip, neither the nearest one nor GLOBAL.
        slack.stitchingWindowMsOverride = 450;
        slack.maxDictationSecOverride = 90;
        world.perApp.save(slack);
        auto editor = openEditor(world, u"slack"_s);
        // The rows are fetched anew at each call, since a list taken earlier would not show a
        // later pick.
        const auto chips = [&editor, row] { return editor->pauseRows().at(row).toMap().value(u"chips"_s).toList(); };
        QCOMPARE(selectedOf(chips(), u"label"_s), QString());
        QStringList shown;
        for (const QVariant &chip : chips())
            shown << chip.toMap().value(u"label"_s).toString();
        QCOMPARE(shown, labels);

        // The order of this list has to match the editor's rows: 0 is the pause inside a sentence,
        // 1 the one between sentences, 2 the maximum length.
        const auto field = [&world, row] {
            const PerAppSettings stored = world.perApp.settings(u"slack"_s);
            return QList<qint64>{stored.silenceHysteresisMsOverride, stored.stitchingWindowMsOverride,
                                 stored.maxDictationSecOverride}
                .at(row);
        };
        editor->pickPause(row, value);
        QCOMPARE(field(), value);
        QCOMPARE(selectedOf(chips(), u"value"_s), QString::number(value));
        // Only the offered values are taken.
        editor->pickPause(row, 1234);
        // 1234 is offered in no row, so the pick is ignored and the value chosen before stays.
        QCOMPARE(field(), value);
        // 0 is the value of the GLOBAL chip and means that the application has no setting of its
        // own.
        editor->pickPause(row, 0);
        QCOMPARE(field(), qint64(0));
        QCOMPARE(selectedOf(chips(), u"label"_s), u"GLOBAL"_s);
    }

    void maximumLengthLabels_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("label");
        QTest::newRow("a minute") << qint64(60) << u"1 MIN"_s;
        QTest::newRow("just under") << qint64(59) << u"59 S"_s;
        QTest::newRow("just over") << qint64(61) << u"61 S"_s;
        // Minutes are used only when they come out whole. 90 seconds is neither rounded to a
        // minute nor written as one and a half, so it stays in seconds.
        QTest::newRow("ninety") << qint64(90) << u"90 S"_s;
        QTest::newRow("two minutes") << qint64(120) << u"2 MIN"_s;
    }
    void maximumLengthLabels()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, label);
        QCOMPARE(AppEditorRows::formatMaxDictationSec(seconds), label);
    }
};

// Supplies main() and runs the slots. The moc file included after it is needed because the
// Q_OBJECT class is declared in a .cpp file, and it must come after the class it refers to.
QTEST_MAIN(TestAppsPane)
#include "tst_apps_pane.moc"
