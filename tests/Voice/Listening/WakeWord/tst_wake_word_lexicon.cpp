/*
 * Builds wake word lists from settings, spoken and desktop languages and per-application words,
 * then searches transcripts with them. Phrases are normalised and sanitised on the way in, joined
 * into one cached list, and sorted longest first for the search, which tries exact matches before
 * near misses. A settings change reaches the cached lists only after an invalidation, so the tests
 * either write settings before the first read or invalidate explicitly. The phrase list service
 * does that by itself once changes have settled, which a manual clock makes testable without
 * waiting. The last test reads and invalidates one lexicon from several threads at once.
 */
#include "Apps/Services/PerAppSettingsService.h"
#include "Core/SettingsStore.h"
#include "Voice/Shared/ContextSettings.h"
#include "Voice/Shared/SpokenLanguagesService.h"
#include "Voice/Listening/WakeWord/WakeWordPhraseLists.h"
#include "Voice/Listening/WakeWord/WakeWordLexicon.h"
#include "Voice/Listening/WakeWord/WakeWordLexiconSearch.h"
#include "Voice/Shared/WakeWordSettings.h"
#include "support/ManualClock.h"
#include "support/RecordingEventLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{
// The spoken languages setting takes these bytes as they are; the phrase settings hold text, so
// callers convert them with QString::fromUtf8.
QByteArray jsonArray(const QStringList &strings)
{
    return QJsonDocument(QJsonArray::fromStringList(strings)).toJson(QJsonDocument::Compact);
}

// The settings of one test, the desktop's languages it reports, and a lexicon over both.
struct LexiconWorld {
    // Declared first because the settings path lies inside it, and therefore removed last, after
    // the lexicon and the settings are gone.
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath(u"nolvar.conf"_s)};
    // The lexicon asks for this through a callback, so a test may fill it after construction, as
    // long as it does so before the list is cached.
    QStringList systemLanguages;
    WakeWordLexicon lexicon{settings, [this] { return systemLanguages; }};

    // Both helpers write settings and do not invalidate, so a list that is already cached keeps
    // its old content.
    void speak(const QStringList &codes) { settings.set(ContextSettings::spokenLanguages, jsonArray(codes)); }
    void extend(const QString &storedText) { settings.set(WakeWordSettings::extendedBrandWakeWords, storedText); }
};

// The expected lists start with these three in this order, and what languages, settings and
// applications add follows.
const QStringList kBase{u"nolvar"_s, u"hey nolvar"_s, u"okay nolvar"_s};
}

class WakeWordLexiconTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultPhrasesFollowTheLanguages_data();
    void defaultPhrasesFollowTheLanguages();
    void extendedFormsAreSanitised_data();
    void extendedFormsAreSanitised();
    void perAppWordsAreNormalisedAndSanitised();
    void currentListIsCachedUntilInvalidated();
    void sortedListsTakeTheNameAloneAndTheApplicationsWords();
    void migrationMovesTheOldListOnce();
    void wakeLanguageIsPinnedOnlyWhenMissing();
    void detectorListsFollowTheSettingsServices();
    void exactSearchComesFirstAndPrefersLongerPhrases();
    void fuzzySearchFollowsTheScope_data();
    void fuzzySearchFollowsTheScope();
    void brandGarbleIsANearMissOfTheName_data();
    void brandGarbleIsANearMissOfTheName();
    void listsServeManyThreadsWhileInvalidated();
};

