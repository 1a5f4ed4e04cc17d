// The Tone step's state: the five everyday tones, the one chosen (taken from the selected tone
// preset, else the profile, else casual), and Next, which stores the choice as the profile's
// messaging tone and marks every tone preset of that key, and only those, as selected (making one
// when none has the key).
#pragma once

#include "Onboarding/Steps/OnboardingStepModel.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class StepChoiceSaver;

class ToneStepModel : public OnboardingStepModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selectedTone READ selectedTone WRITE setSelectedTone NOTIFY selectedToneChanged)
    // id, label and caption of each tone, in order.
    Q_PROPERTY(QVariantList tones READ tones CONSTANT)
    Q_PROPERTY(QString saveError READ saveError NOTIFY saveErrorChanged)

public:
    static constexpr char defaultTone[] = "casual";

    // For QML: the host's onboarding services.
    explicit ToneStepModel(QObject *parent = nullptr);
    ToneStepModel(OnboardingEnvironment &environment, OnboardingViewModel &vm, QObject *parent = nullptr);

    [[nodiscard]] QString selectedTone() const { return m_selectedTone; }
    // Keys outside the five are ignored.
    void setSelectedTone(const QString &tone);
    [[nodiscard]] static QVariantList tones();
    [[nodiscard]] QString saveError() const;

    // The list came on screen: the stored choice is shown.
    Q_INVOKABLE void loadSelectedTone();
    // Next.
    Q_INVOKABLE void persistAndAdvance();

Q_SIGNALS:
    void selectedToneChanged();
    void saveErrorChanged();

private:
    ToneStepModel(OnboardingEnvironment *environment, QObject *parent);
    [[nodiscard]] static bool isTone(const QString &key);

    StepChoiceSaver *m_saver = nullptr;
    QString m_selectedTone = QString::fromLatin1(defaultTone);
};
