#include "Companion/Settings/VoiceLab/VoiceLabTryItModel.h"

#include "AppState/AppState.h"
#include "Companion/Shared/CompanionServices.h"
#include "Companion/Shared/TryItStateLabel.h"
#include "Companion/Shared/CompanionSharedServices.h"
#include "Companion/Shared/PermissionPresentation.h"
#include "Companion/Shared/DictationServices.h"
#include "Health/PermissionWatcherService.h"
#include "TextDelivery/PasteService.h"
#include "Voice/Roads/Pipeline/VoicePipeline.h"

using namespace Qt::StringLiterals;
using Kind = DictationPhase::Kind;

VoiceLabTryItModel::VoiceLabTryItModel(QObject *parent)
    : VoiceLabTryItModel(CompanionServices::appState(), DictationServices::pipeline(),
                         CompanionSharedServices::permissionWatcher(), DictationServices::paste(), parent)
{
}

VoiceLabTryItModel::VoiceLabTryItModel(AppState *appState, VoicePipeline *pipeline,
                                       PermissionWatcherService *permissions, PasteService *paste, QObject *parent)
    : QObject(parent)
    , m_appState(appState)
    , m_pipeline(pipeline)
    , m_permissions(permissions)
    , m_paste(paste)
{
    if (m_appState)
        connect(m_appState, &AppState::dictationPhaseChanged, this, &VoiceLabTryItModel::phaseDidChange);
    // A capture cancelled under an idle phase shown over it changes no phase, yet the test is over.
    if (m_pipeline)
        connect(m_pipeline, &VoicePipeline::cancelled, this, [this] { phaseDidChange(phase()); });
    // The button and the permission row follow the permissions as they are granted or taken.
    if (m_permissions)
        connect(m_permissions, &PermissionWatcherService::snapshotChanged, this, &VoiceLabTryItModel::phaseChanged);
}

QString VoiceLabTryItModel::activationSource(AlwaysListenMode mode)
{
    switch (mode) {
    case AlwaysListenMode::AlwaysOn:
        return u"voicelab_test_alwayson"_s;
    case AlwaysListenMode::WakeWord:
        return u"voicelab_test_wakeword"_s;
    case AlwaysListenMode::Keyboard:
        break;
    }
    return u"voicelab_test_keyboard"_s;
}

void VoiceLabTryItModel::setModeRaw(const QString &raw)
{
    const AlwaysListenMode mode = alwaysListenModeFromStored(raw).value_or(AlwaysListenMode::Keyboard);
    if (mode == m_mode)
        return;
    m_mode = mode;
    Q_EMIT modeChanged();
    Q_EMIT phaseChanged();
}

DictationPhase VoiceLabTryItModel::phase() const
{
    return m_appState ? m_appState->dictationPhase() : DictationPhase::idle();
}

DictationPhase::Kind VoiceLabTryItModel::shownKind() const
{
    return ownsRunningCapture() ? Kind::listening : phase().kind();
}

bool VoiceLabTryItModel::ownsRunningCapture() const
{
    return m_ownsSession && m_pipeline && m_pipeline->isCapturing()
        && m_pipeline->startRequestToken() == m_sessionToken;
}

bool VoiceLabTryItModel::permissionsGranted() const
{
    return m_permissions && m_permissions->runtimeRequiredPermissionsGranted(m_mode);
}

QString VoiceLabTryItModel::stateLabel() const
{
    return TryItStateLabel::of(shownKind());
}

QString VoiceLabTryItModel::stateColor() const
{
    switch (shownKind()) {
    case Kind::idle:
        return u"fg3"_s;
    case Kind::listening:
    case Kind::error:
        return u"pink"_s;
    case Kind::processing:
        return u"cyan"_s;
    case Kind::result:
        return u"purple"_s;
    }
    return u"fg3"_s;
}

QString VoiceLabTryItModel::buttonLabel() const
{
    switch (shownKind()) {
    case Kind::idle:
        return tr("Try in this mode");
    case Kind::listening:
        return tr("Stop");
    case Kind::processing:
        return tr("Working\u2026");
    case Kind::result:
    case Kind::error:
        return tr("Try again");
    }
    return {};
}

QString VoiceLabTryItModel::buttonGlyph() const
{
    switch (shownKind()) {
    case Kind::listening:
        return u"stop.fill"_s;
    case Kind::processing:
        return u"ellipsis"_s;
    case Kind::idle:
    case Kind::result:
    case Kind::error:
        break;
    }
    return u"mic.fill"_s;
}

bool VoiceLabTryItModel::buttonEnabled() const
{
    switch (shownKind()) {
    case Kind::listening:
        // Stop ends the row's own test whatever the permissions read now: a check that fails or
        // flips while the test records (or the tab moved to a mode that needs more) must not
        // leave a capture running with no way to end it. Starting still needs them all. A session
        // of another road is not stopped from here, so its Stop is dimmed rather than dead.
        return m_ownsSession;
    case Kind::processing:
        return false;
    case Kind::idle:
    case Kind::result:
    case Kind::error:
        break;
    }
    return permissionsGranted();
}

