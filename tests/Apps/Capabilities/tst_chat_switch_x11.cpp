// Chat switching on a real X display: a small chat window stands in for the profiled application;
// the switcher shortcut, the chat's name and Return arrive there, and nothing reaches another window.
#include "Apps/Capabilities/CapabilityDispatcher.h"
#include "Apps/Capabilities/ChatListEnumerator.h"
#include "Apps/Capabilities/ChatSwitchExecutor.h"
#include "Apps/Capabilities/QueryExtractionService.h"
#include "Apps/Services/AppProfileService.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "Platform/Accessibility/AtspiAccessibleTreeReader.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "support/BuildTree.h"
#include "support/DeliveryRoadStack.h"
#include "support/DeliveryTarget.h"
#include "support/ManualClock.h"
#include "support/X11DeliveryStack.h"
#include "support/TaskProbe.h"

#include <QCoro/QCoroTask>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
const QString chatID = u"nolvar-chat-target"_s;
const QString chatProgram = BuildTree::path(NOLVAR_CHAT_TARGET_APP);

AppProfile chatProfile()
{
    AppProfile profile = AppProfile::claudeDesktop();
    profile.applicationID = chatID;
    return profile;
}
}

class TestChatSwitchX11 : public QObject, X11DeliveryStack
{
    Q_OBJECT

    std::unique_ptr<AtspiAccessibleTreeReader> m_tree;
    std::unique_ptr<AppProfileService> m_profiles;
    std::unique_ptr<PerAppSettingsService> m_perApp;
    UnavailableLanguageModel m_model;
    std::unique_ptr<QueryExtractionService> m_extraction;
    std::unique_ptr<ChatListEnumerator> m_enumerator;
    std::unique_ptr<DeliveryRoadStack> m_delivery;
    std::unique_ptr<ChatSwitchExecutor> m_executor;
    // The dispatcher's own: it drops a command repeated within its duplicate window.
    ManualClock m_dispatchClock;
    std::unique_ptr<CapabilityDispatcher> m_dispatcher;

    // Starts a window and waits until it is in front and on the accessibility bus.
    bool start(Target &target)
    {
        return target.waitForLine(u"ready"_s) && waitForFrontmost(target.pid())
            && QTest::qWaitFor([&] { return m_accessibility->focusedElement(target.pid()).role.has_value(); }, 5000);
    }

    // Runs one dispatch to its end (or ten seconds), keeping a thrown error for the test.
    std::shared_ptr<TaskProbe<CapabilityDispatcher::DispatchResult>> dispatch(const QString &transcript)
    {
        auto probe = TaskProbe<CapabilityDispatcher::DispatchResult>::start(
            m_dispatcher->dispatchIfMatch(transcript, chatID));
        // An unfinished dispatch shows as a probe without value or error.
        (void)QTest::qWaitFor([&] { return probe->finished(); }, 10000);
        return probe;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");
        QVERIFY(openDisplay(History::none));
        m_tree = std::make_unique<AtspiAccessibleTreeReader>();
        m_profiles = std::make_unique<AppProfileService>(*m_settings, QList<AppProfile>{chatProfile()});
        m_perApp = std::make_unique<PerAppSettingsService>(*m_settings, m_eventLog, m_workspace.get());
        m_extraction = std::make_unique<QueryExtractionService>(*m_settings, m_model);
        m_enumerator = std::make_unique<ChatListEnumerator>(*m_workspace, *m_tree);
        m_delivery = std::make_unique<DeliveryRoadStack>(*m_workspace, *m_paste, *m_settings, Clock::system());
        m_executor = std::make_unique<ChatSwitchExecutor>(
            m_delivery->hostActivation, m_delivery->road, *m_paste, *m_workspace, [] { return true; }, Clock::system(),
            m_eventLog);
        m_dispatcher = std::make_unique<CapabilityDispatcher>(*m_profiles, *m_extraction, *m_executor, *m_enumerator,
                                                              *m_perApp, m_dispatchClock);
    }

    void switchArrivesInTheChatWindow()
    {
        Target chat(chatID, chatProgram);
        QVERIFY(start(chat));
        QCOMPARE(m_workspace->frontmostApplication()->applicationID, chatID);

        // The sidebar's titles come from the window's accessible tree; a time of day is no title.
        QTRY_VERIFY_WITH_TIMEOUT(m_enumerator->enumerate(chatID, 30).contains(u"Marketing plan"_s), 5000);
        const QStringList titles = m_enumerator->enumerate(chatID, 30);
        QVERIFY2(titles.contains(u"Rust learning"_s), qPrintable(titles.join(u" | "_s)));
        QVERIFY(!titles.contains(u"12:30"_s));

        const auto probe = dispatch(u"Switch to chat Marketing plan"_s);
        QVERIFY(probe->value());
        QCOMPARE(*probe->value(), CapabilityDispatcher::DispatchResult::handled({u"marketing plan"_s}));
        QVERIFY2(chat.waitForLine(u"open:marketing plan"_s), qPrintable(chat.lines.join(u" | "_s)));
        const qsizetype opened = chat.lines.indexOf(u"switcher"_s);
        QVERIFY(opened >= 0);
        QVERIFY(chat.lines.indexOf(u"search:marketing plan"_s) > opened);
    }

    void nothingReachesAnotherWindowInFront()
    {
        Target other(u"nolvar-other-window"_s, chatProgram);
        QVERIFY(start(other));
        // Past the five seconds in which a second command is dropped unheard.
        m_dispatchClock.advance(CapabilityDispatcher::duplicateWindowMs);

        const auto error = dispatch(u"open chat rust learning"_s)->errorAs<ChatSwitchExecutor::ExecutionError>();
        const bool failedAsShortcut =
            error && error->which() == ChatSwitchExecutor::ExecutionError::Case::shortcutPostFailed;
        QVERIFY(failedAsShortcut);
        QVERIFY(!other.waitForLine(u"switcher"_s, 500));
        QVERIFY2(other.lines == QStringList{u"ready"_s}, qPrintable(other.lines.join(u" | "_s)));
        QVERIFY(m_eventLog.steps().contains(u"chat_switch_target_refused"_s));
    }
};

QTEST_MAIN(TestChatSwitchX11)
#include "tst_chat_switch_x11.moc"
