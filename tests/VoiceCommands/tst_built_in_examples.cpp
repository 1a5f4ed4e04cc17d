// The commands page tells the user what to say for each built-in command. In every interface
// language, each example it shows, said as it stands (with a target after the four that take
// one), runs that row's own command through the router, found in its table with no classifier
// asked: an example the router does not act on teaches the user a phrase that fails.
#include "RouterWorld.h"

#include <QSet>
#include <QTest>
#include <QTranslator>

#include <algorithm>

using namespace Qt::StringLiterals;

using RouteKind = VoiceCommandRouter::RouteResult::Kind;

namespace
{
const QString firefox = u"Firefox"_s;
const QString backup = u"Backup"_s;

// What the user says in place of the ellipsis of an example that takes a target.
QString target(const QString &commandID)
{
    if (commandID == u"open_app"_s)
        return firefox;
    if (commandID == u"run_shortcut"_s)
        return backup;
    if (commandID == u"web_search"_s)
        return u"weather in Lisbon"_s;
    // A site without its dot: the router hears the words of an address, not its punctuation.
    if (commandID == u"open_url"_s)
        return u"wikipedia"_s;
    return {};
}

DesktopEntry firefoxEntry()
{
    DesktopEntry made;
    made.id = u"org.mozilla.firefox"_s;
    made.filePath = u"/apps/org.mozilla.firefox.desktop"_s;
    made.name = firefox;
    made.names = {firefox};
    made.isApplication = true;
    return made;
}

// The example each catalogue shows for each command, with the catalogues that show it.
struct Shown {
    QString commandID;
    QString example;
    QStringList languages;
};

QList<Shown> examplesShown()
{
    QList<Shown> shown;
    // English has no catalogue of these texts: the page shows the sources.
    for (const QString &language : {u"en"_s, u"ru"_s, u"uk"_s, u"de"_s, u"fr"_s, u"es"_s, u"pt"_s, u"it"_s, u"nl"_s,
                                    u"pl"_s, u"tr"_s, u"ja"_s, u"ko"_s, u"zh_Hans"_s}) {
        QTranslator catalogue;
        if (language != u"en"_s && !catalogue.load(u":/i18n/nolvar_%1.qm"_s.arg(language)))
            qFatal("no compiled catalogue for %s", qPrintable(language));
        QCoreApplication::installTranslator(&catalogue);
        for (const BuiltInVoiceCommand &row : VoiceCommandStore::builtInDisplay()) {
            const auto same = std::find_if(shown.begin(), shown.end(), [&row](const Shown &known) {
                return known.commandID == row.id && known.example == row.samplePhrase;
            });
            if (same != shown.end())
                same->languages << language;
            else
                shown.append({row.id, row.samplePhrase, {language}});
        }
        QCoreApplication::removeTranslator(&catalogue);
    }
    return shown;
}
}

class TestBuiltInExamples : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Said once for all the catalogues that show the same example: which command runs depends on
    // the words alone, never on the interface language.
    void everyExampleShownRunsItsOwnCommand()
    {
        QHash<QString, QString> titles;
        for (const BuiltInVoiceCommand &row : VoiceCommandStore::builtInDisplay())
            titles.insert(row.id, row.title);
        // The command that ran is told by its summary, its row's title: each must be its own.
        QCOMPARE(QSet<QString>(titles.cbegin(), titles.cend()).size(), 35);

        RouterWorld world;
        QVERIFY(world.backendStarted);
        world.entries = {firefoxEntry()};
        world.shortcutList = {{backup, u"backup-home"_s}};
        ScriptedAudioHardware::Device speakers(u"speakers"_s, u"Speakers"_s, 0, 48000, 0, 2);
        speakers.volume = 0.5f;
        world.audio.setDefaultOutput(world.audio.addDevice(speakers));
        // Both classifiers: the backend's and the device's language model.
        const auto classifications = [&world] { return world.classifications() + world.model.exchanges().size(); };

        const QList<Shown> shown = examplesShown();
        QStringList wrong;
        for (const Shown &example : shown) {
            QString said = example.example;
            const bool takesTarget = said.endsWith(u'…');
            if (takesTarget)
                said = said.chopped(1) + u' ' + target(example.commandID);
            // Past the window in which the router drops what sounds like the last command.
            world.clock.advance(VoiceCommandRouterService::duplicateWindowMs + 1);
            const qsizetype classifiedBefore = classifications();
            const auto probe = world.dispatch(said);
            const QString ran = probe->failed()                       ? u"(failed)"_s
                : probe->value()->kind == RouteKind::consumedWithText ? probe->value()->text
                                                                      : u"(nothing)"_s;
            const QString title = titles.value(example.commandID);
            const bool own = takesTarget ? ran.startsWith(title + u": "_s) : ran == title;
            if (!own || classifications() != classifiedBefore)
                wrong << u"%1 (%2): \"%3\" ran %4"_s.arg(example.commandID, example.languages.join(u", "_s), said, ran);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        // Each catalogue was read: the Russian one shows its own examples.
        QVERIFY(std::any_of(shown.cbegin(), shown.cend(),
                            [](const Shown &example) { return example.languages == QStringList{u"ru"_s}; }));
    }
};

QTEST_GUILESS_MAIN(TestBuiltInExamples)
#include "tst_built_in_examples.moc"
