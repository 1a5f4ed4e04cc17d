/*
 * Gathers the state of the dictation services, the process readings and the logged events into
 * texts, colours and lists for the display. Service signals are passed on as stateChanged, a
 * repeating tick re-reads what is not announced, and logged events go through a throttle into the
 * feed. State getters work out their answer when asked, while readouts and feed rows are copies
 * renewed by the refresh functions. The cost scan runs on a worker thread, retries and bug reports
 * run as coroutines, and each checks on its return whether its result may still be used.
 */
#include "Dictation/Overlays/GeekHUDModel.h"

#include "AppState/AppState.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "DesignSystem/Theme.h"
#include "Diagnostics/DebugLogService.h"
#include "Dictation/Overlays/OverlaySettings.h"
#include "Health/BlockReason.h"
#include "Health/GlobalListenMode.h"
#include "Localization/ApplicationLanguageChanges.h"
#include "Models/DebugEvent.h"
#include "Platform/Onnx/SpeakerModelFolder.h"
#include "Platform/ProcessMetrics/ProcessMetricsProbe.h"
#include "Voice/Shared/DictationModeController.h"
#include "Voice/Shared/PipelineSettings.h"
#include "Voice/Roads/Routing/ContinuousDictationCoordinator.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QLocale>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace
{
const QColor green(0x6F, 0xCF, 0x97);
const QColor amber(0xF2, 0xC9, 0x4C);
const QColor orange(0xF2, 0x99, 0x4A);
const QColor red(0xEB, 0x57, 0x57);
const QColor wakeGreen(0x27, 0xAE, 0x60);

QString glyph(EventKind kind)
{
    // There is no default label, so a compiler with switch warnings on can point out a kind added
    // later. The return after the switch serves only values outside the enum.
    switch (kind) {
    case EventKind::captureBegin:
        return u"▶"_s;
    case EventKind::captureEnd:
        return u"■"_s;
    case EventKind::gateDrop:
        return u"✕"_s;
    case EventKind::voiceMatch:
        return u"🜔"_s;
    case EventKind::transcribe:
        return u"𝓦"_s;
    case EventKind::polish:
        return u"𝓟"_s;
    case EventKind::paste:
        return u"✎"_s;
    case EventKind::stitch:
        return u"↳"_s;
    case EventKind::perfCPU:
        return u"CPU"_s;
    case EventKind::perfMemory:
        return u"MEM"_s;
    case EventKind::perfStep:
        return u"ms"_s;
    case EventKind::wakeWord:
        return u"WW"_s;
    case EventKind::bugReport:
        return u"⇪"_s;
    case EventKind::update:
        return u"UPD"_s;
    case EventKind::error:
        return u"!"_s;
    case EventKind::benchmark:
        return u"📊"_s;
    }
    return u"!"_s;
}

QColor kindColor(EventKind kind)
{
    switch (kind) {
    case EventKind::captureBegin:
    case EventKind::captureEnd:
    case EventKind::perfMemory:
    case EventKind::benchmark:
        return Theme::fg2();
    case EventKind::gateDrop:
        return Theme::fg3();
    case EventKind::voiceMatch:
        return amber;
    case EventKind::transcribe:
    case EventKind::bugReport:
        return Theme::cyan();
    case EventKind::polish:
        return Theme::purple();
    case EventKind::paste:
    case EventKind::stitch:
    case EventKind::update:
        return green;
    case EventKind::perfCPU:
    case EventKind::perfStep:
        return orange;
    case EventKind::wakeWord:
        return QColor(0x9B, 0x59, 0xB6);
    case EventKind::error:
        break;
    }
    return Theme::pink();
}
}

