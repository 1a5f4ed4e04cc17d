// Every interface catalogue is finished, keeps each text's placeholders and markup, has every plural
// form its language needs, and holds exactly the texts the sources hold (English's: the counts).
#include "TranslatableTexts.h"
#include "support/BuildTree.h"
#include "support/TranslationCatalogue.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// English's catalogue holds the singular and plural forms of the counts alone.
const QStringList languages{u"en"_s, u"ru"_s, u"uk"_s, u"de"_s, u"fr"_s, u"es"_s, u"pt"_s,
                            u"it"_s, u"nl"_s, u"pl"_s, u"tr"_s, u"ja"_s, u"ko"_s, u"zh_Hans"_s};

using TranslationCatalogue::Catalogue;
using TranslationCatalogue::Message;

// Qt's plural rules: how many forms a numerus translation of each language holds.
int pluralForms(const QString &language)
{
    // findings() tests for equality with this number, so a form too many is a finding just as a
    // form too few is: a Russian message with two forms reports "2 plural forms, the language
    // needs 3".
    if (language == u"ru"_s || language == u"uk"_s || language == u"pl"_s)
        return 3;
    if (language == u"tr"_s || language == u"ja"_s || language == u"ko"_s || language == u"zh_Hans"_s)
        return 1;
    // Whatever is not listed above lands here, so a language added to `languages` is held to two
    // forms until it gets a branch of its own.
    return 2;
}

// The arguments a text takes, as a sorted list: %1 and %L1 are the same argument.
QStringList placeholders(const QString &text)
{
    // The optional L stays outside the group, so "%L1" and "%1" both yield "%1". Up to two digits
    // are taken greedily: "%10" is argument 10, not argument 1 followed by a zero.
    static const QRegularExpression argument(u"%L?(n|\\d{1,2})"_s);
    QStringList found;
    for (auto it = argument.globalMatch(text); it.hasNext();)
        found << u'%' + it.next().captured(1);
    // Sorting lets a translation reorder its arguments while repeats still count: "%1 of %2" and
    // "%2: %1" both give %1, %2, but "%1 %1" differs from "%1".
    std::sort(found.begin(), found.end());
    return found;
}

// The rich-text tags a text holds, opening and closing, as a sorted list.
QStringList markup(const QString &text)
{
    // The group keeps the name and a leading slash and drops attributes: <a href="x"> gives "a"
    // and </a> gives "/a". A letter must follow the bracket or slash, so "a < b" holds no tag.
    static const QRegularExpression tag(u"<(/?[A-Za-z][A-Za-z0-9]*)[^<>]*>"_s);
    QStringList found;
    for (auto it = tag.globalMatch(text); it.hasNext();)
        found << it.next().captured(1).toLower();
    // As with the placeholders, the order is lost and the number of each tag is kept, so a
    // translation may move its bold word but not lose or double it.
    std::sort(found.begin(), found.end());
    return found;
}

// What a text shows as prose: a straight mark inside <code> is the syntax it shows.
QString outsideCode(const QString &text)
{
    // The lazy match stops at the nearest closing tag. A greedy one would run from the first
    // <code> to the last </code> and hide the prose between two code spans from the checks.
    static const QRegularExpression code(u"<code>.*?</code>"_s);
    QString shown = text;
    shown.remove(code);
    return shown;
}

// A straight quotation mark shown as one: the texts quote with their language's own marks. One
// between letters is an apostrophe.
bool quotesStraight(const QString &text)
{
    // The opening mark must not follow a word character, nor the closing one precede one. So
    // 'send' matches, while the marks in "Di' «%1»" and "L'app" do not. The Unicode option makes
    // \w cover accented and Cyrillic letters, which would otherwise count as gaps between words.
    static const QRegularExpression singleQuoted(u"(?<!\\w)'[^'\\s][^']*'(?!\\w)"_s,
                                                 QRegularExpression::UseUnicodePropertiesOption);
    const QString shown = outsideCode(text);
    // One double mark is enough, whereas single marks need a matching pair, since a lone one may
    // be an apostrophe.
    return shown.contains(u'"') || singleQuoted.match(shown).hasMatch();
}

// English writes its apostrophes as it writes its quotation marks, typographically (’); other
// languages' catalogues keep what their translators chose.
bool apostropheStraight(const QString &text)
{
    // Here a lone mark is enough, so "Your apps' settings" is caught although quotesStraight()
    // lets it pass.
    return outsideCode(text).contains(u'\'');
}

