// How QML reaches a service: the host (the application shell, or a test with its double) sets the
// instance before the engine loads anything, and the module's singleton wrapper hands it out with
// C++ ownership. A wrapper in a module's services header reads:
//
//     struct UITraceForeign : ServiceSlot<UITrace> {
//         Q_GADGET
//         QML_FOREIGN(UITrace)
//         QML_SINGLETON
//         QML_NAMED_ELEMENT(UITrace)
//     };
#pragma once

#include "DesignSystem/DesignSystemLogging.h"

#include <QJSEngine>
#include <QObject>

#include <concepts>
#include <typeinfo>

class QQmlEngine;

template <typename Service>
class ServiceSlot
{
public:
    // The instance every engine loaded afterwards is given; null takes it away again.
    static void set(Service *instance) { s_instance = instance; }
    [[nodiscard]] static Service *instance() { return s_instance; }

    // Called by the QML engine on first use of the singleton.
    static Service *create(QQmlEngine *, QJSEngine *)
        requires std::derived_from<Service, QObject>
    {
        if (!s_instance) {
            qCCritical(lcDesignSystem) << "no instance set for the QML service" << typeid(Service).name();
            return nullptr;
        }
        QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
        return s_instance;
    }

private:
    inline static Service *s_instance = nullptr;
};
