// A streaming sample-rate converter: feed chunks of any size, then finish, and the output is
// the same as converting everything at once, exactly round(input frames × ratio) frames long.
//
//   Resampler resampler(48000, 16000);            // one channel, medium quality
//   std::vector<float> out;
//   resampler.process(chunk, out);                 // as often as audio arrives
//   resampler.finish(out);                         // flushes the filter's tail
//
// Not thread-safe: one owner (e.g. one capture thread) per instance. `process` allocates only
// when `out` has to grow, so a real-time caller reserves `out` ahead.
#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <span>
#include <vector>

class Resampler
{
public:
    enum class Quality {
        Fastest, // short filter, cheap enough for a capture thread
        Medium, // what uploads use
        Best,
    };

    Resampler(double sourceRate, double targetRate, int channels = 1, Quality quality = Quality::Medium);
    ~Resampler();
    Resampler(const Resampler &) = delete;
    Resampler &operator=(const Resampler &) = delete;

    // False when the rates or the channel count cannot be converted; every call then fails.
    [[nodiscard]] bool isValid() const;
    [[nodiscard]] QString errorString() const;

    // Converts interleaved `input` (a partial last frame is ignored) and appends what is ready to
    // `out`. False on a converter error or after `finish`.
    bool process(std::span<const float> input, std::vector<float> &out);
    // Appends the rest, so the total written is exactly the expected frame count. Later calls
    // to `process` or `finish` fail until `reset`.
    bool finish(std::vector<float> &out);
    // Starts a new stream with the same rates.
    void reset();

    [[nodiscard]] double ratio() const { return m_ratio; }
    [[nodiscard]] qint64 framesIn() const { return m_framesIn; }
    [[nodiscard]] qint64 framesOut() const { return m_framesOut; }
    // round(frames × ratio): the length of a whole stream of `frames` input frames.
    [[nodiscard]] qint64 expectedFrames(qint64 frames) const;

    // Whole-buffer conversion; nothing on failure.
    [[nodiscard]] static std::optional<std::vector<float>> convert(std::span<const float> input, double sourceRate,
                                                                   double targetRate, int channels = 1,
                                                                   Quality quality = Quality::Medium);

private:
    bool run(std::span<const float> input, bool endOfInput, std::vector<float> &out);
    void appendLimited(const float *frames, qint64 count, std::vector<float> &out);

    struct State;
    std::unique_ptr<State> m_state;
    double m_ratio = 0;
    int m_channels = 1;
    qint64 m_framesIn = 0;
    qint64 m_framesOut = 0;
    bool m_finished = false;
    QString m_error;
};
