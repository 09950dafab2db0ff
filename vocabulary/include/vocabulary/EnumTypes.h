/*
 * Gives each family of controller codes its own scoped type over int, so that a cache mode can't
 * be passed where a RAID level is expected, while the number inside stays the one on the wire.
 * Q_ENUM records the keys in the meta-object, and a QList alias stands beside each enumeration.
 * The static helpers at the end turn a QVariant holding either form back into plain int. There is
 * no state and no order of calls. toBuiltinItem answers -1 both for Undefined and for a foreign
 * variant, so ask isItemType first where the two must be told apart.
 */
#pragma once

// The device, array, disk, command and model codes. The values are wire values of the controller
// interface and the enclosure families and travel unchanged; every set has Prefix_Undefined = -1
// for "no value". Variables of these types may hold any int, keyed or not.

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QVariant>

// A scope for types and static helpers, without data members. Because the underlying type is fixed
// to int, a static_cast from any received int is well defined and keeps the number even where no
// key exists. QMetaEnum can't name such a value (valueToKey gives a null pointer), and a switch
// over one of these types needs a path for it.
class EnumTypes {
    // Q_ENUM needs this macro (or Q_OBJECT) in the same class, and each Q_ENUM has to follow the
    // enumeration it names. A gadget has a meta-object without being a QObject.
    Q_GADGET

public:
    enum class AdapterLinkType : int {
        AdapterLink_Undefined = -1,
        AdapterLink_TB = 0,
        AdapterLink_USB = 1,
    };
    Q_ENUM(AdapterLinkType)

    enum class BGAControlType : int {
        BGAControl_Undefined = -1,
        // Requests start at 1; 0 has no key. The numbers differ from BGAStatusType: Pause is 2
        // here, while 2 there is Aborted and Paused is 3, so a request can't be cast to the status
        // it leads to.
        BGAControl_Restart = 1,
        BGAControl_Pause = 2,
        BGAControl_Resume = 3,
        BGAControl_Abort = 4,
    };
    Q_ENUM(BGAControlType)

    enum class BGAStatusType : int {
        BGAStatus_Undefined = -1,
        BGAStatus_None = 0,
        BGAStatus_Running = 1,
        BGAStatus_Aborted = 2,
        BGAStatus_Paused = 3,
        BGAStatus_AutoPaused = 4,
        // The jump to 1024 doesn't make this set a bit mask: Paused, 3, would contain both
        // Running, 1, and Aborted, 2, and Ready, 1025, would contain Failed. Compare whole values.
        BGAStatus_Failed = 1024,
        BGAStatus_Ready = 1025,
    };
    Q_ENUM(BGAStatusType)

    enum class CheckType : int {
        Check_Undefined = -1,
        // VDBGAType numbers the same two checks in the opposite order: CheckOnly is 0 here and 4
        // there, CheckAndFix is 1 here and 2 there. Convert case by case.
        Check_CheckOnly = 0,
        Check_CheckAndFix = 1,
    };
    Q_ENUM(CheckType)

    // SCSI peripheral device type of a disk.
    enum class DeviceType : int {
        Device_Undefined = -1,
        Device_DIRECT_ACCESS_BLOCK = 0,
        Device_SEQ_ACCESS = 1,
        Device_PRINTER = 2,
        Device_PROCESSOR = 3,
        Device_WRITE_ONCE = 4,
        Device_CD_DVD = 5,
        Device_OPTICAL_MEMORY = 7,
        Device_MEDIA_CHANGER = 8,
        Device_STORAGE_ARRAY_CTRL = 12,
    };
    Q_ENUM(DeviceType)

