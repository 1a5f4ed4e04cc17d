// Microseconds per transcript matched against the whole wake-phrase vocabulary (every built-in
// language spoken, extra forms and per-application words set): the exact search every partial
// result gets, and the search over every phrase at every word that every fifth result gets.
#include "Core/SettingsStore.h"
#include "Voice/Shared/ContextSettings.h"
#include "Voice/Listening/WakeWord/WakeWordLexicon.h"
#include "Voice/Listening/WakeWord/WakeWordLexiconSearch.h"
#include "Voice/Shared/WakeWordSettings.h"
#include "Voice/Listening/WakeWord/WakeWordVocabulary.h"
#include "support/BenchFigures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{
constexpr int kPasses = 5;
constexpr int kRoundsPerPass = 20;

// Partial transcripts as a recogniser grows them, with and without a wake phrase.
const QStringList kTranscripts{
    u"hey"_s,
    u"hey nolvor"_s,
    u"hey nolvor write an email to"_s,
    u"hey nolvor write an email to Martha about the meeting tomorrow"_s,
    u"so I was thinking that we could move the release to next week"_s,
    u"so I was thinking that we could move the release to next week if the tests are not green"_s,
    u"okay Nolvar, open the notes"_s,
    u"нолвор, напиши письмо"_s,
    u"we should ask the team what they think about the novel approach"_s,
    u"komputer take a note"_s,
};

void report(const QString &name, double value, const QString &goal)
{
    const QJsonObject line{
        {u"name"_s, name}, {u"value"_s, qRound(value * 1000) / 1000.0}, {u"unit"_s, u"us"_s}, {u"goal"_s, goal}};
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
}

double microsecondsPerTranscript(const WakeWordLexicon &lexicon, WakeWordFuzzyMatchScope scope)
{
    const WakeWordFuzzyThresholds thresholds;
    // A check that the benchmark works needs every transcript searched once.
    const int passCount = BenchFigures::workload(kPasses, 1);
    const int rounds = BenchFigures::workload(kRoundsPerPass, 1);
    QList<double> passes;
    for (int pass = 0; pass < passCount; ++pass) {
        QElapsedTimer timer;
        timer.start();
        int found = 0;
        for (int round = 0; round < rounds; ++round) {
            for (const QString &transcript : kTranscripts)
                found += WakeWordLexiconSearch::findWakeWordMatch(lexicon, transcript, scope, 0, thresholds) ? 1 : 0;
        }
        passes.append(double(timer.nsecsElapsed()) / 1000.0 / double(rounds * kTranscripts.size()));
        if (found == 0)
            std::fprintf(stderr, "no transcript matched\n");
    }
    std::sort(passes.begin(), passes.end());
    return passes.at(passes.size() / 2);
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath(u"nolvar.conf"_s)};
    const QStringList languages = WakeWordVocabulary::languageWakeWords().keys();
    settings.set(ContextSettings::spokenLanguages,
                 QJsonDocument(QJsonArray::fromStringList(languages)).toJson(QJsonDocument::Compact));
    settings.set(WakeWordSettings::extendedBrandWakeWords, u"[\"my buddy\", \"hey buddy\"]"_s);
    WakeWordLexicon lexicon(settings, [] { return QStringList{u"en-US"_s}; });
    lexicon.setPerAppWakeWords({{u"slack"_s, {u"computer"_s}}, {u"org.gnome.TextEditor"_s, {u"scribe"_s}}});
    std::fprintf(stderr, "%lld phrases\n", static_cast<long long>(lexicon.currentWakeWords().size()));

    // Warm the caches and the compiled patterns, as a running detector has them.
    microsecondsPerTranscript(lexicon, WakeWordFuzzyMatchScope::allWakeWords);
    report(u"wake_word_match_exact"_s, microsecondsPerTranscript(lexicon, WakeWordFuzzyMatchScope::exactOnly),
           u"<= 200"_s);
    report(u"wake_word_match_all_words"_s, microsecondsPerTranscript(lexicon, WakeWordFuzzyMatchScope::allWakeWords),
           u"<= 5000"_s);
    return 0;
}
