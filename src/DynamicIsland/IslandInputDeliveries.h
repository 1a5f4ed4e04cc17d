// The changes of what the island follows, each passed on a turn later (as the published values it
// follows arrive) and only when the value differs from the one delivered last.
#pragma once

#include "AppState/DictationPhase.h"
#include "DynamicIsland/IslandInputs.h"
#include "Health/DictationReadiness.h"
#include "Voice/Listening/Ambient/SpeechGateSource.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class IslandInputDeliveries final : public QObject
{
    Q_OBJECT

public:
    // Each gets the change; a reaction without a value reads it where it needs it.
    struct Reactions {
        std::function<void(const DictationPhase &)> phase;
        std::function<void()> suppressed;
        std::function<void()> readiness;
        std::function<void()> ambientListening;
        std::function<void()> onboardingContext;
        // Passed on at every change signal, equal or not.
        std::function<void()> listeningMode;
        std::function<void()> paused;
        std::function<void(const std::optional<QString> &)> frontmost;
        std::function<void(const std::optional<QString> &)> displayName;
        std::function<void()> warming;
        std::function<void(bool)> capturing;
        // The level streams: every tick.
        std::function<void()> hotkeyLevel;
        std::function<void(float)> ambientLevel;
        std::function<void(bool)> signedIn;
        std::function<void(bool)> micStuck;
        std::function<void(SpeechGateSource)> gateSource;
    };

    // Reads every value once now; `inputs` outlives the deliveries.
    IslandInputDeliveries(const IslandInputs &inputs, Reactions reactions, QObject *parent = nullptr);

    [[nodiscard]] SpeechGateSource gateSource() const { return m_gateSource; }
    [[nodiscard]] bool micStuck() const { return m_stuck; }

    // The changes of the inputs read through functions.
    void signedInChanged();
    void micStuckChanged();
    void speechGateSourceChanged();

private:
    [[nodiscard]] bool signedIn() const;

    const IslandInputs &m_inputs;
    Reactions m_reactions;

    DictationPhase m_phase;
    bool m_suppressed = false;
    DictationReadiness m_readiness;
    bool m_ambientListening = false;
    bool m_signedIn = false;
    bool m_paused = false;
    std::optional<QString> m_hostID;
    std::optional<QString> m_hostName;
    bool m_warming = false;
    bool m_capturing = false;
    SpeechGateSource m_gateSource = SpeechGateSource::off;
    bool m_stuck = false;
};
