// Snippet triggers found as whole words, scoped to applications, ranked when they overlap, turned
// into markers before polish and back into bodies after it.
#include "TextFixture.h"

#include "Voice/Roads/Text/SnippetMatcher.h"

using namespace Qt::StringLiterals;

namespace
{
// The expected texts are compared as they stand in the transcript, so a hit on "BRB" for the
// trigger "brb" yields "BRB". This checks the position and length of a hit, not just that
// something was found.
QStringList matchedTexts(const QString &transcript, const QList<SnippetHit> &hits)
{
    const QString nfc = transcript.normalized(QString::NormalizationForm_C);
    QStringList texts;
    for (const SnippetHit &hit : hits)
        texts.append(nfc.mid(hit.start, hit.length()));
    return texts;
}

// Without a length, fromUtf16 reads up to the terminating zero, so the constant has to stay
// zero-terminated.
const QString markerPrefix = QString::fromUtf16(SnippetMatcher::kMarkerPrefix);

// Neither the length nor the case of the digits is checked, so that the rows below can also build
// strings which must not count as markers, such as one with three digits.
QString marker(const QString &digits)
{
    return markerPrefix + digits + u'⟧';
}
}

class TestSnippetMatcher : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TextFixture> world;
    // Built from the fixture's container, sources and clock. Being declared after world, it is
    // destroyed before it when the test object goes away.
    std::unique_ptr<SnippetMatcher> matcher;

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so snippets,
    // use counts and the compiled triggers of one row cannot leak into the next.
    void init()
    {
        world = std::make_unique<TextFixture>();
        matcher = std::make_unique<SnippetMatcher>(world->store.container(), world->sources(), world->clock);
    }

    // An empty matched list means that no hit may be found; repeated entries mean one hit per
    // occurrence, in text order.
    void triggerMatching_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<QStringList>("matched");

        // Case is ignored and the comma, space and full stop count as word edges, but none of them
        // becomes part of the hit.
        QTest::newRow("upper case with full stop") << u"brb"_s << u"see you, BRB."_s << QStringList{u"BRB"_s};
        QTest::newRow("inside parentheses") << u"brb"_s << u"(brb)"_s << QStringList{u"brb"_s};
        QTest::newRow("every occurrence") << u"brb"_s << u"brb and brb"_s << QStringList{u"brb"_s, u"brb"_s};
        // This row and the next four fix what counts as part of a word: a letter on either side, a
        // digit, an underscore and a combining mark all block the match.
        QTest::newRow("start of a longer word") << u"brb"_s << u"brbx"_s << QStringList{};
        QTest::newRow("end of a longer word") << u"brb"_s << u"xbrb"_s << QStringList{};
        QTest::newRow("digit attached") << u"brb"_s << u"brb2"_s << QStringList{};
        QTest::newRow("underscore attached") << u"brb"_s << u"_brb"_s << QStringList{};
        // Unicode has no composed "b" with acute accent, so the mark is still a separate code
        // point after normalization. The check after the trigger has to see it, or half of a
        // character would be replaced.
        QTest::newRow("combining mark attached") << u"brb"_s << u"brb\u0301 now"_s << QStringList{};
        // The length is judged after trimming: " x " has three characters as stored but one that
        // counts, which is below the minimum of two.
        QTest::newRow("one character never matches") << u" x "_s << u"x marks the spot"_s << QStringList{};
        QTest::newRow("two characters match") << u"ok"_s << u"ok then"_s << QStringList{u"ok"_s};
        // Read as a pattern, "c++" would mean a run of "c" and match just the first letter. The
        // trigger also ends in a non-word character, so a plain \b after it would fail before the
        // space; the edge test has to look at the neighbours instead.
        QTest::newRow("regex characters are literal") << u"c++"_s << u"c++ and cxx"_s << QStringList{u"c++"_s};
        // An unescaped full stop would accept "axb" as well and give two hits.
        QTest::newRow("full stop is literal") << u"a.b"_s << u"axb a.b"_s << QStringList{u"a.b"_s};
        QTest::newRow("brackets are literal") << u"[sig]"_s << u"s [sig]"_s << QStringList{u"[sig]"_s};
        // Trimming touches the ends of a trigger only; one space inside it does not match two in
        // the text.
        QTest::newRow("inner spaces must match") << u"my address"_s << u"my  address"_s << QStringList{};
        QTest::newRow("trigger trimmed") << u"\n  sig \t"_s << u"add sig"_s << QStringList{u"sig"_s};
        QTest::newRow("unicode letter case") << u"über"_s << u"ÜBER alles"_s << QStringList{u"ÜBER"_s};
        // Trigger and transcript are both brought to composed form before they are compared. This
        // row and the next cover the two directions, and dropping either normalization breaks one
        // of them.
        QTest::newRow("decomposed trigger, composed text") << u"cafe\u0301"_s << u"le café!"_s << QStringList{u"café"_s};
        QTest::newRow("composed trigger, decomposed text") << u"café"_s << u"le cafe\u0301!"_s << QStringList{u"café"_s};
        QTest::newRow("white space only") << u"brb"_s << u"   "_s << QStringList{};
        QTest::newRow("empty transcript") << u"brb"_s << QString() << QStringList{};
    }

    void triggerMatching()
    {
        QFETCH(QString, trigger);
        QFETCH(QString, transcript);
        QFETCH(QStringList, matched);
        world->addSnippet(trigger, u"Be right back"_s);

        // No host is given, so application scope plays no part in these rows.
        const auto hits = matcher->detect(transcript, std::nullopt);
        // Comes before the loop on purpose: with no hits the loop checks nothing, and this
        // comparison alone decides the row.
        QCOMPARE(matchedTexts(transcript, hits), matched);
        for (const SnippetHit &hit : hits)
            QCOMPARE(hit.body, u"Be right back"_s);
    }

    // The host has three states that must stay apart: a name, an empty string (host asked for but
    // unknown) and no value (do not filter by application).
    void applicationScope_data()
    {
        QTest::addColumn<QString>("scope");
        QTest::addColumn<std::optional<QString>>("host");
        QTest::addColumn<bool>("matches");

        // The stray spaces, the mixed case and the trailing comma are part of the test: entries
        // are trimmed and compared without regard to case.
        const QString slackAndMail = u" com.tinyspeck.slackmacgap, Thunderbird ,"_s;
        QTest::newRow("no scope, any host") << QString() << std::optional<QString>(u"org.gnome.TextEditor"_s) << true;
        QTest::newRow("no scope, empty host") << QString() << std::optional<QString>(QString()) << true;
        QTest::newRow("scoped, host listed in other case")
            << slackAndMail << std::optional<QString>(u"COM.TinySpeck.SlackMacGap"_s) << true;
        QTest::newRow("scoped, second entry") << slackAndMail << std::optional<QString>(u"thunderbird"_s) << true;
        // "slack" does not occur in the list as an entry of its own. It matches because the two
        // ids are treated as the same application, so a scope written on one platform still works
        // on the other.
        QTest::newRow("scoped, Linux id of a listed application") << slackAndMail << std::optional<QString>(u"slack"_s)
                                                                   << true;
        QTest::newRow("scoped, other host") << slackAndMail << std::optional<QString>(u"org.gnome.TextEditor"_s) << false;
        // The trailing comma leaves an empty piece after splitting. It must not be taken as an
        // entry, or an empty host would match it.
        QTest::newRow("scoped, empty host") << slackAndMail << std::optional<QString>(QString()) << false;
        // With no host the scope is not applied at all, unlike the empty host in the row above.
        QTest::newRow("scoped, no host given") << slackAndMail << std::optional<QString>() << true;
    }

    void applicationScope()
    {
        QFETCH(QString, scope);
        QFETCH(std::optional<QString>, host);
        QFETCH(bool, matches);
        world->addSnippet(u"brb"_s, u"Be right back"_s, u"auto"_s, 0, std::nullopt, scope);

        QCOMPARE(matcher->detect(u"brb"_s, host).size(), matches ? 1 : 0);
    }

    // The fingerprint stands for the set of triggers compiled last, which lets the test see from
    // outside whether a change of the store reached the matcher.
    void disabledSnippetsNeverMatchButRenewTheCache()
    {
        auto off = world->addSnippet(u"afk"_s, u"Away"_s);
        auto on = world->addSnippet(u"brb"_s, u"Be right back"_s);
        off->setEnabled(false);
        world->save();

        // Both triggers are in the text, so the missing "afk" can only come from the disabled
        // flag.
        QCOMPARE(matchedTexts(u"afk brb"_s, matcher->detect(u"afk brb"_s, std::nullopt)), QStringList{u"brb"_s});
        const quint64 before = matcher->cachedFingerprint();
        QVERIFY(before != 0);

        off->setEnabled(true);
        world->save();
        QCOMPARE(matchedTexts(u"afk brb"_s, matcher->detect(u"afk brb"_s, std::nullopt)),
                 (QStringList{u"afk"_s, u"brb"_s}));
        // Enabling a snippet adds a trigger without adding a record, so the fingerprint has to
        // depend on the enabled state and not just on which snippets exist.
        QVERIFY(matcher->cachedFingerprint() != before);

        // With no usable snippet left, the compiled triggers stay as they were.
        const quint64 filled = matcher->cachedFingerprint();
        off->setEnabled(false);
        on->setEnabled(false);
        world->save();
        QVERIFY(matcher->detect(u"afk brb"_s, std::nullopt).isEmpty());
        // An unchanged fingerprint therefore does not mean that snippets are usable; the empty
        // result above comes from the enabled flags, not from an emptied cache.
        QCOMPARE(matcher->cachedFingerprint(), filled);
    }

    // The three lists run in parallel: the entries at index i describe the trigger at index i. The
    // rows go down the ranking one criterion at a time, with all higher criteria tied.
    void overlapRanking_data()
    {
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<QStringList>("triggers");
        QTest::addColumn<QList<qint64>>("useCounts");
        // Days before now of the last use; negative: never used.
        QTest::addColumn<QList<int>>("lastUsedDaysAgo");
        QTest::addColumn<QStringList>("winners");

        // Length comes first: "new york" has 8 characters and no uses, yet beats "york" with 9
        // uses, the last one today.
        QTest::newRow("longer trigger wins")
            << u"I love new york"_s << QStringList{u"york"_s, u"new york"_s} << QList<qint64>{9, 0} << QList<int>{0, -1}
            << QStringList{u"new york"_s};
        // Both triggers are 5 characters long and claim the same "cd". Five uses beat one,
        // although "cd ef" starts three characters later.
        QTest::newRow("equal length: more used wins")
            << u"ab cd ef"_s << QStringList{u"ab cd"_s, u"cd ef"_s} << QList<qint64>{1, 5} << QList<int>{-1, -1}
            << QStringList{u"cd ef"_s};
        // Three uses each, so the date decides: one day ago beats two days ago.
        QTest::newRow("equal use: more recent wins")
            << u"ab cd ef"_s << QStringList{u"ab cd"_s, u"cd ef"_s} << QList<qint64>{3, 3} << QList<int>{2, 1}
            << QStringList{u"cd ef"_s};
        // A missing date ranks below even an old one, here 30 days back.
        QTest::newRow("a use date beats none")
            << u"ab cd ef"_s << QStringList{u"ab cd"_s, u"cd ef"_s} << QList<qint64>{3, 3} << QList<int>{-1, 30}
            << QStringList{u"cd ef"_s};
        // The triggers are stored in the reverse of their text order, so the winner is chosen by
        // its position and not by the order of insertion.
        QTest::newRow("all equal: earlier start wins")
            << u"ab cd ef"_s << QStringList{u"cd ef"_s, u"ab cd"_s} << QList<qint64>{0, 0} << QList<int>{-1, -1}
            << QStringList{u"ab cd"_s};
        // Ranking settles conflicts but does not set the order of the result: "ef gh" at 0 comes
        // before "ab cd" at 11, although it was stored second.
        QTest::newRow("apart: both kept in text order")
            << u"ef gh then ab cd"_s << QStringList{u"ab cd"_s, u"ef gh"_s} << QList<qint64>{0, 0} << QList<int>{-1, -1}
            << QStringList{u"ef gh"_s, u"ab cd"_s};
        // The end of a hit is exclusive. "[sig]" covers 4 up to 9 and "[cc]" starts at 9, so they
        // share no character and neither pushes the other out.
        QTest::newRow("touching: both kept")
            << u"see [sig][cc]"_s << QStringList{u"[sig]"_s, u"[cc]"_s} << QList<qint64>{0, 0} << QList<int>{-1, -1}
            << QStringList{u"[sig]"_s, u"[cc]"_s};
    }

    void overlapRanking()
    {
        QFETCH(QString, transcript);
        QFETCH(QStringList, triggers);
        QFETCH(QList<qint64>, useCounts);
        QFETCH(QList<int>, lastUsedDaysAgo);
        QFETCH(QStringList, winners);
        for (int i = 0; i < triggers.size(); ++i) {
            // Zero gives the present moment of the fixture's clock, and a negative number gives no
            // date at all. Using that clock keeps the ranking independent of the real time.
            const std::optional<QDateTime> lastUsed = lastUsedDaysAgo.at(i) < 0
                ? std::nullopt
                : std::optional<QDateTime>(world->clock.now().addDays(-lastUsedDaysAgo.at(i)));
            // The body repeats the trigger, so a hit's body tells which snippet it came from.
            world->addSnippet(triggers.at(i), u"body of "_s + triggers.at(i), u"auto"_s, useCounts.at(i), lastUsed);
        }

        const auto hits = matcher->detect(transcript, std::nullopt);
        QCOMPARE(matchedTexts(transcript, hits), winners);
        // The raw transcript can be indexed directly here because the rows are plain ASCII and
        // composing changes no offset.
        for (const SnippetHit &hit : hits)
            QCOMPARE(hit.body, u"body of "_s + transcript.mid(hit.start, hit.length()));
    }

    // Length, use count, date and start are all equal here, so the id is the last resort that
    // keeps the choice stable between runs.
    void sameTriggerTieGoesToTheLowerId()
    {
        const QUuid low = QUuid::fromString(u"00000000-0000-4000-8000-000000000001"_s);
        const QUuid high = QUuid::fromString(u"ffffffff-0000-4000-8000-000000000001"_s);
        // The higher id goes in first; taking the first record found would therefore fail the
        // test.
        world->addSnippet(u"sig"_s, u"high"_s, u"auto"_s, 0, std::nullopt, QString(), high);
        world->addSnippet(u"sig"_s, u"low"_s, u"auto"_s, 0, std::nullopt, QString(), low);

        const auto hits = matcher->detect(u"sig"_s, std::nullopt);
        // Two snippets on the same span overlap completely, so one hit is left and not two.
        QCOMPARE(hits.size(), 1);
        QCOMPARE(hits.first().snippetID, low);
    }

    // A marker takes the first 8 digits of the snippet's id and grows in steps of 8 up to all 32
    // while the shorter form is taken.
    void markers_data()
    {
        QTest::addColumn<QStringList>("usedDigits");
        QTest::addColumn<QString>("expected");

        const QString digits = u"0123456789abcdef0123456789abcdef"_s;
        QTest::newRow("none used") << QStringList{} << marker(digits.left(8));
        QTest::newRow("8 used") << QStringList{digits.left(8)} << marker(digits.left(16));
        QTest::newRow("8 and 16 used") << QStringList{digits.left(8), digits.left(16)} << marker(digits.left(24));
        // The lengths are tried from the shortest up, so a used 16-digit marker does not matter
        // while the 8-digit one is free.
        QTest::newRow("16 used alone") << QStringList{digits.left(16)} << marker(digits.left(8));
        // With all four lengths taken a decimal suffix follows the 32 digits. It equals the size
        // of the used set, which is 5 here because the unrelated "ffffffff" counts too.
        QTest::newRow("all four used, one more")
            << QStringList{digits.left(8), digits.left(16), digits.left(24), digits, u"ffffffff"_s}
            << marker(digits + u"5"_s);
    }

    void markers()
    {
        QFETCH(QStringList, usedDigits);
        QFETCH(QString, expected);
        // The set holds complete markers with prefix and closing bracket, not bare digits, since
        // that is the form makeMarker compares.
        QSet<QString> used;
        for (const QString &digits : usedDigits)
            used.insert(marker(digits));
        // Written in upper case with hyphens, while the expected digits are lower case without
        // them: the marker depends on the id's value, not on its spelling.
        const QUuid id = QUuid::fromString(u"01234567-89AB-CDEF-0123-456789ABCDEF"_s);
        QCOMPARE(SnippetMatcher::makeMarker(id, used), expected);
    }

    void repeatedTriggerGetsGrowingMarkers()
    {
        const QUuid id = QUuid::fromString(u"01234567-89ab-cdef-0123-456789abcdef"_s);
        // The spaces around the body are there to show that an expansion carries it trimmed.
        world->addSnippet(u"sig"_s, u"  Best, Ann  "_s, u"template"_s, 0, std::nullopt, QString(), id);
        const QString transcript = u"sig one sig two sig"_s;

        const auto hits = matcher->detect(transcript, std::nullopt);
        const auto substitution = matcher->substituteMarkers(transcript, hits, std::nullopt);

        // The digits of the shorter markers begin the longer ones, but the closing bracket keeps
        // them apart: m8 does not occur inside m16, so restoring one cannot damage another.
        const QString m8 = marker(u"01234567"_s);
        const QString m16 = marker(u"0123456789abcdef"_s);
        const QString m24 = marker(u"0123456789abcdef01234567"_s);
        // The last occurrence gets the shortest marker, so markers are handed out from the end of
        // the text. Replacing in that direction leaves the offsets of the earlier hits valid
        // although the text changes length.
        QCOMPARE(substitution.markedTranscript, m24 + u" one "_s + m16 + u" two "_s + m8);
        // The expansions are nevertheless listed in text order, beginning with the longest marker.
        const QList<SnippetExpansionPayload> expected{{m24, u"Best, Ann"_s, u"template"_s},
                                                      {m16, u"Best, Ann"_s, u"template"_s},
                                                      {m8, u"Best, Ann"_s, u"template"_s}};
        QCOMPARE(substitution.expansions, expected);
        // Every marker comes back as its body.
        QCOMPARE(SnippetMatcher::stripLeftoverMarkers(substitution.markedTranscript, substitution.expansions),
                 u"Best, Ann one Best, Ann two Best, Ann"_s);
    }

    // With nothing to replace the transcript comes back exactly as given, decomposed accent and
    // trailing space included; composing it would change text that no snippet touched.
    void substitutionWithoutHitsKeepsTheTranscript()
    {
        const QString decomposed = u"cafe\u0301 "_s;
        const auto substitution = matcher->substituteMarkers(decomposed, {}, std::nullopt);
        QCOMPARE(substitution.markedTranscript, decomposed);
        QVERIFY(substitution.expansions.isEmpty());
    }

    void bodiesAreResolvedForTheHost_data()
    {
        QTest::addColumn<std::optional<QString>>("host");
        QTest::addColumn<QString>("expectedApp");

        QTest::newRow("known host") << std::optional<QString>(u"com.tinyspeck.slackmacgap"_s) << u"Slack"_s;
        // The fixture knows just Firefox as an application, so this name is derived from the last
        // part of the id, without the space that a display name might have.
        QTest::newRow("Linux host") << std::optional<QString>(u"org.gnome.TextEditor"_s) << u"TextEditor"_s;
        // An empty host and a missing one mean the same for variables, although they differ for
        // scope.
        QTest::newRow("empty host: the application in front") << std::optional<QString>(QString()) << u"Firefox"_s;
        QTest::newRow("no host: the application in front") << std::optional<QString>() << u"Firefox"_s;
    }

    void bodiesAreResolvedForTheHost()
    {
        QFETCH(std::optional<QString>, host);
        QFETCH(QString, expectedApp);
        world->workspace.addApplication({u"firefox"_s, u"Firefox"_s, 42, 7});
        // Firefox stands in front in all rows, so the first two rows also show that a given host
        // wins over it.
        world->workspace.bringToFront(u"firefox"_s);
        world->pasteboard.userCopiesText(u"copied"_s);
        world->addSnippet(u"sig"_s, u"From {frontmost_app}: {clipboard}"_s);

        const auto hits = matcher->detect(u"sig"_s, host);
        QCOMPARE(hits.size(), 1);
        // The host is passed a second time because detect() uses it to filter by scope, while this
        // call uses it to fill in {frontmost_app}.
        const auto substitution = matcher->substituteMarkers(u"sig"_s, hits, host);
        QCOMPARE(substitution.expansions.first().body, u"From %1: copied"_s.arg(expectedApp));
        // The hit keeps the body as stored; only the expansion is resolved.
        QCOMPARE(hits.first().body, u"From {frontmost_app}: {clipboard}"_s);
    }

    // The marker prefix decides whether the text is touched at all: where it occurs the result is
    // trimmed, even if no complete marker is found.
    void leftoverMarkers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        const QString known = marker(u"0123abcd"_s);
        QTest::newRow("known marker restored") << u"Hi "_s + known + u" there"_s << u"Hi BODY there"_s;
        // No expansion has this marker, so it is deleted; it must not reach the user as visible
        // text.
        QTest::newRow("unknown marker removed, text trimmed")
            << u"  Hi "_s + marker(u"ffffffffffffffff"_s) + u"  "_s << u"Hi"_s;
        QTest::newRow("upper-case digits are a marker too") << u"x "_s + marker(u"ABCDEF12"_s) << u"x"_s;
        QTest::newRow("first body wins") << known << u"BODY"_s;
        // Three digits fall below the minimum of eight. The string stays in the text, while the
        // outer spaces go because the prefix is present.
        QTest::newRow("too short is not a marker")
            << u" a "_s + marker(u"abc"_s) + u" "_s << u"a "_s + marker(u"abc"_s);
        QTest::newRow("prefix without a marker is trimmed") << u"  ⟦S: nothing  "_s << u"⟦S: nothing"_s;
        // The counterpart of the row above: without a prefix even the outer spaces are kept.
        QTest::newRow("no prefix: untouched") << u"  plain text  "_s << u"  plain text  "_s;
    }

    void leftoverMarkers()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The same marker is listed twice to fix which body is used. The first one replaces it,
        // and nothing is left for the second.
        const QList<SnippetExpansionPayload> expansions{{marker(u"0123abcd"_s), u"BODY"_s, u"auto"_s},
                                                        {marker(u"0123abcd"_s), u"SECOND"_s, u"auto"_s}};
        QCOMPARE(SnippetMatcher::stripLeftoverMarkers(text, expansions), expected);
    }

    void activeSnippets()
    {
        QVERIFY(!matcher->hasActiveSnippets());
        // The scope names one application, yet the snippet counts as active: hasActiveSnippets()
        // takes no host and answers for all of them.
        auto scoped = world->addSnippet(u"brb"_s, u"Be right back"_s, u"auto"_s, 0, std::nullopt, u"slack"_s);
        QVERIFY(matcher->hasActiveSnippets());
        // The record still exists after this, so the answer has to come from the enabled flag and
        // not from the number of snippets.
        scoped->setEnabled(false);
        world->save();
        QVERIFY(!matcher->hasActiveSnippets());
    }
};

QTEST_GUILESS_MAIN(TestSnippetMatcher)
#include "tst_snippet_matcher.moc"