void WakeWordLexiconTest::defaultPhrasesFollowTheLanguages_data()
{
    QTest::addColumn<QStringList>("spoken");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<QStringList>("expected");

    // The English list repeats the base list; the four mishearings follow.
    QTest::newRow("desktop in en-GB") << QStringList() << QStringList{u"en-GB"_s} << QString()
                                      << kBase + QStringList{u"novar"_s, u"nolva"_s, u"nolvah"_s, u"noel var"_s};
    // The accented name reads as the name; the greeting keeps its letters without the accent.
    QTest::newRow("pt, desktop pt-BR") << QStringList{u"pt"_s} << QStringList{u"pt-BR"_s} << QString()
                                       << kBase + QStringList{u"ola nolvar"_s};
    // "й" is "и" with a breve: the normal form drops it as it drops any accent.
    QTest::newRow("be falls back to Cyrillic") << QStringList{u"be"_s} << QStringList() << QString()
                                               << kBase + QStringList{u"нолвар"_s, u"нолька"_s, u"эи нолвар"_s};
    // The fallback brings the name's Latin spelling and no greeting, while the Norwegian row below
    // has both.
    QTest::newRow("ca falls back to Latin") << QStringList{u"ca"_s} << QStringList() << QString()
                                            << kBase + QStringList{u"nolwar"_s};
    QTest::newRow("nb is Norwegian") << QStringList{u"nb-NO"_s} << QStringList() << QString()
                                     << kBase + QStringList{u"nolwar"_s, u"hei nolwar"_s};
    // Katakana voicing marks and Greek accents fold away in the normal form.
    QTest::newRow("ja and el") << QStringList{u"ja"_s, u"el"_s} << QStringList() << QString()
                               << kBase
                                      + QStringList{u"ノルハー"_s, u"ノルウァー"_s, u"ノルちゃん"_s, u"ヘイノルハー"_s,
                                                    u"νολβαρ"_s, u"γεια νολβαρ"_s};
    // The wake language's mishearings count though the language is no longer spoken.
    QTest::newRow("mishearings of the wake language")
        << QStringList{u"de"_s} << QStringList() << u"uk"_s
        << kBase + QStringList{u"nolwar"_s, u"hey nolwar"_s, u"okay nolwar"_s, u"нільвар"_s, u"нілвор"_s};
    // Each spoken language adds its greeting first. Of the desktop's three, fr-FR and it are
    // already covered, so en-US alone adds something, its four mishearings.
    QTest::newRow("spoken first, desktop after, once each")
        << QStringList{u"it"_s, u"fr"_s} << QStringList{u"fr-FR"_s, u"it"_s, u"en-US"_s} << QString()
        << kBase
               + QStringList{u"ciao nolvar"_s, u"salut nolvar"_s, u"novar"_s, u"nolva"_s, u"nolvah"_s,
                             u"noel var"_s};
}

void WakeWordLexiconTest::defaultPhrasesFollowTheLanguages()
{
    QFETCH(QStringList, spoken);
    QFETCH(QStringList, system);
    QFETCH(QString, preferred);
    QFETCH(QStringList, expected);

    LexiconWorld world;
    world.speak(spoken);
    world.systemLanguages = system;
    // Rows without a preferred language leave the key unset, which is not the same as storing an
    // empty text.
    if (!preferred.isEmpty())
        world.settings.set(ContextSettings::wakeWordPreferredLanguage, preferred);
    QCOMPARE(world.lexicon.defaultWakeWords(), expected);
    // With no extended or application words the full list equals the defaults. This is also the
    // first read, so it is built from the settings written above.
    QCOMPARE(world.lexicon.currentWakeWords(), expected);
}

void WakeWordLexiconTest::extendedFormsAreSanitised_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("expected");

    // A default phrase, a one-letter phrase and a repeat are dropped.
    QTest::newRow("sanitised") << QString::fromUtf8(jsonArray({u"Hey Nolvar"_s, u"x"_s, u"my buddy"_s, u"my buddy"_s}))
                               << QStringList{u"my buddy"_s};
    QTest::newRow("not JSON") << u"my buddy"_s << QStringList();
    // One entry that is not a string voids the whole list; "my buddy" is not rescued from it.
    QTest::newRow("not only strings") << u"[\"my buddy\", 3]"_s << QStringList();
    QTest::newRow("empty array") << u"[]"_s << QStringList();
    QStringList sixty;
    QStringList fifty;
    for (int i = 0; i < 60; ++i) {
        // Stored with a capital and expected in lower case, so the row checks normalising along
        // with the limit. The first 50 are kept, in stored order.
        sixty.append(u"Buddy %1"_s.arg(i));
        if (i < 50)
            fifty.append(u"buddy %1"_s.arg(i));
    }
    QTest::newRow("at most 50") << QString::fromUtf8(jsonArray(sixty)) << fifty;
}

