/*
 * A start records its arguments, may wait for the test, may throw a scripted failure, and
 * otherwise writes a small file and notes the clock. Waiting is built on the class's own signals:
 * a coroutine suspends on one and the matching complete or fail method emits it. Such a signal
 * reaches only a coroutine already waiting, so the test must let the call get that far first.
 */
#include "support/ScriptedHotkeyCapture.h"

#include "Core/Clock.h"

#include <QCoro/QCoroSignal>
#include <QFile>

#include <algorithm>

using namespace Qt::StringLiterals;

ScriptedHotkeyCapture::ScriptedHotkeyCapture(Clock &clock, const QString &folder, QObject *parent)
    : HotkeyCaptureService(parent)
    , m_clock(clock)
    , m_folder(folder)
{
}

void ScriptedHotkeyCapture::completeStart()
{
    // `holdStart` is left set, so the next start waits again.
    Q_EMIT startReleased();
}

void ScriptedHotkeyCapture::failHeldStart(const CaptureFailure &failure)
{
    // Stored before the signal, because the resumed start() looks for it as soon as it wakes.
    m_heldFailure = failure;
    Q_EMIT startReleased();
}

void ScriptedHotkeyCapture::completeFileClose()
{
    // Cleared before the signal, so a later awaitFileClosed() returns without waiting.
    holdFileClose = false;
    Q_EMIT fileClosed();
}

void ScriptedHotkeyCapture::completeFinalization()
{
    holdFinalization = false;
    Q_EMIT finalized();
}

QCoro::Task<> ScriptedHotkeyCapture::start(std::optional<qint64> preRollMsOverride,
                                           std::optional<QDateTime> preRollStartAtOverride)
{
    ++starts;
    lastPreRollMs = preRollMsOverride;
    lastPreRollAnchor = preRollStartAtOverride;
    if (m_recording)
        throw CaptureFailure(u"CaptureError.alreadyRecording"_s, u"Already recording."_s);
    if (holdStart)
        co_await qCoro(this, &ScriptedHotkeyCapture::startReleased);
    if (m_heldFailure) {
        // Copied out and reset before the throw, so it fails one start only; `startFailure` fails
        // each start until the test clears it.
        const CaptureFailure failure = *m_heldFailure;
        m_heldFailure.reset();
        throw failure;
    }
    if (startFailure)
        throw *startFailure;
    beginRecording();
}

void ScriptedHotkeyCapture::beginRecording()
{
    // Numbers begin at 1 and keep rising, so a later recording does not overwrite an earlier file.
    m_lastFile = m_folder.filePath(u"recording-%1.wav"_s.arg(++m_fileNumber));
    QFile file(m_lastFile);
    if (file.open(QIODevice::WriteOnly))
        file.write("RIFF");
    m_recording = true;
    m_startedMs = m_clock.monotonicMs();
}

CapturedRecording ScriptedHotkeyCapture::stop()
{
    ++stops;
    // Thrown before the state changes, so a failed stop leaves the recording running.
    if (stopFailure)
        throw *stopFailure;
    if (!m_recording)
        throw CaptureFailure(u"CaptureError.noActiveSession"_s, u"No active recording session."_s);
    // Read while still recording, since elapsedSeconds() gives 0 afterwards; 1500 ms on the clock
    // gives 1.5.
    const double duration = elapsedSeconds();
    m_recording = false;
    return {QUrl::fromLocalFile(m_lastFile), duration};
}

void ScriptedHotkeyCapture::cancel()
{
    ++cancels;
    m_recording = false;
}

QCoro::Task<> ScriptedHotkeyCapture::awaitFileClosed()
{
    if (holdFileClose)
        co_await qCoro(this, &ScriptedHotkeyCapture::fileClosed);
}

QCoro::Task<> ScriptedHotkeyCapture::awaitPendingFinalization()
{
    if (holdFinalization)
        co_await qCoro(this, &ScriptedHotkeyCapture::finalized);
}

QString ScriptedHotkeyCapture::stateDescription() const
{
    return m_recording ? u"recording"_s : u"idle"_s;
}

double ScriptedHotkeyCapture::elapsedSeconds() const
{
    return m_recording ? double(m_clock.monotonicMs() - m_startedMs) / 1000.0 : 0.0;
}

void ScriptedHotkeyCapture::setSilenceAutoStopSeconds(double seconds)
{
    // Out-of-range values are pulled in, not refused: 0.05 becomes 0.2 and 20 becomes 8.
    m_silenceSeconds = std::clamp(seconds, 0.2, 8.0);
}

void ScriptedHotkeyCapture::scheduleAmbientMaxDuration()
{
    ambientTimerArmed = true;
    ++ambientReschedules;
}
