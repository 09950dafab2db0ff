#pragma once
// The exported function interface of libql_api: the library life cycle and the adapter
// functions. Every function returns a one-byte status (ql_api/QlStatus.h) unless said otherwise.

#include "ql_api/AdapterInfo.h"
#include "ql_api/QlApiExport.h"
#include "ql_api/QlStatus.h"

#include <cstdint>

extern "C" {

/** The library version text "5.0.0.1079". */
QL_API_EXPORT const char* QL_API_Version(void);
/** Sets up shared memory, scans the controllers and starts the sleep check; a second call
 *  while the library runs does nothing. Always 0. */
QL_API_EXPORT uint8_t QL_API_Initialize(void);
/** Drops every adapter and releases shared memory; the last process removes the segments. */
QL_API_EXPORT uint8_t QL_API_Finalize(void);
/** Rebuilds every adapter object from a new scan. Always 0. */
QL_API_EXPORT uint8_t QL_API_RescanAdapter(void);
QL_API_EXPORT uint8_t QL_API_GetRescanCount(void);

/** Number of adapters; 0 before initialisation. */
QL_API_EXPORT uint8_t QL_Adapter_GetCount(void);
/** Copies the cached information record of one adapter, or of all adapters for 255, into
 *  `records` (room for one record, or for 8 with 255) and sets `count`. */
QL_API_EXPORT uint8_t QL_Adapter_GetInfo(uint8_t adapter, uint8_t* count, _Adapter_Info* records);
}

#include "ql_api/AdapterRecords.h"

extern "C" {
/** Reads the settings record of one adapter, or of all adapters for 255. */
QL_API_EXPORT uint8_t QL_Adapter_GetConfig(uint8_t adapter, uint8_t* count, _Adapter_Config_V2* records);
/** Writes the settings record, then keeps the enclosure alarm in step with AlarmStatus. */
QL_API_EXPORT uint8_t QL_Adapter_SetConfig(uint8_t adapter, const _Adapter_Config_V2* record);
QL_API_EXPORT uint8_t QL_Adapter_Get_OEM_Data(uint8_t adapter, _Adapter_OEM_Data* block);
QL_API_EXPORT uint8_t QL_Adapter_Set_OEM_Data(uint8_t adapter, const _Adapter_OEM_Data* block);
QL_API_EXPORT uint8_t QL_Adapter_Get_OEM_Info(uint8_t adapter, _Adapter_OEM_Info* block);
QL_API_EXPORT uint8_t QL_AdapterMute(uint8_t adapter);
QL_API_EXPORT uint8_t QL_Adapter_Read_Register(uint8_t adapter, uint8_t selector, uint32_t address, uint8_t* data16);
QL_API_EXPORT uint8_t QL_Adapter_Write_Register(uint8_t adapter, uint8_t selector, uint32_t address,
                                                const uint8_t* data16);
QL_API_EXPORT uint8_t QL_Adapter_Get_SensorData(uint8_t adapter, uint8_t* sensors128);
}

