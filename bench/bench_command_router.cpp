// Microseconds the voice-command router adds to a 20-word sentence that is no command, with 400
// installed applications listed once (the list is cached): a hotkey dictation without the
// assistant's name, and the local matching a wake-word session runs (name, body variants, the
// built-in table with its application check, the user's commands) before any classifier.
#include "VoiceCommands/RouterWorld.h"
#include "VoiceCommands/CommandTextMatching.h"
#include "support/BenchFigures.h"

#include <QElapsedTimer>
#include <QJsonDocument>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{
constexpr int kPasses = 5;
constexpr int kRounds = 200;
// Begins with "open", so the built-in table asks whether "the door when…" is an application.
const QString kSentence = u"open the door when you get home and then we can talk about the plan for the whole week"_s;

void report(const QString &name, double value, const QString &goal)
{
    const QJsonObject line{
        {u"name"_s, name}, {u"value"_s, qRound(value * 1000) / 1000.0}, {u"unit"_s, u"us"_s}, {u"goal"_s, goal}};
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
}

template <typename Work>
double microsecondsPerRound(Work work)
{
    // A check that the benchmark works needs a few rounds.
    const int passCount = BenchFigures::workload(kPasses, 1);
    const int rounds = BenchFigures::workload(kRounds, 3);
    QList<double> passes;
    for (int pass = 0; pass < passCount; ++pass) {
        QElapsedTimer timer;
        timer.start();
        for (int round = 0; round < rounds; ++round)
            work();
        passes.append(double(timer.nsecsElapsed()) / 1000.0 / rounds);
    }
    std::sort(passes.begin(), passes.end());
    return passes.at(passes.size() / 2);
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    RouterWorld world;
    for (int i = 0; i < 400; ++i) {
        DesktopEntry entry;
        entry.id = u"org.example.App%1"_s.arg(i);
        entry.name = u"Application %1"_s.arg(i);
        entry.names = {entry.name, u"Приложение %1"_s.arg(i)};
        entry.isApplication = true;
        world.entries.append(entry);
    }
    for (int i = 0; i < 10; ++i)
        (void)world.store.addCommand(u"Macro %1"_s.arg(i), u"macro phrase %1"_s.arg(i), u"ctrl+%1"_s.arg(i));
    (void)world.executor.installedApplicationCandidates(120);

    bool wrong = false;
    const double plain = microsecondsPerRound([&] {
        auto probe = TaskProbe<VoiceCommandRouter::RouteResult>::start(
            world.router.dispatchIfMatch(kSentence, u"org.gnome.TextEditor"_s, RouterWorld::Source::keyboard));
        wrong |= !probe->finished() || probe->value()->kind != VoiceCommandRouter::RouteResult::Kind::notConsumed;
    });

    const CommandTextMatching::TargetCheck targets{
        [&](const QString &name) { return world.executor.canOpenApplication(name); },
        [&](const QString &name) { return world.executor.canRunShortcut(name); },
    };
    const double matching = microsecondsPerRound([&] {
        const auto body =
            CommandTextMatching::commandBody(kSentence, RouterWorld::Source::wakeWord, world.wakeWords);
        const QStringList bodies = CommandTextMatching::normalizedCommandBodyCandidates(body.value_or(QString()));
        wrong |= CommandTextMatching::bestBuiltInMatch(BuiltInCommand::all(), bodies, targets).has_value();
        wrong |= world.store.commandMatchingAny(bodies).has_value();
    });

    report(u"command_router_plain_dictation_20_words"_s, plain, u"<= 500"_s);
    report(u"command_router_wake_session_matching_20_words"_s, matching, u"<= 5000"_s);
    return wrong || world.scans != 1 ? 1 : 0;
}
