#pragma once
// Disk-group, virtual-disk and event functions of libql_api. Every function returns a one-byte
// status (0 success) unless said otherwise. `list` is a list buffer: the 16-byte list header
// (type, start or id, capacity, returned count, next start) followed by room for `capacity`
// records. Creation records take stripe sizes in KiB and sizes in MiB; a create that fails leaves
// its record in the controller's units (blocks, RAID 10 and 1E as level 1).

#include "ql_api/QlApiExport.h"
#include "ql_api/ArrayRecords.h"
#include "ql_api/EventRecords.h"

#include <cstdint>

extern "C" {

// Disk groups and package virtual disks (one group holding one virtual disk).
/** One-step creation of a group with its virtual disk; the new group id comes back in the group
 *  part, its size in KiB. */
QL_API_EXPORT uint8_t QL_Create_PackageVD(uint8_t adapter, _Create_PackageVD_Param* record);
/** One-step deletion of a group with its virtual disk; a non-zero flag clears the boot record
 *  first. */
QL_API_EXPORT uint8_t QL_PackageVD_Delete(uint8_t adapter, uint16_t id, uint8_t clearBootRecord);
/** Creates a group, or with `query` non-zero asks the size it would get. */
QL_API_EXPORT uint8_t QL_CreateOrModify_DG(uint8_t adapter, _CreateOrModify_DG_Param* record, uint8_t query);
/** Creates a virtual disk in a group; stripe size 0 takes the group's. */
QL_API_EXPORT uint8_t QL_CreateOrModify_VD(uint8_t adapter, _CreateOrModify_VD_Param* record);
QL_API_EXPORT uint8_t QL_DG_GetInfo(uint8_t adapter, uint8_t* list);
QL_API_EXPORT uint8_t QL_DG_Delete(uint8_t adapter, uint16_t group);
QL_API_EXPORT uint8_t QL_LD_DG_StartRebuild(uint8_t adapter, const _Rebuild_Param* record);
QL_API_EXPORT uint8_t QL_DG_StartMigration(uint8_t adapter, _CreateOrModify_DG_Param* record);
/** Background-activity action on a group: 2 pause, 3 resume, 4 abort, 7 stop, or 0. */
QL_API_EXPORT uint8_t QL_DG_BGAControl(uint8_t adapter, uint16_t group, uint8_t action);
QL_API_EXPORT uint8_t QL_DG_GetConfig(uint8_t adapter, uint8_t* list);
QL_API_EXPORT uint8_t QL_DG_SetConfig(uint8_t adapter, uint16_t group, const _DG_CONFIG* record);
/** Builds one package virtual disk from every free disk ("New_ARRAY" / "New_VD"). */
QL_API_EXPORT uint8_t QL_LD_DG_QuickCreate(uint8_t adapter, uint8_t redundancy);
/** The RAID level a quick creation gives `diskCount` disks, or 255 when none fits. */
QL_API_EXPORT uint8_t GetRaidMode(uint8_t adapter, uint8_t redundancy, uint8_t diskCount);

// Virtual disks (the controller's logical disks).
QL_API_EXPORT uint8_t QL_LD_GetInfo(uint8_t adapter, uint8_t* list);
/** The virtual disk a running migration of `id` produces. */
QL_API_EXPORT uint8_t QL_LD_GetTargetLDInfo(uint8_t adapter, uint16_t id, _LD_Info* record);
QL_API_EXPORT uint8_t QL_LD_Delete(uint8_t adapter, uint16_t id, uint8_t clearBootRecord);
/** Initialisation: 0 quick, 1 foreground, 2 background, 15 clear the boot record. */
QL_API_EXPORT uint8_t QL_LD_StartINIT(uint8_t adapter, uint16_t id, uint8_t type);
QL_API_EXPORT uint8_t QL_LD_Create(uint8_t adapter, _LD_Create_Param* record);
/** The largest virtual disk of these disks, in KiB, into the record's Size. */
QL_API_EXPORT uint8_t QL_LD_GetMaxSize(uint8_t adapter, _LD_Create_Param* record);
QL_API_EXPORT uint8_t QL_LD_PauseAll(uint8_t adapter);
QL_API_EXPORT uint8_t QL_LD_GetStatus(uint8_t adapter, uint8_t* list);
QL_API_EXPORT uint8_t QL_LD_GetConfig(uint8_t adapter, uint8_t* list);
QL_API_EXPORT uint8_t QL_LD_SetConfig(uint8_t adapter, uint16_t id, const _LD_Config* record);
QL_API_EXPORT uint8_t QL_LD_StartRebuild(uint8_t adapter, uint16_t id, uint16_t disk);
/** Consistency check; `fix` 1 also repairs. */
QL_API_EXPORT uint8_t QL_LD_StartConsistencyCheck(uint8_t adapter, uint16_t id, uint8_t fix);
QL_API_EXPORT uint8_t QL_LD_StartMigration(uint8_t adapter, _LD_Create_Param* record);
QL_API_EXPORT uint8_t QL_LD_GetMigratedLdSize(uint8_t adapter, _LD_Create_Param* record);
QL_API_EXPORT uint8_t QL_LD_BGAControl(uint8_t adapter, uint16_t id, uint8_t action);
QL_API_EXPORT uint8_t QL_LD_Import(uint8_t adapter, uint16_t id);
QL_API_EXPORT uint8_t QL_LD_Report(uint8_t adapter, uint16_t value);
QL_API_EXPORT uint8_t QL_LD_GetCrossInfo(uint8_t adapter, uint8_t* block24);

// Controller events.
/** Up to `wanted` events into `records`; events of the last answer that were not taken are
 *  kept for the next call, whatever adapter it names. */
QL_API_EXPORT uint8_t QL_EVT_GetEvent(uint8_t adapter, uint8_t wanted, uint8_t* delivered, _Event_Record* records);
QL_API_EXPORT uint8_t EventFunctionDirect_getEvent(uint8_t adapter, uint8_t wanted, uint8_t* delivered,
                                                   _Event_Record* records);
QL_API_EXPORT uint8_t QL_EVT_FlushEvent(void);
QL_API_EXPORT uint8_t QL_EVT_GetEventMessage(void);
/** The English text of an event into `text` (256 bytes at most are written). */
QL_API_EXPORT void fill_event_message(_Event_Record* record, char* text);
/** The event time into `buffer` (64 bytes); the number of characters written. */
QL_API_EXPORT int fill_event_time(const _Event_Record* record, char* buffer);
/** 1: event times in UTC (the adapter-detected event keeps local time). */
QL_API_EXPORT extern int32_t UTCStatus;

// Internal operations, exported under their own names.
QL_API_EXPORT uint8_t inter_Check_RAID6_Param(uint8_t raidMode, uint8_t spanCount, uint8_t parityCount,
                                              uint8_t diskCount, uint8_t adapter);
QL_API_EXPORT uint8_t inter_CHKDGCreate(uint8_t adapter, _CreateOrModify_DG_Param* record);
QL_API_EXPORT uint8_t inter_CHK_PackageVD_Create(uint8_t adapter, _Create_PackageVD_Param* record);
QL_API_EXPORT uint8_t inter_CHK_LD_Create(uint8_t adapter, _CreateOrModify_VD_Param* record);
QL_API_EXPORT uint8_t inter_CHKDGMigrate(uint8_t adapter, _CreateOrModify_DG_Param* record);
QL_API_EXPORT uint8_t inter_CHKDGVDMember(void);
QL_API_EXPORT void inter_MapDGCreate(uint8_t adapter, _CreateOrModify_DG_Param* record);
QL_API_EXPORT void inter_Map_LD_Create(uint8_t adapter, _CreateOrModify_VD_Param* record);
QL_API_EXPORT void inter_Map_PackageVD_Create(uint8_t adapter, _Create_PackageVD_Param* record);
QL_API_EXPORT void inter_MapDGInfo(uint8_t adapter, uint8_t* record);
QL_API_EXPORT void inter_MapLDInfo(uint8_t adapter, uint8_t* record);
QL_API_EXPORT void inter_MapLDStatus(uint8_t adapter, uint8_t* status, const uint8_t* ldInfo);
QL_API_EXPORT void inter_MapLDConfig(uint8_t adapter, uint8_t* record);
QL_API_EXPORT void inter_MapLDCreate(uint8_t adapter, _LD_Create_Param* record);
QL_API_EXPORT uint8_t inter_CHKLDCreate(uint8_t adapter, _LD_Create_Param* record);
QL_API_EXPORT uint8_t inter_CHKLDMigrate(uint8_t adapter, _LD_Create_Param* record);
}
