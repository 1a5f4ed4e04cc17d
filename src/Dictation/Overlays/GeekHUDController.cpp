/*
 * Opens a frameless QML window over the model and keeps its size and stored position up to date.
 * start() does the setup; the later handlers do nothing without the window it creates. Height,
 * layout and position changes arrive as signals and are put off through the clock, where one
 * counter for sizes and one for positions lets a newer request cancel the older ones. Both routes
 * end in whenButtonUp(), which holds the work back while the primary button is down.
 */
#include "Dictation/Overlays/GeekHUDController.h"

#include "Core/EventLog.h"
#include "Core/FaultReporter.h"
#include "Core/SettingsStore.h"
#include "Dictation/Overlays/GeekHUDModel.h"
#include "Dictation/Overlays/OverlaySettings.h"
#include "Localization/LanguageChangeRetranslator.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

using namespace Qt::StringLiterals;
namespace Placement = GeekHUDPlacement;

GeekHUDController::GeekHUDController(std::unique_ptr<GeekHUDModel> model, SettingsStore &settings, Clock &clock,
                                     EventLog &log, FaultReporter &faults, Desktop desktop, QObject *parent)
    : QObject(parent)
    , m_model(std::move(model))
    , m_settings(settings)
    , m_clock(clock)
    , m_log(log)
    , m_faults(faults)
    , m_desktop(std::move(desktop))
{
}

// Members go in reverse order of declaration, so the window and its QML are destroyed before the
// model they read.
GeekHUDController::~GeekHUDController() = default;

Placement::Layout GeekHUDController::currentLayout() const
{
    return Placement::layout(m_settings.get(OverlaySettings::geekHUDDevMode),
                             m_settings.get(OverlaySettings::geekHUDCompact));
}

void GeekHUDController::start()
{
    if (m_window)
        return;
    m_lastLayout = currentLayout();
    const QSize size(Placement::width(*m_lastLayout), Placement::fallbackHeight(*m_lastLayout));
    const QPoint fallback = Placement::defaultTopLeft(m_desktop.primaryScreen(), size);
    const Placement::Restored restored = Placement::restore(m_settings.get(OverlaySettings::geekHUDPosition), fallback,
                                                            size, m_desktop.availableAreas());
    if (restored.forgetStored)
        m_settings.remove(OverlaySettings::geekHUDPosition.name());

    auto window = std::make_unique<QQuickView>();
    // Above the others and out of the task list; clicks act at once without taking the focus
    // from the application being dictated into.
    window->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    window->setColor(Qt::transparent);
    window->setTitle(u"Nolvar HUD"_s);
    window->setResizeMode(QQuickView::SizeRootObjectToView);
    window->engine()->addImportPath(u"qrc:/"_s);
    LanguageChangeRetranslator::attach(*window->engine());
    // Initial properties are applied while the root object is created, so they have to be set
    // before setSource().
    window->setInitialProperties({{u"model"_s, QVariant::fromValue(m_model.get())}});
    window->setSource(QUrl(u"qrc:/Nolvar/Dictation/Overlays/GeekHUDView.qml"_s));
    // A qrc source loads synchronously, so the status is final here. On failure the local view is
    // destroyed and m_window stays null, so start() can be called again.
    if (window->status() != QQuickView::Ready) {
        QString errors;
        for (const QQmlError &error : window->errors())
            errors += error.toString() + u'\n';
        m_log.log(EventKind::error, u"HUD: view failed to load"_s, {}, {{u"error"_s, errors}});
        m_faults.capture(u"geek_hud.view_load"_s, Fault{u"QmlError"_s, u"GeekHUDController"_s, 0, errors});
        return;
    }
    window->setGeometry(QRect(restored.topLeft, size));
    m_window = std::move(window);
    // The window manager takes the request once it manages the window: at its first exposure.
    m_window->installEventFilter(this);
    m_window->show();
    m_settings.set(OverlaySettings::geekHUDEnabled, true);

    // A diagonal move changes x and y separately; both bump the same counter and so end in one
    // save.
    connect(m_window.get(), &QWindow::xChanged, this, &GeekHUDController::schedulePositionPersist);
    connect(m_window.get(), &QWindow::yChanged, this, &GeekHUDController::schedulePositionPersist);
    connect(m_model.get(), &GeekHUDModel::layoutChanged, this, &GeekHUDController::resizeIfLayoutChanged);
    connect(m_model.get(), &GeekHUDModel::modeDidChange, this, &GeekHUDController::resizeIfLayoutChanged);
    if (QQuickItem *root = m_window->rootObject())
        connect(root, &QQuickItem::implicitHeightChanged, this, &GeekHUDController::scheduleResize);
    applySize();
}

