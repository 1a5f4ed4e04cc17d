// Where the user places on-device models (speaker embedders, the acoustic keyword spotter):
// <XDG data>/nolvar/models. Nothing ships or is downloaded.
#pragma once

#include <QString>

namespace SpeakerModelFolder
{
[[nodiscard]] QString path();
// The folder as the user reads it: under the home folder it starts with "~", as file managers
// and shells write it, so no user name or private mount point shows.
[[nodiscard]] QString shownPath();
// The sentence that tells the user which speaker model files go where, in the interface language.
[[nodiscard]] QString placementAdvice();
// What always-on says while it cannot start for want of a model: a title, and why with the advice.
[[nodiscard]] QString missingTitle();
[[nodiscard]] QString missingExplanation();
}
