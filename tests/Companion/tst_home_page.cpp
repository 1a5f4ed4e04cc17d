// The home page's models over a real store: the newest dictations by local day in two time zones
// and two languages, the limit of 80, the empty history, re-reading after saves, the copy button
// through the real paste service, the source labels and the greeting.
#include "CompanionWorld.h"

#include "Companion/Home/HomeGreetingModel.h"
#include "Companion/Home/RecentDictationsModel.h"
#include "Core/AppIdentity.h"
#include "Models/KeyboardDictation.h"
#include "Models/ModelContext.h"
#include "Triggers/Hotkey/HotkeyPreferenceService.h"
#include "Voice/Roads/Delivery/DictationRecordWriter.h"
#include "support/DeliveryFixture.h"
#include "support/RecordingFaultReporter.h"
#include "support/ScriptedSignedInUser.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using Role = RecentDictationsModel::Role;

namespace
{
// The year is fixed at 2024 and the moment is in UTC, so a test picks the local day only through
// the calendar it hands to the model. `utcAt(5, 2, 17, 0)` is 2 May 2024, 17:00 UTC.
QDateTime utcAt(int month, int day, int hour, int minute)
{
    return QDateTime(QDate(2024, month, day), QTime(hour, minute), QTimeZone::utc());
}

// Only inserts; the caller has to save the main context before a model can be expected to list the
// row. The same text is passed for both text arguments, so a test can compare the polished text
// with what it seeded.
void seed(ModelContainer &store, const QDateTime &at, const QString &text, const QString &host = {})
{
    store.mainContext().insert(std::make_shared<KeyboardDictation>(QUuid::createUuid(), text, text, host, QString(),
                                                                   QString(), at, 2, 1.0));
}

// ICU separates the day period with a narrow no-break space in newer releases.
QString plainSpaces(QString text)
{
    // Both kinds of no-break space become plain ones, so the expected strings can be typed with an
    // ordinary space, as in "1:30 AM".
    return text.replace(QChar(0x202F), u' ').replace(QChar(0x00A0), u' ');
}

// Each row as "heading | time | text", the heading only over the first row of its day.
QStringList rowsOf(const RecentDictationsModel &model)
{
    // Reads only through the model's roles, as a view would. A row that does not start a day gets
    // an empty heading, so it reads " | 10:00 AM | middle".
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        const QString heading = index.data(Role::StartsDayRole).toBool() ? index.data(Role::DayHeadingRole).toString()
                                                                         : QString();
        rows << plainSpaces(heading + u" | "_s + index.data(Role::TimeTextRole).toString() + u" | "_s
                            + index.data(Role::PolishedTextRole).toString());
    }
    return rows;
}
}

