// The elapsed recording time the hands-on steps show beside "Recording": seconds only, the narrow
// unit of the interface language, one fractional digit rounded half to even ("3.4s").
#pragma once

#include <QLocale>
#include <QString>

class DictationPhase;

namespace ListeningElapsedText
{
[[nodiscard]] QString format(double seconds, const QLocale &locale);
// The seconds a listening phase carries (none in any other phase), in the interface language.
[[nodiscard]] QString of(const DictationPhase &phase);
}
