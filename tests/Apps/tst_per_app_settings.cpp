// Per-application records: how stored records decode (old and new forms), the parts derived from
// them, and the store that keeps every record in one map, including a map with a bad record.
#include "Apps/Services/AppsSettings.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "Core/JsonFields.h"
#include "Core/SettingsStore.h"
#include "support/RecordingEventLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// The smallest record these tests decode: an identifier and a display name. Rows add members to
// it, so a failure comes from what they added.
QJsonObject minimal(const QString &applicationID = u"com.tinyspeck.slackmacgap"_s)
{
    return {{u"bundleID"_s, applicationID}, {u"displayName"_s, u"Slack"_s}};
}

// Lays extra over object. Where both have a key, the value from extra wins, because insert()
// replaces. The first argument is taken by value, so the caller's object stays as it was.
QJsonObject with(QJsonObject object, const QJsonObject &extra)
{
    for (auto it = extra.begin(); it != extra.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

// Gives the byte form in which the whole map sits under one settings key, for tests that plant
// stored data before a service exists.
QByteArray encode(const QJsonObject &map)
{
    return QJsonDocument(map).toJson(QJsonDocument::Compact);
}
}

// init() gives each test, and each data row, a new settings file. The event log is a plain member
// that is not renewed, so its entries add up over the run.
class TestPerAppSettings : public QObject
{
    Q_OBJECT

private:
    // Declared before the store so that it is destroyed after it: the directory outlives the
    // object whose file lies in it.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<SettingsStore> settings;
    RecordingEventLog eventLog;

    // Reads the map from the settings store, not through a service, so a test can tell what was
    // written from what a service holds in memory. Bytes that do not parse as an object come back
    // as an empty map.
    [[nodiscard]] QJsonObject storedMap() const
    {
        return QJsonDocument::fromJson(settings->get(AppsSettings::perAppSettings)).object();
    }

private Q_SLOTS:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        settings = std::make_unique<SettingsStore>(dir->filePath(u"nolvar.conf"_s));
    }

    // Expected values are strings in which an empty one means "unset". That lets a single
    // comparison cover both a value and its absence.
    void legacyAndDerivedFields_data()
    {
        QTest::addColumn<QJsonObject>("stored");
        QTest::addColumn<QString>("intensity");
        QTest::addColumn<QString>("tone");
        QTest::addColumn<QString>("styleSource");

        // The old single style splits into two settings: "polite" becomes intensity rewrite plus
        // tone formal.
        QTest::newRow("polite") << QJsonObject{{u"writingStyle"_s, u"polite"_s}} << u"rewrite"_s << u"formal"_s << QString();
        QTest::newRow("casual") << QJsonObject{{u"writingStyle"_s, u"casual"_s}} << u"tidy"_s << u"casual"_s << QString();
        QTest::newRow("custom keeps the tone empty")
            << QJsonObject{{u"writingStyle"_s, u"custom"_s}} << u"rewrite"_s << QString() << QString();
        // Neutral sets an intensity but no tone, so a later step is still free to choose the tone.
        QTest::newRow("neutral") << QJsonObject{{u"writingStyle"_s, u"neutral"_s}} << u"clean"_s << QString() << QString();
        // An unknown old style leaves everything unset and the record still decodes, unlike an
        // unknown polishIntensity, which fails it.
        QTest::newRow("unknown style") << QJsonObject{{u"writingStyle"_s, u"loud"_s}} << QString() << QString() << QString();
        // Once an intensity is stored, the old member is ignored altogether. Otherwise "polite"
        // would bring in the tone formal here.
        QTest::newRow("an intensity ignores the legacy member")
            << QJsonObject{{u"polishIntensity"_s, u"fast"_s}, {u"writingStyle"_s, u"polite"_s}} << u"fast"_s
            << QString() << QString();
        // The old style fills the tone only where none is stored: pirate stays, while the
        // intensity still comes from "polite".
        QTest::newRow("polite keeps an own tone")
            << QJsonObject{{u"writingStyle"_s, u"polite"_s}, {u"tonePresetOverride"_s, u"pirate"_s}} << u"rewrite"_s
            << u"pirate"_s << QString();
        // The style source is worked out from the content. A prompt of blanks and a line break
        // counts as empty, and one non-blank sample is enough to give "samples".
        QTest::newRow("blank prompt, one real sample")
            << QJsonObject{{u"customPrompt"_s, u"  \n"_s}, {u"sampleMessages"_s, QJsonArray{u""_s, u"  hey  "_s}}}
            << QString() << QString() << u"samples"_s;
        QTest::newRow("only blank samples") << QJsonObject{{u"sampleMessages"_s, QJsonArray{u" "_s}}} << QString()
                                            << QString() << QString();
        QTest::newRow("a prompt wins over samples")
            << QJsonObject{{u"customPrompt"_s, u"be short"_s}, {u"sampleMessages"_s, QJsonArray{u"hi"_s}}} << QString()
            << QString() << u"custom_prompt"_s;
    }

    void legacyAndDerivedFields()
    {
        QFETCH(QJsonObject, stored);
        QFETCH(QString, intensity);
        QFETCH(QString, tone);
        QFETCH(QString, styleSource);
        const PerAppSettings record = PerAppSettings::fromJson(with(minimal(), stored));
        QCOMPARE(record.polishIntensity ? PolishIntensities::rawValue(*record.polishIntensity) : QString(), intensity);
        QCOMPARE(record.tonePresetOverride, tone);
        QCOMPARE(record.polishStyleSource ? PolishStyleSources::rawValue(*record.polishStyleSource) : QString(),
                 styleSource);
        // The legacy member is read, never written back.
        QVERIFY(!record.toJson().contains(u"writingStyle"_s));
        // What was derived has to survive a round trip under its own members, since the old member
        // it came from is gone after the first write.
        QCOMPARE(PerAppSettings::fromJson(record.toJson()), record);
    }

    // The message column is filled only where the exact wording matters. An empty one means that
    // any JsonDecodeError will do.
    void malformedRecordsFail_data()
    {
        QTest::addColumn<QJsonObject>("stored");
        QTest::addColumn<QString>("message");

        // Not built on minimal(), because a missing display name is the point of the row.
        QTest::newRow("no name") << QJsonObject{{u"bundleID"_s, u"x"_s}} << QString();
        QTest::newRow("unknown intensity") << with(minimal(), {{u"polishIntensity"_s, u"Tidy"_s}}) << QString();
        // The target is an object whose single key names the case. No recognised key and two
        // recognised keys fail with the same message.
        QTest::newRow("empty translate target")
            << with(minimal(), {{u"translateTarget"_s, QJsonObject()}}) << u"Invalid number of keys found, expected one."_s;
        QTest::newRow("two translate targets")
            << with(minimal(), {{u"translateTarget"_s, QJsonObject{{u"off"_s, QJsonObject()}, {u"english"_s, QJsonObject()}}}})
            << u"Invalid number of keys found, expected one."_s;
        QTest::newRow("unknown post action") << with(minimal(), {{u"postAction"_s, u"cmdShiftEnter"_s}}) << QString();
        // The override must be a whole number, and 1.5 is rejected instead of being rounded.
        QTest::newRow("fractional override") << with(minimal(), {{u"maxDictationSecOverride"_s, 1.5}}) << QString();
    }

    void malformedRecordsFail()
    {
        QFETCH(QJsonObject, stored);
        QFETCH(QString, message);
        try {
            (void)PerAppSettings::fromJson(stored);
            // QFAIL records the failure and returns from the slot, so a record that wrongly
            // decodes cannot pass by reaching the handler.
            QFAIL("decoded");
        } catch (const JsonDecodeError &error) {
            if (!message.isEmpty())
                QCOMPARE(error.description(), message);
        }
    }

    // The counterpart of the malformed rows: odd but harmless input is trimmed, capped or skipped,
    // and the record still decodes.
    void tolerantMembers()
    {
        QStringList sixty;
        for (int i = 0; i < 60; ++i)
            sixty << u"word%1"_s.arg(i);
        const PerAppSettings record = PerAppSettings::fromJson(
            with(minimal(), {{u"wakeWordsOverride"_s, QJsonArray::fromStringList(sixty)},
                             {u"translateTarget"_s, QJsonObject{{u"english"_s, QJsonObject()}, {u"note"_s, 1}}},
                             {u"customPrompt"_s, QJsonValue::Null},
                             {u"customChatSwitchTriggersCSV"_s, u", first one ,,\tsecond\t, "_s}}));
        // The list is cut, not rejected: of word0 to word59 the first fifty remain in order, and
        // word50 to word59 are dropped.
        QCOMPARE(record.wakeWordsOverride, sixty.mid(0, 50));
        // The unknown key "note" does not count towards the one-key rule, so english is still the
        // single target.
        QCOMPARE(record.translateTarget, TranslateTarget::English);
        QCOMPARE(record.customPrompt, QString());
        // The commas give five pieces: an empty one, " first one ", an empty one, "second" between
        // tabs, and a blank. Trimming and dropping the blanks leaves two, and the space inside
        // "first one" stays.
        QCOMPARE(record.customChatSwitchTriggers(), (QStringList{u"first one"_s, u"second"_s}));
    }

    // The global defaults fill gaps and never override a record's own choice. The call returns a
    // changed copy, and the same record serves for the next check.
    void globalPolishDefaults()
    {
        PerAppSettings record = PerAppSettings::defaults(u"a"_s, u"A"_s);
        record.customPrompt = u"  "_s;
        // Blank text decides whether the global prompt applies, but the prompt that is taken over
        // keeps its outer spaces.
        QCOMPARE(record.applyingGlobalPolishDefaults(std::nullopt, u" be brief "_s).customPrompt, u" be brief "_s);
        // A blank global prompt replaces nothing, so the record's own two spaces come back. This
        // would also fail if the previous call had altered the record.
        QCOMPARE(record.applyingGlobalPolishDefaults(std::nullopt, u"   "_s).customPrompt, u"  "_s);
        record.polishStyleSource = PolishStyleSource::Samples;
        QCOMPARE(record.applyingGlobalPolishDefaults(PolishStyleSource::CustomPrompt, {}).polishStyleSource,
                 PolishStyleSource::Samples);
        record.polishStyleSource.reset();
        QCOMPARE(record.applyingGlobalPolishDefaults(PolishStyleSource::CustomPrompt, {}).polishStyleSource,
                 PolishStyleSource::CustomPrompt);
    }

    void postActionTextsSpeakOfThisDesktop()
    {
        QCOMPARE(PostActions::label(PostAction::cmdEnter), u"Ctrl+↵ Ctrl+Enter"_s);
        QVERIFY(PostActions::blurb(PostAction::cmdEnter).startsWith(u"Press Ctrl+Enter — "_s));
        // Goes through all(), so an action added there is checked for the Mac key symbol without a
        // change here.
        for (PostAction action : PostActions::all())
            QVERIFY(!PostActions::label(action).contains(u"⌘"_s) && !PostActions::blurb(action).contains(u"⌘"_s));
    }

    // Asking about an unknown application gives usable defaults but must not create a record, in
    // memory or in the store.
    void unconfiguredApplications()
    {
        PerAppSettingsService service(*settings, eventLog);
        const PerAppSettings record = service.settings(u"org.gnome.TextEditor"_s);
        // The display name is made from the identifier: the part after the last dot, here
        // TextEditor.
        QCOMPARE(record, PerAppSettings::defaults(u"org.gnome.TextEditor"_s, u"TextEditor"_s));
        QVERIFY(!service.isConfigured(u"org.gnome.TextEditor"_s));
        QVERIFY(!service.alwaysListenModeOverride(u"org.gnome.TextEditor"_s));
        QVERIFY(!service.configuredPostAction(u"org.gnome.TextEditor"_s));
        QVERIFY(!settings->isSet(AppsSettings::perAppSettings));
        // An identifier made of dots alone has no usable part, so it is returned whole and the
        // name does not end up empty.
        QCOMPARE(PerAppSettingsService::displayNameFromIdentifier(u"..."_s), u"..."_s);
    }

    void saveResetAndResetAll()
    {
        PerAppSettingsService service(*settings, eventLog);
        // Attached before the first save, because a spy counts only the signals sent after it was
        // created.
        QSignalSpy changes(&service, &PerAppSettingsService::allSettingsChanged);
        PerAppSettings record = PerAppSettings::defaults(u"slack"_s, u"Slack"_s);
        record.postAction = PostAction::cmdEnter;
        service.save(record);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(service.configuredPostAction(u"slack"_s), PostAction::cmdEnter);
        // A configured application answers with an empty string, an unconfigured one with no value
        // at all. Callers can tell the two apart.
        QCOMPARE(service.alwaysListenModeOverride(u"slack"_s), QString());

        // Equal again: nobody is told and nothing is written.
        settings->remove(AppsSettings::perAppSettings.name());
        // The key was removed without telling the service, so any write by this save would bring
        // it back and show up in the isSet() check.
        service.save(record);
        QCOMPARE(changes.size(), 1);
        QVERIFY(!settings->isSet(AppsSettings::perAppSettings));

        // A record with an empty display name is not accepted, and the application stays
        // unconfigured.
        service.save(PerAppSettings::defaults(u"nameless"_s, {}));
        QVERIFY(!service.isConfigured(u"nameless"_s));

        record.tonePresetOverride = u"formal"_s;
        service.save(record);
        // A second service on the same store stands for a restart: it can know the change only
        // from what was saved.
        PerAppSettingsService reloaded(*settings, eventLog);
        QCOMPARE(reloaded.settings(u"slack"_s), record);

        service.resetAll();
        QCOMPARE(storedMap(), QJsonObject());
        const int afterReset = int(changes.size());
        // Resetting an empty map is no change, so the signal count stays where the first reset
        // left it.
        service.resetAll();
        QCOMPARE(changes.size(), afterReset);
    }

    // One bad record costs neither the good ones nor its own stored form.
    void aCorruptRecordIsSetAside()
    {
        // Valid apart from the intensity, so just this one value makes the record unreadable.
        const QJsonObject bad = with(minimal(u"broken"_s), {{u"polishIntensity"_s, u"extreme"_s}});
        const QJsonObject good = with(minimal(u"slack"_s), {{u"polishIntensity"_s, u"rewrite"_s}});
        settings->set(AppsSettings::perAppSettings, encode({{u"slack"_s, good}, {u"broken"_s, bad}}));

        PerAppSettingsService service(*settings, eventLog);
        QVERIFY(service.isConfigured(u"slack"_s));
        QCOMPARE(service.settings(u"slack"_s).polishIntensity, PolishIntensity::Rewrite);
        QVERIFY(!service.isConfigured(u"broken"_s));
        QCOMPARE(service.unreadableRecords(), QStringList{u"broken"_s});
        // The log is shared by the whole run, so the test looks at the last error and does not
        // count them.
        const auto errors = eventLog.entries(EventKind::error);
        QVERIFY(!errors.isEmpty());
        QCOMPARE(errors.last().host, u"broken"_s);

        // Saving any record rewrites the whole map, which is the moment an unreadable record could
        // get lost. It has to be written back unchanged.
        service.save(PerAppSettings::defaults(u"code"_s, u"Code"_s));
        const QJsonObject stored = storedMap();
        QCOMPARE(stored.value(u"broken"_s).toObject(), bad);
        QCOMPARE(stored.value(u"slack"_s).toObject().value(u"polishIntensity"_s).toString(), u"rewrite"_s);
        QVERIFY(stored.contains(u"code"_s));

        // The user's own new record for that application replaces the unreadable one.
        service.save(PerAppSettings::defaults(u"broken"_s, u"Broken"_s));
        QVERIFY(service.unreadableRecords().isEmpty());
        PerAppSettingsService reloaded(*settings, eventLog);
        // slack, code and the new broken record. The replaced record now decodes, so it counts
        // among the settings.
        QCOMPARE(reloaded.allSettings().size(), 3);
    }

    // When the map itself is not JSON there are no single records to set aside, so its bytes are
    // copied whole to a second key.
    void anUnreadableMapIsKeptAside()
    {
        settings->set(AppsSettings::perAppSettings, QByteArray("{not json"));
        PerAppSettingsService service(*settings, eventLog);
        QVERIFY(service.allSettings().isEmpty());
        QCOMPARE(settings->get(AppsSettings::perAppSettingsUnreadable), QByteArray("{not json"));
        service.save(PerAppSettings::defaults(u"slack"_s, u"Slack"_s));
        // The save has put a new map under the main key. The copy under the other key must not be
        // touched by that.
        QCOMPARE(settings->get(AppsSettings::perAppSettingsUnreadable), QByteArray("{not json"));
    }
};

QTEST_GUILESS_MAIN(TestPerAppSettings)
#include "tst_per_app_settings.moc"
