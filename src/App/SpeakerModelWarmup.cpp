/*
 * Prewarms the embedder on a worker thread, then resumes to have the verifier back-fill its
 * embeddings. The ecapa backend skips both steps, and a failed prewarm is logged and ends the run.
 */
#include "App/SpeakerModelWarmup.h"

#include "Core/EventLog.h"
#include "Platform/Onnx/WeSpeakerEmbedder.h"
#include "Voice/Listening/SpeakerVerifierService.h"
#include "Voice/Shared/VoiceTuningSettings.h"

#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroFuture>

using namespace Qt::StringLiterals;

QCoro::Task<> SpeakerModelWarmup::run(SettingsStore &settings, WeSpeakerEmbedder &embedder,
                                      SpeakerVerifierService &verifier, EventLog &log)
{
    if (VoiceTuningSettings::speakerEmbeddingBackend(settings) == VoiceTuningSettings::SpeakerEmbeddingBackend::ecapa)
        co_return;
    // The verifier may be destroyed while the job is awaited; the guard turns null then, and the
    // run ends before the back-fill.
    QPointer<SpeakerVerifierService> guard(&verifier);
    WeSpeakerEmbedder *model = &embedder;
    // The worker holds a plain pointer, so the embedder has to live until the job ends.
    QFuture<QString> job = QtConcurrent::run([model] {
        QString error;
        return model->prewarm(&error) ? QString() : error;
    });
    const QString error = co_await job;
    // An empty string is the job's sign of success.
    if (!error.isEmpty()) {
        log.log(EventKind::perfStep, u"WeSpeaker prewarm skipped: "_s + error, {}, {{u"step"_s, u"wespeaker_prewarm_skipped"_s}});
        co_return;
    }
    if (!guard)
        co_return;
    const int updated = co_await guard->backfillWeSpeakerEmbeddings();
    if (updated > 0)
        log.log(EventKind::perfStep, u"WeSpeaker back-fill updated %1 templates"_s.arg(updated), {},
                {{u"step"_s, u"wespeaker_backfill"_s}, {u"updated"_s, updated}});
}
