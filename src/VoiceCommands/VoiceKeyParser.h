// Turns a typed key sequence ("cmd+c then cmd+v") into key steps, and key steps into the text
// shown for them and the text to edit them by.
#pragma once

#include "Core/Outcome.h"
#include "VoiceCommands/VoiceKeyStep.h"

#include <QList>
#include <QString>

namespace VoiceKeyParser
{
struct ParseError {
    enum class Kind { missingKey, unknownToken, emptySequence };
    Kind kind = Kind::emptySequence;
    // missingKey: the step as typed; unknownToken: the token after normalisation.
    QString text;

    // The message shown in place of the preview, in the interface language.
    [[nodiscard]] QString errorDescription() const;
    friend bool operator==(const ParseError &, const ParseError &) = default;
};

// The steps in order, never an empty list; each step gets a fresh id and a pause of 70 ms after it.
[[nodiscard]] Outcome<QList<VoiceKeyStep>, ParseError> parseSequence(const QString &text);
// The steps' labels joined with ", ", with the keys named as the interface language's keyboard
// names them ("Strg+C"), to be read.
[[nodiscard]] QString display(const QList<VoiceKeyStep> &sequence);
// The same in the English key names parseSequence reads back, for a field the user edits.
[[nodiscard]] QString typed(const QList<VoiceKeyStep> &sequence);
}
