// What the models of the onboarding's own steps share: the flow's view model, which the step view
// sets, and the onboarding services, the host's when QML makes the model.
#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class OnboardingEnvironment;
class OnboardingViewModel;

class OnboardingStepModel : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(OnboardingViewModel *vm READ vm WRITE setVm NOTIFY vmChanged)

public:
    [[nodiscard]] OnboardingViewModel *vm() const { return m_vm; }
    void setVm(OnboardingViewModel *vm);

    // A permission row's button: the prompt where the desktop can still ask, else its settings
    // page. The outcome arrives as a new reading of the watcher.
    Q_INVOKABLE void request(int permission);

Q_SIGNALS:
    void vmChanged();

protected:
    // Without `environment`, the host's onboarding services (none in a host that set none).
    explicit OnboardingStepModel(OnboardingEnvironment *environment, QObject *parent);

    [[nodiscard]] OnboardingEnvironment *environment() const { return m_environment; }
    // A view model, and the onboarding really runs (not a walk-through preview).
    [[nodiscard]] bool hasRealOnboarding() const;
    // Connects what the step follows of a new view model; the previous one's connections to
    // this model are gone by then.
    virtual void followVm(OnboardingViewModel &vm);

private:
    OnboardingEnvironment *m_environment = nullptr;
    QPointer<OnboardingViewModel> m_vm;
};