void WakeWordLexiconTest::extendedFormsAreSanitised()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, expected);

    LexiconWorld world;
    world.extend(stored);
    QCOMPARE(world.lexicon.extendedBrandWakeWords(), expected);
    // No language is set in this world, so nothing stands between the base phrases and the
    // extended ones.
    QCOMPARE(world.lexicon.brandAndExtendedWakeWords(), kBase + expected);
}

void WakeWordLexiconTest::perAppWordsAreNormalisedAndSanitised()
{
    LexiconWorld world;
    // Outer spaces and capitals go, and the one-letter word is dropped, here from the union as
    // well as from the application's own list.
    world.lexicon.setPerAppWakeWords({{u"slack"_s, {u"  Hey Buddy  "_s, u"A"_s}}});
    QCOMPARE(world.lexicon.allPerAppWakeWords(), QStringList{u"hey buddy"_s});
    QCOMPARE(world.lexicon.loadPerAppWakeWords(u"slack"_s), QStringList{u"hey buddy"_s});
    // An application without words and an empty identifier both give an empty list, so callers
    // need no check beforehand.
    QCOMPARE(world.lexicon.loadPerAppWakeWords(u"org.gnome.TextEditor"_s), QStringList());
    QCOMPARE(world.lexicon.loadPerAppWakeWords(QString()), QStringList());

    // One application's list drops defaults and repeats; the union of all keeps them.
    world.lexicon.setPerAppWakeWords({{u"slack"_s, {u"Nolvar!"_s, u"computer"_s, u"Computer"_s}}});
    QCOMPARE(world.lexicon.loadPerAppWakeWords(u"slack"_s), QStringList{u"computer"_s});
    QCOMPARE(world.lexicon.allPerAppWakeWords(), (QStringList{u"nolvar"_s, u"computer"_s, u"computer"_s}));
}

void WakeWordLexiconTest::currentListIsCachedUntilInvalidated()
{
    LexiconWorld world;
    world.lexicon.setPerAppWakeWords({{u"slack"_s, {u"computer"_s}}});
    // This first read fills the cache that the following steps rely on.
    QCOMPARE(world.lexicon.currentWakeWords(), kBase + QStringList{u"computer"_s});

    // Settings changes reach the cached lists only through an invalidation; the uncached lists
    // see them at once.
    world.extend(QString::fromUtf8(jsonArray({u"my buddy"_s})));
    world.speak({u"de"_s});
    QCOMPARE(world.lexicon.currentWakeWords(), kBase + QStringList{u"computer"_s});
    // The sorted list is just as stale as the plain one, so both stay consistent with each other
    // until the invalidation.
    QCOMPARE(world.lexicon.currentWakeWordsSortedByLengthDesc(),
             (QStringList{u"okay nolvar"_s, u"hey nolvar"_s, u"computer"_s, u"nolvar"_s}));
    QCOMPARE(world.lexicon.extendedBrandWakeWords(), QStringList{u"my buddy"_s});

    world.lexicon.invalidateWakeWordsCache();
    // The order shows how the list is put together: base phrases, those of the language, extended
    // forms, then application words.
    const QStringList expected = kBase + QStringList{u"nolwar"_s, u"hey nolwar"_s, u"okay nolwar"_s, u"my buddy"_s,
                                                     u"computer"_s};
    QCOMPARE(world.lexicon.currentWakeWords(), expected);
    // Phrases of equal length keep their order from the list above: "my buddy" and "computer" both
    // have 8 characters, and an alphabetical tie-break would swap them.
    QCOMPARE(world.lexicon.currentWakeWordsSortedByLengthDesc(),
             (QStringList{u"okay nolvar"_s, u"okay nolwar"_s, u"hey nolvar"_s, u"hey nolwar"_s, u"my buddy"_s,
                          u"computer"_s, u"nolvar"_s, u"nolwar"_s}));
}

