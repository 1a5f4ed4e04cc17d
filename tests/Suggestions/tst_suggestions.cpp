// Mining dictionary suggestions from dictation history, the user's verdicts, the daily scan,
// and the default dictionary seed.
#include "support/RawConnection.h"
#include "support/TemporaryStore.h"
#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "Models/DictionaryEntry.h"
#include "Models/DictionarySuggestion.h"
#include "Models/KeyboardDictation.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Suggestions/DefaultDictionarySeedService.h"
#include "Suggestions/DictionarySuggestionService.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using Pairs = QList<QPair<QString, QString>>;

namespace
{
// Runs the suggestion service and the dictionary seeding against a temporary store, a settings
// file and a clock moved by hand. Dictations saved in the main context are mined by a scan for
// words the polished text corrected; pairs that recur become pending suggestions, which a test
// then accepts into the dictionary or dismisses. The last scan's time in the settings decides
// whether the next scan runs. Each test function and data row gets a fresh set of these objects.
constexpr qint64 day = 86'400'000;
}

class TestSuggestions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_store = std::make_unique<TemporaryStore>();
        QVERIFY(m_store->isOpen());
        m_container = &m_store->container();
        m_settings = std::make_unique<SettingsStore>(m_store->filePath(u"settings.ini"_s));
        // A fixed start, together with the UTC calendar given to the service, keeps ages in days
        // independent of the machine's clock and time zone.
        m_clock = std::make_unique<ManualClock>(QDateTime(QDate(2026, 3, 20), QTime(9, 0), Qt::UTC));
        m_service = std::make_unique<DictionarySuggestionService>(*m_container, UserCalendar(QTimeZone::utc()), *m_clock,
                                                                  *m_settings);
    }

    void cleanup()
    {
        // The service works on the container, the settings and the clock, so it goes first, while
        // all three still exist. Settings and clock stay until the next init() replaces them, when
        // no service is left to use them.
        m_service.reset();
        m_container = nullptr;
        m_store.reset();
    }

    void extractsCorrections_data()
    {
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<QString>("polished");
        QTest::addColumn<Pairs>("pairs");
        // Only the misspelling is a pair: send and Send differ in letter case alone, and the full
        // stop is no part of a word.
        QTest::newRow("misheard word") << u"send the recieve report"_s << u"Send the receive report."_s
                                       << Pairs{{u"recieve"_s, u"receive"_s}};
        QTest::newRow("heard word survives elsewhere") << u"recieve it"_s << u"receive it, recieve"_s << Pairs{};
        QTest::newRow("written word was also spoken") << u"recieve or receive"_s << u"receive or receive"_s << Pairs{};
        // The word moves from position 0 to position 3, the farthest shift that still pairs; the
        // next row moves it to position 4.
        QTest::newRow("three positions away") << u"recieve a b c"_s << u"a b c receive"_s << Pairs{{u"recieve"_s, u"receive"_s}};
        QTest::newRow("four positions away") << u"recieve a b c d"_s << u"a b c d receive"_s << Pairs{};
        QTest::newRow("three letters") << u"teh cat"_s << u"the cat"_s << Pairs{};
        // Two insertions turn one word into the other, a distance that is allowed elsewhere, so it
        // is the lengths, 10 and 12, that rule the pair out.
        QTest::newRow("lengths differ by two") << u"accomodate"_s << u"accommodated"_s << Pairs{};
        // The lengths, 6 and 7, are close enough, but k to s, e to i and the added g make three
        // edits.
        QTest::newRow("distance three") << u"kitten"_s << u"sitting"_s << Pairs{};
        // Exchanging i and e counts as two replaced letters, not one swap, and two edits are still
        // accepted. The pair recieve and receive used throughout relies on the same limit.
        QTest::newRow("swap costs two") << u"wierd"_s << u"weird"_s << Pairs{{u"wierd"_s, u"weird"_s}};
        // Split at the apostrophe, don't leaves don and t, and neither pairs with dont. Kept
        // whole, it would be one edit away and give a second pair.
        QTest::newRow("apostrophes split words") << u"dont recieve"_s << u"don't receive"_s
                                                 << Pairs{{u"recieve"_s, u"receive"_s}};
        // One text writes the letter as i plus a combining mark, the other as a single character.
        // Compared code by code, the two would look like a correction.
        QTest::newRow("canonically equal forms are one word") << u"nai\u0308ve idea"_s << u"na\u00efve idea"_s << Pairs{};
        // Repeats are kept because a scan counts sightings: one dictation can supply all three
        // that a suggestion needs.
        QTest::newRow("each occurrence counts") << u"recieve and recieve"_s << u"receive and receive"_s
                                                << Pairs{{u"recieve"_s, u"receive"_s}, {u"recieve"_s, u"receive"_s}};
        QTest::newRow("no words") << u"..."_s << u"receive"_s << Pairs{};
    }

    void extractsCorrections()
    {
        QFETCH(QString, transcript);
        QFETCH(QString, polished);
        QFETCH(Pairs, pairs);
        QCOMPARE(DictionarySuggestionService::extractPairs(transcript, polished), pairs);
    }

    void recurringCorrectionBecomesOnePendingSuggestion()
    {
        // The three sightings are 1, 3 and 13 days old, all recent enough to count, and they
        // differ in letter case, so they must be merged into one pair.
        const QDateTime now = m_clock->now();
        addDictation(u"please Recieve this"_s, u"Please receive this."_s, now.addDays(-1));
        addDictation(u"did you recieve it"_s, u"Did you Receive it?"_s, now.addDays(-3));
        addDictation(u"i recieve mail"_s, u"I receive mail."_s, now.addDays(-13));
        m_service->scanIfStale();

        const auto suggestions = allSuggestions();
        QCOMPARE(suggestions.size(), 1);
        const auto &suggestion = suggestions.first();
        QCOMPARE(suggestion->status(), DictionarySuggestion::Status::pending);
        QCOMPARE(suggestion->occurrences().size(), 3);
        QCOMPARE(suggestion->createdAt(), now);
        // The letter case met first stays.
        QCOMPARE(suggestion->candidate(), u"Recieve"_s);
        // The second dictation writes Receive, but the spelling from the first is kept here as
        // well.
        QCOMPARE(suggestion->replacement(), u"receive"_s);
        // The scan stores the clock's time, which scanIfStale() reads to decide whether a day has
        // passed.
        QCOMPARE(m_settings->value(u"nolvar.dictionarySuggestionService.lastScan"_s).toDateTime(), now);

        // A later scan does not propose the pending pair twice.
        m_clock->advance(day);
        // A full day has passed, so this scan does run; the single suggestion is not the result of
        // a skipped scan.
        addDictation(u"recieve again"_s, u"receive again"_s, m_clock->now());
        m_service->scanIfStale();
        QCOMPARE(allSuggestions().size(), 1);
    }

    void tooFewOrTooOldGivesNothing_data()
    {
        QTest::addColumn<QList<int>>("correctionAges");
        QTest::addColumn<QList<int>>("otherAges");
        // Three corrections in each of two dictations make six sightings, yet two dictations are
        // too few to judge from.
        QTest::newRow("two dictations, many corrections") << QList<int>{1, 2} << QList<int>{};
        // Four dictations are enough, so here it is the two sightings that fall short of three.
        QTest::newRow("seen twice") << QList<int>{1, 2} << QList<int>{3, 4};
        // Five dictations and three sightings, but the one from 15 days ago is outside the window,
        // which leaves two.
        QTest::newRow("third sighting is fifteen days old") << QList<int>{1, 2, 15} << QList<int>{3, 4};
    }

    void tooFewOrTooOldGivesNothing()
    {
        QFETCH(QList<int>, correctionAges);
        QFETCH(QList<int>, otherAges);
        const QDateTime now = m_clock->now();
        // Without other dictations the two hold six corrections; with them, one each.
        for (int age : correctionAges) {
            if (otherAges.isEmpty())
                addDictation(u"recieve recieve recieve"_s, u"receive receive receive"_s, now.addDays(-age));
            else
                addDictation(u"recieve it"_s, u"receive it"_s, now.addDays(-age));
        }
        for (int age : otherAges)
            addDictation(u"nothing wrong here"_s, u"Nothing wrong here."_s, now.addDays(-age));
        m_service->scanIfStale();
        QCOMPARE(allSuggestions().size(), 0);
        // A scan that finds nothing still counts as done and is not repeated until a day has
        // passed.
        QCOMPARE(m_settings->value(u"nolvar.dictionarySuggestionService.lastScan"_s).toDateTime(), now);
    }

    void threeInOneDictationQualify()
    {
        const QDateTime now = m_clock->now();
        addDictation(u"recieve recieve recieve"_s, u"receive receive receive"_s, now.addDays(-1));
        // The two faultless dictations bring the total to three, the fewest a scan accepts; the
        // pair itself may come from a single one.
        addDictation(u"fine"_s, u"fine"_s, now.addDays(-2));
        addDictation(u"also fine"_s, u"also fine"_s, now.addDays(-2));
        m_service->scanIfStale();
        const auto suggestions = allSuggestions();
        QCOMPARE(suggestions.size(), 1);
        const auto dates = suggestions.first()->occurrences();
        // One date is kept per sighting, not per dictation, so the same time appears three times.
        QCOMPARE(dates, QList<QDateTime>(3, now.addDays(-1)));
    }

    void knownTermsAndVerdictsHidePairs_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("newSuggestions");
        QTest::newRow("term already in the dictionary") << u"entry"_s << 0;
        // This row and the next lie on either side of the point, between 29 and 31 days, where a
        // dismissed pair may be proposed again.
        QTest::newRow("dismissed 29 days ago") << u"dismissed29"_s << 0;
        QTest::newRow("dismissed 31 days ago") << u"dismissed31"_s << 1;
        // An accepted suggestion does not hide its pair by itself. No dictionary entry is stored
        // in this row, so the pair is proposed again.
        QTest::newRow("accepted earlier") << u"accepted"_s << 1;
    }

    void knownTermsAndVerdictsHidePairs()
    {
        QFETCH(QString, setup);
        QFETCH(int, newSuggestions);
        const QDateTime now = m_clock->now();
        ModelContext &context = m_container->mainContext();
        if (setup == u"entry"_s) {
            // The term matches despite capitals, spaces and a tab, and its different replacement
            // does not matter: a known term is enough to hide the pair.
            context.insert(std::make_shared<DictionaryEntry>(QUuid::createUuid(), u"  RECIEVE \t"_s, u"something else"_s, now,
                                                             DictionaryEntry::Source::taught, std::nullopt, QString(), QString()));
        } else {
            const bool accepted = setup == u"accepted"_s;
            const int age = setup == u"dismissed29"_s ? 29 : 31;
            // The capitals in the stored pair check that an earlier verdict is found whatever the
            // letter case.
            context.insert(std::make_shared<DictionarySuggestion>(
                QUuid::createUuid(), u"RECIEVE"_s, u"Receive"_s, DictionarySuggestion::Kind::replacement, QList<QDateTime>{}, now,
                accepted ? DictionarySuggestion::Status::accepted : DictionarySuggestion::Status::dismissed,
                accepted ? std::nullopt : std::optional<QDateTime>(now.addDays(-age))));
        }
        QVERIFY(context.save());
        for (int age : {1, 2, 3})
            addDictation(u"recieve it"_s, u"receive it"_s, now.addDays(-age));
        m_service->scanIfStale();
        // The suggestion stored by the setup is counted too: 0 for the entry, 1 after 29 days, and
        // 2 after 31 days or an earlier acceptance.
        QCOMPARE(allSuggestions().size(), newSuggestions + (setup == u"entry"_s ? 0 : 1));
    }

    void atMostTenPerScanMostFrequentFirst()
    {
        const QStringList stems{u"alpha"_s, u"bravo"_s, u"charlie"_s, u"delta"_s, u"echo"_s, u"foxtrot"_s,
                                u"golf"_s,  u"hotel"_s, u"india"_s,   u"juliet"_s, u"kilo"_s, u"lima"_s};
        // The last two pairs recur five times, the rest three times.
        const QDateTime now = m_clock->now();
        for (int dictation = 0; dictation < 5; ++dictation) {
            QStringList heard;
            QStringList written;
            for (int pair = 0; pair < stems.size(); ++pair) {
                // The first three dictations hold all twelve pairs and the last two only kilo and
                // lima, so every pair reaches three sightings and twelve compete for ten places.
                if (dictation < (pair >= 10 ? 5 : 3)) {
                    // Exchanging the last two letters, as in alphaab and alphaba, costs two edits
                    // and leaves length and position alone, so each stem gives a valid pair.
                    heard.append(stems.at(pair) + u"ab"_s);
                    written.append(stems.at(pair) + u"ba"_s);
                }
            }
            addDictation(heard.join(u' '), written.join(u' '), now.addDays(-dictation - 1));
        }
        m_service->scanIfStale();
        const auto suggestions = allSuggestions();
        QCOMPARE(suggestions.size(), 10);
        QStringList candidates;
        for (const auto &suggestion : suggestions)
            candidates.append(suggestion->candidate());
        // These two come last in every text, so a cut in order of appearance would drop them.
        // Which of the equally frequent pairs fill the other eight places is left open.
        QVERIFY(candidates.contains(u"kiloab"_s));
        QVERIFY(candidates.contains(u"limaab"_s));
    }

    void acceptWritesTheEntryOnce_data()
    {
        QTest::addColumn<QString>("existingTerm");
        QTest::addColumn<int>("entries");
        QTest::newRow("no entry yet") << QString() << 1;
        QTest::newRow("same term in capitals with spaces") << u" RECIEVE\n"_s << 1;
        // The stored term uses a combining accent and the suggestion a single accented letter;
        // they must count as the same term.
        QTest::newRow("same term decomposed") << u"re\u0301cieve"_s << 1;
    }

    void acceptWritesTheEntryOnce()
    {
        QFETCH(QString, existingTerm);
        QFETCH(int, entries);
        ModelContext &context = m_container->mainContext();
        std::shared_ptr<DictionaryEntry> existing;
        const bool decomposed = existingTerm.contains(u'\u0301');
        if (!existingTerm.isEmpty()) {
            existing = std::make_shared<DictionaryEntry>(QUuid::createUuid(), existingTerm, u"mine"_s, m_clock->now().addDays(-5),
                                                         DictionaryEntry::Source::automatic, DictionaryEntry::Category::word,
                                                         QString(), QString());
            context.insert(existing);
        }
        // The spaces and the tab around the words check that accept() trims what it writes and
        // what it compares.
        auto suggestion = pendingSuggestion(decomposed ? u" r\u00e9cieve "_s : u" recieve "_s, u"receive\t"_s);
        QVERIFY(context.save());

        // A minute later, the entry's date can be told apart from the suggestion's: it must be the
        // time of acceptance.
        m_clock->advance(60'000);
        m_service->accept(suggestion);
        // accept() saves by itself; the caller has nothing left to store.
        QVERIFY(!context.hasChanges());
        QCOMPARE(suggestion->statusRaw(), u"accepted"_s);
        const auto stored = context.fetch<DictionaryEntry>();
        QCOMPARE(stored.size(), entries);
        // An entry that already has the term is left as it was, even its different replacement,
        // while the suggestion still becomes accepted.
        if (existing) {
            QCOMPARE(existing->replacement(), u"mine"_s);
            QCOMPARE(existing->term(), existingTerm);
            QCOMPARE(existing->source(), DictionaryEntry::Source::automatic);
        } else {
            const auto &entry = stored.first();
            QCOMPARE(entry->term(), u"recieve"_s);
            QCOMPARE(entry->replacement(), u"receive"_s);
            QCOMPARE(entry->source(), DictionaryEntry::Source::taught);
            QVERIFY(!entry->category());
            QCOMPARE(entry->addedAt(), m_clock->now());
        }
    }

    void dismissIsRememberedAndVerdictsAreFinal()
    {
        const QDateTime now = m_clock->now();
        for (int age : {1, 2, 3})
            addDictation(u"recieve it"_s, u"receive it"_s, now.addDays(-age));
        m_service->scanIfStale();
        // value(0) gives a null pointer for an empty list, so a scan without a result fails at the
        // next check instead of crashing.
        auto suggestion = allSuggestions().value(0);
        QVERIFY(suggestion);
        m_clock->advance(3'600'000);
        m_service->dismiss(suggestion);
        QCOMPARE(suggestion->status(), DictionarySuggestion::Status::dismissed);
        QCOMPARE(suggestion->dismissedAt(), m_clock->now());

        // Neither verdict changes a suggestion that is no longer pending.
        m_service->accept(suggestion);
        m_service->dismiss(suggestion);
        QCOMPARE(suggestion->status(), DictionarySuggestion::Status::dismissed);
        // The late accept() must not write an entry either.
        QCOMPARE(m_container->mainContext().fetchCount<DictionaryEntry>(), 0);

        // The next day's scan sees the same corrections and proposes nothing.
        m_clock->advance(day);
        addDictation(u"recieve it"_s, u"receive it"_s, m_clock->now());
        m_service->scanIfStale();
        QCOMPARE(allSuggestions().size(), 1);
        // A second context shows that the dismissal reached the store and is not just a change to
        // the object held here.
        auto reopened = m_container->makeContext();
        const auto stored = reopened->fetch<DictionarySuggestion>();
        QCOMPARE(stored.first()->statusRaw(), u"dismissed"_s);
    }

    void dailyScanRunsOncePerDay()
    {
        const QString key = u"nolvar.dictionarySuggestionService.lastScan"_s;
        const QDateTime start = m_clock->now();
        // The first scan sets the last-scan time; starting the timer straight after it must not
        // change that time.
        m_service->scanIfStale();
        m_service->startPeriodicScan();
        QCOMPARE(m_settings->value(key).toDateTime(), start);

        // Dated an hour after the start, these are missing from the first scan but in the past by
        // the time the timer ticks.
        for (int age : {0, 0, 0})
            addDictation(u"recieve it"_s, u"receive it"_s, start.addSecs(3600 + age));
        m_clock->advance(day - 1000);
        m_service->scanIfStale(); // 86,399 s after the last scan
        QCOMPARE(allSuggestions().size(), 0);
        QCOMPARE(m_settings->value(key).toDateTime(), start);

        // Exactly 86,400 s have passed now: a full day already counts as stale, one second less
        // did not.
        m_clock->advance(1000); // the timer's tick, a day after the last scan
        QCOMPARE(allSuggestions().size(), 1);
        QCOMPARE(m_settings->value(key).toDateTime(), start.addMSecs(day));

        // Restarting replaces the timer rather than adding a second one.
        m_service->startPeriodicScan();
        // Each armed timer is one pending call on the clock; a second one would make this 2.
        QCOMPARE(m_clock->pendingCount(), 1);

        // A last-scan time in the future also counts as fresh.
        m_settings->setValue(key, m_clock->now().addDays(3));
        // The time since the last scan is negative here, which is less than a day, so nothing runs
        // and the stored time is not overwritten.
        m_service->scanIfStale();
        QCOMPARE(m_settings->value(key).toDateTime(), m_clock->now().addDays(3));
    }

    // A stopped scan stays stopped however many days pass, and can be started again.
    void stoppedScanRunsNoMore()
    {
        const QString key = u"nolvar.dictionarySuggestionService.lastScan"_s;
        const QDateTime start = m_clock->now();
        // Starting only arms the timer; it does not scan at once, which is why the last-scan key
        // is still absent further down.
        m_service->startPeriodicScan();
        QVERIFY(m_service->isPeriodicScanRunning());
        for (int i = 0; i < 3; ++i)
            addDictation(u"recieve it"_s, u"receive it"_s, start.addSecs(3600 + i));

        m_service->stopPeriodicScan();
        QVERIFY(!m_service->isPeriodicScanRunning());
        // Stopping takes the pending call off the clock, so moving the time on has nothing to
        // fire.
        QCOMPARE(m_clock->pendingCount(), 0);
        m_clock->advance(3 * day);
        QCOMPARE(allSuggestions().size(), 0);
        QVERIFY(!m_settings->contains(key));
        // Stopping a scan that is already stopped must be harmless.
        m_service->stopPeriodicScan();

        m_service->startPeriodicScan();
        m_clock->advance(day);
        QCOMPARE(allSuggestions().size(), 1);
        // Three days stopped plus one day of running: the interval counts from the restart, not
        // from the first start.
        QCOMPARE(m_settings->value(key).toDateTime(), start.addMSecs(4 * day));
    }

    void seedRunsOncePerVersion()
    {
        ModelContext &context = m_container->mainContext();
        const QString first = QString::fromLatin1(DefaultDictionarySeedService::firstMishearing);
        const QString second = QString::fromLatin1(DefaultDictionarySeedService::secondMishearing);
        // The last argument is what the entry sounds like. Three spaces count as empty, so the
        // seed fills it in; the alias before it is kept.
        auto lowercase = std::make_shared<DictionaryEntry>(QUuid::createUuid(), first.toLower(), u"old"_s,
                                                           m_clock->now().addDays(-9), DictionaryEntry::Source::automatic,
                                                           std::nullopt, u"alias"_s, u"   "_s);
        auto capitals = std::make_shared<DictionaryEntry>(QUuid::createUuid(), second.toUpper(), u"old"_s, m_clock->now(),
                                                          DictionaryEntry::Source::taught, std::nullopt, QString(), u"kept"_s);
        context.insert(lowercase);
        context.insert(capitals);
        QVERIFY(context.save());
        // The flag of the earlier seed version must not hold back this one.
        m_settings->setValue(u"nolvar.dictionary.defaultSeeds.v1"_s, true);

        DefaultDictionarySeedService::seedIfNeeded(*m_container, *m_settings, *m_clock);
        QVERIFY(m_settings->boolean(u"nolvar.dictionary.defaultSeeds.v2"_s));
        // One entry is updated, the one in capitals stays, and the second seed is inserted beside
        // it: 2 + 1 = 3.
        QCOMPARE(context.fetchCount<DictionaryEntry>(), 3);
        // Updated in place: the seed's spelling, brand, taught; aliases and date kept.
        QCOMPARE(lowercase->term(), first);
        QCOMPARE(lowercase->replacement(), u"Nolvar"_s);
        QCOMPARE(lowercase->category(), DictionaryEntry::Category::brand);
        QCOMPARE(lowercase->source(), DictionaryEntry::Source::taught);
        QCOMPARE(lowercase->soundsLike(), first);
        QCOMPARE(lowercase->aliases(), u"alias"_s);
        QCOMPARE(lowercase->addedAt(), m_clock->now().addDays(-9));
        QCOMPARE(capitals->replacement(), u"old"_s);
        // The search uses the seed's exact spelling, so the entry in capitals is not among the
        // results.
        const auto inserted = context.fetch<DictionaryEntry>({Predicate::equal(DictionaryEntry::Term, second), {}, -1});
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.first()->soundsLike(), second);
        QCOMPARE(inserted.first()->addedAt(), m_clock->now());

        // Once flagged, edits and deletions stay.
        context.deleteRecord(inserted.first());
        QVERIFY(context.save());
        DefaultDictionarySeedService::seedIfNeeded(*m_container, *m_settings, *m_clock);
        // The deleted seed does not come back, because the flag is checked rather than the
        // dictionary's contents.
        QCOMPARE(context.fetchCount<DictionaryEntry>(), 2);
    }

    void seedIsRetriedAfterAFailedSave()
    {
        {
            RawConnection lock(m_container->path());
            QVERIFY(lock.isOpen());
            // SQLite allows one writer at a time, so holding the write lock from a second
            // connection makes the seed's own save fail.
            QVERIFY(lock.exec(u"BEGIN IMMEDIATE"_s));
            DefaultDictionarySeedService::seedIfNeeded(*m_container, *m_settings, *m_clock);
            QVERIFY(lock.exec(u"ROLLBACK"_s));
        }
        // The flag is set only after a successful save. Set earlier, it would block every later
        // attempt and leave the dictionary without its seeds.
        QVERIFY(!m_settings->contains(u"nolvar.dictionary.defaultSeeds.v2"_s));
        QVERIFY(!m_settings->contains(u"nolvar.dictionary.defaultSeeds.v1"_s));

        // Drops whatever the failed save left pending in the context, so that the two entries
        // counted below come from the second attempt alone.
        m_container->mainContext().rollback();
        DefaultDictionarySeedService::seedIfNeeded(*m_container, *m_settings, *m_clock);
        QCOMPARE(m_container->mainContext().fetchCount<DictionaryEntry>(), 2);
        QVERIFY(m_settings->boolean(u"nolvar.dictionary.defaultSeeds.v2"_s));
    }

