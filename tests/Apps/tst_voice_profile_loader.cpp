/*
 * Checks how VoiceProfileLoader turns the stored profile and dictionary into the JSON of a
 * PromptContext, and how long it keeps the result. Each test builds its own Fixture with a
 * temporary store, settings and a hand-moved clock, saves its models through the main context and
 * then reads the loader's JSON. The loader keeps a snapshot until its lifetime has passed on that
 * clock, and saving a model does not end it early. A test must therefore save its data before the
 * first read, or move the clock before it can see a change.
 */
#include "Apps/Services/VoiceProfileLoader.h"
#include "Apps/Services/VoiceProfileSettings.h"
#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "Models/DictionaryEntry.h"
#include "Models/ModelContext.h"
#include "Models/UserProfile.h"
#include "support/TemporaryStore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace
{
// The profile JSON as an object, to look at single members.
QJsonObject parsed(const QString &json)
{
    // Text that does not parse gives an empty object, so a broken result shows up as missing
    // members in the comparisons.
    return QJsonDocument::fromJson(json.toUtf8()).object();
}
}

class VoiceProfileLoaderTest : public QObject
{
    Q_OBJECT

    struct Fixture {
        // The order of the members matters: the loader is built from the store, settings and clock
        // above it, and is destroyed before them.
        TemporaryStore store;
        SettingsStore settings{store.filePath(u"nolvar.conf"_s)};
        ManualClock clock;
        VoiceProfileLoader loader{store.container(), settings, clock};

        ModelContext &context() { return store.container().mainContext(); }
        // Saves a bare profile and returns the live object. Fields set on it afterwards need
        // another save by the test.
        std::shared_ptr<UserProfile> addProfile()
        {
            auto profile = UserProfile::create(clock.now());
            context().insert(profile);
            (void)context().save();
            return profile;
        }
        void addEntry(const QString &term, const QString &replacement)
        {
            // A new id for every entry allows several entries with the same term, which the
            // dictionary test needs.
            context().insert(std::make_shared<DictionaryEntry>(QUuid::createUuid(), term, replacement, clock.now(),
                                                               DictionaryEntry::Source::taught, std::nullopt,
                                                               QString(), QString()));
            (void)context().save();
        }
    };

private Q_SLOTS:
    void withoutAProfileTheEmptyContextIsSent()
    {
        Fixture f;
        QVERIFY(f.store.isOpen());
        f.addEntry(u"k8s"_s, u"Kubernetes"_s);
        // The dictionary entry just added does not appear: without a profile the loader sends the
        // plain empty context.
        QCOMPARE(f.loader.cachedEncodedStableJSON(), PromptContext::empty().encodeStableJSON());
        QCOMPARE(f.loader.enabledLanguages(), QStringList{u"en"_s});
    }

    void profileFieldsFillTheContext()
    {
        Fixture f;
        auto profile = f.addProfile();
        // A hard value wins over the soft one and is trimmed, so the result is "nurse" and the
        // soft activity is unused.
        profile->setHardActivity(u"  nurse  "_s);
        profile->setSoftActivity(u"ignored"_s);
        // No hard writing style is set, so the soft one is taken.
        profile->setSoftWritingStyle(u"terse"_s);
        // A hard list with nothing but blanks counts as empty and lets the soft hobbies through;
        // those come out sorted.
        profile->setHardHobbies({u"  "_s});
        profile->setSoftHobbies({u"running"_s, u"baking"_s});
        profile->setHardGender(u"female"_s);
        profile->setHardLocation(u"Lviv"_s);
        profile->setRecentPostTopics({u"z"_s, u"a"_s});
        profile->setHardPlatforms({u"Telegram"_s, u"Mastodon/social"_s});
        profile->setEnabledLanguages({u"uk"_s, u"en"_s});
        profile->setFactSheetJSON(uR"({"career_milestones":["promoted"],"named_entities":[],"personal_stories":[],"frameworks":[],"outdated_facts":[],"forbidden_mentions":[]})"_s);
        // A corrupt signature leaves only the signature empty.
        profile->setVoiceSignatureJSON(u"{not json"_s);
        QVERIFY(f.context().save());

        const QJsonObject json = parsed(f.loader.cachedEncodedStableJSON());
        QCOMPARE(json.value(u"activity"_s).toString(), u"nurse"_s);
        QCOMPARE(json.value(u"writing_style"_s).toString(), u"terse"_s);
        QCOMPARE(json.value(u"hobbies"_s).toArray(), (QJsonArray{u"baking"_s, u"running"_s}));
        // The parts that are set are joined with a comma, and one that is not set leaves no gap or
        // extra comma.
        QCOMPARE(json.value(u"demographics"_s).toString(), u"female, Lviv"_s);
        QCOMPARE(json.value(u"recent_post_topics"_s).toArray(), (QJsonArray{u"z"_s, u"a"_s}));
        QCOMPARE(json.value(u"platforms"_s).toArray(), (QJsonArray{u"Mastodon/social"_s, u"Telegram"_s}));
        QCOMPARE(json.value(u"target_format"_s).toString(), u"text"_s);
        QCOMPARE(json.value(u"fact_sheet"_s).toObject().value(u"career_milestones"_s).toArray(),
                 QJsonArray{u"promoted"_s});
        // The unreadable signature is replaced by the empty one, while the fact sheet and the
        // other members keep their content.
        QCOMPARE(json.value(u"voice_signature"_s).toObject(), VoiceSignature::empty().toJson());
        // The languages are returned in the stored order, not sorted.
        QCOMPARE(f.loader.enabledLanguages(), (QStringList{u"uk"_s, u"en"_s}));
    }

