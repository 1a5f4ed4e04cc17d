// The sound classifier's part in one recording: whether the recording feeds it, and whether its
// current run is the recorder's own to stop (a run found going belongs to the ambient listener).
#pragma once

#include "Voice/Shared/SoundConfidenceStats.h"

#include <QDateTime>

#include <optional>

class AudioFormat;
class SettingsStore;
class SoundClassifier;

class RecorderClassifierRun
{
public:
    RecorderClassifierRun(SoundClassifier &classifier, const SettingsStore &settings);

    [[nodiscard]] SoundClassifier &classifier() const { return m_classifier; }
    // This recording feeds the classifier.
    [[nodiscard]] bool feeding() const { return m_feeding; }
    // A recording that does not feed it.
    void leaveOut() { m_feeding = false; }
    // Starts (or joins) a run for a recording in `format`, unless the user keeps sound analysis off.
    void startFor(const AudioFormat &format);
    // The recording is dropped for a fresh graph: a run of our own for it stops now.
    void dropRecording();
    // The recording ended: true when the run is ours to stop once the microphone is handed back.
    [[nodiscard]] bool endRecording();
    void stopOwnRun();
    // What the classifier heard between `from` and `to`; none when the recording did not feed it.
    [[nodiscard]] std::optional<SoundConfidenceStats> stats(const QDateTime &from, const QDateTime &to) const;

private:
    SoundClassifier &m_classifier;
    const SettingsStore &m_settings;
    bool m_feeding = false;
    bool m_runIsOurs = false;
};
