/*
 * Turns an error into a translated sentence for the user.
 */
#include "Voice/Shared/VerifierError.h"

#include <QCoreApplication>
#include <QFileInfo>

QString VerifierError::description() const
{
    switch (kind) {
    case Kind::audioDecodeFailed:
        // Only the file name is shown, not the folders leading to it.
        return QCoreApplication::translate("SpeakerVerifierService", "Couldn’t decode audio at %1.")
            .arg(QFileInfo(path).fileName());
    case Kind::noEnvelopes:
        break;
    }
    return QCoreApplication::translate("SpeakerVerifierService", "Need at least one enrollment sample.");
}
