#include "Voice/Listening/Ambient/AmbientStreamReset.h"

#include "Voice/Input/BuiltInMicCaptureService.h"
#include "Voice/Listening/Ambient/AmbientBufferIntake.h"
#include "Voice/Listening/Ambient/AmbientReadings.h"
#include "Voice/Listening/Ambient/SoundClassifierSupervisor.h"
#include "Voice/Listening/Ambient/SpeechGateEvaluator.h"
#include "Voice/Listening/Ambient/SpeechGatePublication.h"
#include "Voice/Listening/Ambient/SpeechGateStateMachine.h"
#include "Voice/Listening/Ambient/UtteranceCaptureRing.h"
#include "Voice/Shared/SoundClassifier.h"

using namespace Qt::StringLiterals;

AmbientStreamReset::AmbientStreamReset(Peers peers)
    : m_peers(std::move(peers))
{
}

void AmbientStreamReset::publishRestingReadings()
{
    m_peers.readings.setTapHasDeliveredFrame(false);
    m_peers.readings.setFirstTapWatchdogExhausted(false);
    m_peers.readings.publishLevel(0, -70);
    m_peers.gate.publish(SpeechGateSource::off, 0, std::nullopt);
    m_peers.readings.publishFormatFacts(0, 0);
}

void AmbientStreamReset::clearGateBookkeeping()
{
    resetStreamGateState();
    m_peers.gateStates.resetRuns();
    m_peers.ring.clear();
    m_peers.gateStates.cancelSileroEndDeferredClose();
}

void AmbientStreamReset::resetStreamGateState()
{
    m_peers.classifierSupervisor.forgetStart();
    m_peers.evaluator.resetDiagnostics();
    m_peers.intake.resetNoiseFloor();
    m_peers.gateStates.forgetRuns();
}

void AmbientStreamReset::afterSourceMove(const QString &reason)
{
    m_peers.gateStates.cancelSileroEndDeferredClose();
    m_peers.ring.clear();
    if (m_peers.resetSpeculativeVerifier)
        m_peers.resetSpeculativeVerifier(u"hal_rebind_"_s + reason);
    m_peers.evaluator.resetLocalBluetoothGate();
    m_peers.evaluator.resetDiagnostics();
    m_peers.gate.publish(SpeechGateSource::off, 0, std::nullopt);
    m_peers.intake.resetNoiseFloor();
    m_peers.gateStates.resetRuns();
    m_peers.readings.publishLevel(0, SpeechGateLevels::restingDbFS);
    m_peers.classifierSupervisor.forgetStart();
    m_peers.classifier.stop();
    m_peers.classifierSupervisor.engageOnHardwareLayer(BuiltInMicCaptureService::format16kMono(),
                                                       u"hal_rebind_"_s + reason);
}