    // Result of every command and condition: the controller interface's status codes. It also
    // returns codes without a key here (160, 164, 187, ...); they are carried as they are.
    enum class ErrorType : int {
        // -1 is the absence of a result, neither success nor a controller code. Test for success
        // by equality with Error_NoError; a mere comparison with Error_Failed would let 4 and the
        // codes above it pass as success.
        Error_Undefined = -1,
        Error_NoError = 0,
        Error_Failed = 1,
        Error_ResourceNotAvailable = 4,
        Error_DataOutOfRange = 5,
        Error_InvalidRequest = 6,
        Error_InvalidRequestParameter = 7,
        Error_InvalidVirtualDiskID = 8,
        Error_InvalidPhysicalDiskID = 9,
        Error_InvalidExpanderID = 10,
        Error_InvalidPortMultiplexerID = 11,
        Error_InvalidBlockDiskID = 12,
        Error_InvalidAdapterId = 13,
        Error_InvalidRAIDMode = 14,
        Error_NotSupported = 19,
        Error_FailedToPassCommandBecauseTargetIsBusy = 31,
        Error_TargetPDIsPartOfTheVDAndIsFunctional = 51,
        Error_TargetSizeShouldNoLessThanSource = 52,
        Error_SpecifiedPhysicalDiskIsNotASpareDrive = 53,
        Error_SpecifiedPhysicalDiskIsASpareDrive = 54,
        Error_SpecifiedPhysicalDiskDoesNotExist = 55,
        Error_HDIsAssignedAlready = 56,
        Error_NumberOfPDsDoesNotFitTheSpecifiedRAIDLevel = 57,
        Error_VirtualDiskIsNotReadyToReceiveCommand = 58,
        Error_SpecifiedVirtualDiskDoesNotExist = 59,
        Error_SpecifiedVirtualDiskIsFunctional = 60,
        Error_VirtualDiskIsCurrentlyHavingBGA = 61,
        Error_VirtualDiskHasNotBGA = 62,
        Error_BGAIsRunning = 63,
        Error_InternalErrorNoVirtualDiskIDAvailable = 64,
        Error_CanNotCreateVirtualDiskWithATAPIDrive = 65,
        Error_InvalidRAID6ParityDiskCount = 66,
        Error_InvalidBlockSize = 67,
        Error_MigrationIsNotNecessary = 68,
        Error_StripeBlockSizeMismatch = 69,
        Error_MigrationIsNotSupported = 70,
        Error_VirtualDiskIsNotFullyInitialized = 71,
        Error_VirtualDiskNameIsInvalid = 72,
        Error_PhysicalDisksAreNotOfTheSameType = 73,
        Error_PhysicalDisksAreNotOfTheSameBlockSize = 74,
        Error_AnotherArrayIsCurrentlyDoingMigration = 81,
        Error_ArrayIsCurrentlyHavingBGA = 82,
        Error_MediaPatrolIsRunning = 88,
        Error_AdapterIDAndDeviceIDDoesNotMatch = 151,
        Error_InvalidPhysicalDiskCount = 152,
        Error_InvalidBGAAction = 153,
        Error_SpecifiedPhysicalDisksAreOnDifferentAdapter = 154,
        Error_InvalidFlashType = 155,
        Error_InvalidFlashAction = 156,
        Error_VirtualDiskHasRunningOSInIt = 158,
        Error_DiskHasRunningOSInIt = 159,
        Error_DeviceIsBusy = 181,
        Error_InvalidFlashDescriptorData = 185,
        Error_RaidAllowsOneMediaPatrolOnly = 188,
        Error_TargetSpareDiskIsUsing = 189,
    };
    Q_ENUM(ErrorType)

    // Class (source) of an event; selects the EventTypes enumeration its code belongs to.
    // 128 and 129 are made inside the program, not by a controller.
    enum class EvtClassType : int {
        EvtClass_Undefined = -1,
        EvtClass_ADAPTER = 0,
        EvtClass_VD = 1,
        EvtClass_HD = 2,
        EvtClass_FLASH = 10,
        EvtClass_MISC = 12,
        EvtClass_OEM = 15,
        // The two internal classes lie at 128 and 129, well above the controller classes, which
        // end at 15 here. Event sentences exist for this one, while
        // RangeModel::EventDescriptionMap gives an empty map for 129.
        EvtClass_INTERNAL_BRIDGE = 128,
        EvtClass_INTERNAL_FORCE_UPDATE = 129,
    };
    Q_ENUM(EvtClassType)