extern "C" {
// Physical-disk functions. `list` is a list buffer: the 16-byte list header (type, start or id,
// capacity, returned count, next id) followed by room for `capacity` records.
QL_API_EXPORT uint8_t QL_PD_GetHDInfo(uint8_t adapter, uint8_t* list);
QL_API_EXPORT uint8_t QL_PD_GetHDInfo_Ext(uint8_t adapter, uint8_t* list);
QL_API_EXPORT uint8_t QL_PD_GetExpanderInfo(uint8_t adapter, uint8_t* list);
QL_API_EXPORT uint8_t QL_PD_GetPMInfo(uint8_t adapter, uint8_t* list);
QL_API_EXPORT uint8_t QL_PD_GetFreeSpaceInfo(uint8_t adapter, uint8_t* list);
QL_API_EXPORT uint8_t QL_PD_GetConfig(uint8_t adapter, uint8_t* list);
QL_API_EXPORT uint8_t QL_PD_GetSmartStatus(uint8_t adapter, uint8_t* list);
QL_API_EXPORT uint8_t QL_PD_GetHDRaidStatus(uint8_t adapter, uint8_t* list);
QL_API_EXPORT uint8_t QL_PD_GetBGAStatus(uint8_t adapter, uint8_t* list);
QL_API_EXPORT uint8_t QL_PD_SetConfig(uint8_t adapter, uint16_t disk, const uint8_t* config8);
QL_API_EXPORT uint8_t QL_PD_WipeHDMDD(uint8_t adapter, uint16_t disk, uint8_t flag);
QL_API_EXPORT uint8_t QL_PD_SetHDStatus(uint8_t adapter, uint16_t disk, uint8_t status);
QL_API_EXPORT uint8_t QL_PD_FreeHD2GlobalSpare(uint8_t adapter, uint16_t disk);
QL_API_EXPORT uint8_t QL_PD_FreeHD2DGSpare(uint8_t adapter, uint16_t disk, uint16_t diskGroup);
QL_API_EXPORT uint8_t QL_PD_Spare2FreeHD(uint8_t adapter, uint16_t disk);
QL_API_EXPORT uint8_t QL_PD_GetMBRInfo(uint8_t adapter, uint8_t* mbr392);
QL_API_EXPORT uint8_t QL_PD_RCT_GetCount(uint8_t adapter, uint16_t disk, uint32_t* count);
QL_API_EXPORT uint8_t QL_PD_GetRCT(uint8_t adapter, uint16_t disk, uint8_t* entries, uint32_t entryCount);
QL_API_EXPORT uint8_t QL_PD_BGAControl(uint8_t adapter, uint16_t disk, uint8_t action);
QL_API_EXPORT uint8_t QL_PD_StartDataScrub(uint8_t adapter, uint16_t disk);
QL_API_EXPORT uint8_t QL_PD_StartMediaPatrol(uint8_t adapter, uint16_t disk);
QL_API_EXPORT uint8_t QL_PD_OEMData(uint8_t adapter, uint8_t* block);
QL_API_EXPORT uint8_t QL_Spare_GetCurrentInfo(uint8_t adapter, uint8_t* summary);
QL_API_EXPORT uint8_t QL_DiskHasOS(uint8_t adapter, uint16_t disk);

/** Encryption configuration of ports (list of 8-byte port records). */
QL_API_EXPORT uint8_t QL_AES_GetPortConfig(uint8_t adapter, uint8_t* list);
}

