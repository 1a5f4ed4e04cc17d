/*
 * Builds, places, shows and tears down the glow window together with the model its QML view draws
 * from. start() keeps both in locals until the view has loaded, so the two members are set or
 * empty together, and the other methods take a null window to mean stopped. Visibility is decided
 * in compositingChanged(), which start() calls last and which has to be called again whenever
 * compositing changes.
 */
#include "Dictation/Overlays/AmbientGlowController.h"

#include "Dictation/Overlays/OverlaySettings.h"
#include "Core/EventLog.h"
#include "Core/FaultReporter.h"
#include "Core/SettingsStore.h"
#include "Dictation/Overlays/AmbientGlowModel.h"
#include "Localization/LanguageChangeRetranslator.h"

#include <QQmlEngine>
#include <QQuickView>

using namespace Qt::StringLiterals;

AmbientGlowController::AmbientGlowController(AppState &appState, AmbientListenerService *ambient,
                                             SettingsStore &settings, Clock &clock, EventLog &log,
                                             FaultReporter &faults, Desktop desktop, QObject *parent)
    : QObject(parent)
    , m_appState(appState)
    , m_ambient(ambient)
    , m_settings(settings)
    , m_clock(clock)
    , m_log(log)
    , m_faults(faults)
    , m_desktop(std::move(desktop))
{
}

// Defaulted here, where the types held by the unique_ptr members are complete. Unlike stop(), it
// leaves the stored switch as it is.
AmbientGlowController::~AmbientGlowController() = default;

// Keeps the screen's origin: a 2560x1440 screen at (1920, 0) gives a 2560x10 strip at (1920, 0).
QRect AmbientGlowController::stripFrame(const QRect &screen)
{
    return {screen.x(), screen.y(), screen.width(), stripHeight};
}

void AmbientGlowController::start()
{
    if (m_window)
        return;
    const std::optional<QRect> screen = m_desktop.primaryScreen();
    if (!screen)
        return;
    auto model = std::make_unique<AmbientGlowModel>(m_appState, m_ambient, m_clock, m_desktop.appActive);
    auto window = std::make_unique<QQuickView>();
    // Override-redirect, so no window manager decorates, focuses or lists it, and it stays on
    // every desktop; an empty input region lets every click through to the window below.
    window->setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint
                     | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
    window->setColor(Qt::transparent);
    window->setTitle(u"Nolvar glow"_s);
    window->setResizeMode(QQuickView::SizeRootObjectToView);
    window->engine()->addImportPath(u"qrc:/"_s);
    LanguageChangeRetranslator::attach(*window->engine());
    // Has to come before setSource(), which creates the root object with these properties.
    window->setInitialProperties({{u"model"_s, QVariant::fromValue(model.get())}});
    window->setSource(QUrl(u"qrc:/Nolvar/Dictation/Overlays/AmbientGlowView.qml"_s));
    // On failure both locals are destroyed, the window before the model, and the stored switch
    // keeps its value; a later start() tries afresh.
    if (window->status() != QQuickView::Ready) {
        QString errors;
        for (const QQmlError &error : window->errors())
            errors += error.toString() + u'\n';
        m_log.log(EventKind::error, u"Ambient glow: view failed to load"_s, {}, {{u"error"_s, errors}});
        m_faults.capture(u"ambient_glow.view_load"_s, Fault{u"QmlError"_s, u"AmbientGlowController"_s, 0, errors});
        return;
    }
    window->setGeometry(stripFrame(*screen));
    m_model = std::move(model);
    m_window = std::move(window);
    m_settings.set(OverlaySettings::ambientGlowEnabled, true);
    compositingChanged();
}

void AmbientGlowController::stop()
{
    if (m_window)
        m_window->hide();
    // The window goes first, because its view holds a raw pointer to the model.
    m_window.reset();
    m_model.reset();
    m_settings.set(OverlaySettings::ambientGlowEnabled, false);
}

void AmbientGlowController::toggle()
{
    // isShowing() tests that the window exists, so a strip hidden for lack of a compositor is
    // stopped here, not started.
    if (isShowing())
        stop();
    else
        start();
}

// Translucency is the strip: without a compositor it would paint an opaque band over the top of
// the screen, so it hides while none runs.
void AmbientGlowController::compositingChanged()
{
    if (!m_window)
        return;
    if (m_desktop.compositing()) {
        // Rearms the log entry: repeated calls without a compositor log once, the next loss after
        // a recovery logs again.
        m_loggedNoCompositor = false;
        m_window->show();
        m_window->raise();
        return;
    }
    m_window->hide();
    if (!m_loggedNoCompositor) {
        m_loggedNoCompositor = true;
        m_log.log(EventKind::gateDrop, u"Ambient glow: hidden until a compositor runs"_s);
    }
}

void AmbientGlowController::screensChanged()
{
    if (!m_window)
        return;
    // With no screen left the strip keeps its last geometry until a later call finds one.
    const std::optional<QRect> screen = m_desktop.primaryScreen();
    if (screen)
        m_window->setGeometry(stripFrame(*screen));
}

void AmbientGlowController::appActiveChanged()
{
    if (m_model)
        m_model->appActiveChanged();
}
