// The launch's warm-up of the second speaker model when verification uses it, followed by the
// back-fill of its embeddings into the owner's templates from the enrolment archive.
#pragma once

#include <QCoro/QCoroTask>

class EventLog;
class SettingsStore;
class SpeakerVerifierService;
class WeSpeakerEmbedder;

namespace SpeakerModelWarmup
{
// Loads the model off the GUI thread; without the model file it only says so.
QCoro::Task<> run(SettingsStore &settings, WeSpeakerEmbedder &embedder, SpeakerVerifierService &verifier, EventLog &log);
}
