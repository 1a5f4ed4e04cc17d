/*
 * Checks how the interface language is chosen, stored and put into effect, from the raw value in
 * the settings to the text a translate call returns. Each test that needs settings builds its own
 * Fixture, so no stored choice leaks into the next, while translations and the string locale are
 * process-wide and are read through static calls. Qt Test runs a slot once per row of the slot
 * with the same name plus "_data", and QFETCH picks up the columns by name.
 */
#include "Localization/LocalizationController.h"
#include "Core/SettingsStore.h"
#include "support/BuildTree.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using namespace Qt::StringLiterals;

namespace
{
// Asks the application rather than a controller, so the answer depends on which translators are
// installed at the moment of the call. With none that knows the key, Qt returns "Settings" itself.
QString settingsText()
{
    return QCoreApplication::translate("Nolvar", "Settings");
}
}

class LocalizationTest : public QObject
{
    Q_OBJECT

private:
    // The order of the members matters: settings builds its path from folder, so folder must be
    // constructed first, and it is destroyed last, once the store on top of it is gone.
    struct Fixture {
        QTemporaryDir folder;
        SettingsStore settings{folder.filePath(u"nolvar.conf"_s)};

        // The system languages are passed in, so results don't depend on the machine running the
        // test.
        std::unique_ptr<LocalizationController> controller(const QStringList &systemLanguages = {u"en-US"_s})
        {
            return std::make_unique<LocalizationController>(settings, systemLanguages, BuildTree::path(NOLVAR_TEST_TRANSLATIONS));
        }
    };

private Q_SLOTS:
    void theFourteenLanguagesInPickerOrder()
    {
        QStringList raw;
        for (const InterfaceLanguage &language : InterfaceLanguage::allCases())
            raw << language.rawValue();
        // The list comparison is sensitive to order, so moving, adding or dropping a language
        // fails here.
        QCOMPARE(raw, (QStringList{u"en"_s, u"ru"_s, u"uk"_s, u"de"_s, u"fr"_s, u"es"_s, u"pt"_s, u"it"_s, u"nl"_s,
                                   u"pl"_s, u"tr"_s, u"ja"_s, u"ko"_s, u"zh"_s}));
        QCOMPARE(InterfaceLanguage(InterfaceLanguage::Ukrainian).nativeName(), u"Українська"_s);
        // Chinese is stored as "zh" but localized as "zh-Hans"; the tests below keep the two
        // apart.
        QCOMPARE(InterfaceLanguage(InterfaceLanguage::Chinese).localizationCode(), u"zh-Hans"_s);
    }

