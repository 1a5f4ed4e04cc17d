// Why enrolment or verification could not use its recordings.
#pragma once

#include <QString>

struct VerifierError {
    enum class Kind {
        // A recording could not be opened, read or brought to 16 kHz mono; `path` names it.
        audioDecodeFailed,
        // Enrolment was given no recording.
        noEnvelopes,
    };

    Kind kind = Kind::noEnvelopes;
    QString path;

    // The user-facing sentence, through the string catalogue.
    [[nodiscard]] QString description() const;
};
