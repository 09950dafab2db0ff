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
    // matching() adds one reference to each entry it lists. The iterator takes these over, so
    // nothing is released here.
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

// Copies the whole dictionary and looks the key up in that copy. kNotFound means that the entry
// exists but lacks the key, while an unknown entry gives kBadArgument; searchProperty() relies on
// the difference.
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

ReturnCode Registry::getPath(RegistryEntryId entry, std::string* path, size_t capacity)
{
    return model().getPath(entry, path, capacity);
}

RegistryEntryId Registry::entryFromPath(const std::string& path)
{
    return model().entryFromPath(path);
}

ReturnCode Registry::getEntryId(RegistryEntryId entry, uint64_t* entryId)
{
    if (!entryId)
        return ret::kBadArgument;
    std::string className;
    // Handles are the entries' ids here; a handle the model never issued names nothing.
    const ReturnCode result = model().getClassName(entry, &className);
    if (result == ret::kSuccess)
        *entryId = entry;
    return result;
}

namespace {

// Depth-first through the descendants; bounded so a malformed tree cannot run away.
bool searchDescendants(RegistryEntryId entry, const std::string& key, PropertyValue* value, int depth)
{
    // Depth 0 reads the direct children, so the deepest level read is the 65th below the start.
    if (depth > 64)
        return false;
    std::vector<RegistryEntryId> children;
    if (model().children(entry, &children) != ret::kSuccess)
        return false;
    bool found = false;
    // The loop goes on after a hit because children() took a reference on each child and each must
    // be given back; `found` only stops further lookups. A child is asked before its own
    // descendants.
    for (RegistryEntryId child : children) {
        if (!found)
            found = Registry::copyProperty(child, key, value) == ret::kSuccess ||
                    searchDescendants(child, key, value, depth + 1);
        model().release(child);
    }
    return found;
}

} // namespace

// Asks the entry itself first. With `recursive` the search then goes down through the descendants
// or, if `parents` is also set, up towards the root; `parents` without `recursive` changes
// nothing.
ReturnCode Registry::searchProperty(RegistryEntryId entry, const std::string& key, bool recursive, bool parents,
                                    PropertyValue* value)
{
    if (!value)
        return ret::kBadArgument;
    const ReturnCode own = copyProperty(entry, key, value);
    if (own != ret::kNotFound)
        return own; // found, or no such entry
    if (!recursive)
        return ret::kNotFound;
    if (!parents)
        return searchDescendants(entry, key, value, 0) ? ret::kSuccess : ret::kNotFound;
    RegistryEntryId current = entry;
    // The starting entry's reference is the caller's and must not be released here. From the first
    // step up, `current` carries the reference that getParent() took.
    bool owned = false;
    for (int depth = 0; depth < 64; ++depth) {
        RegistryEntryId parent = kNoRegistryEntry;
        // The parent is referenced before the child is let go. For C under B under the root: B is
        // taken and C left alone, the root is taken and B released, then the root has no parent,
        // so it is released and the search ends with kNotFound.
        const ReturnCode up = model().getParent(current, &parent);
        if (owned)
            model().release(current);
        if (up != ret::kSuccess)
            return ret::kNotFound;
        current = parent;
        owned = true;
        if (copyProperty(current, key, value) == ret::kSuccess) {
            model().release(current);
            return ret::kSuccess;
        }
    }
    // Reached after 64 steps without a hit, with the last parent still held.
    model().release(current);
    return ret::kNotFound;
}

void Registry::retain(RegistryEntryId entry) { model().retain(entry); }
ReturnCode Registry::release(RegistryEntryId entry) { return model().release(entry); }

}  // namespace platform
