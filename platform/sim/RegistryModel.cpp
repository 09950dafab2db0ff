/*
 * Keeps a tree of entries in one map keyed by id and lends them out by counted reference: an entry
 * stays in the map while it is attached or still referenced. Lookups such as getParent() and
 * children() add a reference to what they return, and release() gives it back. add() and remove()
 * change the tree under the model's mutex, push matching entries into the notification sources and
 * post the callbacks only after unlocking. The lock order is the model first, then a notification
 * source, so such a source must not call the model while holding its own mutex.
 */
#include "RegistryModel.h"

#include <algorithm>
#include <deque>

namespace platform::sim {

// Not in the anonymous namespace: the model's data, a class every file may name, holds them.
struct RegistryEntry {
    RegistryEntryId id = 0;
    std::string className;
    std::vector<std::string> superclasses;
    std::string name;
    PropertyDictionary properties;
    // Keeps its value after the entry is detached, so check `attached` before following it.
    RegistryEntryId parent = 0;
    std::vector<RegistryEntryId> children;
    bool attached = true;
    // Counts only what is lent out; being attached, or being listed as a child, adds nothing.
    uint32_t references = 0;
};

namespace {

// Every criterion that is set must hold, and one left empty or at kNoRegistryEntry is skipped, so
// a matching with none set accepts any entry. A class matches as the entry's own or as one of its
// superclasses; a property must be present with an equal value.
bool entryMatches(const RegistryEntry& entry, const Matching& matching)
{
    if (matching.entryId != kNoRegistryEntry && entry.id != matching.entryId)
        return false;
    if (!matching.serviceClass.empty() && entry.className != matching.serviceClass &&
        std::find(entry.superclasses.begin(), entry.superclasses.end(), matching.serviceClass) ==
            entry.superclasses.end())
        return false;
    if (!matching.name.empty() && entry.name != matching.name)
        return false;
    for (const auto& [key, wanted] : matching.propertyMatch) {
        auto it = entry.properties.find(key);
        if (it == entry.properties.end() || it->second != wanted)
            return false;
    }
    return true;
}

}  // namespace

// An iterator over a fixed set of entries. It holds one reference per entry for its own life;
// next() hands the caller one more.
class ListSource final : public ServiceIterator::Source {
public:
    ListSource(RegistryModel& model, std::vector<RegistryEntryId> entries) : model_(model), entries_(std::move(entries))
    {
    }
    ~ListSource() override
    {
        for (RegistryEntryId id : entries_)
            model_.release(id);
    }
    RegistryEntryId next() override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (position_ >= entries_.size())
            return kNoRegistryEntry;
        const RegistryEntryId id = entries_[position_++];
        // The list's own reference stays until the destructor, so after reset() the same id can be
        // handed out again even if the caller has released it.
        model_.retain(id);
        return id;
    }
    void reset() override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        position_ = 0;
    }

private:
    RegistryModel& model_;
    std::mutex mutex_;
    std::vector<RegistryEntryId> entries_;
    size_t position_ = 0;
};

// The iterator of a notification: entries queue up as they match, each with one reference that
// next() passes on. Releasing the iterator ends the notification. As on the platform, the
// notification is armed only when the iterator has been drained: an armed one calls its owner
// once and then collects entries silently until its owner drains it again.
class NotificationSource final : public ServiceIterator::Source {
public:
    NotificationSource(RegistryModel& model, uint64_t registration) : model_(model), registration_(registration) {}
    ~NotificationSource() override;

    RegistryEntryId next() override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Taking the last entry does not arm the notification; the call that finds the queue empty
        // does. With two entries pending, the third next() arms it.
        if (pending_.empty()) {
            armed_ = true;
            return kNoRegistryEntry;
        }
        const RegistryEntryId id = pending_.front();
        pending_.pop_front();
        return id;
    }
    // There is nothing to rewind: an entry handed out has left the queue together with its
    // reference.
    void reset() override {}
    /** Queues the entry; true when the notification was armed, which the push disarms. */
    bool push(RegistryEntryId id)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_.push_back(id);
        // Of two pushes after a drain, the first returns true and leads to a callback, and the
        // second returns false and just waits in the queue for that callback to collect it.
        const bool wasArmed = armed_;
        armed_ = false;
        return wasArmed;
    }

private:
    RegistryModel& model_;
    uint64_t registration_;
    std::mutex mutex_;
    std::deque<RegistryEntryId> pending_;
    // Starts unarmed, so even an iterator without entries has to be drained once before the first
    // callback can come.
    bool armed_ = false;
};

