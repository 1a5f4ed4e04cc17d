// Configuration values as a user or a deployment can write them: the settings file read through
// the typed accessors, and the updater's deployment values. Whatever the text, a bounded value
// stays in its range and the updater ends up with a usable feed and a finite check interval.
#include "FuzzInput.h"
#include "FuzzSupport.h"

#include "App/Update/BuildNumber.h"
#include "App/Update/UpdaterConfiguration.h"
#include "Core/BusinessConfig.h"
#include "Core/SettingsStore.h"

#include <QFile>
#include <QGuiApplication>

#include <cmath>

namespace
{
const char *const keys[] = {"a/int", "a/real", "a/flag", "b", "nolvar.voice.sileroSilenceThresholdPct",
                            "nolvar.voice.endWordConfidencePct", "nolvar.voice.rmsRejectFloorDb"};

// A settings value can hold any Qt type, pixmaps among them, and those need the GUI application
// the app always has: without one Qt aborts. The replay test brings its own.
void ensureGuiApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_config_values";
    static char *argv[] = {name, nullptr};
    // Never destroyed: Qt's own globals may be gone by the time static objects are.
    static const QGuiApplication *const application = new QGuiApplication(argc, argv);
    (void)application;
}

void readSettingsFile(const QByteArray &ini)
{
    ensureGuiApplication();
    // QSettings caches a file by its path and may miss a rewrite within one timestamp tick, so
    // every input gets a file of its own.
    static quint64 serial = 0;
    const QString path = FuzzSupport::scratchPath(QStringLiteral("settings-%1.conf").arg(serial++));
    FuzzSupport::writeScratchFile(path, ini);
    {
        const SettingsStore settings(path);
        for (const char *key : keys) {
            const QString name = QString::fromLatin1(key);
            [[maybe_unused]] const qint64 integer = settings.integer(name);
            [[maybe_unused]] const bool flag = settings.boolean(name);
            [[maybe_unused]] const QStringList list = settings.stringList(name);
            const qint64 clamped = settings.clampedInteger(name, 7, 5, 50);
            FUZZ_CHECK(clamped >= 5 && clamped <= 50);
            const double clampedReal = settings.clampedReal(name, 0.5, 0.25, 0.75);
            FUZZ_CHECK(clampedReal >= 0.25 && clampedReal <= 0.75);
        }
        const float silero = BusinessConfig::SileroThresholdSettings::current(settings);
        FUZZ_CHECK(silero >= BusinessConfig::SileroThresholdSettings::minimumPercent
                   && silero <= BusinessConfig::SileroThresholdSettings::maximumPercent);
        const float gate = BusinessConfig::EndWordConfidenceSettings::currentGate(settings);
        FUZZ_CHECK(gate >= 0.35f && gate <= 0.75f);
        if (const auto floor = BusinessConfig::RmsRejectFloorSettings::current(settings))
            FUZZ_CHECK(*floor >= BusinessConfig::RmsRejectFloorSettings::minimumDb
                       && *floor <= BusinessConfig::RmsRejectFloorSettings::maximumDb);
    }
    QFile::remove(path);
}

void readDeploymentValues(FuzzInput &input)
{
    // The deployment hands the updater its values through the environment.
    qputenv(UpdaterConfiguration::feedURLKey, input.takeField());
    qputenv(UpdaterConfiguration::publicKeyKey, input.takeField());
    qputenv(UpdaterConfiguration::checkIntervalKey, input.takeField());
    const UpdaterConfiguration configuration = UpdaterConfiguration::fromDeployment();
    const QUrl feed = configuration.resolvedFeedURL();
    FUZZ_CHECK(feed.isValid());
    const double interval = configuration.resolvedCheckIntervalSeconds();
    FUZZ_CHECK(std::isfinite(interval) && interval > 0);
    if (const auto key = configuration.resolvedPublicKey())
        FUZZ_CHECK(key->toUtf8().size() >= 32 && *key == key->trimmed());

    const QString build = input.takeRestAsText();
    if (const auto number = BuildNumber::parse(build))
        FUZZ_CHECK(build.contains(QString::number(std::abs(*number % 10))));
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    if (input.takeByte() & 1)
        readDeploymentValues(input);
    else
        readSettingsFile(input.takeRest());
    return 0;
}
