#include "App/Shell/CompanionWindow.h"

#include "Companion/CompanionWindowPlacement.h"
#include "Companion/Shared/BottomClearance.h"
#include "Core/Clock.h"
#include "Core/SettingsStore.h"
#include "DesignSystem/ServiceSlot.h"
#include "Localization/LanguageChangeRetranslator.h"
#include "Localization/LocalizationController.h"
#include "Platform/ProcessMetrics/ResidentFilePages.h"

#include <QPixmapCache>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGui/private/qfont_p.h>
#include <QtQml/qqmlextensionplugin.h>

#include <malloc.h>

#include <utility>

// The QML modules are linked in statically: their types register when the plugin is named here.
Q_IMPORT_QML_PLUGIN(Nolvar_DesignSystemPlugin)
Q_IMPORT_QML_PLUGIN(Nolvar_Companion_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Nolvar_CompanionPlugin)
Q_IMPORT_QML_PLUGIN(Nolvar_Companion_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Nolvar_Companion_LibraryPlugin)
Q_IMPORT_QML_PLUGIN(Nolvar_OnboardingPlugin)

using namespace Qt::StringLiterals;

namespace
{
// How long the window's code stays resident after it has gone, for a window opened again soon.
constexpr qint64 handBackPagesAfterMs = 10000;
}

CompanionWindow::CompanionWindow(LocalizationController &localization, QObject *parent)
    : QObject(parent)
    , m_localization(localization)
{
}

CompanionWindow::~CompanionWindow()
{
    dropScene();
}

void CompanionWindow::ensureLoaded()
{
    if (m_engine)
        return;
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // The modules' files are compiled in under qrc:/Nolvar/<Module>/.
    m_engine->addImportPath(u"qrc:/"_s);
    LanguageChangeRetranslator::attach(*m_engine);
    m_engine->load(QUrl(u"qrc:/Nolvar/Shell/Companion.qml"_s));
    const auto roots = m_engine->rootObjects();
    m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.constFirst());
    if (m_window) {
        CompanionWindowPlacement::restore(*m_window, ServiceSlot<SettingsStore>::instance());
        for (const auto moved :
             {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
            connect(m_window, moved, this, &CompanionWindow::updateClearance);
        updateClearance();
        connect(m_window, &QWindow::visibleChanged, this, [this](bool visible) {
            if (!visible) {
                // Hidden by the user, not by the scene going down.
                if (m_window)
                    CompanionWindowPlacement::keep(*m_window, ServiceSlot<SettingsStore>::instance());
                QMetaObject::invokeMethod(this, &CompanionWindow::release, Qt::QueuedConnection);
            }
        });
    }
}

void CompanionWindow::release()
{
    // Shown again before the queued release came round: keep it.
    if (!m_engine || (m_window && m_window->isVisible()))
        return;
    dropScene();
    QPixmapCache::clear();
    // The faces the window's pages drew (the onboarding's language list alone draws a dozen
    // scripts) stay cached up to a few megabytes; what the tray and the island draw next is
    // opened again on demand.
    QFontCache::instance()->clear();
    // The freed heap goes back to the system instead of waiting in the allocator's free lists.
    malloc_trim(0);
    // A little later, once a video's decoding threads have finished going down too, so does what
    // they freed, and the pages of the libraries, fonts and decoders that only the window ran.
    Clock::system().schedule(handBackPagesAfterMs, this, [this] {
        if (m_engine)
            return;
        malloc_trim(0);
        ResidentFilePages::handBack();
    });
    Q_EMIT released();
}

void CompanionWindow::dropScene()
{
    QQuickWindow *window = std::exchange(m_window, nullptr);
    // The application quitting over the open window.
    if (window && window->isVisible())
        CompanionWindowPlacement::keep(*window, ServiceSlot<SettingsStore>::instance());
    if (window)
        dropDrawnDialogs(*window);
    // Qt's software scene graph frees the texture of an image only at a frame rendered after the
    // image and its cached pixmap are gone, and never when the window goes: a picture still showing
    // when the window is destroyed (a lesson's poster when the app quits on that page) would keep
    // its texture for good. So the views go first, then the pixmaps they leave in the cache, and
    // one last frame, drawn off screen, lets their textures go.
    if (window && window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        // An item drawn over the whole window (a tooltip's bubble) is a child of the content item
        // on screen and of its view as an object: it goes with its view, and is never deleted twice.
        QList<QPointer<QQuickItem>> views;
        for (QQuickItem *view : window->contentItem()->childItems())
            views.append(view);
        for (const QPointer<QQuickItem> &view : views)
            delete view.data();
        window->releaseResources();
        window->grabWindow();
    }
    m_engine.reset();
}

void CompanionWindow::dropDrawnDialogs(QQuickWindow &window)
{
    // A file dialog drawn inside the window (no file-chooser portal) is made once, on the first
    // open, and handed to the window as its child; the page's dialog that asked for it only points
    // at it, and nothing takes it down when the page goes. Left to the window's end it would hear
    // of its own items leaving a window half destroyed, after the page's dialog is gone: so the
    // pages' dialogs are closed and the drawn ones deleted first, while everything is whole.
    for (QObject *dialog : window.findChildren<QObject *>()) {
        if (dialog->inherits("QQuickAbstractDialog") && dialog->property("visible").toBool())
            QMetaObject::invokeMethod(dialog, "close");
    }
    QList<QPointer<QObject>> drawn;
    for (QObject *popup : window.findChildren<QObject *>(Qt::FindDirectChildrenOnly)) {
        if (popup->inherits("QQuickPopup"))
            drawn.append(popup);
    }
    for (const QPointer<QObject> &popup : std::as_const(drawn))
        delete popup.data();
}

void CompanionWindow::keepClearOf(const QRectF &covered)
{
    m_covered = covered;
    updateClearance();
}

void CompanionWindow::updateClearance()
{
    if (m_window)
        BottomClearance::set(*m_window, BottomClearance::coveredHeight(m_window->geometry(), m_covered));
}

QQuickWindow *CompanionWindow::window()
{
    ensureLoaded();
    return m_window;
}

void CompanionWindow::open()
{
    if (QQuickWindow *shown = window()) {
        shown->show();
        shown->raise();
        shown->requestActivate();
    }
}