// German speaks to the user as "du" throughout. A capitalised "Sie" or "Ihr" reads as the formal
// address even where it means "they" or "its", so the catalogue words those sentences otherwise.
bool addressesFormally(const QString &language, const QString &text)
{
    // The match is case-sensitive and bound to whole words: "sie sind vergeben" passes, and so
    // does "Siehe".
    static const QRegularExpression formal(u"\\b(Sie|Ihnen|Ihr|Ihre|Ihren|Ihrem|Ihrer|Ihres)\\b"_s,
                                           QRegularExpression::UseUnicodePropertiesOption);
    return language == u"de"_s && formal.match(text).hasMatch();
}

// Gives one line per fault in the catalogue's order; an empty list means the catalogue is
// finished. The fixture rows compare these lines word for word, so a change of wording here must
// be made there too.
QStringList findings(const QString &language, const Catalogue &catalogue)
{
    QStringList found;
    // A reading error is returned alone and no message is judged. everyCatalogueIsFinished()
    // counts on this to report a catalogue that could not be read.
    if (!catalogue.error.isEmpty())
        return {catalogue.error};
    for (const Message &message : catalogue.messages) {
        const auto problem = [&](const QString &what) { found << message.key() + u": "_s + what; };
        // The message is left after this one finding. An unfinished one often has an empty
        // translation as well, which the checks below would report a second time.
        if (message.type == u"unfinished"_s || message.type == u"vanished"_s || message.type == u"obsolete"_s) {
            problem(message.type);
            continue;
        }
        // A wrong number of forms does not end the checks: the forms that are there are still
        // judged one by one.
        if (message.numerus && message.forms.size() != pluralForms(language))
            problem(u"%1 plural forms, the language needs %2"_s.arg(message.forms.size()).arg(pluralForms(language)));
        for (const QString &form : message.forms) {
            // Trimming makes a form of blanks count as empty. Going on to the next form keeps an
            // empty translation of "Open %1" from also being reported for its lost placeholder.
            if (form.trimmed().isEmpty()) {
                problem(u"an empty translation"_s);
                continue;
            }
            // Each plural form is held to the source by itself, so one form without %n is found
            // even when its neighbours have it. The two-argument arg() fills both places in one
            // pass; chained calls would take the "%1" inside an inserted text for a place to fill.
            if (placeholders(form) != placeholders(message.source))
                problem(u"placeholders %1 in \"%2\""_s.arg(placeholders(form).join(u' '), form));
            if (markup(form) != markup(message.source))
                problem(u"markup %1 in \"%2\""_s.arg(markup(form).join(u' '), form));
            if (quotesStraight(form))
                problem(u"straight quotation marks in \"%1\""_s.arg(form));
            // Only English is held to this: the apostrophe in an Italian "L'app" is left to the
            // translator.
            if (language == u"en"_s && apostropheStraight(form))
                problem(u"a straight apostrophe in \"%1\""_s.arg(form));
            if (addressesFormally(language, form))
                problem(u"the formal address in \"%1\""_s.arg(form));
        }
    }
    return found;
}

QStringList keys(const Catalogue &catalogue)
{
    QStringList found;
    for (const Message &message : catalogue.messages)
        found << message.key();
    // differences() searches these lists by binary search, which gives wrong answers on an
    // unsorted list.
    std::sort(found.begin(), found.end());
    return found;
}

// The texts one catalogue has that the other has not, each marked with the side it is on.
QStringList differences(const Catalogue &committed, const Catalogue &updated)
{
    // Only the presence of a key is compared. A changed translation is no difference, nor is a
    // message that has none yet.
    const QStringList before = keys(committed);
    const QStringList after = keys(updated);
    QStringList found;
    for (const QString &key : after)
        if (!std::binary_search(before.begin(), before.end(), key))
            found << u"missing: "_s + key;
    for (const QString &key : before)
        if (!std::binary_search(after.begin(), after.end(), key))
            found << u"no source holds it: "_s + key;
    return found;
}

