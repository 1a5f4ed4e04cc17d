// How long one read of the focused field takes while the user types (kind, caret and bounds
// through the accessibility bus), in a Qt window's plain field.
#include "Autocomplete/Accessibility/FocusedTextFieldReader.h"
#include "Core/AppIdentity.h"
#include "Platform/Accessibility/AtspiFocusedElementReader.h"
#include "Platform/Windows/X11WindowControl.h"
#include "Platform/Workspace/X11Workspace.h"
#include "Platform/X11/X11Connection.h"
#include "support/BuildTree.h"
#include "support/DeliveryTarget.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    X11Connection connection;
    X11Workspace workspace(connection, QString::fromLatin1(AppIdentity::bundleIdentifier));
    X11WindowControl windows(connection);
    AtspiFocusedElementReader accessibility;
    FocusedTextFieldReader reader(workspace, accessibility, windows);

    Target target(u"nolvar-field-read-target"_s, BuildTree::path(NOLVAR_DELIVERY_TARGET_APP));
    const bool ready = target.waitForLine(u"ready"_s) && QTest::qWaitFor([&] {
        connection.sync();
        const auto front = workspace.frontmostApplication();
        return front && front->processID == target.pid() && reader.read().info() != nullptr;
    }, 10000);

    QList<double> samples;
    for (int run = 0; ready && run < 30; ++run) {
        QElapsedTimer timer;
        timer.start();
        const auto outcome = reader.read();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (outcome.info() != nullptr)
            samples.append(ms);
    }
    std::sort(samples.begin(), samples.end());
    const double median = samples.isEmpty() ? -1.0 : samples.at(samples.size() / 2);
    // Read after every typed character: it must stay well under the pause between two keys.
    const QJsonObject line{{u"name"_s, u"autocomplete_field_read_qt"_s},
                           {u"value"_s, median},
                           {u"unit"_s, u"ms"_s},
                           {u"goal"_s, u"<= 50"_s}};
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    return samples.isEmpty() ? 1 : 0;
}