// What the model remembers of one notification. The pointer to the source is weak because the
// source's destructor is what removes this registration; a strong one would keep that destructor
// from ever running.
struct Registration {
    uint64_t id = 0;
    NotificationType type = NotificationType::FirstMatch;
    Matching matching;
    std::weak_ptr<NotificationQueue> queue;
    MatchingCallback callback;
    std::weak_ptr<NotificationSource> source;
};

struct RegistryModel::Private {
    // Recursive, so that code running under the lock may call locking methods such as release() or
    // endNotification() on the same thread.
    mutable std::recursive_mutex mutex;
    // A std::map leaves its other elements in place on insert and erase, so a pointer from find()
    // holds until that very entry is erased. Use such pointers only under the lock.
    std::map<RegistryEntryId, RegistryEntry> entries;
    RegistryEntryId rootId = 0;
    RegistryEntryId nextId = 0x1000;  // ids are never reused, so a stale handle stays stale
    std::vector<Registration> registrations;
    uint64_t nextRegistration = 1;

    RegistryEntry* find(RegistryEntryId id)
    {
        auto it = entries.find(id);
        return it == entries.end() ? nullptr : &it->second;
    }
    const RegistryEntry* find(RegistryEntryId id) const
    {
        auto it = entries.find(id);
        return it == entries.end() ? nullptr : &it->second;
    }
    // Erases an entry once it is both detached and unreferenced. It has to be called after each
    // change that can make the second of these true, and it invalidates pointers to the entry.
    void dropIfUnused(RegistryEntryId id)
    {
        const RegistryEntry* entry = find(id);
        if (entry && !entry->attached && entry->references == 0)
            entries.erase(id);
    }
};

NotificationSource::~NotificationSource()
{
    // Give back what was never taken and end the registration.
    std::deque<RegistryEntryId> left;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        left.swap(pending_);
    }
    // Done without the source's mutex, because release() takes the model's mutex while add() and
    // remove() take the two in the opposite order.
    for (RegistryEntryId id : left)
        model_.release(id);
    model_.endNotification(registration_);
}

// The root takes id 0x1000 and goes into the map directly, since add() needs an attached parent.
// The first entry added then gets 0x1001.
RegistryModel::RegistryModel() : d(std::make_unique<Private>())
{
    RegistryEntry root;
    root.id = d->nextId++;
    root.className = "IORegistryEntry";
    root.name = "Root";
    d->rootId = root.id;
    d->entries.emplace(root.id, std::move(root));
}

// Defined here, where Private is complete, because unique_ptr needs the full type to delete it.
RegistryModel::~RegistryModel() = default;

RegistryEntryId RegistryModel::root() const { return d->rootId; }

RegistryEntryId RegistryModel::add(RegistryEntryId parent, RegistryEntryDescription description)
{
    std::vector<std::pair<std::shared_ptr<NotificationQueue>, std::function<void()>>> posts;
    // Iterators met while the lock is held end (if their owner dropped them meanwhile) only
    // after it is released: ending one changes the registration list.
    std::vector<std::shared_ptr<NotificationSource>> keepAlive;
    RegistryEntryId id = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(d->mutex);
        if (parent == kNoRegistryEntry)
            parent = d->rootId;
        RegistryEntry* parentEntry = d->find(parent);
        // A detached parent is refused even while someone still holds it; a child put there would
        // be attached but unreachable from the root.
        if (!parentEntry || !parentEntry->attached)
            return kNoRegistryEntry;
        RegistryEntry entry;
        entry.id = id = d->nextId++;
        entry.className = std::move(description.className);
        entry.superclasses = std::move(description.superclasses);
        // The fallback reads entry.className because the description's own string has just been
        // moved from.
        entry.name = description.name.empty() ? entry.className : std::move(description.name);
        entry.properties = std::move(description.properties);
        entry.parent = parent;
        parentEntry->children.push_back(id);
        const RegistryEntry& added = d->entries.emplace(id, std::move(entry)).first->second;
        for (Registration& registration : d->registrations) {
            if (registration.type != NotificationType::FirstMatch || !entryMatches(added, registration.matching))
                continue;
            auto source = registration.source.lock();
            auto queue = registration.queue.lock();
            if (source)
                keepAlive.push_back(source);
            // Checked before a reference is taken, so a notification whose iterator or queue is
            // gone leaves no reference behind.
            if (!source || !queue)
                continue;
            // This reference belongs to the queued id: next() passes it to the caller, or the
            // source's destructor releases it.
            ++d->entries[id].references;
            if (!source->push(id))
                continue;
            std::weak_ptr<NotificationSource> weakSource = source;
            // Copied, because the registration may be erased or moved within its list before the
            // message runs.
            MatchingCallback callback = registration.callback;
            posts.emplace_back(queue, [weakSource, callback] {
                // If the notification has ended between the post and this moment, the message does
                // nothing. Otherwise `alive` keeps the source in existence for the whole callback,
                // even if the owner drops its iterator inside it.
                auto alive = weakSource.lock();
                if (!alive || !callback)
                    return;
                // Works on the same source as the owner's iterator, so draining it here takes the
                // queued entries and arms the notification again.
                ServiceIterator iterator(alive);
                callback(iterator);
            });
        }
    }
    // Posted with the model unlocked, so that a queue's own locking never nests inside the
    // model's.
    for (auto& [queue, message] : posts)
        queue->post(std::move(message));
    return id;
}