// Tests that need a store build their own CompanionWorld, so no rows carry over from one to the
// next. The models read nothing when they are built: `appeared()` does the first read, and the
// tests call it after seeding and saving unless they are about that very order.
class TestHomePage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test and every data row, so a German default set by one row does not reach
    // the next, even when that row failed halfway.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The same three moments fall on different local days in Tokyo and New York; the dates and
    // times are written as the system's locale writes them, whatever the interface language.
    void groupsByLocalDay_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QLocale>("language");
        QTest::addColumn<QLocale>("system");
        QTest::addColumn<QStringList>("expected");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        // The clock stands at 17:00 UTC on 2 May, which in Tokyo, nine hours ahead, is 02:00 on 3
        // May. The row of 16:30 UTC becomes 01:30 today, the one of 14:00 UTC becomes 23:00
        // yesterday, and 03:00 UTC on 1 May is noon that day.
        QTest::newRow("Tokyo: after midnight")
            << QByteArray("Asia/Tokyo") << english << english
            << QStringList{u"Today | 1:30 AM | newest"_s, u"Yesterday | 11:00 PM | middle"_s,
                           u"May 1, 2024 | 12:00 PM | oldest"_s};
        // Four hours behind UTC in May, the clock reads 13:00 on 2 May. The first two rows fall on
        // that day, so the second has no heading, and 03:00 UTC on 1 May is still 23:00 on 30
        // April.
        QTest::newRow("New York: the same afternoon")
            << QByteArray("America/New_York") << english << english
            << QStringList{u"Today | 12:30 PM | newest"_s, u" | 10:00 AM | middle"_s,
                           u"Apr 30, 2024 | 11:00 PM | oldest"_s};
        // Only the system's locale is German here: the time turns to 24 hours and the date to
        // German, while "Today" and "Yesterday" stay in the interface language.
        QTest::newRow("Tokyo on a German system")
            << QByteArray("Asia/Tokyo") << english << german
            << QStringList{u"Today | 01:30 | newest"_s, u"Yesterday | 23:00 | middle"_s,
                           u"1. Mai 2024 | 12:00 | oldest"_s};
        // The reverse case. A German default locale must change neither the times nor the dates,
        // so the expected rows equal those of the first case.
        QTest::newRow("Tokyo in German on an American system")
            << QByteArray("Asia/Tokyo") << german << english
            << QStringList{u"Today | 1:30 AM | newest"_s, u"Yesterday | 11:00 PM | middle"_s,
                           u"May 1, 2024 | 12:00 PM | oldest"_s};
    }
    void groupsByLocalDay()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QLocale, language);
        QFETCH(QLocale, system);
        QFETCH(QStringList, expected);
        // Set before the world and the model are built, so nothing is created under the earlier
        // default.
        QLocale::setDefault(language);
        CompanionWorld world;
        world.clock.setNow(utcAt(5, 2, 17, 0));
        // Seeded out of order on purpose: a list that merely kept the order of insertion would put
        // "oldest" first.
        seed(*world.store, utcAt(5, 1, 3, 0), u"oldest"_s);
        seed(*world.store, utcAt(5, 2, 16, 30), u"newest"_s);
        seed(*world.store, utcAt(5, 2, 14, 0), u"middle"_s);
        QVERIFY(world.store->mainContext().save());

        RecentDictationsModel model(world.store.get(), nullptr, nullptr, nullptr, world.clock,
                                    UserCalendar(QTimeZone(zone)), system);
        // Checks the model's signals and indexes as they change and reports a breach as a test
        // failure. It is attached before `appeared()`, so the first fill is watched too.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.appeared();
        QCOMPARE(rowsOf(model), expected);
        // The middle row is left out because it is today in New York but yesterday in Tokyo.
        QVERIFY(model.index(0).data(Role::IsTodayRole).toBool());
        QVERIFY(!model.index(2).data(Role::IsTodayRole).toBool());
    }

    // Rows of one day keep their order; days run newest first even when the input does not.
    void groupedByDayKeepsRowsInOrder()
    {
        const UserCalendar calendar{QTimeZone::utc()};
        const auto row = [](const QDateTime &at, const QString &text) {
            return DictationSnapshot{QUuid::createUuid(), at, text, {}};
        };
        // The days alternate: a and c are of 1 May, b and d of 2 May. Grouping puts 2 May first
        // and keeps the order inside each day, which gives b, d, a, c.
        const QList<DictationSnapshot> rows{row(utcAt(5, 1, 9, 0), u"a"_s), row(utcAt(5, 2, 9, 0), u"b"_s),
                                            row(utcAt(5, 1, 8, 0), u"c"_s), row(utcAt(5, 2, 7, 0), u"d"_s)};
        QStringList texts;
        for (const DictationSnapshot &snapshot : RecentDictationsModel::groupedByDay(rows, calendar))
            texts << snapshot.polishedText;
        QCOMPARE(texts, (QStringList{u"b"_s, u"d"_s, u"a"_s, u"c"_s}));
    }

    void headingOfAKeyThatNamesNoDate_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // Today and yesterday are recognised by comparing the key with the two keys passed in, so
        // no clock is involved.
        QTest::newRow("today") << u"2024-05-03"_s << u"Today"_s;
        QTest::newRow("yesterday") << u"2024-05-02"_s << u"Yesterday"_s;
        QTest::newRow("a date") << u"2023-12-31"_s << u"Dec 31, 2023"_s;
        // The key has three numbers but no such date, so it comes back as it is instead of rolling
        // over to 1 March.
        QTest::newRow("no such day") << u"2024-02-30"_s << u"2024-02-30"_s;
        // Fewer or more than three numbers cannot be a date, and the key itself becomes the
        // heading.
        QTest::newRow("two numbers") << u"2024-05"_s << u"2024-05"_s;
        QTest::newRow("four numbers") << u"2024-05-01-1"_s << u"2024-05-01-1"_s;
        // A piece that is not a number is passed over before the numbers are counted. What remains
        // is 2024, 5 and 1, a valid date.
        QTest::newRow("a word among the numbers") << u"2024-x-05-01"_s << u"May 1, 2024"_s;
    }
    void headingOfAKeyThatNamesNoDate()
    {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(RecentDictationsModel::headerLabel(key, u"2024-05-03"_s, u"2024-05-02"_s,
                                                    UserCalendar(QTimeZone::utc()),
                                                    QLocale(QLocale::English, QLocale::UnitedStates)),
                 expected);
    }

    void listsTheNewest80()
    {
        CompanionWorld world;
        // 81 rows a minute apart, one more than the limit. #80 is the newest and #0 the oldest, so
        // exactly #0 drops out and #1 ends the list.
        for (int i = 0; i < 81; ++i)
            seed(*world.store, utcAt(3, 1, 0, 0).addSecs(i * 60), u"#%1"_s.arg(i));
        QVERIFY(world.store->mainContext().save());
        RecentDictationsModel model(world.store.get(), nullptr, nullptr, nullptr, world.clock, UserCalendar(QTimeZone::utc()));
        model.appeared();
        QCOMPARE(model.rowCount(), RecentDictationsModel::fetchLimit);
        QCOMPARE(model.snapshots().constFirst().polishedText, u"#80"_s);
        QCOMPARE(model.snapshots().constLast().polishedText, u"#1"_s);
    }

    // Before the first read the page shows neither rows nor the empty card; after it, the card.
    void emptyHistoryIsKnownOnlyAfterTheFirstRead()
    {
        CompanionWorld world;
        RecentDictationsModel model(world.store.get(), nullptr, nullptr, nullptr, world.clock);
        // An unread history and an empty one both have zero rows; only `loaded` tells them apart.
        QVERIFY(!model.loaded());
        // The spy is created before `appeared()`, since the signal comes during that call and must
        // come once.
        QSignalSpy loaded(&model, &RecentDictationsModel::loadedChanged);
        model.appeared();
        QVERIFY(model.loaded());
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(loaded.size(), 1);
    }

    // A dictation saved by the real writer (another context) and one saved in the main context
    // both reach the list; an unchanged re-read resets nothing.
    void followsSavedDictations()
    {
        CompanionWorld world;
        world.clock.setNow(QDateTime::currentDateTimeUtc());
        RecordingFaultReporter faults;
        DictationRecordWriter writer(*world.store, world.clock, world.log, faults);
        // The writer is passed in so that the model can learn of what it saves; the other tests
        // pass null there.
        RecentDictationsModel model(world.store.get(), &writer, nullptr, nullptr, world.clock);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.appeared();
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

        writer.persistDictation(u"raw"_s, u"Saved by the writer."_s, QString(), QString(), u"org.gnome.TextEditor"_s, 2.0);
        // The writer's save may reach the model through the event loop, so the row is waited for.
        QTRY_COMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0).data(Role::PolishedTextRole).toString(), u"Saved by the writer."_s);
        QCOMPARE(model.index(0).data(Role::DayHeadingRole).toString(), u"Today"_s);

        // One second later than the clock, so this row sorts above the writer's. With equal
        // moments the order of the two would be left open.
        seed(*world.store, world.clock.now().addSecs(1), u"Saved here."_s);
        QVERIFY(world.store->mainContext().save());
        QTRY_COMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(0).data(Role::PolishedTextRole).toString(), u"Saved here."_s);

        const qsizetype before = resets.size();
        // Announces a save although nothing new was stored. The model has to compare what it reads
        // with what it shows, because a reset would make a view build its rows again.
        model.dictationDidPersist();
        QCOMPARE(resets.size(), before);
    }

    // What another connection to the store saved shows when the application comes to the front,
    // at most once a minute; the first activation after the page opened always reads.
    void activationReadsAgainAtMostOnceAMinute()
    {
        CompanionWorld world;
        // A second container opened on the same store file. Its saves stand for those of another
        // connection, which the model learns of only by reading again.
        const auto other = ModelContainer::open(world.dir.filePath(u"store/nolvar.store"_s));
        RecentDictationsModel model(world.store.get(), nullptr, nullptr, nullptr, world.clock);
        model.appeared();
        seed(*other, utcAt(5, 1, 9, 0), u"first"_s);
        QVERIFY(other->mainContext().save());
        // The clock has not moved since `appeared()`, yet this activation reads: the read on
        // opening the page does not start the minute.
        model.applicationDidBecomeActive();
        QCOMPARE(model.rowCount(), 1);

        seed(*other, utcAt(5, 1, 10, 0), u"second"_s);
        QVERIFY(other->mainContext().save());
        // 30 seconds after the last read, so the activation is passed over and the second row
        // stays unseen.
        world.clock.advance(30'000);
        model.applicationDidBecomeActive();
        QCOMPARE(model.rowCount(), 1);
        // Now 61 seconds have gone by since the last real read. The activation passed over at 30
        // seconds must not have restarted the minute, or only 31 would count and the row would
        // still be missing.
        world.clock.advance(31'000);
        model.applicationDidBecomeActive();
        QCOMPARE(model.rowCount(), 2);
    }

    // The text goes onto the clipboard and into its history as a dictation; no key is pressed.
    void copyPutsTheTextOnTheClipboard()
    {
        CompanionWorld world;
        DeliveryFixture delivery;
        seed(*world.store, utcAt(5, 1, 9, 0), u"Never pasted anywhere."_s, u"org.gnome.TextEditor"_s);
        QVERIFY(world.store->mainContext().save());
        RecentDictationsModel model(world.store.get(), nullptr, &delivery.paste, nullptr, world.clock);
        model.appeared();
        model.copy(0);
        // The clipboard's text is an optional, so a clipboard without text would not compare equal
        // to an empty string.
        QCOMPARE(delivery.pasteboard.text(), std::optional(u"Never pasted anywhere."_s));
        QCOMPARE(delivery.history.items().size(), 1);
        QCOMPARE(delivery.history.items().constFirst().source, NolvarClipboardService::Source::dictation);
        QCOMPARE(delivery.history.items().constFirst().hostApplicationID, u"org.gnome.TextEditor"_s);
        // Copying shares the paste service with delivery but has to stop before the paste
        // keystroke.
        QVERIFY(delivery.keys.posted().isEmpty());
        // A row that is not there copies nothing.
        model.copy(1);
        QCOMPARE(delivery.history.items().size(), 1);
    }

    // A dictation the application quit before finishing is marked with the line that says so, and
    // one whose paste was refused says its text went to the clipboard instead; one that never got
    // its text has nothing to copy and leaves the clipboard alone.
    void undeliveredRowsSayWhyAndCopyOnlyText()
    {
        CompanionWorld world;
        DeliveryFixture delivery;
        // Two undelivered records, the one with text at 09:00 and the empty one at 10:00. Newest
        // first, the empty one is row 0 and "Book the room" row 1.
        for (const QString &text : {u"Book the room"_s, QString()}) {
            auto record = std::make_shared<KeyboardDictation>(QUuid::createUuid(), text, text,
                                                              u"org.gnome.TextEditor"_s, QString(), QString(),
                                                              utcAt(5, 1, text.isEmpty() ? 10 : 9, 0), 0, 4.0);
            record->setDelivered(false);
            world.store->mainContext().insert(record);
        }
        auto refused = std::make_shared<KeyboardDictation>(QUuid::createUuid(), u"To the clipboard"_s,
                                                           u"To the clipboard"_s, u"org.gnome.TextEditor"_s, QString(),
                                                           QString(), utcAt(5, 1, 8, 30), 0, 4.0);
        refused->setDelivered(false);
        // Still undelivered, but this mark selects the other explanation. At 08:30 the record
        // becomes row 2, ahead of the delivered one of 08:00.
        refused->setLeftOnClipboard(true);
        world.store->mainContext().insert(refused);
        seed(*world.store, utcAt(5, 1, 8, 0), u"Delivered."_s);
        QVERIFY(world.store->mainContext().save());
        RecentDictationsModel model(world.store.get(), nullptr, &delivery.paste, nullptr, world.clock);
        model.appeared();
        QCOMPARE(model.rowCount(), 4);
        const QString line = u"Not delivered: Nolvar quit before this dictation was finished"_s;
        QCOMPARE(model.index(0).data(Role::UndeliveredTextRole).toString(), line);
        QCOMPARE(model.index(1).data(Role::UndeliveredTextRole).toString(), line);
        QVERIFY(!model.index(1).data(Role::DeliveredRole).toBool());
        QCOMPARE(model.index(2).data(Role::UndeliveredTextRole).toString(),
                 u"Not delivered: the text was left in the clipboard to paste by hand"_s);
        QVERIFY(!model.index(2).data(Role::DeliveredRole).toBool());
        // A delivered row has an empty explanation, so the role alone tells whether there is a
        // line to show.
        QCOMPARE(model.index(3).data(Role::UndeliveredTextRole).toString(), QString());
        QVERIFY(model.index(3).data(Role::DeliveredRole).toBool());
        // The user's own clipboard stays as it is.
        delivery.pasteboard.userCopiesText(u"the user's own"_s);
        model.copy(0);
        QCOMPARE(delivery.pasteboard.text(), std::optional(u"the user's own"_s));
        QVERIFY(delivery.history.items().isEmpty());
        // Not being delivered is no bar to copying; only the lack of text is.
        model.copy(1);
        QCOMPARE(delivery.pasteboard.text(), std::optional(u"Book the room"_s));
    }

    void sourceLabel_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("desktopName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no host") << QString() << QString() << QString();
        QTest::newRow("a voice command") << AppIdentity::qualified(u"command"_s) << QString() << u"Command"_s;
        QTest::newRow("known") << u"com.google.Chrome"_s << QString() << u"Chrome"_s;
        QTest::newRow("known through its Linux id") << u"google-chrome"_s << QString() << u"Chrome"_s;
        // Without a known name the label is made from what follows the last dot, with just its
        // first letter raised: "myEditor" becomes "MyEditor", its inner capital kept.
        QTest::newRow("unknown: last piece, capitalised") << u"org.example.myEditor"_s << QString() << u"MyEditor"_s;
        // The name the application shows elsewhere (the island's badge), not one made of its id.
        QTest::newRow("named by the desktop") << u"e2e-notes"_s << u"E2eNotes"_s << u"E2eNotes"_s;
    }
    void sourceLabel()
    {
        QFETCH(QString, host);
        QFETCH(QString, desktopName);
        QFETCH(QString, expected);
        CompanionWorld world;
        seed(*world.store, utcAt(5, 1, 9, 0), u"text"_s, host);
        QVERIFY(world.store->mainContext().save());
        RecentDictationsModel model(world.store.get(), nullptr, nullptr, nullptr, world.clock);
        // Installed before the first read. For the other rows the lookup answers an empty string,
        // so the label has to fall back to the known names or the id.
        model.setApplicationNames(
            [host, desktopName](const QString &id) { return id == host ? desktopName : QString(); });
        model.appeared();
        QCOMPARE(model.index(0).data(Role::SourceLabelRole).toString(), expected);
    }

    void greeting()
    {
        CompanionWorld world;
        ScriptedSignedInUser user;
        // With nobody signed in and no hotkey service the model still has to give a full sentence:
        // "there" for the name and the default preset for the key.
        const HomeGreetingModel nobody(&user, nullptr);
        QCOMPARE(nobody.greetingName(), u"there"_s);
        QCOMPARE(nobody.hotkeyName(), HotkeyPreferenceService::defaultPreset().displayName);
        // Pins the default itself. The line above would still pass if the default preset were
        // changed.
        QCOMPARE(nobody.hotkeyName(), u"Ctrl+Space"_s);

        user.signIn(u"Ada"_s);
        HotkeyPreferenceService hotkeys(world.settings);
        const HotkeyPreset other = HotkeyPreferenceService::presets().constLast();
        hotkeys.set(other);
        // A new model is built after the sign-in and the change of hotkey, so this checks what a
        // model reads, not whether an existing one follows.
        const HomeGreetingModel ada(&user, &hotkeys);
        QCOMPARE(ada.greetingName(), u"Ada"_s);
        QCOMPARE(ada.hotkeyName(), other.displayName);
    }
};

QTEST_MAIN(TestHomePage)
#include "tst_home_page.moc"