    // A larger code is more severe.
    enum class EvtSeverityType : int {
        EvtSeverity_Undefined = -1,
        // Unknown and Other rank below Info, so a threshold hides them: severity >=
        // EvtSeverity_Warning keeps 3 to 7 and drops 0, 1 and 2 along with Undefined. An event of
        // unknown weight that must be shown needs its own test.
        EvtSeverity_Unknown = 0,
        EvtSeverity_Other = 1,
        EvtSeverity_Info = 2,
        EvtSeverity_Warning = 3,
        EvtSeverity_Minor = 4,
        EvtSeverity_Major = 5,
        EvtSeverity_Critical = 6,
        EvtSeverity_Fatal = 7,
    };
    Q_ENUM(EvtSeverityType)

    enum class FileType : int {
        File_Undefined = -1,
        File_Firmware = 3,
    };
    Q_ENUM(FileType)

    enum class InitType : int {
        Init_Undefined = -1,
        // A zeroed variable asks for a quick initialisation, not for none, which is 3. VDBGAType
        // numbers the running forms differently: Quick is 8 there, ForeGround 64 and BackGround
        // 16. A shift can't convert them, since 8 << 1 is 16, the background form, and 8 << 2 is
        // 32, Migrate.
        Init_Quick = 0,
        Init_ForeGround = 1,
        Init_BackGround = 2,
        Init_None = 3,
    };
    Q_ENUM(InitType)

    // Enclosure status item or request (OEM data).
    enum class OEMType : int {
        OEM_Undefined = -1,
        OEM_RAIDStatus = 2,
        OEM_DriveStatus = 3,
        OEM_FanStatus = 6,
        OEM_UserRequest = 8,
        OEM_NXPVersion = 9,
        OEM_BuzzerStatus = 12,
        OEM_BuzzerRinging = 13,
    };
    Q_ENUM(OEMType)

    enum class OEMValueType : int {
        OEMValue_Undefined = -1,
        OEMValue_UserReqLowPower = 0,
        OEMValue_UserReqBuzzOff = 1,
        OEMValue_UserReqIdentify = 2,
        OEMValue_UserReqAlarm = 10,
    };
    Q_ENUM(OEMValueType)

    enum class PDBGAType : int {
        PDBGA_Undefined = -1,
        PDBGA_None = 0,
        // Media patrol has another number in each set that reports it: 1 here, 512 in VDBGAType
        // and the bit 32 within PDStatusType.
        PDBGA_MediaPatrol = 1,
    };
    Q_ENUM(PDBGAType)

    enum class PDCacheType : int {
        PDCache_Undefined = -1,
        PDCache_Disable = 0,
        PDCache_Enable = 1,
    };
    Q_ENUM(PDCacheType)

    // One bit per feature.
    enum class PDFeatureType : int {
        PDFeature_Undefined = -1,
        // Several features add up to a mask that is usually no key: NCQ, SMART and 6_0_G give 1 +
        // 64 + 128 = 193. A scoped enumeration has no built-in & operator, so cast both sides to
        // int for the bit test. Rule out Undefined first, because -1 has every bit set and would
        // seem to offer all features.
        PDFeature_NCQ = 1,
        PDFeature_TCQ = 2,
        PDFeature_1_5_G = 4,
        PDFeature_3_0_G = 8,
        PDFeature_WriteCache = 16,
        PDFeature_48Bits = 32,
        PDFeature_SMART = 64,
        PDFeature_6_0_G = 128,
        PDFeature_12_0_G = 1024,
    };
    Q_ENUM(PDFeatureType)

