#include "App/Container/Container.h"
#include "Diagnostics/SentryMonitoringService.h"
#include "Models/ModelContainerProvider.h"

using namespace Qt::StringLiterals;

ModelContainer &Container::modelContainer()
{
    return m_slots.slot<ModelContainer>("modelContainer", [] {
        // A store that falls back to memory must reach the crash reports, which the models
        // library cannot call itself.
        ModelContainerProvider::setFailureReporter([](const StoreFailureReport &report) {
            QVariantMap extra;
            for (const auto &[key, value] : report.extra)
                extra.insert(key, value);
            SentryMonitoringService::shared().capture({report.error.typeName, u"persistence"_s, 0, report.error.message},
                                                      report.signature, extra);
        });
        return ModelContainerProvider::makeContainer();
    });
}