    void aStoredSignatureIsSent()
    {
        Fixture f;
        auto profile = f.addProfile();
        // Unlike the corrupt text in the test above, this one has all five members and is passed
        // through with its content.
        profile->setVoiceSignatureJSON(uR"({"signature_phrases":["cheers"],"never_phrases":["synergy"],)"
                                       uR"("humor_style":"dry","emotional_range":"calm","structural_prefs":"short"})"_s);
        QVERIFY(f.context().save());
        const QJsonObject signature =
            parsed(f.loader.cachedEncodedStableJSON()).value(u"voice_signature"_s).toObject();
        QCOMPARE(signature.value(u"signature_phrases"_s).toArray(), QJsonArray{u"cheers"_s});
        QCOMPARE(signature.value(u"never_phrases"_s).toArray(), QJsonArray{u"synergy"_s});
        QCOMPARE(signature.value(u"humor_style"_s).toString(), u"dry"_s);
    }

    void dictionaryKeysAreTrimmedLowerCaseTerms()
    {
        Fixture f;
        f.addProfile();
        // This entry and the next both become the key "nolvar" after trimming and lower-casing.
        // The one added later supplies the replacement, so "nolvar-first" is lost.
        f.addEntry(u"Nolvar"_s, u"nolvar-first"_s);
        f.addEntry(u"  NOLVAR\n"_s, u"Nolvar"_s);
        // An empty replacement drops the entry, and so does a term that is blank after trimming.
        f.addEntry(u"gone"_s, QString());
        f.addEntry(u"   "_s, u"blank term"_s);
        // The replacement is not trimmed: two spaces are not empty, so this entry stays and keeps
        // them.
        f.addEntry(u"spaces"_s, u"  "_s);
        const QJsonObject dictionary = parsed(f.loader.cachedEncodedStableJSON()).value(u"dictionary"_s).toObject();
        QCOMPARE(dictionary, (QJsonObject{{u"nolvar"_s, u"Nolvar"_s}, {u"spaces"_s, u"  "_s}}));
    }

    void servedFromTheCacheWithinItsLifetime()
    {
        Fixture f;
        auto profile = f.addProfile();
        profile->setHardTone(u"calm"_s);
        QVERIFY(f.context().save());
        const QString first = f.loader.cachedEncodedStableJSON();

        // Changed and saved, yet not visible until the snapshot has run out.
        profile->setHardTone(u"excited"_s);
        QVERIFY(f.context().save());
        // One millisecond short of the default lifetime of five seconds.
        f.clock.advance(4999);
        QCOMPARE(f.loader.cachedEncodedStableJSON(), first);
        // A clock set back keeps the snapshot fresh.
        f.clock.setNow(f.clock.now().addSecs(-3600));
        QCOMPARE(f.loader.cachedEncodedStableJSON(), first);
        // Takes the clock back to 4999 ms after the snapshot, so that the single millisecond below
        // completes the lifetime.
        f.clock.setNow(f.clock.now().addSecs(3600));

        f.clock.advance(1);
        const QString rebuilt = f.loader.cachedEncodedStableJSON();
        QCOMPARE(parsed(rebuilt).value(u"tone"_s).toString(), u"excited"_s);
    }

    // Pairs a stored value with the lifetime in seconds that must come out. Values that are
    // absent, not positive or not a number give the default of 5, and the upper limit is 60.
    void lifetimeSetting_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<double>("seconds");
        QTest::newRow("absent") << QVariant() << 5.0;
        QTest::newRow("zero") << QVariant(0) << 5.0;
        QTest::newRow("negative") << QVariant(-3.0) << 5.0;
        QTest::newRow("not a number") << QVariant(u"nan"_s) << 5.0;
        QTest::newRow("garbage") << QVariant(u"soon"_s) << 5.0;
        // Fractions are kept; there is no rounding up to a whole second.
        QTest::newRow("half a second") << QVariant(0.5) << 0.5;
        QTest::newRow("thirty") << QVariant(30) << 30.0;
        QTest::newRow("an hour is a minute") << QVariant(3600) << 60.0;
        // The text "inf" is read as a number and limited like any large value, whereas "nan" and
        // "soon" fall back to the default.
        QTest::newRow("infinity is a minute") << QVariant(u"inf"_s) << 60.0;
    }

    void lifetimeSetting()
    {
        QFETCH(QVariant, stored);
        QFETCH(double, seconds);
        Fixture f;
        // An invalid QVariant marks the row "absent", for which the key must stay unwritten. The
        // others are written raw, so the correction has to happen on reading.
        if (stored.isValid())
            f.settings.setValue(QString::fromLatin1(VoiceProfileSettings::cacheTtl.key), stored);
        QCOMPARE(f.settings.get(VoiceProfileSettings::cacheTtl), seconds);

        // The loader rebuilds exactly when the snapshot has lived that long.
        auto profile = f.addProfile();
        (void)f.loader.cachedEncodedStableJSON();
        // Set after the read above has taken the snapshot, so an empty tone means the old snapshot
        // and "changed" means a rebuilt one.
        profile->setHardTone(u"changed"_s);
        QVERIFY(f.context().save());
        // For half a second this is 500 ms: at 499 ms the old snapshot must still be served, and
        // one millisecond later it must be rebuilt.
        const auto lifetimeMs = qint64(seconds * 1000);
        f.clock.advance(lifetimeMs - 1);
        QVERIFY(parsed(f.loader.cachedEncodedStableJSON()).value(u"tone"_s).toString().isEmpty());
        f.clock.advance(1);
        QCOMPARE(parsed(f.loader.cachedEncodedStableJSON()).value(u"tone"_s).toString(), u"changed"_s);
    }
};

// The loader and its models need an event loop at most, no windows, so the tests run without a
// display.
QTEST_GUILESS_MAIN(VoiceProfileLoaderTest)
#include "tst_voice_profile_loader.moc"