    // Sums of the bits free 1, assigned 2, global spare 4, offline 8, disk check 32 and dedicated
    // spare 64, with SMART check 16 and assigned-and-encrypted 512 on their own. Only the listed
    // sums are codes; a status is always compared as a whole value.
    enum class PDStatusType : int {
        PDStatus_Undefined = -1,
        PDStatus_Free = 1,
        PDStatus_Assigned = 2,
        // Global spare 4 plus free 1. Likewise 98 further down is disk check 32 plus dedicated
        // spare 64 plus assigned 2. A comparison with PDStatus_Assigned alone therefore misses 6,
        // 10, 34, 66, 98 and 512; name each code that should count as assigned.
        PDStatus_GlobalSpareFree = 5,
        PDStatus_GlobalSpareAssigned = 6,
        PDStatus_Offline = 8,
        PDStatus_OfflineFree = 9,
        PDStatus_OfflineAssigned = 10,
        PDStatus_SmartChecking = 16,
        PDStatus_MediaPatrol = 32,
        PDStatus_MediaPatrol_Assigned = 34,
        // 32 + 4 + 1, a free global spare under check. The assigned counterpart, 32 + 4 + 2 = 38,
        // has no key and equals none of the codes here.
        PDStatus_MediaPatrol_Spared = 37,
        PDStatus_DedicatedSpareFree = 65,
        PDStatus_DedicatedSpareAssigned = 66,
        PDStatus_MediaPatrol_DedicatedSpareFree = 97,
        PDStatus_MediaPatrol_DedicatedSpareAssigned = 98,
        PDStatus_Assigned_Encrypted = 512,
    };
    Q_ENUM(PDStatusType)

    enum class RAIDType : int {
        RAID_Undefined = -1,
        RAID_0 = 0,
        RAID_1 = 1,
        RAID_5 = 5,
        RAID_6 = 6,
        // The nested levels show their digits in hexadecimal: 16 is 0x10, 80 is 0x50 and 96 is
        // 0x60. The decimal number 10 has no key, so a level read as a number must be mapped and
        // not cast.
        RAID_10 = 16,
        RAID_50 = 80,
        RAID_60 = 96,
        RAID_JBOD = 255,
    };
    Q_ENUM(RAIDType)

    // Capacity rounding when an array is created.
    enum class RoundingSchemeType : int {
        RoundingScheme_Undefined = -1,
        RoundingScheme_None = 0,
        RoundingScheme_1G = 1,
        RoundingScheme_10G = 2,
    };
    Q_ENUM(RoundingSchemeType)

    enum class ScheduleStatusType : int {
        ScheduleStatus_Undefined = -1,
        ScheduleStatus_NotStart = 0,
        ScheduleStatus_CommandIsNotSupportSchedule = 1,
        ScheduleStatus_Run = 2,
    };
    Q_ENUM(ScheduleStatusType)

    enum class ScheduleType : int {
        Schedule_Undefined = -1,
        Schedule_RunOnce = 0,
        Schedule_Daily = 1,
        Schedule_Weekly = 2,
        Schedule_Monthly = 3,
    };
    Q_ENUM(ScheduleType)

    // Stripe size in KiB.
    enum class StripeSizeType : int {
        StripeSize_Undefined = -1,
        // The value is the size itself: 64 * 1024 gives 65536 bytes, and 1024 is 1 MiB. Rule out
        // -1 before such arithmetic, or the result is a negative size. 0 has no key.
        StripeSize_32 = 32,
        StripeSize_64 = 64,
        StripeSize_128 = 128,
        StripeSize_256 = 256,
        StripeSize_512 = 512,
        StripeSize_1024 = 1024,
    };
    Q_ENUM(StripeSizeType)

