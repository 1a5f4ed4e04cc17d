/*
 * Exercises the service that keeps the user's spoken languages as a JSON array in one settings
 * value: how codes are normalised, how edits are stored and announced, and how an empty list is
 * filled from the desktop. Tests that need a service build a LanguagesFixture, act on its service,
 * then compare the list in memory, the stored bytes and the recorded signals. The normalisation,
 * display name, catalogue and environment tests call static functions and touch no settings.
 * Stored state has to be in place before the service is built, because construction already reads
 * or seeds the list.
 */
#include "Core/SettingsStore.h"
#include "Platform/Desktop/PreferredLanguages.h"
#include "Voice/Shared/ContextSettings.h"
#include "Voice/Shared/SpokenLanguagesService.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// One settings file per test, a scripted desktop language list, and spies on what the service says.
struct LanguagesFixture {
    // The order in the body matters: the stored value goes in first, then the service reads it,
    // and the spies attach last. Whatever the service writes while seeding itself is therefore not
    // counted, and a test starts with empty spies.
    explicit LanguagesFixture(QStringList desktop = {}, const QByteArray &stored = {})
        : desktopLanguages(std::move(desktop))
    {
        // A null array means the key is left unset, as on a first launch. An empty but non-null
        // array would be stored as a value.
        if (!stored.isNull())
            settings.set(ContextSettings::spokenLanguages, stored);
        // The lambda reads desktopLanguages each time it is called, so a test can change the
        // member later and the next seeding sees the new list.
        service = std::make_unique<SpokenLanguagesService>(settings, [this] { return desktopLanguages; });
        changes = std::make_unique<QSignalSpy>(service.get(), &SpokenLanguagesService::languagesChanged);
        primaries = std::make_unique<QSignalSpy>(service.get(), &SpokenLanguagesService::primaryChosen);
        writes = std::make_unique<QSignalSpy>(&settings, &SettingsStore::changed);
    }

    [[nodiscard]] QByteArray stored() const { return settings.get(ContextSettings::spokenLanguages); }
    // Looks at changes to the whole store, not just the language list, so a stray write to the
    // wake-word key also counts.
    [[nodiscard]] bool wroteAnything() const { return !writes->isEmpty(); }

    // Declaration order is needed: settings takes its path from dir, and the service works on
    // settings. Destruction runs backwards, so the spies and the service go before the store, and
    // the store before its folder is deleted.
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath(u"nolvar.conf"_s)};
    QStringList desktopLanguages;
    std::unique_ptr<SpokenLanguagesService> service;
    std::unique_ptr<QSignalSpy> changes;
    std::unique_ptr<QSignalSpy> primaries;
    std::unique_ptr<QSignalSpy> writes;
};

