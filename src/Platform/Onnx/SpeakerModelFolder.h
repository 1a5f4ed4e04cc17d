// Where the user places on-device models (speaker embedders, the acoustic keyword spotter):
// <XDG data>/nolvar/models. Nothing ships or is downloaded.
#pragma once

#include <QString>

namespace SpeakerModelFolder
{
[[nodiscard]] QString path();
// The sentence that tells the user which speaker model files go where, in the interface language.
[[nodiscard]] QString placementAdvice();
// What always-on says while it cannot start for want of a model: a title, and why with the advice.
[[nodiscard]] QString missingTitle();
[[nodiscard]] QString missingExplanation();
}
