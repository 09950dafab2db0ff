/*
 * Answers from the system version whether permissions must be requested, and announces version
 * checks by signal.
 */
#include "app/ActualVersionHelper.h"

#include <updates/QuilletDriverLoader.h>

namespace Helpers {

ActualVersionHelper::ActualVersionHelper(ProxyModels::CurrentItemsAggregator* currentItems,
                                         QNetworkAccessManager* network, QObject* parent)
    : QObject(parent), m_currentItems(currentItems), m_network(network)
{
}

bool ActualVersionHelper::isOsVersionNeedRequestPermissions() const
{
    return Kelvor::QuilletDriverLoader::isOsVersionMoreThanMonterrey();
}

// Emits before returning, without using m_network, so directly connected slots run inside this
// call.
void ActualVersionHelper::checkNow()
{
    // Nothing to compare with until the update description is fetched.
    emit actualVersionUpdated();
}

void ActualVersionHelper::collectTelemetryForFirstStartOrFreshInstall() {}

} // namespace Helpers
