/*
 * Checks how typed key text becomes key steps, and how those steps are shown, edited and stored.
 * Parsing splits the text into steps, gathers modifiers and one key for each, and returns either
 * the list or an error with the text at fault. A step keeps a key code and modifier flags next to
 * an English label. Display text is worked out from code and flags in the current language, while
 * the text for editing stays in English so that the parser can read it again. Decoding a stored
 * step throws on a bad shape, where parsing returns its error.
 */
#include "Core/JsonFields.h"
#include "Platform/Keys/KeyTable.h"
#include "VoiceCommands/VoiceKeyParser.h"
#include "support/MapTranslator.h"

#include <QJsonDocument>

#include <optional>
#include <QTest>

using namespace Qt::StringLiterals;

using ParseKind = VoiceKeyParser::ParseError::Kind;
// Lets the error kind travel through a QTest data column, which stores its values by meta-type.
Q_DECLARE_METATYPE(ParseKind)

class TestVoiceKeyParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The three lists of a row run in parallel, with one entry in each for every expected step.
    void parsesSteps_data()
    {
        QTest::addColumn<QString>("input");
        // code, flags, label per step.
        QTest::addColumn<QList<quint16>>("codes");
        QTest::addColumn<QList<quint64>>("flags");
        QTest::addColumn<QStringList>("labels");
        const quint64 cmd = KeyFlag::command;
        const quint64 cmdShift = KeyFlag::command | KeyFlag::shift;
        // The flag stays the command key although the label says Ctrl: what is stored and what is
        // shown differ on purpose.
        QTest::newRow("upper case") << u"CMD+Q"_s << QList<quint16>{12} << QList<quint64>{cmd} << QStringList{u"Ctrl+Q"_s};
        QTest::newRow("then in capitals") << u"cmd+c THEN cmd+v"_s << QList<quint16>{8, 9} << QList<quint64>{cmd, cmd}
                                          << QStringList{u"Ctrl+C"_s, u"Ctrl+V"_s};
        // The Russian word for "then" separates steps too, and its case does not matter.
        QTest::newRow("russian then") << u"cmd+c ПОТОМ cmd+v"_s << QList<quint16>{8, 9} << QList<quint64>{cmd, cmd}
                                      << QStringList{u"Ctrl+C"_s, u"Ctrl+V"_s};
        QTest::newRow("comma and semicolon") << u"cmd+c, cmd+v; esc"_s << QList<quint16>{8, 9, 53}
                                             << QList<quint64>{cmd, cmd, 0}
                                             << QStringList{u"Ctrl+C"_s, u"Ctrl+V"_s, u"Esc"_s};
        // A modifier may follow its key. The code of this key is 0, so 0 is a real key and cannot
        // be used to mean "no key".
        QTest::newRow("modifier after key") << u"a cmd"_s << QList<quint16>{0} << QList<quint64>{cmd} << QStringList{u"Ctrl+A"_s};
        // Flags are combined, so naming a modifier twice changes nothing and is no error.
        QTest::newRow("repeated modifier") << u"cmd cmd a"_s << QList<quint16>{0} << QList<quint64>{cmd} << QStringList{u"Ctrl+A"_s};
        // Modifier signs are read as words of their own and need a space or a plus between them;
        // run together they are refused, as refusesText_data() shows.
        QTest::newRow("symbols spaced") << u"⌘ ⇧ 4"_s << QList<quint16>{21} << QList<quint64>{cmdShift}
                                        << QStringList{u"Ctrl+Shift+4"_s};
        QTest::newRow("symbols plussed") << u"⌘+⇧+4"_s << QList<quint16>{21} << QList<quint64>{cmdShift}
                                         << QStringList{u"Ctrl+Shift+4"_s};
        // Labels put the modifiers in a fixed order, whatever order they were typed in.
        QTest::newRow("display order") << u"shift+cmd+4"_s << QList<quint16>{21} << QList<quint64>{cmdShift}
                                       << QStringList{u"Ctrl+Shift+4"_s};
        QTest::newRow("quoted words") << u"'cmd'+'v'"_s << QList<quint16>{9} << QList<quint64>{cmd} << QStringList{u"Ctrl+V"_s};
        // The full-width plus joins keys like the ordinary one.
        QTest::newRow("full-width plus") << u"cmd＋shift＋["_s << QList<quint16>{33} << QList<quint64>{cmdShift}
                                         << QStringList{u"Ctrl+Shift+["_s};
        QTest::newRow("russian key") << u"эскейп"_s << QList<quint16>{53} << QList<quint64>{0} << QStringList{u"Esc"_s};
        // Command and control are separate flags but share the name Ctrl, and the label shows it
        // once.
        QTest::newRow("all modifiers, function key")
            << u"alt ctrl shift cmd f12"_s << QList<quint16>{111}
            << QList<quint64>{KeyFlag::command | KeyFlag::control | KeyFlag::option | KeyFlag::shift}
            << QStringList{u"Ctrl+Alt+Shift+F12"_s};
        QTest::newRow("delete is backspace") << u"delete"_s << QList<quint16>{51} << QList<quint64>{0}
                                             << QStringList{u"Backspace"_s};
        // The logo key, as each desktop names it, is pressed as itself rather than as Control.
        QTest::newRow("Super") << u"Super+L"_s << QList<quint16>{37} << QList<quint64>{KeyFlag::super}
                               << QStringList{u"Super+L"_s};
        // Meta and Win set the same flag as Super, and the label uses that one name for all three.
        QTest::newRow("Meta and Win") << u"meta+shift+left, win+d"_s << QList<quint16>{123, 2}
                                      << QList<quint64>{KeyFlag::super | KeyFlag::shift, KeyFlag::super}
                                      << QStringList{u"Super+Shift+Left"_s, u"Super+D"_s};
    }
    void parsesSteps()
    {
        QFETCH(QString, input);
        QFETCH(QList<quint16>, codes);
        QFETCH(QList<quint64>, flags);
        QFETCH(QStringList, labels);
        const auto steps = VoiceKeyParser::parseSequence(input);
        QVERIFY(steps.ok());
        // A wrong count ends the test here, which keeps at(i) below within the list.
        QCOMPARE(steps.value().size(), codes.size());
        for (qsizetype i = 0; i < codes.size(); ++i) {
            const VoiceKeyStep &step = steps.value().at(i);
            QCOMPARE(step.keyCode, codes.at(i));
            QCOMPARE(step.modifierFlagsRaw, flags.at(i));
            QCOMPARE(step.label, labels.at(i));
            // Each parsed step gets the same pause, the last one included.
            QCOMPARE(step.delayAfterMs, 70);
            QVERIFY(!step.id.isNull());
        }
    }

    // The payload is the text the error carries, and the message is the sentence built from it.
    void refusesText_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<ParseKind>("kind");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QString() << ParseKind::emptySequence << QString() << u"Add at least one key."_s;
        // Empty pieces between separators are dropped, so this is an empty sequence and not a step
        // without a key.
        QTest::newRow("separators only") << u" , ;;  ,"_s << ParseKind::emptySequence << QString() << u"Add at least one key."_s;
        // With no key to name, the error quotes the whole step as typed, plus sign included.
        QTest::newRow("modifier only") << u"cmd+"_s << ParseKind::missingKey << u"cmd+"_s
                                       << u"No key found in “cmd+”."_s;
        QTest::newRow("modifiers only") << u"ctrl shift"_s << ParseKind::missingKey << u"ctrl shift"_s
                                        << u"No key found in “ctrl shift”."_s;
        QTest::newRow("plus only") << u"+"_s << ParseKind::missingKey << u"+"_s << u"No key found in “+”."_s;
        // A step holds one key. Once "a" is taken, "b" is reported as unknown although it would be
        // a key by itself.
        QTest::newRow("second key") << u"cmd+a+b"_s << ParseKind::unknownToken << u"b"_s << u"Unknown key “b”."_s;
        // The token comes back in lower case, since the text is folded before the names are looked
        // up.
        QTest::newRow("unknown") << u"cmd+FOO"_s << ParseKind::unknownToken << u"foo"_s << u"Unknown key “foo”."_s;
        // With no step after it, "then" does not separate anything and is read as a key name.
        QTest::newRow("trailing then") << u"cmd+c then"_s << ParseKind::unknownToken << u"then"_s
                                       << u"Unknown key “then”."_s;
        QTest::newRow("symbols run together")
            << u"⌘⇧4"_s << ParseKind::unknownToken << u"⌘⇧4"_s << u"Unknown key “⌘⇧4”."_s;
        // One bad step refuses the whole sequence; the good "cmd+c" before it is not returned.
        QTest::newRow("bad second step") << u"cmd+c, bogus"_s << ParseKind::unknownToken << u"bogus"_s
                                         << u"Unknown key “bogus”."_s;
    }
    void refusesText()
    {
        QFETCH(QString, input);
        QFETCH(ParseKind, kind);
        QFETCH(QString, payload);
        QFETCH(QString, message);
        const auto steps = VoiceKeyParser::parseSequence(input);
        QVERIFY(!steps.ok());
        QCOMPARE(steps.error().kind, kind);
        QCOMPARE(steps.error().text, payload);
        QCOMPARE(steps.error().errorDescription(), message);
    }

    // Every step gets a fresh id and ids count in comparison, so parsing the same text twice gives
    // lists that are unequal but look the same.
    void eachParseMakesNewSteps()
    {
        const auto first = VoiceKeyParser::parseSequence(u"cmd+c then cmd+v"_s);
        const auto second = VoiceKeyParser::parseSequence(u"cmd+c then cmd+v"_s);
        QVERIFY(first.ok() && second.ok());
        QVERIFY(first.value() != second.value());
        QCOMPARE(VoiceKeyParser::display(first.value()), u"Ctrl+C, Ctrl+V"_s);
        QCOMPARE(VoiceKeyParser::display({}), QString());
    }

    // Keys are read in the keyboard's names of the interface language, and edited and stored in the
    // English names the parser reads, whatever the language was when the command was made.
    void keysAreShownInTheLanguagesNamesAndEditedInTheParsersOwn_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::newRow("modifiers and a letter") << u"cmd+shift+t"_s << u"Strg+Umschalt+T"_s << u"Ctrl+Shift+T"_s;
        // "enter" is another name for Return, so both texts use the key's own name and not the
        // word that was typed.
        QTest::newRow("named keys, in order") << u"esc then enter"_s << u"Esc, Eingabe"_s << u"Esc, Return"_s;
        QTest::newRow("function key and bracket") << u"alt+f4, ctrl+["_s << u"Alt+F4, Strg+["_s << u"Alt+F4, Ctrl+["_s;
    }
    void keysAreShownInTheLanguagesNamesAndEditedInTheParsersOwn()
    {
        QFETCH(QString, input);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        // Held in an optional so that the translation can be ended in the middle of the test with
        // reset().
        std::optional<MapTranslator> german;
        // Names missing from this map, such as Alt and Esc, are shown unchanged.
        german.emplace(
            QHash<QString, QString>{{u"Ctrl"_s, u"Strg"_s}, {u"Shift"_s, u"Umschalt"_s}, {u"Return"_s, u"Eingabe"_s}});
        const auto steps = VoiceKeyParser::parseSequence(input);
        QVERIFY(steps.ok());
        QCOMPARE(VoiceKeyParser::display(steps.value()), shown);
        QCOMPARE(VoiceKeyParser::typed(steps.value()), typed);
        const auto again = VoiceKeyParser::parseSequence(VoiceKeyParser::typed(steps.value()));
        QVERIFY(again.ok());
        // Typing the edited text back must change nothing more: "cmd+shift+t" gives
        // "Ctrl+Shift+T", and that gives itself again.
        QCOMPARE(VoiceKeyParser::typed(again.value()), typed);
        // The same keys again (the command key comes back as the Control it is pressed as).
        for (qsizetype i = 0; i < steps.value().size(); ++i)
            QCOMPARE(again.value().at(i).keyCode, steps.value().at(i).keyCode);

        // What is shown reads back as the same keys, so the editor can show it.
        const auto shownAgain = VoiceKeyParser::parseSequence(shown);
        QVERIFY2(shownAgain.ok(), qPrintable(shownAgain ? QString() : shownAgain.error().errorDescription()));
        // The German names were parsed while the translation was in place, and "Strg+Umschalt+T"
        // must come back as "Ctrl+Shift+T".
        QCOMPARE(VoiceKeyParser::typed(shownAgain.value()), typed);

        // Back in English, the same steps read in English, the stored labels never were German.
        german.reset();
        // These steps were shown in German a moment ago, so the text must be built anew on each
        // call.
        QCOMPARE(VoiceKeyParser::display(steps.value()), typed);
        QCOMPARE(VoiceKeyParser::display(again.value()), typed);
        // The labels were made while German was active. They are what gets stored, so a translated
        // name here would outlast a change of language.
        for (const VoiceKeyStep &step : steps.value())
            QVERIFY2(!step.label.contains(u"Strg"_s) && !step.label.contains(u"Eingabe"_s), qPrintable(step.label));
    }

    // A step stored with a key this desktop's table does not know is shown as it was stored.
    void unknownKeyKeepsItsStoredLabel()
    {
        VoiceKeyStep step = VoiceKeyParser::parseSequence(u"ctrl+c"_s).value().first();
        step.keyCode = 200;
        step.label = u"Hyper+Q"_s;
        // The control flag from "ctrl+c" is still set, yet nothing is put in front: the stored
        // label is used whole, not as "Ctrl+Hyper+Q".
        QCOMPARE(VoiceKeyParser::display({step}), u"Hyper+Q"_s);
        QCOMPARE(VoiceKeyParser::typed({step}), u"Hyper+Q"_s);
    }

    void storedStepsRoundTripAndRefuseBadShapes()
    {
        const VoiceKeyStep step = VoiceKeyParser::parseSequence(u"cmd+shift+t"_s).value().first();
        QCOMPARE(VoiceKeyStep::fromJson(step.toJson()), step);

        QJsonObject negativeDelay = step.toJson();
        negativeDelay[u"delayAfterMs"_s] = -5;
        // A negative delay is a valid number and is kept as it is; decoding refuses wrong shapes,
        // not odd values.
        QCOMPARE(VoiceKeyStep::fromJson(negativeDelay).delayAfterMs, -5);

        // Catches the decoder's own error type and no other, so a different exception would still
        // fail the test.
        const auto refused = [](QJsonObject object) {
            try {
                (void)VoiceKeyStep::fromJson(object);
            } catch (const JsonDecodeError &) {
                return true;
            }
            return false;
        };
        QJsonObject tooLarge = step.toJson();
        // Key codes are 16-bit, with 65535 as the largest. Cut down to fit, 70000 would turn into
        // 4464, a different key.
        tooLarge[u"keyCode"_s] = 70000;
        QVERIFY(refused(tooLarge));
        QJsonObject fraction = step.toJson();
        // Rounding or cutting 1.5 to a whole number would press a key nobody stored.
        fraction[u"keyCode"_s] = 1.5;
        QVERIFY(refused(fraction));
        QJsonObject noLabel = step.toJson();
        noLabel.remove(u"label"_s);
        QVERIFY(refused(noLabel));
        QJsonObject badId = step.toJson();
        // QUuid turns text it cannot read into a null id without an error, so the decoder has to
        // notice this itself.
        badId[u"id"_s] = u"not-a-uuid"_s;
        QVERIFY(refused(badId));
        QJsonObject nullFlags = step.toJson();
        // Null must not pass for 0, which would quietly strip the step of its modifiers.
        nullFlags[u"modifierFlagsRaw"_s] = QJsonValue::Null;
        QVERIFY(refused(nullFlags));
    }
};

QTEST_GUILESS_MAIN(TestVoiceKeyParser)
#include "tst_voice_key_parser.moc"
