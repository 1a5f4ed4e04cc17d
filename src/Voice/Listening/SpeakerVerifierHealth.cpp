/*
 * Maps the verifier's model availability to a health state, asked once at construction and again
 * at each restart; nothing here listens for changes in between.
 */
#include "Voice/Listening/SpeakerVerifierHealth.h"

#include "Health/ServiceID.h"
#include "Voice/Listening/SpeakerVerifierService.h"

#include <QCoreApplication>

SpeakerVerifierHealth::SpeakerVerifierHealth(SpeakerVerifierService &verifier)
    : ManagedService(QCoreApplication::translate("SpeakerVerifier", "Owner voice"),
                     QCoreApplication::translate("SpeakerVerifier", "Recognises your voice in hands-free dictation."),
                     &verifier)
    , m_verifier(verifier)
{
    refresh();
}

QString SpeakerVerifierHealth::serviceID() const
{
    return QString::fromLatin1(ServiceID::speakerVerifier);
}

QCoro::Task<> SpeakerVerifierHealth::restart()
{
    refresh();
    co_return;
}

void SpeakerVerifierHealth::refresh()
{
    // One usable model of the two is enough. Whether a voiceprint is enrolled does not enter into
    // it, so the service can be running with no owner known.
    if (m_verifier.speakerModelAvailable())
        setCurrentHealth(ServiceHealth::running());
    else
        setCurrentHealth(ServiceHealth::degraded(QCoreApplication::translate(
            "SpeakerVerifier", "No speaker model is installed in the models folder: your voice cannot be recognised.")));
}