QString VoiceLabTryItModel::helperCopy() const
{
    switch (shownKind()) {
    case Kind::listening:
        return tr("Listening\u2026 speak now, then press Stop when you’re done.");
    case Kind::processing:
        return tr("Transcribing and polishing \u2014 should take a couple of seconds.");
    case Kind::idle:
    case Kind::result:
    case Kind::error:
        break;
    }
    switch (m_mode) {
    case AlwaysListenMode::AlwaysOn:
        return tr("Press the button and speak naturally. Always-on uses the speech-detection slider above; if Nolvar "
                  "doesn’t pick you up, try lowering the threshold.");
    case AlwaysListenMode::WakeWord:
        return tr("Press the button and say something. We’ll run the same transcription + polish as a real "
                  "wake-word session, but the result stays in VoiceLab.");
    case AlwaysListenMode::Keyboard:
        break;
    }
    return tr("Press the button and speak. We won’t paste into another app \u2014 the polished text drops into your "
              "clipboard for inspection.");
}

QVariantMap VoiceLabTryItModel::missingPermission() const
{
    if (!m_permissions)
        return {};
    const auto row = m_permissions->runtimeFirstMissingRequiredRow(m_mode);
    return row ? PermissionPresentation::toVariant(*row) : QVariantMap();
}

QString VoiceLabTryItModel::heardText() const
{
    if (!m_lastResult)
        return {};
    return m_lastResult->transcript.isEmpty() ? tr("(nothing transcribed)") : m_lastResult->transcript;
}

QString VoiceLabTryItModel::polishedText() const
{
    if (!m_lastResult)
        return {};
    return m_lastResult->polished.isEmpty() ? tr("(no polish output)") : m_lastResult->polished;
}

void VoiceLabTryItModel::handleTap()
{
    switch (shownKind()) {
    case Kind::listening:
        // A session of another road (the hotkey, a wake phrase) is not stopped from here.
        if (m_ownsSession && m_pipeline)
            m_pipeline->stop(VoicePipeline::StopTrigger::manual);
        return;
    case Kind::processing:
        return;
    case Kind::idle:
    case Kind::result:
    case Kind::error:
        break;
    }
    if (m_permissions)
        m_permissions->forceRefresh();
    if (!permissionsGranted() || !m_pipeline)
        return;
    if (m_lastResult || m_lastError) {
        m_lastResult.reset();
        m_lastError.reset();
        Q_EMIT outcomeChanged();
    }
    VoicePipeline::StartRequest request;
    request.activationSource = activationSource(m_mode);
    request.completionPolicy = VoicePipeline::CompletionPolicy::manualReleaseOnly;
    request.presentation = VoicePipeline::Presentation::standard;
    request.isSandboxedTryIt = true;
    const bool started = m_pipeline->start(request);
    m_sessionToken = started ? m_pipeline->startRequestToken() : QUuid();
    setOwnsSession(started);
}

VoiceLabTryItModel::~VoiceLabTryItModel()
{
    // A view torn down without its leaving handler (the window's scene dropped at once) must not
    // leave a capture running that no row can stop; the phase it ends in is no longer this row's.
    if (m_appState)
        disconnect(m_appState, nullptr, this, nullptr);
    if (m_pipeline)
        disconnect(m_pipeline, nullptr, this, nullptr);
    if (ownsCaptureUnderWay())
        m_pipeline->cancel();
}

bool VoiceLabTryItModel::ownsCaptureUnderWay() const
{
    return m_ownsSession && m_pipeline && (listening() || phase().is(Kind::processing));
}

void VoiceLabTryItModel::disappeared()
{
    if (ownsCaptureUnderWay())
        m_pipeline->cancel();
    setOwnsSession(false);
}

void VoiceLabTryItModel::requestPermission(int permission)
{
    if (!m_permissions || permission < 0 || permission > static_cast<int>(Permission::InputMonitoring))
        return;
    // The request runs on by itself when the task is dropped; the watcher outlives the window.
    QCoro::Task<> asking = m_permissions->requestIfPossible(static_cast<Permission>(permission));
    Q_UNUSED(asking);
}

void VoiceLabTryItModel::phaseDidChange(const DictationPhase &next)
{
    // Shown over the row's own capture by another part: the test still records and is still ours.
    if (ownsRunningCapture()) {
        Q_EMIT phaseChanged();
        return;
    }
    if (next.is(Kind::result) && m_ownsSession) {
        m_lastResult = Result{next.transcript(), next.polished()};
        m_lastError.reset();
        // The pipeline pastes a sandboxed session nowhere; the result promises the clipboard.
        if (m_paste && !next.polished().isEmpty())
            m_paste->copyToClipboard(next.polished(), std::nullopt, NolvarClipboardService::Source::dictation);
        Q_EMIT outcomeChanged();
    } else if (next.is(Kind::error) && m_ownsSession) {
        m_lastError = next.message();
        m_lastResult.reset();
        Q_EMIT outcomeChanged();
    }
    if (next.is(Kind::idle) || next.is(Kind::result) || next.is(Kind::error))
        setOwnsSession(false);
    Q_EMIT phaseChanged();
}

void VoiceLabTryItModel::setOwnsSession(bool owns)
{
    if (m_ownsSession == owns)
        return;
    m_ownsSession = owns;
    Q_EMIT ownsSessionChanged();
    // Stop is usable only for a session of the row's own: the button reads again.
    Q_EMIT phaseChanged();
}
