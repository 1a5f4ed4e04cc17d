/*
 * Maps each dictation phase to one translated word through a plain switch, with an empty string
 * for a value outside the listed phases.
 */
#include "Companion/Shared/TryItStateLabel.h"

#include <QCoreApplication>

namespace TryItStateLabel
{
QString of(DictationPhase::Kind phase)
{
    // A free function has no tr() of its own, so this supplies the fixed translation context.
    const auto tr = [](const char *text) { return QCoreApplication::translate("TryItStateLabel", text); };
    switch (phase) {
    case DictationPhase::Kind::idle:
        return tr("READY");
    case DictationPhase::Kind::listening:
        return tr("LISTENING");
    case DictationPhase::Kind::processing:
        return tr("POLISHING");
    case DictationPhase::Kind::result:
        return tr("DONE");
    case DictationPhase::Kind::error:
        return tr("FAILED");
    }
    return {};
}
}
