// The fixed choices and computed texts of the per-application editor: the pause-window presets,
// the maximum-length chip labels, the custom prompt's one-line preview and the words for where an
// inherited post-paste action comes from.
#pragma once

#include "TextDelivery/PostActionResolver.h"

#include <QList>
#include <QString>

namespace AppEditorRows
{
struct Preset {
    QString label;
    // Milliseconds, or seconds for the maximum length; 0 is "GLOBAL".
    qint64 value = 0;
};

enum class PauseRow { insideSentence, betweenSentences, maxLength };

[[nodiscard]] QList<PauseRow> pauseRows();
[[nodiscard]] QList<Preset> presets(PauseRow row);
// "1 MIN" for whole minutes from a minute up, else the seconds with " S".
[[nodiscard]] QString formatMaxDictationSec(qint64 seconds);
// The trimmed prompt, cut to 60 user-perceived characters and an ellipsis; a hint when blank.
[[nodiscard]] QString previewCaption(const QString &prompt);
[[nodiscard]] QString postActionSourceLabel(PostActionResolver::Resolution::Source source);
}
