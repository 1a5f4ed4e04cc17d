// The two-step polish editor's draft (intensity, then tone or style) from its opening until it is
// applied or cancelled.
#pragma once

#include "Core/PolishIntensity.h"
#include "Core/PolishStyleSource.h"
#include "DynamicIsland/IslandModels.h"

#include <functional>
#include <optional>

struct PerAppSettings;

class IslandPolishEditor final
{
public:
    // `changed` follows every new draft, none included; `apply` gets the finished one.
    IslandPolishEditor(std::function<void()> changed, std::function<void(const PolishEditDraft &)> apply);

    [[nodiscard]] const std::optional<PolishEditDraft> &draft() const { return m_draft; }

    // The editor opens on the intensity step with the host's prompt and samples.
    void begin(const QString &polished, const QString &rawTranscript, const QString &hostBundleID,
               PolishIntensity intensity, const QString &toneKey, PolishStyleSource styleSource,
               const PerAppSettings &host);
    void setIntensity(PolishIntensity intensity);
    void setToneKey(const QString &toneKey);
    // A source without samples or prompt to use is not taken.
    void setStyleSource(PolishStyleSource source);
    void advance();
    void retreat();
    void close();

private:
    void setDraft(const std::optional<PolishEditDraft> &draft);

    std::function<void()> m_changed;
    std::function<void(const PolishEditDraft &)> m_apply;
    std::optional<PolishEditDraft> m_draft;
};