void RegistryModel::remove(RegistryEntryId id)
{
    std::vector<std::pair<std::shared_ptr<NotificationQueue>, std::function<void()>>> posts;
    std::vector<std::shared_ptr<NotificationSource>> keepAlive;
    {
        std::lock_guard<std::recursive_mutex> lock(d->mutex);
        RegistryEntry* entry = d->find(id);
        // Skipping an entry that is already detached keeps a second remove() from raising its
        // terminated notifications again.
        if (!entry || !entry->attached || id == d->rootId)
            return;
        // Only the top entry has to be unlinked from a parent that stays; the lists inside the
        // subtree are cleared further down.
        if (RegistryEntry* parent = d->find(entry->parent)) {
            auto& siblings = parent->children;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), id), siblings.end());
        }
        // Children go first, as a device's clients terminate before it.
        std::vector<RegistryEntryId> order;
        // Each entry is listed before its children, and the reversal turns that round. For A with
        // children B and C, and D under B, the walk gives A, C, B, D, and the entries are then
        // terminated as D, B, C, A.
        std::vector<RegistryEntryId> stack {id};
        while (!stack.empty()) {
            const RegistryEntryId current = stack.back();
            stack.pop_back();
            order.push_back(current);
            if (RegistryEntry* e = d->find(current))
                stack.insert(stack.end(), e->children.begin(), e->children.end());
        }
        std::reverse(order.begin(), order.end());
        for (RegistryEntryId current : order) {
            RegistryEntry* e = d->find(current);
            if (!e)
                continue;
            e->attached = false;
            for (Registration& registration : d->registrations) {
                if (registration.type != NotificationType::Terminated || !entryMatches(*e, registration.matching))
                    continue;
                auto source = registration.source.lock();
                auto queue = registration.queue.lock();
                if (source)
                    keepAlive.push_back(source);
                if (!source || !queue)
                    continue;
                // Must come before the pass below, which erases unreferenced entries; otherwise
                // the receiver would get an id that no longer resolves.
                ++e->references;
                if (!source->push(current))
                    continue;
                std::weak_ptr<NotificationSource> weakSource = source;
                MatchingCallback callback = registration.callback;
                posts.emplace_back(queue, [weakSource, callback] {
                    auto alive = weakSource.lock();
                    if (!alive || !callback)
                        return;
                    ServiceIterator iterator(alive);
                    callback(iterator);
                });
            }
        }
        // The lists are cleared because an entry that is still held outlives this call and must
        // not name children that may be erased.
        for (RegistryEntryId current : order) {
            if (RegistryEntry* e = d->find(current))
                e->children.clear();
            d->dropIfUnused(current);
        }
    }
    for (auto& [queue, message] : posts)
        queue->post(std::move(message));
}

// Also works on a detached entry that is still held. Notifications are not evaluated again, so an
// entry that starts to match through a later property is not announced.
bool RegistryModel::setProperty(RegistryEntryId id, const std::string& key, PropertyValue value)
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    RegistryEntry* entry = d->find(id);
    if (!entry)
        return false;
    entry->properties[key] = std::move(value);
    return true;
}

// False covers both an unknown entry and a key that was not set.
bool RegistryModel::removeProperty(RegistryEntryId id, const std::string& key)
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    RegistryEntry* entry = d->find(id);
    return entry && entry->properties.erase(key) > 0;
}

