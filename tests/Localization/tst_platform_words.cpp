// No text on screen names a facility, key, pane or device of another operating system.
#include "Localization/TranslatableTexts.h"
#include "support/BuildTree.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
struct Word {
    const char *pattern;
    const char *linuxWords;
};

// Each with what the text says instead. Only texts handed to translation are read: wire names,
// stored keys, event names and journal messages keep the other platform's names and are never
// looked at, and neither is the key parser's "⌘" of sequences written for the other desktop.
const Word otherPlatformWords[] = {
    {R"(Dynamic Island)", "the island"},
    {R"((?i)\btrackpad)", "touchpad or pointer"},
    {R"(⌘|⌃|(?i)\bcmd\b|\bcommand key\b)", "Ctrl"},
    {R"(⌥|(?i)\boption key\b)", "Alt"},
    {R"(\bMac\b|(?i)\bmacOS\b)", "this computer"},
    {R"(\bFinder\b)", "the file manager"},
    {R"(System Settings|System Preferences)", "the desktop's settings"},
    {R"((?i)SoundAnalysis)", "the sound classifier"},
    {R"((?i)CoreSpeech)", "the speech recogniser"},
    {R"((?i)AirPods)", "Bluetooth headset"},
    {R"((?i)\bmenu bar\b)", "the tray"},
    {R"(\bDock\b)", "the panel"},
    {R"((?i)traffic.light)", "the window's own title bar"},
    {R"((?i)Sign in with Apple)", "Continue with Apple, in the browser"},
};

// Shown in English as they are: the bug report's findings and the drop reasons it quotes.
const char *const untranslatedOnScreen[] = {
    "Voice/Diagnostics/BugReportDiagnostics.cpp",
    "Voice/Continuous/OwnerVoiceDecision.cpp",
};

// The other platform's window buttons, red, yellow and green, in any of their common shades.
const QRegularExpression trafficLightColours(
    uR"((?i)(FF5F57|FF6057|FF605C).{0,40}(FEBC2E|FFBD2E|FFBD44).{0,40}(28C840|27C93F|00CA4E))"_s,
    QRegularExpression::DotMatchesEverythingOption);

QList<TranslatableTexts::Text> findings(const QList<TranslatableTexts::Text> &texts)
{
    QList<TranslatableTexts::Text> found;
    for (const Word &word : otherPlatformWords) {
        const QRegularExpression pattern(QString::fromUtf8(word.pattern));
        for (const auto &text : texts) {
            if (text.text.contains(pattern))
                found << TranslatableTexts::Text{text.file, text.line,
                                                 text.text + u"  (say: "_s + QString::fromUtf8(word.linuxWords) + u')'};
        }
    }
    return found;
}

// Whether none of the texts holds such a word; each one that does is named on a line of its own,
// as a failure message would be cut short.
bool saysWhatLinuxHas(const QList<TranslatableTexts::Text> &texts)
{
    const auto found = findings(texts);
    for (const auto &text : found)
        qWarning().noquote() << u"%1:%2: %3"_s.arg(text.file).arg(text.line).arg(text.text);
    return found.isEmpty();
}
}

class PlatformWordsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsEveryFormOfTranslatableText_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("C++ tr, pieces joined") << u"label = tr(\"Open the \"\n   \"island\");"_s
                                               << QStringList{u"Open the island"_s};
        QTest::newRow("QML qsTr, added pieces") << u"text: qsTr('Tap ' + \"here\")"_s << QStringList{u"Tap here"_s};
        QTest::newRow("translate skips its context") << u"QCoreApplication::translate(\"Trackpad\", \"Hold it\")"_s
                                                     << QStringList{u"Hold it"_s};
        QTest::newRow("no-op marker") << u"{QT_TRANSLATE_NOOP(\"Ctx\", \"Later\"), QT_TR_NOOP(\"Sooner\")}"_s
                                      << QStringList{u"Later"_s, u"Sooner"_s};
        QTest::newRow("a wrapper of translate")
            << u"QString islandText(const char *e) { return QCoreApplication::translate(\"I\", e); }\n"
               u"auto a = islandText(\"Paste failed\");"_s
            << QStringList{u"Paste failed"_s};
        QTest::newRow("arguments after the text") << u"tr(\"%n word(s)\", \"count\", n).arg(u\"x\"_s)"_s
                                                  << QStringList{u"%n word(s)"_s};
        QTest::newRow("not a translation call") << u"m.translate(4, 2); attr(\"x\"); u\"Dynamic Island\"_s;"_s
                                                << QStringList{};
        QTest::newRow("a catalogue's both sides")
            << u"<TS><context><name>C</name><message><source>Island</source>"
               u"<translation>Insel</translation></message></context></TS>"_s
            << QStringList{u"Island"_s, u"Insel"_s};
    }

    void readsEveryFormOfTranslatableText()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, texts);
        const bool catalogue = source.startsWith(u"<TS>");
        const auto found = catalogue ? TranslatableTexts::fromCatalogue(u"x.ts"_s, source)
                                     : TranslatableTexts::fromSource(u"x.cpp"_s, source,
                                                                     TranslatableTexts::wrapperNames(source));
        QStringList read;
        for (const auto &text : found)
            read << text.text;
        QCOMPARE(read, texts);
    }

    void catchesTheOtherPlatformsWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("caught");
        QTest::newRow("the island's old name") << u"Finish in Dynamic Island"_s << true;
        QTest::newRow("trackpad, any case") << u"keyboard or trackpad shortcut"_s << true;
        QTest::newRow("the command glyph") << u"Press ⌘V"_s << true;
        QTest::newRow("the control glyph") << u"⌃3"_s << true;
        QTest::newRow("a key sequence written for the Mac") << u"cmd+shift+5, space"_s << true;
        QTest::newRow("the computer's old name") << u"mic↔Mac-output correlation"_s << true;
        QTest::newRow("machine is fine") << u"Nolvar machine"_s << false;
        QTest::newRow("the island") << u"Finish in the island"_s << false;
        QTest::newRow("Continue with Apple") << u"Continue with Apple"_s << false;
        QTest::newRow("Linux's own settings") << u"open the system settings"_s << false;
    }

    void catchesTheOtherPlatformsWords()
    {
        QFETCH(QString, text);
        QFETCH(bool, caught);
        QCOMPARE(findings({{u"x.cpp"_s, 1, text}}).isEmpty(), !caught);
    }

    void everyTextOnScreenSaysWhatLinuxHas()
    {
        const QList<TranslatableTexts::Text> texts = TranslatableTexts::underFolders(
            {BuildTree::path(NOLVAR_SOURCE_FOLDER), BuildTree::path(NOLVAR_CATALOGUE_FOLDER)});
        QVERIFY2(texts.size() > 1000, qPrintable(u"only %1 texts read"_s.arg(texts.size())));
        QVERIFY(saysWhatLinuxHas(texts));
    }

    void theBugReportSaysWhatLinuxHas()
    {
        QList<TranslatableTexts::Text> texts;
        for (const char *name : untranslatedOnScreen) {
            QFile file(QDir(BuildTree::path(NOLVAR_SOURCE_FOLDER)).filePath(QString::fromUtf8(name)));
            QVERIFY2(file.open(QIODevice::ReadOnly), name);
            texts << TranslatableTexts::proseLiterals(QString::fromUtf8(name), QString::fromUtf8(file.readAll()));
        }
        QVERIFY(texts.size() > 20);
        QVERIFY(saysWhatLinuxHas(texts));
    }

    void noViewDrawsTheOtherPlatformsWindowButtons()
    {
        QDirIterator it(BuildTree::path(NOLVAR_SOURCE_FOLDER), {u"*.qml"_s, u"*.cpp"_s}, QDir::Files,
                        QDirIterator::Subdirectories);
        QStringList drawing;
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readAll()).contains(trafficLightColours))
                drawing << file.fileName();
        }
        QVERIFY2(drawing.isEmpty(), qPrintable(drawing.join(u", "_s)));
    }
};

QTEST_GUILESS_MAIN(PlatformWordsTest)
#include "tst_platform_words.moc"
