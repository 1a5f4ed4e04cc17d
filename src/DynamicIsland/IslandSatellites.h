// Which round buttons stand beside the pill in each island state, what each shows and which tap
// it asks for, and the signature that tells whether a side changed.
#pragma once

#include "DynamicIsland/IslandModels.h"
#include "DynamicIsland/IslandState.h"
#include "Health/FixAction.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

class IslandAppNames;

class IslandSatellites final
{
public:
    // What the taps ask for. Each is called only when tapped, so its owner may guard it.
    struct Taps {
        std::function<void()> cancelDictation;
        std::function<void()> commitDictation;
        std::function<void()> abortProcessing;
        std::function<void(const AnswerAction &)> answerAction;
        std::function<void()> stepBack;
        std::function<void()> stepForward;
        std::function<void()> dismissResult;
        std::function<void()> retryDictation;
        std::function<void()> pasteFailedCopy;
        std::function<void()> pasteFailedRetry;
        std::function<void()> retreatPolishEditing;
        std::function<void()> advancePolishEditing;
        std::function<void()> restartMic;
        std::function<void()> pasteLast;
        std::function<void()> answerLanguagePicker;
        std::function<void()> restartClassifier;
        std::function<void(const QString &path, const QString &host)> recoverDrop;
        std::function<void(const FixAction &)> readinessFix;
    };
    // What the buttons of this moment depend on besides the state.
    struct Facts {
        bool canGoBack = false;
        bool canGoForward = false;
        bool classifierDegraded = false;
        bool classifierRestartInFlight = false;
        std::optional<QString> recoverableDropURL;
        QString recoverableDropHost;
        std::optional<FixAction> readinessFix;
        std::optional<QString> languageOverride;
        // The dictation being processed has already delivered (or dropped) its text.
        bool pipelineTextGone = false;
        // One of our own windows is in front: a dictation started now (a try on the home page or
        // in the Voice Lab) is for Nolvar itself, not for the application the user left.
        bool ownWindowInFront = false;
    };
    struct Sides {
        QList<Satellite> left;
        QList<Satellite> right;
    };

    // `names` outlives the builder.
    IslandSatellites(Taps taps, IslandAppNames &names);

    [[nodiscard]] Sides build(const IslandState &state, const Facts &facts);

    // Each string: id|kind|caption|tooltip|action or static.
    [[nodiscard]] static QStringList signature(const QList<Satellite> &satellites);

private:
    [[nodiscard]] QList<Satellite> classifierRestart(const Facts &facts) const;
    [[nodiscard]] QList<Satellite> recoverableDrop(const Facts &facts) const;
    [[nodiscard]] QList<Satellite> readinessFix(const Facts &facts) const;
    [[nodiscard]] Satellite appIcon(bool showName, const Facts &facts);
    [[nodiscard]] Satellite answerLanguage(const Facts &facts) const;

    Taps m_taps;
    IslandAppNames &m_names;
};