bool RegistryModel::isAttached(RegistryEntryId id) const
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    const RegistryEntry* entry = d->find(id);
    return entry && entry->attached;
}

void RegistryModel::clear()
{
    // A copy, because remove() edits the root's list while this loop runs. The lock is dropped
    // first so that remove() posts its callbacks unlocked.
    std::vector<RegistryEntryId> top;
    {
        std::lock_guard<std::recursive_mutex> lock(d->mutex);
        top = d->find(d->rootId)->children;
    }
    for (RegistryEntryId id : top)
        remove(id);
}

// An unknown or already erased id reads as 0, the same as an entry nobody holds.
uint32_t RegistryModel::referenceCount(RegistryEntryId id) const
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    const RegistryEntry* entry = d->find(id);
    return entry ? entry->references : 0;
}

// Includes detached entries that are still held and ids waiting in undrained notifications.
uint64_t RegistryModel::totalReferences() const
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    uint64_t total = 0;
    for (const auto& [id, entry] : d->entries)
        total += entry.references;
    return total;
}

ReturnCode RegistryModel::matching(const Matching& matching, std::vector<RegistryEntryId>* entries)
{
    if (!entries)
        return ret::kBadArgument;
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    entries->clear();
    // The map is sorted by id and ids only grow, so the result comes in the order the entries were
    // added. The root never matches.
    for (auto& [id, entry] : d->entries) {
        if (entry.attached && id != d->rootId && entryMatches(entry, matching)) {
            ++entry.references;
            entries->push_back(id);
        }
    }
    return ret::kSuccess;
}

ReturnCode RegistryModel::addNotification(NotificationPort& port, NotificationType type, const Matching& matching,
                                          MatchingCallback callback, ServiceIterator* iterator)
{
    if (!iterator)
        return ret::kBadArgument;
    // One lock spans the scan and the registration, so an entry added by another thread is neither
    // missed nor queued twice.
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    Registration registration;
    registration.id = d->nextRegistration++;
    registration.type = type;
    registration.matching = matching;
    registration.queue = port.queue();
    registration.callback = std::move(callback);
    auto source = std::make_shared<NotificationSource>(*this, registration.id);
    registration.source = source;
    // Entries already present count as first matches and wait in the iterator. The source is not
    // armed yet, so push() returns false and no callback is due. A Terminated notification starts
    // out empty.
    if (type == NotificationType::FirstMatch) {
        for (auto& [id, entry] : d->entries) {
            if (entry.attached && id != d->rootId && entryMatches(entry, matching)) {
                ++entry.references;
                source->push(id);
            }
        }
    }
    d->registrations.push_back(std::move(registration));
    *iterator = ServiceIterator(source);
    return ret::kSuccess;
}

void RegistryModel::endNotification(uint64_t registration)
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    auto& list = d->registrations;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [registration](const Registration& r) { return r.id == registration; }),
               list.end());
}

// Hands out a snapshot, which later setProperty() calls do not change. A detached entry can still
// be read while it is referenced.
ReturnCode RegistryModel::copyProperties(RegistryEntryId id, PropertyDictionary* properties) const
{
    if (!properties)
        return ret::kBadArgument;
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    const RegistryEntry* entry = d->find(id);
    if (!entry)
        return ret::kBadArgument;
    *properties = entry->properties;
    return ret::kSuccess;
}

ReturnCode RegistryModel::getName(RegistryEntryId id, std::string* name) const
{
    if (!name)
        return ret::kBadArgument;
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    const RegistryEntry* entry = d->find(id);
    if (!entry)
        return ret::kBadArgument;
    *name = entry->name;
    return ret::kSuccess;
}

ReturnCode RegistryModel::getClassName(RegistryEntryId id, std::string* className) const
{
    if (!className)
        return ret::kBadArgument;
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    const RegistryEntry* entry = d->find(id);
    if (!entry)
        return ret::kBadArgument;
    *className = entry->className;
    return ret::kSuccess;
}

bool RegistryModel::conformsTo(RegistryEntryId id, const std::string& className) const
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    const RegistryEntry* entry = d->find(id);
    if (!entry)
        return false;
    return entry->className == className ||
           std::find(entry->superclasses.begin(), entry->superclasses.end(), className) != entry->superclasses.end();
}

