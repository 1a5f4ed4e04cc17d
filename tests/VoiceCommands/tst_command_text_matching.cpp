// The text side of voice commands: the body after the assistant's name, its variants, the built-in
// row it names, the target cleaners, the repeat test, the built-in table and the prompt texts.
#include "VoiceCommands/BuiltInCommand.h"
#include "VoiceCommands/CommandIntentPrompt.h"
#include "VoiceCommands/CommandTextMatching.h"
#include "VoiceCommands/VoiceCommandRouterService.h"
#include "Platform/Keys/KeyTable.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using Source = VoiceCommandRouter::ActivationSource;

namespace
{
// The name stands before the longer phrase and is spelled with a capital, so the rows below show
// that neither the list's order nor letter case decides what is cut off a transcript.
const QStringList wakeWords{u"Nolvar"_s, u"hey nolvar"_s};

// Gives the empty optional in the column's own type. A data row accepts only a value of exactly
// its column's type, and a bare std::nullopt has a different one.
std::optional<QString> none()
{
    return std::nullopt;
}
}

// Each slot ending in _data fills the table for the slot of the same name without the ending,
// which then runs once per row. The slots share no state, so they can run alone or in any order.
class TestCommandTextMatching : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // There are three outcomes to keep apart: no value when the assistant was not addressed, an
    // empty text when only its name was said, and otherwise the words after the name.
    void commandBodyNeedsTheNameUnlessTheWakePhraseStarted_data()
    {
        QTest::addColumn<Source>("source");
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<std::optional<QString>>("body");
        QTest::newRow("key, no name") << Source::keyboard << u"close tab"_s << none();
        QTest::newRow("key, named") << Source::keyboard << u"Nolvar, close tab"_s << std::optional(u"close tab"_s);
        // Both words of the phrase have to go. Cutting one word only would leave "nolvar close
        // tab" as the body.
        QTest::newRow("longer phrase first") << Source::keyboard << u"Hey Nolvar close tab"_s
                                             << std::optional(u"close tab"_s);
        // "Nolvor" is one letter away from the name, which still counts. "Nol" in the next row
        // lacks three of its six letters and does not.
        QTest::newRow("misheard name") << Source::keyboard << u"Nolvor, close tab"_s << std::optional(u"close tab"_s);
        QTest::newRow("too far from the name") << Source::keyboard << u"Nol close tab"_s << none();
        QTest::newRow("always on, no name") << Source::alwaysOn << u"close tab"_s << none();
        // The wake phrase has already addressed the assistant, so the transcript may start with
        // the command itself. A name that is said all the same is still removed, as the next row
        // shows.
        QTest::newRow("wake word, no name") << Source::wakeWord << u"close tab"_s << std::optional(u"close tab"_s);
        QTest::newRow("wake word, named") << Source::wakeWord << u"Nolvar close tab"_s << std::optional(u"close tab"_s);
        // A value that holds an empty text, not a missing value: the assistant was called but
        // given no command. QString compares null and empty as equal, so either passes.
        QTest::newRow("name only") << Source::keyboard << u"Nolvar"_s << std::optional(QString());
    }
    void commandBodyNeedsTheNameUnlessTheWakePhraseStarted()
    {
        QFETCH(Source, source);
        QFETCH(QString, transcript);
        QFETCH(std::optional<QString>, body);
        QCOMPARE(CommandTextMatching::commandBody(transcript, source, wakeWords), body);
    }

    // The number of wrong letters allowed grows with the word: six letters bear one, nine letters
    // bear two. The rows do not fix the length at which the allowance changes.
    void heardWordsStandForTheName_data()
    {
        QTest::addColumn<QString>("heard");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("matches");
        QTest::newRow("one letter off") << u"nolvor"_s << u"nolvar"_s << true;
        QTest::newRow("three letters short") << u"nol"_s << u"nolvar"_s << false;
        QTest::newRow("two letters heard") << u"no"_s << u"nolvar"_s << false;
        // Two edits apart, one replaced letter and one added, which is too much for a word of
        // three letters. Words this short still match when they are equal.
        QTest::newRow("short expected word") << u"hi"_s << u"hey"_s << false;
        QTest::newRow("equal short words") << u"hey"_s << u"hey"_s << true;
        // Two letters differ, o against u and a against o, which nine letters allow. The next row
        // also changes i to y, and the third difference refuses it.
        QTest::newRow("long word, two off") << u"nolvarkin"_s << u"nulvorkin"_s << true;
        QTest::newRow("long word, three off") << u"nolvarkin"_s << u"nulvorkyn"_s << false;
        // Two letters differ here as well, but in a word of six, where only one may.
        QTest::newRow("short word, two off") << u"nalvor"_s << u"nolvar"_s << false;
    }
    void heardWordsStandForTheName()
    {
        QFETCH(QString, heard);
        QFETCH(QString, expected);
        QFETCH(bool, matches);
        QCOMPARE(CommandTextMatching::fuzzyInvocationTokenMatches(heard, expected), matches);
    }

    void editDistanceStopsPastItsBound()
    {
        // Three edits: k becomes s, e becomes i, and g is added. The bound of 5 is not reached, so
        // the exact distance comes back.
        QCOMPARE(CommandTextMatching::boundedEditDistance(u"kitten"_s, u"sitting"_s, 5), 3);
        // The same pair with a bound of 1 gives 2, not 3. Past the bound the result is the bound
        // plus one, so callers may compare it with the bound but must not read it as the distance.
        QCOMPARE(CommandTextMatching::boundedEditDistance(u"kitten"_s, u"sitting"_s, 1), 2);
        QCOMPARE(CommandTextMatching::boundedEditDistance(u"a"_s, u"abcd"_s, 2), 3);
        // User-perceived characters: a combining accent is part of its letter.
        QCOMPARE(CommandTextMatching::boundedEditDistance(u"cafe\u0301"_s, u"cafe"_s, 2), 1);
    }

    // The first candidate is the whole body in lower case without punctuation. Each further one
    // has one more softener removed from the front, so the list runs from the longest text to the
    // shortest.
    void softenersInFrontGiveMoreCandidates_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("candidates");
        QTest::newRow("two softeners") << u"Пожалуйста, можешь открыть Safari"_s
                                       << QStringList{u"пожалуйста можешь открыть safari"_s,
                                                      u"можешь открыть safari"_s, u"открыть safari"_s};
        QTest::newRow("out of list order") << u"ну давай volume up"_s
                                           << QStringList{u"ну давай volume up"_s, u"давай volume up"_s,
                                                          u"volume up"_s};
        // "could you" goes as one unit: there is no candidate that starts with "you please".
        QTest::newRow("two-word softener") << u"could you please mute"_s
                                           << QStringList{u"could you please mute"_s, u"please mute"_s, u"mute"_s};
        // A softener that is the whole body is kept, so no empty candidate arises.
        QTest::newRow("softener alone") << u"please"_s << QStringList{u"please"_s};
        // A body without any words gives an empty list, not a list with one empty text.
        QTest::newRow("nothing left") << u"?!"_s << QStringList{};
    }
    void softenersInFrontGiveMoreCandidates()
    {
        QFETCH(QString, body);
        QFETCH(QStringList, candidates);
        QCOMPARE(CommandTextMatching::normalizedCommandBodyCandidates(body), candidates);
    }

    // An empty id in a row means that no built-in command may match. The argument column is then
    // not looked at.
    void theLongestPhraseNamesTheCommand_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("id");
        QTest::addColumn<std::optional<QString>>("argument");
        QTest::newRow("words after a key phrase") << u"close tab please now"_s << u"close_tab"_s << none();
        QTest::newRow("argument command alone") << u"open"_s << QString() << none();
        // "chat with anna" is in the application list of the test, and so is "tabs" for the next
        // row. Both are refused all the same, so being a known application is not enough here.
        QTest::newRow("chat is no application") << u"open chat with anna"_s << QString() << none();
        QTest::newRow("tab is no application") << u"open tabs"_s << QString() << none();
        QTest::newRow("unknown application") << u"open photoshop"_s << QString() << none();
        // The filler is dropped before the application is looked up: the list knows "телеграм",
        // not "мне телеграм".
        QTest::newRow("filler before the name") << u"открой мне телеграм"_s << u"open_app"_s
                                                << std::optional(u"телеграм"_s);
        // "сайт example" is also a known application, so the shorter opening phrase would fit too.
        // The longer phrase for websites wins.
        QTest::newRow("website phrase is longer") << u"открой сайт example"_s << u"open_url"_s
                                                  << std::optional(u"example"_s);
        // "both" is an application and a shortcut. The launch word fits either, and the
        // application comes first; only the explicit word for a shortcut, three rows on, turns
        // this round.
        QTest::newRow("application before shortcut") << u"запусти both"_s << u"open_app"_s
                                                     << std::optional(u"both"_s);
        QTest::newRow("only a shortcut") << u"запусти backup"_s << u"run_shortcut"_s << std::optional(u"backup"_s);
        QTest::newRow("shortcut phrase is longer") << u"запусти шорткат both"_s << u"run_shortcut"_s
                                                   << std::optional(u"both"_s);
        // A phrase that says "shortcut" matches even when the name is in neither list, so the
        // failure can be reported later. The bare launch word in the next row needs a known
        // target.
        QTest::newRow("unknown shortcut, named as one") << u"run shortcut nightly"_s << u"run_shortcut"_s
                                                        << std::optional(u"nightly"_s);
        QTest::newRow("unknown shortcut, launch word") << u"запусти nightly"_s << QString() << none();
        // "the" is a filler, but removing it would leave no argument, so the last word stays.
        QTest::newRow("lone filler stays") << u"open url the"_s << u"open_url"_s << std::optional(u"the"_s);
        QTest::newRow("search") << u"google for linux mint"_s << u"web_search"_s << std::optional(u"linux mint"_s);
        QTest::newRow("screenshot") << u"screenshot"_s << u"screenshot_toolbar"_s << none();
        QTest::newRow("full screenshot") << u"full screenshot"_s << u"screenshot_full"_s << none();
        QTest::newRow("volume max before up") << u"увеличь громкость на максимум"_s << u"volume_max"_s << none();
        // Command phrases get none of the tolerance the name has: one extra letter and nothing
        // matches.
        QTest::newRow("part of a word") << u"closet tab"_s << QString() << none();
    }
    void theLongestPhraseNamesTheCommand()
    {
        QFETCH(QString, body);
        QFETCH(QString, id);
        QFETCH(std::optional<QString>, argument);
        // Several entries are traps that collide with a command phrase or with the shortcut list.
        // Removing one would let its row pass without testing anything.
        const QStringList applications{u"телеграм"_s, u"both"_s, u"chat with anna"_s, u"сайт example"_s,
                                       u"tabs"_s};
        const QStringList shortcuts{u"both"_s, u"backup"_s};
        // The lookups compare exactly, case included, so they find a name only if it arrives
        // normalised and cleaned. They hold references to the two lists above and must not outlive
        // this call.
        const CommandTextMatching::TargetCheck targets{
            [&](const QString &name) { return applications.contains(name); },
            [&](const QString &name) { return shortcuts.contains(name); },
        };
        const auto match = CommandTextMatching::bestBuiltInMatch(
            BuiltInCommand::all(), CommandTextMatching::normalizedCommandBodyCandidates(body), targets);
        QCOMPARE(match ? match->command.id : QString(), id);
        // With no match there is no argument to read; the id comparison has already settled such a
        // row.
        if (match)
            QCOMPARE(match->argument, argument);
    }

    // The action chooses which words count as fillers. They are removed from the front as whole
    // words, repeatedly, until the first word is not one.
    void cleanersDropWholeLeadingFillers_data()
    {
        QTest::addColumn<ArgumentAction>("action");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("filler") << ArgumentAction::openApp << u"мне телеграм"_s << u"телеграм"_s;
        // This word starts with the letters of the filler "мне", but nothing may be cut from
        // inside a word.
        QTest::newRow("word that begins like one") << ArgumentAction::openApp << u"мнемоника"_s << u"мнемоника"_s;
        // Three fillers go one after another, in whatever order they are spoken.
        QTest::newRow("several, out of order") << ArgumentAction::openApp << u"the my app telegram"_s << u"telegram"_s;
        QTest::newRow("shortcut word") << ArgumentAction::runShortcut << u"shortcut backup"_s << u"backup"_s;
        QTest::newRow("search about") << ArgumentAction::webSearch << u" про погоду "_s << u"погоду"_s;
        QTest::newRow("website") << ArgumentAction::openURL << u"website the example org"_s << u"example org"_s;
        QTest::newRow("nothing but blanks") << ArgumentAction::openApp << u"  "_s << QString();
    }
    void cleanersDropWholeLeadingFillers()
    {
        QFETCH(ArgumentAction, action);
        QFETCH(QString, argument);
        QFETCH(QString, cleaned);
        QCOMPARE(CommandTextMatching::cleanArgument(action, argument), cleaned);
    }

    // Only words count, not case or punctuation, and an utterance without words is never a repeat.
    void repeatsShareMostWords_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<std::optional<QString>>("before");
        QTest::addColumn<bool>("same");
        QTest::newRow("politeness added") << u"открой телеграм пожалуйста"_s << std::optional(u"открой телеграм"_s) << true;
        QTest::newRow("punctuation and case") << u"Close tab!"_s << std::optional(u"close tab"_s) << true;
        QTest::newRow("one word against two") << u"mute"_s << std::optional(u"mute sound"_s) << false;
        // "open" and "now" are shared, but the targets differ: of the four different words in both
        // texts only two are common, and that is too few.
        QTest::newRow("two of three words") << u"open safari now"_s << std::optional(u"open mail now"_s) << false;
        QTest::newRow("nothing before") << u"mute"_s << none() << false;
        // The two texts are identical, yet neither holds a word to compare.
        QTest::newRow("punctuation only") << u"?"_s << std::optional(u"?"_s) << false;
    }
    void repeatsShareMostWords()
    {
        QFETCH(QString, now);
        QFETCH(std::optional<QString>, before);
        QFETCH(bool, same);
        QCOMPARE(VoiceCommandRouterService::isLikelySameUtterance(now, before), same);
    }

    // The table is built anew on each read: ids, phrases and order must agree between two reads,
    // while the key steps get fresh ids.
    void builtInTableUsesThisDesktopsKeys()
    {
        const QList<BuiltInCommand> first = BuiltInCommand::all();
        const QList<BuiltInCommand> second = BuiltInCommand::all();
        QCOMPARE(first.size(), 35);
        QSet<QString> ids;
        for (qsizetype i = 0; i < first.size(); ++i) {
            ids.insert(first.at(i).id);
            QCOMPARE(first.at(i).id, second.at(i).id);
            QCOMPARE(first.at(i).phrases, second.at(i).phrases);
            // Only rows whose action is a list of key steps are compared here. Such a list must
            // not be empty, since its first step is read.
            if (const auto *steps = std::get_if<QList<VoiceKeyStep>>(&first.at(i).action)) {
                // Each read makes its own steps.
                QVERIFY(steps->first().id != std::get<QList<VoiceKeyStep>>(second.at(i).action).first().id);
            }
        }
        // As many different ids as rows, so no id occurs twice. A new command changes this number,
        // the one above and the line count of the prompt below.
        QCOMPARE(ids.size(), 35);

        // Reduces a row's steps to what is pressed, shown and waited for, leaving out the step
        // ids, which differ on each read. An unknown id gives an empty list; a row whose action is
        // not key steps makes std::get throw.
        const auto keysOf = [&](const QString &id) {
            QList<std::tuple<quint16, quint64, QString, qint64>> keys;
            for (const BuiltInCommand &row : first) {
                if (row.id != id)
                    continue;
                for (const VoiceKeyStep &step : std::get<QList<VoiceKeyStep>>(row.action))
                    keys.append({step.keyCode, step.flags(), step.label, step.delayAfterMs});
            }
            return keys;
        };
        using Keys = QList<std::tuple<quint16, quint64, QString, qint64>>;
        // The command flag goes with the label Ctrl: the table keeps one flag name, and the label
        // says which key it means on this desktop.
        QCOMPARE(keysOf(u"next_tab"_s), (Keys{{VirtualKey::pageDown, KeyFlag::command, u"Ctrl+Page Down"_s, 70}}));
        QCOMPARE(keysOf(u"previous_tab"_s), (Keys{{VirtualKey::pageUp, KeyFlag::command, u"Ctrl+Page Up"_s, 70}}));
        // Two steps, and the first is followed by 350 ms instead of the usual 70 before Return is
        // pressed.
        QCOMPARE(keysOf(u"screenshot_toolbar"_s), (Keys{{VirtualKey::printScreen, 0, u"Print"_s, 350},
                                                        {VirtualKey::returnKey, 0, u"Return"_s, 70}}));
        QCOMPARE(keysOf(u"screenshot_full"_s), (Keys{{VirtualKey::printScreen, KeyFlag::shift, u"Shift+Print"_s, 70}}));
        QCOMPARE(keysOf(u"close_tab"_s), (Keys{{13, KeyFlag::command, u"Ctrl+W"_s, 70}}));
        // Every key of the table can be pressed here.
        for (const BuiltInCommand &row : first) {
            if (const auto *steps = std::get_if<QList<VoiceKeyStep>>(&row.action)) {
                for (const VoiceKeyStep &step : *steps)
                    QVERIFY2(KeyTable::keysym(step.keyCode), qPrintable(row.id));
            }
        }
    }

    void instructionsNameEveryBuiltInCommand()
    {
        const QStringList lines = CommandIntentPrompt::instructions().split(u'\n');
        // Twelve lines of fixed text and one line for each of the 35 commands make 47. A line
        // break at the very end would count as one more, because split keeps empty parts.
        QCOMPARE(lines.size(), 47);
        QCOMPARE(lines.at(4), u"{\"commandID\":\"...\", \"argument\":\"...\", \"confidence\":0.0, \"reason\":\"...\"}"_s);
        QCOMPARE(lines.at(12), u"open_app \u2014 open or switch to an installed app"_s);
        QSet<QString> listed;
        // A command line starts with its id, followed by a space, so the first section is the id.
        for (const QString &line : lines.mid(12))
            listed.insert(line.section(u' ', 0, 0));
        QSet<QString> table;
        for (const BuiltInCommand &row : BuiltInCommand::all())
            table.insert(row.id);
        // Equal sets rule out both a command the prompt leaves out and a listed one the table
        // lacks.
        QCOMPARE(listed, table);
    }

    void promptListsTargetsOrSaysNone()
    {
        // The first application has an identifier and aliases, the second neither. The expected
        // prompt shows that the identifier is left out and that "aliases=" appears only when there
        // are some.
        const QList<VoiceCommandInstalledAppCandidate> applications{
            {u"Text Editor"_s, u"org.gnome.TextEditor"_s, {u"gedit"_s, u"Текстовый редактор"_s}},
            {u"Files"_s, std::nullopt, {}},
        };
        QCOMPARE(CommandIntentPrompt::prompt(u"open \"the\" editor"_s, applications, {}),
                 u"command_body=\"open \"the\" editor\"\n\nInstalled apps:\n- Text Editor aliases=gedit, Текстовый редактор\n"
                 u"- Files\n\nShortcuts:\n(not provided)"_s);
        QCOMPARE(CommandIntentPrompt::prompt(u"x"_s, {}, {{u"Backup"_s}}),
                 u"command_body=\"x\"\n\nInstalled apps:\n(not provided)\n\nShortcuts:\n- Backup"_s);
    }

    // The cut runs from the first opening brace to the last closing one. Without such a pair the
    // whole answer comes back, with the blanks around it removed.
    void jsonIsCutFromAnswerText_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("cut");
        // Stopping at the first closing brace would end the cut after the inner object and lose
        // the outer brace.
        QTest::newRow("text around") << u"Sure: {\"a\":{\"b\":1}} done."_s << u"{\"a\":{\"b\":1}}"_s;
        QTest::newRow("no braces") << u"  null \n"_s << u"null"_s;
        QTest::newRow("closing before opening") << u"} x {"_s << u"} x {"_s;
    }
    void jsonIsCutFromAnswerText()
    {
        QFETCH(QString, answer);
        QFETCH(QString, cut);
        QCOMPARE(CommandIntentPrompt::extractJSONObject(answer), cut);
    }

    // Both limits include their last value: 22 words and 220 characters pass, one more of either
    // does not.
    void onlyShortBodiesPassTheGate_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("passes");
        QTest::newRow("22 words") << QStringList(22, u"word"_s).join(u' ') << true;
        // These 23 words take only 114 characters, so it is the word limit that refuses them. The
        // rows of 220 and 221 letters are a single word and test the other limit alone.
        QTest::newRow("23 words") << QStringList(23, u"word"_s).join(u' ') << false;
        QTest::newRow("220 characters") << QString(220, u'a') << true;
        QTest::newRow("221 characters") << QString(221, u'a') << false;
        QTest::newRow("punctuation only") << u"?!"_s << false;
    }
    void onlyShortBodiesPassTheGate()
    {
        QFETCH(QString, body);
        QFETCH(bool, passes);
        QCOMPARE(CommandIntentPrompt::passesBodyGate(body), passes);
    }
};

QTEST_GUILESS_MAIN(TestCommandTextMatching)
#include "tst_command_text_matching.moc"
