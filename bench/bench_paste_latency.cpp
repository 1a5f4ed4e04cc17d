// How long a paste takes from the final text to the posted Control+V, on the real clipboard,
// key, window and accessibility facilities, into a real window's text field in front, with the
// prescribed waits (ready delay, dwell) run on a manual clock.
#include "Core/AppIdentity.h"
#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "Platform/Accessibility/AtspiFocusedElementReader.h"
#include "Platform/Keys/KeyTable.h"
#include "Platform/Keys/XTestKeyPoster.h"
#include "Platform/Pasteboard/QtPasteboard.h"
#include "Platform/Workspace/X11Workspace.h"
#include "Platform/X11/X11Connection.h"
#include "TextDelivery/NolvarClipboardService.h"
#include "TextDelivery/PasteService.h"
#include "support/BuildTree.h"
#include "support/DeliveryTarget.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/TaskProbe.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace
{
// The real poster, noting when the paste key went out.
class TimedKeys final : public XTestKeyPoster
{
public:
    using XTestKeyPoster::XTestKeyPoster;
    QElapsedTimer timer;
    qint64 postedAtNs = -1;

private:
    bool postKeyPair(quint16 virtualKey, quint64 flags, qint64 dwellMs) override
    {
        const bool posted = XTestKeyPoster::postKeyPair(virtualKey, flags, dwellMs);
        if (virtualKey == VirtualKey::v && postedAtNs < 0)
            postedAtNs = timer.nsecsElapsed();
        return posted;
    }
};
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    SettingsStore settings(folder.filePath(u"nolvar.conf"_s));
    ManualClock clock;
    RecordingEventLog eventLog;
    RecordingFaultReporter faults;
    X11Connection connection;
    X11Workspace workspace(connection, QString::fromLatin1(AppIdentity::bundleIdentifier));
    QtPasteboard pasteboard(connection);
    TimedKeys keys(connection);
    AtspiFocusedElementReader accessibility;
    NolvarClipboardService history(settings, clock, eventLog, faults);
    PasteService paste(pasteboard, keys, workspace, accessibility, &history,
                       PasteService::Gates{[] { return true; }, [] { return true; }}, settings, clock, eventLog, faults);

    // A paste goes only into a field it can read, in the window of the host it is for. Only a
    // failure waits it out: on two cores beside the rest of the suite 10 s has been too short.
    Target target(u"nolvar-bench-paste"_s, BuildTree::path(NOLVAR_DELIVERY_TARGET_APP));
    const auto inFrontWithAField = [&] {
        const auto front = workspace.frontmostApplication();
        return front && front->processID == target.pid()
            && accessibility.focusedElement(target.pid()).role.has_value();
    };
    const bool ready = target.waitForLine(u"ready"_s) && QTest::qWaitFor(inFrontWithAField, 30000);
    if (!ready) {
        std::fprintf(stderr, "the target window did not come to the front with a readable field\n");
        return 1;
    }
    const QString host = workspace.frontmostApplication()->applicationID;

    QList<double> samples;
    for (int run = 0; run < 20; ++run) {
        keys.postedAtNs = -1;
        keys.timer.start();
        auto probe = TaskProbe<PasteDeliveryResult>::start(paste.pasteIntoFocusedField(
            u"The final text of dictation %1, ready to go."_s.arg(run), host,
            NolvarClipboardService::Source::dictation));
        // The prescribed waits pass on the manual clock, in no wall time.
        for (int step = 0; step < 400 && !probe->finished(); ++step) {
            clock.advance(5);
            QCoreApplication::processEvents();
        }
        clock.advance(5000);
        if (keys.postedAtNs >= 0)
            samples.append(double(keys.postedAtNs) / 1e6);
    }
    std::sort(samples.begin(), samples.end());
    const double median = samples.isEmpty() ? -1.0 : samples.at(samples.size() / 2);
    const QJsonObject line{{u"name"_s, u"paste_text_to_keys_posted"_s},
                           {u"value"_s, median},
                           {u"unit"_s, u"ms"_s},
                           {u"goal"_s, u"<= 50"_s}};
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    return samples.isEmpty() ? 1 : 0;
}
