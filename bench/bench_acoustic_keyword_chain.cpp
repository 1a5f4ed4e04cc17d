// What one hop of the acoustic keyword spotter costs: milliseconds to score two seconds of audio
// through the three models on the one thread they get, with models of the real ones' size and
// kind written at run time (the user supplies the real ones).
#include "Platform/Onnx/AcousticKeywordModels.h"
#include "support/BuildTree.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{
constexpr int kWarmUp = 3;
constexpr int kHops = 31;

void report(const QString &name, double value, const QString &unit, const QString &goal)
{
    const QJsonObject line{{u"name"_s, name}, {u"value"_s, qRound(value * 1000) / 1000.0}, {u"unit"_s, unit}, {u"goal"_s, goal}};
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
}
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir made;
    QProcess python;
    python.start(u"/usr/bin/python3"_s, {BuildTree::path(NOLVAR_ACOUSTIC_MODEL_SCRIPT), made.path(), u"--bench"_s});
    if (!python.waitForFinished(120000) || python.exitCode() != 0) {
        std::fprintf(stderr, "the models could not be written: %s\n", python.readAllStandardError().constData());
        return 1;
    }
    auto models = AcousticKeywordModels::load(made.filePath(u"bench"_s));
    if (!models) {
        std::fprintf(stderr, "no models: %s\n", qPrintable(models.error()));
        return 1;
    }
    std::vector<float> window(AcousticKeywordModels::windowSamples);
    for (size_t i = 0; i < window.size(); ++i)
        window[i] = float(0.3 * std::sin(2 * std::numbers::pi * 440 * double(i) / AcousticKeywordModels::sampleRate));

    std::vector<double> hops;
    for (int hop = 0; hop < kWarmUp + kHops; ++hop) {
        QElapsedTimer timer;
        timer.start();
        const auto scoring = models.value()->score(window);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (!scoring.score) {
            std::fprintf(stderr, "no score: %s\n", qPrintable(scoring.error));
            return 1;
        }
        if (hop >= kWarmUp)
            hops.push_back(ms);
    }
    std::sort(hops.begin(), hops.end());
    // A quarter of the 200 ms between hops, on one core.
    report(u"acoustic_keyword_chain_ms_per_hop"_s, hops.at(hops.size() / 2), u"ms"_s, u"<= 50"_s);
    return 0;
}
