#include "core/BridgeRegistration.h"

BridgeRegistration::BridgeRegistration(InfoFactory factory)
{
    factories().infos.push_back(factory);
}

BridgeRegistration::BridgeRegistration(CommandFactory factory)
{
    factories().commands.push_back(factory);
}

BridgeRegistration::BridgeRegistration(ConditionFactory factory)
{
    factories().conditions.push_back(factory);
}

BridgeRegistration::Factories& BridgeRegistration::factories()
{
    static Factories registered; // built on first use: registrations may run in any file order
    return registered;
}
