// The snippet editor's state against a real store: token insertion, when Save is offered, what a
// save stores (composed and trimmed, the scope lowercased, sorted and joined), the prefill of a
// stored snippet, delete, a store that refuses the write, the live preview, and a chip's scope
// seen by the snippet matcher for the application in front.
#include "Companion/Library/SnippetEditorModel.h"
#include "LibraryWorld.h"
#include "StoreRefusal.h"
#include "Voice/Roads/Text/SnippetMatcher.h"
#include "Voice/Roads/Text/SnippetVariableResolver.h"
#include "support/EnglishCatalogue.h"
#include "support/ScriptedWorkspace.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test runs init() before each test function and again before each row of its data, so every
// run starts with an empty library and no variable sources. Tests build models through editor(),
// drive them with the setters, and finish with save() or remove(). Those that care about storage
// then fetch Snippet rows through world->main(), so they judge what reached the store and not what
// the model still shows.
class TestSnippetEditor : public QObject
{
    Q_OBJECT

    std::unique_ptr<LibraryWorld> world;
    // editor() hands each model the address of this member, so a test fills in the callbacks here
    // and the member has to outlive the models.
    SnippetVariableSources sources;

    // Without an id the model stays in create mode. With one it loads that stored snippet, so the
    // snippet has to be saved before this is called.
    std::unique_ptr<SnippetEditorModel> editor(const QString &snippetId = {})
    {
        // The model is given pointers into the world, so it must be gone before cleanup() resets
        // the world. Tests keep it in a local variable, which sees to that.
        auto model = std::make_unique<SnippetEditorModel>(&world->store.container(), &sources, &world->log, world->clock);
        if (!snippetId.isEmpty())
            model->setSnippetId(snippetId);
        return model;
    }

    // The text form of the id, with hyphens but no braces, as setSnippetId() is given it
    // throughout these tests.
    static QString idOf(const std::shared_ptr<Snippet> &snippet) { return snippet->id().toString(QUuid::WithoutBraces); }

private Q_SLOTS:
    void init()
    {
        world = std::make_unique<LibraryWorld>();
        // The test object lives through all the test functions, so callbacks set by the preview
        // test would otherwise still be there for the ones that follow.
        sources = {};
    }
    // Runs after the test's locals are destroyed, so models and snippets go before the store they
    // came from.
    void cleanup() { world.reset(); }

    void tokenInsertion_data()
    {
        // The rule behind the rows: a space goes in front of the token unless the body is empty or
        // already ends in a space or a line feed.
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << u"{date}"_s;
        QTest::newRow("after a letter") << u"Today is"_s << u"Today is {date}"_s;
        QTest::newRow("after a space") << u"Today is "_s << u"Today is {date}"_s;
        QTest::newRow("after a line feed") << u"Today:\n"_s << u"Today:\n{date}"_s;
        // A tab does not count as a separator here, so the token still gets its own space after
        // it.
        QTest::newRow("after a tab") << u"Today:\t"_s << u"Today:\t {date}"_s;
        // The body ends in a closing brace, which is treated like a letter: a space keeps the two
        // tokens apart.
        QTest::newRow("twice") << u"{date}"_s << u"{date} {date}"_s;
    }
    void tokenInsertion()
    {
        QFETCH(QString, body);
        QFETCH(QString, expected);
        auto model = editor();
        model->setBodyText(body);
        model->insertVariable(u"{date}"_s);
        QCOMPARE(model->bodyText(), expected);
    }

    void variablesListTheSixInOrder()
    {
        auto model = editor();
        QStringList tokens;
        for (const QVariant &row : model->variables())
            tokens << row.toMap().value(u"token"_s).toString();
        // Comparing whole lists makes a missing, added or moved variable fail, so a change to the
        // table has to be repeated here.
        QCOMPARE(tokens, (QStringList{u"{date}"_s, u"{time}"_s, u"{clipboard}"_s, u"{frontmost_app}"_s,
                                      u"{user_email}"_s, u"{user_name}"_s}));
    }

