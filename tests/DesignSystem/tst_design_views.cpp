// Quick Tests of the design system's controls, loaded from the real module under the offscreen
// platform and the software scene graph.
#include "DesignSystem/NolvarFonts.h"
#include "ViewTestServices.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include "support/BuildTree.h"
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

// Quick Test's own main would take the views' folder as an absolute path compiled in.
int main(int argc, char **argv)
{
    Setup setup;
    const QByteArray views = BuildTree::path(DESIGN_VIEWS_FOLDER).toLocal8Bit();
    return quick_test_main_with_setup(argc, argv, "design_views", views.constData(), &setup);
}
#include "tst_design_views.moc"
