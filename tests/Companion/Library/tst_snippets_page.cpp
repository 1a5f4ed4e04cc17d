// The snippets page's state against a real store: cards and the "Most used" four, the figures
// and when they are counted, the three orders, the debounced search and its states, the notice of
// a template link with its timer and question, and the export that imports back.
#include "AppState/AppState.h"
#include "AppState/PromptInstallConsent.h"
#include "Companion/Library/LibraryCSV.h"
#include "Companion/Library/LibraryImporter.h"
#include "Companion/Library/SnippetListModel.h"
#include "LibraryWorld.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace
{
// Stands in for the real consent handler and only records. Nothing happens to the notice after an
// answer unless the test sets a new one itself.
class RecordingConsent final : public PromptInstallConsent
{
public:
    void answer(Answer answer) override { answers.append(answer); }
    // Kept as a list so that a comparison also catches an answer given twice.
    QList<Answer> answers;
};

// Reads the triggers in the order the cards are listed, so one comparison checks both which cards
// there are and how they are sorted.
QStringList triggersOf(const QVariantList &cards)
{
    QStringList triggers;
    for (const QVariant &card : cards)
        triggers << card.toMap().value(u"trigger"_s).toString();
    return triggers;
}

// The same for stored snippets, needed where the sorter is called directly and no cards exist.
QStringList triggersOf(const SnippetListModel::Snippets &snippets)
{
    QStringList triggers;
    for (const auto &snippet : snippets)
        triggers << snippet->trigger();
    return triggers;
}

// An unknown trigger gives an empty map, whose values read as 0, false or empty text. A test
// expecting such values should therefore also check one that is not, as the "uses" of addr does.
// With duplicate triggers the first card wins.
QVariantMap cardOf(const SnippetListModel &page, const QString &trigger)
{
    for (const QVariant &card : page.cards()) {
        if (card.toMap().value(u"trigger"_s) == trigger)
            return card.toMap();
    }
    return {};
}

// Each call makes a new id, so two notices with the same title are still two different notices.
PromptInstallNotice notice(const QString &title, PromptInstallNotice::Status status = PromptInstallNotice::Status::installed)
{
    return {QUuid::createUuid(), title, title.toLower() + u" prompt"_s, status};
}
}

// Tests seed the world, build a SnippetListModel with page(), and read its cards, figures and
// notice. Time is the world's clock, so the search delay and the notice timer run only when a test
// advances it. The page and the tests share the AppState: a test puts a notice there and the page
// takes it away. Many checks add snippets after the page is built, to see that it follows the
// store by itself.
class TestSnippetsPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<LibraryWorld> world;
    std::unique_ptr<AppState> state;
    // A plain member, so it outlives every page that holds a pointer to it. init() empties its
    // list between tests.
    RecordingConsent consent;

    // The page points into the world, the state and the consent, so it has to be a local of the
    // test and go before cleanup() resets the first two.
    std::unique_ptr<SnippetListModel> page()
    {
        return std::make_unique<SnippetListModel>(&world->store.container(), state.get(), &consent, nullptr,
                                                  world->clock, &world->log);
    }

    // The search as a user types it: the list follows only after the debounce.
    static void search(SnippetListModel &page, LibraryWorld &world, const QString &text)
    {
        page.setQuery(text);
        // Advancing by exactly the delay is enough to fire the search, and no real time is spent
        // waiting.
        world.clock.advance(SnippetListModel::debounceMs);
    }