// Qt Test runs the private slots as tests; a slot ending in _data supplies the rows for the slot
// of the same name, which then runs once for each row.
class SpokenLanguagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test. The display names expected further down are English words,
    // so the default locale must not depend on the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The rows pin the steps: trim, lower the case, keep the first non-empty part between hyphens,
    // then map aliases. "  EN-us \n" becomes "en-us" and then "en".
    void normalise_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("region and case") << u"  EN-us \n"_s << u"en"_s;
        QTest::newRow("underscore is not a separator") << u"en_US"_s << u"en_us"_s;
        QTest::newRow("leading hyphens") << u"--pt-BR"_s << u"pt"_s;
        // No part between the hyphens is non-empty, so the text comes back whole instead of
        // turning into an empty code.
        QTest::newRow("hyphens only") << u"---"_s << u"---"_s;
        QTest::newRow("blank") << u" \t"_s << QString();
        // The alias is looked up after the region is cut off: "nb-NO" becomes "nb", then "no".
        QTest::newRow("bokmål") << u"nb-NO"_s << u"no"_s;
        QTest::newRow("nynorsk") << u"nn"_s << u"no"_s;
        QTest::newRow("old hebrew") << u"IW"_s << u"he"_s;
        QTest::newRow("old indonesian") << u"in-ID"_s << u"id"_s;
        QTest::newRow("unknown stays") << u"xx"_s << u"xx"_s;
    }

    void normalise()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QCOMPARE(SpokenLanguagesService::normalise(code), expected);
    }

    void addingStoresTheWholeListAsJson()
    {
        LanguagesFixture f;
        QVERIFY(f.service->languages().isEmpty());
        f.service->add(u"  EN-us "_s);
        f.service->add(u"ru"_s);
        QCOMPARE(f.service->languages(), (QStringList{u"en"_s, u"ru"_s}));
        QCOMPARE(f.stored(), QByteArray(R"(["en","ru"])"));
        // One signal for each add that changed the list.
        QCOMPARE(f.changes->size(), 2);

        // A second service reads the same list back, as the wake-word detector would.
        SpokenLanguagesService reloaded(f.settings, [] { return QStringList{u"de"_s}; });
        // The second service's desktop offers "de", which must not show up: a readable stored list
        // wins over the desktop.
        QCOMPARE(reloaded.languages(), (QStringList{u"en"_s, u"ru"_s}));
        // The primary language is the first of the list; no setPrimary call was needed to get it.
        QCOMPARE(reloaded.primary(), std::optional<QString>(u"en"_s));
    }

    void changesThatChangeNothingWriteNothing_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("code");
        QTest::newRow("add empty") << u"add"_s << QString();
        QTest::newRow("add blanks") << u"add"_s << u"   "_s;
        // "nb" normalises to "no", which the list already holds, so the duplicate check has to run
        // on the normalised code.
        QTest::newRow("add an alias of a listed code") << u"add"_s << u"nb"_s;
        QTest::newRow("remove an unlisted code") << u"remove"_s << u"fr"_s;
        // Choosing a primary does not add the language; a code outside the list is ignored, with
        // no signal.
        QTest::newRow("primary for an unlisted code") << u"primary"_s << u"de"_s;
        QTest::newRow("primary for blanks") << u"primary"_s << u" "_s;
        QTest::newRow("move the first to the front") << u"front"_s << u"EN"_s;
        QTest::newRow("move an unlisted code to the front") << u"front"_s << u"de"_s;
        // Split at the commas and normalised this gives en, no, en; with the repeat dropped it
        // equals the stored list.
        QTest::newRow("set the same list") << u"set"_s << u"en-US,NO,en"_s;
    }

    void changesThatChangeNothingWriteNothing()
    {
        QFETCH(QString, operation);
        QFETCH(QString, code);
        LanguagesFixture f({}, R"(["en","no"])");
        if (operation == u"add"_s)
            f.service->add(code);
        else if (operation == u"remove"_s)
            f.service->remove(code);
        else if (operation == u"primary"_s)
            f.service->setPrimary(code);
        else if (operation == u"front"_s)
            f.service->moveToFront(code);
        else
            f.service->set(code.split(u','));
        QCOMPARE(f.service->languages(), (QStringList{u"en"_s, u"no"_s}));
        QVERIFY(!f.wroteAnything());
        QVERIFY(f.changes->isEmpty());
        QVERIFY(f.primaries->isEmpty());
    }

    void reorderingAndRemoving()
    {
        LanguagesFixture f({}, R"(["en","ru","de"])");
        f.service->moveToFront(u"DE-at"_s);
        // Only the moved code changes place; "en" and "ru" keep their order behind it.
        QCOMPARE(f.service->languages(), (QStringList{u"de"_s, u"en"_s, u"ru"_s}));
        // Moving to the front is only a reorder. Unlike setPrimary it neither emits primaryChosen
        // nor sets the wake-word language, although "de" is now first.
        QVERIFY(f.primaries->isEmpty());
        QVERIFY(!f.settings.isSet(ContextSettings::wakeWordPreferredLanguage));
        f.service->remove(u"en"_s);
        QCOMPARE(f.stored(), QByteArray(R"(["de","ru"])"));
        // The lookup normalises its argument too, so a regional code finds the plain one.
        QVERIFY(f.service->contains(u"RU-ru"_s));
        QVERIFY(!f.service->contains(u"en"_s));
    }

    void settingNormalisesAndDropsRepeats()
    {
        LanguagesFixture f;
        f.service->set({u"en-US"_s, u"ru"_s, u"EN"_s, u""_s});
        QCOMPARE(f.service->languages(), (QStringList{u"en"_s, u"ru"_s}));
        // Setting replaces the list in one step, so two new languages give one signal, not two.
        QCOMPARE(f.changes->size(), 1);
        f.writes->clear();
        f.service->set({u"en"_s, u"ru-RU"_s});
        QCOMPARE(f.changes->size(), 1);
        QVERIFY(!f.wroteAnything());
    }

    void makingPrimaryTellsTheWakeWordDetector()
    {
        LanguagesFixture f({}, R"(["en","ru","ru"])");
        f.service->setPrimary(u"ru-RU"_s);
        // Every copy moves: the stored list may hold repeats, the new one does not.
        QCOMPARE(f.service->languages(), (QStringList{u"ru"_s, u"en"_s}));
        QCOMPARE(f.settings.get(ContextSettings::wakeWordPreferredLanguage), u"ru"_s);
        QCOMPARE(f.primaries->size(), 1);
        QCOMPARE(f.primaries->first().first().toString(), u"ru"_s);

        // Already first: the list is not rewritten, but the detector still restarts.
        f.writes->clear();
        // The first setPrimary reordered the list, so its records are cleared here. The primaries
        // spy is kept, which is why its count goes from 1 to 2.
        f.changes->clear();
        f.service->setPrimary(u"ru"_s);
        QCOMPARE(f.primaries->size(), 2);
        QVERIFY(f.changes->isEmpty());
        // The key already held "ru", yet setting it again is still announced as one change, whose
        // first argument is the key.
        QCOMPARE(f.writes->size(), 1);
        QCOMPARE(f.writes->first().first().toString(), QString::fromLatin1(ContextSettings::wakeWordPreferredLanguage.key));
    }

    void seeding_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QByteArray>("storedAfter");

        // Seeding takes the first two non-empty desktop entries and only then drops repeats: en-US
        // and en-GB both become "en", and ru-RU is never reached.
        QTest::newRow("first launch, repeats count towards two")
            << QByteArray() << QStringList{u"en-US"_s, u"en-GB"_s, u"ru-RU"_s} << QStringList{u"en"_s}
            << QByteArray(R"(["en"])");
        // The empty entry does not use up one of the two places, so "fr" gets in and "it" is left
        // out.
        QTest::newRow("first launch, two languages") << QByteArray() << QStringList{u"de-DE"_s, u""_s, u"fr"_s, u"it"_s}
                                                     << QStringList{u"de"_s, u"fr"_s} << QByteArray(R"(["de","fr"])");
        QTest::newRow("undecodable value is reseeded and overwritten")
            << QByteArray(R"({"en":1})") << QStringList{u"uk-UA"_s} << QStringList{u"uk"_s} << QByteArray(R"(["uk"])");
        // One element of the wrong type discards the whole array; "en" is not rescued from it.
        QTest::newRow("an array holding a number is undecodable")
            << QByteArray(R"(["en",3])") << QStringList{u"pl"_s} << QStringList{u"pl"_s} << QByteArray(R"(["pl"])");
        // With nothing to seed from, the list stays empty and nothing is stored.
        QTest::newRow("desktop names nothing") << QByteArray() << QStringList{} << QStringList{} << QByteArray();
        // The stored list is taken as it is, not normalised, and not written back.
        QTest::newRow("stored list kept as stored") << QByteArray(R"(["EN","ru"])") << QStringList{u"de"_s}
                                                    << QStringList{u"EN"_s, u"ru"_s} << QByteArray(R"(["EN","ru"])");
    }

    void seeding()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, desktop);
        QFETCH(QStringList, expected);
        QFETCH(QByteArray, storedAfter);
        // Building the fixture is the whole action under test, as the service seeds itself in its
        // constructor.
        LanguagesFixture f(desktop, stored);
        QCOMPARE(f.service->languages(), expected);
        QCOMPARE(f.stored(), storedAfter);
    }

    void laterSeedingLeavesAChosenListAlone()
    {
        LanguagesFixture f({u"fr"_s});
        QCOMPARE(f.service->languages(), QStringList{u"fr"_s});
        f.desktopLanguages = {u"ja"_s};
        f.service->seedFromSystemIfEmpty();
        QCOMPARE(f.service->languages(), QStringList{u"fr"_s});
        // Removing the last language empties the list, so the next seeding call fills it again,
        // from the desktop's current answer. What counts is whether the list is empty, not whether
        // it was seeded before.
        f.service->remove(u"fr"_s);
        f.service->seedFromSystemIfEmpty();
        QCOMPARE(f.service->languages(), QStringList{u"ja"_s});
    }

    void displayNames_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("from the locale") << u"ru-RU"_s << u"Russian"_s;
        QTest::newRow("alias first") << u"iw"_s << u"Hebrew"_s;
        // A code without a known name falls back to the normalised code in capitals.
        QTest::newRow("unknown code in capitals") << u"xx"_s << u"XX"_s;
    }

    void displayNames()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QCOMPARE(SpokenLanguagesService::displayName(code), expected);
    }

    void catalogueOffersTwentyEightLanguages()
    {
        const auto catalogue = SpokenLanguagesService::catalogue();
        QCOMPARE(catalogue.size(), std::size_t(28));
        QCOMPARE(QString(catalogue.front().code), u"en"_s);
        QCOMPARE(catalogue[1].native.toString(), u"Русский"_s);
        QCOMPARE(QString(catalogue.back().name), u"Chinese"_s);
        // Each offered code must already be in normal form. Otherwise adding it would store
        // another code than the catalogue shows, as an entry "nb" would be stored as "no".
        for (const auto &entry : catalogue)
            QCOMPARE(SpokenLanguagesService::normalise(QString(entry.code)), QString(entry.code));
    }

    void desktopLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("expected");
        // The encoding after the dot is cut off and the underscore becomes a hyphen, the separator
        // normalise understands.
        QTest::newRow("LANG alone") << QString() << QString() << u"pt_BR.UTF-8"_s << QStringList{u"pt-BR"_s};
        QTest::newRow("LC_ALL wins over LANG") << QString() << u"de_DE.UTF-8"_s << u"en_US.UTF-8"_s
                                               << QStringList{u"de-DE"_s};
        // LANGUAGE is a colon-separated list in order of preference and replaces the locale's own
        // language: uk_UA from LANG is not added.
        QTest::newRow("LANGUAGE list") << u"uk:ru_RU:en"_s << QString() << u"uk_UA.UTF-8"_s
                                       << QStringList{u"uk"_s, u"ru-RU"_s, u"en"_s};
        // Under the C locale the result is empty even though LANGUAGE names French.
        QTest::newRow("LANGUAGE ignored under C") << u"fr"_s << QString() << u"C.UTF-8"_s << QStringList{};
        QTest::newRow("modifier dropped") << QString() << QString() << u"sr_RS.UTF-8@latin"_s << QStringList{u"sr-RS"_s};
        QTest::newRow("nothing set") << QString() << QString() << QString() << QStringList{};
    }

    void desktopLanguages()
    {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lang);
        QFETCH(QStringList, expected);
        // The values are passed as arguments, so the test does not depend on the environment it
        // runs in.
        QCOMPARE(PreferredLanguages::fromEnvironment(language, lcAll, QString(), lang), expected);
    }
};

QTEST_GUILESS_MAIN(SpokenLanguagesTest)
#include "tst_spoken_languages.moc"
