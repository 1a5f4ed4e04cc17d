// The commands page's models: the 35 built-in commands in their categories, and the user's own
// macros created, switched off, edited and deleted through the real store (which keeps them in
// the settings), with the editor's live line and its refusals.
#include "CompanionWorld.h"

#include "Companion/Commands/BuiltInCommandsModel.h"
#include "Companion/Commands/CommandEditorModel.h"
#include "Companion/Commands/CustomCommandsModel.h"
#include "VoiceCommands/VoiceCommandStore.h"
#include "VoiceCommands/VoiceKeyParser.h"
#include "support/MapTranslator.h"
#include "support/RecordingFaultReporter.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using Category = BuiltInVoiceCommand::Category;

class TestCommandsPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        world = std::make_unique<CompanionWorld>();
        store = std::make_unique<VoiceCommandStore>(world->settings, world->clock, world->log, faults);
    }
    void cleanup()
    {
        store.reset();
        world.reset();
    }

    // Every category in order, even where the catalogue lists a later one first (navigation rows
    // come before browser rows there).
    void builtInsByCategory()
    {
        BuiltInCommandsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.commandCount(), 35);
        QStringList titles;
        int rows = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            titles << model.index(row).data(BuiltInCommandsModel::TitleRole).toString();
            rows += int(model.index(row).data(BuiltInCommandsModel::CommandsRole).toList().size());
        }
        QCOMPARE(titles, (QStringList{u"Apps"_s, u"Shortcuts"_s, u"Web"_s, u"Capture"_s, u"Browser"_s, u"Windows"_s,
                                      u"Navigation"_s, u"Keys"_s, u"Media"_s, u"System"_s}));
        QCOMPARE(rows, 35);
        const QModelIndex capture = model.index(3);
        QCOMPARE(capture.data(BuiltInCommandsModel::SymbolRole).toString(), u"camera.viewfinder"_s);
        QVERIFY(!capture.data(BuiltInCommandsModel::PurpleRole).toBool());
        QVERIFY(model.index(7).data(BuiltInCommandsModel::PurpleRole).toBool());
        const QVariantMap first = capture.data(BuiltInCommandsModel::CommandsRole).toList().constFirst().toMap();
        QCOMPARE(first.value(u"title"_s).toString(), u"Screenshot"_s);
        QCOMPARE(first.value(u"detail"_s).toString(), u"Print, Return"_s);
    }

    // Create, switch off, edit, delete: each through the store, which keeps it across a restart.
    void macroLifecycle()
    {
        CustomCommandsModel list(store.get());
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(list.rowCount(), 0);

        CommandEditorModel creator(store.get(), std::nullopt);
        QCOMPARE(creator.heading(), u"New Command"_s);
        // The field names the keys as this desktop presses them.
        QCOMPARE(creator.sequence(), u"Ctrl+Shift+5, Return"_s);
        QCOMPARE(creator.previewText(), u"Ctrl+Shift+5, Return"_s);
        creator.setFields(u"  Screenshot "_s, QString(), u"cmd+shift+4"_s);
        QVERIFY(creator.save());
        CommandEditorModel second(store.get(), std::nullopt);
        second.setFields(u"Paste twice"_s, u"paste twice, , again"_s, u"cmd+v, cmd+v"_s);
        QVERIFY(second.save());

        QCOMPARE(list.rowCount(), 2);
        // New commands go first.
        QCOMPARE(list.index(0).data(CustomCommandsModel::TitleRole).toString(), u"Paste twice"_s);
        QCOMPARE(list.index(0).data(CustomCommandsModel::PhrasesTextRole).toString(), u"paste twice, again"_s);
        QCOMPARE(list.index(0).data(CustomCommandsModel::SequenceTextRole).toString(), u"Ctrl+V, Ctrl+V"_s);
        QCOMPARE(list.index(1).data(CustomCommandsModel::PhrasesTextRole).toString(), u"Screenshot"_s);

        list.setEnabled(1, false);
        QVERIFY(!list.index(1).data(CustomCommandsModel::EnabledRole).toBool());

        const QString id = list.index(1).data(CustomCommandsModel::IdRole).toString();
        CommandEditorModel edit(store.get(), store->customCommands().at(1));
        QCOMPARE(edit.editingId(), id);
        QCOMPARE(edit.heading(), u"Edit Command"_s);
        QCOMPARE(edit.title(), u"Screenshot"_s);
        QCOMPARE(edit.phrases(), u"Screenshot"_s);
        QCOMPARE(edit.sequence(), u"Ctrl+Shift+4"_s);
        edit.setFields(u"Snap"_s, u"snap, grab"_s, edit.sequence());
        QVERIFY(edit.save());
        // An edited command keeps its place and its switch.
        QCOMPARE(list.index(1).data(CustomCommandsModel::TitleRole).toString(), u"Snap"_s);
        QCOMPARE(list.index(1).data(CustomCommandsModel::PhrasesTextRole).toString(), u"snap, grab"_s);
        QVERIFY(!list.index(1).data(CustomCommandsModel::EnabledRole).toBool());

        const VoiceCommandStore restarted(world->settings, world->clock, world->log, faults);
        QCOMPARE(restarted.customCommands(), store->customCommands());

        QSignalSpy count(&list, &CustomCommandsModel::countChanged);
        list.remove(0);
        list.remove(0);
        QCOMPARE(list.rowCount(), 0);
        QCOMPARE(count.size(), 2);
        QVERIFY(store->customCommands().isEmpty());
        // Rows that are not there change nothing.
        list.remove(0);
        list.setEnabled(3, true);
    }

    // The editor hands the texts over as typed; a refusal shows the store's words, the editor
    // stays open with every field as it was, and the live line keeps warning.
    void refusalsKeepTheEditorOpen_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("phrases");
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<QString>("error");
        QTest::newRow("no key") << u"Shot"_s << u"shot"_s << QString() << u"Add at least one key."_s
                                << u"Add at least one key."_s;
        QTest::newRow("modifiers only") << u"Shot"_s << u"shot"_s << u"cmd+shift"_s << u"No key found in “cmd+shift”."_s
                                        << u"No key found in “cmd+shift”."_s;
        QTest::newRow("an unknown word") << u"Shot"_s << u"shot"_s << u"cmd+Blorp"_s << u"Unknown key “blorp”."_s
                                         << u"Unknown key “blorp”."_s;
        QTest::newRow("blank name") << u"   "_s << u"shot"_s << u"return"_s << u"Return"_s << u"Add a command name."_s;
        QTest::newRow("the parser's message wins")
            << u"   "_s << u"shot"_s << u"cmd"_s << u"No key found in “cmd”."_s << u"No key found in “cmd”."_s;
        QTest::newRow("phrases of commas only") << u"Shot"_s << u" , ,"_s << u"return"_s << u"Return"_s
                                                << u"Add at least one trigger phrase."_s;
    }
    void refusalsKeepTheEditorOpen()
    {
        QFETCH(QString, title);
        QFETCH(QString, phrases);
        QFETCH(QString, sequence);
        QFETCH(QString, preview);
        QFETCH(QString, error);
        CommandEditorModel editor(store.get(), std::nullopt);
        editor.setFields(title, phrases, sequence);
        QCOMPARE(editor.previewText(), preview);
        QVERIFY(!editor.previewWarns());
        QVERIFY(!editor.save());
        QCOMPARE(editor.error(), error);
        QVERIFY(editor.previewWarns());
        QCOMPARE(editor.title(), title);
        QCOMPARE(editor.sequence(), sequence);
        QVERIFY(store->customCommands().isEmpty());
        // A valid sequence now still warns until the editor closes.
        editor.setFields(title, phrases, u"return"_s);
        QVERIFY(editor.previewWarns());
    }

    // An edited command deleted meanwhile: nothing is stored and the editor closes.
    void editingAGoneCommandCloses()
    {
        QVERIFY(!store->addCommand(u"Gone"_s, u"gone"_s, u"return"_s));
        const UserVoiceCommand gone = store->customCommands().constFirst();
        CommandEditorModel edit(store.get(), gone);
        store->remove(gone);
        edit.setFields(u"Back"_s, u"back"_s, u"return"_s);
        QVERIFY(edit.save());
        QVERIFY(store->customCommands().isEmpty());
    }

    // The prefilled keys are shown as Ctrl, yet a command saved with them untouched keeps the
    // command key the default names; keys the user types are stored as typed.
    void theDefaultKeysKeepTheirCommandKey()
    {
        const auto keys = [](const QList<VoiceKeyStep> &steps) {
            QList<std::pair<quint16, quint64>> pairs;
            for (const VoiceKeyStep &step : steps)
                pairs.append({step.keyCode, step.flags()});
            return pairs;
        };
        CommandEditorModel untouched(store.get(), std::nullopt);
        untouched.setFields(u"Shot"_s, u"shot"_s, untouched.sequence());
        QVERIFY(untouched.save());
        const auto stored = VoiceKeyParser::parseSequence(QString::fromLatin1(CommandEditorModel::defaultSequence));
        QCOMPARE(keys(store->customCommands().constFirst().keySequence), keys(stored.value()));

        CommandEditorModel typed(store.get(), std::nullopt);
        typed.setFields(u"Shot 2"_s, u"shot two"_s, u"ctrl+shift+5, return"_s);
        QVERIFY(typed.save());
        QCOMPARE(keys(store->customCommands().constFirst().keySequence),
                 keys(VoiceKeyParser::parseSequence(u"ctrl+shift+5, return"_s).value()));
        QVERIFY(keys(stored.value()) != keys(store->customCommands().constFirst().keySequence));
    }

    // A macro's keys read in the keyboard names of the language chosen, also for a list and an
    // editor already on screen, its field included, which still saves.
    void keysFollowTheLanguage()
    {
        QVERIFY(!store->addCommand(u"Send"_s, u"send it"_s, u"ctrl+return"_s));
        CustomCommandsModel list(store.get());
        CommandEditorModel edit(store.get(), store->customCommands().constFirst());
        QSignalSpy rows(&list, &QAbstractItemModel::dataChanged);
        QSignalSpy preview(&edit, &CommandEditorModel::fieldsChanged);
        QSignalSpy heading(&edit, &CommandEditorModel::editingChanged);
        {
            const MapTranslator german(
                {{u"Ctrl"_s, u"Strg"_s}, {u"Return"_s, u"Eingabe"_s}, {u"Edit Command"_s, u"Befehl bearbeiten"_s}});
            QCOMPARE(rows.count(), 1);
            QCOMPARE(preview.count(), 1);
            QCOMPARE(heading.count(), 1);
            QCOMPARE(list.index(0).data(CustomCommandsModel::SequenceTextRole).toString(), u"Strg+Eingabe"_s);
            QCOMPARE(edit.previewText(), u"Strg+Eingabe"_s);
            QCOMPARE(edit.heading(), u"Befehl bearbeiten"_s);
            QCOMPARE(edit.sequence(), u"Strg+Eingabe"_s);
            QVERIFY(edit.save());
        }
        QCOMPARE(store->customCommands().constFirst().keySequence.constFirst().keyCode, quint16(36));
        QCOMPARE(list.index(0).data(CustomCommandsModel::SequenceTextRole).toString(), u"Ctrl+Return"_s);
    }

    // An editor opened in German, its keys shown and typed in German names, then the language
    // switched back to English while it is open: the field names the same keys in English, which
    // parse, and Save stores them. Text that did not parse stays as it was typed.
    void anOpenEditorSavesItsKeysAfterALanguageSwitch_data()
    {
        QTest::addColumn<bool>("editing");
        // Typed into the field in German; empty to leave what it shows.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shownInGerman");
        QTest::addColumn<QString>("shownInEnglish");
        // What is stored, in the parser's English words; empty when Save must refuse.
        QTest::addColumn<QString>("stored");
        QTest::newRow("a command edited")
            << true << QString() << u"Strg+Eingabe"_s << u"Ctrl+Return"_s << u"ctrl+return"_s;
        QTest::newRow("the default keys of a new command")
            << false << QString() << u"Strg+Umschalt+5, Eingabe"_s << u"Ctrl+Shift+5, Return"_s
            << QString::fromLatin1(CommandEditorModel::defaultSequence);
        QTest::newRow("keys typed in German") << false << u"strg+umschalt+eingabe"_s << u"strg+umschalt+eingabe"_s
                                              << u"Ctrl+Shift+Return"_s << u"ctrl+shift+return"_s;
        QTest::newRow("keys that do not parse") << false << u"strg+"_s << u"strg+"_s << u"strg+"_s << QString();
    }
    void anOpenEditorSavesItsKeysAfterALanguageSwitch()
    {
        QFETCH(bool, editing);
        QFETCH(QString, typed);
        QFETCH(QString, shownInGerman);
        QFETCH(QString, shownInEnglish);
        QFETCH(QString, stored);
        QVERIFY(!store->addCommand(u"Send"_s, u"send it"_s, u"ctrl+return"_s));
        std::unique_ptr<CommandEditorModel> editor;
        {
            const MapTranslator german(
                {{u"Ctrl"_s, u"Strg"_s}, {u"Shift"_s, u"Umschalt"_s}, {u"Return"_s, u"Eingabe"_s}});
            editor = std::make_unique<CommandEditorModel>(
                store.get(), editing ? std::optional(store->customCommands().constFirst()) : std::nullopt);
            if (!typed.isEmpty())
                editor->setSequence(typed);
            QCOMPARE(editor->sequence(), shownInGerman);
        }
        QCOMPARE(editor->sequence(), shownInEnglish);
        if (!editing)
            editor->setFields(u"Shot"_s, u"shot"_s, editor->sequence());
        QCOMPARE(editor->save(), !stored.isEmpty());
        if (stored.isEmpty())
            return;
        QCOMPARE(editor->previewText(), shownInEnglish);
        const auto wanted = VoiceKeyParser::parseSequence(stored).value();
        const QList<VoiceKeyStep> saved = store->customCommands().constFirst().keySequence;
        QCOMPARE(saved.size(), wanted.size());
        for (qsizetype index = 0; index < saved.size(); ++index) {
            QCOMPARE(saved[index].keyCode, wanted[index].keyCode);
            QCOMPARE(saved[index].flags(), wanted[index].flags());
        }
    }

private:
    RecordingFaultReporter faults;
    std::unique_ptr<CompanionWorld> world;
    std::unique_ptr<VoiceCommandStore> store;
};

QTEST_MAIN(TestCommandsPage)
#include "tst_commands_page.moc"