extern "C" {
// Blocks, tiering, links, battery, enclosure, virtual-disk OEM data and debug requests.
QL_API_EXPORT uint8_t QL_BLK_GetInfo(uint8_t adapter, uint8_t* list);
QL_API_EXPORT uint8_t QL_BLK_GetHDBlock(uint8_t adapter, uint8_t* list);
QL_API_EXPORT void inter_MapBlockInfo(uint8_t adapter, uint8_t* blockInfo);
QL_API_EXPORT uint8_t QL_BBU_GetInfo(void);
QL_API_EXPORT uint8_t QL_BBU_SetThreshold(uint8_t adapter, uint8_t selector, uint16_t first, uint16_t second);
QL_API_EXPORT uint8_t QL_BBU_ChangePower(uint8_t adapter, uint8_t value);
QL_API_EXPORT uint8_t QL_BBU_SetStatus(uint8_t adapter, uint8_t value);
QL_API_EXPORT uint8_t QL_ENC_GetEnclosureInfo(void);
QL_API_EXPORT uint8_t QL_ENC_GetElementInfo(void);
QL_API_EXPORT uint8_t QL_ENC_GetElementConfig(void);
QL_API_EXPORT uint8_t QL_LocateArrayDevice(void);
QL_API_EXPORT uint8_t QL_Tandmix_GetLinkInfo(void);
QL_API_EXPORT uint8_t QL_Tandmix_GetVDLink(void);
QL_API_EXPORT uint8_t QL_Tandmix_GetVDMagic(void);
QL_API_EXPORT uint8_t QL_Tandmix_GetHDLink(void);
QL_API_EXPORT uint8_t QL_Tandmix_GetHDMagic(void);
QL_API_EXPORT uint8_t QL_Tandmix_GetFreeSize(uint8_t adapter, uint8_t* block16);
QL_API_EXPORT uint8_t QL_Tandemix_AddFSEntries(uint8_t adapter, uint16_t id, uint8_t* list, uint8_t value);
QL_API_EXPORT uint8_t QL_Tandemix_GetEntriesTableInfo(uint8_t adapter, uint16_t id, uint8_t* block40);
QL_API_EXPORT uint8_t QL_Tandemix_RemoveEntriesTable(uint8_t adapter, uint16_t id);
QL_API_EXPORT uint8_t QL_Tandemix_AddSegment(uint8_t adapter, const uint8_t* segment24);
QL_API_EXPORT uint8_t QL_Tandemix_GetSegment(uint8_t adapter, uint8_t* list);
QL_API_EXPORT uint8_t QL_Tandemix_RemoveSegments(uint8_t adapter, uint16_t id);
QL_API_EXPORT uint8_t QL_VDHDD_AddLink(uint8_t adapter, const uint8_t* link8);
QL_API_EXPORT uint8_t QL_VDHDD_GetLink(uint8_t adapter, uint8_t* list);
QL_API_EXPORT uint8_t QL_VD_OEMData(uint8_t adapter, uint8_t* block);
QL_API_EXPORT uint8_t QL_DBG_PDWR(uint8_t adapter, uint16_t disk, uint8_t read, uint8_t* sectors);
QL_API_EXPORT uint8_t QL_DBG_LDWR(uint8_t adapter, uint16_t vd, uint8_t read, uint8_t* sectors);
QL_API_EXPORT uint8_t QL_DBG_RCT(uint8_t adapter, uint16_t id, uint8_t kind, uint8_t* block16);
QL_API_EXPORT uint8_t QL_DBG_ErrorInjection(uint8_t adapter, uint16_t id, uint8_t kind, uint8_t* records);
QL_API_EXPORT uint8_t QL_DBG_Map(uint8_t adapter, uint8_t* block56);
}

extern "C" {
// Pass-through to disks and the PHY layer, and the solid-state diagnostic dialogue.
QL_API_EXPORT uint8_t QL_PassThrough_ATA(uint8_t adapter, uint8_t* record, uint16_t disk);
QL_API_EXPORT uint8_t QL_PassThrough_SCSI(uint8_t adapter, uint16_t disk, uint8_t* record);
QL_API_EXPORT uint8_t QL_PassThrough_Common(uint8_t adapter, uint8_t* record, uint32_t ignored);
QL_API_EXPORT uint8_t QL_PHY_Test(uint8_t adapter, uint8_t phy, uint8_t test);
QL_API_EXPORT uint8_t QL_PHY_Status(uint8_t adapter, uint8_t phy, uint8_t selector, uint8_t* status24);
QL_API_EXPORT uint8_t QL_PHY_Config(uint8_t adapter, uint8_t phy);
QL_API_EXPORT uint8_t QL_PHY_SetConfig(uint8_t adapter, uint8_t phy, uint8_t selector, const uint8_t* config8);
QL_API_EXPORT uint8_t QL_PHY_GetConfig(uint8_t adapter, uint8_t phy, uint8_t selector, uint8_t* config8);
QL_API_EXPORT uint8_t QL_SSD_SmartReadData(uint8_t adapter, uint16_t disk, uint8_t* buffer532);
QL_API_EXPORT uint8_t QL_SSD_Diagnostic(uint8_t adapter, uint16_t disk, uint32_t parameter1, uint8_t dataMode,
                                        uint32_t parameter2, uint16_t sectorCount, uint8_t* data, uint8_t* done);
QL_API_EXPORT uint8_t QL_Download_SSD_Microcode(uint8_t adapter, uint16_t disk, const char* imagePath);

/** SMART verdict and attributes of one disk into a _SMART_ARRAY of room for `maxCount` entries
 *  (4 + 48 x maxCount bytes). */
QL_API_EXPORT uint8_t QL_PD_GET_SMART_INFO(uint8_t adapter, uint16_t disk, uint8_t maxCount, uint8_t* smartArray);
}

