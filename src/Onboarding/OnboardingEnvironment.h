// The services the onboarding reaches, handed to the flow's view model and its steps by the host
// (the application shell sets the container's, tests their doubles).
#pragma once

#include <QObject>

class AnalyticsSink;
class AppState;
class DictationModeController;
class EventLog;
class OnboardingAccount;
class OnboardingVoiceprintSampleStore;
class SettingsStore;

class OnboardingEnvironment final : public QObject
{
    Q_OBJECT

public:
    struct Services {
        SettingsStore &settings;
        AnalyticsSink &analytics;
        DictationModeController &modes;
        AppState &appState;
        OnboardingVoiceprintSampleStore &samples;
        OnboardingAccount &account;
        EventLog &eventLog;
    };

    explicit OnboardingEnvironment(Services services, QObject *parent = nullptr)
        : QObject(parent)
        , m_services(services)
    {
    }

    [[nodiscard]] const Services &services() const { return m_services; }

private:
    Services m_services;
};
