// The stores the app loads from the settings file at launch, where a damaged file, an older build
// or a hand edit can leave anything: the clipboard history, the user's voice commands, the
// per-application settings, the capabilities switched on per application profile, the speaker
// cohorts and the owner's voice baselines; and the settings file itself, at launch and changed while
// the app has it open. Each loads without failing; what a store then writes
// reads back as it held it, and the scores it feeds stay finite and in their range.
#include "FuzzInput.h"
#include "FuzzSupport.h"

#include "Apps/Services/AppProfileService.h"
#include "Apps/Services/AppProfileSettings.h"
#include "Apps/Services/AppsSettings.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "Core/EventLog.h"
#include "Core/FaultReporter.h"
#include "Core/SettingsFileCheck.h"
#include "Core/SettingsStore.h"
#include "Platform/Onnx/SpeakerEmbedder.h"
#include "TextDelivery/DeliverySettings.h"
#include "TextDelivery/NolvarClipboardService.h"
#include "Voice/Listening/Speaker/CohortEmbeddingStoreService.h"
#include "Voice/Listening/Speaker/PersonalBaseline.h"
#include "Voice/Shared/SpeakerVerifierSettings.h"
#include "VoiceCommands/VoiceCommandSettings.h"
#include "VoiceCommands/VoiceCommandStore.h"
#include "support/ManualClock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace
{
class QuietEventLog final : public EventLog
{
public:
    void log(EventKind, const QString &, const QString &, const QVariantMap &) override { }
};

class QuietFaultReporter final : public FaultReporter
{
public:
    [[nodiscard]] bool isEnabled() const override { return false; }
    void capture(const QString &, const Fault &, const QVariantMap &) override { }
};

struct World {
    // One settings file for the whole run, emptied before every input; never written to disk, so
    // each input costs no file work.
    SettingsStore &settings = *new SettingsStore(FuzzSupport::scratchPath(QStringLiteral("nolvar.conf")));
    ManualClock clock;
    QuietEventLog eventLog;
    QuietFaultReporter faults;

    void clear()
    {
        for (const QString &key : settings.keys())
            settings.remove(key);
    }
};

World &world()
{
    static World *const instance = new World;
    return *instance;
}

void clipboardHistory(World &w, FuzzInput &input)
{
    w.settings.set(DeliverySettings::clipboardItems, input.takeRest());
    NolvarClipboardService first(w.settings, w.clock, w.eventLog, w.faults);
    FUZZ_CHECK(first.items().size() <= NolvarClipboardService::maximumItems);
    // Recording writes the whole history back, within its bound whatever was stored.
    first.record(QStringLiteral("fuzz"), NolvarClipboardService::Source::dictation);
    FUZZ_CHECK(w.settings.get(DeliverySettings::clipboardItems).size() <= NolvarClipboardService::maximumStoredBytes);
    const NolvarClipboardService second(w.settings, w.clock, w.eventLog, w.faults);
    FUZZ_CHECK(second.items() == first.items());
}

void voiceCommands(World &w, FuzzInput &input)
{
    w.settings.set(VoiceCommandSettings::userMacros, input.takeRest());
    VoiceCommandStore first(w.settings, w.clock, w.eventLog, w.faults);
    if (first.customCommands().isEmpty())
        return;
    const UserVoiceCommand command = first.customCommands().first();
    first.setEnabled(!command.isEnabled, command);
    const VoiceCommandStore second(w.settings, w.clock, w.eventLog, w.faults);
    FUZZ_CHECK(second.customCommands() == first.customCommands());
}

void perAppSettings(World &w, FuzzInput &input)
{
    w.settings.set(AppsSettings::perAppSettings, input.takeRest());
    PerAppSettingsService first(w.settings, w.eventLog);
    first.setAllSettings(first.allSettings());
    const PerAppSettingsService second(w.settings, w.eventLog);
    FUZZ_CHECK(second.allSettings() == first.allSettings());
    FUZZ_CHECK(second.unreadableRecords() == first.unreadableRecords());
}

void appProfiles(World &w, FuzzInput &input)
{
    w.settings.set(AppProfileSettings::enabledMap, input.takeRest());
    AppProfileService first(w.settings);
    const QString application = AppProfileService::builtInProfiles().first().applicationID;
    first.setEnabled(!first.isEnabled(CapabilityKind::chatSwitch, application), CapabilityKind::chatSwitch, application);
    const AppProfileService second(w.settings);
    FUZZ_CHECK(second.enabledMap() == first.enabledMap());
}

void cohorts(World &w, FuzzInput &input)
{
    const quint8 length = input.takeByte();
    w.settings.set(SpeakerVerifierSettings::cohortEmbeddings, input.takeRest());
    const CohortEmbeddingStoreService store(w.settings);
    const CohortEmbeddingStoreService::Cosine cosine = &SpeakerEmbedder::cosineSimilarity;
    for (const QString &backend : {QStringLiteral("ecapa"), QStringLiteral("wespeaker")}) {
        const auto cohort = store.cohort(backend);
        for (const auto &embedding : cohort) {
            const float delta = CohortEmbeddingStoreService::computeAsNormDelta(embedding, 0.5f, cohort, cosine);
            FUZZ_CHECK(delta >= -0.1f && delta <= 0.1f);
        }
        const std::vector<float> candidate(length, 0.25f);
        const float delta = CohortEmbeddingStoreService::computeAsNormDelta(candidate, 0.5f, cohort, cosine);
        FUZZ_CHECK(delta >= -0.1f && delta <= 0.1f);
    }
}

void baselines(World &w, FuzzInput &input)
{
    const QString user = QStringLiteral("owner");
    // The six stored numbers as the settings file gives them back: text.
    for (const char *field : {"centroidMean", "centroidM2", "centroidCount", "iqrMean", "iqrM2", "iqrCount"}) {
        const QString value = input.takeTextField();
        if (!value.isEmpty())
            w.settings.setValue(QString::fromLatin1(SpeakerVerifierSettings::migrationFlagPrefix) + user
                                    + QStringLiteral(".personalBaseline.") + QLatin1StringView(field),
                                value);
    }
    const double centroid = 100 + input.takeUInt16() / 16.0;
    const double iqr = 1 + input.takeByte();
    PersonalBaseline::backfillFromJournal(w.settings, user, input.takeRest());
    PersonalBaseline::update(w.settings, user, centroid, iqr);
    for (const auto kind : {PersonalBaseline::Kind::centroid, PersonalBaseline::Kind::iqr}) {
        const RunningBaseline baseline = PersonalBaseline::load(w.settings, user, kind);
        FUZZ_CHECK(baseline.count >= 0);
        if (baseline.count > 0) {
            // A baseline that has taken a value guards the owner gate: it must stay a number.
            FUZZ_CHECK(std::isfinite(baseline.mean) && std::isfinite(PersonalBaseline::effectiveStd(baseline, kind)));
        }
    }
}

// The settings file itself, as a hand edit or a crafted file leaves it: opening it never crashes
// the reader, and a file refused is kept aside whole while the settings start empty.
void settingsFile(World &, FuzzInput &input)
{
    static const QString path = FuzzSupport::scratchPath(QStringLiteral("file.conf"));
    const QByteArray content = input.takeRest();
    FuzzSupport::writeScratchFile(path, content);
    SettingsStore store(path);
    if (const auto &setAside = store.setAside()) {
        FUZZ_CHECK(store.keys().isEmpty());
        QFile kept(setAside->keptAs);
        FUZZ_CHECK(kept.open(QIODevice::ReadOnly) && kept.readAll() == content);
        kept.remove();
        return;
    }
    for (const QString &key : store.keys())
        (void)store.value(key);
}

// The settings file as another program leaves it while the app has it open, read at the
// store's next sync: never a crash, and a refused change leaves the store's settings, the file
// holding them again.
void settingsFileChangedWhileOpen(World &, FuzzInput &input)
{
    // A path of its own each time: the reader keeps what it read of a path it has seen.
    static int serial = 0;
    const QString path = FuzzSupport::scratchPath(QStringLiteral("open-%1.conf").arg(++serial));
    FuzzSupport::writeScratchFile(path, "[General]\nkept=true\n");
    SettingsStore store(path);
    bool refused = false;
    QObject::connect(&store, &SettingsStore::changeRefused, [&refused] { refused = true; });
    const QByteArray change = input.takeRest();
    // A new file, as an editor saving it leaves one: a rewrite in place may keep the size and time
    // the reader goes by.
    FuzzSupport::writeScratchFile(path + QStringLiteral(".new"), change);
    FUZZ_CHECK(QFile::remove(path) && QFile::rename(path + QStringLiteral(".new"), path));
    store.setValue(QStringLiteral("written"), 1);
    store.sync();
    for (const QString &key : store.keys())
        (void)store.value(key);
    FUZZ_CHECK(store.integer(QStringLiteral("written")) == 1);
    if (refused) {
        FUZZ_CHECK(store.boolean(QStringLiteral("kept")));
        FUZZ_CHECK(SettingsFileCheck::refusalOf(path).isEmpty());
    }
    const QDir folder = QFileInfo(path).dir();
    for (const QString &left : folder.entryList({QFileInfo(path).fileName() + QLatin1Char('*')}))
        QFile::remove(folder.filePath(left));
}

using Reader = void (*)(World &, FuzzInput &);
constexpr Reader readers[] = {&clipboardHistory, &voiceCommands, &perAppSettings, &appProfiles,
                              &cohorts,          &baselines,     &settingsFile,   &settingsFileChangedWhileOpen};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    World &w = world();
    w.clear();
    FuzzInput input(data, size);
    readers[input.takeChoice(std::size(readers))](w, input);
    return 0;
}