    void storedChoice_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("expected");
        // An invalid QVariant means the key is never written. An empty expected text stands for no
        // choice.
        QTest::newRow("absent") << QVariant() << QString();
        QTest::newRow("known") << QVariant(u"de"_s) << u"de"_s;
        QTest::newRow("unknown") << QVariant(u"xx"_s) << QString();
        // This variant is valid though its text is empty, so the key is written, unlike in the
        // "absent" row.
        QTest::newRow("empty") << QVariant(QString()) << QString();
        QTest::newRow("other case") << QVariant(u"DE"_s) << QString();
        QTest::newRow("identifier, not raw value") << QVariant(u"zh-Hans"_s) << QString();
    }
    void storedChoice()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, expected);
        Fixture f;
        if (stored.isValid())
            f.settings.setValue(u"nolvar.interfaceLanguage"_s, stored);
        const auto current = InterfaceLanguage::current(f.settings);
        QCOMPARE(current ? current->rawValue() : QString(), expected);
    }

    void localizationIdentifier_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("systemLanguages");
        QTest::addColumn<QString>("identifier");
        // An explicit choice wins: the German system language is ignored.
        QTest::newRow("chinese") << u"zh"_s << QStringList{u"de-DE"_s} << u"zh-Hans"_s;
        QTest::newRow("portuguese") << u"pt"_s << QStringList{} << u"pt"_s;
        // Swedish is skipped, then de-AT matches "de" without its region and wins over the later
        // "fr".
        QTest::newRow("system: first shipped language") << QString() << QStringList{u"sv-SE"_s, u"de-AT"_s, u"fr"_s} << u"de"_s;
        QTest::newRow("system: brazilian portuguese") << QString() << QStringList{u"pt-BR"_s} << u"pt"_s;
        QTest::newRow("system: simplified chinese") << QString() << QStringList{u"zh-CN"_s} << u"zh-Hans"_s;
        // Sharing the language "zh" is not enough: the Traditional script is passed over and the
        // next entry, ja-JP, decides.
        QTest::newRow("system: traditional chinese is not shipped") << QString() << QStringList{u"zh-Hant-TW"_s, u"ja-JP"_s} << u"ja"_s;
        QTest::newRow("system: nothing shipped") << QString() << QStringList{u"sv-SE"_s, u"fi"_s} << u"en"_s;
        QTest::newRow("system: empty list") << QString() << QStringList{} << u"en"_s;
    }
    void localizationIdentifier()
    {
        QFETCH(QString, choice);
        QFETCH(QStringList, systemLanguages);
        QFETCH(QString, identifier);
        QCOMPARE(LocalizationController::localizationIdentifier(InterfaceLanguage::fromRawValue(choice), systemLanguages), identifier);
    }

    void creationPublishesTheStoredChoiceToEveryThread()
    {
        Fixture f;
        f.settings.setValue(u"nolvar.interfaceLanguage"_s, u"ru"_s);
        // The system language differs from the stored one, so getting "ru" proves that the stored
        // choice was used.
        auto controller = f.controller({u"de-DE"_s});
        QCOMPARE(controller->localeIdentifier(), u"ru"_s);
        QCOMPARE(controller->locale().language(), QLocale::Russian);

        QLocale seenElsewhere;
        std::thread reader([&] { seenElsewhere = LocalizationController::stringLocale(); });
        // Joining before the comparison makes the other thread's write to seenElsewhere complete
        // and visible here.
        reader.join();
        QCOMPARE(seenElsewhere.language(), QLocale::Russian);
    }

    void selectingSwitchesAtOnceAndClearsTheOverride()
    {
        Fixture f;
        auto controller = f.controller({u"fr-CA"_s});
        QCOMPARE(controller->localeIdentifier(), u"fr"_s);
        QSignalSpy changed(controller.get(), &LocalizationController::localeChanged);

        // Planted after the controller exists, so its absence below must come from select() and
        // not from construction.
        f.settings.setValue(u"AppleLanguages"_s, QStringList{u"ko"_s});
        controller->select(InterfaceLanguage::Chinese);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(controller->localeIdentifier(), u"zh-Hans"_s);
        QCOMPARE(LocalizationController::stringLocale().script(), QLocale::SimplifiedChineseScript);
        QCOMPARE(f.settings.string(u"nolvar.interfaceLanguage"_s), u"zh"_s);
        QCOMPARE(controller->selectedLanguage(), u"zh"_s);
        QVERIFY(!f.settings.contains(u"AppleLanguages"_s));

        f.settings.setValue(u"AppleLanguages"_s, QStringList{u"ko"_s});
        // An empty choice removes the stored key instead of storing an empty text, and the
        // controller returns to the system list, where fr-CA gives "fr".
        controller->selectLanguage(QString());
        QCOMPARE(changed.count(), 2);
        QVERIFY(!f.settings.contains(u"nolvar.interfaceLanguage"_s));
        QVERIFY(!f.settings.contains(u"AppleLanguages"_s));
        QCOMPARE(controller->localeIdentifier(), u"fr"_s);
        QCOMPARE(controller->selectedLanguage(), QString());
    }

    // Texts are looked up with their English text as key; a language without translations
    // shows the English text rather than nothing.
    void textsFollowTheSelectedLanguage_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("text");
        QTest::newRow("german") << u"de"_s << u"Einstellungen"_s;
        QTest::newRow("chinese") << u"zh"_s << u"设置"_s;
        QTest::newRow("english") << u"en"_s << u"Settings"_s;
        QTest::newRow("not translated yet") << u"it"_s << u"Settings"_s;
    }
    void textsFollowTheSelectedLanguage()
    {
        QFETCH(QString, choice);
        QFETCH(QString, text);
        Fixture f;
        auto controller = f.controller();
        // Starting from German makes the rows that expect "Settings" meaningful: they pass only if
        // the German text has stopped being used.
        controller->select(InterfaceLanguage::German);
        QCOMPARE(settingsText(), u"Einstellungen"_s);
        controller->selectLanguage(choice);
        QCOMPARE(settingsText(), text);
        // Destroying the controller must also take its translations out of the application, which
        // outlives it.
        controller.reset();
        QCOMPARE(settingsText(), u"Settings"_s);
    }

    // A count takes the form its language needs, English's singular included: the English texts
    // are written in the plural, and only the English catalogue knows the singular.
    void countsTakeTheirLanguagesForm_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("english, one") << u"en"_s << 1 << u"1 snippet"_s;
        QTest::newRow("english, two") << u"en"_s << 2 << u"2 snippets"_s;
        QTest::newRow("english, none") << u"en"_s << 0 << u"0 snippets"_s;
        // With no choice, the fixture's en-US applies. The singular shows that the English
        // catalogue is loaded in this case too, as the key alone would give "1 snippets".
        QTest::newRow("following an english system") << QString() << 1 << u"1 snippet"_s;
        QTest::newRow("russian, one") << u"ru"_s << 1 << u"1 \u0441\u043d\u0438\u043f\u043f\u0435\u0442"_s;
        QTest::newRow("russian, two") << u"ru"_s << 2 << u"2 \u0441\u043d\u0438\u043f\u043f\u0435\u0442\u0430"_s;
        QTest::newRow("russian, five") << u"ru"_s << 5 << u"5 \u0441\u043d\u0438\u043f\u043f\u0435\u0442\u043e\u0432"_s;
        // Russian picks the form by the last digits: 21 ends in 1 but not in 11, so it takes the
        // same form as 1, while 2 and 5 each take another.
        QTest::newRow("russian, twenty-one") << u"ru"_s << 21 << u"21 \u0441\u043d\u0438\u043f\u043f\u0435\u0442"_s;
        // A language without the count translated yet falls back to English, singular included.
        QTest::newRow("not translated yet") << u"it"_s << 1 << u"1 snippet"_s;
    }
    void countsTakeTheirLanguagesForm()
    {
        QFETCH(QString, choice);
        QFETCH(int, count);
        QFETCH(QString, text);
        Fixture f;
        auto controller = f.controller();
        controller->selectLanguage(choice);
        // The count does two jobs here: it selects the plural form and replaces %n in the result.
        QCOMPARE(QCoreApplication::translate("Nolvar", "%n snippets", nullptr, count), text);
    }
};

QTEST_GUILESS_MAIN(LocalizationTest)
#include "tst_localization.moc"