private:
    // Stores one dictation and saves at once. The save covers the whole main context, so other
    // changes waiting there are written with it.
    void addDictation(const QString &transcript, const QString &polished, const QDateTime &at)
    {
        ModelContext &context = m_container->mainContext();
        context.insert(std::make_shared<KeyboardDictation>(QUuid::createUuid(), transcript, polished, u"slack"_s,
                                                           u"casual"_s, u"en"_s, at, 3, 2.0));
        QVERIFY(context.save());
    }

    // Inserts a suggestion that looks freshly mined but does not save it; the caller has to save
    // before relying on the stored state.
    std::shared_ptr<DictionarySuggestion> pendingSuggestion(const QString &candidate, const QString &replacement)
    {
        auto suggestion = std::make_shared<DictionarySuggestion>(
            QUuid::createUuid(), candidate, replacement, DictionarySuggestion::Kind::replacement,
            QList<QDateTime>{m_clock->now()}, m_clock->now(), DictionarySuggestion::Status::pending, std::nullopt);
        m_container->mainContext().insert(suggestion);
        return suggestion;
    }

    // No sort order is requested, so tests that take the first element do so only where a single
    // suggestion is expected.
    QList<std::shared_ptr<DictionarySuggestion>> allSuggestions()
    {
        return m_container->mainContext().fetch<DictionarySuggestion>();
    }

    std::unique_ptr<TemporaryStore> m_store;
    // Not owned: it points into m_store and is valid only between init() and cleanup().
    ModelContainer *m_container = nullptr;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<ManualClock> m_clock;
    // Declared last so that it is destroyed before the objects it was built from, also when
    // cleanup() has not run.
    std::unique_ptr<DictionarySuggestionService> m_service;
};

QTEST_GUILESS_MAIN(TestSuggestions)
#include "tst_suggestions.moc"
