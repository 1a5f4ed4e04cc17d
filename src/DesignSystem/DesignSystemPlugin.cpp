// The design system's QML module: its types, and for every engine that imports it the
// accessibility its controls need (ControlAccessibility.h) and what the keyboard does to them
// (KeyboardButtonPress.h, TabLeavesTextBox.h, FocusScrollsIntoView.h).
#include "DesignSystem/ControlAccessibility.h"
#include "DesignSystem/FocusScrollsIntoView.h"
#include "DesignSystem/KeyboardButtonPress.h"
#include "DesignSystem/TabLeavesTextBox.h"

#include <QtQml/qqmlextensionplugin.h>

extern void qml_register_types_Nolvar_DesignSystem();
Q_GHS_KEEP_REFERENCE(qml_register_types_Nolvar_DesignSystem)

class Nolvar_DesignSystemPlugin : public QQmlEngineExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlEngineExtensionInterface_iid)

public:
    explicit Nolvar_DesignSystemPlugin(QObject *parent = nullptr)
        : QQmlEngineExtensionPlugin(parent)
    {
        // Keeps the registration of the module's types linked into static programs.
        volatile auto registration = &qml_register_types_Nolvar_DesignSystem;
        Q_UNUSED(registration)
    }

    void initializeEngine(QQmlEngine *engine, const char *uri) override
    {
        Q_UNUSED(engine);
        Q_UNUSED(uri);
        ControlAccessibility::install();
        KeyboardButtonPress::install();
        TabLeavesTextBox::install();
        FocusScrollsIntoView::install();
    }
};

#include "DesignSystemPlugin.moc"
