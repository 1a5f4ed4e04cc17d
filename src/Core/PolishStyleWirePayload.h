// The style part of a polish request as it travels: source, prompt and samples, each optional.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct PolishStyleWirePayload {
    // "samples" or "custom_prompt"; absent when the style follows the tone.
    std::optional<QString> polishStyleSource;
    std::optional<QString> customPrompt;
    std::optional<QStringList> sampleMessages;

    friend bool operator==(const PolishStyleWirePayload &, const PolishStyleWirePayload &) = default;
};