#include "ql_api/FlashRecords.h"

extern "C" {
// Firmware images and their upload.
QL_API_EXPORT uint8_t QL_Flash_GetHeaderInfo2(const char* pathPattern, _Flash_Header_Info* info);
QL_API_EXPORT uint8_t QL_Flash_GetHeaderInfo(const char* pathPattern, uint8_t* type, uint16_t* version4,
                                             uint16_t* deviceId);
QL_API_EXPORT bool QL_Flash_HeadCheck(const uint8_t* trailer, uint8_t type);
QL_API_EXPORT uint8_t interGetFirmwareVersion(const uint8_t* trailer, uint16_t* version4, uint16_t* deviceId,
                                              uint8_t type);
QL_API_EXPORT uint8_t QL_Flash_GetVersion(const uint8_t* image, uint32_t ignored, uint8_t type, uint16_t* version4,
                                          uint16_t* deviceId);
QL_API_EXPORT uint8_t QL_Flash_PreData(uint8_t adapter, const uint8_t* preData8);
QL_API_EXPORT uint8_t QL_Flash_Bin(uint8_t adapter, uint8_t action, uint8_t type, uint8_t* pageBlock);
QL_API_EXPORT uint8_t QL_Flash_Erase(uint8_t adapter, uint8_t area);
QL_API_EXPORT uint8_t QL_Flash_Byte(uint8_t adapter, uint8_t direction, uint8_t* record);
QL_API_EXPORT uint8_t QL_Flash_NVSRAM(uint8_t adapter, uint8_t direction, uint8_t* record272);
}

extern "C" {
// Encryption configuration of ports, key entries and links. The key material travels only
// inside records the caller fills; the library never looks at it, logs it or keeps it.
QL_API_EXPORT uint8_t QL_AES_GetEntryInfo(uint8_t adapter, uint8_t* buffer20);
QL_API_EXPORT uint8_t QL_AES_SetLink(uint8_t adapter, const uint8_t* link40);
QL_API_EXPORT uint8_t QL_AES_ClearLink(uint8_t adapter, uint8_t port);
QL_API_EXPORT uint8_t QL_AES_SetPortConfig(uint8_t adapter, const uint8_t* port8);
QL_API_EXPORT uint8_t QL_AES_GetEntryConfig(uint8_t adapter, uint8_t* list);
QL_API_EXPORT uint8_t QL_AES_SetEntryConfig(uint8_t adapter, const uint8_t* record72);
QL_API_EXPORT uint8_t QL_AES_VerifyKey(uint8_t adapter, uint8_t* key72);
QL_API_EXPORT uint8_t QL_AES_ChangePwd(uint8_t adapter, const uint8_t* key72);
QL_API_EXPORT uint8_t QL_AES_OnlyGetPortInfo(uint8_t adapter, uint8_t* list);
QL_API_EXPORT uint8_t QL_AES_OnlyGetEntryInfo(uint8_t adapter, uint8_t* list);
QL_API_EXPORT uint8_t QL_AES_ForcePDOnline(uint8_t adapter, const uint8_t* key72, uint8_t disk, uint8_t mode);
/** True when the disk on the port belongs to an array. */
QL_API_EXPORT bool isMemberDisk(uint8_t adapter, uint8_t port);
}

extern "C" {
// System-disk protection, for clients that must not wipe or reconfigure the disk holding the
// running system. The checks answer 0, 158 (a virtual disk holds it), 159 (a free disk is it),
// 1 before OSCheckManagement_init, or the status of the first controller read that failed.
QL_API_EXPORT void OSCheckManagement_init(void);
QL_API_EXPORT void OSCheckManagement_finally(void);
QL_API_EXPORT uint8_t OSCheckManagement_checkVD(uint8_t adapter, uint8_t count, const uint16_t* ids);
QL_API_EXPORT uint8_t OSCheckManagement_checkHD(uint8_t adapter, uint8_t count, const uint16_t* ids);
}

#include "ql_api/QlArrayApi.h"
