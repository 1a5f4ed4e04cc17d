// The whole road of a hotkey dictation with the real executable, from the key release to the
// polished text in the field of the window in front: a private sound server plays the sentence,
// the loopback backend answers at once. What the road takes is split into the waits the product
// prescribes (the hand-off delay after the release, the paste's settle before Ctrl+V) and the
// application's own work, which is everything else.
#include "DictationRun.h"
#include "EndToEndMain.h"
#include "Voice/Roads/Pipeline/VoicePipeline.h"
#include "support/BenchFigures.h"

#include <QDateTime>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

using namespace Qt::StringLiterals;

namespace
{
// The first dictation warms the connections and caches; the others are measured, the first is shown.
constexpr int kDictations = 6;
constexpr int kRoadTimeoutMs = 15000;
constexpr int launchSettleMs = 2000;

double nowMs()
{
    using namespace std::chrono;
    return double(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count()) / 1000.0;
}

double journalMs(const QJsonObject &event)
{
    return double(QDateTime::fromString(event.value(u"ts"_s).toString(), Qt::ISODateWithMs).toMSecsSinceEpoch());
}

void printFigure(const char *name, double value, const char *goal)
{
    std::printf("{\"name\":\"%s\",\"value\":%.2f,\"unit\":\"ms\",\"goal\":\"%s\"}\n", name, value, goal);
    std::fflush(stdout);
}

QJsonObject applicationCatalog()
{
    const QJsonObject entry{
        {u"bundle_id"_s, u"slack"_s}, {u"category"_s, u"chat_work"_s}, {u"default_intensity"_s, u"clean"_s}};
    return {{u"result"_s,
             QJsonObject{{u"version"_s, u"bench"_s},
                         {u"entries"_s, QJsonArray{entry}},
                         {u"category_defaults"_s, QJsonArray()}}}};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Lets go of Ctrl+Space through the test extension from this process, as a keyboard would: no
// helper program whose start-up would blur the moment of the release.
class Keyboard
{
public:
    Keyboard()
        : m_display(XOpenDisplay(nullptr))
    {
    }
    ~Keyboard()
    {
        if (m_display != nullptr)
            XCloseDisplay(m_display);
    }
    Keyboard(const Keyboard &) = delete;
    Keyboard &operator=(const Keyboard &) = delete;

    bool releaseHotkey()
    {
        if (m_display == nullptr)
            return false;
        // Space first, as DictationRun lets go: an auto-repeat between the two releases must not type a blank.
        for (const KeySym sym : {KeySym(XK_space), KeySym(XK_Control_L)})
            XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, sym), False, CurrentTime);
        XSync(m_display, False);
        return true;
    }

private:
    Display *m_display;
};

struct Road {
    double releaseMs = -1;
    double requestMs = -1;
    double fieldMs = -1;
    double pasteSettleMs = 0;
    QList<QJsonObject> journal;
};

// Holds the hotkey over the sentence, lets go and runs a real event loop (a polling wait's naps
// would delay this process's answers to the application's clipboard and accessibility requests,
// and count as the application's time) until the text is in the field.
bool travel(DictationRun &run, Keyboard &keyboard, const QString &polished, Road &road)
{
    run.field().clear();
    const qsizetype journalMark = run.journal().events().size();
    if (!run.holdWhileSpeaking())
        return false;

    QEventLoop loop;
    const QMetaObject::Connection request = QObject::connect(
        &run.backend(), &LoopbackBackend::requestReceived, &loop, [&](const LoopbackBackend::Request &received) {
            if (road.requestMs < 0 && received.path == u"/v2/ai"_s
                && received.json().value(u"input"_s).toObject().contains(u"audioBase64"_s))
                road.requestMs = nowMs();
        });
    const QMetaObject::Connection field = QObject::connect(&run.field(), &QLineEdit::textChanged, &loop, [&](const QString &text) {
        if (text == polished) {
            road.fieldMs = nowMs();
            loop.quit();
        }
    });
    QTimer::singleShot(kRoadTimeoutMs, &loop, &QEventLoop::quit);
    if (!keyboard.releaseHotkey())
        return false;
    road.releaseMs = nowMs();
    run.hotkeyReleasedElsewhere();
    loop.exec();
    QObject::disconnect(request);
    QObject::disconnect(field);
    if (road.requestMs < 0 || road.fieldMs < 0) {
        std::fprintf(stderr, "no request (%d) or no text in the field (\"%s\")\n", road.requestMs >= 0,
                     qPrintable(run.field().text()));
        return false;
    }
    // The paste's own line closes the dictation (its checks run on after the text is in): the
    // next one must not be pressed before it.
    const bool closed = QTest::qWaitFor(
        [&] {
            road.journal = run.journal().events().mid(journalMark);
            for (const QJsonObject &event : std::as_const(road.journal)) {
                const QJsonObject payload = event.value(u"payload"_s).toObject();
                if (payload.contains(u"paste_ready_delay_ms"_s)) {
                    road.pasteSettleMs = payload.value(u"paste_ready_delay_ms"_s).toDouble();
                    return true;
                }
            }
            return false;
        },
        kRoadTimeoutMs);
    if (!closed)
        std::fprintf(stderr, "the paste never reported its result\n");
    return closed;
}