void WakeWordLexiconTest::sortedListsTakeTheNameAloneAndTheApplicationsWords()
{
    LexiconWorld world;
    world.speak({u"ru"_s, u"hi"_s, u"de"_s});
    // The name is also given as an application word, and the anchored list must still hold it
    // once.
    world.lexicon.setPerAppWakeWords({{u"slack"_s, {u"computer"_s, u"nolvar"_s}}});
    // Full forms only: no greeting, no diminutive, no mishearing. The Devanagari name loses its
    // viramas in the normal form and so no longer reads as a stored full form.
    QCOMPARE(world.lexicon.staticBrandWakeWordsSortedByLengthDesc(),
             (QStringList{u"nolvar"_s, u"нолвар"_s, u"nolwar"_s}));
    // "computer" leads with 8 characters. The three names have 6 each and keep their order from
    // the brand list.
    QCOMPARE(world.lexicon.anchoredUserAndBrandWakeWordsSortedByLengthDesc(),
             (QStringList{u"computer"_s, u"nolvar"_s, u"нолвар"_s, u"nolwar"_s}));
}

void WakeWordLexiconTest::migrationMovesTheOldListOnce()
{
    LexiconWorld world;
    world.settings.set(WakeWordSettings::legacyWakeWords, QString::fromUtf8(jsonArray({u"computer"_s})));
    world.settings.set(WakeWordSettings::legacyCustomWakeWords, u"anything"_s);
    // The old keys have no effect before the migration. Reading here also fills the cache, without
    // which the later check could not show that the migration invalidates it.
    QCOMPARE(world.lexicon.currentWakeWords(), kBase);

    world.lexicon.performLegacyMigrationIfNeeded();
    QCOMPARE(world.settings.get(WakeWordSettings::extendedBrandWakeWords), u"[\"computer\"]"_s);
    QVERIFY(!world.settings.isSet(WakeWordSettings::legacyWakeWords));
    // The old custom key is removed too, and its text does not turn up in the extended list.
    QVERIFY(!world.settings.isSet(WakeWordSettings::legacyCustomWakeWords));
    QVERIFY(world.settings.get(WakeWordSettings::wakeWordsMigrationV2Done));
    // The migration invalidates: the cached list now holds the moved phrase.
    QCOMPARE(world.lexicon.currentWakeWords(), kBase + QStringList{u"computer"_s});

    // Done once: a later old list stays where it is, untouched.
    world.settings.set(WakeWordSettings::legacyWakeWords, QString::fromUtf8(jsonArray({u"robot"_s})));
    // The flag set by the first run makes this call leave both keys alone, so "robot" is neither
    // moved nor removed.
    world.lexicon.performLegacyMigrationIfNeeded();
    QCOMPARE(world.settings.get(WakeWordSettings::legacyWakeWords), u"[\"robot\"]"_s);
    QCOMPARE(world.settings.get(WakeWordSettings::extendedBrandWakeWords), u"[\"computer\"]"_s);

    // An unreadable old list moves nothing, and the old keys still go.
    LexiconWorld broken;
    broken.extend(u"[\"kept\"]"_s);
    broken.settings.set(WakeWordSettings::legacyWakeWords, u"not json"_s);
    broken.lexicon.performLegacyMigrationIfNeeded();
    QCOMPARE(broken.settings.get(WakeWordSettings::extendedBrandWakeWords), u"[\"kept\"]"_s);
    QVERIFY(!broken.settings.isSet(WakeWordSettings::legacyWakeWords));
    // The flag is set even though nothing could be read, so a broken old list is not tried again
    // at a later start.
    QVERIFY(broken.settings.get(WakeWordSettings::wakeWordsMigrationV2Done));
}

