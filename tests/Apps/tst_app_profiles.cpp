// Application profiles: the stored choice of capabilities (first launch, switched off, unreadable)
// and the matching of transcripts against trigger phrases.
#include "Apps/Services/AppProfileService.h"
#include "Apps/Services/AppProfileSettings.h"
#include "Core/SettingsStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
const QString claude = u"com.anthropic.claudefordesktop"_s;

QJsonObject storedMap(const SettingsStore &settings)
{
    return QJsonDocument::fromJson(settings.get(AppProfileSettings::enabledMap)).object();
}
}

class TestAppProfiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    std::unique_ptr<SettingsStore> m_settings;
    int m_run = 0;

private Q_SLOTS:
    void init()
    {
        // A fresh file per test: settings files are cached process-wide.
        m_settings.reset();
        m_settings = std::make_unique<SettingsStore>(m_folder.filePath(u"nolvar-%1.conf"_s.arg(++m_run)));
    }

    void firstLaunchSwitchesOnTheDefaults()
    {
        const AppProfileService service(*m_settings);
        QCOMPARE(storedMap(*m_settings), (QJsonObject{{claude, QJsonArray{u"chat_switch"_s}}}));
        QVERIFY(service.isEnabled(CapabilityKind::chatSwitch, claude));
        QVERIFY(!service.isEnabled(CapabilityKind::chatSwitch, u"slack"_s));
    }

    void aSwitchedOffCapabilityStaysOffAcrossLaunches()
    {
        {
            AppProfileService service(*m_settings);
            service.setEnabled(false, CapabilityKind::chatSwitch, claude);
        }
        const AppProfileService relaunched(*m_settings);
        QCOMPARE(storedMap(*m_settings), (QJsonObject{{claude, QJsonArray{}}}));
        QVERIFY(relaunched.enabledMap().contains(claude));
        QVERIFY(!relaunched.isEnabled(CapabilityKind::chatSwitch, claude));
        QVERIFY(!relaunched.match(u"switch to chat marketing"_s, claude, {}));
    }

    void storedChoicesLoad_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("chatSwitchOn");
        QTest::addColumn<QJsonObject>("afterLoad");

        const QJsonObject seeded{{claude, QJsonArray{u"chat_switch"_s}}};
        QTest::newRow("unknown kind dropped")
            << R"({"com.anthropic.claudefordesktop":["open_app"],"slack":["chat_switch","x"]})"_ba << false
            << QJsonObject{{claude, QJsonArray{u"open_app"_s}}, {u"slack"_s, QJsonArray{u"chat_switch"_s, u"x"_s}}};
        QTest::newRow("not json: reseeded") << "{broken"_ba << true << seeded;
        QTest::newRow("wrong shape: reseeded") << R"({"com.anthropic.claudefordesktop":"chat_switch"})"_ba << true
                                               << seeded;
        // One malformed entry makes the whole map unreadable, the readable entries beside it too.
        QTest::newRow("entry not an array beside a choice") << R"({"com.anthropic.claudefordesktop":[],"slack":"chat_switch"})"_ba
                                                            << true << seeded;
        QTest::newRow("number in an array beside a choice") << R"({"com.anthropic.claudefordesktop":[],"slack":["chat_switch",7]})"_ba
                                                            << true << seeded;
    }
    void storedChoicesLoad()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, chatSwitchOn);
        QFETCH(QJsonObject, afterLoad);
        m_settings->set(AppProfileSettings::enabledMap, stored);
        const AppProfileService service(*m_settings);
        QCOMPARE(service.isEnabled(CapabilityKind::chatSwitch, claude), chatSwitchOn);
        // A readable map is left as stored; an unreadable one is replaced by the seeded defaults.
        QCOMPARE(storedMap(*m_settings), afterLoad);
    }

    void normalize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("normalized");
        QTest::newRow("punctuation and case") << u"Switch to chat, Marketing!"_s << u"switch to chat marketing"_s;
        QTest::newRow("newline and runs") << u"  open\nchat   про  Отпуск?  "_s << u"open chat про отпуск"_s;
        QTest::newRow("digits and marks kept") << u"Café №2 — v1.5"_s << u"café 2 v1 5"_s;
        QTest::newRow("punctuation only") << u"?!… — ..."_s << QString();
    }
    void normalize()
    {
        QFETCH(QString, text);
        QFETCH(QString, normalized);
        QCOMPARE(AppProfileService::normalize(text), normalized);
    }

    void match_data()
    {
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<QString>("foreground");
        QTest::addColumn<QStringList>("custom");
        QTest::addColumn<bool>("matches");
        QTest::addColumn<QString>("payload");

        QTest::newRow("longest phrase wins") << u"Открой чат про отпуск"_s << claude << QStringList{} << true
                                             << u"отпуск"_s;
        QTest::newRow("switch to chat over switch to") << u"Switch to chat, Marketing!"_s << claude << QStringList{}
                                                       << true << u"marketing"_s;
        QTest::newRow("phrase alone") << u"Switch to chat"_s << claude << QStringList{} << true << QString();
        QTest::newRow("short phrase alone") << u"switch to."_s << claude << QStringList{} << true << QString();
        QTest::newRow("word boundary") << u"switch tomorrow"_s << claude << QStringList{} << false << QString();
        QTest::newRow("not at the start") << u"please switch to chat x"_s << claude << QStringList{} << false
                                          << QString();
        QTest::newRow("punctuation only") << u"?!"_s << claude << QStringList{} << false << QString();
        QTest::newRow("another application") << u"switch to chat marketing"_s << u"slack"_s << QStringList{} << false
                                             << QString();
        QTest::newRow("user's longer phrase") << u"Switch to chat about the budget"_s << claude
                                              << QStringList{u"Switch to chat about"_s} << true << u"the budget"_s;
        QTest::newRow("user's own phrase") << u"Hop over to roadmap"_s << claude
                                           << QStringList{QString(), u"hop over to"_s} << true << u"roadmap"_s;
    }
    void match()
    {
        QFETCH(QString, transcript);
        QFETCH(QString, foreground);
        QFETCH(QStringList, custom);
        QFETCH(bool, matches);
        QFETCH(QString, payload);
        const AppProfileService service(*m_settings);
        const auto found = service.match(transcript, foreground, custom);
        QCOMPARE(found.has_value(), matches);
        if (found) {
            QCOMPARE(found->payload, payload);
            QCOMPARE(found->capability.kind, CapabilityKind::chatSwitch);
        }
    }

    void profilesGivenAtConstructionAreSeededAndFound()
    {
        AppProfile profile = AppProfile::claudeDesktop();
        profile.applicationID = u"nolvar-chat-target"_s;
        AppProfileService service(*m_settings, {profile});
        QVERIFY(service.profile(u"nolvar-chat-target"_s));
        QVERIFY(!service.profile(claude));
        QCOMPARE(storedMap(*m_settings), (QJsonObject{{u"nolvar-chat-target"_s, QJsonArray{u"chat_switch"_s}}}));
        QVERIFY(service.match(u"find chat roadmap"_s, u"nolvar-chat-target"_s, {}));
    }

    // A profile keeps the identifier of the original design; the application is found by its
    // Linux desktop id through the table of equivalents, and its choice is stored under the profile's id.
    void linuxDesktopIDsFindTheirProfile()
    {
        AppProfile profile = AppProfile::claudeDesktop();
        profile.applicationID = u"org.telegram.desktop"_s;
        AppProfileService service(*m_settings, {profile});
        QVERIFY(service.profile(u"telegram-desktop"_s));
        QVERIFY(service.match(u"open chat family"_s, u"telegram-desktop"_s, {}));
        service.setEnabled(false, CapabilityKind::chatSwitch, u"telegram-desktop"_s);
        QCOMPARE(storedMap(*m_settings), (QJsonObject{{u"org.telegram.desktop"_s, QJsonArray{}}}));
        QVERIFY(!service.match(u"open chat family"_s, u"telegram-desktop"_s, {}));
    }
};

QTEST_GUILESS_MAIN(TestAppProfiles)
#include "tst_app_profiles.moc"