GeekHUDModel::GeekHUDModel(AppState &appState, ContinuousDictationCoordinator &continuous,
                           DictationModeController &modes, SettingsStore &settings, ProcessMetricsProbe &metrics,
                           DebugLogService &debugLog, Clock &clock, EventLog &log, Actions actions, QObject *parent)
    : QObject(parent)
    , m_appState(appState)
    , m_continuous(continuous)
    , m_modes(modes)
    , m_settings(settings)
    , m_metrics(metrics)
    , m_debugLog(debugLog)
    , m_clock(clock)
    , m_log(log)
    , m_actions(std::move(actions))
{
    connect(&m_appState, &AppState::dictationPhaseChanged, this, &GeekHUDModel::stateChanged);
    connect(&m_appState, &AppState::isAmbientListeningChanged, this, &GeekHUDModel::stateChanged);
    connect(&m_appState, &AppState::dictationReadinessChanged, this, &GeekHUDModel::stateChanged);
    // An initializer list has a single element type, so this loop works only for signals with the
    // same signature. One with other parameters needs a connect() of its own.
    for (auto signal : {&ContinuousDictationCoordinator::warmingChanged, &ContinuousDictationCoordinator::engagedChanged,
                        &ContinuousDictationCoordinator::pausedForSelfWindowChanged,
                        &ContinuousDictationCoordinator::statusChanged})
        connect(&m_continuous, signal, this, &GeekHUDModel::stateChanged);
    for (auto signal : {&DictationModeController::effectiveModeChanged, &DictationModeController::pausedChanged,
                        &DictationModeController::backgroundAmbientSafetySuspendedChanged})
        connect(&m_modes, signal, this, &GeekHUDModel::stateChanged);
    connect(&m_settings, &SettingsStore::changed, this, &GeekHUDModel::settingChanged);
    connect(&m_debugLog, &DebugLogService::didLog, this, &GeekHUDModel::eventLogged);
    // The state's texts are worked out here, where the views' own lookups cannot reach them. A
    // dismissed warning stays dismissed in the new language.
    ApplicationLanguageChanges::follow(*this, [this] {
        // The remembered warning holds translated texts. It is renewed before stateChanged goes
        // out, because the handler below would otherwise compare old texts with new ones and
        // forget the dismissal.
        if (m_dismissed)
            m_dismissed = activeError();
        Q_EMIT stateChanged();
    });
    // A dismissed warning is forgotten once the warning changes, so a new one shows.
    connect(this, &GeekHUDModel::stateChanged, this, [this] {
        // Forgetting also covers a warning that goes away: if the same one comes back later, it is
        // shown again.
        if (m_dismissed && activeError() != m_dismissed)
            m_dismissed.reset();
    });
    m_voice = new GeekHUDVoiceBadges(m_actions.voiceReadings, m_actions.microphoneLabel, m_clock, this);
    if (m_actions.updates)
        m_updates = new GeekHUDUpdateBadge(*m_actions.updates, this);
    m_voiceprintGap = readVoiceprintGap();
    // Keeps the layout last acted on, so that settingChanged() can tell which one is being left.
    m_layout = layout();
    m_tick = m_clock.scheduleRepeating(tickMs, this, [this] { tick(); });
    refreshReadouts();
    refreshEvents();
    if (m_layout == u"developer"_s)
        refreshArchiveSize();
}

GeekHUDModel::~GeekHUDModel()
{
    // Destruction can block for as long as a running cost scan takes, since a plain
    // QtConcurrent::run() call cannot be cancelled.
    m_clock.cancel(m_tick);
    m_clock.cancel(m_eventThrottle);
    // The scan reads through the log service, which may go right after this display.
    m_costScan.waitForFinished();
}

// Compact wins over the developer setting: with both on, the layout is "compact", and turning
// compact off brings "developer" back.
QString GeekHUDModel::layout() const
{
    if (compact())
        return u"compact"_s;
    return m_settings.get(OverlaySettings::geekHUDDevMode) ? u"developer"_s : u"user"_s;
}

bool GeekHUDModel::compact() const
{
    return m_settings.get(OverlaySettings::geekHUDCompact);
}

void GeekHUDModel::settingChanged(const QString &key)
{
    if (key == OverlaySettings::geekHUDCompact.name() || key == OverlaySettings::geekHUDDevMode.name()) {
        // layout() already reads the new setting while m_layout still holds the old one. Turning
        // compact on in the developer layout gives before = "developer" and m_layout = "compact",
        // which cancels the scan. Flipping the developer setting under compact leaves both at
        // "compact".
        const QString before = std::exchange(m_layout, layout());
        // Leaving the developer layout stops its cost scan; the next one still waits its minute.
        if (before == u"developer"_s && m_layout != before)
            cancelCostRefresh();
        Q_EMIT layoutChanged();
        // The counters and the memory's unit differ by layout.
        Q_EMIT stateChanged();
        Q_EMIT readoutsChanged();
        // Entering the developer layout shows its feed as the log holds it now, and measures.
        if (m_layout == u"developer"_s) {
            refreshEvents();
            if (before != m_layout) {
                refreshArchiveSize();
                refreshCostIfNeeded();
            }
        }
    } else if (key == GlobalListenMode::setting.name()) {
        Q_EMIT stateChanged();
    } else if (key == PipelineSettings::keepDebugAudio.name()) {
        Q_EMIT keepDebugAudioChanged();
    }
}