void WakeWordLexiconTest::wakeLanguageIsPinnedOnlyWhenMissing()
{
    LexiconWorld world;
    // With no spoken and no desktop language there is nothing to pin, and the key stays unset
    // instead of receiving an empty value.
    world.lexicon.ensureWakeWordPreferredLanguagePinned();
    QVERIFY(!world.settings.isSet(ContextSettings::wakeWordPreferredLanguage));

    world.speak({u"uk-UA"_s, u"en"_s});
    // A value of spaces counts as missing. The first spoken language is then pinned without its
    // region: uk-UA becomes uk.
    world.settings.set(ContextSettings::wakeWordPreferredLanguage, u"   "_s);
    world.lexicon.ensureWakeWordPreferredLanguagePinned();
    QCOMPARE(world.settings.get(ContextSettings::wakeWordPreferredLanguage), u"uk"_s);

    world.speak({u"de"_s});
    // The stored value wins although that language is no longer spoken, so a pin outlives changes
    // to the spoken languages.
    world.lexicon.ensureWakeWordPreferredLanguagePinned();
    QCOMPARE(world.settings.get(ContextSettings::wakeWordPreferredLanguage), u"uk"_s);
}

void WakeWordLexiconTest::detectorListsFollowTheSettingsServices()
{
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath(u"nolvar.conf"_s)};
    // These settings have to be in place before the phrase lists are constructed, because
    // construction migrates and pins.
    settings.set(ContextSettings::spokenLanguages, jsonArray({u"en"_s}));
    settings.set(WakeWordSettings::legacyWakeWords, QString::fromUtf8(jsonArray({u"computer"_s})));
    RecordingEventLog eventLog;
    PerAppSettingsService perApp(settings, eventLog);
    SpokenLanguagesService languages(settings, [] { return QStringList(); });
    // Time moves only when the test advances it, so the settling delay can be checked to the
    // millisecond.
    ManualClock clock;
    WakeWordPhraseLists detector(
        settings, perApp, languages, [] { return QStringList(); }, clock);

    // Construction migrated the old list and pinned the wake language.
    QCOMPARE(detector.extendedBrandWakeWords(), QStringList{u"computer"_s});
    QCOMPARE(settings.get(ContextSettings::wakeWordPreferredLanguage), u"en"_s);
    QVERIFY(!detector.currentWakeWords().contains(u"nolwar"_s));

    // A burst of changes is taken in once it has settled for half a second.
    languages.add(u"fr"_s);
    clock.advance(WakeWordPhraseLists::changeSettleMs - 100);
    languages.add(u"de"_s);
    // The second change restarted the wait, so one millisecond is still missing. Had the first
    // change's wait run on, it would have ended by now and the German greeting would show below.
    clock.advance(WakeWordPhraseLists::changeSettleMs - 1);
    QVERIFY(!detector.currentWakeWords().contains(u"hey nolwar"_s));
    clock.advance(1);
    QVERIFY(detector.currentWakeWords().contains(u"hey nolwar"_s));

    PerAppSettings slack = PerAppSettings::defaults(u"slack"_s, u"Slack"_s);
    slack.wakeWordsOverride = {u"Hey Buddy"_s};
    perApp.save(slack);
    // Changes to an application's settings wait for the same settling time as changes to the
    // languages.
    QVERIFY(!detector.currentWakeWords().contains(u"hey buddy"_s));
    clock.advance(WakeWordPhraseLists::changeSettleMs);
    QVERIFY(detector.currentWakeWords().contains(u"hey buddy"_s));
    QCOMPARE(detector.loadPerAppWakeWords(u"slack"_s), QStringList{u"hey buddy"_s});
    // At 9 characters it comes first because the anchored list leaves greetings out; "hey nolvar"
    // would be longer with 10.
    QCOMPARE(detector.lexicon()->anchoredUserAndBrandWakeWordsSortedByLengthDesc().first(), u"hey buddy"_s);
}

