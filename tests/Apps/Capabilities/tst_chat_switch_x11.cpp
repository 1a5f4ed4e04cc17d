// Chat switching on a real X display: a small chat window stands in for the profiled application;
// the switcher shortcut, the chat's name and Return arrive there, and nothing reaches another window.
#include "Apps/Capabilities/CapabilityDispatcher.h"
#include "Apps/Capabilities/ChatListEnumerator.h"
#include "Apps/Capabilities/ChatSwitchExecutor.h"
#include "Apps/Capabilities/QueryExtractionService.h"
#include "Apps/Services/AppProfileService.h"
#include "Apps/Services/PerAppSettingsService.h"
#include "Core/AppIdentity.h"
#include "Core/Clock.h"
#include "Core/SettingsStore.h"
#include "Platform/Accessibility/AtspiAccessibleTreeReader.h"
#include "Platform/Accessibility/AtspiFocusedElementReader.h"
#include "Platform/Keys/XTestKeyPoster.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Platform/Pasteboard/QtPasteboard.h"
#include "Platform/Workspace/X11Workspace.h"
#include "Platform/X11/X11Connection.h"
#include "Voice/DeliverySettings.h"
#include "Voice/DeliveryTarget.h"
#include "Voice/PasteService.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/TaskProbe.h"

#include <QCoro/QCoroTask>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
const QString chatID = u"nolvar-chat-target"_s;
const QString chatProgram = QStringLiteral(NOLVAR_CHAT_TARGET_APP);

AppProfile chatProfile()
{
    AppProfile profile = AppProfile::claudeDesktop();
    profile.bundleID = chatID;
    return profile;
}
}

class TestChatSwitchX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    std::unique_ptr<SettingsStore> m_settings;
    RecordingEventLog m_eventLog;
    RecordingFaultReporter m_faults;
    std::unique_ptr<X11Connection> m_connection;
    std::unique_ptr<X11Workspace> m_workspace;
    std::unique_ptr<QtPasteboard> m_pasteboard;
    std::unique_ptr<XTestKeyPoster> m_keys;
    std::unique_ptr<AtspiFocusedElementReader> m_focused;
    std::unique_ptr<AtspiAccessibleTreeReader> m_tree;
    std::unique_ptr<PasteService> m_paste;
    std::unique_ptr<AppProfileService> m_profiles;
    std::unique_ptr<PerAppSettingsService> m_perApp;
    UnavailableLanguageModel m_model;
    std::unique_ptr<QueryExtractionService> m_extraction;
    std::unique_ptr<ChatListEnumerator> m_enumerator;
    std::unique_ptr<ChatSwitchExecutor> m_executor;
    std::unique_ptr<CapabilityDispatcher> m_dispatcher;

    bool waitForFrontmost(qint64 pid)
    {
        return QTest::qWaitFor([&] {
            m_connection->sync();
            const auto front = m_workspace->frontmostApplication();
            return front && front->processID == pid;
        }, 5000);
    }
    // Starts a window and waits until it is in front and on the accessibility bus.
    bool start(Target &target)
    {
        return target.waitForLine(u"ready"_s) && waitForFrontmost(target.pid())
            && QTest::qWaitFor([&] { return m_focused->focusedElement(target.pid()).role.has_value(); }, 5000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");
        m_settings = std::make_unique<SettingsStore>(m_folder.filePath(u"nolvar.conf"_s));
        m_settings->set(DeliverySettings::restoreDelayMs, qint64(500));
        m_connection = std::make_unique<X11Connection>();
        QVERIFY(m_connection->isOpen());
        m_workspace = std::make_unique<X11Workspace>(*m_connection, QString::fromLatin1(AppIdentity::bundleIdentifier));
        m_pasteboard = std::make_unique<QtPasteboard>(*m_connection);
        m_keys = std::make_unique<XTestKeyPoster>(*m_connection);
        QVERIFY(m_keys->canPost());
        m_focused = std::make_unique<AtspiFocusedElementReader>();
        m_tree = std::make_unique<AtspiAccessibleTreeReader>();
        m_paste = std::make_unique<PasteService>(*m_pasteboard, *m_keys, *m_workspace, *m_focused, nullptr,
                                                 PasteService::Gates{[] { return true; }, [] { return true; }},
                                                 *m_settings, Clock::system(), m_eventLog, m_faults);
        m_profiles = std::make_unique<AppProfileService>(*m_settings, QList<AppProfile>{chatProfile()});
        m_perApp = std::make_unique<PerAppSettingsService>(*m_settings, m_eventLog, m_workspace.get());
        m_extraction = std::make_unique<QueryExtractionService>(*m_settings, m_model);
        m_enumerator = std::make_unique<ChatListEnumerator>(*m_workspace, *m_tree);
        m_executor = std::make_unique<ChatSwitchExecutor>(*m_paste, *m_workspace, [] { return true; },
                                                          Clock::system(), m_eventLog);
        m_dispatcher = std::make_unique<CapabilityDispatcher>(*m_profiles, *m_extraction, *m_executor, *m_enumerator,
                                                              *m_perApp, Clock::system());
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

        const auto result = QCoro::waitFor(m_dispatcher->dispatchIfMatch(u"Switch to chat Marketing plan"_s, chatID));
        QCOMPARE(result, CapabilityDispatcher::DispatchResult::handled({u"marketing plan"_s}));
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
        QTest::qWait(int(CapabilityDispatcher::duplicateWindowMs));

        const auto probe = TaskProbe<CapabilityDispatcher::DispatchResult>::start(
            m_dispatcher->dispatchIfMatch(u"open chat rust learning"_s, chatID));
        QVERIFY(QTest::qWaitFor([&] { return probe->finished(); }, 5000));
        const auto error = probe->errorAs<ChatSwitchExecutor::ExecutionError>();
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