// The committed catalogues, or those of the folder NOLVAR_CATALOGUE_DIR names (to try a copy).
QString catalogueFolder()
{
    // The fallback is used only while the variable is unset; one set to an empty string gives an
    // empty folder name. The variable is read afresh at each call.
    return qEnvironmentVariable("NOLVAR_CATALOGUE_DIR", BuildTree::path(NOLVAR_CATALOGUE_FOLDER));
}

QString cataloguePath(const QString &folder, const QString &language)
{
    return QDir(folder).filePath(u"nolvar_%1.ts"_s.arg(language));
}

QString firstOf(const QStringList &found)
{
    // Keeps a failure message readable: of 20 findings the first 15 are shown, followed by "… and
    // 5 more".
    const qsizetype shown = 15;
    QString text = found.mid(0, shown).join(u'\n');
    if (found.size() > shown)
        text += u"\n… and %1 more"_s.arg(found.size() - shown);
    return text;
}

// A file's own translating wrapper names its context; the update script files the literals handed
// to it under the enclosing class or namespace instead. Where the two differ the catalogue holds a
// translation the running wrapper never finds, and the text stays English.
QStringList wrapperTextsFiledElsewhere(const QString &sourceFolder, const Catalogue &catalogue)
{
    // Context and source are joined by a line break so that two different pairs cannot run
    // together into the same entry, as "A" with "Bc" and "AB" with "c" would if simply joined.
    QSet<QString> filed;
    for (const Message &message : catalogue.messages)
        filed.insert(message.context + u'\n' + message.source);
    QStringList found;
    QDirIterator files(sourceFolder, {u"*.cpp"_s, u"*.h"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(file.readAll());
        for (const TranslatableTexts::Wrapper &wrapper : TranslatableTexts::wrappers(source)) {
            const QString &context = wrapper.context;
            // The context is empty when the wrapper passes something other than a literal as its
            // first argument; there is then no name to look the texts up under.
            if (context.isEmpty())
                continue;
            // Only calls handing the wrapper a literal: one handed a marked text carries its own context.
            const QRegularExpression call(uR"((?<![\w.:>])%1\s*\(\s*")"_s.arg(wrapper.name));
            // The pattern asks for a quote right after the parenthesis, so the wrapper's own
            // definition, where "const char" follows, is not taken for a call. The lookbehind
            // leaves out member calls, qualified calls and longer names with the same ending.
            for (auto use = call.globalMatch(source); use.hasNext();) {
                const auto at = use.next();
                // argumentTexts() must be given the position of the opening parenthesis. The match
                // ends past the quote, so the parenthesis is searched for from the start of the
                // name. The list has at least one entry, which makes first() valid.
                const QString text =
                    TranslatableTexts::argumentTexts(source, source.indexOf(u'(', at.capturedStart())).first();
                // Text and context go in with a single arg() call, so a "%1" within the text is
                // printed as it stands.
                if (!filed.contains(context + u'\n' + text))
                    found << u"%1:%2: \"%3\" is not filed under %4"_s.arg(file.fileName())
                                 .arg(TranslatableTexts::lineAt(source, at.capturedStart()))
                                 .arg(text, context);
            }
        }
    }
    return found;
}

// Wraps message elements into a whole catalogue with one context, which is why the expected
// findings begin with "Fixture | ".
QByteArray fixture(const QString &language, const QString &messages)
{
    // Both values are filled in by one arg() call. With two calls, the second would also replace
    // the placeholders inside the messages, such as the "%1" of "Open %1".
    return uR"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="%1" sourcelanguage="en">
<context>
    <name>Fixture</name>
%2
</context>
</TS>
)"_s.arg(language, messages)
        .toUtf8();
}
}

