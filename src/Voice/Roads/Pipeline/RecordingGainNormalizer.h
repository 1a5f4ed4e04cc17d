// The recorder's gain normaliser as the capture checks use it: the work runs on a worker thread,
// and samples kept in memory come back at the upload rate so nothing is left to convert later.
#pragma once

#include "Voice/Roads/Pipeline/AudioGainNormalizing.h"

#include <functional>

class RecordingGainNormalizer final : public AudioGainNormalizing
{
public:
    // Asked on the calling thread, once per clip: whether the recording came from a Bluetooth input.
    explicit RecordingGainNormalizer(std::function<bool()> inputIsBluetooth);

    QCoro::Task<std::optional<NormalizedAudio>> normalizeInMemoryOffMain(QUrl audioURL) override;
    QCoro::Task<std::optional<NormalizedAudio>> normalizedCopyIfNeededOffMain(QUrl audioURL) override;

private:
    std::function<bool()> m_inputIsBluetooth;
};
