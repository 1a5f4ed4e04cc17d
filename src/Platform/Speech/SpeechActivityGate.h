// Lets through only the audio around speech the Silero network hears, so an always-on listener
// decodes nothing while the room is quiet or only noisy: a stretch opens with the half second
// before the first speech frame and closes a second after the last one. Without the network every
// sample passes and counts as speech.
#pragma once

#include "Platform/Onnx/SileroModel.h"

#include <QList>
#include <QtGlobal>

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class SpeechActivityGate
{
public:
    static constexpr qint64 preRollSamples = 8000;
    static constexpr qint64 hangoverSamples = 16000;
    static constexpr float speechThreshold = 0.5f;

    struct Sink {
        // A stretch begins; its first sample is `position` samples into the stream.
        std::function<void(qint64 position)> opened;
        std::function<void(std::span<const qint16> samples)> audio;
        std::function<void()> closed;
    };

    // `model` may be null: then the gate is always open.
    SpeechActivityGate(std::shared_ptr<SileroModel> model, Sink sink);

    void push(std::span<const qint16> samples);
    // The stream ended: an open stretch closes.
    void finish();

    [[nodiscard]] bool isOpen() const { return m_open; }
    // Whether a speech frame fell between the two stream positions (in samples).
    [[nodiscard]] bool heardSpeechBetween(qint64 from, qint64 to) const;

private:
    void frame(std::span<const qint16> samples, bool speech);
    void open(qint64 position);

    std::shared_ptr<SileroModel> m_model;
    Sink m_sink;
    SileroModel::State m_state;
    std::vector<qint16> m_partial;
    std::deque<qint16> m_preRoll;
    qint64 m_position = 0;
    qint64 m_lastSpeechEnd = 0;
    bool m_open = false;
    // Speech heard, as [start, end) sample positions, the newest last; older ones are dropped.
    std::deque<std::pair<qint64, qint64>> m_speech;
};