// Qt Test runs the private slots in the order they are declared and feeds each from the function
// of the same name ending in _data, where there is one. The rows with known faults therefore judge
// the checks before the real catalogues are put through them.
class CataloguesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The checks themselves, on small catalogues whose faults are known.
    void aFaultyTranslationIsFound_data()
    {
        // An empty `finding` means the row must pass without any fault; otherwise it is the one
        // finding expected.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("messages");
        QTest::addColumn<QString>("finding");

        const QString filled = uR"(<message><source>Open %1</source><translation>%1 öffnen</translation></message>
<message><source>Press &lt;b&gt;%1&lt;/b&gt; to start</source><translation>Drücke &lt;b&gt;%1&lt;/b&gt; zum Starten</translation></message>
<message><source>%1 of %2</source><translation>%2: %1</translation></message>)"_s;
        QTest::newRow("finished, arguments reordered") << u"de"_s << filled << QString();
        QTest::newRow("unfinished")
            << u"de"_s << u"<message><source>Quit</source><translation type=\"unfinished\"></translation></message>"_s
            << u"Fixture | Quit: unfinished"_s;
        QTest::newRow("empty though finished")
            << u"de"_s << u"<message><source>Quit</source><translation></translation></message>"_s
            << u"Fixture | Quit: an empty translation"_s;
        QTest::newRow("no longer in the sources")
            << u"de"_s
            << u"<message><source>Quit</source><translation type=\"vanished\">Beenden</translation></message>"_s
            << u"Fixture | Quit: vanished"_s;
        // The two blanks after "placeholders" are intended: the list between them is empty,
        // because the translation holds no argument.
        QTest::newRow("an argument dropped")
            << u"de"_s << u"<message><source>Open %1</source><translation>Öffnen</translation></message>"_s
            << u"Fixture | Open %1: placeholders  in \"Öffnen\""_s;
        QTest::newRow("an argument added")
            << u"fr"_s << u"<message><source>Open %1</source><translation>Ouvrir %1 %2</translation></message>"_s
            << u"Fixture | Open %1: placeholders %1 %2 in \"Ouvrir %1 %2\""_s;
        QTest::newRow("markup dropped")
            << u"de"_s
            << u"<message><source>Press &lt;b&gt;%1&lt;/b&gt;</source><translation>Drücke %1</translation></message>"_s
            << u"Fixture | Press <b>%1</b>: markup  in \"Drücke %1\""_s;
        // Both forms keep their %n, so the number of forms is the only finding.
        QTest::newRow("a Russian form missing")
            << u"ru"_s << uR"(<message numerus="yes"><source>%n snippets</source><translation>
<numerusform>%n сниппет</numerusform><numerusform>%n сниппета</numerusform></translation></message>)"_s
            << u"Fixture | %n snippets [plural]: 2 plural forms, the language needs 3"_s;
        QTest::newRow("a plural form without its count")
            << u"pl"_s << uR"(<message numerus="yes"><source>%n snippets</source><translation>
<numerusform>%n fragment</numerusform><numerusform>fragmenty</numerusform><numerusform>%n fragmentów</numerusform></translation></message>)"_s
            << u"Fixture | %n snippets [plural]: placeholders  in \"fragmenty\""_s;
        QTest::newRow("straight double quotes")
            << u"es"_s
            << u"<message><source>No matches for “%1”.</source><translation>Sin resultados para &quot;%1&quot;.</translation></message>"_s
            << u"Fixture | No matches for “%1”.: straight quotation marks in \"Sin resultados para \"%1\".\""_s;
        QTest::newRow("straight single quotes")
            << u"it"_s
            << u"<message><source>A word like “send”</source><translation>Una parola come &apos;send&apos;</translation></message>"_s
            << u"Fixture | A word like “send”: straight quotation marks in \"Una parola come 'send'\""_s;
        // findings() judges translations, not sources, so the straight apostrophe in the English
        // "Your apps' settings" does not matter here. The marks in the translations follow a
        // letter or stand inside <code>.
        QTest::newRow("apostrophes and the quotes code shows")
            << u"it"_s << uR"(<message><source>Say “%1”</source><translation>Di&apos; «%1»</translation></message>
<message><source>Cells in &lt;code&gt;"…"&lt;/code&gt; quotes</source><translation>Celle tra virgolette &lt;code&gt;"…"&lt;/code&gt;</translation></message>
<message><source>Your apps' settings</source><translation>L&apos;app di Nolvar e le apps&apos; impostazioni</translation></message>)"_s
            << QString();
        QTest::newRow("a straight apostrophe in an English form")
            << u"en"_s << uR"(<message numerus="yes"><source>%n things I’d like</source><translation>
<numerusform>%n thing I&apos;d like</numerusform><numerusform>%n things I’d like</numerusform></translation></message>)"_s
            << u"Fixture | %n things I’d like [plural]: a straight apostrophe in \"%n thing I'd like\""_s;
        QTest::newRow("German formal address")
            << u"de"_s
            << u"<message><source>Choose another name.</source><translation>Wählen Sie einen anderen Namen.</translation></message>"_s
            << u"Fixture | Choose another name.: the formal address in \"Wählen Sie einen anderen Namen.\""_s;
        QTest::newRow("German formal possessive in a plural form")
            << u"de"_s << uR"(<message numerus="yes"><source>%n rows left out</source><translation>
