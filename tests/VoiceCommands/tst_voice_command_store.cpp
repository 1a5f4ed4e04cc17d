/*
 * Checks how the voice command store cleans phrases, refuses bad input, saves its list, edits it
 * and finds the command for a piece of text. The tests use a real settings file in a temporary
 * folder that init() replaces before each of them, so no list carries over. Time comes from a
 * manual clock, which lets time stamps be compared exactly. A second store built on the same
 * settings plays a restart, as it knows just what the first one wrote. New commands go to the
 * front of the list, and the indexes used below depend on that.
 */
#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "VoiceCommands/VoiceCommandSettings.h"
#include "VoiceCommands/VoiceCommandStore.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <memory>

using namespace Qt::StringLiterals;

class TestVoiceCommandStore : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    // Declared after the folder because members are destroyed in reverse order: the settings go
    // before the directory that holds their file.
    std::unique_ptr<SettingsStore> m_settings;
    ManualClock m_clock;
    RecordingEventLog m_log;
    RecordingFaultReporter m_faults;

    // Stores made within one test share settings, clock and log, so what one writes the next one
    // loads.
    std::unique_ptr<VoiceCommandStore> makeStore()
    {
        return std::make_unique<VoiceCommandStore>(*m_settings, m_clock, m_log, m_faults);
    }

    QJsonArray storedArray() const
    {
        // Text that is not valid JSON gives a null document and so an empty array, which the size
        // checks in the tests then catch.
        return QJsonDocument::fromJson(m_settings->get(VoiceCommandSettings::userMacros)).array();
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        m_settings = std::make_unique<SettingsStore>(m_folder->filePath(u"nolvar.conf"_s));
        // A fixed UTC start keeps the stamps independent of the machine's clock and time zone.
        m_clock.setNow(QDateTime(QDate(2026, 3, 1), QTime(10, 0), QTimeZone::utc()));
        m_log.clear();
    }

    // A symbol acts as a space, runs of spaces shrink to one and the ends are trimmed, so "Ctrl+C"
    // becomes "ctrl c" and can match plain words.
    void normalizes_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("punctuation") << u"Ctrl+C"_s << u"ctrl c"_s;
        QTest::newRow("spaces") << u"  Open   the Mail!  "_s << u"open the mail"_s;
        // QCOMPARE takes a null and an empty QString as equal, so either form of "nothing left"
        // passes.
        QTest::newRow("symbols only") << u"!?…"_s << QString();
        QTest::newRow("line break") << u"open\nmail"_s << u"open mail"_s;
        QTest::newRow("tab stays") << u"open\tmail"_s << u"open\tmail"_s;
        QTest::newRow("marks stay") << u"Ёлка Café"_s << u"ёлка café"_s;
        // This letter takes two UTF-16 units, and neither half is a letter alone. A check made one
        // QChar at a time would drop it and leave just the b.
        QTest::newRow("non-BMP letter") << u"𝐀b"_s << u"𝐀b"_s.toLower();
    }
    void normalizes()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(VoiceCommandStore::normalize(input), expected);
    }

    // An empty message marks a row that must be accepted; otherwise the add must fail with exactly
    // that text.
    void validatesInOrder_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("phrases");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("storedPhrases");
        // With no phrases given, the title takes their place, and as the next row shows it is then
        // split at commas in the same way.
        QTest::newRow("title as phrase") << u"Open mail"_s << QString() << u"cmd+m"_s << QString() << QStringList{u"Open mail"_s};
        QTest::newRow("title split") << u"Mail, Inbox"_s << QString() << u"cmd+m"_s << QString()
                                     << QStringList{u"Mail"_s, u"Inbox"_s};
        QTest::newRow("phrases trimmed") << u"Mail"_s << u"  a , b,,c  "_s << u"cmd+m"_s << QString()
                                         << QStringList{u"a"_s, u"b"_s, u"c"_s};
        QTest::newRow("duplicates kept") << u"Mail"_s << u"a, a"_s << u"cmd+m"_s << QString()
                                         << QStringList{u"a"_s, u"a"_s};
        // Commas and spaces count as phrases that were given, so here the title does not step in
        // as it does for an empty field.
        QTest::newRow("blank phrases") << u"Mail"_s << u" , , "_s << u"cmd+m"_s << u"Add at least one trigger phrase."_s
                                       << QStringList{};
        QTest::newRow("blank title") << u"   "_s << u"go"_s << u"cmd+m"_s << u"Add a command name."_s << QStringList{};
        // Title and keys are both wrong here, and the message about the keys must win.
        QTest::newRow("keys checked first") << u"   "_s << u"go"_s << QString() << u"Add at least one key."_s
                                            << QStringList{};
    }
    void validatesInOrder()
    {
        QFETCH(QString, title);
        QFETCH(QString, phrases);
        QFETCH(QString, keys);
        QFETCH(QString, message);
        QFETCH(QStringList, storedPhrases);
        auto store = makeStore();
        const auto error = store->addCommand(title, phrases, keys);
        if (!message.isEmpty()) {
            QVERIFY(error.has_value());
            QCOMPARE(VoiceCommandStore::errorDescription(*error), message);
            QVERIFY(store->customCommands().isEmpty());
            // Refusal comes before any write: on fresh settings not even the key for the list may
            // appear.
            QVERIFY(!m_settings->contains(VoiceCommandSettings::userMacros.name()));
            return;
        }
        QVERIFY(!error.has_value());
        QCOMPARE(store->customCommands().size(), 1);
        const UserVoiceCommand &command = store->customCommands().first();
        QCOMPARE(command.title, title.trimmed());
        QCOMPARE(command.phrases, storedPhrases);
        QVERIFY(command.isEnabled);
        // The clock has not moved since the add, so a new command carries the same time in both
        // stamps.
        QCOMPARE(command.createdAt, m_clock.now());
        QCOMPARE(command.updatedAt, m_clock.now());
    }

    void storesAndReloadsTheList()
    {
        auto store = makeStore();
        QVERIFY(!store->addCommand(u"Older"_s, u"one"_s, u"cmd+1"_s));
        // The odd half second makes the test fail for a store that keeps whole seconds.
        m_clock.advance(1500);
        QVERIFY(!store->addCommand(u"Newer"_s, u"two"_s, u"cmd+2 then esc"_s));
        QCOMPARE(store->customCommands().first().title, u"Newer"_s);

        const QJsonArray stored = storedArray();
        QCOMPARE(stored.size(), 2);
        const QJsonObject newest = stored.first().toObject();
        // The stored shape is fixed: adding a field to the JSON or dropping one changes this
        // count.
        QCOMPARE(newest.keys().size(), 7);
        QCOMPARE(newest[u"id"_s].toString(), newest[u"id"_s].toString().toUpper());
        // Seconds since 2001-01-01 UTC.
        const double expected = QDateTime(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc()).msecsTo(m_clock.now()) / 1000.0;
        // The clock stands at 10:00:01.5 on 1 March 2026, so the stored number must be
        // 794052001.5, fraction included.
        QCOMPARE(newest[u"createdAt"_s].toDouble(), expected);
        QCOMPARE(newest[u"keySequence"_s].toArray().size(), 2);

        auto reloaded = makeStore();
        // Whole commands are compared, so ids, time stamps and key steps must all survive the trip
        // through JSON.
        QCOMPARE(reloaded->customCommands(), store->customCommands());
        QCOMPARE(reloaded->customCommands().first().sequenceLabel(), u"Ctrl+2, Esc"_s);
    }

    void editsKeepIdentityAndPlace()
    {
        auto store = makeStore();
        QVERIFY(!store->addCommand(u"First"_s, u"one"_s, u"cmd+1"_s));
        QVERIFY(!store->addCommand(u"Second"_s, u"two"_s, u"cmd+2"_s));
        // "First" has moved to index 1 behind the newer command. This is a copy, so the old id and
        // creation time are still there to compare after the edit.
        const UserVoiceCommand first = store->customCommands().at(1);
        m_clock.advance(60'000);
        QVERIFY(!store->updateCommand(first, u" Renamed "_s, u"uno"_s, u"ctrl+u"_s));
        const UserVoiceCommand updated = store->customCommands().at(1);
        QCOMPARE(updated.id, first.id);
        QCOMPARE(updated.title, u"Renamed"_s);
        QCOMPARE(updated.createdAt, first.createdAt);
        QCOMPARE(updated.updatedAt, m_clock.now());

        // A refused edit changes nothing.
        QVERIFY(store->updateCommand(updated, u"x"_s, u"y"_s, u"cmd+nope"_s).has_value());
        // Title and phrases were acceptable and the keys were not, so the keys must be checked
        // before any field is changed.
        QCOMPARE(store->customCommands().at(1), updated);

        m_clock.advance(1000);
        // Nothing here has switched the command off, yet the call still counts as an edit and
        // moves the update time.
        store->setEnabled(true, updated);
        QCOMPARE(store->customCommands().at(1).updatedAt, m_clock.now());

        store->remove(updated);
        QCOMPARE(store->customCommands().size(), 1);
        // A command deleted meanwhile is left alone, without an error.
        QVERIFY(!store->updateCommand(updated, u"Back"_s, u"b"_s, u"cmd+b"_s));
        store->setEnabled(false, updated);
        QCOMPARE(store->customCommands().size(), 1);
        // List and settings must agree: a late edit or switch may not bring the deleted command
        // back in either.
        QCOMPARE(storedArray().size(), 1);
    }

    // A phrase matches at the start of the body and must end at a word boundary; among the phrases
    // that match, the longest wins.
    void matchesTheLongestPhrase_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("exact") << u"open mail"_s << u"Mail"_s;
        QTest::newRow("more words") << u"open mail now"_s << u"Mail"_s;
        // "open mail" is a prefix of this body but ends inside a word, so the shorter "open",
        // which a space follows, is taken instead.
        QTest::newRow("longer word") << u"open mailbox"_s << u"Open"_s;
        QTest::newRow("not at start") << u"please open mail"_s << QString();
        QTest::newRow("longest wins") << u"open mail please"_s << u"Mail"_s;
        QTest::newRow("disabled never") << u"secret"_s << QString();
        QTest::newRow("symbols never") << u""_s << QString();
    }
    void matchesTheLongestPhrase()
    {
        QFETCH(QString, body);
        QFETCH(QString, expected);
        auto store = makeStore();
        QVERIFY(!store->addCommand(u"Open"_s, u"open"_s, u"cmd+o"_s));
        QVERIFY(!store->addCommand(u"Mail"_s, u"Open Mail!"_s, u"cmd+m"_s));
        // This phrase normalizes to nothing. Every text starts with an empty phrase, so unless it
        // is skipped it would match "please open mail", where no command is expected.
        QVERIFY(!store->addCommand(u"Symbols"_s, u"!!!"_s, u"cmd+s"_s));
        QVERIFY(!store->addCommand(u"Secret"_s, u"secret"_s, u"cmd+s"_s));
        // The last command added stands first, so this switches off "Secret".
        store->setEnabled(false, store->customCommands().first());
        const auto found = store->command(body);
        QCOMPARE(found ? found->title : QString(), expected);
    }

    // "open mail" and "Open Mail!" are the same phrase once normalized, so length cannot decide
    // between them and the newer command is taken.
    void tiesGoToTheNewerCommandAndEarlierBodiesWin()
    {
        auto store = makeStore();
        QVERIFY(!store->addCommand(u"Older"_s, u"open mail"_s, u"cmd+1"_s));
        QVERIFY(!store->addCommand(u"Newer"_s, u"Open Mail!"_s, u"cmd+2"_s));
        QVERIFY(!store->addCommand(u"Short"_s, u"mail"_s, u"cmd+3"_s));
        QCOMPARE(store->command(u"open mail"_s)->title, u"Newer"_s);
        // The order of the bodies comes before phrase length: "mail" is tried first and matches,
        // so the longer match for the second body is not used.
        QCOMPARE(store->commandMatchingAny({u"mail"_s, u"open mail"_s})->title, u"Short"_s);
        QCOMPARE(store->commandMatchingAny({u"nothing"_s, u"open mail"_s})->title, u"Newer"_s);
        QVERIFY(!store->commandMatchingAny({u"nothing"_s}));
    }

    // One bad entry makes the whole list unreadable. The raw bytes must then be copied to another
    // key, because the next add replaces the stored list.
    void anUnreadableListIsKeptAsideBeforeTheNextWrite()
    {
        auto writer = makeStore();
        QVERIFY(!writer->addCommand(u"Good"_s, u"good"_s, u"cmd+g"_s));
        QJsonArray stored = storedArray();
        QJsonObject broken = stored.first().toObject();
        // The first entry stays valid, which shows that the store does not load just the good
        // part.
        broken.remove(u"updatedAt"_s);
        stored.append(broken);
        const QByteArray unreadable = QJsonDocument(stored).toJson(QJsonDocument::Compact);
        m_settings->set(VoiceCommandSettings::userMacros, unreadable);

        auto store = makeStore();
        QVERIFY(store->customCommands().isEmpty());
        QStringList backups;
        for (const QString &key : m_settings->keys()) {
            if (key.startsWith(QLatin1StringView(VoiceCommandSettings::unreadableUserMacrosPrefix)))
                backups.append(key);
        }
        // No command has been added through this store yet, so the copy is made when the store is
        // built and does not wait for the write.
        QCOMPARE(backups.size(), 1);
        QCOMPARE(m_settings->data(backups.first()), unreadable);
        QCOMPARE(m_log.entries(EventKind::error).size(), 1);

        // A second start does not copy it again; the next write leaves the copy alone.
        auto again = makeStore();
        QVERIFY(!again->addCommand(u"New"_s, u"new"_s, u"cmd+n"_s));
        QCOMPARE(m_settings->data(backups.first()), unreadable);
        int count = 0;
        for (const QString &key : m_settings->keys())
            count += key.startsWith(QLatin1StringView(VoiceCommandSettings::unreadableUserMacrosPrefix)) ? 1 : 0;
        QCOMPARE(count, 1);
    }
};

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestVoiceCommandStore)
#include "tst_voice_command_store.moc"
