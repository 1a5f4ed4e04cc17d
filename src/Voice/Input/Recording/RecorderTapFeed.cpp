/*
 * Splits each tapped buffer three ways: the whole buffer to the classifier, one channel to the
 * writer queue, its loudness to the main thread. Work starts on the audio thread and returns
 * through queued calls on the context object. The generation given at install travels with each
 * report, so the receiving side can tell which recording it belongs to.
 */
#include "Voice/Input/Recording/RecorderTapFeed.h"

#include "Core/FaultReporter.h"
#include "Platform/Audio/AudioEngine.h"
#include "Voice/Input/Recording/RecorderInputSteps.h"
#include "Voice/Input/Recording/RecorderLevels.h"
#include "Voice/Input/Recording/RecordingFileWriter.h"
#include "Voice/Shared/SoundClassifier.h"

#include <QMetaObject>

using namespace Qt::StringLiterals;

RecorderTapFeed::RecorderTapFeed(Peers peers)
    : m_peers(std::move(peers))
{
}

std::optional<AudioRecorderError> RecorderTapFeed::install(AudioInputNode &input, const AudioFormat &format,
                                                           std::shared_ptr<RecorderSink> sink, quint64 generation,
                                                           SoundClassifier *classifier)
{
    input.removeTap(0);
    try {
        // The tap and the queued failure callbacks hold this plain pointer, so the feed has to
        // outlive both.
        RecorderTapFeed *feed = this;
        // Runs on the audio thread: it touches only the sink, the queue and a main-thread hop that
        // checks the generation.
        input.installTap(0, bufferFrames, format,
                         [generation, sink = std::move(sink), classifier, feed](const AudioPcmBuffer &buffer, qint64) {
                             if (classifier)
                                 classifier->pushBuffer(buffer);
                             auto mono = std::make_shared<std::vector<float>>(
                                 RecorderLevels::extractMonoSamples(buffer));
                             // An unreadable buffer has already gone to the classifier, but adds
                             // nothing to the file and no meter reading.
                             if (mono->empty())
                                 return;
                             // Measured before the next line moves `mono` away, after which the
                             // pointer here is null.
                             const float powerDb = RecorderLevels::computeRMSdB(*mono);
                             feed->queueAppend(sink, std::move(mono), generation);
                             feed->deliverToMainThread(generation, powerDb);
                         });
    } catch (...) {
        const auto [name, reason] = RecorderInputSteps::describeRaised();
        m_peers.faults.capture(u"audio_engine.installTap"_s, Fault{name, u"AudioRecorderService"_s, -2, reason},
                               {{u"operation"_s, u"installTap(onBus:)"_s}});
        return AudioRecorderError::startFailed(u"installTap raised %1: %2"_s.arg(name, reason));
    }
    return std::nullopt;
}

void RecorderTapFeed::queueAppend(std::shared_ptr<RecorderSink> sink, std::shared_ptr<std::vector<float>> mono,
                                  quint64 generation)
{
    RecorderTapFeed *feed = this;
    // The callback arrives on the writer's thread, hence the queued hop. Unlike the loudness, the
    // failure is passed on with its generation unchecked.
    m_peers.files.append(std::move(sink), std::move(mono), [feed, generation](const QString &failure) {
        QMetaObject::invokeMethod(
            feed->m_peers.context, [feed, generation, failure] { feed->m_peers.writeFailed(generation, failure); },
            Qt::QueuedConnection);
    });
}

void RecorderTapFeed::deliverToMainThread(quint64 generation, float powerDb)
{
    QMetaObject::invokeMethod(
        m_peers.context,
        [this, generation, powerDb] {
            // Compared when the call runs, not when it is posted: a level from generation 4 that
            // arrives once 5 is current is dropped.
            if (m_peers.generation() == generation)
                m_peers.level(powerDb);
        },
        Qt::QueuedConnection);
}
