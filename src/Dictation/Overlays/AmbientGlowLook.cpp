/*
 * Maps a phase, the listening flag and an audio level to motion and colour values, and turns
 * seconds into positions along the strip. Results depend on the arguments and the look's own
 * fields, with no state kept between calls. The phase given to forPhase() and shouldAnimate() is
 * the one visiblePhase() returns, and layerPhase() yields the `p` that the two gradient functions
 * take.
 */
#include "Dictation/Overlays/AmbientGlowLook.h"

#include "DesignSystem/Theme.h"

#include <cmath>

namespace
{
QColor faded(const QColor &colour, double opacity)
{
    QColor copy = colour;
    copy.setAlphaF(float(opacity));
    return copy;
}
}

DictationPhase::Kind AmbientGlowLook::visiblePhase(DictationPhase::Kind phase, bool suppressed)
{
    return suppressed ? DictationPhase::Kind::idle : phase;
}

AmbientGlowLook AmbientGlowLook::forPhase(DictationPhase::Kind visible, bool ambientListening, float audioLevel)
{
    const QColor &pink = Theme::pink();
    const QColor &purple = Theme::purple();
    const QColor &cyan = Theme::cyan();
    AmbientGlowLook look;
    switch (visible) {
    case DictationPhase::Kind::idle:
        // shouldAnimate() is false for idle without ambient listening, so the 0.5 s interval then
        // drives no movement.
        look.frameInterval = ambientListening ? 0.125 : 0.5;
        look.speeds = {0.18, 0.27, 0.41};
        look.stateOpacity = 0.55;
        look.highlightOpacity = 0.3;
        look.pulseRate = 0.4;
        look.colors = {{{purple, cyan, purple}, {cyan, pink, cyan}, {pink, purple, cyan}}};
        break;
    case DictationPhase::Kind::listening:
        look.frameInterval = 1.0 / 30;
        look.speeds = {0.55, 0.83, 1.27};
        // Silence gives 0.65, a level of 0.5 gives 0.825, and the clamp holds louder input at 1.0.
        look.stateOpacity = 0.65 + 0.35 * double(std::clamp(audioLevel, 0.0F, 1.0F));
        look.highlightOpacity = 0.65;
        look.pulseRate = 1.8;
        look.colors = {{{pink, purple, pink}, {purple, cyan, pink}, {cyan, pink, cyan}}};
        break;
    case DictationPhase::Kind::processing:
        look.frameInterval = 1.0 / 30;
        look.speeds = {0.95, 1.35, 1.85};
        look.stateOpacity = 0.85;
        look.highlightOpacity = 0.8;
        look.pulseRate = 2.4;
        look.colors = {{{cyan, purple, cyan}, {purple, cyan, purple}, {cyan, cyan, purple}}};
        break;
    case DictationPhase::Kind::result:
        look.frameInterval = 1.0 / 12;
        look.speeds = {0.35, 0.55, 0.83};
        look.stateOpacity = 0.85;
        look.highlightOpacity = 0.45;
        look.pulseRate = 0.9;
        look.colors = {{{purple, pink, purple}, {pink, purple, pink}, {cyan, purple, pink}}};
        break;
    case DictationPhase::Kind::error:
        look.frameInterval = 1.0 / 12;
        look.speeds = {0.1, 0.13, 0.17};
        look.stateOpacity = 0.85;
        look.highlightOpacity = 0.2;
        // A zero rate parks the highlight at the middle, while the layers still drift slowly.
        look.pulseRate = 0;
        look.colors = {{{pink, pink, pink}, {faded(pink, 0.8), pink, faded(pink, 0.8)}, {pink, faded(pink, 0.7), pink}}};
        break;
    }
    return look;
}

bool AmbientGlowLook::shouldAnimate(DictationPhase::Kind visible, bool appActive, bool ambientListening)
{
    return appActive && (visible != DictationPhase::Kind::idle || ambientListening);
}

double AmbientGlowLook::pulseOffset(double seconds) const
{
    // Sine's -1…1 becomes 0…1, then -0.2…1.2, so the band's centre runs past both ends. At rate 0
    // this is 1 * 0.5 * 1.4 - 0.2 = 0.5.
    return (std::sin(seconds * pulseRate) + 1) * 0.5 * 1.4 - 0.2;
}

double AmbientGlowLook::gradientStartX(double p)
{
    return std::sin(p) * 0.5 - 0.2;
}

double AmbientGlowLook::gradientEndX(double p)
{
    // The factor 0.7 swings the end more slowly than the start. The smallest end, 0.7, stays right
    // of the largest start, 0.3, so the gradient cannot flip.
    return std::cos(0.7 * p) * 0.5 + 1.2;
}

double AmbientGlowLook::layerPhase(int layer, double seconds) const
{
    // The lead is added in seconds, before the speed applies: layer 2 of the idle look at 10 s is
    // 0.41 * 13.4 = 5.494. at() throws for a layer outside 0…2.
    return speeds.at(std::size_t(layer)) * (seconds + 1.7 * layer);
}
