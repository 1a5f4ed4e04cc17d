// The autocomplete settings: the stored form and its fallbacks, the bounds, the per-application
// choices, the effective state, the block list with its categories (Linux desktop ids included),
// and the store with its setters, announcements and settings rows.
#include "Autocomplete/Settings/AutocompleteBlockList.h"
#include "Autocomplete/Settings/AutocompleteFeaturedApps.h"
#include "Autocomplete/Settings/AutocompleteSettingKeys.h"
#include "Autocomplete/Settings/AutocompleteSettingsService.h"
#include "Core/SettingsStore.h"
#include "support/RecordingEventLog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Both types travel through the data tables as QVariant columns, so the effectiveState rows can
// hold them and QFETCH can read them back by type.
Q_DECLARE_METATYPE(AutocompletePerAppOverride)
Q_DECLARE_METATYPE(AutocompleteEffectiveState::Reason)

using Override = AutocompletePerAppOverride;
using Reason = AutocompleteEffectiveState::Reason;

namespace
{
// Unwraps what decode returns, for tests that expect a readable record. A refusal ends the whole
// run through qFatal and prints the JSON: QVERIFY leaves its function with a bare return, so it
// does not fit a helper that returns a value. Tests that expect a refusal call
// AutocompleteSettings::decode themselves.
AutocompleteSettings decoded(const QByteArray &json)
{
    const auto settings = AutocompleteSettings::decode(json);
    if (!settings)
        qFatal("not decoded: %s", json.constData());
    return *settings;
}
}

// Covers the record, the block list and the service in that order, so a failure in an early part
// often explains those further down. The service tests share the store and the log of the fixture
// but build their own service. A test that needs a stored record plants its bytes before it
// constructs the service.
class TestAutocompleteSettings : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir, so it is destroyed first and the directory still exists when the store
    // closes.
    std::unique_ptr<SettingsStore> m_store;
    RecordingEventLog m_log;

    // Returns the raw bytes without decoding them, so a test can prove that a record was left
    // untouched and not merely rewritten with the same meaning.
    [[nodiscard]] QByteArray stored() const { return m_store->get(AutocompleteSettingKeys::settings); }
    // Goes around the service and its setters. That is how out-of-range numbers, blocked
    // applications and undecodable text get into the store.
    void store(const QByteArray &bytes) { m_store->set(AutocompleteSettingKeys::settings, bytes); }

