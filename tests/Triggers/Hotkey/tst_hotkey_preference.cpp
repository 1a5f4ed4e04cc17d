// The user's hotkey preset: what a stored pair reads as, what a change stores and announces, and
// the table as the settings screens list it.
#include "Core/SettingsStore.h"
#include "Platform/Keys/KeyTable.h"
#include "Triggers/Hotkey/HotkeyPreferenceService.h"
#include "Triggers/Hotkey/HotkeySettings.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <optional>

using namespace Qt::StringLiterals;

namespace
{
// A translation that marks every hotkey name, as a switch of the interface language would.
class MarkingTranslator final : public QTranslator
{
public:
    [[nodiscard]] bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "HotkeyPreferenceService") != 0)
            return {};
        return u"«"_s + QString::fromUtf8(source) + u"»"_s;
    }
};

HotkeyPreset presetWithID(const QString &id)
{
    for (const HotkeyPreset &preset : HotkeyPreferenceService::presets()) {
        if (preset.id == id)
            return preset;
    }
    return {};
}
}

class TestHotkeyPreference : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_files = 0;
    std::optional<SettingsStore> m_settings;

private Q_SLOTS:
    void init()
    {
        // A file of its own each time: the process shares one cache per settings file.
        m_settings.emplace(m_dir.filePath(u"nolvar-%1.conf"_s.arg(++m_files)));
    }

    void tableListsEveryPresetWithLinuxNames()
    {
        QStringList rows;
        for (const HotkeyPreset &preset : HotkeyPreferenceService::presets())
            rows.append(u"%1 %2 %3 0x%4 %5"_s.arg(preset.id, preset.displayName)
                            .arg(preset.keyCode)
                            .arg(preset.modifiersRaw, 0, 16)
                            .arg(preset.isAvailable() ? u"available"_s : u"unavailable"_s));
        const QStringList expected{
            u"globe Fn key 0 0x800000 unavailable"_s,
            u"option-space Alt+Space 49 0x80000 available"_s,
            u"control-space Ctrl+Space 49 0x40000 available"_s,
            u"command-shift-space Ctrl+Shift+Space 49 0x120000 available"_s,
            u"option-shift-space Alt+Shift+Space 49 0xa0000 available"_s,
            u"f5 F5 96 0x0 available"_s,
            u"f6 F6 97 0x0 available"_s,
        };
        QCOMPARE(rows, expected);
        // The Fn key cannot be watched here, and the window menu takes Alt+Space: a fresh install
        // starts on the next one.
        QCOMPARE(HotkeyPreferenceService::defaultPreset().id, u"control-space"_s);
    }

    void storedPairPicksThePreset_data()
    {
        QTest::addColumn<QVariant>("keyCode");
        QTest::addColumn<QVariant>("modifiers");
        QTest::addColumn<QString>("expected");
        const QVariant absent;
        QTest::addRow("fresh install") << absent << absent << u"control-space"_s;
        QTest::addRow("Alt+Space") << QVariant(49) << QVariant(0x80000) << u"option-space"_s;
        QTest::addRow("Ctrl+Shift+Space") << QVariant(49) << QVariant(0x120000) << u"command-shift-space"_s;
        QTest::addRow("F6 without a modifiers key") << QVariant(97) << absent << u"f6"_s;
        QTest::addRow("Space without a modifiers key") << QVariant(49) << absent << u"control-space"_s;
        QTest::addRow("Globe cannot be watched") << QVariant(0) << QVariant(0x800000) << u"control-space"_s;
        QTest::addRow("negative key code") << QVariant(-49) << QVariant(0x80000) << u"control-space"_s;
        // Cut to 32 bits it would read as Space: a value no preset wrote matches nothing.
        QTest::addRow("key code past 32 bits")
            << QVariant(qint64(49) + (qint64(1) << 32)) << QVariant(0x120000) << u"control-space"_s;
        QTest::addRow("not a number") << QVariant(u"space"_s) << QVariant(0x80000) << u"control-space"_s;
    }
    void storedPairPicksThePreset()
    {
        QFETCH(QVariant, keyCode);
        QFETCH(QVariant, modifiers);
        QFETCH(QString, expected);
        if (keyCode.isValid())
            m_settings->setValue(HotkeySettings::keyCode.name(), keyCode);
        if (modifiers.isValid())
            m_settings->setValue(HotkeySettings::modifiersRaw.name(), modifiers);
        const QStringList before = m_settings->keys();

        QSignalSpy writes(&*m_settings, &SettingsStore::changed);
        HotkeyPreferenceService service(*m_settings);
        QCOMPARE(service.current().id, expected);
        // What is stored stays until the user picks a preset.
        QCOMPARE(writes.count(), 0);
        QCOMPARE(m_settings->keys(), before);
    }

    void setStoresAndAnnouncesOnlyChanges()
    {
        HotkeyPreferenceService service(*m_settings);
        QSignalSpy changes(&service, &HotkeyPreferenceService::didChange);
        QSignalSpy writes(&*m_settings, &SettingsStore::changed);

        service.set(service.current());
        QCOMPARE(changes.count(), 0);
        QCOMPARE(writes.count(), 0);

        const HotkeyPreset f5 = presetWithID(u"f5"_s);
        service.set(f5);
        QCOMPARE(service.current(), f5);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.first().first().value<HotkeyPreset>(), f5);
        QCOMPARE(m_settings->get(HotkeySettings::keyCode), 96);
        QCOMPARE(m_settings->get(HotkeySettings::modifiersRaw), 0);
        QVERIFY(m_settings->isSet(HotkeySettings::modifiersRaw));

        // The next launch reads it back.
        HotkeyPreferenceService relaunched(*m_settings);
        QCOMPARE(relaunched.current(), f5);
    }

    void namesFollowTheInterfaceLanguage()
    {
        m_settings->set(HotkeySettings::keyCode, qint64(49));
        m_settings->set(HotkeySettings::modifiersRaw, qint64(KeyFlag::option | KeyFlag::shift));
        HotkeyPreferenceService service(*m_settings);
        QCOMPARE(service.current().displayName, u"Alt+Shift+Space"_s);

        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        const HotkeyPreset translated = presetWithID(u"option-shift-space"_s);
        const QString f5Name = presetWithID(u"f5"_s).displayName;
        // The current preset, read before the language was chosen, is named in it too.
        const QString currentName = service.current().displayName;
        QSignalSpy changes(&service, &HotkeyPreferenceService::didChange);
        service.set(translated);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(translated.displayName, u"«Alt+Shift+Space»"_s);
        QCOMPARE(f5Name, u"F5"_s);
        QCOMPARE(currentName, u"«Alt+Shift+Space»"_s);
        // The same keys under their new name are no change.
        QCOMPARE(changes.count(), 0);
        QCOMPARE(service.current().displayName, u"Alt+Shift+Space"_s);
    }
};

QTEST_GUILESS_MAIN(TestHotkeyPreference)
#include "tst_hotkey_preference.moc"
