// The Mode step's state: the listening mode shown selected, the message of a refused pick with the
// rows of the permissions its mode still lacks, whether an Always On choice is held for the
// voiceprint, and the hotkey the keyboard card names. A pick switches the global mode at once
// through the listening-mode controller; Always On without a voiceprint is held in the view model
// (keyboard stays in force) until the First App step has saved one.
#pragma once

#include "Health/AlwaysListenMode.h"

#include "Onboarding/Steps/OnboardingStepModel.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>


class InputModeStepModel : public OnboardingStepModel
{
    Q_OBJECT
    QML_ELEMENT
    // Raw values: "always_on", "wake_word", "keyboard".
    Q_PROPERTY(QString selectedMode READ selectedModeRaw NOTIFY changed)
    Q_PROPERTY(QString modeError READ modeError NOTIFY changed)
    // The refused mode's permission rows that are not both live and granted, as the row view
    // reads them.
    Q_PROPERTY(QVariantList blockedRows READ blockedRows NOTIFY changed)
    Q_PROPERTY(bool holdsAlwaysOn READ holdsAlwaysOn NOTIFY changed)
    Q_PROPERTY(QString hotkeyName READ hotkeyName NOTIFY changed)

public:
    // For QML: the host's onboarding services.
    explicit InputModeStepModel(QObject *parent = nullptr);
    InputModeStepModel(OnboardingEnvironment &environment, OnboardingViewModel &vm, QObject *parent = nullptr);

    [[nodiscard]] AlwaysListenMode selectedMode() const { return m_selectedMode; }
    [[nodiscard]] QString selectedModeRaw() const { return rawValue(m_selectedMode); }
    [[nodiscard]] QString modeError() const { return m_modeError; }
    [[nodiscard]] QVariantList blockedRows() const;
    [[nodiscard]] bool holdsAlwaysOn() const;
    [[nodiscard]] QString hotkeyName() const;

    // The content came on screen: a held choice, else the stored global mode, is selected.
    Q_INVOKABLE void appeared();
    // A card was clicked (raw mode value).
    Q_INVOKABLE void pick(const QString &rawMode);
    void pick(AlwaysListenMode mode);
    // Continue: reports the selected mode and moves on; nothing is switched here.
    Q_INVOKABLE void continueNow();

Q_SIGNALS:
    void changed();

protected:
    void followVm(OnboardingViewModel &vm) override;

private:
    InputModeStepModel(OnboardingEnvironment *environment, QObject *parent);
    void settle(AlwaysListenMode selected);
    void refuse(AlwaysListenMode mode, const QString &message);

    AlwaysListenMode m_selectedMode = AlwaysListenMode::Keyboard;
    QString m_modeError;
    std::optional<AlwaysListenMode> m_blockedMode;
};
