// The twelve record types: defaults through a real file, typed views of raw values, day keys,
// aliases, scopes, effective profile values, the profile documents and retry actions.
#include "Models/AppContext.h"
#include "Models/DebugEvent.h"
#include "Models/DictionaryEntry.h"
#include "Models/DictionarySuggestion.h"
#include "Models/EnvironmentProfile.h"
#include "Models/FactSheet.h"
#include "Models/FieldCodec.h"
#include "Models/GenerationRecord.h"
#include "Models/KeyboardDictation.h"
#include "Models/KeyboardUsageDay.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContainerProvider.h"
#include "Models/ModelContext.h"
#include "Models/Note.h"
#include "Models/Snippet.h"
#include "Models/TonePreset.h"
#include "Models/UserProfile.h"
#include "Models/VoiceSignature.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

using namespace Qt::StringLiterals;

// Checks the record types through their own accessors, one slot per behaviour, so that a change in
// a default, a fallback or a parsing rule shows up by name. The table-driven slots take their rows
// from the slot of the same name ending in _data, which Qt Test calls first. Most tests build a
// free-standing record in memory, set its raw text and read the typed view back; the round trip
// alone opens a store. Slots share two pieces of state: the temporary audio file, opened in
// initTestCase and named in the retry rows, and the process-wide default locale, which one slot
// changes.
class TestRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Inserts one default-built record per schema, saves, opens the same path again and compares
    // field by field. No type is named here, so a schema added to schemaTypes() is covered without
    // touching the test.
    void everyTypeRoundTripsItsDefaults()
    {
        // Declared before the containers, so it is destroyed after them and the store file still
        // has its directory while they close.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"store.sqlite"_s);
        // Holds shared pointers to the inserted records beyond the first container's scope; they
        // are the expected side of the comparison.
        QList<std::shared_ptr<Record>> written;
        {
            // The inner block lets go of this container before the path is opened a second time,
            // so the later fetch reads through a freshly opened one rather than this one's
            // context.
            auto container = ModelContainer::open(path);
            QVERIFY(container);
            for (const RecordSchema *schema : ModelContainerProvider::schemaTypes()) {
                auto record = schema->make();
                container->mainContext().insert(record);
                written.append(record);
            }
            // Checking the result here reports a failed write at its cause and not later as a
            // missing record.
            QVERIFY(container->mainContext().save());
        }
        auto container = ModelContainer::open(path);
        for (const auto &record : std::as_const(written)) {
            const RecordSchema &schema = record->recordSchema();
            // The predicate addresses a field by its index, and index 0 is matched against the
            // record's id, so each schema has to list its identifier first.
            const auto read = container->mainContext().fetchRecords(schema, {Predicate::equal(0, record->id()), {}, -1});
            // Exactly one hit is wanted: none means the record was lost, two would mean that ids
            // collide.
            QVERIFY2(read.size() == 1, qPrintable(schema.typeName));
            for (int i = 0; i < schema.fields.size(); ++i) {
                const QString where = schema.typeName + u'.' + schema.fields.at(i).name;
                QCOMPARE(read.first()->value(i).isValid(), record->value(i).isValid());
                // The comparison goes by the field's declared type. The label, type name plus
                // field name, is what tells a failing field apart, since the loop itself gives no
                // hint.
                QVERIFY2(FieldCodec::compare(schema.fields.at(i).type, read.first()->value(i), record->value(i)) == 0,
                         qPrintable(where));
            }
        }
    }

    // Pins the values that a record holds before any setter has run. They are what a new row is
    // stored with, so changing one also changes the data written from then on.
    void declaredDefaults()
    {
        const KeyboardDictation dictation;
        QCOMPARE(dictation.tone(), u"casual"_s);
        // The default moment is the fixed distantPast() and not the clock, so it can be compared
        // exactly.
        QCOMPARE(dictation.createdAt(), distantPast());
        QCOMPARE(dictation.wordCount(), 0);
        QVERIFY(!dictation.id().isNull());
        // Each default construction draws a fresh id. The round trip above relies on this, because
        // it finds its records by id.
        QVERIFY(KeyboardDictation().id() != dictation.id());

        const AppContext context;
        QCOMPARE(context.sampleMessagesJSON(), u"[]"_s);
        // Three of the overrides rest at -1 but the silence one rests at 0, so code that looks for
        // an untouched value cannot use one constant for all four.
        QCOMPARE(context.autoEnterOverride(), -1);
        QCOMPARE(context.polishOverride(), -1);
        QCOMPARE(context.continuousEnabledOverride(), -1);
        QCOMPARE(context.silenceHysteresisMsOverride(), 0);

        const TonePreset tone;
        QVERIFY(tone.isBuiltIn());
        QVERIFY(!tone.isSelected());
        // Compared as one list, so a failure names the index of the level that differs; three
        // levels start at 50 and the emoji level at 0.
        QCOMPARE(QList<qint64>({tone.formality(), tone.verbosity(), tone.energy(), tone.emojiLevel()}),
                 QList<qint64>({50, 50, 50, 0}));

        const EnvironmentProfile environment;
        // QCOMPARE needs the same type on both sides and compares floats with a small tolerance,
        // hence the f suffix.
        QCOMPARE(environment.ambientNoiseFloorDb(), -50.0f);
        QCOMPARE(environment.name(), u"Away"_s);
        // Having a name and a noise floor is not enough to be usable: the default record has both
        // and is refused, while the one built next with a two-number vector is accepted.
        QVERIFY(!environment.isUsable());
        QVERIFY(EnvironmentProfile(QUuid::createUuid(), -40, {0.5f, -1.25f}, 3, QDateTime::currentDateTimeUtc(), u"Home"_s).isUsable());

        const DictionarySuggestion suggestion;
        QCOMPARE(suggestion.kindRaw(), u"replacement"_s);
        QCOMPARE(suggestion.occurrencesJSON(), u"[]"_s);
        // The kind is checked as raw text but the status through its typed view, which also falls
        // back to pending on unknown text.
        QCOMPARE(suggestion.status(), DictionarySuggestion::Status::pending);
        QVERIFY(!suggestion.dismissedAt());

        // A fixed UTC instant keeps the checks below independent of the machine's clock and time
        // zone.
        const QDateTime now(QDate(2026, 3, 7), QTime(9, 30, 15), Qt::UTC);
        // The moment passed in becomes both the creation and the update time, while the
        // consolidation time stays unset until something sets it.
        const auto profile = UserProfile::create(now);
        QCOMPARE(profile->enabledLanguages(), QStringList{u"en"_s});
        QCOMPARE(profile->messageLengthPreference(), u"short"_s);
        // The two JSON defaults differ in shape: an object for the signature, an array for the
        // field keys. The object form matters because the signature decoder refuses an array.
        QCOMPARE(profile->voiceSignatureJSON(), u"{}"_s);
        QCOMPARE(profile->userAuthoredFieldKeysJSON(), u"[]"_s);
        QCOMPARE(profile->createdAt(), now);
        QCOMPARE(profile->updatedAt(), now);
        QVERIFY(!profile->lastConsolidatedAt());

        const Snippet snippet(u"  sig  "_s, u"Best"_s, now);
        // The constructor keeps the trigger as given: the two blanks on either side of "sig" are
        // still there.
        QCOMPARE(snippet.trigger(), u"  sig  "_s);
        QVERIFY(snippet.enabled());
        QCOMPARE(snippet.mode(), u"auto"_s);
        QCOMPARE(snippet.createdAt(), now);
    }

    // The type column picks the record and the view to test, raw is the stored text and reads is
    // the raw form of what the typed view returns. Matching is exact and case-sensitive. Event
    // kind, source, mode and status fall back to error, taught, auto and pending; the category has
    // no fallback value, so empty text in reads stands for no category.
    void unknownRawValuesReadAsTheirFallback_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("reads");
        QTest::newRow("event kind with suffix") << u"event"_s << u"stitch.flush"_s << u"stitch.flush"_s;
        // A kind must match in full: "stitch.flush" is known, but its first half alone reads as
        // error.
        QTest::newRow("event kind without suffix") << u"event"_s << u"stitch"_s << u"error"_s;
        QTest::newRow("event kind other case") << u"event"_s << u"Capture.Begin"_s << u"error"_s;
        QTest::newRow("event kind empty") << u"event"_s << QString() << u"error"_s;
        QTest::newRow("source auto") << u"source"_s << u"auto"_s << u"auto"_s;
        QTest::newRow("source other case") << u"source"_s << u"Auto"_s << u"taught"_s;
        QTest::newRow("source empty") << u"source"_s << QString() << u"taught"_s;
        QTest::newRow("category brand") << u"category"_s << u"brand"_s << u"brand"_s;
        QTest::newRow("category other case") << u"category"_s << u"Brand"_s << u""_s;
        QTest::newRow("category unknown") << u"category"_s << u"food"_s << u""_s;
        QTest::newRow("snippet literal") << u"mode"_s << u"literal"_s << u"literal"_s;
        QTest::newRow("snippet other case") << u"mode"_s << u"Literal"_s << u"auto"_s;
        QTest::newRow("snippet empty") << u"mode"_s << QString() << u"auto"_s;
        QTest::newRow("status dismissed") << u"status"_s << u"dismissed"_s << u"dismissed"_s;
        QTest::newRow("status other case") << u"status"_s << u"Accepted"_s << u"pending"_s;
        QTest::newRow("status unknown") << u"status"_s << u"archived"_s << u"pending"_s;
    }

    // Turns the typed value back into raw text, so one string comparison serves five different
    // enums.
    void unknownRawValuesReadAsTheirFallback()
    {
        QFETCH(QString, type);
        QFETCH(QString, raw);
        QFETCH(QString, reads);
        QString actual;
        if (type == u"event"_s) {
            DebugEvent event;
            event.setTypeRaw(raw);
            actual = EventKinds::rawValue(event.kind());
        } else if (type == u"source"_s || type == u"category"_s) {
            // The same raw text goes into both fields, but only the view named by the row is read,
            // so an unknown text in the other one does no harm.
            DictionaryEntry entry;
            entry.setSourceRaw(raw);
            entry.setCategoryRaw(raw);
            if (type == u"source"_s)
                actual = DictionaryEntry::rawValue(entry.source());
            else
                actual = entry.category() ? DictionaryEntry::rawValue(*entry.category()) : u""_s;
        } else if (type == u"mode"_s) {
            Snippet snippet;
            snippet.setMode(raw);
            actual = Snippet::rawValue(snippet.snippetMode());
        } else {
            // This branch takes any type tag not handled above, which today is "status"; a new tag
            // needs its own branch before it.
            DictionarySuggestion suggestion;
            suggestion.setStatusRaw(raw);
            actual = DictionarySuggestion::rawValue(suggestion.status());
        }
        QCOMPARE(actual, reads);
    }

    // Covers the opposite direction: a typed setter must leave exactly the text that the typed
    // getter recognises.
    void typedWritesStoreRawValues()
    {
        DictionaryEntry entry;
        entry.setCategory(DictionaryEntry::Category::place);
        QCOMPARE(entry.categoryRaw(), u"place"_s);
        // Clearing the category empties the raw text. QString treats null and empty as equal, so
        // the check accepts either.
        entry.setCategory(std::nullopt);
        QCOMPARE(entry.categoryRaw(), QString());
        // The enumerator is spelled differently from its stored form, since auto is a C++ keyword;
        // the text on disk is "auto".
        entry.setSource(DictionaryEntry::Source::automatic);
        QCOMPARE(entry.sourceRaw(), u"auto"_s);
        // The count is pinned, so adding or removing a kind has to be confirmed here.
        QCOMPARE(EventKinds::all().size(), 16);
        // A kind whose raw text is not recognised would read back as error and fail here, so this
        // loop catches a spelling present in only one of the two directions.
        for (auto kind : EventKinds::all())
            QCOMPARE(EventKinds::fromRaw(EventKinds::rawValue(kind)), kind);
    }

    // Each row gives an instant in UTC, the zone in which its day is read, a calendar system and
    // the expected key.
    void dayKeys_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("calendarSystem");
        QTest::addColumn<QString>("key");
        // The enum travels through the int column as a number and is cast back in the test.
        const auto gregorian = int(QCalendar::System::Gregorian);
        QTest::newRow("last second of a day") << QDateTime(QDate(2026, 3, 7), QTime(23, 59, 59), Qt::UTC) << "UTC"_ba << gregorian << u"2026-03-07"_s;
        QTest::newRow("first second of the next") << QDateTime(QDate(2026, 3, 8), QTime(0, 0), Qt::UTC) << "UTC"_ba << gregorian << u"2026-03-08"_s;
        // 23:30 UTC is 08:30 the next morning in Tokyo, nine hours ahead, so the key moves on to 8
        // March.
        QTest::newRow("same instant further east") << QDateTime(QDate(2026, 3, 7), QTime(23, 30), Qt::UTC) << "Asia/Tokyo"_ba << gregorian << u"2026-03-08"_s;
        // 03:00 UTC is 22:00 of the evening before in New York, five hours behind at this date, so
        // the key moves back to 6 March.
        QTest::newRow("same instant further west") << QDateTime(QDate(2026, 3, 7), QTime(3, 0), Qt::UTC) << "America/New_York"_ba << gregorian << u"2026-03-06"_s;
        // In the Jalali calendar this day falls in the year 1404; the key still carries the
        // Gregorian date, so keys stay comparable between users with different calendars.
        QTest::newRow("calendar system is ignored") << QDateTime(QDate(2026, 3, 7), QTime(12, 0), Qt::UTC) << "UTC"_ba << int(QCalendar::System::Jalali) << u"2026-03-07"_s;
        // Padding to four digits keeps the order of the texts equal to the order of the dates:
        // "0987" sorts before "2026", which "987" would not.
        QTest::newRow("small year is zero-padded") << QDateTime(QDate(987, 1, 2), QTime(12, 0), Qt::UTC) << "UTC"_ba << gregorian << u"0987-01-02"_s;
    }

    void dayKeys()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QByteArray, zone);
        QFETCH(int, calendarSystem);
        QFETCH(QString, key);
        const UserCalendar calendar{QTimeZone(zone), QCalendar(QCalendar::System(calendarSystem))};
        QCOMPARE(KeyboardUsageDay::dayKey(moment, calendar), key);
    }

    // The result is a list of thirty day keys, newest first, beginning with the day of the given
    // moment in the calendar's zone.
    void rollingMonthKeys()
    {
        const UserCalendar calendar(QTimeZone("Europe/Berlin"));
        // Across the end of daylight saving time the wall time still steps one day at a time.
        const QDateTime march1(QDate(2026, 3, 1), QTime(0, 30), QTimeZone("Europe/Berlin"));
        // The start day counts as one of the thirty: 1 March, then the 28 days of February 2026,
        // leaves one more, 31 January.
        const QStringList keys = KeyboardUsageDay::rollingMonthKeys(march1, calendar);
        QCOMPARE(keys.size(), 30);
        QCOMPARE(keys.first(), u"2026-03-01"_s);
        QCOMPARE(keys.at(1), u"2026-02-28"_s);
        QCOMPARE(keys.last(), u"2026-01-31"_s);
        // From 10 November the window holds ten days of November and twenty of October, back to
        // the 12th. It therefore crosses 25 October, which lasts 25 hours in Berlin.
        const QDateTime november(QDate(2026, 11, 10), QTime(0, 15), QTimeZone("Europe/Berlin"));
        const QStringList autumn = KeyboardUsageDay::rollingMonthKeys(november, calendar);
        // A set drops duplicates, so a size of 30 shows that no day was given twice around the
        // clock change.
        QCOMPARE(QSet<QString>(autumn.cbegin(), autumn.cend()).size(), 30);
        QVERIFY(autumn.contains(u"2026-10-25"_s));
    }

    // Four characters separate aliases: the ASCII, fullwidth and Arabic commas and the ideographic
    // one. Pieces are trimmed, line breaks included, and blank ones dropped, while order and
    // letter case stay as typed. In the second row the commas give five pieces, of which three
    // remain.
    void aliases_data()
    {
        QTest::addColumn<QString>("aliases");
        QTest::addColumn<QStringList>("list");
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("ascii commas with blanks") << u" Kubernetes , k8s,, \n,kube "_s << QStringList{u"Kubernetes"_s, u"k8s"_s, u"kube"_s};
        QTest::newRow("fullwidth ideographic arabic") << u"東京，とうきょう、Tokyo،Tōkyō"_s
                                                      << QStringList{u"東京"_s, u"とうきょう"_s, u"Tokyo"_s, u"Tōkyō"_s};
        QTest::newRow("only separators") << u", ，、 ،"_s << QStringList();
    }

    void aliases()
    {
        QFETCH(QString, aliases);
        QFETCH(QStringList, list);
        DictionaryEntry entry;
        entry.setAliases(aliases);
        QCOMPARE(entry.aliasList(), list);
    }

    // The allowed column is the cleaned list; when it is empty there is no restriction and any
    // host passes, even an empty one.
    void snippetScopes_data()
    {
        QTest::addColumn<QString>("scope");
        QTest::addColumn<QStringList>("allowed");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("allows");
        QTest::newRow("no scope allows everything") << QString() << QStringList() << u"slack"_s << true;
        // A scope made up of commas and blanks has no entries, so it counts as no scope and not as
        // one that nothing can match.
        QTest::newRow("no scope allows the empty host") << u" , "_s << QStringList() << QString() << true;
        // "slack" and "SLACK" become one lower-case entry, the empty pieces vanish and the three
        // survivors are sorted. The host is matched without regard to case as well, so its
        // different capitals still pass.
        QTest::newRow("normalised, once, sorted")
            << u"slack,, ,  Org.Gnome.TextEditor ,SLACK,org.telegram.desktop"_s
            << QStringList{u"org.gnome.texteditor"_s, u"org.telegram.desktop"_s, u"slack"_s} << u"Org.GNOME.TextEditor"_s << true;
        // The two sides are treated differently: scope entries are trimmed but the host is not, so
        // a leading blank is enough to miss.
        QTest::newRow("host is not trimmed") << u"slack"_s << QStringList{u"slack"_s} << u" slack"_s << false;
        QTest::newRow("other host") << u"slack"_s << QStringList{u"slack"_s} << u"firefox"_s << false;
    }

    void snippetScopes()
    {
        QFETCH(QString, scope);
        QFETCH(QStringList, allowed);
        QFETCH(QString, host);
        QFETCH(bool, allows);
        Snippet snippet;
        snippet.setEnabledApplicationIDs(scope);
        QCOMPARE(snippet.allowedApplicationIDs(), allowed);
        QCOMPARE(snippet.allowsHost(host), allows);
    }

    // Shows which pieces of the comma-separated text survive, which differs from the rules for
    // aliases.
    void appContextLanguages_data()
    {
        QTest::addColumn<QString>("csv");
        QTest::addColumn<QStringList>("languages");
        QTest::newRow("empty") << QString() << QStringList();
        // A piece holding just a blank is kept and becomes an empty code, whereas the truly empty
        // pieces of the next row disappear. Dropping empties after trimming would lose this entry
        // and shift the list.
        QTest::newRow("blank piece reads as empty code") << u"en, ,fr"_s << QStringList{u"en"_s, QString(), u"fr"_s};
        QTest::newRow("leading empty pieces dropped") << u",,en"_s << QStringList{u"en"_s};
        // Trimming takes blanks and tabs but no line breaks, so "de\n" keeps its ending.
        QTest::newRow("tabs trimmed, line breaks kept") << u"\ten ,de\n"_s << QStringList{u"en"_s, u"de\n"_s};
    }

    void appContextLanguages()
    {
        QFETCH(QString, csv);
        QFETCH(QStringList, languages);
        AppContext context;
        context.setLanguagesCSV(csv);
        QCOMPARE(context.languages(), languages);
        // Writing replaces the whole earlier text and joins the codes in the given order, with no
        // blank after the comma.
        context.setLanguages({u"de"_s, u"en"_s});
        QCOMPARE(context.languagesCSV(), u"de,en"_s);
    }

    // Covers how a hard value, the first argument, takes precedence over a soft one. What counts
    // as blank, and whether the winner is trimmed, differs between the text form, the list form
    // and the composed getters, so they cannot be swapped for one another.
    void effectiveProfileValues()
    {
        // A hard text of white space gives way to the soft text, which is returned with its own
        // blanks intact.
        QCOMPARE(UserProfile::effective(u" \n "_s, u"  soft  "_s), u"  soft  "_s);
        // A winning hard text is trimmed, and the Unicode line separator counts as white space.
        QCOMPARE(UserProfile::effective(u"  word \u2028"_s, u"soft"_s), u"word"_s);
        // Blanks, tabs and no-break spaces make a list entry blank; with no other entry left, the
        // soft list is used as it is.
        QCOMPARE(UserProfile::effective(QStringList{u""_s, u" \t\u00A0"_s}, QStringList{u" a "_s}), QStringList{u" a "_s});
        // A line break alone does count as content in a list, unlike in the text form, so the hard
        // list wins.
        QCOMPARE(UserProfile::effective(QStringList{u"\n"_s}, QStringList{u"soft"_s}), QStringList{u"\n"_s});
        // Empty entries are removed from the winning list, but the ones that stay are not trimmed.
        QCOMPARE(UserProfile::effective(QStringList{QString(), u" hard "_s}, QStringList{u"soft"_s}), QStringList{u" hard "_s});
        QCOMPARE(UserProfile::effective(QStringList(), QStringList()), QStringList());

        UserProfile profile;
        profile.setSoftSpeechPatterns({u"fast"_s, u"says um"_s});
        // Without hard notes the soft patterns are joined by a middle dot with a blank on each
        // side.
        QCOMPARE(profile.effectiveSpeechNotes(), u"fast \u00B7 says um"_s);
        // Here a single blank is enough to replace the joined patterns, and it comes back
        // untrimmed.
        profile.setHardSpeechNotes(u" "_s);
        QCOMPARE(profile.effectiveSpeechNotes(), u" "_s);

        // The soft notes do not feed this getter: with no hard part set, the result stays empty.
        profile.setSoftDemographicsNotes(u"ignored"_s);
        QCOMPARE(profile.effectiveDemographics(), QString());
        // Of the three hard parts, the age band is all blanks and drops out together with its
        // comma, and the location loses its leading blank.
        profile.setHardGender(u"woman"_s);
        profile.setHardAgeBand(u"   "_s);
        profile.setHardLocation(u" Lyon"_s);
        QCOMPARE(profile.effectiveDemographics(), u"woman, Lyon"_s);
        // A line break is neither trimmed nor taken as blank here, so it appears after the comma.
        profile.setHardLocation(u"\n"_s);
        QCOMPARE(profile.effectiveDemographics(), u"woman, \n"_s);
    }

    // The one hard demand is that the text is a JSON object. Inside it, a member that is missing,
    // null or of the wrong type reads as empty and leaves its neighbours alone.
    void profileDocumentsDecodeLeniently()
    {
        QCOMPARE(FactSheet::fromJson("{}"_ba), FactSheet::empty());
        QCOMPARE(VoiceSignature::fromJson("{}"_ba), VoiceSignature::empty());
        QVERIFY(!FactSheet::fromJson("[]"_ba));
        QVERIFY(!VoiceSignature::fromJson("not json"_ba));

        // Keys match exactly: neither the capitalised nor the camel-case spelling is recognised,
        // so those two lists stay empty although both values are well formed.
        const auto sheet = FactSheet::fromJson(
            R"({"career_milestones": null, "named_entities": ["Acme", 3], "frameworks": ["Qt"], "Outdated_Facts": ["x"], "forbiddenMentions": ["y"]})"_ba);
        QVERIFY(sheet);
        QVERIFY(sheet->careerMilestones.isEmpty());
        // One element that is no text empties the whole list, so "Acme" is lost along with the 3.
        QVERIFY(sheet->namedEntities.isEmpty());
        QCOMPARE(sheet->frameworks, QStringList{u"Qt"_s});
        QVERIFY(sheet->outdatedFacts.isEmpty());
        QVERIFY(sheet->forbiddenMentions.isEmpty());

        const auto signature = VoiceSignature::fromJson(R"({"humor_style": 4, "emotional_range": "wide"})"_ba);
        QCOMPARE(signature->humorStyle, QString());
        QCOMPARE(signature->emotionalRange, u"wide"_s);

        // Empty documents still write all their members, six here and five for the signature.
        QCOMPARE(FactSheet::empty().toJson().keys().size(), 6);
        const QJsonObject emptySignature = VoiceSignature::empty().toJson();
        QCOMPARE(emptySignature.keys().size(), 5);
        // toString() returns "missing" if the member is absent or no string, so this proves that
        // the key is there with an empty text.
        QCOMPARE(emptySignature.value(u"humor_style"_s).toString(u"missing"_s), QString());

        // The accent is written as "e" plus a combining mark, and this spelling has to survive
        // encoding and decoding.
        const VoiceSignature full{{u"cafe\u0301"_s}, {u"synergy"_s}, u"dry"_s, u"calm"_s, u"short lists"_s};
        const auto decoded = VoiceSignature::fromJson(QJsonDocument(full.toJson()).toJson());
        QCOMPARE(*decoded, full);
        // Equality compares text by canonical equivalence: the single character U+00E9 equals "e"
        // followed by U+0301, although the code units differ.
        QVERIFY((VoiceSignature{{u"caf\u00e9"_s}, {u"synergy"_s}, u"dry"_s, u"calm"_s, u"short lists"_s}) == full);
    }

    // Reading is all or nothing: any element that is not a whole-second UTC timestamp gives an
    // empty list. In the fifth row the valid first date is lost because of the 5. Two occurrences
    // on one day are not merged.
    void suggestionOccurrences_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<int>("count");
        QTest::newRow("empty array") << u"[]"_s << 0;
        QTest::newRow("empty text") << QString() << 0;
        QTest::newRow("not json") << u"nope"_s << 0;
        QTest::newRow("fraction of a second") << u"[\"2026-03-07T10:00:00.500Z\"]"_s << 0;
        QTest::newRow("one bad element spoils all") << u"[\"2026-03-07T10:00:00Z\", 5]"_s << 0;
        QTest::newRow("two on one day") << u"[\"2026-03-07T10:00:00Z\",\"2026-03-07T11:00:00Z\"]"_s << 2;
    }

    void suggestionOccurrences()
    {
        QFETCH(QString, json);
        QFETCH(int, count);
        DictionarySuggestion suggestion;
        suggestion.setOccurrencesJSON(json);
        QCOMPARE(suggestion.occurrences().size(), count);
        // The phrase is empty exactly when no occurrence could be read, so broken text shows
        // nothing rather than a zero count.
        QCOMPARE(suggestion.humanFrequency().isEmpty(), count == 0);
    }

    void suggestionEncodingAndFrequency()
    {
        const QDateTime now(QDate(2026, 3, 7), QTime(12, 0), Qt::UTC);
        // Three days back plus a quarter of a second, to show what encoding does with the
        // fraction.
        const QDateTime withFraction = now.addDays(-3).addMSecs(250);
        const DictionarySuggestion suggestion(QUuid::createUuid(), u"recieve"_s, u"receive"_s,
                                              DictionarySuggestion::Kind::replacement,
                                              {withFraction, now.addDays(-1), now.addDays(-2)}, now,
                                              DictionarySuggestion::Status::pending, std::nullopt);
        // The fraction is dropped, as the reader refuses one, and the dates keep the order given,
        // 4, 6 and 5 March, without sorting.
        QCOMPARE(suggestion.occurrencesJSON(),
                 u"[\"2026-03-04T12:00:00Z\",\"2026-03-06T12:00:00Z\",\"2026-03-05T12:00:00Z\"]"_s);
        QCOMPARE(suggestion.occurrences().first(), withFraction.addMSecs(-250));
        // This changes the default for the whole process, so it also holds for the slots that run
        // later.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The moment is passed in, which keeps "yesterday" independent of the clock. It refers to
        // the latest date, 6 March, and not to the last in the list, 5 March.
        QCOMPARE(suggestion.humanFrequency(now), u"3 times, last yesterday"_s);
        QCOMPARE(DictionarySuggestion::encodeDates({}), u"[]"_s);
    }

    // The expected column is the action flattened by retryActions(): its kind, then its fields,
    // divided by bars. A null text means that no action is offered.
    void retryActions_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("expected");
        // The name exists because initTestCase() has opened the file before any rows are built.
        // The rows need a real path, since a transcribe action whose file is gone is not offered.
        const QString audio = m_audio.fileName();
        QTest::newRow("paste defaults to row host, no key") << u"{\"retry_action\":\"paste\",\"text\":\"hi\"}"_s << u"paste|hi|org.gnome.Evolution|none"_s;
        QTest::newRow("auto enter") << u"{\"retry_action\":\"paste\",\"text\":\"hi\",\"auto_enter\":true}"_s << u"paste|hi|org.gnome.Evolution|enter"_s;
        // A known post action beats auto_enter. In the next row "TAB" is not known, so auto_enter
        // decides after all.
        QTest::newRow("post action wins") << u"{\"retry_action\":\"paste\",\"text\":\"hi\",\"post_action\":\"tabEnter\",\"auto_enter\":true}"_s << u"paste|hi|org.gnome.Evolution|tabEnter"_s;
        QTest::newRow("unknown post action falls through") << u"{\"retry_action\":\"paste\",\"text\":\"hi\",\"post_action\":\"TAB\",\"auto_enter\":true}"_s << u"paste|hi|org.gnome.Evolution|enter"_s;
        // A missing host is replaced by the event's own, but one that is present and empty is
        // kept.
        QTest::newRow("present empty host stays empty") << u"{\"retry_action\":\"paste\",\"text\":\"hi\",\"host\":\"\"}"_s << u"paste|hi||none"_s;
        QTest::newRow("paste keeps surrounding white space") << u"{\"retry_action\":\"paste\",\"text\":\"  hi there\\n\\t\"}"_s << u"paste|  hi there\n\t|org.gnome.Evolution|none"_s;
        QTest::newRow("paste needs text") << u"{\"retry_action\":\"paste\",\"text\":\"\"}"_s << QString();
        QTest::newRow("unknown action") << u"{\"retry_action\":\"Paste\",\"text\":\"hi\"}"_s << QString();
        QTest::newRow("array payload") << u"[1]"_s << QString();
        QTest::newRow("null payload") << u"null"_s << QString();
        QTest::newRow("empty object") << u"{}"_s << QString();
        // An absent duration reads as 0, and the empty last field stands for an absent language
        // hint.
        QTest::newRow("transcribe without duration")
            << u"{\"retry_action\":\"transcribe\",\"audio_path\":\"%1\"}"_s.arg(audio) << u"transcribe|%1|0|"_s.arg(audio);
        // The text "1200" is not converted to a number, yet the action is still offered, with
        // duration 0.
        QTest::newRow("duration as string counts as absent")
            << u"{\"retry_action\":\"transcribe\",\"audio_path\":\"%1\",\"duration_ms\":\"1200\",\"language_hint\":\"de\"}"_s.arg(audio)
            << u"transcribe|%1|0|de"_s.arg(audio);
        QTest::newRow("transcribe with a deleted file") << u"{\"retry_action\":\"transcribe\",\"audio_path\":\"/nonexistent/a.wav\"}"_s << QString();
        QTest::newRow("bypass speaker gate")
            << u"{\"retry_action\":\"bypass_speaker_gate\",\"audio_path\":\"%1\",\"duration_ms\":1500,\"host\":\"slack\"}"_s.arg(audio)
            << u"bypass|%1|1500|slack"_s.arg(audio);
        // The blank language becomes absent, shown as "-", and " fr " is trimmed. The 2 among the
        // chat lines empties the whole history, hence the final 0; the empty field after the
        // transcript is the tone.
        QTest::newRow("polish trims the detected values")
            << u"{\"retry_action\":\"polish\",\"transcript\":\"so\",\"detected_language\":\"   \",\"detected_script\":\" fr \",\"recent_chat_history\":[\"a\",2]}"_s
            << u"polish|so||org.gnome.Evolution|none|-|fr|0"_s;
    }

    void retryActions()
    {
        QFETCH(QString, payload);
        QFETCH(QString, expected);
        DebugEvent event(QUuid::createUuid(), QDateTime::currentDateTimeUtc(), u"error"_s, u"failed"_s,
                         u"{\"text\":\"[redacted]\"}"_s, u"org.gnome.Evolution"_s, payload);
        const auto action = event.retryAction();
        // Stays null if there is no action, which is what the rows with a null expectation compare
        // against.
        QString described;
        if (action) {
            // &*action turns the optional into the plain pointer to the variant that std::get_if
            // takes.
            if (const auto *paste = std::get_if<DebugEvent::PasteRetry>(&*action))
                described = u"paste|%1|%2|%3"_s.arg(paste->text, paste->host, postActionRawValue(paste->postAction));
            else if (const auto *transcribe = std::get_if<DebugEvent::TranscribeRetry>(&*action))
                described = u"transcribe|%1|%2|%3"_s.arg(transcribe->audioURL.toLocalFile()).arg(transcribe->durationMs).arg(transcribe->languageHint.value_or(QString()));
            else if (const auto *bypass = std::get_if<DebugEvent::BypassSpeakerGateRetry>(&*action))
                described = u"bypass|%1|%2|%3"_s.arg(bypass->audioURL.toLocalFile()).arg(bypass->durationMs).arg(bypass->host);
            else if (const auto *polish = std::get_if<DebugEvent::PolishRetry>(&*action))
                described = u"polish|%1|%2|%3|%4|%5|%6|%7"_s.arg(polish->transcript, polish->tone, polish->host,
                                                               postActionRawValue(polish->postAction),
                                                               polish->detectedLanguage.value_or(u"-"_s),
                                                               polish->detectedScript.value_or(u"-"_s))
                                .arg(polish->recentChatHistory.size());
        }
        QCOMPARE(described, expected);
    }

    // The payload is one that yields a paste in the table above, but it is passed in the
    // journalled position and the local one is left out.
    void retryReadsOnlyTheLocalPayload()
    {
        // The journalled payload is redacted and never drives a retry.
        DebugEvent event(QUuid::createUuid(), QDateTime::currentDateTimeUtc(), u"paste"_s, u"failed"_s,
                         u"{\"retry_action\":\"paste\",\"text\":\"hi\"}"_s, u"slack"_s);
        QVERIFY(!event.retryAction());
    }

    // Qt Test runs this once before all other slots, wherever it is declared.
    void initTestCase()
    {
        // A QTemporaryFile has no file name until it is opened, so the retry rows depend on this
        // step.
        QVERIFY(m_audio.open());
        m_audio.write("RIFF");
        m_audio.flush();
    }

private:
    // As a member the file lives as long as the test object and is removed with it; a local one
    // would be gone before the rows use its path.
    QTemporaryFile m_audio;
};

// Runs with a QCoreApplication, so no display is needed. The moc file has to be included below
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
