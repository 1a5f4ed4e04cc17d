// The order in which every long-lived service is first touched and started at launch, and the
// bootstrap that follows two seconds later: a device refresh and, when hands-free listening is
// wanted and permitted, the listening mode routed again.
#pragma once

#include <QObject>

class Container;
class LaunchNotices;
class SessionRuntime;

class LaunchSequence final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 bootstrapDelayMs = 2'000;

    LaunchSequence(Container &container, LaunchNotices &notices, SessionRuntime &session, QObject *parent = nullptr);

    // After the event loop is up: every service in its launch order.
    void run();

Q_SIGNALS:
    // A new user meets onboarding in the companion window.
    void companionWindowRequested();

private:
    // Named steps leave a trace in the event log, so a launch can be read back in order.
    void step(const char *name);
    void observeAutocompleteSettings();
    void runBootstrap();

    // Autocomplete never runs in this product: the launch's settings handler holds this switch.
    static constexpr bool autocompleteHeldOff = true;

    Container &m_container;
    LaunchNotices &m_notices;
    SessionRuntime &m_session;
};
