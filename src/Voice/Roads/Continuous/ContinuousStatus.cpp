#include "Voice/Roads/Continuous/ContinuousStatus.h"

#include "Core/Clock.h"
#include "Platform/Onnx/SpeakerModelFolder.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

ContinuousStatus::ContinuousStatus(Clock &clock, std::function<void()> changed)
    : m_clock(clock)
    , m_changed(std::move(changed))
{
}

void ContinuousStatus::count(int ContinuousDictationCounters::*counter)
{
    ++(m_counters.*counter);
    m_changed();
}

void ContinuousStatus::setPendingInBuffer(int count)
{
    m_counters.pendingInBuffer = count;
    m_changed();
}

void ContinuousStatus::countDrop(Drop drop)
{
    switch (drop) {
    case Drop::notEnrolled:
        ++m_counters.droppedNotEnrolled;
        break;
    case Drop::notOwner:
        ++m_counters.droppedNotOwner;
        break;
    case Drop::transcribeFail:
        ++m_counters.droppedTranscribeFail;
        break;
    case Drop::empty:
        ++m_counters.droppedEmpty;
        break;
    }
    m_changed();
}

void ContinuousStatus::setLastDropReason(const QString &reason)
{
    m_lastDropReason = reason;
    m_changed();
}

void ContinuousStatus::setLastError(ContinuousPipelineError::Kind kind, const QString &title, const QString &detail)
{
    m_lastError = ContinuousPipelineError{title, detail, m_clock.now(), kind};
    m_changed();
}

void ContinuousStatus::clearLastError()
{
    if (!m_lastError)
        return;
    m_lastError.reset();
    m_changed();
}

void ContinuousStatus::setLastVoice(double confidence, bool passed)
{
    if (m_lastVoiceConfidence == confidence && m_lastVoicePassed == passed)
        return;
    m_lastVoiceConfidence = confidence;
    m_lastVoicePassed = passed;
    m_changed();
}

void ContinuousStatus::publish(const UtteranceReport &report)
{
    if (report.voice)
        setLastVoice(report.voice->confidence, report.voice->passed);
    if (report.drop)
        countDrop(*report.drop);
    if (report.status)
        setLastDropReason(*report.status);
    if (report.error)
        setLastError(report.error->kind, report.error->title, report.error->detail);
}

bool ContinuousStatus::showBlocked(bool modelMissing)
{
    const auto kind = modelMissing ? ContinuousPipelineError::Kind::speakerModelUnavailable
                                   : ContinuousPipelineError::Kind::voiceprintMissing;
    setLastDropReason(modelMissing ? u"speaker model unavailable — continuous mode blocked"_s
                                   : u"voiceprint not enrolled — continuous mode blocked"_s);
    if (m_lastError && m_lastError->kind == kind)
        return false;
    if (modelMissing) {
        setLastError(kind, SpeakerModelFolder::missingTitle(), SpeakerModelFolder::missingExplanation());
    } else {
        setLastError(
            kind, QCoreApplication::translate("ContinuousDictation", "Voiceprint missing"),
            QCoreApplication::translate("ContinuousDictation",
                                        "Enroll in Settings → Voice → Voice profile before using continuous mode"));
    }
    return true;
}
