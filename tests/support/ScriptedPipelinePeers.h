// The dictation session's gates and detectors as the test sets them: sign-in, forced update,
// capabilities, the voice-activity detector and the sound classifier.
#pragma once

#include "Voice/Roads/Pipeline/AppVersionGate.h"
#include "Voice/Roads/Pipeline/CapabilityAvailability.h"
#include "Voice/Roads/Pipeline/SignInGate.h"
#include "Voice/Listening/VAD/SileroVADService.h"
#include "Voice/Shared/SoundClassifierPresence.h"

#include <QStringList>

class ScriptedPipelinePeers final : public SignInGate,
                                    public AppVersionGate,
                                    public CapabilityAvailability,
                                    public SileroVADService,
                                    public SoundClassifierPresence
{
public:
    bool signedIn = true;
    bool blocked = false;
    bool capabilities = false;
    bool speechActive = false;
    bool classifierAvailable = true;
    // Every activation source the sign-in gate was asked about.
    QStringList signInChecks;

    [[nodiscard]] bool allowOrDeny(const QString &activationSource) override
    {
        signInChecks.append(activationSource);
        return signedIn;
    }
    [[nodiscard]] bool isBlocked() const override { return blocked; }
    [[nodiscard]] bool hasEnabledCapabilities(const QString &) const override { return capabilities; }
    [[nodiscard]] bool isSpeechActive() const override { return speechActive; }
    [[nodiscard]] float probability() const override { return speechActive ? 1.0f : 0.0f; }
    [[nodiscard]] bool isModelReady() const override { return true; }
    [[nodiscard]] bool isSpeechClassifierAvailable() const override { return classifierAvailable; }
};
