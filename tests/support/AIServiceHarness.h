// An AI service over the backend harness: the real backend client and loopback backend, a
// scripted upload preparation, recording diagnostics and the harness's manual clock.
#pragma once

#include "Core/MemoryDiagnostics.h"
#include "Networking/AIService.h"
#include "Networking/BackendSchemaTransport.h"
#include "Networking/LocalTranscriptionProvider.h"
#include "support/BackendHarness.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/ScriptedAudioUpload.h"

#include <memory>

class AIServiceHarness : public BackendHarness
{
public:
    // Starts the backend and builds the service.
    [[nodiscard]] bool startService();

    RecordingEventLog eventLog;
    RecordingFaultReporter faultReporter;
    MemoryDiagnostics memory;
    ScriptedAudioUpload audio;
    // Set before startService to prepare uploads for real instead of from the script.
    AudioUploadPreparing *uploadOverride = nullptr;
    NoopLocalTranscriptionProvider local;
    std::unique_ptr<BackendSchemaTransport> transport;
    std::unique_ptr<AIService> service;

    ~AIServiceHarness();
};
