// One running copy of the application in the claim race: restores the pending sign-in from the
// desktop's secret store, claims the callback's delivery (its identifier given, or a new one)
// and, when the claim is granted,
// exchanges the code. Prints "exchanged" or "refused".
#include "Auth/WebAuthCoordinator.h"
#include "Core/Clock.h"
#include "Core/SettingsStore.h"
#include "Keychain/KeychainStorage.h"
#include "Networking/AuthService.h"
#include "Platform/Secrets/QtKeychainSecretStore.h"
#include "support/SettledKeychain.h"
#include "support/BackendHarness.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/RecordingSignInCompletion.h"
#include "support/ScriptedDesktopShell.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3 && arguments.size() != 4)
        return 2;
    const QUrl backend(arguments.at(1));
    const QUrl callback(arguments.at(2));
    // A relayed delivery reaches every copy under one identifier; a direct one has its own.
    const QUuid deliveryID = arguments.size() == 4 ? QUuid::fromString(arguments.at(3)) : QUuid::createUuid();

    QTemporaryDir folder;
    SettingsStore settings(folder.filePath(QStringLiteral("settings.conf")));
    KeychainStorage keychain(std::make_unique<QtKeychainSecretStore>(), Clock::system());
    AuthService authService(backend, Clock::system(), BackendHarness::loopbackNetwork(), [] { return QString::fromLatin1(BackendHarness::kAppSecret); });
    RecordingSignInCompletion session;
    ScriptedDesktopShell desktop;
    RecordingEventLog events;
    RecordingFaultReporter faults;
    RecordingAnalyticsSink analytics;
    WebAuthCoordinator coordinator({authService, session, keychain, settings, desktop, Clock::system(), events, faults,
                                    analytics},
                                   QUrl(QStringLiteral("https://web.nolvar.test/")));
    coordinator.restore();
    // A copy whose launch reads are answered, as a copy that has run a moment is.
    if (!SettledKeychain::waitUntilSettled(keychain))
        return 6;

    const auto identity = WebAuthCoordinator::callbackIdentity(callback);
    if (!identity || coordinator.claimCallbackDelivery(deliveryID, *identity) != WebAuthCallbackClaim::Granted) {
        std::puts("refused");
        return 3;
    }
    if (coordinator.handleCallback(callback).kind != WebAuthCallbackHandling::Kind::Started) {
        std::printf("not started: %s\n", qPrintable(coordinator.phase().message));
        return 4;
    }
    QElapsedTimer waited;
    waited.start();
    while (coordinator.phase().kind == WebAuthPhase::Kind::Exchanging && waited.elapsed() < 20'000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (coordinator.phase().kind != WebAuthPhase::Kind::Success) {
        std::printf("not signed in: %d %s\n", int(coordinator.phase().kind), qPrintable(coordinator.phase().message));
        return 5;
    }
    std::puts("exchanged");
    return 0;
}