private Q_SLOTS:
    // QTest runs this before each test function and again before each data row, so no row sees
    // what another one stored or logged.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<SettingsStore>(m_dir->filePath(u"nolvar.conf"_s));
        m_log.clear();
    }

    // ---- the record ----

    void decodingFallsBackKeyByKey_data()
    {
        QTest::addColumn<QByteArray>("json");
        // The whole record is compared, so a row also proves that the keys it does not mention
        // kept their defaults.
        QTest::addColumn<AutocompleteSettings>("expected");

        // Each expected record starts from the defaults and sets only what must survive decoding.
        AutocompleteSettings switchedOn;
        switchedOn.globalEnabled = true;
        // Leaves globalEnabled at its default of false. In the row with "yes" the switch falls
        // back alone, while the 2 and the 400 next to it are still taken.
        AutocompleteSettings rest;
        rest.alternativesCount = 2;
        rest.debounceMs = 400;
        // The switch and the names survive here, but perAppOverrides stays empty: the two maps are
        // decoded independently of each other.
        AutocompleteSettings names;
        names.globalEnabled = true;
        names.perAppDisplayNames = {{u"slack"_s, u"Slack"_s}};
        // Decoding applies no bounds. The 9 stays 9 although clampToBounds would make it 4, so
        // whoever decodes a record has to clamp it as a separate step.
        AutocompleteSettings unbounded;
        unbounded.alternativesCount = 9;
        unbounded.schemaVersion = 7;

        QTest::newRow("empty object") << QByteArray("{}") << AutocompleteSettings();
        QTest::newRow("only the switch") << QByteArray(R"({"globalEnabled":true})") << switchedOn;
        QTest::newRow("switch as text") << QByteArray(R"({"globalEnabled":"yes","alternativesCount":2,"debounceMs":400})")
                                        << rest;
        // Both context sizes fall back to their defaults: null does not become 0 and 2.5 is not
        // cut to 2.
        QTest::newRow("null and fractional numbers")
            << QByteArray(R"({"alternativesCount":2,"debounceMs":400,"minContextChars":null,"maxContextChars":2.5})")
            << rest;
        // The override map is taken whole or not at all. "always_on" for slack is valid, yet it is
        // lost because "sometimes" for code is not a known value.
        QTest::newRow("one unknown override empties the map")
            << QByteArray(R"({"globalEnabled":true,"perAppOverrides":{"slack":"always_on","code":"sometimes"},)"
                          R"("perAppDisplayNames":{"slack":"Slack"}})")
            << names;
        // "Always_On" counts as unknown just as "sometimes" does, so the map is emptied again and
        // slack is left without a choice.
        QTest::newRow("override raw values are case-sensitive")
            << QByteArray(R"({"globalEnabled":true,"perAppOverrides":{"slack":"Always_On"},"perAppDisplayNames":{"slack":"Slack"}})")
            << names;
        // The names follow the same whole-or-nothing rule: the number 3 for code also costs slack
        // its name, while the switch stays on.
        QTest::newRow("one name that is no text empties the names")
            << QByteArray(R"({"globalEnabled":true,"perAppDisplayNames":{"slack":"Slack","code":3}})") << switchedOn;
        // A schemaVersion of 7 is kept as read and does not make decoding fail, and the key
        // "colour" is skipped.
        QTest::newRow("no bound, any schema, unknown keys")
            << QByteArray(R"({"alternativesCount":9,"schemaVersion":7,"colour":"red"})") << unbounded;
    }
    void decodingFallsBackKeyByKey()
    {
        QFETCH(QByteArray, json);
        QFETCH(AutocompleteSettings, expected);
        QCOMPARE(decoded(json), expected);
    }

    // An array is valid JSON but still refused, because the record must be an object. The error
    // text is an optional output: the second refusal works without passing one.
    void onlyAnObjectDecodes()
    {
        QString error;
        QVERIFY(!AutocompleteSettings::decode("[]", &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!AutocompleteSettings::decode("not json"));
    }

    void everyKeyIsWrittenAndReadBack()
    {
        AutocompleteSettings settings;
        const QJsonObject empty = settings.toJson();
        // QJsonObject returns its keys sorted, so this list is alphabetical and a new key has to
        // be inserted at its sorted place. A record with nothing but defaults still writes all
        // nine keys.
        QCOMPARE(empty.keys(), (QStringList{u"alternativesCount"_s, u"debounceMs"_s, u"globalEnabled"_s,
                                            u"maxContextChars"_s, u"minContextChars"_s, u"perAppDisplayNames"_s,
                                            u"perAppOverrides"_s, u"schemaVersion"_s, u"verboseLogging"_s}));
        // An empty map is written as an empty object, not as null and not left out.
        QVERIFY(empty.value(u"perAppOverrides"_s).isObject());

        settings.globalEnabled = true;
        settings.perAppOverrides = {{u"slack"_s, Override::alwaysOff}, {u"gedit"_s, Override::alwaysOn}};
        settings.perAppDisplayNames = {{u"slack"_s, u"Slack"_s}};
        // Far above the upper bound of 2000, on purpose: the round trip below only succeeds if
        // neither encode nor decode clamps.
        settings.debounceMs = 9999;
        settings.verboseLogging = true;
        // The choice is stored as its raw text. A number would tie stored records to the order of
        // the enumerators.
        QCOMPARE(settings.toJson().value(u"perAppOverrides"_s).toObject().value(u"slack"_s).toString(), u"always_off"_s);
        QCOMPARE(decoded(settings.encode()), settings);
    }

    void clampingBringsTheTunablesIntoBounds_data()
    {
        QTest::addColumn<qint64>("alternatives");
        QTest::addColumn<qint64>("debounce");
        QTest::addColumn<qint64>("minChars");
        QTest::addColumn<qint64>("maxChars");
        // Holds the four results in the order alternatives, debounce, minimum and maximum context,
        // the same order in which the test builds its list.
        QTest::addColumn<QList<qint64>>("expected");
        // Each value drops to its own upper bound: 9 to 4, 5000 to 2000, 80 to 50 and 9000 to
        // 2000.
        QTest::newRow("above") << qint64(9) << qint64(5000) << qint64(80) << qint64(9000)
                               << QList<qint64>{4, 2000, 50, 2000};
        // Each value rises to its lower bound: 0 to 1, 10 to 50, 0 to 1 and 20 to 50.
        QTest::newRow("below") << qint64(0) << qint64(10) << qint64(0) << qint64(20) << QList<qint64>{1, 50, 1, 50};
        // The bounds themselves are allowed values. The minimum context ends at 50, where the
        // maximum context begins, so after clamping the minimum can equal the maximum but not
        // exceed it.
        QTest::newRow("on the limits") << qint64(1) << qint64(2000) << qint64(50) << qint64(50)
                                       << QList<qint64>{1, 2000, 50, 50};
    }
    void clampingBringsTheTunablesIntoBounds()
    {
        QFETCH(qint64, alternatives);
        QFETCH(qint64, debounce);
        QFETCH(qint64, minChars);
        QFETCH(qint64, maxChars);
        QFETCH(QList<qint64>, expected);
        AutocompleteSettings settings;
        settings.alternativesCount = alternatives;
        settings.debounceMs = debounce;
        settings.minContextChars = minChars;
        settings.maxContextChars = maxChars;
        settings.globalEnabled = true;
        settings.clampToBounds();
        QCOMPARE((QList<qint64>{settings.alternativesCount, settings.debounceMs, settings.minContextChars,
                                settings.maxContextChars}),
                 expected);
        // Clamping is meant for the four numbers; the switch set before the call has to come
        // through unchanged.
        QVERIFY(settings.globalEnabled);
    }

    void overrideValuesAndLabels()
    {
        QCOMPARE(AutocompletePerAppOverrides::allCases().size(), 4);
        // systemLocked is missing from the choices a user can make. It follows from the block
        // list, and setOverride refuses it as well.
        QCOMPARE(AutocompletePerAppOverrides::userEditableCases(),
                 (QList<Override>{Override::useGlobal, Override::alwaysOn, Override::alwaysOff}));
        const QStringList raw{u"use_global"_s, u"always_on"_s, u"always_off"_s, u"system_locked"_s};
        const QStringList labels{u"Use global"_s, u"On"_s, u"Off"_s, u"Locked (security)"_s};
        const QStringList glyphs{u"circle.dashed"_s, u"checkmark.circle.fill"_s, u"xmark.circle"_s, u"lock.fill"_s};
        // The three text lists run parallel to allCases, so position i must mean the same choice
        // in each of them. Reordering allCases means reordering all three lists.
        for (int i = 0; i < 4; ++i) {
            const Override choice = AutocompletePerAppOverrides::allCases().at(i);
            QCOMPARE(AutocompletePerAppOverrides::rawValue(choice), raw.at(i));
            QCOMPARE(AutocompletePerAppOverrides::fromRaw(raw.at(i)), choice);
            QCOMPARE(AutocompletePerAppOverrides::displayLabel(choice), labels.at(i));
            QCOMPARE(AutocompletePerAppOverrides::displayGlyph(choice), glyphs.at(i));
        }
        // Raw values must match exactly. Unknown and empty text give no value at all and are not
        // silently read as useGlobal, which leaves the fallback to the caller.
        QCOMPARE(AutocompletePerAppOverrides::fromRaw(u"USE_GLOBAL"_s), std::nullopt);
        QCOMPARE(AutocompletePerAppOverrides::fromRaw(QString()), std::nullopt);
    }

    void effectiveState_data()
    {
        QTest::addColumn<bool>("global");
        QTest::addColumn<Override>("choice");
        QTest::addColumn<bool>("secure");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<Reason>("reason");
        // The rows pin an order of precedence: the secure field first, then the choice for the
        // application, and the global switch last. Here the switch and the choice both say on, and
        // the secure field still wins.
        QTest::newRow("secure field beats always on") << true << Override::alwaysOn << true << false << Reason::secureTextField;
        // Both the field and the lock would disable autocomplete. The reported reason is the
        // secure field, so that check has to come before the one for the lock.
        QTest::newRow("secure field, locked") << false << Override::systemLocked << true << false << Reason::secureTextField;
        // A choice for one application beats the switch in both directions: alwaysOn enables with
        // the switch off, and alwaysOff in the next row disables with it on.
        QTest::newRow("always on, switch off") << false << Override::alwaysOn << false << true << Reason::perAppEnabled;
        QTest::newRow("always off, switch on") << true << Override::alwaysOff << false << false << Reason::perAppDisabled;
        QTest::newRow("locked, switch on") << true << Override::systemLocked << false << false << Reason::systemLockedApp;
        // useGlobal is the one choice that leaves the decision to the switch, as this row and the
        // next show.
        QTest::newRow("global, switch on") << true << Override::useGlobal << false << true << Reason::globalEnabledUseGlobal;
        QTest::newRow("global, switch off") << false << Override::useGlobal << false << false << Reason::globalDisabled;
    }
    void effectiveState()
    {
        QFETCH(bool, global);
        QFETCH(Override, choice);
        QFETCH(bool, secure);
        QFETCH(bool, enabled);
        QFETCH(Reason, reason);
        const AutocompleteEffectiveState state = AutocompleteEffectiveState::resolve(global, choice, secure);
        QCOMPARE(state.isEnabled, enabled);
        QCOMPARE(state.reason, reason);
    }

    void reasonRawValues()
    {
        // These texts are separate from the enumerator names, so an enumerator can be renamed
        // without changing its text. A new reason needs its own line here.
        QCOMPARE(AutocompleteEffectiveState::rawValue(Reason::globalDisabled), u"global_disabled"_s);
        QCOMPARE(AutocompleteEffectiveState::rawValue(Reason::systemLockedApp), u"system_locked_app"_s);
        QCOMPARE(AutocompleteEffectiveState::rawValue(Reason::secureTextField), u"secure_text_field"_s);
        QCOMPARE(AutocompleteEffectiveState::rawValue(Reason::perAppDisabled), u"per_app_disabled"_s);
        QCOMPARE(AutocompleteEffectiveState::rawValue(Reason::perAppEnabled), u"per_app_enabled"_s);
        QCOMPARE(AutocompleteEffectiveState::rawValue(Reason::globalEnabledUseGlobal), u"global_enabled_use_global"_s);
    }

    // ---- the block list ----

    void blockListSizes()
    {
        // The counts catch an entry that is lost or added by accident. An intended change to one
        // of the three lists has to change its number here too.
        QCOMPARE(AutocompleteBlockList::permanentlyBlockedApplicationIDs().size(), 68);
        QCOMPARE(AutocompleteBlockList::additionalExactBlockedIDs().size(), 4);
        QCOMPARE(AutocompleteBlockList::blockedApplicationIDPrefixes().size(), 33);
        // The closing dot ends the match at a whole name part. Without it, a prefix such as
        // com.chase would also catch an unrelated com.chaser.app.
        for (const QString &prefix : AutocompleteBlockList::blockedApplicationIDPrefixes())
            QVERIFY(prefix.endsWith(u'.'));
    }

    void blocking_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("blocked");
        // The empty id is not blocked, so code that must not accept it needs a check of its own,
        // as setOverride has.
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("Terminal") << u"com.apple.Terminal"_s << true;
        // Exact ids are compared with their case: a capital T is blocked and a small one is not.
        QTest::newRow("Terminal lower-case") << u"com.apple.terminal"_s << false;
        QTest::newRow("additional exact") << u"com.citi.mobile"_s << true;
        QTest::newRow("bank prefix") << u"com.chase.mobile"_s << true;
        // This id is one dot shorter than the prefix that catches com.chase.mobile, so it does not
        // match.
        QTest::newRow("prefix without its dot") << u"com.chase"_s << false;
        QTest::newRow("ordinary application") << u"com.tinyspeck.slackmacgap"_s << false;
        // The same applications on Linux.
        QTest::newRow("GNOME Terminal") << u"org.gnome.Terminal"_s << true;
        QTest::newRow("Konsole") << u"org.kde.konsole"_s << true;
        QTest::newRow("Alacritty") << u"Alacritty"_s << true;
        QTest::newRow("kitty") << u"kitty"_s << true;
        QTest::newRow("WezTerm") << u"org.wezfurlong.wezterm"_s << true;
        QTest::newRow("KeePassXC") << u"org.keepassxc.KeePassXC"_s << true;
        QTest::newRow("Bitwarden") << u"bitwarden"_s << true;
        QTest::newRow("1Password") << u"1password"_s << true;
        QTest::newRow("VS Code") << u"code"_s << true;
        QTest::newRow("IntelliJ from the Toolbox") << u"jetbrains-idea"_s << true;
        QTest::newRow("PyCharm from Flathub") << u"com.jetbrains.PyCharm-Community"_s << true;
        QTest::newRow("Sublime Text") << u"sublime_text"_s << true;
        QTest::newRow("Emacs") << u"emacs"_s << true;
        QTest::newRow("Electrum") << u"electrum"_s << true;
        QTest::newRow("GNOME Settings") << u"org.gnome.Settings"_s << true;
        QTest::newRow("Seahorse") << u"org.gnome.seahorse.Application"_s << true;
        QTest::newRow("a polkit prompt") << u"polkit-gnome-authentication-agent-1"_s << true;
        // Other org.gnome ids above are blocked, so GNOME applications have to be listed one by
        // one; blocking the shared beginning would take the text editor with it.
        QTest::newRow("Text Editor") << u"org.gnome.TextEditor"_s << false;
        QTest::newRow("Slack on Linux") << u"slack"_s << false;
        // Only desktop ids widen the lists: the design's own names keep exactly its lists.
        QTest::newRow("design name of the login window") << u"com.apple.loginwindow"_s << false;
    }
    void blocking()
    {
        QFETCH(QString, id);
        QFETCH(bool, blocked);
        QCOMPARE(AutocompleteBlockList::isPermanentlyBlocked(id), blocked);
    }

    void categories_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("category");
        QTest::newRow("Terminal") << u"com.apple.Terminal"_s << u"Terminal"_s;
        QTest::newRow("Emacs, lower-cased") << u"org.gnu.Emacs"_s << u"Terminal"_s;
        // This id could pass for a system component as well. The password manager test has to run
        // before the one for system security to give the more exact label.
        QTest::newRow("keychain before system") << u"com.apple.keychainaccess"_s << u"Password manager"_s;
        // The capital A keeps this id from its more specific category, so it ends with the general
        // label. The row for Nova shows the same effect.
        QTest::newRow("Authenticator, case-sensitive") << u"com.google.Authenticator"_s << u"Security-sensitive"_s;
        QTest::newRow("Nova, case-sensitive") << u"com.panic.Nova"_s << u"Security-sensitive"_s;
        QTest::newRow("Enpass") << u"com.enpass.Enpass-Desktop"_s << u"Security-sensitive"_s;
        QTest::newRow("QuickBooks") << u"com.intuit.QuickBooks"_s << u"Security-sensitive"_s;
        QTest::newRow("system settings") << u"com.apple.systempreferences"_s << u"System security"_s;
        QTest::newRow("bank") << u"com.revolut.app"_s << u"Financial app"_s;
        // The id contains the word terminal, but its vendor makes it a wallet. If the terminal
        // test ran first, the label would be wrong.
        QTest::newRow("wallet before terminal") << u"com.ledger.terminal"_s << u"Crypto wallet"_s;
        QTest::newRow("VPN") << u"net.mullvad.vpn"_s << u"VPN client"_s;
        QTest::newRow("notes") << u"net.cozic.joplin-desktop"_s << u"Encrypted notes"_s;
        QTest::newRow("code editor") << u"com.jetbrains.rider"_s << u"Code editor"_s;
        // Only text that is there gets a label: the empty id gives an empty category, not the
        // general one.
        QTest::newRow("empty") << QString() << QString();
        // Desktop ids: their own words first, then the application they stand for.
        QTest::newRow("gnome-terminal") << u"gnome-terminal"_s << u"Terminal"_s;
        QTest::newRow("Konsole") << u"org.kde.konsole"_s << u"Terminal"_s;
        QTest::newRow("code") << u"code"_s << u"Code editor"_s;
        QTest::newRow("Seahorse") << u"seahorse"_s << u"Password manager"_s;
        QTest::newRow("GNOME Settings") << u"org.gnome.Settings"_s << u"System security"_s;
        QTest::newRow("KeePassXC") << u"keepassxc"_s << u"Password manager"_s;
        QTest::newRow("Sublime Text") << u"sublime_text"_s << u"Code editor"_s;
        // An id that no category recognises gets the general label, so a non-empty id does not
        // leave the settings row without a reason.
        QTest::newRow("unknown") << u"org.example.App"_s << u"Security-sensitive"_s;
    }
    void categories()
    {
        QFETCH(QString, id);
        QFETCH(QString, category);
        QCOMPARE(AutocompleteBlockList::blockCategory(id), category);
    }

    // ---- the store ----

    void firstLaunchWritesNothing()
    {
        // A store without the key is the normal first start and not a decoding failure, hence no
        // error entry. Nothing is written until something changes.
        AutocompleteSettingsService service(*m_store, m_log);
        QCOMPARE(service.settings(), AutocompleteSettings());
        QVERIFY(!m_store->isSet(AutocompleteSettingKeys::settings));
        QVERIFY(m_log.entries().isEmpty());
    }

    void loadingClampsWithoutWriting()
    {
        // Two numbers lie outside their bounds, 10 below 50 and 9 above 4. The service shows the
        // clamped values at once, while the stored bytes stay exactly as they were.
        const QByteArray bytes = R"({"debounceMs":10,"alternativesCount":9,"globalEnabled":true})";
        store(bytes);
        AutocompleteSettingsService service(*m_store, m_log);
        QCOMPARE(service.settings().debounceMs, 50);
        QCOMPARE(service.settings().alternativesCount, 4);
        QVERIFY(service.settings().globalEnabled);
        QCOMPARE(stored(), bytes);

        // A change to one field writes the whole record, so this is the moment at which the
        // clamped 50 and 4 reach the store.
        service.setVerboseLogging(true);
        const QJsonObject written = QJsonDocument::fromJson(stored()).object();
        QCOMPARE(written.value(u"debounceMs"_s).toInteger(), 50);
        QCOMPARE(written.value(u"alternativesCount"_s).toInteger(), 4);
        QCOMPARE(written.value(u"verboseLogging"_s).toBool(), true);
    }

    void undecodableStoreGivesDefaultsAndStaysStored()
    {
        // Valid JSON of the wrong shape. The service works with defaults and logs one error but
        // does not overwrite the bytes, so the stored text survives a mere start.
        store("[1,2]");
        AutocompleteSettingsService service(*m_store, m_log);
        QCOMPARE(service.settings(), AutocompleteSettings());
        QCOMPARE(stored(), QByteArray("[1,2]"));
        const auto errors = m_log.entries(EventKind::error);
        QCOMPARE(errors.size(), 1);
        // Only the beginning is compared, since the text after the colon depends on the decoding
        // error.
        QVERIFY(errors.first().message.startsWith(u"AutocompleteSettingsService: decode failed, using defaults: "_s));
    }

    void settersClampAndSendOnlyChanges_data()
    {
        QTest::addColumn<QString>("setter");
        QTest::addColumn<qint64>("value");
        // What the service must hold afterwards, which is the clamped value and not always the one
        // passed in. The unchanged rows rely on the defaults: 3 alternatives, a debounce of 200
        // and both switches off.
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<bool>("sent");
        QTest::newRow("alternatives 0") << u"alternatives"_s << qint64(0) << qint64(1) << true;
        QTest::newRow("alternatives 7") << u"alternatives"_s << qint64(7) << qint64(4) << true;
        QTest::newRow("alternatives 3, unchanged") << u"alternatives"_s << qint64(3) << qint64(3) << false;
        // The limits are tested one step outside: 49 becomes 50, and 2001 in the next row becomes
        // 2000. Both differ from the default of 200, so both are sent.
        QTest::newRow("debounce 49") << u"debounce"_s << qint64(49) << qint64(50) << true;
        QTest::newRow("debounce 2001") << u"debounce"_s << qint64(2001) << qint64(2000) << true;
        QTest::newRow("debounce 200, unchanged") << u"debounce"_s << qint64(200) << qint64(200) << false;
        QTest::newRow("switch off, unchanged") << u"switch"_s << qint64(0) << qint64(0) << false;
        QTest::newRow("switch on") << u"switch"_s << qint64(1) << qint64(1) << true;
        QTest::newRow("verbose off, unchanged") << u"verbose"_s << qint64(0) << qint64(0) << false;
        QTest::newRow("verbose on") << u"verbose"_s << qint64(1) << qint64(1) << true;
    }
    void settersClampAndSendOnlyChanges()
    {
        QFETCH(QString, setter);
        QFETCH(qint64, value);
        QFETCH(qint64, expected);
        QFETCH(bool, sent);
        AutocompleteSettingsService service(*m_store, m_log);
        QSignalSpy changes(&service, &AutocompleteSettingsService::didChange);
        QSignalSpy published(&service, &AutocompleteSettingsService::settingsChanged);
        // No row expects -1, so a branch that forgot to read the value back would fail. The
        // switches share the column as 0 and 1.
        qint64 read = -1;
        if (setter == u"alternatives"_s) {
            service.setAlternativesCount(value);
            read = service.settings().alternativesCount;
        } else if (setter == u"debounce"_s) {
            service.setDebounceMs(value);
            read = service.settings().debounceMs;
        } else if (setter == u"switch"_s) {
            service.setGlobalEnabled(value != 0);
            read = service.settings().globalEnabled;
        } else {
            service.setVerboseLogging(value != 0);
            read = service.settings().verboseLogging;
        }
        QCOMPARE(read, expected);
        // A change sends each of the two signals exactly once and writes the record; a call
        // without effect does neither.
        QCOMPARE(changes.size(), sent ? 1 : 0);
        QCOMPARE(published.size(), sent ? 1 : 0);
        QCOMPARE(m_store->isSet(AutocompleteSettingKeys::settings), sent);
        if (sent) {
            // didChange carries the new record, so a listener need not ask the service for it.
            // Signal, service and store must all agree.
            QCOMPARE(changes.first().first().value<AutocompleteSettings>(), service.settings());
            QCOMPARE(decoded(stored()), service.settings());
        }
    }

    void alternativesAtTheTopStayQuiet()
    {
        AutocompleteSettingsService service(*m_store, m_log);
        // Done before the spy exists, so this real change is not counted.
        service.setAlternativesCount(4);
        QSignalSpy changes(&service, &AutocompleteSettingsService::didChange);
        const QByteArray before = stored();
        // The 7 is clamped to 4 and then equals the current value. A setter that compared before
        // clamping would see 7 against 4 and announce a change that did not happen.
        service.setAlternativesCount(7);
        QCOMPARE(changes.size(), 0);
        QCOMPARE(stored(), before);
    }

    void refusedOverridesChangeNothing_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<Override>("choice");
        QTest::newRow("empty id") << QString() << Override::alwaysOn;
        // useGlobal sounds harmless, but accepting it would record a display name and so list the
        // blocked application as a configured row.
        QTest::newRow("blocked, even as use global") << u"com.apple.Terminal"_s << Override::useGlobal;
        QTest::newRow("blocked on Linux") << u"org.gnome.Terminal"_s << Override::alwaysOn;
        // The id is acceptable here and the choice is what gets refused: a lock cannot be set from
        // outside the block list.
        QTest::newRow("system locked") << u"slack"_s << Override::systemLocked;
    }
    void refusedOverridesChangeNothing()
    {
        QFETCH(QString, id);
        QFETCH(Override, choice);
        AutocompleteSettingsService service(*m_store, m_log);
        QSignalSpy changes(&service, &AutocompleteSettingsService::didChange);
        service.setOverride(id, u"Name"_s, choice);
        // The name is passed along in each row, so comparing the whole record also proves that no
        // display name was left behind.
        QCOMPARE(service.settings(), AutocompleteSettings());
        QCOMPARE(changes.size(), 0);
        QVERIFY(!m_store->isSet(AutocompleteSettingKeys::settings));
    }

    void overridesKeepAndForgetRows()
    {
        AutocompleteSettingsService service(*m_store, m_log);
        QSignalSpy changes(&service, &AutocompleteSettingsService::didChange);
        service.setOverride(u"slack"_s, u"Slack"_s, Override::alwaysOn);
        QCOMPARE(service.effectiveOverride(u"slack"_s), Override::alwaysOn);
        // The same call again still stores and announces.
        service.setOverride(u"slack"_s, u"Slack"_s, Override::alwaysOn);
        // Two calls, two announcements: unlike the number and switch setters, setOverride does not
        // compare with the current state first.
        QCOMPARE(changes.size(), 2);

        service.setOverride(u"slack"_s, u"Slack"_s, Override::useGlobal);
        // useGlobal is stored as the absence of an entry. The display name stays, and that alone
        // keeps slack in the list with the choice useGlobal.
        QVERIFY(!service.settings().perAppOverrides.contains(u"slack"_s));
        QCOMPARE(service.appsToDisplayInSettings().first().applicationID, u"slack"_s);
        QCOMPARE(service.appsToDisplayInSettings().first().override, Override::useGlobal);

        // Unlike a return to useGlobal, this also drops the display name, so slack vanishes and
        // the five featured rows remain.
        service.removeAppFromList(u"slack"_s);
        QCOMPARE(service.appsToDisplayInSettings().size(), 5);
        QVERIFY(service.settings().perAppDisplayNames.isEmpty());

        // Removing an application never listed still stores and announces once.
        changes.clear();
        service.removeAppFromList(u"never.listed"_s);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(decoded(stored()), service.settings());
    }

    void resetAlwaysAnnounces()
    {
        AutocompleteSettingsService service(*m_store, m_log);
        QSignalSpy changes(&service, &AutocompleteSettingsService::didChange);
        // The record already equals the defaults, yet the reset is written and announced. It does
        // not share the check for changes that the simple setters have.
        service.resetAll();
        QCOMPARE(changes.size(), 1);
        QVERIFY(m_store->isSet(AutocompleteSettingKeys::settings));

        service.setOverride(u"slack"_s, u"Slack"_s, Override::alwaysOff);
        service.setGlobalEnabled(true);
        service.resetAll();
        QCOMPARE(service.settings(), AutocompleteSettings());
        QCOMPARE(service.appsToDisplayInSettings().size(), 5);
    }

    void featuredRowsNameTheLinuxApplications()
    {
        AutocompleteSettingsService service(*m_store, m_log);
        const QList<AutocompleteSettingsService::DisplayRow> rows = service.appsToDisplayInSettings();
        QStringList ids;
        QStringList names;
        // Nothing is configured, so these are only the featured rows. Each is locked by the block
        // list and marked as a permanent block.
        for (const auto &row : rows) {
            ids.append(row.applicationID);
            names.append(row.displayName);
            QCOMPARE(row.override, Override::systemLocked);
            QVERIFY(row.isPermanentBlock);
        }
        // The order is the fixed one of the featured list and not a sorted one: code comes last
        // although it would sort before com.bitwarden.desktop.
        QCOMPARE(ids, (QStringList{u"1password"_s, u"com.bitwarden.desktop"_s, u"org.gnome.Terminal"_s,
                                   u"org.kde.konsole"_s, u"code"_s}));
        QCOMPARE(names, (QStringList{u"1Password"_s, u"Bitwarden"_s, u"GNOME Terminal"_s, u"Konsole"_s,
                                     u"Visual Studio Code"_s}));
        QCOMPARE(rows.at(2).blockCategory(), u"Terminal"_s);
        QCOMPARE(rows.at(4).blockCategory(), u"Code editor"_s);
    }

    void configuredRowsComeFirstInCodePointOrder()
    {
        // A stored record may list a blocked application: it keeps its place in the sorted part,
        // locked, and its featured row goes.
        store(R"({"perAppOverrides":{"org.gnome.Terminal":"always_on","b.app":"always_off","orphan":"always_on"},)"
              R"("perAppDisplayNames":{"org.gnome.Terminal":"Terminal","b.app":"lower","B.app":"upper"}})");
        AutocompleteSettingsService service(*m_store, m_log);
        const auto rows = service.appsToDisplayInSettings();
        QStringList ids;
        for (const auto &row : rows)
            ids.append(row.applicationID);
        // Three configured rows come first, then the four featured ones that are not among them.
        // B.app precedes b.app because capital B is code point 66 and small b is 98; a comparison
        // that ignores case would not separate them.
        QCOMPARE(ids, (QStringList{u"B.app"_s, u"b.app"_s, u"org.gnome.Terminal"_s, u"1password"_s,
                                   u"com.bitwarden.desktop"_s, u"org.kde.konsole"_s, u"code"_s}));
        // B.app has a stored name but no choice, which is enough for a row and reads as useGlobal.
        QCOMPARE(rows.at(0).override, Override::useGlobal);
        QCOMPARE(rows.at(1).override, Override::alwaysOff);
        // The record says always_on, but the block list wins when the row is built.
        QCOMPARE(rows.at(2).override, Override::systemLocked);
        // The flag marks the featured rows and does not answer whether an application is blocked.
        // This row comes from the record, so it is false here even though the choice is
        // systemLocked.
        QVERIFY(!rows.at(2).isPermanentBlock);
        QCOMPARE(rows.at(2).displayName, u"Terminal"_s);
        // A choice without a name is not listed, yet it applies.
        QCOMPARE(service.effectiveOverride(u"orphan"_s), Override::alwaysOn);
    }

    void blockedApplicationsStayLockedWhateverIsStored()
    {
        store(R"({"globalEnabled":true,"perAppOverrides":{"code":"always_on"}})");
        AutocompleteSettingsService service(*m_store, m_log);
        // The stored choice is ignored when it is read, not removed from the record. Callers
        // should therefore ask effectiveOverride and not look into perAppOverrides.
        QCOMPARE(service.effectiveOverride(u"code"_s), Override::systemLocked);
        QCOMPARE(service.effectiveStateForApp(u"code"_s, false),
                 AutocompleteEffectiveState::resolve(true, Override::systemLocked, false));
        QCOMPARE(service.effectiveOverride(u"org.gnome.TextEditor"_s), Override::useGlobal);
        QCOMPARE(service.effectiveStateForApp(u"org.gnome.TextEditor"_s, false).reason, Reason::globalEnabledUseGlobal);
        // The same application with only the secure flag changed: the service passes the flag on,
        // and it overrules the enabled switch.
        QCOMPARE(service.effectiveStateForApp(u"org.gnome.TextEditor"_s, true).reason, Reason::secureTextField);
    }

    void knownNames_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        // The last piece of this id means nothing to a reader, so the table has to be asked before
        // the id is taken apart.
        QTest::newRow("table") << u"com.todesktop.230313mzl4w4u92"_s << u"Cursor"_s;
        QTest::newRow("table, Linux") << u"org.kde.konsole"_s << u"Konsole"_s;
        QTest::newRow("last piece") << u"org.example.Writer"_s << u"Writer"_s;
        // Empty pieces are skipped, so the name is the last piece with text in it, here example.
        QTest::newRow("trailing dot") << u"org.example."_s << u"example"_s;
        // No piece is left after skipping the empty ones, so the id itself is returned and the
        // name does not come out blank.
        QTest::newRow("only dots") << u"..."_s << u"..."_s;
        QTest::newRow("no dot") << u"slack"_s << u"slack"_s;
    }
    void knownNames()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QCOMPARE(AutocompleteFeaturedApps::knownDisplayName(id), name);
    }
};

// Runs with a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestAutocompleteSettings)
#include "tst_autocomplete_settings.moc"