    void saveIsOfferedForBothFields_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("canSave");
        // Spaces and tabs alone do not count as input, but line feeds in the body do, which is why
        // the two blank-looking bodies below differ.
        QTest::newRow("both") << u"sig"_s << u"Ada"_s << true;
        QTest::newRow("trigger of spaces") << u"   "_s << u"Ada"_s << false;
        QTest::newRow("body of tabs") << u"sig"_s << u"\t\t"_s << false;
        QTest::newRow("body of line breaks") << u"sig"_s << u"\n\n"_s << true;
        QTest::newRow("empty trigger") << QString() << u"Ada"_s << false;
    }
    void saveIsOfferedForBothFields()
    {
        QFETCH(QString, trigger);
        QFETCH(QString, body);
        QFETCH(bool, canSave);
        auto model = editor();
        model->setTrigger(trigger);
        model->setBodyText(body);
        QCOMPARE(model->canSave(), canSave);
        // save() has to agree with canSave(): when it is not offered it returns false and writes
        // no row, otherwise it returns true and writes exactly one.
        QCOMPARE(model->save(), canSave);
        QCOMPARE(world->main().fetchCount<Snippet>(), canSave ? 1 : 0);
    }

    void aNewSnippetIsStoredCleaned()
    {
        auto model = editor();
        QVERIFY(!model->isEditMode());
        QCOMPARE(model->title(), u"Teach Nolvar a snippet"_s);
        QSignalSpy done(model.get(), &SnippetEditorModel::done);
        // Inside the blanks are five UTF-16 units, the e and its accent being separate. Composing
        // joins them, which the size of 4 below confirms.
        model->setTrigger(u" \tcafe\u0301 \n"_s);
        // Only the outer blanks and line breaks go. The line break in the middle, the indent after
        // it and the inner tab are content and must survive.
        model->setBodyText(u"\n  Line one\n\tinner\ttab  \n\n"_s);
        model->setEnabled(false);
        model->setApplyMode(u"template"_s);
        model->setScopeExpanded(true);
        model->toggleBundle(u"com.apple.mail"_s);
        // The blank piece between the two commas is dropped, leaving three typed identifiers. With
        // the one chip that makes 4, and three distinct ones once com.apple.mail is merged.
        model->setCustomBundleID(u"  Org.Gnome.TextEditor , ,slack,com.apple.mail"_s);
        // Picked and typed count apart here; the save keeps each once.
        QCOMPARE(model->scopeCount(), 4);
        QVERIFY(model->save());
        // The done signal must come exactly once for a successful save. The refused write further
        // down expects none.
        QCOMPARE(done.count(), 1);

        const auto stored = world->main().fetch<Snippet>();
        QCOMPARE(stored.size(), 1);
        const Snippet &snippet = *stored.constFirst();
        QCOMPARE(snippet.trigger(), u"café"_s);
        QCOMPARE(snippet.trigger().size(), 4);
        QCOMPARE(snippet.body(), u"Line one\n\tinner\ttab"_s);
        QVERIFY(!snippet.enabled());
        QCOMPARE(snippet.mode(), u"template"_s);
        // Lowercased, sorted and joined by bare commas, so the same scope gives the same text
        // whatever the order of picking and typing.
        QCOMPARE(snippet.enabledApplicationIDs(), u"com.apple.mail,org.gnome.texteditor,slack"_s);
        QCOMPARE(snippet.useCount(), 0);
        QVERIFY(!snippet.lastUsedAt());
        // The world's clock moves only when a test advances it, so the time of the save can be
        // compared exactly.
        QCOMPARE(snippet.createdAt(), world->clock.now());
        QCOMPARE(snippet.updatedAt(), snippet.createdAt());
    }

    void anEditPrefillsAndKeepsWhatItDoesNotShow()
    {
        auto stored = world->addSnippet(u"sig"_s, u"Ada"_s, 60, 7, 30);
        // The first identifier belongs to a chip and the second to none. Loading splits the list
        // accordingly: the chip is selected and the rest lands, lowercased, in the typed field.
        stored->setEnabledApplicationIDs(u"com.tinyspeck.slackmacgap, Org.Example.App"_s);
        // An unknown mode is shown as "auto", and the save below then writes "auto" in its place.
        stored->setMode(u"bogus"_s);
        world->main().save();
        // Copied now because the snippet is let go before the comparison. An edit must change
        // neither of these two times.
        const QDateTime created = stored->createdAt();
        const auto lastUsed = stored->lastUsedAt();

        auto model = editor(idOf(stored));
        QVERIFY(model->isEditMode());
        QCOMPARE(model->title(), u"Edit snippet"_s);
        QCOMPARE(model->trigger(), u"sig"_s);
        QCOMPARE(model->applyMode(), u"auto"_s);
        QCOMPARE(model->selectedBundles(), QStringList{u"com.tinyspeck.slackmacgap"_s});
        QCOMPARE(model->customBundleID(), u"org.example.app"_s);
        QVERIFY(model->scopeExpanded());

        // A minute passes between opening and saving, so updatedAt can match the clock only if the
        // save itself stamped it.
        world->clock.advance(60'000);
        model->setBodyText(u"Ada Lovelace"_s);
        QVERIFY(model->save());
        // The test gives up its own handle before fetching, so the checks rest on what the store
        // returns and not on an object still held here.
        stored.reset();
        const auto after = world->main().fetch<Snippet>().constFirst();
        QCOMPARE(after->body(), u"Ada Lovelace"_s);
        QCOMPARE(after->mode(), u"auto"_s);
        QCOMPARE(after->enabledApplicationIDs(), u"com.tinyspeck.slackmacgap,org.example.app"_s);
        QCOMPARE(after->updatedAt(), world->clock.now());
        QCOMPARE(after->createdAt(), created);
        QCOMPARE(after->useCount(), 7);
        QCOMPARE(after->lastUsedAt(), lastUsed);
    }

    // The matcher reads whether a snippet fires from the store: an edit stores the switch as the
    // sheet shows it, switched either way or left alone.
    void anEditStoresTheSwitch_data()
    {
        QTest::addColumn<bool>("storedEnabled");
        // An empty optional means the switch is never touched, which is a different case from
        // setting it to the value it already has.
        QTest::addColumn<std::optional<bool>>("switchedTo");
        QTest::addColumn<bool>("expected");
        QTest::newRow("switched off") << true << std::optional<bool>(false) << false;
        QTest::newRow("switched on") << false << std::optional<bool>(true) << true;
        // Catches a save that writes the default instead of the loaded value: a snippet that was
        // off would come back on.
        QTest::newRow("off, left alone") << false << std::optional<bool>() << false;
    }
    void anEditStoresTheSwitch()
    {
        QFETCH(bool, storedEnabled);
        QFETCH(std::optional<bool>, switchedTo);
        QFETCH(bool, expected);
        auto stored = world->addSnippet(u"sig"_s, u"Ada"_s, 1);
        // addSnippet() makes enabled snippets, so only the rows that start switched off need the
        // extra write below.
        QVERIFY(stored->enabled());
        if (!storedEnabled) {
            stored->setEnabled(false);
            world->main().save();
        }

        auto model = editor(idOf(stored));
        QCOMPARE(model->isEnabled(), storedEnabled);
        if (switchedTo)
            model->setEnabled(*switchedTo);
        QVERIFY(model->save());
        stored.reset();
        // Read back from the file, as the matcher reads it.
        QCOMPARE(world->main().fetch<Snippet>().constFirst()->enabled(), expected);
    }

    void anEditWithoutScopeStaysFolded()
    {
        auto stored = world->addSnippet(u"sig"_s, u"Ada"_s, 1);
        auto model = editor(idOf(stored));
        QVERIFY(!model->scopeExpanded());
        QVERIFY(model->save());
        // QString() compares equal to any empty string, so this accepts a null and an empty scope
        // alike.
        QCOMPARE(world->main().fetch<Snippet>().constFirst()->enabledApplicationIDs(), QString());
    }

    void chipsToggleAndClear()
    {
        auto model = editor();
        model->toggleBundle(u"com.apple.mail"_s);
        model->toggleBundle(u"notion.id"_s);
        model->toggleBundle(u"md.obsidian"_s);
        QCOMPARE(model->scopeCount(), 3);
        // Chips are matched without regard to case, so this second toggle takes md.obsidian out
        // again and leaves two of the three.
        model->toggleBundle(u"MD.Obsidian"_s);
        QCOMPARE(model->selectedBundles(), (QStringList{u"com.apple.mail"_s, u"notion.id"_s}));
        // An identifier typed that equals a chip's does not select the chip.
        model->setCustomBundleID(u"md.obsidian"_s);
        QVERIFY(!model->isSelected(u"md.obsidian"_s));
        // Clears both halves of the scope, the remaining chips and the typed identifier, hence a
        // count of 0.
        model->clearScope();
        QCOMPARE(model->scopeCount(), 0);
        QVERIFY(model->customBundleID().isEmpty());
    }

    void everyApplicationOfTheScopeTableHasAChip()
    {
        QStringList labels;
        for (const QVariant &app : editor()->knownApps())
            labels << app.toMap().value(u"label"_s).toString();
        // The order is checked as well as the labels. The chip tests below look applications up by
        // these same labels.
        QCOMPARE(labels,
                 (QStringList{u"Telegram"_s, u"Slack"_s, u"Evolution / Thunderbird"_s, u"Gmail"_s, u"WhatsApp"_s,
                              u"Chatty"_s, u"Messenger"_s, u"Discord"_s, u"LinkedIn"_s, u"Teams"_s, u"Notion"_s,
                              u"GNOME Notes / KNotes"_s, u"Obsidian"_s, u"ChatGPT"_s, u"Claude"_s}));
    }

    void deleteRemovesTheSnippet()
    {
        auto stored = world->addSnippet(u"sig"_s, u"Ada"_s, 1);
        auto model = editor(idOf(stored));
        QSignalSpy done(model.get(), &SnippetEditorModel::done);
        QVERIFY(model->remove());
        QCOMPARE(done.count(), 1);
        QCOMPARE(world->main().fetchCount<Snippet>(), 0);
        // There is nothing to delete while creating.
        QVERIFY(!editor()->remove());
    }

    void aRefusedWriteSaysWhyAndKeepsTheInput()
    {
        auto stored = world->addSnippet(u"sig"_s, u"Ada"_s, 1);
        auto model = editor(idOf(stored));
        QSignalSpy done(model.get(), &SnippetEditorModel::done);
        // Set up only after the snippet is stored and loaded, since the refusal would stop that
        // write too. It stays in force to the end of the test, so it also covers the new snippet
        // below.
        StoreRefusal refusal(world->store.container(), u"Snippet"_s);
        // Checks the setup first, so that a refusal that did not take hold is not mistaken for a
        // fault of the editor.
        QVERIFY(refusal.isActive());

        model->setBodyText(u"Ada Lovelace"_s);
        QVERIFY(!model->save());
        QVERIFY(!model->remove());
        QCOMPARE(done.count(), 0);
        QVERIFY2(model->errorMessage().contains(u"disk full"_s), qPrintable(model->errorMessage()));
        QCOMPARE(model->bodyText(), u"Ada Lovelace"_s);
        // One step for each failed attempt, in the order they were made.
        QCOMPARE(world->log.steps(), (QStringList{u"snippet_editor_save_failed"_s, u"snippet_editor_delete_failed"_s}));
        stored.reset();
        QCOMPARE(world->main().fetch<Snippet>().constFirst()->body(), u"Ada"_s);

        // A new snippet refused leaves nothing behind.
        auto creating = editor();
        creating->setTrigger(u"addr"_s);
        creating->setBodyText(u"Paris"_s);
        QVERIFY(!creating->save());
        // The one row is the snippet stored at the start, so the refused new one added nothing.
        QCOMPARE(world->main().fetchCount<Snippet>(), 1);
    }

    void previewResolvesVariablesAsTheyReadNow()
    {
        // The sources are filled before the model is built. The account's first and last name are
        // joined by a space for {user_name}.
        sources.signedInUser = [] {
            return std::optional<UserAccount>(UserAccount{u"u1"_s, u"ada@example.org"_s, u"Ada"_s, u"Lovelace"_s, {}});
        };
        sources.clipboardText = [] { return std::optional<QString>(u"copied"_s); };
        auto model = editor();
        model->setBodyText(u"On {date}, {user_name} pasted {clipboard}"_s);
        // The expected date comes from the same resolver, clock and default locale as the preview,
        // so the test passes under any locale.
        const QString date = SnippetVariableResolver::longDate(world->clock.now(), QLocale());
        QCOMPARE(model->resolvedPreview(), u"On "_s + date + u", Ada Lovelace pasted copied"_s);
        // The typed body keeps its tokens.
        QCOMPARE(model->bodyText(), u"On {date}, {user_name} pasted {clipboard}"_s);
        // Counts the typed body with its tokens, not the resolved text: the three tokens take 6,
        // 11 and 11 characters and the text around them 13. A single line is not mentioned.
        QCOMPARE(model->charsFootnote(), u"41 chars"_s);
        // Three letters, two line feeds and three letters make 8 characters. The blank line is a
        // character but not a line, hence 2 lines.
        model->setBodyText(u"one\n\ntwo"_s);
        QCOMPARE(model->charsFootnote(), u"2 lines · 8 chars"_s);
        // A count of one reads in the singular.
        const EnglishCatalogue english;
        // The singular comes from the loaded translation, so the catalogue has to be in place
        // before the next two footnotes are read.
        QVERIFY(english.isLoaded());
        model->setBodyText(u"é"_s);
        QCOMPARE(model->charsFootnote(), u"1 char"_s);
        model->setBodyText(u"ok"_s);
        QCOMPARE(model->charsFootnote(), u"2 chars"_s);
    }

    // The chip the user clicks, found by its label; the identifier a snippet scoped to it keeps is
    // the other platform's, so snippets stored before still show their chip; the application in
    // front is named by its desktop id, a package's or a Flatpak's.
    void aChipScopedSnippetFiresOnlyInThatApp_data()
    {
        QTest::addColumn<QString>("label");
        // Written straight into the store in the second half of the test. Some rows hold capitals,
        // such as com.apple.MobileSMS, to check that a chip is found whatever the case.
        QTest::addColumn<QString>("storedID");
        QTest::addColumn<QString>("desktopID");
        QTest::newRow("Telegram, its desktop entry")
            << u"Telegram"_s << u"ph.telegra.telegraph"_s << u"org.telegram.desktop"_s;
        QTest::newRow("Telegram, an older package")
            << u"Telegram"_s << u"ph.telegra.telegraph"_s << u"telegram-desktop"_s;
        QTest::newRow("Slack") << u"Slack"_s << u"com.tinyspeck.slackmacgap"_s << u"slack"_s;
        QTest::newRow("Slack, Flatpak") << u"Slack"_s << u"com.tinyspeck.slackmacgap"_s << u"com.slack.Slack"_s;
        QTest::newRow("Thunderbird") << u"Evolution / Thunderbird"_s << u"com.apple.mail"_s << u"thunderbird"_s;
        QTest::newRow("Evolution") << u"Evolution / Thunderbird"_s << u"com.apple.mail"_s << u"org.gnome.Evolution"_s;
        QTest::newRow("WhatsApp") << u"WhatsApp"_s << u"net.whatsapp.whatsapp"_s
                                  << u"com.github.eneshecan.WhatsAppForLinux"_s;
        QTest::newRow("Chatty") << u"Chatty"_s << u"com.apple.MobileSMS"_s << u"sm.puri.Chatty"_s;
        QTest::newRow("Messenger") << u"Messenger"_s << u"com.facebook.messenger"_s << u"com.sindresorhus.Caprine"_s;
        QTest::newRow("Discord") << u"Discord"_s << u"com.hammerandchisel.discord"_s << u"discord"_s;
        QTest::newRow("Discord, Flatpak")
            << u"Discord"_s << u"com.hammerandchisel.discord"_s << u"com.discordapp.Discord"_s;
        QTest::newRow("Teams") << u"Teams"_s << u"com.microsoft.skype.teams"_s << u"teams-for-linux"_s;
        QTest::newRow("Teams, Flatpak") << u"Teams"_s << u"com.microsoft.skype.teams"_s
                                        << u"com.github.IsmaelMartinez.teams_for_linux"_s;
        QTest::newRow("Notion") << u"Notion"_s << u"notion.id"_s << u"notion-app"_s;
        QTest::newRow("GNOME Notes") << u"GNOME Notes / KNotes"_s << u"com.apple.Notes"_s << u"org.gnome.Notes"_s;
        QTest::newRow("KNotes") << u"GNOME Notes / KNotes"_s << u"com.apple.Notes"_s << u"org.kde.knotes"_s;
        QTest::newRow("Obsidian, Flatpak") << u"Obsidian"_s << u"md.obsidian"_s << u"md.obsidian.Obsidian"_s;
    }

    void aChipScopedSnippetFiresOnlyInThatApp()
    {
        QFETCH(QString, label);
        QFETCH(QString, storedID);
        QFETCH(QString, desktopID);
        auto model = editor();
        QString chip;
        for (const QVariant &app : model->knownApps()) {
            if (app.toMap().value(u"label"_s).toString() == label)
                chip = app.toMap().value(u"bundleID"_s).toString();
        }
        // A label missing from the table leaves chip empty. Stopping here names the label instead
        // of failing later for a less obvious reason.
        QVERIFY2(!chip.isEmpty(), qPrintable(label));
        model->setTrigger(u"my sig"_s);
        model->setBodyText(u"Best, Ada"_s);
        model->toggleBundle(chip);
        QVERIFY(model->isSelected(chip));
        QVERIFY(model->save());

        ScriptedWorkspace workspace;
        workspace.addApplication({desktopID, u"Chat"_s, 11, 1});
        // The control: an application outside the chip's scope, to bring to the front for the
        // negative check.
        workspace.addApplication({u"org.gnome.TextEditor"_s, u"Text Editor"_s, 12, 2});
        SnippetMatcher matcher(world->store.container(), {}, world->clock);
        // Asks for the application in front at each call, so bringToFront() must have run before
        // the first one.
        const auto hitsInFront = [&] {
            return matcher.detect(u"thanks my sig"_s, workspace.frontmostApplication()->applicationID).size();
        };
        workspace.bringToFront(desktopID);
        QCOMPARE(hitsInFront(), 1);
        workspace.bringToFront(u"org.gnome.TextEditor"_s);
        // The text is the same as in the hit above and only the application differs, so the scope
        // alone must be what stops it.
        QCOMPARE(hitsInFront(), 0);

        // A snippet stored with the kept identifier, in the case it was written in, opens on its chip.
        auto stored = world->addSnippet(u"other sig"_s, u"Ada"_s, 60, 1, 30);
        stored->setEnabledApplicationIDs(storedID);
        world->main().save();
        auto reopened = editor(idOf(stored));
        QVERIFY(reopened->isSelected(chip));
        // An identifier that no chip recognised would show up in the typed field, as
        // org.example.app does in the prefill test.
        QVERIFY2(reopened->customBundleID().isEmpty(), qPrintable(reopened->customBundleID()));
    }
};

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestSnippetEditor)
#include "tst_snippet_editor.moc"
