#pragma once
// The array part of the simulated controller: disk groups and their virtual disks, the block map
// and the boot records. One table in QuilletArrays.cpp routes each request to its named handler;
// the handlers sit in three files by concern:
//  - QuilletArrayLists.cpp: the lists (groups F1 22, group settings F1 2A, virtual disks F1 02,
//    their background activity F1 05 and settings F1 06, the migration target F1 03, blocks F2 00
//    and F2 01, boot records F1 15) and the two settings writes (F1 2B, F1 07);
//  - QuilletArrayChanges.cpp: creation in one step (F0 14) or two (F1 1F with the query flag,
//    F1 20), deletion (F0 15, F1 04, F1 21) and migration (F1 26);
//  - QuilletArrayActivities.cpp: rebuild (F1 23, F1 08), initialisation and boot-record clear
//    (F1 0A), consistency check (F1 09) and background-activity control (F1 0C, F1 27, F1 13).

#include "QuilletController.h"
#include "QuilletState.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::sim {

class QuilletDisks;
class QuilletEvents;

class QuilletArrays {
public:
    QuilletArrays(QuilletController& controller, QuilletState& state, QuilletEvents& events, QuilletDisks& disks);

    void registerHandlers();

    /** Creates a group with one virtual disk of all its space, as a package creation does;
     *  0 or the firmware's refusal. */
    uint8_t createPackage(const std::string& name, uint8_t raid, uint8_t parity, const std::vector<uint16_t>& disks,
                          uint16_t stripeKiB, uint8_t initType, uint16_t* groupId);
    /** Sets the progress of every running background activity and announces it. */
    void setProgress(uint16_t percent);
    /** Completes every running background activity (arrays and disks). */
    void finishActivities();
    /** How fast background activities run, in percent per minute of the machine's clock; 0
     *  keeps them where they are. */
    void setActivityRate(uint32_t percentPerMinute) { activityRate_ = percentPerMinute; }
    uint32_t activityRate() const { return activityRate_; }
    /** Moves every running activity on by the time since it was last counted, announcing each
     *  step of `kProgressStep` percent and completing those that reach 100 %. */
    void advanceActivities(std::chrono::steady_clock::time_point now);

    /** The rate of a machine whose description names none: a job takes a few minutes. */
    static constexpr uint32_t kDefaultActivityRate = 30;
    /** Progress is announced in steps of this many percent, as the enclosures announce a rebuild. */
    static constexpr uint16_t kProgressStep = 10;

private:
    using Handler = void (QuilletArrays::*)(const QuilletRequest& request, QuilletReply& reply);
    struct Route {
        uint8_t requestClass;
        uint8_t function;
        QuilletController::HandlerKind kind;
        Handler handler;
    };

    // Lists and settings
    void listGroups(const QuilletRequest& request, QuilletReply& reply);
    void listGroupSettings(const QuilletRequest& request, QuilletReply& reply);
    void writeGroupSettings(const QuilletRequest& request, QuilletReply& reply);
    void listVirtualDisks(const QuilletRequest& request, QuilletReply& reply);
    void readMigrationTarget(const QuilletRequest& request, QuilletReply& reply);
    void listActivities(const QuilletRequest& request, QuilletReply& reply);
    void listVirtualDiskSettings(const QuilletRequest& request, QuilletReply& reply);
    void writeVirtualDiskSettings(const QuilletRequest& request, QuilletReply& reply);
    void listBlocks(const QuilletRequest& request, QuilletReply& reply);
    void listDiskBlocks(const QuilletRequest& request, QuilletReply& reply);
    void readBootRecords(const QuilletRequest& request, QuilletReply& reply);

    // Creation, deletion, migration
    void createGroupRequest(const QuilletRequest& request, QuilletReply& reply);
    void createVirtualDiskRequest(const QuilletRequest& request, QuilletReply& reply);
    void createPackageRequest(const QuilletRequest& request, QuilletReply& reply);
    void deleteVirtualDiskRequest(const QuilletRequest& request, QuilletReply& reply);
    void deleteGroupRequest(const QuilletRequest& request, QuilletReply& reply);
    void deletePackageRequest(const QuilletRequest& request, QuilletReply& reply);
    void migrateRequest(const QuilletRequest& request, QuilletReply& reply);

    // Background activities
    void rebuildRequest(const QuilletRequest& request, QuilletReply& reply);
    void rebuildOntoDiskRequest(const QuilletRequest& request, QuilletReply& reply);
    void initialiseRequest(const QuilletRequest& request, QuilletReply& reply);
    void checkRequest(const QuilletRequest& request, QuilletReply& reply);
    void controlVirtualDiskRequest(const QuilletRequest& request, QuilletReply& reply);
    void controlGroupRequest(const QuilletRequest& request, QuilletReply& reply);
    void pauseAllRequest(const QuilletRequest& request, QuilletReply& reply);

    struct Block {
        uint16_t disk;
        uint16_t group; // quillet_records::kNoBlock: free
        uint32_t blockSize;
        uint64_t blocks;
    };
    std::vector<Block> blocks() const;
    uint16_t blockOf(uint16_t disk) const;
    std::vector<uint16_t> groupIds() const;
    std::vector<uint16_t> virtualDiskIds() const;

    void fillGroup(uint8_t* record, const QuilletGroup& group);
    void fillVirtualDisk(uint8_t* record, const QuilletGroup& group, const QuilletVirtualDisk& vd, bool target);

    /** Checks a member list for a level; `allowedGroup` may already hold some of them. */
    uint8_t checkMembers(uint8_t raid, uint8_t parity, const std::vector<uint16_t>& ids,
                         const QuilletGroup* allowedGroup);
    uint8_t createOrQueryGroup(uint8_t* record, bool query, QuilletGroup** created);
    uint8_t createVirtualDisk(uint8_t* record, uint16_t preferredId);
    uint8_t createPackageRecord(uint8_t* record);
    uint8_t deleteVirtualDisk(uint16_t id);
    uint8_t deleteGroup(uint16_t id);
    uint8_t migrate(uint16_t groupId, const uint8_t* record);
    uint8_t rebuild(QuilletGroup& group, const std::vector<uint16_t>& disks);
    uint8_t initialise(uint16_t vd, uint8_t type, bool clearBootRecord);
    uint8_t check(uint16_t vd, uint8_t fix);
    uint8_t control(QuilletGroup& group, QuilletVirtualDisk& vd, uint8_t action);
    void startActivity(QuilletVirtualDisk& vd, uint8_t type);
    /** Ends a virtual disk's running activity as done: announced, and its outcome applied. */
    void completeActivity(QuilletGroup& group, QuilletVirtualDisk& vd);
    /** Ends a disk's running media patrol as done. */
    void completePatrol(QuilletDisk& disk);
    /** Counts the activity's progress up to `now`: the step of `kProgressStep` percent it
     *  reached, 100 when it is done, 0 when there is nothing to announce. */
    uint16_t advance(QuilletActivity& activity, std::chrono::steady_clock::time_point now) const;
    /** Posts the start and the end of an initialisation that is over when its request is answered. */
    void postImmediateInit(uint16_t vd, uint8_t initType);

    QuilletController& controller_;
    QuilletState& state_;
    QuilletEvents& events_;
    QuilletDisks& disks_;
    uint32_t activityRate_ = kDefaultActivityRate;
};

} // namespace platform::sim
