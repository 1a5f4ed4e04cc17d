#include "App/Shell/CompanionWindow.h"

#include "Localization/LocalizationController.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

// The QML modules are linked in statically: their types register when the plugin is named here.
Q_IMPORT_QML_PLUGIN(Nolvar_DesignSystemPlugin)

using namespace Qt::StringLiterals;

CompanionWindow::CompanionWindow(LocalizationController &localization, QObject *parent)
    : QObject(parent)
    , m_localization(localization)
{
    // The window keeps its state across a language change: only its texts are evaluated again.
    connect(&m_localization, &LocalizationController::localeChanged, this, [this] {
        if (m_engine)
            m_engine->retranslate();
    });
}

CompanionWindow::~CompanionWindow() = default;

void CompanionWindow::ensureLoaded()
{
    if (m_engine)
        return;
    m_engine = std::make_unique<QQmlApplicationEngine>();
    // The modules' files are compiled in under qrc:/Nolvar/<Module>/.
    m_engine->addImportPath(u"qrc:/"_s);
    m_engine->load(QUrl(u"qrc:/Nolvar/Shell/Companion.qml"_s));
    const auto roots = m_engine->rootObjects();
    m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.constFirst());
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
