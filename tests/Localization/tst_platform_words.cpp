// No text on screen names a facility, key, pane or device of another operating system, nor a pane
// of the settings this build does not have.
#include "Companion/Settings/SettingsPane.h"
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
    {R"((?i)pasteboard)", "clipboard"},
    {R"((?i)Input Monitoring)", "keyboard access"},
    {R"(\bSiri\b)", "the desktop's voice assistant"},
};

// Shown in English as they are: the bug report's findings and the drop reasons it quotes.
const char *const untranslatedOnScreen[] = {
    "Voice/Diagnostics/BugReportDiagnostics.cpp",
    "Voice/Roads/Continuous/OwnerVoiceDecision.cpp",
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

// A place in the settings a text sends the user to: the first step of "Settings → Voice → …" (or
// "->"), or the name before "pane" or "panel" ("the Activation pane"). The desktop's own settings
// ("the sound settings → Input") are written in lower case and not read.
const QRegularExpression paneReference(
    uR"(\bSettings\s*(?:→|->)\s*([^→.,;:()\-]+)|\b([A-Z][\w]*(?: (?:&|[A-Z][\w]*))*) (?:pane|panel)\b)"_s);

const QRegularExpression sentenceOpening(uR"(^(?:This|That|The|Each|Every|A|An)\b\s*)"_s);

// The panes a text may send the user to: those with a row in the settings sidebar.
QStringList sidebarPanes()
{
    QStringList labels;
    for (const SettingsPane pane : SettingsPanes::userVisible())
        labels << SettingsPanes::label(pane);
    return labels;
}

// Each text that names a pane the sidebar does not offer, with the pane it names.
QList<TranslatableTexts::Text> unknownPanes(const QList<TranslatableTexts::Text> &texts)
{
    const QStringList panes = sidebarPanes();
    QList<TranslatableTexts::Text> found;
    for (const auto &text : texts) {
        for (auto it = paneReference.globalMatch(text.text); it.hasNext();) {
            const auto match = it.next();
            QString named = (match.hasCaptured(1) ? match.captured(1) : match.captured(2)).trimmed();
            // "This pane", "The Voice pane": the word that opens a sentence is no name.
            named.remove(sentenceOpening);
            if (!named.isEmpty() && !panes.contains(named))
                found << TranslatableTexts::Text{
                    text.file, text.line,
                    text.text + u"  (no pane \"%1\"; the sidebar has: %2)"_s.arg(named, panes.join(u", "_s))};
        }
    }
    return found;
}

// Whether nothing was found; each finding is named on a line of its own, as a failure message
// would be cut short.
bool noneFound(const QList<TranslatableTexts::Text> &found)
{
    for (const auto &text : found)
        qWarning().noquote() << u"%1:%2: %3"_s.arg(text.file).arg(text.line).arg(text.text);
    return found.isEmpty();
}

// Whether none of the texts holds such a word.
bool saysWhatLinuxHas(const QList<TranslatableTexts::Text> &texts)
{
    return noneFound(findings(texts));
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
        QTest::newRow("the clipboard's other name") << u"Copied to the pasteboard"_s << true;
        QTest::newRow("the keyboard permission's other name") << u"Grant Input Monitoring"_s << true;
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

    void catchesPanesTheSidebarDoesNotHave_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unknown");
        QTest::newRow("a pane and its section") << u"Re-enroll in Settings → Voice → Voice profile"_s << QString();
        QTest::newRow("a pane of two words") << u"Adjustable later in Settings → Voice Lab."_s << QString();
        QTest::newRow("a pane the sidebar lacks")
            << u"Adjustable later in Settings → Experimental."_s << u"Experimental"_s;
        QTest::newRow("written with ->") << u"Global follows Settings -> Experimental -> Mode;"_s << u"Experimental"_s;
        QTest::newRow("a panel named") << u"Set up in Mic panel."_s << u"Mic"_s;
        QTest::newRow("a pane named") << u"switch it in the Activation pane"_s << QString();
        QTest::newRow("a pane left out of the sidebar") << u"See the Health pane"_s << u"Health"_s;
        QTest::newRow("the desktop's settings") << u"check your desktop's sound settings → Input."_s << QString();
        QTest::newRow("a panel that is no pane") << u"Drag the panel to move it"_s << QString();
        QTest::newRow("a sentence about this pane") << u"This pane is on its way."_s << QString();
        QTest::newRow("the pane of a sentence") << u"The Polish pane sets the tone."_s << QString();
    }

    void catchesPanesTheSidebarDoesNotHave()
    {
        QFETCH(QString, text);
        QFETCH(QString, unknown);
        const auto found = unknownPanes({{u"x.qml"_s, 1, text}});
        QCOMPARE(found.size(), unknown.isEmpty() ? 0 : 1);
        if (!unknown.isEmpty())
            QVERIFY2(found.first().text.contains(u"no pane \"%1\""_s.arg(unknown)), qPrintable(found.first().text));
    }

    // The catalogues still hold a text until it is next brought up to date, so the sources alone are read.
    void everyPaneATextNamesIsInTheSidebar()
    {
        QVERIFY(noneFound(unknownPanes(TranslatableTexts::underFolders({BuildTree::path(NOLVAR_SOURCE_FOLDER)}))));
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