// Shared by stateLabel() and stateColor(), so that a blocked or failed service overrides the text
// and the colour together. Empty means that readiness has nothing to report and the other states
// decide.
std::optional<std::pair<QString, QColor>> GeekHUDModel::readinessStatus() const
{
    const DictationReadiness readiness = m_appState.dictationReadiness();
    if (readiness.kind() == DictationReadiness::Kind::Unavailable)
        return std::pair{shortLabel(readiness.blockReason()).toUpper(), Theme::pink()};
    if (readiness.kind() == DictationReadiness::Kind::Failed)
        return std::pair{tr("FAILED · %1").arg(readiness.message().toUpper()), Theme::pink()};
    return std::nullopt;
}

// The order of the tests is the priority, and the first match wins. With one piece in the buffer
// while the phase is listening, the label reads STITCHING.
QString GeekHUDModel::stateLabel() const
{
    if (const auto status = readinessStatus())
        return status->first;
    if (m_continuous.isWarming())
        return tr("WARMING…");
    if (m_continuous.isPausedForSelfWindow())
        return tr("PAUSED · IN NOLVAR");
    if (m_modes.isBackgroundAmbientSafetySuspended())
        return tr("HEADSET · SAFE MIC");
    if (m_continuous.counters().pendingInBuffer >= 1)
        return tr("STITCHING");
    switch (m_appState.dictationPhase().kind()) {
    case DictationPhase::Kind::listening:
        return tr("LISTENING");
    case DictationPhase::Kind::processing:
        return tr("POLISHING");
    case DictationPhase::Kind::result:
        return tr("DONE");
    case DictationPhase::Kind::error:
        return tr("FAILED");
    case DictationPhase::Kind::idle:
        break;
    }
    return m_appState.isAmbientListening() ? tr("READY") : tr("OFF");
}

// Names one warning at a time, the most basic first: a failed or blocked service hides a
// voiceprint gap, and both hide a pipeline error. The voiceprint matters only while always-on
// listening is in effect and hands-free is on.
std::optional<GeekHUDModel::ActiveError> GeekHUDModel::activeError() const
{
    const DictationReadiness readiness = m_appState.dictationReadiness();
    if (readiness.kind() == DictationReadiness::Kind::Failed)
        return ActiveError{tr("Service failed"), readiness.message()};
    if (readiness.kind() == DictationReadiness::Kind::Unavailable)
        return ActiveError{shortLabel(readiness.blockReason()), tr("Open Permissions to resolve this blocker.")};
    if (m_modes.effectiveMode() == AlwaysListenMode::AlwaysOn && m_modes.handsFreeIsOn()) {
        if (m_voiceprintGap == VoiceprintGap::noSpeakerModel)
            return ActiveError{SpeakerModelFolder::missingTitle(), SpeakerModelFolder::missingExplanation()};
        if (m_voiceprintGap == VoiceprintGap::notEnrolled)
            return ActiveError{tr("Voiceprint missing"), tr("Re-enroll in Settings → Voice → Voice profile")};
    }
    if (const auto error = m_continuous.lastError())
        return ActiveError{error->title, error->detail, true};
    return std::nullopt;
}

QVariantMap GeekHUDModel::banner() const
{
    const std::optional<ActiveError> error = activeError();
    // Both sides are optionals: with nothing dismissed the right side is empty, so an existing
    // warning differs from it and shows.
    const bool visible = error && error != m_dismissed;
    return {{u"visible"_s, visible},
            {u"title"_s, visible ? error->title : QString()},
            {u"detail"_s, visible ? error->detail : QString()}};
}

