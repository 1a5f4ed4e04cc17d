/*
 * Words the Voice pane's rows from three services, each of which has its own change signal, so
 * that a new microphone does not make QML read the voice profile again. The texts are built on
 * each read and no state is kept besides the service pointers. A null service gives the same rows
 * as an empty one: not enrolled, blank microphone texts, or the invitation to pick a language.
 */
#include "Companion/Settings/Panes/VoicePaneModel.h"

#include "Companion/Settings/SettingsServices.h"
#include "Voice/Shared/SpokenLanguagesService.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Listening/SpeakerVerifierService.h"
#include "Voice/Roads/Templates/PromptCatalog.h"

using namespace Qt::StringLiterals;

VoicePaneModel::VoicePaneModel(QObject *parent)
    : VoicePaneModel(SettingsServices::verifier(), SettingsServices::devices(), SettingsServices::languages(), parent)
{
}

VoicePaneModel::VoicePaneModel(SpeakerVerifierService *verifier, AudioInputDeviceService *devices,
                               SpokenLanguagesService *languages, QObject *parent)
    : QObject(parent)
    , m_verifier(verifier)
    , m_devices(devices)
    , m_languages(languages)
{
    if (m_verifier)
        connect(m_verifier, &SpeakerVerifierService::enrolledChanged, this, &VoicePaneModel::profileChanged);
    if (m_devices) {
        // Both signals matter: the name shown can change through the device list as well as
        // through the choice.
        connect(m_devices, &AudioInputDeviceService::devicesChanged, this, &VoicePaneModel::microphoneChanged);
        connect(m_devices, &AudioInputDeviceService::selectedUIDChanged, this, &VoicePaneModel::microphoneChanged);
    }
    if (m_languages)
        connect(m_languages, &SpokenLanguagesService::languagesChanged, this, &VoicePaneModel::languagesChanged);
}

bool VoicePaneModel::enrolled() const
{
    // The null test comes first, so without a verifier the answer is false and the three profile
    // texts invite enrolment.
    return m_verifier && m_verifier->isEnrolled();
}

QString VoicePaneModel::profileTitle() const
{
    return enrolled() ? tr("Re-enroll your voice") : tr("Enroll my voice");
}

QString VoicePaneModel::profileSubtitle() const
{
    if (enrolled())
        return tr("Voiceprint saved on this computer. Always-listening only fires for you.");
    // The number comes from the prompt catalogue, so the text follows when lines are added or
    // removed there.
    return tr("Record %1 short phrases so always-listening only fires for you.").arg(PromptCatalog::enrollmentLineCount());
}

QString VoicePaneModel::profileTrailing() const
{
    return enrolled() ? tr("Saved") : tr("Start");
}

QString VoicePaneModel::microphoneSubtitle() const
{
    return m_devices ? m_devices->subtitleForGeneralPane() : QString();
}

QString VoicePaneModel::microphoneTrailing() const
{
    return m_devices ? m_devices->currentDisplayName() : QString();
}

QString VoicePaneModel::languagesSubtitle() const
{
    const QStringList codes = m_languages ? m_languages->languages() : QStringList();
    // Covers a missing service and an empty list alike, and keeps the sentence below from ending
    // in nothing.
    if (codes.isEmpty())
        return tr("Without a list, speech recognition guesses the language, often wrongly. Pick yours.");
    QStringList names;
    for (const QString &code : codes)
        names << SpokenLanguagesService::displayName(code);
    // Names keep the order of the list: two codes give both names with a dot between them, one
    // code gives its name alone.
    return tr("Speech recognition listens for: %1").arg(names.join(u" · "_s));
}

QString VoicePaneModel::languagesTrailing() const
{
    // An empty optional stands for both no service and no primary language, and leads to the
    // "PICK" text.
    const auto primary = m_languages ? m_languages->primary() : std::nullopt;
    return primary ? SpokenLanguagesService::displayName(*primary).toUpper() : tr("PICK");
}
