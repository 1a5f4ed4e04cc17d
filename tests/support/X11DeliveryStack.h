// The real text-delivery stack on the run's X display, for tests to derive from: one connection,
// its workspace, clipboard, keys and accessibility reader, and a paste service over them.
#pragma once

#include "Core/AppIdentity.h"
#include "Core/Clock.h"
#include "Core/SettingsStore.h"
#include "Platform/Accessibility/AtspiFocusedElementReader.h"
#include "Platform/Keys/XTestKeyPoster.h"
#include "Platform/Pasteboard/QtPasteboard.h"
#include "Platform/Workspace/X11Workspace.h"
#include "Platform/X11/X11Connection.h"
#include "TextDelivery/DeliverySettings.h"
#include "TextDelivery/NolvarClipboardService.h"
#include "TextDelivery/PasteService.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/DeliveryTarget.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

class X11DeliveryStack
{
protected:
    enum class History { kept, none };

    // False when the display or its key extension cannot be used.
    bool openDisplay(History history)
    {
        m_settings = std::make_unique<SettingsStore>(m_folder.filePath(u"nolvar.conf"_s));
        m_settings->set(DeliverySettings::restoreDelayMs, qint64(500));
        m_connection = std::make_unique<X11Connection>();
        if (!m_connection->isOpen())
            return false;
        m_workspace = std::make_unique<X11Workspace>(*m_connection, QString::fromLatin1(AppIdentity::bundleIdentifier));
        m_pasteboard = std::make_unique<QtPasteboard>(*m_connection);
        m_keys = std::make_unique<XTestKeyPoster>(*m_connection);
        m_accessibility = std::make_unique<AtspiFocusedElementReader>();
        if (history == History::kept)
            m_history = std::make_unique<NolvarClipboardService>(*m_settings, Clock::system(), m_eventLog, m_faults);
        m_paste = std::make_unique<PasteService>(*m_pasteboard, *m_keys, *m_workspace, *m_accessibility, m_history.get(),
                                                 PasteService::Gates{[] { return true; }, [] { return true; }},
                                                 *m_settings, Clock::system(), m_eventLog, m_faults);
        return m_keys->canPost();
    }

    bool waitForFrontmost(qint64 pid)
    {
        return QTest::qWaitFor([&] {
            m_connection->sync();
            const auto front = m_workspace->frontmostApplication();
            return front && front->processID == pid;
        }, 5000);
    }

    // A target window in front, registered with the accessibility bus; its id (empty when it
    // never got there). It is pasted into at once, the way a window opened just before is.
    QString openTarget(Target &target)
    {
        // A python program's toolkit takes seconds to come up on a busy machine.
        if (!target.waitForLine(u"ready"_s, 15000) || !waitForFrontmost(target.pid())) {
            qWarning("the target window did not come to the front");
            return {};
        }
        if (!QTest::qWaitFor([&] { return m_accessibility->focusedElement(target.pid()).role.has_value(); }, 10000)) {
            qWarning("the target's field did not show on the accessibility bus");
            return {};
        }
        return m_workspace->frontmostApplication()->applicationID;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<SettingsStore> m_settings;
    RecordingEventLog m_eventLog;
    RecordingFaultReporter m_faults;
    std::unique_ptr<X11Connection> m_connection;
    std::unique_ptr<X11Workspace> m_workspace;
    std::unique_ptr<QtPasteboard> m_pasteboard;
    std::unique_ptr<XTestKeyPoster> m_keys;
    std::unique_ptr<AtspiFocusedElementReader> m_accessibility;
    std::unique_ptr<NolvarClipboardService> m_history;
    std::unique_ptr<PasteService> m_paste;
};