void GeekHUDModel::dismissBanner()
{
    const std::optional<ActiveError> error = activeError();
    if (!error)
        return;
    // A pipeline error is a stored event and can be cleared at its source. The other warnings
    // follow from conditions that still hold, so for them only a copy is kept, to be compared
    // against.
    if (error->fromPipeline) {
        m_continuous.clearLastError();
        return;
    }
    m_dismissed = error;
    Q_EMIT stateChanged();
}

bool GeekHUDModel::engaged() const
{
    return m_continuous.isEngaged();
}

void GeekHUDModel::resetEngine()
{
    if (m_actions.resetEngine)
        m_actions.resetEngine();
}

// Follows the order of stateLabel() but has no test for the headset or stitching states; during
// those, the colour comes from the dictation phase.
QColor GeekHUDModel::stateColor() const
{
    if (const auto status = readinessStatus())
        return status->second;
    if (m_continuous.isWarming())
        return amber;
    if (m_continuous.isPausedForSelfWindow())
        return Theme::fg3();
    switch (m_appState.dictationPhase().kind()) {
    case DictationPhase::Kind::listening:
    case DictationPhase::Kind::error:
        return Theme::pink();
    case DictationPhase::Kind::processing:
        return Theme::cyan();
    case DictationPhase::Kind::result:
        return Theme::purple();
    case DictationPhase::Kind::idle:
        break;
    }
    return Theme::fg3();
}

QString GeekHUDModel::modeText() const
{
    if (!m_modes.handsFreeIsOn())
        return u"OFF"_s;
    // This is the mode chosen in the settings, whereas activeError() goes by the controller's
    // effective mode.
    switch (GlobalListenMode::current(m_settings)) {
    case AlwaysListenMode::AlwaysOn:
        return u"ALWAYS"_s;
    case AlwaysListenMode::WakeWord:
        return u"WAKE"_s;
    case AlwaysListenMode::Keyboard:
        break;
    }
    return u"KEY"_s;
}

QColor GeekHUDModel::modeColor() const
{
    const bool listens = GlobalListenMode::current(m_settings) != AlwaysListenMode::Keyboard;
    return m_modes.handsFreeIsOn() && listens ? green : Theme::fg3();
}

bool GeekHUDModel::handsFreeOn() const
{
    return m_modes.handsFreeIsOn();
}

QVariantList GeekHUDModel::counters() const
{
    const ContinuousDictationCounters counts = m_continuous.counters();
    const auto badge = [](const QString &label, int value) { return QVariantMap{{u"label"_s, label}, {u"value"_s, value}}; };
    if (layout() == u"developer"_s)
        return {badge(u"BUF"_s, counts.pendingInBuffer), badge(u"VOICED"_s, counts.voicedEvents),
                badge(u"CAPT"_s, counts.captureFinishes), badge(u"DONE"_s, counts.committed)};
    return {badge(u"BUF"_s, counts.pendingInBuffer), badge(u"DONE"_s, counts.committed)};
}

QString GeekHUDModel::focusLabel() const
{
    return m_frontmost.isEmpty() ? u"(no focus)"_s : m_frontmost;
}

// CPU is the share of one core used since the previous tick, from the process's processor time.
void GeekHUDModel::refreshReadouts()
{
    if (m_actions.frontmost)
        m_frontmost = m_actions.frontmost();
    const std::optional<double> seconds = m_metrics.processorSeconds();
    const qint64 now = m_clock.monotonicMs();
    // From 1.5 to 2.0 processor seconds over 2000 ms gives 0.5 / 2.0 × 100 = 25 percent; several
    // busy threads can exceed 100. The first reading has nothing to compare with, and a clock that
    // has not advanced would divide by zero, so both leave the previous figure.
    if (seconds && m_lastCpuSeconds && now > m_lastCpuAt)
        m_cpuPercent = std::max(0.0, (*seconds - *m_lastCpuSeconds) / (double(now - m_lastCpuAt) / 1000.0) * 100.0);
    else if (!seconds)
        m_cpuPercent = 0;
    // Stored even when empty: after a failed reading, the next good one only sets a new starting
    // point, and the percentage stays 0 until the one after it.
    m_lastCpuSeconds = seconds;
    m_lastCpuAt = now;
    const auto memory = m_metrics.memorySnapshot();
    m_memoryMB = memory ? memory->physFootprintMB : 0;
    m_inflightTasks = m_continuous.inflightTaskCount();
    // The user layout shows no cost: it is not scanned for.
    if (m_layout != u"user"_s)
        refreshCostIfNeeded();
    Q_EMIT readoutsChanged();
    const VoiceprintGap gap = readVoiceprintGap();
    // The signal goes out only when the gap has changed, so a tick without news does not make the
    // views re-read the state.
    if (std::exchange(m_voiceprintGap, gap) != gap)
        Q_EMIT stateChanged();
}