    // Device model of an adapter: 1-4 the multi-bay enclosures, 128-134 the two-bay enclosures and
    // docks, 256 up the maker's other docks, its development board and its LED-lit drives.
    enum class SubDeviceType : int {
        SubDevice_Undefined = -1,
        SubDevice_Kelvor_Octvane = 1,
        SubDevice_Kelvor_Pentvane = 2,
        SubDevice_Kelvor_Hexvane = 3,
        SubDevice_Kelvor_Dodvane = 4,
        SubDevice_Kelvor_Alder = 128,
        SubDevice_Kelvor_Hazel = 129,
        SubDevice_Kelvor_Birch = 130,
        SubDevice_Kelvor_Juniper = 131,
        SubDevice_Kelvor_Cedar = 132,
        SubDevice_Kelvor_CedarDCv2 = 133,
        SubDevice_Kelvor_CedarDCv2PID0x1101 = 134,
        // A test for 256 and up takes in the development board along with the docks and drives.
        // The numbers above leave gaps, such as 289 to 299, so a range test also accepts values
        // without a key.
        SubDevice_Kelvor_DevBoard = 256,
        SubDevice_Kelvor_GameDock = 257,
        SubDevice_Kelvor_GameDockPro = 258,
        SubDevice_Kelvor_SoloDock = 259,
        SubDevice_Kelvor_SoloDockMini = 260,
        SubDevice_Kelvor_SoloDockPro = 261,
        SubDevice_Kelvor_Aspen = 262,
        SubDevice_Kelvor_Rowan = 263,
        SubDevice_Kelvor_Linden = 264,
        SubDevice_Kelvor_Willow = 265,
        SubDevice_Kelvor_Maple = 266,
        SubDevice_Kelvor_Poplar = 267,
        SubDevice_Kelvor_Larch = 268,
        SubDevice_Kelvor_Spruce = 269,
        SubDevice_Kelvor_Hemlock = 270,
        SubDevice_Kelvor_Yew = 271,
        SubDevice_Kelvor_Elm = 272,
        SubDevice_Kelvor_Ash = 273,
        SubDevice_Kelvor_Beech = 274,
        SubDevice_Kelvor_Hornbeam = 275,
        SubDevice_Kelvor_Sycamore = 276,
        SubDevice_Kelvor_Chestnut = 277,
        SubDevice_Kelvor_Walnut = 278,
        SubDevice_Kelvor_Holly = 279,
        SubDevice_Kelvor_Laurel = 280,
        SubDevice_Kelvor_Magnolia = 281,
        SubDevice_Kelvor_Cypress = 282,
        SubDevice_Kelvor_Sequoia = 283,
        SubDevice_Kelvor_Redwood = 284,
        SubDevice_Kelvor_Acacia = 285,
        SubDevice_Kelvor_Tamarack = 286,
        SubDevice_Kelvor_Hawthorn = 287,
        SubDevice_Kelvor_Blackthorn = 288,
        SubDevice_Kelvor_Quay = 300,
        SubDevice_Kelvor_QuayPro = 301,
        SubDevice_Kelvor_QuayMini = 302,
        SubDevice_Kelvor_Wharf = 303,
        SubDevice_Kelvor_WharfPro = 304,
        SubDevice_Kelvor_WharfMini = 305,
        SubDevice_Kelvor_Pier = 310,
        SubDevice_Kelvor_PierPro = 311,
        SubDevice_Kelvor_PierMini = 312,
        SubDevice_Kelvor_Jetty = 313,
        SubDevice_Kelvor_JettyPro = 314,
        SubDevice_Kelvor_JettyMini = 315,
        SubDevice_Kelvor_Marina = 320,
        SubDevice_Kelvor_MarinaPro = 321,
        SubDevice_Kelvor_MarinaMini = 322,
        SubDevice_Kelvor_Haven = 323,
        SubDevice_Kelvor_HavenPro = 324,
        SubDevice_Kelvor_HavenMini = 325,
        SubDevice_Kelvor_Mooring = 330,
        SubDevice_Kelvor_MooringPro = 331,
        SubDevice_Kelvor_Anchor = 340,
        SubDevice_Kelvor_AnchorPro = 341,
        SubDevice_Kelvor_AnchorMini = 342,
        SubDevice_Kelvor_AnchorSE = 343,
        SubDevice_Kelvor_Berth = 344,
        SubDevice_Kelvor_BerthPro = 345,
        SubDevice_Kelvor_BerthMini = 346,
        SubDevice_Kelvor_BerthSE = 347,
        SubDevice_Kelvor_Dockyard = 350,
        SubDevice_Kelvor_DockyardPro = 351,
        SubDevice_Kelvor_Slipway = 352,
        SubDevice_Kelvor_SlipwayPro = 353,
        SubDevice_Kelvor_Lighthouse = 360,
        SubDevice_Kelvor_Estuary = 370,
        SubDevice_Kelvor_EstuaryPro = 371,
        SubDevice_Kelvor_Inlet = 372,
        SubDevice_Kelvor_InletPro = 373,
        SubDevice_Kelvor_InletMini = 374,
    };
    Q_ENUM(SubDeviceType)