void WakeWordLexiconTest::exactSearchComesFirstAndPrefersLongerPhrases()
{
    LexiconWorld world;
    const WakeWordFuzzyThresholds thresholds;
    const auto find = [&](const QString &text, WakeWordFuzzyMatchScope scope) {
        return WakeWordLexiconSearch::findWakeWordMatch(world.lexicon, text, scope, 0, thresholds);
    };
    const std::optional<WakeWordMatch> greeting = find(u"Hey, Nolvár! write"_s, WakeWordFuzzyMatchScope::exactOnly);
    QVERIFY(greeting);
    QCOMPARE(greeting->word, u"hey nolvar"_s);
    // The range takes in the separators after the phrase: 13 characters from 0 reach past the
    // exclamation mark and the space, up to "write".
    QCOMPARE(greeting->range, (WakeWordRange{0, 13}));

    const std::optional<WakeWordMatch> inside = find(u"ok, hey nolvar write"_s, WakeWordFuzzyMatchScope::exactOnly);
    QVERIFY(inside);
    QCOMPARE(inside->word, u"hey nolvar"_s);
    // Start and length, not start and end: 13 characters from index 2 cover the comma and space
    // before the phrase, the phrase itself and the space after it.
    QCOMPARE(inside->range, (WakeWordRange{2, 13}));

    // Phrases match whole words, so the name at the head of a longer word is no exact hit.
    QVERIFY(!find(u"he said nolvarish"_s, WakeWordFuzzyMatchScope::exactOnly));
    // An exact hearing of a shorter phrase beats any near miss of a longer one.
    const std::optional<WakeWordMatch> exact = find(u"hey nolvor, nolvar"_s, WakeWordFuzzyMatchScope::allWakeWords);
    QVERIFY(exact);
    QCOMPARE(exact->word, u"nolvar"_s);
}

void WakeWordLexiconTest::fuzzySearchFollowsTheScope_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("scope");
    QTest::addColumn<int>("startToken");
    // An empty word stands for no match, and the test turns a missing result into an empty string
    // to compare the two.
    QTest::addColumn<QString>("word");

    // The scopes travel through the table as plain integers and are cast back to the enum in the
    // test.
    const auto exactOnly = int(WakeWordFuzzyMatchScope::exactOnly);
    const auto brand = int(WakeWordFuzzyMatchScope::staticBrandOnly);
    const auto anchored = int(WakeWordFuzzyMatchScope::anchoredUserAndBrand);
    const auto all = int(WakeWordFuzzyMatchScope::allWakeWords);
    QTest::newRow("exact only") << u"nolvarr write"_s << exactOnly << 0 << QString();
    QTest::newRow("the name at the start") << u"nolvarr write"_s << brand << 0 << u"nolvar"_s;
    QTest::newRow("negative start reads as the first word") << u"nolvarr write"_s << brand << -3 << u"nolvar"_s;
    QTest::newRow("the name elsewhere") << u"so nolvarr write"_s << brand << 0 << QString();
    // Same text as the row above: the anchored search looks at the start token alone, so moving it
    // from 0 to 1 finds the name.
    QTest::newRow("the name at the utterance's start") << u"so nolvarr write"_s << brand << 1 << u"nolvar"_s;
    QTest::newRow("application word not in the brand scope") << u"komputer write"_s << brand << 0 << QString();
    QTest::newRow("application word anchored") << u"komputer write"_s << anchored << 0 << u"computer"_s;
    // The anchored list has no greeting phrases, and "hey" at the start is not close enough to the
    // name itself.
    QTest::newRow("greeting not anchored") << u"hey nolvor write"_s << anchored << 0 << QString();
    // Both the name and the greeting phrase are near misses here, and the longer phrase is the one
    // reported.
    QTest::newRow("every phrase, every word") << u"so then hey nolvarr write"_s << all << 0 << u"hey nolvar"_s;
    // "komputer" is word 0, before the start token, and is found all the same.
    QTest::newRow("all ignores the start token") << u"komputer write"_s << all << 1 << u"computer"_s;
}