// Without a speaker model no voiceprint can be made, so that is what to name first.
GeekHUDModel::VoiceprintGap GeekHUDModel::readVoiceprintGap() const
{
    // A callback that was not supplied counts as no gap, so no warning is raised from it.
    if (m_actions.speakerModelAvailable && !m_actions.speakerModelAvailable())
        return VoiceprintGap::noSpeakerModel;
    if (m_actions.voiceprintEnrolled && !m_actions.voiceprintEnrolled())
        return VoiceprintGap::notEnrolled;
    return VoiceprintGap::none;
}

void GeekHUDModel::tick()
{
    refreshReadouts();
    // The counter advances only in the developer layout, because the left test ends the expression
    // early elsewhere. Time spent in other layouts does not bring the next measurement closer.
    if (m_layout == u"developer"_s && ++m_ticks % archiveTickEvery == 0)
        refreshArchiveSize();
}

void GeekHUDModel::refreshCostIfNeeded()
{
    const qint64 now = m_clock.monotonicMs();
    // The interval counts from the start of the last scan, not its end, and a scan still running
    // blocks a second one. The empty optional lets the very first scan through at once.
    if (m_costRunning || (m_costStartedAt && now - *m_costStartedAt < costRefreshMs))
        return;
    m_costStartedAt = now;
    m_costRunning = true;
    const quint64 generation = ++m_costGeneration;
    // The worker gets the log service alone and not this object, so it touches no member from its
    // thread. The wait in the destructor keeps the scan from outliving this object.
    DebugLogService *log = &m_debugLog;
    m_costScan = QtConcurrent::run([log] { return log->recentCostEstimateUSDFromJSONL(costWindowHours); });
    auto *watcher = new QFutureWatcher<double>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        // A cancelled scan still finishes and arrives here. It must leave m_costRunning alone too,
        // as that flag may by then belong to a newer scan.
        if (generation != m_costGeneration)
            return;
        m_costRunning = false;
        m_costUSD = watcher->result();
        Q_EMIT readoutsChanged();
    });
    // Set after the connection is made, so that a scan which ends at once is not missed.
    watcher->setFuture(m_costScan);
}

// The worker runs on to its end and only its result is dropped. m_costStartedAt is kept, so
// leaving and re-entering the developer layout cannot start scans more often than costRefreshMs
// allows.
void GeekHUDModel::cancelCostRefresh()
{
    if (!m_costRunning)
        return;
    ++m_costGeneration;
    m_costRunning = false;
}

QString GeekHUDModel::costText() const
{
    // asprintf() writes a decimal point whatever the system locale, unlike archiveSizeText():
    // 0.01234 becomes "$0.0123 / 24h".
    return QString::asprintf("$%.4f / 24h", m_costUSD);
}

void GeekHUDModel::refreshArchiveSize()
{
    if (!m_actions.archiveBytes)
        return;
    m_archiveBytes = m_actions.archiveBytes();
    Q_EMIT readoutsChanged();
}

QString GeekHUDModel::archiveText() const
{
    return archiveSizeText(m_archiveBytes);
}

