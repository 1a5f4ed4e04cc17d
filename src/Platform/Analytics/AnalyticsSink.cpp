#include "Platform/Analytics/AnalyticsSink.h"

namespace
{
class NoOpAnalyticsSink final : public AnalyticsSink
{
public:
    void track(const QString &, const QVariantMap &) override { }
    void fireFunnel(const QString &) override { }
};
}

AnalyticsSink &AnalyticsSink::noOp()
{
    static NoOpAnalyticsSink sink;
    return sink;
}
