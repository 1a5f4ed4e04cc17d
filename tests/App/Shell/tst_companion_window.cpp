#include "App/Shell/CompanionWindow.h"
#include "Core/SettingsStore.h"
#include "Localization/LocalizationController.h"

#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The companion window over the catalogues the application ships (compiled under :/i18n).
class TestCompanionWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void retranslatesInPlaceWhenTheLanguageChanges()
    {
        SettingsStore settings(m_dir.filePath(u"settings.conf"_s));
        LocalizationController localization(settings, {u"en-US"_s}, u":/i18n"_s);
        CompanionWindow companion(localization);

        QQuickWindow *window = companion.window();
        QVERIFY(window);
        QCOMPARE(window->objectName(), QString::fromLatin1(CompanionWindow::identifier));
        auto *tagline = window->findChild<QObject *>(u"tagline"_s);
        QVERIFY(tagline);
        const QString english = tagline->property("text").toString();
        QVERIFY(english.startsWith(u"Hold your hotkey"_s));
        window->setWidth(900);

        localization.selectLanguage(u"de"_s);
        QCOMPARE(tagline->property("text").toString().left(30), u"Halte deine Tastenkombination "_s);
        // The same window and its state: retranslated, not rebuilt.
        QCOMPARE(companion.window(), window);
        QCOMPARE(window->findChild<QObject *>(u"tagline"_s), tagline);
        QCOMPARE(window->width(), 900);

        // A language without a catalogue falls back to the English texts.
        localization.selectLanguage(u"ko"_s);
        QCOMPARE(tagline->property("text").toString(), english);
    }
};

QTEST_MAIN(TestCompanionWindow)
#include "tst_companion_window.moc"
