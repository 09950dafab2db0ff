#include "app/ActualVersionHelper.h"

#include "app/QuilletDriverLoader.h"

namespace Helpers {

ActualVersionHelper::ActualVersionHelper(const ProxyModels::CurrentItemsAggregator* aggregator,
                                         QNetworkAccessManager* network, QObject* parent)
    : QObject(parent), m_aggregator(aggregator), m_network(network)
{
}

bool ActualVersionHelper::isOsVersionNeedRequestPermissions() const
{
    return Kelvor::QuilletDriverLoader::darwinMajor() > 21;
}

void ActualVersionHelper::checkNow() {}

void ActualVersionHelper::collectTelemetryForFirstStartOrFreshInstall() {}

} // namespace Helpers