// Where the time went: every journal line of the road against the release, for finding the
// application's own time when the figure is missed.
void printTimeline(const Road &road)
{
    std::fprintf(stderr, "release at %.1f: -> request %.1f ms, -> field %.1f ms, paste settle %.0f ms\n",
                 road.releaseMs, road.requestMs - road.releaseMs, road.fieldMs - road.releaseMs, road.pasteSettleMs);
    for (const QJsonObject &event : road.journal) {
        const double at = journalMs(event) - road.releaseMs;
        if (at >= -5000 && at <= road.fieldMs - road.releaseMs + 5000)
            std::fprintf(stderr, "  %+7.1f  %s\n", at, qPrintable(event.value(u"msg"_s).toString().left(100)));
    }
}
}

int main(int argc, char **argv)
{
    EndToEnd::prepareWindowProcess();
    QApplication app(argc, argv);
    if (const auto missing = DictationRun::missingFacility()) {
        std::fprintf(stderr, "cannot measure: %s\n", qPrintable(*missing));
        return 1;
    }
    const DictationRun::Secrets secrets{u"bench-access-4Tz8"_s, u"bench-refresh-Qm3v"_s,
                                        u"fedcba9876543210fedcba9876543210fedcba9876543210fedcba9876543210"_s};
    const DictationRun::Dictation dictation{u"Please book a table for four at seven."_s,
                                            u"please book a table for four at seven"_s,
                                            u"Please book a table for four at seven."_s};
    DictationRun run(secrets, dictation);
    // A deployment's backend has an application catalog, which the application fetches once a
    // day; a backend that does not know the route would have every dictation ask for it again
    // before its request. The field's own program is not in it, so its polish stays the default.
    run.backend().setReply("GET", u"/apps/catalog"_s, LoopbackBackend::Reply::json(200, applicationCatalog()));
    Keyboard keyboard;
    if (!run.prepare() || !run.launch()) {
        std::fprintf(stderr, "%s\n", qPrintable(run.failure()));
        return 1;
    }
    // Shortly after launch the application registers its hotkey once more (input monitoring is
    // read late), which lets go of a hotkey held at that moment: the dictations come after it.
    QTest::qWait(launchSettleMs);
    const bool detail = qEnvironmentVariableIsSet("NOLVAR_BENCH_DETAIL");
    std::vector<double> toRequest;
    std::vector<double> toField;
    std::vector<double> waits;
    std::vector<double> own;
    // The first dictation after the launch also sets up what later ones find ready: a cost paid
    // once a run, shown beside the figures rather than judged.
    double firstOwn = -1;
    // A check that the benchmark works needs the warming dictation and one measured after it.
    const int dictations = BenchFigures::workload(kDictations, 2);
    for (int index = 0; index < dictations; ++index) {
        Road road;
        if (!travel(run, keyboard, dictation.polished, road)) {
            std::fprintf(stderr, "dictation %d: %s\n", index, qPrintable(run.failure()));
            return 1;
        }
        if (detail)
            printTimeline(road);
        const double prescribed = double(VoicePipeline::manualHandoffMs) + road.pasteSettleMs;
        if (index == 0) {
            firstOwn = road.fieldMs - road.releaseMs - prescribed;
            continue;
        }
        toRequest.push_back(road.requestMs - road.releaseMs);
        toField.push_back(road.fieldMs - road.releaseMs);
        waits.push_back(prescribed);
        own.push_back(road.fieldMs - road.releaseMs - prescribed);
    }
    if (!run.quit()) {
        std::fprintf(stderr, "%s\n", qPrintable(run.failure()));
        return 1;
    }
    // The prescribed waits for an ordinary application: the 150 ms hand-off and the 100 ms paste settle.
    printFigure("dictation_road_release_to_request", median(toRequest), "<= 180");
    printFigure("dictation_road_release_to_text", median(toField), "<= 280");
    printFigure("dictation_road_prescribed_waits", median(waits), "<= 250");
    printFigure("dictation_road_own_work", median(own), "<= 30");
    printFigure("dictation_road_first_own_work", firstOwn, "info");
    return 0;
}