    // Background activity of an array, one bit each. Compared by exact value, never by bit test.
    enum class VDBGAType : int {
        VDBGA_Undefined = -1,
        VDBGA_None = 0,
        // Two activities reported together would give a sum without a key, such as Rebuild plus
        // MediaPatrol, 1 + 512 = 513, and a comparison with either of them fails. 128 and 256 have
        // no key.
        VDBGA_Rebuild = 1,
        VDBGA_CheckAndFix = 2,
        VDBGA_CheckOnly = 4,
        VDBGA_InitQuick = 8,
        VDBGA_InitBackGround = 16,
        VDBGA_Migrate = 32,
        VDBGA_InitForeGround = 64,
        VDBGA_MediaPatrol = 512,
    };
    Q_ENUM(VDBGAType)

    enum class VDCacheType : int {
        VDCache_Undefined = -1,
        VDCache_Performance = 0,
        VDCache_Protection = 1,
    };
    Q_ENUM(VDCacheType)

    enum class VDStatusType : int {
        VDStatus_Undefined = -1,
        // The codes are no scale of health: 0 and 15 are both functional and differ in
        // initialisation, while Degrade, Offline and the foreign states lie between them. Neither
        // a test against 0 nor a greater-than test sorts good arrays from bad; name the codes.
        VDStatus_FunctionalButNotInitialized = 0,
        VDStatus_Degrade = 1,
        VDStatus_Offline = 4,
        VDStatus_PartiallyOptimal = 5,
        VDStatus_Foreign = 6,
        VDStatus_ImportableForeign = 7,
        VDStatus_NotImportableForeign = 8,
        VDStatus_Conflicted = 11,
        VDStatus_PluginConflicted = 12,
        VDStatus_FunctionalAndInitialized = 15,
    };
    // A new enumeration touches more than its own block: it takes a Q_ENUM, a list alias below, a
    // place among the types the variant helpers recognise, and in RangeModel a text map with its
    // four lookups.
    Q_ENUM(VDStatusType)

    using AdapterLinkTypeList = QList<AdapterLinkType>;
    using BGAControlTypeList = QList<BGAControlType>;
    using BGAStatusTypeList = QList<BGAStatusType>;
    using CheckTypeList = QList<CheckType>;
    using DeviceTypeList = QList<DeviceType>;
    using ErrorTypeList = QList<ErrorType>;
    using EvtClassTypeList = QList<EvtClassType>;
    using EvtSeverityTypeList = QList<EvtSeverityType>;
    using FileTypeList = QList<FileType>;
    using InitTypeList = QList<InitType>;
    using OEMTypeList = QList<OEMType>;
    using OEMValueTypeList = QList<OEMValueType>;
    using PDBGATypeList = QList<PDBGAType>;
    using PDCacheTypeList = QList<PDCacheType>;
    using PDFeatureTypeList = QList<PDFeatureType>;
    using PDStatusTypeList = QList<PDStatusType>;
    using RAIDTypeList = QList<RAIDType>;
    using RoundingSchemeTypeList = QList<RoundingSchemeType>;
    using ScheduleStatusTypeList = QList<ScheduleStatusType>;
    using ScheduleTypeList = QList<ScheduleType>;
    using StripeSizeTypeList = QList<StripeSizeType>;
    using SubDeviceTypeList = QList<SubDeviceType>;
    using VDBGATypeList = QList<VDBGAType>;
    using VDCacheTypeList = QList<VDCacheType>;
    using VDStatusTypeList = QList<VDStatusType>;

    // True when the variant holds a value of one of the 25 enumerations above (not a plain int,
    // a string or an EventTypes value).
    static bool isItemType(const QVariant& value);
    // True when the variant holds one of the 25 list types above.
    static bool isItemListType(const QVariant& value);
    // The integer value of an enumeration variant; -1 for anything else.
    static int toBuiltinItem(const QVariant& value);
    // The integer values of a list variant, in order (-1 for an element that is no code); empty for
    // anything else.
    static QList<int> toBuiltinItemList(const QVariant& value);
};
