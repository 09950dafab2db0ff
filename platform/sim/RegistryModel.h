#pragma once
// The simulated machine's registry tree behind platform::Registry. Devices attach their entries
// here; the model matches, hands out counted references (and counts them, so tests can catch a
// reference that is never given back) and raises first-match and terminated notifications.

#include "platform/Registry.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform::sim {

struct RegistryEntryDescription {
    std::string className;
    std::vector<std::string> superclasses;  // classes the entry also conforms to
    std::string name;                       // registry name; the class name when empty
    PropertyDictionary properties;
};

class RegistryModel {
public:
    RegistryModel();
    ~RegistryModel();
    RegistryModel(const RegistryModel&) = delete;
    RegistryModel& operator=(const RegistryModel&) = delete;

    /** The root entry; always attached. */
    RegistryEntryId root() const;
    /** Attaches a new entry under `parent` (the root when 0) and raises first-match
     *  notifications. Returns 0 when the parent is not attached. */
    RegistryEntryId add(RegistryEntryId parent, RegistryEntryDescription description);
    /** Detaches the entry and its subtree, raising terminated notifications. Entries still
     *  referenced stay readable until their last reference is given back. */
    void remove(RegistryEntryId entry);
    bool setProperty(RegistryEntryId entry, const std::string& key, PropertyValue value);
    bool removeProperty(RegistryEntryId entry, const std::string& key);
    bool isAttached(RegistryEntryId entry) const;
    /** Detaches everything but the root (machine reset). */
    void clear();

    /** References handed out for one entry and not yet given back. */
    uint32_t referenceCount(RegistryEntryId entry) const;
    /** References handed out for all entries and not yet given back. */
    uint64_t totalReferences() const;

    // The backend of platform::Registry.
    ReturnCode matching(const Matching& matching, std::vector<RegistryEntryId>* entries);
    ReturnCode addNotification(NotificationPort& port, NotificationType type, const Matching& matching,
                               MatchingCallback callback, ServiceIterator* iterator);
    ReturnCode copyProperties(RegistryEntryId entry, PropertyDictionary* properties) const;
    ReturnCode getName(RegistryEntryId entry, std::string* name) const;
    ReturnCode getClassName(RegistryEntryId entry, std::string* className) const;
    bool conformsTo(RegistryEntryId entry, const std::string& className) const;
    ReturnCode getParent(RegistryEntryId entry, RegistryEntryId* parent);
    ReturnCode getPath(RegistryEntryId entry, std::string* path, size_t capacity) const;
    RegistryEntryId entryFromPath(const std::string& path);
    ReturnCode children(RegistryEntryId entry, std::vector<RegistryEntryId>* children);
    void retain(RegistryEntryId entry);
    ReturnCode release(RegistryEntryId entry);
    /** Ends a notification (its iterator was released). */
    void endNotification(uint64_t registration);

    struct Private;

private:
    std::unique_ptr<Private> d;
};

/** An iterator over `entries`, taking over one reference of each. */
ServiceIterator makeListIterator(RegistryModel& model, std::vector<RegistryEntryId> entries);

}  // namespace platform::sim
