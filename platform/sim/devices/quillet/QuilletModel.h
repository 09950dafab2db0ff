#pragma once
// The controller model of a simulated Quillet enclosure: the state behind the request handlers
// (adapter settings and OEM blocks, disks, arrays, events, SMART, time synchronisation, and the
// scripted responder for the rest), built from a description, with the control side for tests:
// add and remove disks, take them offline, inject events, set SMART values, script lists that do
// not page on, advance and finish background activities and set how fast they run by themselves.
// The request log is the controller's.

#include "QuilletArrays.h"
#include "QuilletDisks.h"
#include "QuilletEvents.h"
#include "QuilletFlash.h"
#include "QuilletResponder.h"
#include "QuilletSettings.h"
#include "QuilletSmart.h"
#include "QuilletState.h"
#include "QuilletTimeSync.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::sim {

class QuilletController;

/** An array as a description gives it: one group holding one virtual disk of all its space. */
struct QuilletArraySpec {
    std::string name;
    uint8_t raid = 5;
    uint8_t parity = 0; // RAID 6 and 60
    std::vector<uint16_t> disks;
    uint16_t stripeKiB = 64;
    uint8_t cachePolicy = 0;
    bool bootRecord = true;
};

struct QuilletSpareSpec {
    uint16_t disk = 0;
    std::optional<size_t> array; // index into the arrays; none: a global spare
};

struct QuilletModelConfig {
    std::vector<QuilletDisk> disks;
    std::vector<QuilletArraySpec> arrays;
    std::vector<QuilletSpareSpec> spares;
    std::vector<QuilletEvent> events; // pending when the machine starts
    std::optional<uint8_t> linkType;  // unset: USB behind a bridge, TB on the driver
    bool lowPower = false;            // the enclosure starts idle
    bool alarmRinging = false;        // the alarm rings from the start, until muted
    std::optional<uint32_t> activityRate; // percent per minute; unset: QuilletArrays' default
};

class QuilletModel {
public:
    QuilletModel(QuilletController& controller, uint8_t defaultLinkType);
    QuilletModel(const QuilletModel&) = delete;
    QuilletModel& operator=(const QuilletModel&) = delete;

    /** Builds the machine's disks, arrays, spares and events; false with a reason. */
    bool load(const QuilletModelConfig& config, std::string* error);

    // Test control. Each takes the machine's lock, so it is safe beside a running library.
    /** Plugs a disk in (announced); a disk it replaces by id is gone first. */
    void addDisk(QuilletDisk disk);
    /** Pulls a disk out (announced); its arrays lose it. False when there is no such disk. */
    bool removeDisk(uint16_t id);
    bool setDiskOffline(uint16_t id, bool offline);
    /** Sets (or adds) one SMART attribute of a disk. */
    bool setSmartAttribute(uint16_t disk, const QuilletSmartAttribute& attribute);
    /** The disk answers SMART as one past its thresholds; passing them is announced with the
     *  controller's "SMART over threshold" event. */
    bool setSmartExceeded(uint16_t disk, bool exceeded);
    bool setSatPassThrough(uint16_t disk, bool answers);
    /** The enclosure goes idle, or wakes as a push on its power button wakes it. */
    void setLowPower(bool idle);
    /** The enclosure's alarm rings, as it does at a fault, or stops. */
    void setAlarmRinging(bool ringing);
    bool alarmRinging() const;
    uint32_t injectEvent(const QuilletEvent& event);
    void injectRawEvent(const QuilletDriverEvent& event);
    size_t pendingEvents() const;
    /** The list (class, function) answers a next start that does not advance. */
    void setStuckPaging(uint8_t requestClass, uint8_t function, bool stuck);
    void setProgress(uint16_t percent);
    void finishActivities();
    /** Background activities move by this many percent per minute of the machine's clock. */
    void setActivityRate(uint32_t percentPerMinute);

    std::vector<QuilletDisk> disks() const;
    std::vector<QuilletGroup> groups() const;
    std::optional<QuilletDisk> disk(uint16_t id) const;
    std::optional<QuilletGroup> group(uint16_t id) const;
    std::vector<std::vector<uint8_t>> timeSyncPackets() const;

    QuilletState& state() { return state_; }
    QuilletEvents& events() { return events_; }
    QuilletSettings& settings() { return settings_; }
    QuilletDisks& diskPart() { return disks_; }
    QuilletArrays& arrays() { return arrays_; }
    QuilletTimeSync& timeSync() { return timeSync_; }
    QuilletResponder& responder() { return responder_; }
    QuilletFlash& flash() { return flash_; }

private:
    static void completeDisk(QuilletDisk& disk);

    QuilletState state_;
    QuilletEvents events_;
    QuilletSettings settings_;
    QuilletDisks disks_;
    QuilletArrays arrays_;
    QuilletSmart smart_;
    QuilletTimeSync timeSync_;
    QuilletResponder responder_;
    QuilletFlash flash_;
};

} // namespace platform::sim