<numerusform>%n Zeile ausgelassen</numerusform><numerusform>%n Zeilen aus Ihrem Wörterbuch ausgelassen</numerusform></translation></message>)"_s
            << u"Fixture | %n rows left out [plural]: the formal address in \"%n Zeilen aus Ihrem Wörterbuch ausgelassen\""_s;
        QTest::newRow("German du")
            << u"de"_s
            << u"<message><source>Choose another name.</source><translation>Wähle einen anderen Namen; sie sind vergeben.</translation></message>"_s
            << QString();
        QTest::newRow("one form is all Japanese has")
            << u"ja"_s << uR"(<message numerus="yes"><source>%n snippets</source><translation>
<numerusform>%n 件のスニペット</numerusform></translation></message>)"_s
            << QString();
    }
    void aFaultyTranslationIsFound()
    {
        QFETCH(QString, language);
        QFETCH(QString, messages);
        QFETCH(QString, finding);
        const Catalogue catalogue = TranslationCatalogue::parse(fixture(language, messages));
        QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
        // Without this, a row expecting no finding would pass even if nothing had been read from
        // its fixture.
        QVERIFY(!catalogue.messages.isEmpty());
        const QStringList found = findings(language, catalogue);
        // The whole list is compared, so a fault reported twice or a second, unexpected finding
        // fails the row too.
        QCOMPARE(found, finding.isEmpty() ? QStringList() : QStringList{finding});
    }

    void everyCatalogueIsFinished_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyCatalogueIsFinished()
    {
        QFETCH(QString, language);
        const Catalogue catalogue = TranslationCatalogue::read(cataloguePath(catalogueFolder(), language));
        // A catalogue without messages has no faults to find and would pass. One with an error is
        // let through here so that findings() can report the error itself.
        QVERIFY2(!catalogue.messages.isEmpty() || !catalogue.error.isEmpty(), "the catalogue holds no text");
        const QStringList found = findings(language, catalogue);
        QVERIFY2(found.isEmpty(), qPrintable(u"%1 faults:\n"_s.arg(found.size()) + firstOf(found)));
    }

    // An English text's quotation marks and apostrophes, as the check judges them.
    void englishMarksAreJudged_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("straight");
        QTest::newRow("typographic quotes and apostrophe") << u"Say “send” when you’re done"_s << false;
        QTest::newRow("a straight apostrophe") << u"Couldn't reach Nolvar"_s << true;
        QTest::newRow("a straight apostrophe after a plural") << u"Your apps' settings"_s << true;
        QTest::newRow("straight double quotes") << u"Say \"send\""_s << true;
        QTest::newRow("straight single quotes") << u"Say 'send'"_s << true;
        QTest::newRow("the marks code shows") << u"Type <code>'%1'</code> or <code>\"…\"</code>"_s << false;
    }
    void englishMarksAreJudged()
    {
        QFETCH(QString, text);
        QFETCH(bool, straight);
        QCOMPARE(quotesStraight(text) || apostropheStraight(text), straight);
    }

    // The English texts are what a user reads where no catalogue words them otherwise.
    void englishTextsQuoteTypographically()
    {
        // The German catalogue stands in for the list of English texts, since English's own holds
        // the counts alone. What is judged below is the source, not the translation.
        const Catalogue german = TranslationCatalogue::read(cataloguePath(catalogueFolder(), u"de"_s));
        QVERIFY(!german.messages.isEmpty());
        QStringList found;
        for (const Message &message : german.messages) {
            if (quotesStraight(message.source) || apostropheStraight(message.source))
                found << message.key();
        }
        QVERIFY2(found.isEmpty(), qPrintable(u"straight quotation marks or apostrophes in:\n"_s + firstOf(found)));
    }

    // Every text a file hands to its own translating wrapper is found under the wrapper's context.
    void everyWrappersTextsAreFiledUnderItsContext()
    {
        const Catalogue german = TranslationCatalogue::read(cataloguePath(catalogueFolder(), u"de"_s));
        QVERIFY(!german.messages.isEmpty());
        const QStringList found = wrapperTextsFiledElsewhere(BuildTree::path(NOLVAR_SOURCE_FOLDER), german);
        QVERIFY2(found.isEmpty(), qPrintable(firstOf(found)));
    }

    // The update script, run over a copy, must find nothing to add or drop. The copy's German
    // catalogue is made stale first, so the same run shows the comparison sees both directions.
    void everyCatalogueHoldsTheSourcesTexts()
    {
        QTemporaryDir copy;
        QVERIFY(copy.isValid());
        QHash<QString, Catalogue> committed;
        for (const QString &language : languages) {
            const QString path = cataloguePath(catalogueFolder(), language);
            // The committed state is kept in memory before the script runs, and German is copied
            // before it is made stale, so the last comparison starts from unaltered catalogues.
            committed.insert(language, TranslationCatalogue::read(path));
            QVERIFY(QFile::copy(path, cataloguePath(copy.path(), language)));
        }

        const Catalogue german = committed.value(u"de"_s);
        QVERIFY(!german.messages.isEmpty());
        const Message dropped = german.messages.first();
        QFile stale(cataloguePath(copy.path(), u"de"_s));
        QVERIFY(stale.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(stale.readAll());
        stale.close();
        const QString invented = u"A text no source holds"_s;
        // The file holds its texts escaped, so the parsed source has to be escaped again to be
        // found: "<b>" is written there as "&lt;b&gt;".
        const QString firstSource = u"<source>%1</source>"_s.arg(dropped.source.toHtmlEscaped());
        // Replacing by position changes a single occurrence; another message with the same source
        // text keeps it.
        text.replace(text.indexOf(firstSource), firstSource.size(), u"<source>%1</source>"_s.arg(invented));
        // Truncating matters when the invented text is shorter than the one it replaces: the end
        // of the old content would otherwise remain after the new.
        QVERIFY(stale.open(QIODevice::WriteOnly | QIODevice::Truncate));
        stale.write(text.toUtf8());
        stale.close();
        // Read after close() has written the text out and before the script rewrites the file.
        const Catalogue staleGerman = TranslationCatalogue::read(stale.fileName());

        QProcess update;
        // The environment set on a process replaces the inherited one entirely. Starting from the
        // system's keeps PATH and the rest for the script, and this test's own environment stays
        // unchanged, so catalogueFolder() still names the committed catalogues.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"NOLVAR_CATALOGUE_DIR"_s, copy.path());
        update.setProcessEnvironment(environment);
        update.start(BuildTree::path(NOLVAR_UPDATE_SCRIPT), {});
        // The limit is in milliseconds, five minutes in all. A script that cannot be started fails
        // here as well, as waitForFinished() then returns false.
        QVERIFY2(update.waitForFinished(300'000), "the update script did not finish");
        // The exit code means nothing after a crash, so the way the process ended is checked with
        // it.
        QVERIFY2(update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0,
                 update.readAllStandardError().constData());

        const QStringList seen = differences(staleGerman,
                                             TranslationCatalogue::read(cataloguePath(copy.path(), u"de"_s)));
        QVERIFY2(seen.contains(u"missing: "_s + dropped.key()), qPrintable(firstOf(seen)));
        // Takes the context, comment and plural mark of the dropped message, because only its
        // source text was swapped in the file; the key is then the one the stale catalogue held.
        const Message inventedMessage{dropped.context, invented, dropped.comment, dropped.numerus, {}, {}};
        QVERIFY2(seen.contains(u"no source holds it: "_s + inventedMessage.key()), qPrintable(firstOf(seen)));

        QStringList found;
        for (const QString &language : languages) {
            // For German this also requires the run to have undone the staleness: the dropped text
            // is back and the invented one gone, compared with the committed catalogue.
            for (const QString &difference : differences(
                     committed.value(language), TranslationCatalogue::read(cataloguePath(copy.path(), language))))
                found << language + u": "_s + difference;
        }
        QVERIFY2(found.isEmpty(),
                 qPrintable(u"%1 texts out of date; run scripts/update-translations:\n"_s.arg(found.size())
                            + firstOf(found)));
    }
};

// Builds a QCoreApplication instead of a GUI one, so the test runs without a display.
QTEST_GUILESS_MAIN(CataloguesTest)
#include "tst_catalogues.moc"
