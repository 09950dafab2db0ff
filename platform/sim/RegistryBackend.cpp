// platform::Registry served by the simulated machine's registry tree.
#include "World.h"

#include "platform/Registry.h"

namespace platform {

namespace {
sim::RegistryModel& model() { return sim::World::instance().registry(); }
}  // namespace

ReturnCode Registry::getMatchingServices(const Matching& matching, ServiceIterator* iterator)
{
    if (!iterator)
        return ret::kBadArgument;
    std::vector<RegistryEntryId> entries;
    const ReturnCode result = model().matching(matching, &entries);
    if (result != ret::kSuccess)
        return result;
    *iterator = sim::makeListIterator(model(), std::move(entries));
    return ret::kSuccess;
}

ReturnCode Registry::addMatchingNotification(NotificationPort& port, NotificationType type, const Matching& matching,
                                             MatchingCallback callback, ServiceIterator* iterator)
{
    return model().addNotification(port, type, matching, std::move(callback), iterator);
}

ReturnCode Registry::copyProperties(RegistryEntryId entry, PropertyDictionary* properties)
{
    return model().copyProperties(entry, properties);
}

ReturnCode Registry::copyProperty(RegistryEntryId entry, const std::string& key, PropertyValue* value)
{
    if (!value)
        return ret::kBadArgument;
    PropertyDictionary properties;
    const ReturnCode result = model().copyProperties(entry, &properties);
    if (result != ret::kSuccess)
        return result;
    auto it = properties.find(key);
    if (it == properties.end())
        return ret::kNotFound;
    *value = it->second;
    return ret::kSuccess;
}

ReturnCode Registry::getName(RegistryEntryId entry, std::string* name) { return model().getName(entry, name); }

ReturnCode Registry::getClassName(RegistryEntryId entry, std::string* className)
{
    return model().getClassName(entry, className);
}

bool Registry::conformsTo(RegistryEntryId entry, const std::string& className)
{
    return model().conformsTo(entry, className);
}

ReturnCode Registry::getParent(RegistryEntryId entry, RegistryEntryId* parent) { return model().getParent(entry, parent); }

ReturnCode Registry::getChildIterator(RegistryEntryId entry, ServiceIterator* iterator)
{
    if (!iterator)
        return ret::kBadArgument;
    std::vector<RegistryEntryId> children;
    const ReturnCode result = model().children(entry, &children);
    if (result != ret::kSuccess)
        return result;
    *iterator = sim::makeListIterator(model(), std::move(children));
    return ret::kSuccess;
}

void Registry::retain(RegistryEntryId entry) { model().retain(entry); }
ReturnCode Registry::release(RegistryEntryId entry) { return model().release(entry); }

}  // namespace platform
