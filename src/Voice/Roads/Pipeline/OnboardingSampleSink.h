// Where a sandboxed try-it session hands its material before onboarding ends: the recorded
// utterance (a candidate voice sample) and the texts the session produced.
#pragma once

#include <QString>

struct SandboxRecording {
    // The recorded file; the receiver copies what it keeps, the session still owns the file.
    QString audioPath;
    QString activationSource;
    double durationSeconds = 0;
    // The recorder's own verdict on the capture.
    bool containsSpeech = false;
};

class OnboardingSampleSink
{
public:
    virtual ~OnboardingSampleSink() = default;

    virtual void capture(const SandboxRecording &recording) = 0;
    virtual void captureResult(const QString &transcript, const QString &polished, const QString &activationSource) = 0;

protected:
    OnboardingSampleSink() = default;
    OnboardingSampleSink(const OnboardingSampleSink &) = default;
    OnboardingSampleSink &operator=(const OnboardingSampleSink &) = default;
};