private Q_SLOTS:
    void init()
    {
        world = std::make_unique<LibraryWorld>();
        state = std::make_unique<AppState>();
        consent.answers.clear();
    }

    void cleanup()
    {
        // Both are dropped only once the test's page is gone, since the page was built with
        // pointers to them.
        state.reset();
        world.reset();
    }

    void cardsShowWhatEachSnippetHolds()
    {
        // Characters by line: 5, 0, 12, 23 and 11, plus four line feeds, make the 55 expected
        // below. Four of the five lines hold text.
        world->addSnippet(u"sig"_s, u"Best,\n\nAda Lovelace\nAnalytical Engines Ltd.\n+44 20 0000"_s, 30, 1, 90);
        world->addSnippet(u"addr"_s, u"12 Rue de l’Été, Paris"_s, 20);
        world->addSnippet(u"code"_s, u"```sh\nmake\n```"_s, 10, 25);
        world->addSnippet(u"crlf"_s, u"one\r\ntwo\r\n\r\nthree\r\nfour"_s, 5);
        auto model = page();
        model->appeared();

        QCOMPARE(model->content(), u"cards"_s);
        // Newest edit first: the third argument is the age in minutes, here 5, 10, 20 and 30, and
        // the snippets were added in another order.
        QCOMPARE(triggersOf(model->cards()), (QStringList{u"crlf"_s, u"code"_s, u"addr"_s, u"sig"_s}));

        const QVariantMap sig = cardOf(*model, u"sig"_s);
        QCOMPARE(sig.value(u"useCount"_s).toLongLong(), 1);
        // The word follows the count: 1 use, but 25 uses and also 0 uses.
        QCOMPARE(sig.value(u"useWord"_s).toString(), u"use"_s);
        // Blank lines do not count; every character the user sees does, line breaks included.
        QCOMPARE(sig.value(u"lineCount"_s).toInt(), 4);
        QCOMPARE(sig.value(u"charCount"_s).toInt(), 55);
        // The bodies of several lines, this one and code, are monospaced. The single line of addr
        // is not.
        QVERIFY(sig.value(u"monospaced"_s).toBool());
        QVERIFY(!sig.value(u"lastUsed"_s).toString().isEmpty());

        const QVariantMap addr = cardOf(*model, u"addr"_s);
        QCOMPARE(addr.value(u"useWord"_s).toString(), u"uses"_s);
        QCOMPARE(addr.value(u"lineCount"_s).toInt(), 1);
        QVERIFY(!addr.value(u"monospaced"_s).toBool());
        // Never used: the card says so instead of a time.
        QVERIFY(addr.value(u"lastUsed"_s).toString().isEmpty());
        QCOMPARE(addr.value(u"badgeFill"_s).toDouble(), 0.0);
        QCOMPARE(addr.value(u"badgeStroke"_s).toDouble(), 0.15);

        const QVariantMap code = cardOf(*model, u"code"_s);
        QVERIFY(code.value(u"monospaced"_s).toBool());
        QCOMPARE(code.value(u"lineCount"_s).toInt(), 3);
        // With 25 uses the badge is stronger than with none: the fill goes from 0.0 to 0.17 and
        // the stroke from 0.15 to 0.35.
        QCOMPARE(code.value(u"badgeFill"_s).toDouble(), 0.17);
        QCOMPARE(code.value(u"badgeStroke"_s).toDouble(), 0.35);

        // Each carriage return and line feed pair is one break, so the double pair adds one blank
        // line, which is not counted.
        QCOMPARE(cardOf(*model, u"crlf"_s).value(u"lineCount"_s).toInt(), 4);

        // 1 + 25 uses, five seconds each.
        QCOMPARE(model->total(), 4);
        QCOMPARE(model->totalUses(), 26);
        QCOMPARE(model->secondsSaved(), 130);
        // 130 seconds are two whole minutes, and the ten left over are dropped.
        QCOMPARE(model->savingsText(), u"2m"_s);
    }

    void lineAndCharacterCounts_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("characters");
        QTest::newRow("empty") << QString() << 0 << 0;
        QTest::newRow("one line") << u"hello"_s << 1 << 5;
        QTest::newRow("blank line between") << u"a\n\nb"_s << 2 << 4;
        // Only a line with nothing in it is skipped. Three spaces make a line, so this has 3
        // lines, and 1 + 1 + 3 + 1 + 1 characters.
        QTest::newRow("spaces only line counts") << u"a\n   \nb"_s << 3 << 7;
        // The pair counts as a single character as well as a single break, hence 3 and not 4.
        QTest::newRow("crlf once") << u"a\r\nb"_s << 2 << 3;
        // Five different separators part six letters: 6 lines and 6 + 5 characters. Splitting on
        // line feeds alone would find one line.
        QTest::newRow("separators") << u"a\u2028b\u2029c\u0085d\vf\fg"_s << 6 << 11;
        // Characters are counted as the user sees them: the e with its accent is one, the space
        // one, and the thumb with its skin tone one.
        QTest::newRow("combining and emoji") << u"e\u0301 👍🏽"_s << 1 << 3;
    }
    void lineAndCharacterCounts()
    {
        QFETCH(QString, body);
        QFETCH(int, lines);
        QFETCH(int, characters);
        world->addSnippet(u"t"_s, body, 1);
        auto model = page();
        const QVariantMap card = cardOf(*model, u"t"_s);
        QCOMPARE(card.value(u"lineCount"_s).toInt(), lines);
        QCOMPARE(card.value(u"charCount"_s).toInt(), characters);
    }

    void formatSavings_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << u"0s"_s;
        QTest::newRow("55") << qint64(55) << u"55s"_s;
        QTest::newRow("59") << qint64(59) << u"59s"_s;
        QTest::newRow("60") << qint64(60) << u"1m"_s;
        // Rounds down to whole units and shows only the largest one, so 119 seconds are still 1m.
        QTest::newRow("119") << qint64(119) << u"1m"_s;
        QTest::newRow("3599") << qint64(3599) << u"59m"_s;
        QTest::newRow("3600") << qint64(3600) << u"1h"_s;
        QTest::newRow("7199") << qint64(7199) << u"1h"_s;
        // Hours are the largest unit, so a full day does not turn into days.
        QTest::newRow("86400") << qint64(86400) << u"24h"_s;
        // Large counts are written without a thousands separator, whatever the locale.
        QTest::newRow("no grouping") << qint64(3600 * 1234) << u"1234h"_s;
    }
    void formatSavings()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(SnippetListModel::formatSavings(seconds), text);
    }

    void figuresCountOnlyAtTheirMoments()
    {
        auto used = world->addSnippet(u"a"_s, u"x"_s, 3, 3);
        world->addSnippet(u"b"_s, u"y"_s, 2, 9);
        auto model = page();
        model->appeared();
        // 3 + 9 uses, and at five seconds each the 60 below.
        QCOMPARE(model->totalUses(), 12);
        QCOMPARE(model->secondsSaved(), 60);
        QCOMPARE(model->figureCaption(u"snippets"_s), u"snippets"_s);
        QCOMPARE(model->figureCaption(u"uses"_s), u"triggers fired"_s);

        // A use while the page shows leaves the figures alone.
        used->setUseCount(4);
        world->main().save();
        QCOMPARE(model->totalUses(), 12);
        // A new snippet recounts them, the new use included.
        world->addSnippet(u"c"_s, u"z"_s, 1, 1);
        // 4 + 9 + 1: the use that was ignored above is counted now, because the recount reads
        // every snippet again.
        QCOMPARE(model->totalUses(), 14);
        // So does the page coming back.
        used->setUseCount(10);
        world->main().save();
        model->appeared();
        // 10 + 9 + 1. The page was already showing, and a further appeared() still counts afresh.
        QCOMPARE(model->totalUses(), 20);
    }

    void sortOrdersAreStable_data()
    {
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QStringList>("expected");
        // Seeded newest edit first: Alpha (1 min), five (2), alpha (3), nine (4), beta (5), five2 (6).
        QTest::newRow("recent") << u"recent"_s
                                << QStringList{u"Alpha"_s, u"five"_s, u"alpha"_s, u"nine"_s, u"beta"_s, u"five2"_s};
        // Ties keep the recent order: five comes before five2 at 5 uses each, and Alpha, alpha,
        // beta follow in that order with none.
        QTest::newRow("most used") << u"mostUsed"_s
                                   << QStringList{u"nine"_s, u"five"_s, u"five2"_s, u"Alpha"_s, u"alpha"_s, u"beta"_s};
        QTest::newRow("alphabetical") << u"alphabetical"_s
                                      << QStringList{u"Alpha"_s, u"alpha"_s, u"beta"_s, u"five"_s, u"five2"_s, u"nine"_s};
    }
    void sortOrdersAreStable()
    {
        QFETCH(QString, sort);
        QFETCH(QStringList, expected);
        // Added oldest edit first, so rows listed simply in the order they were added would fail
        // the recent case.
        world->addSnippet(u"five2"_s, u"b"_s, 6, 5);
        world->addSnippet(u"beta"_s, u"b"_s, 5);
        world->addSnippet(u"nine"_s, u"b"_s, 4, 9);
        world->addSnippet(u"alpha"_s, u"b"_s, 3);
        world->addSnippet(u"five"_s, u"b"_s, 2, 5);
        world->addSnippet(u"Alpha"_s, u"b"_s, 1);
        auto model = page();
        model->setSort(sort);
        QCOMPARE(model->sort(), sort);
        QCOMPARE(triggersOf(model->cards()), expected);
        // The "Most used" section belongs to the recent order only.
        QCOMPARE(model->showMostUsedSection(), sort == u"recent"_s);
    }

    void alphabeticalOrderIsByCodePoint()
    {
        world->addSnippet(u"zeta"_s, u"b"_s, 3);
        world->addSnippet(u"étoile"_s, u"b"_s, 2);
        world->addSnippet(u"9 lives"_s, u"b"_s, 1);
        // Calls the sorter directly, without a page. The code points are 0x39 for 9, 0x7A for z
        // and 0xE9 for é, so étoile comes last, where a dictionary order would put it before zeta.
        QCOMPARE(triggersOf(SnippetListModel::sorted(world->main().fetch<Snippet>(), SnippetListModel::SortMode::alphabetical)),
                 (QStringList{u"9 lives"_s, u"zeta"_s, u"étoile"_s}));
    }

    void mostUsedFourComeFromTheWholeLibrary()
    {
        // Page order, newest edit first: 3, 7, 0, 7, 1, 5.
        const QList<qint64> counts{3, 7, 0, 7, 1, 5};
        for (int i = 0; i < counts.size(); ++i)
            world->addSnippet(u"s%1"_s.arg(i), u"b"_s, i + 1, counts.at(i));
        auto model = page();
        QVERIFY(model->showMostUsedSection());
        // The uses are 7, 7, 5 and 3. s1 precedes s3 because it was edited later, and s4 with a
        // single use is the fifth and left out.
        QCOMPARE(triggersOf(model->mostUsed()), (QStringList{u"s1"_s, u"s3"_s, u"s5"_s, u"s0"_s}));
        // Every snippet is listed again below.
        QCOMPARE(model->cards().size(), 6);

        // Any search, even of blanks, turns the sections off while it still lists everything.
        search(*model, *world, u"  "_s);
        QVERIFY(!model->showMostUsedSection());
        QVERIFY(model->mostUsed().isEmpty());
        QCOMPARE(model->cards().size(), 6);
    }

    void sectionsNeedFourSnippetsAndAUse()
    {
        for (int i = 0; i < 3; ++i)
            world->addSnippet(u"s%1"_s.arg(i), u"b"_s, i + 1, 2);
        auto model = page();
        QVERIFY(!model->showMostUsedSection());
        // The fourth snippet has no uses, which shows that the section depends on the size of the
        // library. It also has to appear on a page that is already built.
        world->addSnippet(u"fourth"_s, u"b"_s, 9);
        QVERIFY(model->showMostUsedSection());

        // Sections on but nothing ever used: no "Most used" cards.
        LibraryWorld unused;
        for (int i = 0; i < 4; ++i)
            unused.addSnippet(u"u%1"_s.arg(i), u"b"_s, i + 1);
        // The page is built here without state, consent or log, which it has to accept when only
        // the library matters.
        SnippetListModel fresh(&unused.store.container(), nullptr, nullptr, nullptr, unused.clock, nullptr);
        QVERIFY(fresh.showMostUsedSection());
        // The section can be on while its list is empty, so the two have to be checked separately.
        QVERIFY(fresh.mostUsed().isEmpty());
    }

    void searchFollowsTheFieldAfterTheDebounce()
    {
        world->addSnippet(u"mail reply"_s, u"Thanks!"_s, 3);
        world->addSnippet(u"sign-off"_s, u"MAIL ONLY"_s, 2);
        world->addSnippet(u"é"_s, u"à"_s, 1);
        auto model = page();

        model->setQuery(u"Mail"_s);
        // One millisecond short of the delay, the list must still be the old one. The next advance
        // supplies the missing millisecond.
        world->clock.advance(SnippetListModel::debounceMs - 1);
        QCOMPARE(model->cards().size(), 3);
        world->clock.advance(1);
        QCOMPARE(model->debouncedQuery(), u"Mail"_s);
        // Case is ignored and both fields are searched: mail reply matches by its trigger,
        // sign-off by its body. The order stays newest first.
        QCOMPARE(triggersOf(model->cards()), (QStringList{u"sign-off"_s, u"mail reply"_s}));

        // Each keystroke restarts the wait.
        model->setQuery(u"Mai"_s);
        world->clock.advance(100);
        model->setQuery(u"e"_s);
        world->clock.advance(100);
        // 200 ms have passed since "Mai" but only 100 since "e", so neither has been applied and
        // the earlier search still stands.
        QCOMPARE(model->debouncedQuery(), u"Mail"_s);
        // This makes 180 ms since the last keystroke, which completes the wait.
        world->clock.advance(80);
        // No folding of accents: "e" does not find "é".
        QCOMPARE(triggersOf(model->cards()), (QStringList{u"mail reply"_s}));

        // A decomposed accent finds the composed one.
        search(*model, *world, u"e\u0301"_s);
        QCOMPARE(triggersOf(model->cards()), (QStringList{u"é"_s}));
    }

    void emptyAndNoMatchStates()
    {
        auto model = page();
        search(*model, *world, u"anything"_s);
        // An empty library stays empty whatever is typed.
        QCOMPARE(model->content(), u"empty"_s);

        world->addSnippet(u"sig"_s, u"Ada"_s, 1);
        // The earlier search is still in force when the first snippet arrives, so the page goes
        // from empty to no matches and not to cards.
        QCOMPARE(model->content(), u"noMatches"_s);
        search(*model, *world, u" zzz "_s);
        // The blanks around the text are kept as typed.
        QCOMPARE(model->debouncedQuery(), u" zzz "_s);
        QCOMPARE(model->content(), u"noMatches"_s);

        // Clearing needs no wait.
        model->resetSearch();
        QCOMPARE(model->query(), QString());
        QCOMPARE(model->debouncedQuery(), QString());
        QCOMPARE(model->content(), u"cards"_s);
        // Lets a full delay pass to show that no search left waiting fires after the reset.
        world->clock.advance(SnippetListModel::debounceMs);
        QCOMPARE(model->content(), u"cards"_s);
    }

    void bannerLeavesAfterFiveSecondsOrOnClose()
    {
        auto model = page();
        // A notice set before the page shows waits for it.
        state->setPromptInstallNotice(notice(u"Standup"_s));
        // Twice the notice's time goes by, yet it stays, because the timer starts only with
        // appeared().
        world->clock.advance(SnippetListModel::noticeMs * 2);
        QCOMPARE(model->notice().value(u"title"_s).toString(), u"Standup"_s);

        model->appeared();
        world->clock.advance(2000);
        // A second install restarts the five seconds.
        state->setPromptInstallNotice(notice(u"Retro"_s, PromptInstallNotice::Status::alreadyInstalled));
        QCOMPARE(model->notice().value(u"status"_s).toString(), u"alreadyInstalled"_s);
        // Almost seven seconds after appeared(). Had the first notice's timer survived, it would
        // have fired two seconds ago and taken this notice with it.
        world->clock.advance(SnippetListModel::noticeMs - 1);
        QVERIFY(state->promptInstallNotice().has_value());
        world->clock.advance(1);
        QVERIFY(!state->promptInstallNotice().has_value());
        QVERIFY(model->notice().isEmpty());

        state->setPromptInstallNotice(notice(u"Bug report"_s));
        // Closing takes the notice out of the shared state at once, with no need to advance the
        // clock.
        model->dismissNotice();
        QVERIFY(!state->promptInstallNotice().has_value());
        // The cancelled timer does not take a later notice early.
        world->clock.advance(1000);
        state->setPromptInstallNotice(notice(u"Later"_s));
        // The timer of the closed notice would have come due a second before this one's, so the
        // notice would be gone by now had it not been cancelled.
        world->clock.advance(SnippetListModel::noticeMs - 1);
        QVERIFY(state->promptInstallNotice().has_value());
    }

    void aQuestionStaysUntilAnswered_data()
    {
        QTest::addColumn<bool>("adopt");
        QTest::newRow("adopt") << true;
        QTest::newRow("keep apart") << false;
    }
    void aQuestionStaysUntilAnswered()
    {
        QFETCH(bool, adopt);
        auto model = page();
        model->appeared();
        state->setPromptInstallNotice(notice(u"Standup"_s, PromptInstallNotice::Status::needsConsent));
        QCOMPARE(model->notice().value(u"status"_s).toString(), u"needsConsent"_s);
        // A question gets no timer, so even ten times the usual period leaves it in place.
        world->clock.advance(SnippetListModel::noticeMs * 10);
        QVERIFY(state->promptInstallNotice().has_value());

        model->answerConsent(adopt);
        // Comparing the whole list also proves that exactly one answer was passed on.
        QCOMPARE(consent.answers,
                 QList<PromptInstallConsent::Answer>{adopt ? PromptInstallConsent::Answer::adopt
                                                           : PromptInstallConsent::Answer::keepApart});
        // The answer's result is timed like any other notice.
        state->setPromptInstallNotice(notice(u"Standup"_s));
        world->clock.advance(SnippetListModel::noticeMs);
        QVERIFY(!state->promptInstallNotice().has_value());
    }

    void exportImportsBackToTheSameSnippets()
    {
        // Line breaks and quotes inside a field have to be escaped on export and restored on
        // import, or the row would fall apart.
        world->addSnippet(u"sig"_s, u"Best,\n\"Ada\"\nLovelace"_s, 3, 4);
        // Commas, and fields that begin with = or +, have to come back exactly as they were
        // stored.
        auto off = world->addSnippet(u"=cmd"_s, u"+1, -2, @home"_s, 2);
        // Switched off and saved, so the round trip has a value other than the default to carry.
        off->setEnabled(false);
        world->main().save();
        world->addSnippet(u"addr"_s, u"12 Rue de l’Été"_s, 1);
        auto model = page();
        // The file holds the library as it stood, whatever the search and order.
        search(*model, *world, u"sig"_s);
        model->setSort(u"alphabetical"_s);
        // The day in the name is the world clock's, so the expected text can be fixed.
        QCOMPARE(model->exporter()->suggestedName(), u"nolvar-snippets-2026-12-17.csv"_s);
        // prepare() has to come before write(). It runs here with a search and another order in
        // force, so a file limited to the visible cards would fail the comparison below.
        model->exporter()->prepare();

        QTemporaryDir folder;
        const QString path = folder.filePath(model->exporter()->suggestedName());
        QVERIFY(model->exporter()->write(QUrl::fromLocalFile(path)));
        QVERIFY(model->exporter()->error().isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const LibraryCSVImportResult parsed = LibraryCSV::parseSnippets(QString::fromUtf8(file.readAll()));
        QVERIFY(parsed.errors.isEmpty());

        // A second library with its own store, so whatever is found in it can only have come from
        // the file.
        LibraryWorld other;
        auto context = other.store.container().makeContext();
        // A result that tests false means the import went through.
        QVERIFY(!LibraryImporter::importRows(*context, LibraryImportTarget::snippets, parsed, other.clock.now()));
        SnippetListModel imported(&other.store.container(), nullptr, nullptr, nullptr, other.clock, nullptr);
        QList<LibraryCSVSnippetRow> before;
        QList<LibraryCSVSnippetRow> after;
        for (const auto &snippet : world->main().fetch<Snippet>())
            before.append({snippet->trigger(), snippet->body(), snippet->enabled()});
        for (const auto &snippet : other.main().fetch<Snippet>())
            after.append({snippet->trigger(), snippet->body(), snippet->enabled()});
        const auto byTrigger = [](const LibraryCSVSnippetRow &a, const LibraryCSVSnippetRow &b) { return a.trigger < b.trigger; };
        // A fetch promises no order, so both lists are sorted first. The triggers are all
        // different, which makes the result definite.
        std::sort(before.begin(), before.end(), byTrigger);
        std::sort(after.begin(), after.end(), byTrigger);
        QCOMPARE(after, before);
        QCOMPARE(imported.total(), 3);
    }

    void aFailedExportSaysWhyAndKeepsTheOldFile()
    {
        world->addSnippet(u"sig"_s, u"Ada"_s, 1);
        auto model = page();
        QTemporaryDir folder;
        const QString old = folder.filePath(u"snippets.csv"_s);
        {
            // The inner block closes the file, so its content is on disk before the export comes
            // near it.
            QFile file(old);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("trigger,body,enabled\nold,kept,true\n");
        }
        model->exporter()->prepare();
        // A place nothing can be written to, whoever runs the test: below a file.
        QVERIFY(!model->exporter()->write(QUrl::fromLocalFile(old + u"/snippets.csv"_s)));
        // Only the beginning is fixed, since the reason that follows depends on the system.
        QVERIFY2(model->exporter()->error().startsWith(u"Couldn’t export the snippets: "_s),
                 qPrintable(model->exporter()->error()));
        QCOMPARE(world->log.steps(), QStringList{u"snippets_export_failed"_s});
        QFile file(old);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Byte for byte the old content: a failed export must leave the neighbouring file alone.
        QCOMPARE(file.readAll(), QByteArray("trigger,body,enabled\nold,kept,true\n"));
        // The same QFile is opened again below, and open() fails on one that is already open.
        file.close();

        // A good write afterwards replaces the old file whole and clears the message.
        QVERIFY(model->exporter()->write(QUrl::fromLocalFile(old)));
        QVERIFY(model->exporter()->error().isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Equality with the complete export shows that nothing of the old content remains, even at
        // the end.
        QCOMPARE(file.readAll(), model->exportText().toUtf8());
    }
};

// Runs on a QCoreApplication: the page's state is tested without a window.
QTEST_GUILESS_MAIN(TestSnippetsPage)
#include "tst_snippets_page.moc"
