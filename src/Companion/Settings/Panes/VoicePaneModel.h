// The Voice pane's rows that follow services: the voice profile, the microphone and the spoken
// languages. The chip rows and the switch follow the settings (PaneSettings).
#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Declarations are enough here, as the class only holds pointers to these services; the source
// file includes the full types.
class AudioInputDeviceService;
class SpeakerVerifierService;
class SpokenLanguagesService;

// Read-only for QML: there are no setters or invokable methods, so changes come in through the
// services alone.
class VoicePaneModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enrolled READ enrolled NOTIFY profileChanged)
    Q_PROPERTY(QString profileTitle READ profileTitle NOTIFY profileChanged)
    Q_PROPERTY(QString profileSubtitle READ profileSubtitle NOTIFY profileChanged)
    Q_PROPERTY(QString profileTrailing READ profileTrailing NOTIFY profileChanged)
    Q_PROPERTY(QString microphoneSubtitle READ microphoneSubtitle NOTIFY microphoneChanged)
    Q_PROPERTY(QString microphoneTrailing READ microphoneTrailing NOTIFY microphoneChanged)
    Q_PROPERTY(QString languagesSubtitle READ languagesSubtitle NOTIFY languagesChanged)
    Q_PROPERTY(QString languagesTrailing READ languagesTrailing NOTIFY languagesChanged)

public:
    // For QML, which needs a constructor without required arguments; it takes the services from
    // SettingsServices.
    explicit VoicePaneModel(QObject *parent = nullptr);
    // Any of the three may be null. The model does not take ownership of them.
    VoicePaneModel(SpeakerVerifierService *verifier, AudioInputDeviceService *devices,
                   SpokenLanguagesService *languages, QObject *parent = nullptr);

    // Decides the wording of the title, subtitle and trailing text, so those three always agree.
    [[nodiscard]] bool enrolled() const;
    [[nodiscard]] QString profileTitle() const;
    [[nodiscard]] QString profileSubtitle() const;
    [[nodiscard]] QString profileTrailing() const;
    [[nodiscard]] QString microphoneSubtitle() const;
    [[nodiscard]] QString microphoneTrailing() const;
    [[nodiscard]] QString languagesSubtitle() const;
    [[nodiscard]] QString languagesTrailing() const;

Q_SIGNALS:
    // Sent for a change of enrolment, and covers all four profile properties.
    void profileChanged();
    void microphoneChanged();
    void languagesChanged();

private:
    // QPointer turns null when its service is destroyed, so the getters test it on each call.
    QPointer<SpeakerVerifierService> m_verifier;
    QPointer<AudioInputDeviceService> m_devices;
    QPointer<SpokenLanguagesService> m_languages;
};
