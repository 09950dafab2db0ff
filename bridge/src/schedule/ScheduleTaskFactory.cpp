#include "schedule/ScheduleTaskFactory.h"

#include "core/BridgeRegistration.h"

#include <map>

std::unique_ptr<CommandInterface> ScheduleTaskFactory::make(const std::string& element)
{
    // Names are learnt by building each registered class once; a registration added later
    // (they are made by static initialisers) renews the table.
    static std::map<std::string, BridgeRegistration::CommandFactory> byName;
    static size_t known = 0;
    const auto& factories = BridgeRegistration::factories().commands;
    if (known != factories.size()) {
        byName.clear();
        for (auto factory : factories) {
            if (std::unique_ptr<CommandInterface> probe = factory())
                byName.emplace(probe->getName(), factory); // the first registration keeps the name
        }
        known = factories.size();
    }
    const auto found = byName.find(element);
    return found == byName.end() ? nullptr : found->second();
}