// Decimal units as a file manager writes file sizes: whole kilobytes, megabytes to one place,
// gigabytes to two.
QString GeekHUDModel::archiveSizeText(qint64 bytes)
{
    if (bytes <= 0)
        return tr("Zero KB");
    const QLocale locale = QLocale::system();
    // The lower bound keeps a small archive from reading as nothing: 400 bytes round to 0 and are
    // shown as 1 KB, while 2,400,000 bytes take the next branch and give 2.4 MB.
    if (bytes < 1'000'000)
        return locale.toString(std::max<qint64>(1, std::llround(double(bytes) / 1e3))) + u" KB"_s;
    if (bytes < 1'000'000'000)
        return locale.toString(double(bytes) / 1e6, 'f', 1) + u" MB"_s;
    return locale.toString(double(bytes) / 1e9, 'f', 2) + u" GB"_s;
}

bool GeekHUDModel::keepDebugAudio() const
{
    return m_settings.get(PipelineSettings::keepDebugAudio);
}

// Emits nothing itself: keepDebugAudioChanged comes from settingChanged(), which also covers a
// change made elsewhere in the settings.
void GeekHUDModel::setKeepDebugAudio(bool keep)
{
    m_settings.set(PipelineSettings::keepDebugAudio, keep);
}

QString GeekHUDModel::cpuText() const
{
    return QString::asprintf("%.0f%%", m_cpuPercent);
}

// Compares the unrounded value, so 49.6 is written as 50% but is still amber.
QColor GeekHUDModel::cpuColor() const
{
    if (m_cpuPercent >= 50)
        return red;
    return m_cpuPercent >= 15 ? amber : green;
}

// The compact layout has no room for the unit.
QString GeekHUDModel::memText() const
{
    return compact() ? QString::asprintf("%.0f", m_memoryMB) : QString::asprintf("%.0f MB", m_memoryMB);
}

QColor GeekHUDModel::memColor() const
{
    // Without a health callback the level is taken as 0, which gives green.
    const int health = m_actions.memoryHealth ? m_actions.memoryHealth() : 0;
    if (health >= 2)
        return red;
    return health == 1 ? amber : green;
}

QString GeekHUDModel::tasksText() const
{
    return QString::number(m_inflightTasks);
}

QColor GeekHUDModel::tasksColor() const
{
    // 0 and 1 are green, 2 and 3 amber, 4 and above red. A negative count is red too, instead of
    // passing for a light load.
    if (m_inflightTasks >= 4 || m_inflightTasks < 0)
        return red;
    return m_inflightTasks >= 2 ? amber : green;
}

QVariantList GeekHUDModel::events() const
{
    QVariantList list;
    for (const GeekHUDEventFeed::Row &row : m_rows) {
        // The wake test goes by the message text and overrides the colour of the row's kind,
        // whatever that kind is.
        const bool wake = GeekHUDEventFeed::isWakeRow(row.message);
        list.append(QVariantMap{{u"id"_s, row.id.toString(QUuid::WithoutBraces)},
                                {u"kind"_s, EventKinds::rawValue(row.kind).toUpper()},
                                {u"time"_s, row.createdAt.toLocalTime().toString(u"HH:mm:ss"_s)},
                                {u"message"_s, row.message},
                                {u"glyph"_s, glyph(row.kind)},
                                {u"color"_s, wake ? wakeGreen : kindColor(row.kind)},
                                {u"wake"_s, wake},
                                {u"canRetry"_s, GeekHUDEventFeed::offersRetry(row)},
                                {u"retrying"_s, m_retrying.contains(row.id)}});
    }
    return list;
}

void GeekHUDModel::setRows(const QList<GeekHUDEventFeed::Row> &rows)
{
    m_rows = rows;
    Q_EMIT eventsChanged();
}

void GeekHUDModel::refreshEvents()
{
    QList<std::shared_ptr<const DebugEvent>> stored;
    // Asks for the full pairing range and not just the rows that fit, so that display() can find
    // openers far behind their closes.
    for (const auto &event : m_debugLog.recent(GeekHUDEventFeed::pairLookupLimit))
        stored.append(event);
    const QList<GeekHUDEventFeed::Row> rows = GeekHUDEventFeed::display(stored);
    QList<QUuid> before;
    QList<QUuid> after;
    for (const auto &row : m_rows)
        before.append(row.id);
    for (const auto &row : rows)
        after.append(row.id);
    // Only the ids and their order are compared, so an unchanged feed does not rebuild the list. A
    // change in a row's retry state is not seen here and needs its own eventsChanged.
    if (before != after)
        setRows(rows);
}

// At most four a second reach the feed, the newest of each quarter second; the next refresh
// brings the others.
void GeekHUDModel::eventLogged(const std::shared_ptr<const DebugEvent> &event)
{
    // A later event replaces the waiting one but does not restart the timer, so a steady stream
    // cannot put delivery off. Three events within one interval lead to one delivery, of the
    // third.
    m_pendingEvent = event;
    if (m_eventThrottle == 0)
        m_eventThrottle = m_clock.schedule(eventThrottleMs, this, [this] { deliverThrottledEvent(); });
}

void GeekHUDModel::deliverThrottledEvent()
{
    // Zero means that no delivery is scheduled. It is reset before the rows change, so an event
    // logged from then on starts a new interval.
    m_eventThrottle = 0;
    const auto event = std::exchange(m_pendingEvent, nullptr);
    // In the other layouts the event is simply dropped; entering the developer layout reads the
    // feed from the log again.
    if (event && layout() == u"developer"_s)
        setRows(GeekHUDEventFeed::merge(m_rows, event));
}

void GeekHUDModel::toggleCompact()
{
    m_settings.set(OverlaySettings::geekHUDCompact, !compact());
    Q_EMIT modeDidChange();
}

void GeekHUDModel::togglePower()
{
    m_modes.toggleHandsFree(false);
}

void GeekHUDModel::retry(const QString &id)
{
    const QUuid key(id);
    // One retry per row at a time, while different rows may run side by side.
    if (m_retrying.contains(key))
        return;
    for (const GeekHUDEventFeed::Row &row : m_rows) {
        // Asked again at the click, because the retry may have lapsed since the list was built. A
        // yes also guarantees that row.source is set.
        if (row.id == key && GeekHUDEventFeed::offersRetry(row)) {
            m_retrying.insert(key);
            Q_EMIT eventsChanged();
            runRetry(row.source);
            return;
        }
    }
}

// Takes the pointer by value so that the coroutine's frame keeps the event alive while it waits,
// even if the feed has replaced its row by then.
QCoro::Task<> GeekHUDModel::runRetry(std::shared_ptr<const DebugEvent> event)
{
    QPointer<GeekHUDModel> self(this);
    const QUuid id = event->id();
    bool failed = false;
    QString failure;
    try {
        co_await m_actions.retry(*event);
    } catch (const std::exception &error) {
        failed = true;
        failure = QString::fromUtf8(error.what());
    }
    // The model may have been destroyed during the wait. Until this test only locals are touched,
    // which is why the failure text is kept aside and logged afterwards.
    if (!self)
        co_return;
    // What the retry logged reaches the feed through the refresh.
    if (failed)
        m_log.log(EventKind::error, u"HUD retry failed: "_s + failure, event->hostApplicationID());
    // Removed before the signals, so that events() no longer reports the row as retrying. The
    // explicit eventsChanged is needed because refreshEvents() stays silent when the ids are the
    // same.
    m_retrying.remove(id);
    refreshEvents();
    Q_EMIT eventsChanged();
}

void GeekHUDModel::sendBugReport()
{
    if (m_sendingReport)
        return;
    // Set before the coroutine starts, because it runs at once up to its first real wait and could
    // finish inside the call; setting the flag afterwards would then block later reports.
    m_sendingReport = true;
    m_reportStatus = tr("Sending 15 min report...");
    Q_EMIT reportChanged();
    runReport();
}

QCoro::Task<> GeekHUDModel::runReport()
{
    QPointer<GeekHUDModel> self(this);
    std::optional<DebugBugReportResponse> response;
    QString failure;
    try {
        response = co_await m_actions.sendReport();
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    if (!self)
        co_return;
    // An empty response means that sending threw. A report that arrived but was not stored still
    // counts as sent and only says so in its text.
    if (response) {
        m_reportStatus = response->stored ? tr("Report sent %1 · stored yes").arg(response->reportId.left(8))
                                          : tr("Report sent %1 · stored no").arg(response->reportId.left(8));
    } else {
        m_reportStatus = tr("Report failed: %1").arg(failure);
        m_debugLog.log(EventKind::error, u"Bug report FAILED: "_s + failure, {}, {{u"error"_s, failure}});
    }
    // Comes after the failure has been logged, so that the new error row can appear in the feed.
    refreshEvents();
    // Cleared before reportChanged, so that a view reading the state on the signal finds sending
    // finished.
    m_sendingReport = false;
    Q_EMIT reportChanged();
}
