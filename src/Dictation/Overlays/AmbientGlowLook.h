// What the glow strip looks like in each dictation phase: frame rate, the speeds, opacities and
// colours of its three travelling layers, and the highlight band's pulse. Plain values, no window.
#pragma once

#include "AppState/DictationPhase.h"

#include <QColor>

#include <array>

struct AmbientGlowLook {
    // Seconds between two frames while the strip moves.
    double frameInterval = 0.5;
    // Layers A, B and C, back to front.
    std::array<double, 3> speeds{};
    std::array<std::array<QColor, 3>, 3> colors{};
    double stateOpacity = 0;
    double highlightOpacity = 0;
    double pulseRate = 0;

    // A suppressed overlay shows the idle look.
    [[nodiscard]] static DictationPhase::Kind visiblePhase(DictationPhase::Kind phase, bool suppressed);
    // `audioLevel` (0…1) brightens only the listening look.
    [[nodiscard]] static AmbientGlowLook forPhase(DictationPhase::Kind visible, bool ambientListening,
                                                  float audioLevel);
    // Idle without an open ambient microphone, or an inactive application, holds a still frame.
    [[nodiscard]] static bool shouldAnimate(DictationPhase::Kind visible, bool appActive, bool ambientListening);

    // Centre of the highlight band along x at `seconds`: between -0.2 and 1.2, 0.5 when it rests.
    [[nodiscard]] double pulseOffset(double seconds) const;
    // Where a layer's gradient runs along x at phase `p`: start in [-0.7, 0.3], end in [0.7, 1.7].
    [[nodiscard]] static double gradientStartX(double p);
    [[nodiscard]] static double gradientEndX(double p);
    // Each layer's phase at `seconds`: layers B and C run 1.7 and 3.4 s ahead.
    [[nodiscard]] double layerPhase(int layer, double seconds) const;
    // The share of the state opacity each layer shows.
    static constexpr std::array<double, 3> layerOpacityShare{0.8, 0.65, 0.55};
};