ReturnCode RegistryModel::getParent(RegistryEntryId id, RegistryEntryId* parent)
{
    if (!parent)
        return ret::kBadArgument;
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    *parent = kNoRegistryEntry;
    const RegistryEntry* entry = d->find(id);
    if (!entry)
        return ret::kBadArgument;
    // A detached entry has left the plane: it has no parent any more.
    if (!entry->attached || id == d->rootId)
        return ret::kNotFound;
    RegistryEntry* up = d->find(entry->parent);
    if (!up)
        return ret::kNotFound;
    // The caller owns this reference and must release it, as searchProperty() does on its way up.
    ++up->references;
    *parent = up->id;
    return ret::kSuccess;
}

ReturnCode RegistryModel::getPath(RegistryEntryId id, std::string* path, size_t capacity) const
{
    if (!path)
        return ret::kBadArgument;
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    const RegistryEntry* entry = d->find(id);
    if (!entry)
        return ret::kBadArgument;
    if (!entry->attached)
        return ret::kNotFound;
    std::vector<const std::string*> names;
    // Collects names from the entry upwards. remove() detaches whole subtrees, so the ancestors of
    // an attached entry are attached too and the walk ends at the root, whose name is left out.
    for (const RegistryEntry* e = entry; e && e->id != d->rootId; e = d->find(e->parent))
        names.push_back(&e->name);
    std::string text = std::string(kServicePlane) + ":";
    if (names.empty())
        text += "/";
    for (auto it = names.rbegin(); it != names.rend(); ++it)
        text += "/" + **it;
    // The extra one leaves room for a terminating null: a path of 511 characters needs a capacity
    // of 512. On kNoSpace `path` is left untouched.
    if (text.size() + 1 > capacity)
        return ret::kNoSpace;
    *path = std::move(text);
    return ret::kSuccess;
}

// Walks down from the root one name at a time and returns the entry with a new reference for the
// caller to release. A path that is just the prefix gives the root itself.
RegistryEntryId RegistryModel::entryFromPath(const std::string& path)
{
    const std::string prefix = std::string(kServicePlane) + ":/";
    if (path.compare(0, prefix.size(), prefix) != 0)
        return kNoRegistryEntry;
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    RegistryEntry* current = d->find(d->rootId);
    size_t start = prefix.size();
    while (current && start < path.size()) {
        const size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // After the last name `start` equals the path's length, which ends the loop. For A/B
        // behind the prefix, the first turn finds A and moves past the slash, and the second finds
        // B and stops.
        start = slash == std::string::npos ? path.size() : slash + 1;
        RegistryEntry* next = nullptr;
        // If siblings share a name, the one added first wins.
        for (RegistryEntryId child : current->children) {
            RegistryEntry* c = d->find(child);
            if (c && c->attached && c->name == name) {
                next = c;
                break;
            }
        }
        current = next;
    }
    if (!current || !current->attached)
        return kNoRegistryEntry;
    ++current->references;
    return current->id;
}

ReturnCode RegistryModel::children(RegistryEntryId id, std::vector<RegistryEntryId>* children)
{
    if (!children)
        return ret::kBadArgument;
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    // Cleared before the lookup, so an unknown entry leaves an empty list. A detached one gives
    // success with no children, since remove() emptied its list.
    children->clear();
    const RegistryEntry* entry = d->find(id);
    if (!entry)
        return ret::kBadArgument;
    for (RegistryEntryId child : entry->children) {
        if (RegistryEntry* c = d->find(child)) {
            ++c->references;
            children->push_back(child);
        }
    }
    return ret::kSuccess;
}

// An unknown id is ignored without a report, so a caller that needs to know must check the entry
// another way.
void RegistryModel::retain(RegistryEntryId id)
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    if (RegistryEntry* entry = d->find(id))
        ++entry->references;
}

ReturnCode RegistryModel::release(RegistryEntryId id)
{
    std::lock_guard<std::recursive_mutex> lock(d->mutex);
    RegistryEntry* entry = d->find(id);
    // Rejecting a release at zero keeps the unsigned count from wrapping to a huge value, which
    // would hold a detached entry in the map.
    if (!entry || entry->references == 0)
        return ret::kBadArgument;
    --entry->references;
    // `entry` may dangle after this call.
    d->dropIfUnused(id);
    return ret::kSuccess;
}

ServiceIterator makeListIterator(RegistryModel& model, std::vector<RegistryEntryId> entries)
{
    return ServiceIterator(std::make_shared<ListSource>(model, std::move(entries)));
}

}  // namespace platform::sim
