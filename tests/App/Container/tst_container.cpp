#include "App/Container/Container.h"
#include "Auth/AuthGate.h"
#include "Auth/DiagnosticsUploadService.h"
#include "Auth/UserSession.h"
#include "Core/AppConstants.h"
#include "Diagnostics/DebugLogService.h"
#include "Models/AppContextService.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContainerProvider.h"
#include "Networking/AuthService.h"
#include "Networking/BackendClient.h"
#include "Suggestions/DictionarySuggestionService.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

// The real container, wired as the app wires it, in a private XDG sandbox.
class TestContainer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
    }

    void nothingExistsBeforeTheFirstRead()
    {
        QVERIFY(Container::shared().registry().builtSlotNames().isEmpty());
    }

    void theLogOpensTheStoreFirstAndOthersShareIt()
    {
        Container &container = Container::shared();
        DebugLogService &log = container.debugLogService();
        QCOMPARE(container.registry().builtSlotNames(), (QStringList{u"modelContainer"_s, u"debugLogService"_s}));
        QCOMPARE(&container.debugLogService(), &log);

        ModelContainer &store = container.modelContainer();
        container.appContextService();
        container.dictionarySuggestionService();
        QCOMPARE(&container.modelContainer(), &store);
        QCOMPARE(container.registry().builtSlotNames().count(u"modelContainer"_s), 1);
        QVERIFY(!ModelContainerProvider::didFallbackToInMemory());
        QVERIFY(QFileInfo::exists(ModelContainerProvider::defaultStorePath()));
    }

    void theAccountServiceIsItsOwnSlot()
    {
        Container &container = Container::shared();
        // The backend client reaches the account service only when it refreshes a token.
        container.backendClient();
        QVERIFY(!container.registry().builtSlotNames().contains(u"authService"_s));

        AuthService &service = container.authService();
        QCOMPARE(&container.authService(), &service);
        QCOMPARE(service.baseURL(), AppConstants::backendBaseURL());
        QCOMPARE(container.registry().builtSlotNames().count(u"authService"_s), 1);
    }

    void theSessionIsOneSlotAndSignsOutWithoutTheWipesStores()
    {
        Container &container = Container::shared();
        UserSession &session = container.userSession();
        QCOMPARE(&container.userSession(), &session);
        container.authGate();
        container.diagnosticsUploadService();
        QCOMPARE(container.registry().builtSlotNames().count(u"userSession"_s), 1);

        // Only a wiping sign-out reaches the stores it erases.
        session.signOut(false);
        QVERIFY(!session.isSignedIn());
        QVERIFY(!container.registry().isBuilt("permissionWatcherService"));
    }
};

QTEST_GUILESS_MAIN(TestContainer)
#include "tst_container.moc"