void WakeWordLexiconTest::fuzzySearchFollowsTheScope()
{
    QFETCH(QString, text);
    QFETCH(int, scope);
    QFETCH(int, startToken);
    QFETCH(QString, word);

    LexiconWorld world;
    world.lexicon.setPerAppWakeWords({{u"slack"_s, {u"computer"_s}}});
    const std::optional<WakeWordMatch> match = WakeWordLexiconSearch::findWakeWordMatch(
        world.lexicon, text, WakeWordFuzzyMatchScope(scope), startToken, WakeWordFuzzyThresholds{});
    QCOMPARE(match ? match->word : QString(), word);
}

void WakeWordLexiconTest::brandGarbleIsANearMissOfTheName_data()
{
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<bool>("garble");

    QTest::newRow("too short") << u"hey"_s << false;
    // Listed itself, yet under 4 characters: a short word is no sign of a garbled name.
    QTest::newRow("too short, though listed") << u"Bob!"_s << false;
    QTest::newRow("near miss of the name") << u"Nolvarr"_s << true;
    QTest::newRow("near miss of a greeting phrase") << u"hey nolvarr"_s << true;
    QTest::newRow("an extended form") << u"my buddyy"_s << true;
    QTest::newRow("a word of its own") << u"computer"_s << false;
}

void WakeWordLexiconTest::brandGarbleIsANearMissOfTheName()
{
    QFETCH(QString, phrase);
    QFETCH(bool, garble);

    LexiconWorld world;
    // "bob" has three letters and passes the sanitising that removes one-letter phrases, so the
    // short row fails on its length and not for want of a listed form.
    world.extend(QString::fromUtf8(jsonArray({u"my buddy"_s, u"bob"_s})));
    QCOMPARE(WakeWordLexiconSearch::isBrandGarble(world.lexicon, phrase, WakeWordFuzzyThresholds{}), garble);
}

void WakeWordLexiconTest::listsServeManyThreadsWhileInvalidated()
{
    LexiconWorld world;
    world.speak({u"ru"_s, u"zh"_s});
    world.lexicon.setPerAppWakeWords({{u"slack"_s, {u"computer"_s}}});
    // Taken before the threads start. The settings do not change afterwards, so each rebuild must
    // give this size, and another size would mean a reader saw an unfinished list.
    const qsizetype expected = world.lexicon.currentWakeWords().size();
    // Readers count their failures instead of using QCOMPARE, which would merely return from the
    // lambda. The result is checked once on the main thread.
    std::atomic<int> wrong{0};
    std::atomic<bool> done{false};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        readers.emplace_back([&] {
            for (int i = 0; i < 40; ++i) {
                if (world.lexicon.currentWakeWordsSortedByLengthDesc().size() != expected)
                    ++wrong;
                // Cyrillic and Han phrases are folded to Latin letters on every reader's thread.
                const std::optional<WakeWordMatch> match = WakeWordLexiconSearch::findWakeWordMatch(
                    world.lexicon, u"nolvor, hey nolvarr"_s, WakeWordFuzzyMatchScope::allWakeWords, 0,
                    WakeWordFuzzyThresholds{});
                // The text holds two near misses and no exact hit. "nolvor" comes earlier, yet the
                // longer phrase must win on each pass.
                if (!match || match->word != u"hey nolvar"_s)
                    ++wrong;
            }
        });
    }
    // Invalidates without a pause until the readers are finished, so their 160 passes run against
    // lists that are being dropped and rebuilt.
    std::thread invalidator([&] {
        while (!done.load())
            world.lexicon.invalidateWakeWordsCache();
    });
    for (std::thread &reader : readers)
        reader.join();
    // Set after the readers have been joined and before the invalidator is. Its loop ends on this
    // flag alone, so joining it first would wait forever.
    done = true;
    invalidator.join();
    QCOMPARE(wrong.load(), 0);
}

QTEST_GUILESS_MAIN(WakeWordLexiconTest)
#include "tst_wake_word_lexicon.moc"
