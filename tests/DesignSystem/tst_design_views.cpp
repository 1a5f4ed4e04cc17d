// Quick Tests of the design system's controls, loaded from the real module under the offscreen
// platform and the software scene graph.
#include "DesignSystem/NolvarFonts.h"
#include "ViewTestServices.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include "support/qml/DesignSystem.h"

using namespace Qt::StringLiterals;

class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        NolvarFonts::registerBundled();
        qmlRegisterSingletonInstance("DesignSystemTest", 1, 0, "TestServices", &m_services);
    }
    // Each test file gets an engine of its own.
    void qmlEngineAvailable(QQmlEngine *engine) { engine->addImportPath(u"qrc:/"_s); }

private:
    ViewTestServices m_services;
};

QUICK_TEST_MAIN_WITH_SETUP(design_views, Setup)
#include "tst_design_views.moc"
