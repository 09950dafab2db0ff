#pragma once
// The device registry: a tree of entries (services), each with a class (and the classes it
// derives from), a registry name, typed properties and a parent in the service plane. Code finds
// entries by matching on class and a property dictionary, walks parents and children, and asks
// to be told of entries that appear (first match) or go away (terminated).
//
// Entry handles are counted references: every handle a call hands out (from an iterator, a
// parent lookup) carries one reference that its receiver gives back with release().

#include "platform/PropertyValue.h"
#include "platform/ReturnCode.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class RunLoopSource;

/** A registry entry handle; 0 is no entry. */
using RegistryEntryId = uint64_t;
constexpr RegistryEntryId kNoRegistryEntry = 0;

/** What an entry must have to match. Empty parts match anything. */
struct Matching {
    std::string serviceClass;          // the entry's class or one it derives from
    std::string name;                  // the registry name, exactly
    PropertyDictionary propertyMatch;  // every key present with an equal value
    RegistryEntryId entryId = kNoRegistryEntry; // that one entry

    static Matching byProperties(PropertyDictionary properties);
    static Matching byClass(std::string serviceClass);
    static Matching byEntryId(RegistryEntryId entryId);
};

/** The plane every path names. */
constexpr const char* kServicePlane = "IOService";

/** Walks a set of entries. next() hands out a counted reference (release it) and 0 at the
 *  end. An iterator of a notification also ends that notification when it is released. */
class ServiceIterator {
public:
    class Source {
    public:
        virtual ~Source() = default;
        virtual RegistryEntryId next() = 0;
        virtual void reset() = 0;
    };

    ServiceIterator() = default;
    explicit ServiceIterator(std::shared_ptr<Source> source) : source_(std::move(source)) {}
    ServiceIterator(ServiceIterator&&) noexcept = default;
    ServiceIterator& operator=(ServiceIterator&&) noexcept = default;
    ServiceIterator(const ServiceIterator&) = delete;
    ServiceIterator& operator=(const ServiceIterator&) = delete;

    RegistryEntryId next() { return source_ ? source_->next() : kNoRegistryEntry; }
    void reset()
    {
        if (source_)
            source_->reset();
    }
    bool isValid() const { return static_cast<bool>(source_); }
    /** Drops the iterator (and the notification it belongs to). */
    void release() { source_.reset(); }

    const std::shared_ptr<Source>& source() const { return source_; }

private:
    std::shared_ptr<Source> source_;
};

enum class NotificationType {
    FirstMatch,  // an entry that matches appeared
    Terminated,  // a matching entry went away
};

/** Messages of the backend wait here until the run loop that has the port's source runs. */
class NotificationQueue {
public:
    virtual ~NotificationQueue() = default;
    virtual void post(std::function<void()> message) = 0;
};

/** A notification port: registry notifications are delivered through its run-loop source on
 *  the thread whose run loop has the source. */
class NotificationPort {
public:
    /** A port on the default main port; nullptr when it cannot be made. */
    static std::unique_ptr<NotificationPort> create();
    ~NotificationPort();
    NotificationPort(const NotificationPort&) = delete;
    NotificationPort& operator=(const NotificationPort&) = delete;

    std::shared_ptr<RunLoopSource> runLoopSource() const;
    std::shared_ptr<NotificationQueue> queue() const;

    struct Private;

private:
    NotificationPort();
    std::unique_ptr<Private> d;
};

/** Called on the port's run loop with the notification's iterator; the handler drains it. */
using MatchingCallback = std::function<void(ServiceIterator& iterator)>;

class Registry {
public:
    /** Entries attached now that match. */
    static ReturnCode getMatchingServices(const Matching& matching, ServiceIterator* iterator);
    /** Registers a notification on `port`. The iterator starts with the entries that match now
     *  (first match). The notification is armed only once its iterator has been drained (next()
     *  answered 0): an armed notification calls `callback` once on the port's run loop when
     *  entries arrive (or go), and stays disarmed, collecting entries silently, until the
     *  iterator is drained again. It lives as long as the iterator. */
    static ReturnCode addMatchingNotification(NotificationPort& port, NotificationType type, const Matching& matching,
                                              MatchingCallback callback, ServiceIterator* iterator);

    static ReturnCode copyProperties(RegistryEntryId entry, PropertyDictionary* properties);
    static ReturnCode copyProperty(RegistryEntryId entry, const std::string& key, PropertyValue* value);
    static ReturnCode getName(RegistryEntryId entry, std::string* name);
    static ReturnCode getClassName(RegistryEntryId entry, std::string* className);
    static bool conformsTo(RegistryEntryId entry, const std::string& className);
    /** The parent in the service plane, as a counted reference; kNotFound at the root. */
    static ReturnCode getParent(RegistryEntryId entry, RegistryEntryId* parent);
    static ReturnCode getChildIterator(RegistryEntryId entry, ServiceIterator* iterator);

    /** The entry's path in the service plane ("IOService:/name/name..."). kNoSpace when it
     *  would not fit `capacity` bytes with its terminating zero; kNotFound once the entry has
     *  left the plane. */
    static ReturnCode getPath(RegistryEntryId entry, std::string* path, size_t capacity = 512);
    /** The attached entry a service-plane path names, as a counted reference; 0 when none. */
    static RegistryEntryId entryFromPath(const std::string& path);
    /** The entry's registry-wide id, which stays readable after the entry has gone. */
    static ReturnCode getEntryId(RegistryEntryId entry, uint64_t* entryId);

    /** Looks for a property in the entry, then (with `recursive`) in its descendants, or with
     *  `parents` in its ancestors instead; kNotFound when no entry on the way has it. */
    static ReturnCode searchProperty(RegistryEntryId entry, const std::string& key, bool recursive, bool parents,
                                     PropertyValue* value);

    static void retain(RegistryEntryId entry);
    static ReturnCode release(RegistryEntryId entry);
};

}  // namespace platform
