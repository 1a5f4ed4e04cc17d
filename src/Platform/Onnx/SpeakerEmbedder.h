// One speaker-embedding network over ONNX Runtime, loaded from a file the user places in the
// models folder: turns 16 kHz mono audio into a fixed-length, unit-length voice embedding.
// Without the file the embedder is unavailable and every extraction yields nothing. Thread-safe:
// one process-wide model, loaded once even when first calls race, released when idle and loaded
// again at its next use.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

class Clock;
class EventLog;
class MemoryDiagnostics;

class SpeakerEmbedder
{
public:
    // What a model file must offer, and how this embedder treats it.
    struct Contract {
        // Shown in log lines ("ECAPA").
        QString displayName;
        // The file's name inside the models folder.
        QString modelFileName;
        // Tensor names; empty means the model's only input or output.
        QByteArray inputName;
        QByteArray outputName;
        // Exactly this many values, or the output is refused.
        int embeddingSize = 0;
        // Load at the first extraction; otherwise the first load is prewarm()'s, and once loaded
        // the model comes back on demand after an idle release.
        bool loadsOnDemand = true;
        // The memory-diagnostics tag one inference is counted under; empty for none.
        QString inferenceTag;
    };

    // Shorter input gives nothing; longer input is cut to its first 30 s.
    static constexpr qsizetype minimumSamples = 8000;
    static constexpr qsizetype maximumSamples = 480000;

    SpeakerEmbedder(Contract contract, QString modelsFolder, Clock &clock, EventLog &eventLog,
                    MemoryDiagnostics *memory = nullptr);
    virtual ~SpeakerEmbedder();
    SpeakerEmbedder(const SpeakerEmbedder &) = delete;
    SpeakerEmbedder &operator=(const SpeakerEmbedder &) = delete;

    // The embedding of `samples` scaled to unit length, whatever scale the network gives, or
    // nothing: too short, no model, an inference error, or an output of the wrong size. Any thread.
    [[nodiscard]] std::optional<std::vector<float>> extract(std::span<const float> samples);
    // Loads the model now; false (with the reason) when there is no usable file. Blocks: call it
    // off the GUI thread.
    bool prewarm(QString *error = nullptr);
    // Whether an extraction can give an embedding: a model is held, or its file is there, may be
    // loaded on demand and has not failed to load as it is now.
    [[nodiscard]] bool isAvailable() const;
    [[nodiscard]] bool isModelLoaded() const;
    // Drops the model when unused for at least `idleSeconds`; true when dropped.
    bool unloadIfIdle(double idleSeconds);

    [[nodiscard]] QString modelPath() const;
    [[nodiscard]] const Contract &contract() const { return m_contract; }

    // The cosine of the angle between two embeddings, whatever their lengths, clamped to -1…1; 0
    // for empty or unequal lengths, or a zero vector.
    [[nodiscard]] static float cosineSimilarity(std::span<const float> a, std::span<const float> b);
    // `embedding` scaled to unit length; unchanged when its length is zero or not finite. Every
    // embedding is compared, averaged and stored at this one scale, so that a model whose output
    // is larger than 1 cannot make every voice look alike.
    [[nodiscard]] static std::vector<float> unitLength(std::vector<float> embedding);

private:
    struct Model;
    // The model file as it is on disk: a replaced file is a new one to try.
    struct FileStamp {
        qint64 size = 0;
        qint64 modifiedMs = 0;
        friend bool operator==(const FileStamp &, const FileStamp &) = default;
    };
    std::shared_ptr<Model> load(QString *error);
    [[nodiscard]] bool loadsNow() const;
    [[nodiscard]] std::optional<FileStamp> fileStamp() const;

    Contract m_contract;
    QString m_modelsFolder;
    Clock &m_clock;
    EventLog &m_eventLog;
    MemoryDiagnostics *m_memory;
    mutable std::mutex m_lock;
    std::shared_ptr<Model> m_model;
    std::optional<qint64> m_lastUsedMs;
    // A model was loaded once: after an idle release it loads again at its next use.
    bool m_loadedOnce = false;
    // The file that last failed to load, as it was then.
    std::optional<FileStamp> m_failedFile;
};