// Acts once, then uninstalls itself. Expose events are also sent when a window gets hidden, hence
// the isExposed() test. The event is passed on, so the view still paints.
bool GeekHUDController::eventFilter(QObject *watched, QEvent *event)
{
    if (m_window && watched == m_window.get() && event->type() == QEvent::Expose && m_window->isExposed()) {
        m_window->removeEventFilter(this);
        if (m_desktop.makeSticky)
            m_desktop.makeSticky(m_window.get());
    }
    return QObject::eventFilter(watched, event);
}

// One compact toggle can arrive here twice, as layoutChanged and as modeDidChange; the second
// finds the layout already noted and schedules nothing.
void GeekHUDController::resizeIfLayoutChanged()
{
    const Placement::Layout now = currentLayout();
    if (m_lastLayout == now)
        return;
    m_lastLayout = now;
    scheduleResize();
}

// Three passes (at once, after 60 and after 180 ms) catch layout that settles late; each waits for
// the primary button to be up, and a button held past the wait starts the whole resize again.
void GeekHUDController::scheduleResize()
{
    // Raising the counter turns passes already queued into no-ops, so a burst of height changes
    // ends in one series.
    const quint64 generation = ++m_resizeGeneration;
    m_clock.schedule(0, this, [this, generation] { resizePass(generation, 0); });
}

void GeekHUDController::resizePass(quint64 generation, int pass)
{
    if (generation != m_resizeGeneration)
        return;
    whenButtonUp(m_resizeGeneration, generation, mousePolls, [this, generation, pass](bool up) {
        if (!up) {
            scheduleResize();
            return;
        }
        applySize();
        // Each delay counts from the pass before it: with the button up, the passes run at 0, 60
        // and 240 ms.
        static constexpr qint64 delays[] = {60, 180};
        if (pass < 2)
            m_clock.schedule(delays[pass], this, [this, generation, pass] { resizePass(generation, pass + 1); });
    });
}

void GeekHUDController::applySize()
{
    if (!m_window)
        return;
    const Placement::Layout layout = currentLayout();
    std::optional<double> measured;
    if (QQuickItem *root = m_window->rootObject())
        measured = root->implicitHeight();
    std::optional<QRect> available;
    const QList<QRect> areas = m_desktop.availableAreas();
    // The window belongs to the screen that holds its centre. With the centre in no free area, as
    // over a panel, the first area stands in; without screens the value stays empty.
    for (const QRect &area : areas)
        if (area.contains(m_window->geometry().center()))
            available = area;
    if (!available && !areas.isEmpty())
        available = areas.first();
    const QSize size(Placement::width(layout), Placement::height(measured, layout, available));
    if (m_window->size() == size)
        return;
    m_window->setGeometry(Placement::keepingTopRight(m_window->geometry(), size));
}

// The place is saved once the last move of a burst is 120 ms old and the button is up.
void GeekHUDController::schedulePositionPersist()
{
    const quint64 generation = ++m_persistGeneration;
    m_clock.schedule(persistDelayMs, this, [this, generation] {
        whenButtonUp(m_persistGeneration, generation, mousePolls, [this](bool up) {
            if (up && m_window)
                m_settings.set(OverlaySettings::geekHUDPosition, Placement::formatPosition(m_window->position()));
        });
    });
}

// The counter is taken by reference because each poll must see its latest value; a copy would
// never look outdated. It is read again in later callbacks, so it has to be a member of this
// object.
void GeekHUDController::whenButtonUp(const quint64 &current, quint64 generation, int polls,
                                     std::function<void(bool)> then)
{
    if (generation != current)
        return;
    if (!m_desktop.primaryButtonDown()) {
        then(true);
        return;
    }
    // The button is read before the polls are counted. With 150 polls 40 ms apart, the last read
    // comes after 149 × 40 = 5960 ms, and then(false) follows at once.
    if (polls <= 1) {
        then(false);
        return;
    }
    m_clock.schedule(mousePollMs, this, [this, &current, generation, polls, then] {
        whenButtonUp(current, generation, polls - 1, then);
    });
}
