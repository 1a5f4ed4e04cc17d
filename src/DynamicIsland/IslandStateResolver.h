// Which state the island shows: the one that the dictation phase, readiness, the always-on
// capture, the pipeline label, hover and the polish editor come to on each pass, rendered through
// the store, and whether the answer card stands beside it.
#pragma once

#include "DynamicIsland/IslandState.h"

#include <QString>

#include <functional>
#include <optional>

class IslandAnswerSession;
class IslandAppNames;
class IslandHover;
class IslandLevelFeed;
class IslandLevelStore;
class IslandPipelineLabel;
class IslandPolishEditor;
class IslandReadinessFix;
struct IslandInputs;

class IslandStateResolver final
{
public:
    // The store's parts a pass reads or moves; each outlives the resolver.
    struct Parts {
        const IslandHover &hover;
        const IslandPolishEditor &editor;
        IslandReadinessFix &readiness;
        IslandPipelineLabel &pipeline;
        const IslandLevelFeed &levelFeed;
        IslandLevelStore &levels;
        IslandAnswerSession &answer;
        IslandAppNames &appNames;
    };

    struct Peers {
        // The island state shown now.
        std::function<const IslandState &()> shown;
        // Shows a state, the microphone's verdict applied.
        std::function<void(const IslandState &)> render;
        // Published once a pass ends.
        std::function<void(bool)> setAnswerCardVisible;
        std::function<bool()> signedIn;
        // Seconds since the always-on capture began.
        std::function<double()> captureSeconds;
        // The words heard so far, shown while listening.
        std::function<std::optional<QString>()> partial;
    };

    // `inputs` outlives the resolver.
    IslandStateResolver(const IslandInputs &inputs, Parts parts, Peers peers);

    // One pass; a shown "not recognized" flash stays unless `allowNotRecognizedDismissal`.
    void resolve(bool allowNotRecognizedDismissal);

private:
    [[nodiscard]] QString resultCaption();

    const IslandInputs &m_inputs;
    Parts m_parts;
    Peers m_peers;
};
