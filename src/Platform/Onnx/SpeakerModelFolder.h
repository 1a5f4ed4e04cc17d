// Where the user places speaker models: <XDG data>/nolvar/models. Nothing ships or is downloaded.
#pragma once

#include <QString>

namespace SpeakerModelFolder
{
[[nodiscard]] QString path();
}
