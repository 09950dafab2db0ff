// The request text of every command and condition, golden, with the variants that render nothing
// (and say so in the log); and that the device layer's request parsers read every request that
// does render.
#include "QtPrinters.h"
#include "MessageCapture.h"

#include <bridgeclient/commands/AdapterConfig.h>
#include <bridgeclient/commands/AddSchedule.h>
#include <bridgeclient/commands/CancelRAIDRequest.h>
#include <bridgeclient/commands/CheckPackageVD.h>
#include <bridgeclient/commands/CheckSchedule.h>
#include <bridgeclient/commands/DeletePackageVD.h>
#include <bridgeclient/commands/FreePD.h>
#include <bridgeclient/commands/InitPackageVD.h>
#include <bridgeclient/commands/InitSchedule.h>
#include <bridgeclient/commands/MediaPatrolPD.h>
#include <bridgeclient/commands/MigratePackageVD.h>
#include <bridgeclient/commands/ModifyPackageVD.h>
#include <bridgeclient/commands/OEMCommand.h>
#include <bridgeclient/commands/PDBGAControl.h>
#include <bridgeclient/commands/PDConfig.h>
#include <bridgeclient/commands/PackageVDBGAControl.h>
#include <bridgeclient/commands/PackageVDConfig.h>
#include <bridgeclient/commands/PackageVDDSpare.h>
#include <bridgeclient/commands/RebuildPackageVD.h>
#include <bridgeclient/commands/RemoveSchedule.h>
#include <bridgeclient/commands/Rescan.h>
#include <bridgeclient/commands/RestoreRAID.h>
#include <bridgeclient/commands/SetPDFree.h>
#include <bridgeclient/commands/SparePD.h>
#include <bridgeclient/commands/Upload.h>
#include <bridgeclient/conditions/GetCreateTarget.h>
#include <bridgeclient/conditions/GetFlashFileInfo.h>
#include <bridgeclient/conditions/GetMigrateTarget.h>
#include <bridgeclient/conditions/GetModifyTarget.h>
#include <bridgeclient/conditions/GetOEMStatus.h>

#include <devices/core/parsers/AdapterConfigCommandParser.h>
#include <devices/core/parsers/AddScheduleCommandParser.h>
#include <devices/core/parsers/CancelRAIDRequestParser.h>
#include <devices/core/parsers/CheckPackageVDCommandParser.h>
#include <devices/core/parsers/CheckScheduleCommandParser.h>
#include <devices/core/parsers/DeletePackageVDCommandParser.h>
#include <devices/core/parsers/FreePDCommandParser.h>
#include <devices/core/parsers/GetCreateTargetConditionParser.h>
#include <devices/core/parsers/GetMigrateTargetConditionParser.h>
#include <devices/core/parsers/GetModifyTargetConditionParser.h>
#include <devices/core/parsers/GetOEMStatusConditionParser.h>
#include <devices/core/parsers/InitPackageVDCommandParser.h>
#include <devices/core/parsers/InitScheduleCommandParser.h>
#include <devices/core/parsers/MediaPatrolPDCommandParser.h>
#include <devices/core/parsers/MigratePackageVDCommandParser.h>
#include <devices/core/parsers/ModifyPackageVDCommandParser.h>
#include <devices/core/parsers/OEMCommandCommandParser.h>
#include <devices/core/parsers/PDBGAControlCommandParser.h>
#include <devices/core/parsers/PDConfigCommandParser.h>
#include <devices/core/parsers/PackageVDBGAControlCommandParser.h>
#include <devices/core/parsers/PackageVDConfigCommandParser.h>
#include <devices/core/parsers/PackageVDDSpareCommandParser.h>
#include <devices/core/parsers/RebuildPackageVDCommandParser.h>
#include <devices/core/parsers/RemoveScheduleCommandParser.h>
#include <devices/core/parsers/RescanCommandParser.h>
#include <devices/core/parsers/RestoreRAIDCommandParser.h>
#include <devices/core/parsers/SetPDFreeCommandParser.h>
#include <devices/core/parsers/SparePDCommandParser.h>
#include <devices/core/parsers/UploadCommandParser.h>
#include <vocabulary/VocabularyRegistration.h>

#include <tinyxml2.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

using bridgeclienttest::MessageCapture;
using namespace Commands;
using namespace Conditions;

using RAID = EnumTypes::RAIDType;
using Schedule = EnumTypes::ScheduleType;

// One row of the golden table, used in three ways: a text in expected means the request renders,
// an empty expected with a name in refusedAs means it is refused with one critical line, and both
// empty means it is refused without a word. The device layer tests use the same rows and skip the
// refused ones.
struct RequestCase {
    std::string label;
    // Deferred, not rendered while the table is built, so that a test can set up its message
    // capture first. Each call builds a new request, so a row can be rendered again with the same
    // result.
    std::function<QString()> render;
    QString expected; // empty: the request is refused
    // The name that the critical line of a refused request ends with; empty when nothing is logged.
    QString refusedAs;
};

// Builds a request object, lets the case fill it, and renders it.
template <typename Request> std::function<QString()> request(std::function<void(Request&)> fill)
{
    // The filler is copied into the closure because the parameter is gone by the time the row
    // runs. The object is created inside, so each rendering starts from the defaults. Request has
    // to be named at the call, as it cannot be deduced from a lambda.
    return [fill] {
        Request object;
        fill(object);
        return object.toXML();
    };
}

// Renders a request with no setter called. For requests without required fields this gives the
// complete text, such as "<Rescan/>"; for the others it shows that the defaults count as missing.
template <typename Request> std::function<QString()> untouched()
{
    return [] { return Request().toXML(); };
}

// Gives the schedule rows a common base of adapter 0, array 1 and a check-only task, so that only
// the type, day, date and time decide whether a row renders. The same fixed values are written out
// in scheduleText() and must be changed together with it.
std::function<QString()> schedule(Schedule type, int supplement, const QString& date, const QString& time)
{
    // Capturing by value is required: date and time are references to strings made for the call,
    // and the row is rendered long after they are gone.
    return request<AddSchedule>([=](AddSchedule& c) {
        c.setAdapterID(0);
        c.setPackageVDID(1);
        // This is the code 4 that scheduleText() expects in VDBGAType.
        c.setVDBGAType(EnumTypes::VDBGAType::VDBGA_CheckOnly);
        c.setScheduleType(type);
        c.setSettingDateSupplement(supplement);
        c.setSettingDate(date);
        c.setSettingTime(time);
    });
}

// The text a valid schedule must render. The elements are in alphabetical order, so the date
// stands before the supplement although the supplement is the earlier parameter.
QString scheduleText(int type, int supplement, const QString& date, const QString& time)
{
    // The markers are numbered by argument and not by position: type fills %1, supplement %2, then
    // date and time fill %3 and %4. The last two go in through one call, so a percent sign in the
    // date would not be taken for a marker.
    return QStringLiteral(
               "<AddSchedule><AdapterID>0</AdapterID><PackageVDID>1</PackageVDID><ScheduleType>%1</ScheduleType>"
               "<SettingDate>%3</SettingDate><SettingDateSupplement>%2</SettingDateSupplement>"
               "<SettingTime>%4</SettingTime><VDBGAType>4</VDBGAType></AddSchedule>")
        .arg(type)
        .arg(supplement)
        .arg(date, time);
}

// Five different values, so that two speeds swapped in the rendering or in a parser show up. The
// flags and the alias are left to the caller.
void fillSpeeds(AdapterConfig& c)
{
    c.setSyncSpeed(1);
    c.setInitSpeed(2);
    c.setRebuildSpeed(3);
    c.setMigrateSpeed(4);
    c.setDiskCheckSpeed(5);
}

// Builds the table anew on each call. The first row has to stay the migration with disks 2, 0, 1,
// because the last test picks it by index. In a row, the third value is the expected text and the
// fourth the name in the refusal message.
std::vector<RequestCase> requestCases()
{
    // Stands for "refused" in the third place of a row and for "nothing logged" in the fourth.
    const QString none;
    return {
        // Array maintenance.
        {"migrate keeps the caller's disk order", request<MigratePackageVD>([](MigratePackageVD& c) {
             c.setID(0);
             c.setRaid(RAID::RAID_5);
             // An unsorted list, so a rendering that sorts the disks fails. The parity number 1 in
             // the expected text is not set here; it follows from level 5.
             c.setDisks({2, 0, 1});
         }),
         "<MigratePackageVD><Disks><ID>2</ID><ID>0</ID><ID>1</ID></Disks><ID>0</ID><ParityNumber>1</ParityNumber>"
         "<RAID>5</RAID></MigratePackageVD>",
         none},
        {"migrate to RAID 7", request<MigratePackageVD>([](MigratePackageVD& c) {
             c.setID(0);
             // Level 7 has the parity count -1, and that alone refuses the request, as the array
             // and the disks are both set.
             c.setRaid(static_cast<RAID>(7));
             c.setDisks({0, 1});
         }),
         none, "MigratePackageVD"},
        {"migrate without disks", request<MigratePackageVD>([](MigratePackageVD& c) {
             // This row and the next each leave out one field, the disks here and the array there,
             // to show that either one missing is enough for a refusal.
             c.setID(0);
             c.setRaid(RAID::RAID_1);
         }),
         none, "MigratePackageVD"},
        {"migrate without array", request<MigratePackageVD>([](MigratePackageVD& c) {
             c.setRaid(RAID::RAID_1);
             c.setDisks({0, 1});
         }),
         none, "MigratePackageVD"},
        {"rebuild", request<RebuildPackageVD>([](RebuildPackageVD& c) {
             // A rebuild carries no level and therefore no parity number; only the array and at
             // least one disk are needed.
             c.setID(1);
             c.setDisks({4, 3});
         }),
         "<RebuildPackageVD><Disks><ID>4</ID><ID>3</ID></Disks><ID>1</ID></RebuildPackageVD>", none},
        {"rebuild onto no disk", request<RebuildPackageVD>([](RebuildPackageVD& c) { c.setID(1); }), none,
         "RebuildPackageVD"},
        {"modify passes RAID 7 to the device", request<ModifyPackageVD>([](ModifyPackageVD& c) {
             c.setID(0);
             // A modification renders no parity number, so a level without a known count does not
             // stop it here as it does for a migration.
             c.setRaid(static_cast<RAID>(7));
         }),
         "<ModifyPackageVD><ID>0</ID><RAID>7</RAID></ModifyPackageVD>", none},
        {"modify without level", request<ModifyPackageVD>([](ModifyPackageVD& c) { c.setID(0); }), none,
         "ModifyPackageVD"},
        {"delete", request<DeletePackageVD>([](DeletePackageVD& c) { c.setID(2); }),
         "<DeletePackageVD><ID>2</ID></DeletePackageVD>", none},
        {"delete without array", untouched<DeletePackageVD>(), none, "DeletePackageVD"},
        {"init", request<InitPackageVD>([](InitPackageVD& c) {
             c.setID(1);
             // Init_Quick has the code 0. It must count as set, unlike the type that the next row
             // leaves alone.
             c.setInitType(EnumTypes::InitType::Init_Quick);
         }),
         "<InitPackageVD><ID>1</ID><InitType>0</InitType></InitPackageVD>", none},
        {"init without type", request<InitPackageVD>([](InitPackageVD& c) { c.setID(1); }), none, "InitPackageVD"},
        {"check", request<CheckPackageVD>([](CheckPackageVD& c) {
             c.setID(3);
             c.setCheckType(EnumTypes::CheckType::Check_CheckAndFix);
         }),
         "<CheckPackageVD><CheckType>1</CheckType><ID>3</ID></CheckPackageVD>", none},
        {"check of a negative array", request<CheckPackageVD>([](CheckPackageVD& c) {
             // The refusal covers negative IDs other than -1, so the check is on the sign and not
             // on one marker value.
             c.setID(-2);
             c.setCheckType(EnumTypes::CheckType::Check_CheckOnly);
         }),
         none, "CheckPackageVD"},
        {"array task control from its two-value constructor",
         [] { return PackageVDBGAControl(EnumTypes::BGAControlType::BGAControl_Pause, 3).toXML(); },
         "<PackageVDBGAControl><BGAControl>2</BGAControl><PackageVDID>3</PackageVDID></PackageVDBGAControl>", none},
        {"array task control without control",
         [] { return PackageVDBGAControl(EnumTypes::BGAControlType::BGAControl_Undefined, 3).toXML(); }, none,
         "PackageVDBGAControl"},
        {"array settings, name escaped", request<PackageVDConfig>([](PackageVDConfig& c) {
             c.setID(0);
             // The ampersand and both angle brackets must come out as entities. Left raw, they
             // would make the request invalid XML.
             c.setName(QStringLiteral("Vault & <Co>"));
             c.setPDCache(EnumTypes::PDCacheType::PDCache_Enable);
             // The code of this cache mode is 0 and is still written, so 0 is not read as "not
             // chosen".
             c.setVDCache(EnumTypes::VDCacheType::VDCache_Performance);
         }),
         "<PackageVDConfig><ID>0</ID><Name>Vault &amp; &lt;Co&gt;</Name><PDCache>1</PDCache><VDCache>0</VDCache>"
         "</PackageVDConfig>",
         none},
        {"array settings without name, although only a cache changes", request<PackageVDConfig>([](PackageVDConfig& c) {
             // The array and both caches are valid here, so the missing name is the only reason
             // for the refusal. A caller that changes just a cache has to send the current name
             // along.
             c.setID(0);
             c.setPDCache(EnumTypes::PDCacheType::PDCache_Enable);
             c.setVDCache(EnumTypes::VDCacheType::VDCache_Protection);
         }),
         none, "PackageVDConfig"},
        {"dedicated spare", request<PackageVDDSpare>([](PackageVDDSpare& c) {
             c.setDiskID(5);
             // Array 0 is valid. The row after this one leaves out the disk instead and is
             // refused.
             c.setPackageVDID(0);
         }),
         "<PackageVDDSpare><DiskID>5</DiskID><PackageVDID>0</PackageVDID></PackageVDDSpare>", none},
        {"dedicated spare without disk", request<PackageVDDSpare>([](PackageVDDSpare& c) { c.setPackageVDID(0); }),
         none, "PackageVDDSpare"},
        {"cancel RAID request", untouched<CancelRAIDRequest>(), "<CancelRAIDRequest/>", none},
        {"restore RAID", untouched<RestoreRAID>(), "<RestoreRAID/>", none},

        // Disks.
        {"disk task control from its two-value constructor",
         [] { return PDBGAControl(EnumTypes::BGAControlType::BGAControl_Abort, 2).toXML(); },
         "<PDBGAControl><BGAControl>4</BGAControl><PDID>2</PDID></PDBGAControl>", none},
        {"disk task control without control", request<PDBGAControl>([](PDBGAControl& c) { c.setPDID(2); }), none,
         "PDBGAControl"},
        {"global spare of disk 0", request<SparePD>([](SparePD& c) { c.setDiskID(0); }),
         "<SparePD><DiskID>0</DiskID></SparePD>", none},
        {"global spare without disk", untouched<SparePD>(), none, "SparePD"},
        {"free spare", request<FreePD>([](FreePD& c) { c.setDiskID(3); }), "<FreePD><DiskID>3</DiskID></FreePD>", none},
        {"free spare without disk", untouched<FreePD>(), none, "FreePD"},
        {"wipe disk", request<SetPDFree>([](SetPDFree& c) { c.setID(4); }), "<SetPDFree><ID>4</ID></SetPDFree>", none},
        {"wipe without disk", untouched<SetPDFree>(), none, "SetPDFree"},
        {"disk cache", request<PDConfig>([](PDConfig& c) {
             c.setID(1);
             // Disabling the cache is code 0, again a value and not a gap; the row below, where no
             // cache is set, is refused.
             c.setPDCache(EnumTypes::PDCacheType::PDCache_Disable);
         }),
         "<PDConfig><ID>1</ID><PDCache>0</PDCache></PDConfig>", none},
        {"disk cache without cache", request<PDConfig>([](PDConfig& c) { c.setID(1); }), none, "PDConfig"},
        {"media patrol", request<MediaPatrolPD>([](MediaPatrolPD& c) { c.setID(6); }),
         "<MediaPatrolPD><ID>6</ID></MediaPatrolPD>", none},
        {"media patrol without disk", untouched<MediaPatrolPD>(), none, "MediaPatrolPD"},

        // Adapter.
        {"settings: alias last, no serial", request<AdapterConfig>([](AdapterConfig& c) {
             // The speeds 1 to 5 can be followed into the text: sync 1, init 2, rebuild 3, migrate
             // 4, disk check 5. The elements are alphabetical apart from Alias, which comes last.
             fillSpeeds(c);
             c.setAutoRebuild(true);
             c.setSmartPoll(false);
             c.setAlarmOn(true);
             c.setAlias(QStringLiteral("Studio <A>"));
             // The serial number is set only to show that it does not reach the request.
             c.setSerialNo(QStringLiteral("SN-1234"));
         }),
         "<AdapterConfig><AlarmOn>1</AlarmOn><AutoRebuild>1</AutoRebuild><DiskCheckSpeed>5</DiskCheckSpeed>"
         "<InitSpeed>2</InitSpeed><MigrateSpeed>4</MigrateSpeed><RebuildSpeed>3</RebuildSpeed><SMARTPoll>0</SMARTPoll>"
         "<SyncSpeed>1</SyncSpeed><Alias>Studio &lt;A&gt;</Alias></AdapterConfig>",
         none},
        {"settings with zero speeds and no alias", request<AdapterConfig>([](AdapterConfig& c) {
             // Zero is a valid speed, and the flags left alone are written as 0. An alias that was
             // not set does not refuse the request; it is written as an opening and a closing tag,
             // not in the short form that "<Rescan/>" has.
             c.setSyncSpeed(0);
             c.setInitSpeed(0);
             c.setRebuildSpeed(0);
             c.setMigrateSpeed(0);
             c.setDiskCheckSpeed(0);
         }),
         "<AdapterConfig><AlarmOn>0</AlarmOn><AutoRebuild>0</AutoRebuild><DiskCheckSpeed>0</DiskCheckSpeed>"
         "<InitSpeed>0</InitSpeed><MigrateSpeed>0</MigrateSpeed><RebuildSpeed>0</RebuildSpeed><SMARTPoll>0</SMARTPoll>"
         "<SyncSpeed>0</SyncSpeed><Alias></Alias></AdapterConfig>",
         none},
        {"settings with one speed never set", request<AdapterConfig>([](AdapterConfig& c) {
             fillSpeeds(c);
             // Puts one speed back to the unset value after the helper has filled all five. A
             // single -1 refuses the whole request, even with the other four in place.
             c.setMigrateSpeed(-1);
         }),
         none, "AdapterConfig"},
        {"mute the alarm", request<OEMCommand>([](OEMCommand& c) {
             // ID 0 is accepted. The type renders as 8 and the value as 1.
             c.setOEMID(0);
             c.setOEMType(EnumTypes::OEMType::OEM_UserRequest);
             c.setOEMValue(EnumTypes::OEMValueType::OEMValue_UserReqBuzzOff);
         }),
         "<OEMCommand><OEMID>0</OEMID><OEMType>8</OEMType><OEMValue>1</OEMValue></OEMCommand>", none},
        {"user request without value", request<OEMCommand>([](OEMCommand& c) {
             // The ID and the type are those of the row above, so the missing value alone causes
             // the refusal.
             c.setOEMID(0);
             c.setOEMType(EnumTypes::OEMType::OEM_UserRequest);
         }),
         none, "OEMCommand"},
        {"rescan", untouched<Rescan>(), "<Rescan/>", none},
        {"upload, path as it stands",
         request<Upload>([](Upload& c) { c.setAddress(QStringLiteral("/Users/me/fw & v2.bin")); }),
         "<Upload><Address>/Users/me/fw &amp; v2.bin</Address><FileType>3</FileType></Upload>", none},
        {"upload without path", untouched<Upload>(), none, "Upload"},

        // Schedules.
        {"monthly on the 28th", schedule(Schedule::Schedule_Monthly, 28, "20240301", "2358"),
         scheduleText(3, 28, "20240301", "2358"), none},
        {"monthly on the 29th", schedule(Schedule::Schedule_Monthly, 29, "20240301", "2358"), none, "AddSchedule"},
        {"monthly on the 31st", schedule(Schedule::Schedule_Monthly, 31, "20240301", "2358"), none, "AddSchedule"},
        {"monthly on day 0", schedule(Schedule::Schedule_Monthly, 0, "20240301", "2358"), none, "AddSchedule"},
        {"weekly on day 0", schedule(Schedule::Schedule_Weekly, 0, "20240301", "0000"), none, "AddSchedule"},
        {"weekly on Sunday", schedule(Schedule::Schedule_Weekly, 7, "20240301", "0000"),
         scheduleText(2, 7, "20240301", "0000"), none},
        {"weekly on day 8", schedule(Schedule::Schedule_Weekly, 8, "20240301", "0000"), none, "AddSchedule"},
        {"daily without day", schedule(Schedule::Schedule_Daily, -1, "20240301", "0705"),
         scheduleText(1, -1, "20240301", "0705"), none},
        {"once, day not looked at", schedule(Schedule::Schedule_RunOnce, 99, "20240301", "0705"),
         scheduleText(0, 99, "20240301", "0705"), none},
        {"time with a colon", schedule(Schedule::Schedule_Daily, -1, "20240301", "07:05"), none, "AddSchedule"},
        {"time of three digits", schedule(Schedule::Schedule_Daily, -1, "20240301", "705"), none, "AddSchedule"},
        {"time with a sign", schedule(Schedule::Schedule_Daily, -1, "20240301", "+705"), none, "AddSchedule"},
        {"hour 24", schedule(Schedule::Schedule_Daily, -1, "20240301", "2400"), none, "AddSchedule"},
        {"minute 60", schedule(Schedule::Schedule_Daily, -1, "20240301", "0760"), none, "AddSchedule"},
        {"no time", schedule(Schedule::Schedule_Daily, -1, "20240301", ""), none, "AddSchedule"},
        {"29 February of a leap year", schedule(Schedule::Schedule_Daily, -1, "20240229", "2358"),
         scheduleText(1, -1, "20240229", "2358"), none},
        {"29 February of another year", schedule(Schedule::Schedule_Daily, -1, "20230229", "2358"), none,
         "AddSchedule"},
        {"date with separators", schedule(Schedule::Schedule_Daily, -1, "2024-3-1", "2358"), none, "AddSchedule"},
        {"schedule without task", request<AddSchedule>([](AddSchedule& c) {
             // Filled by hand because schedule() sets a task in every case. The other fields are
             // valid, so only the missing task can refuse this one.
             c.setAdapterID(0);
             c.setPackageVDID(1);
             c.setScheduleType(Schedule::Schedule_Daily);
             c.setSettingDate(QStringLiteral("20240301"));
             c.setSettingTime(QStringLiteral("2358"));
         }),
         none, "AddSchedule"},
        {"remove schedule", request<RemoveSchedule>([](RemoveSchedule& c) { c.setIndex(2); }),
         "<RemoveSchedule><Index>2</Index></RemoveSchedule>", none},
        {"remove without index", untouched<RemoveSchedule>(), none, "RemoveSchedule"},
        {"schedule store", request<InitSchedule>([](InitSchedule& c) { c.setDBPath(QStringLiteral("/etc/db.xml")); }),
         "<InitSchedule><DBPath>/etc/db.xml</DBPath></InitSchedule>", none},
        {"schedule store without path", untouched<InitSchedule>(), none, "InitSchedule"},
        {"check schedules", untouched<CheckSchedule>(), "<CheckSchedule/>", none},

        // Conditions.
        {"creation target", request<GetCreateTarget>([](GetCreateTarget& c) {
             // The condition writes RAID before ParityNumber, while the migration command has them
             // the other way round. The order is part of the golden text, so one cannot be copied
             // from the other.
             c.setRAID(RAID::RAID_5);
             c.setDisks({0, 1, 2});
         }),
         "<GetCreateTarget><Disks><ID>0</ID><ID>1</ID><ID>2</ID></Disks><RAID>5</RAID><ParityNumber>1</ParityNumber>"
         "</GetCreateTarget>",
         none},
        {"creation target of RAID 2", request<GetCreateTarget>([](GetCreateTarget& c) {
             // Level 2 has no known parity count, so the request is refused although three disks
             // are given.
             c.setRAID(static_cast<RAID>(2));
             c.setDisks({0, 1, 2});
         }),
         none, "GetCreateTarget"},
        {"creation target without disks", request<GetCreateTarget>([](GetCreateTarget& c) { c.setRAID(RAID::RAID_5); }),
         none, "GetCreateTarget"},
        {"migration target", request<GetMigrateTarget>([](GetMigrateTarget& c) {
             c.setID(1);
             // Level 60 has the code 96 and the parity count 4, and both appear in the text. The
             // descending disks that follow must keep their order.
             c.setRAID(RAID::RAID_60);
             c.setDisks({3, 2, 1, 0});
         }),
         "<GetMigrateTarget><Disks><ID>3</ID><ID>2</ID><ID>1</ID><ID>0</ID></Disks><ID>1</ID><RAID>96</RAID>"
         "<ParityNumber>4</ParityNumber></GetMigrateTarget>",
         none},
        {"migration target without array", request<GetMigrateTarget>([](GetMigrateTarget& c) {
             // The same level and disks are enough for a creation target; a migration target also
             // needs the array it starts from.
             c.setRAID(RAID::RAID_5);
             c.setDisks({0, 1, 2});
         }),
         none, "GetMigrateTarget"},
        {"modification target", request<GetModifyTarget>([](GetModifyTarget& c) {
             c.setID(2);
             // As with the modification command, there is no parity number in the text. The next
             // row leaves out the level and is the one refusal in the table that logs nothing.
             c.setRAID(RAID::RAID_1);
         }),
         "<GetModifyTarget><ID>2</ID><RAID>1</RAID></GetModifyTarget>", none},
        {"modification target without level: refused silently",
         request<GetModifyTarget>([](GetModifyTarget& c) { c.setID(2); }), none, none},
        {"OEM status", request<GetOEMStatus>([](GetOEMStatus& c) {
             c.setOEMType(EnumTypes::OEMType::OEM_UserRequest);
             // This value has the code 0 and still renders, while the next row, which sets no
             // value, is refused.
             c.setOEMValue(EnumTypes::OEMValueType::OEMValue_UserReqLowPower);
         }),
         "<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue></GetOEMStatus>", none},
        {"OEM status without value",
         request<GetOEMStatus>([](GetOEMStatus& c) { c.setOEMType(EnumTypes::OEMType::OEM_BuzzerStatus); }), none,
         "GetOEMStatus"},
        {"flash file of the placeholder path", untouched<GetFlashFileInfo>(),
         "<GetFlashFileInfo><Address>xxxxxx</Address></GetFlashFileInfo>", none},
        {"flash file without path", request<GetFlashFileInfo>([](GetFlashFileInfo& c) { c.setAddress(QString()); }),
         none, "GetFlashFileInfo"},
    };
}

class BridgeClientRequests : public ::testing::Test {
protected:
    // Runs before each test, so the enum types are registered before a request is filled, also
    // when a single test is run on its own.
    void SetUp() override { registerVocabularyTypes(); }
};

// Checks the text and the log of each row together. A request that renders must log no critical
// line, and a refusal must log precisely the line its row names.
TEST_F(BridgeClientRequests, RenderTheirGoldenTextOrNothing)
{
    for (const RequestCase& c : requestCases()) {
        // Created before the rendering and anew for each row, so the messages of one request are
        // not counted for the next.
        MessageCapture messages;
        EXPECT_EQ(c.render(), c.expected) << c.label;
        // A refusal gives one line that ends with the class name and an exclamation mark, as in
        // "... for SparePD!". For rows without a name the list is empty, so an unexpected critical
        // message fails them too.
        const QStringList expectedLog =
            c.refusedAs.isEmpty()
                ? QStringList()
                : QStringList{
                      QStringLiteral("One or more internal fields are empty... Please, check all variables for ") +
                      c.refusedAs + QLatin1Char('!')};
        EXPECT_EQ(messages.criticals, expectedLog) << c.label;
    }
}

// Whether the device layer's parser of the request named by the root element reads it whole.
using DeviceParser = std::function<bool(const tinyxml2::XMLElement*)>;

// Wraps a parser class and its argument type in one common signature, so that parsers with
// different argument types fit in one map. Only the parser's verdict comes out; the values it read
// are dropped with the local args.
template <typename Parser, typename Args> DeviceParser deviceParser()
{
    return [](const tinyxml2::XMLElement* element) {
        // New for each call, so one request cannot leave values behind for the next.
        Args args;
        return Parser().parseXMLData(element, args);
    };
}

// Finds the parser by the name of the request's root element. A key must match the rendered
// element exactly, including its capitals, or the lookup fails as if there were no parser.
std::map<std::string, DeviceParser> deviceParsers()
{
    using namespace Kelvor;
    // Requests and conditions share the map, since the root element is all the test has to go by.
    // A new request that the device layer reads needs an entry here as well as a row in
    // requestCases().
    return {
        {"AdapterConfig", deviceParser<AdapterConfigCommandParser, AdapterConfigArgs>()},
        {"AddSchedule", deviceParser<AddScheduleCommandParser, AddScheduleArgs>()},
        {"CancelRAIDRequest", deviceParser<CancelRAIDRequestParser, CancelRAIDRequestArgs>()},
        {"CheckPackageVD", deviceParser<CheckPackageVDCommandParser, CheckPackageVDArgs>()},
        {"CheckSchedule", deviceParser<CheckScheduleCommandParser, CheckScheduleArgs>()},
        {"DeletePackageVD", deviceParser<DeletePackageVDCommandParser, DeletePackageVDArgs>()},
        {"FreePD", deviceParser<FreePDCommandParser, FreePDArgs>()},
        {"GetCreateTarget", deviceParser<GetCreateTargetConditionParser, GetCreateTargetArgs>()},
        {"GetMigrateTarget", deviceParser<GetMigrateTargetConditionParser, GetMigrateTargetArgs>()},
        {"GetModifyTarget", deviceParser<GetModifyTargetConditionParser, GetModifyTargetArgs>()},
        {"GetOEMStatus", deviceParser<GetOEMStatusConditionParser, GetOEMStatusArgs>()},
        {"InitPackageVD", deviceParser<InitPackageVDCommandParser, InitPackageVDArgs>()},
        {"InitSchedule", deviceParser<InitScheduleCommandParser, InitScheduleArgs>()},
        {"MediaPatrolPD", deviceParser<MediaPatrolPDCommandParser, MediaPatrolPDArgs>()},
        {"MigratePackageVD", deviceParser<MigratePackageVDCommandParser, MigratePackageVDArgs>()},
        {"ModifyPackageVD", deviceParser<ModifyPackageVDCommandParser, ModifyPackageVDArgs>()},
        {"OEMCommand", deviceParser<OEMCommandCommandParser, OEMCommandArgs>()},
        {"PDBGAControl", deviceParser<PDBGAControlCommandParser, PDBGAControlArgs>()},
        {"PDConfig", deviceParser<PDConfigCommandParser, PDConfigArgs>()},
        {"PackageVDBGAControl", deviceParser<PackageVDBGAControlCommandParser, PackageVDBGAControlArgs>()},
        {"PackageVDConfig", deviceParser<PackageVDConfigCommandParser, PackageVDConfigArgs>()},
        {"PackageVDDSpare", deviceParser<PackageVDDSpareCommandParser, PackageVDDSpareArgs>()},
        {"RebuildPackageVD", deviceParser<RebuildPackageVDCommandParser, RebuildPackageVDArgs>()},
        {"RemoveSchedule", deviceParser<RemoveScheduleCommandParser, RemoveScheduleArgs>()},
        {"Rescan", deviceParser<RescanCommandParser, RescanArgs>()},
        {"RestoreRAID", deviceParser<RestoreRAIDCommandParser, RestoreRAIDArgs>()},
        {"SetPDFree", deviceParser<SetPDFreeCommandParser, SetPDFreeArgs>()},
        {"SparePD", deviceParser<SparePDCommandParser, SparePDArgs>()},
        {"Upload", deviceParser<UploadCommandParser, UploadArgs>()},
    };
}

// Sends the rendered text, not the golden one, through tinyxml2 and the device layer's parsers.
// This ties the two sides together: a renamed element fails here even if the golden text was
// changed along with it.
TEST_F(BridgeClientRequests, TheDeviceLayerReadsEveryRequestThatRenders)
{
    // Built once, outside the loop, as the parsers carry nothing from one row to the next; the
    // table of rows is likewise built only once.
    const auto parsers = deviceParsers();
    for (const RequestCase& c : requestCases()) {
        // The device layer's readers take an empty text element for a missing field, so settings
        // without an alias are refused there; the request itself carries the alias as it is.
        if (c.expected.isEmpty() || c.expected.contains(QLatin1String("<Alias></Alias>"))) {
            continue;
        }
        // tinyxml2 works on UTF-8, so the UTF-16 text of Qt has to be converted first.
        const QByteArray text = c.render().toUtf8();
        // The document owns its elements. root points into it and is valid only within this round
        // of the loop.
        tinyxml2::XMLDocument document;
        // Has to stop the test on failure: after a failed parse there may be no root element, and
        // the next steps read its name without a check.
        ASSERT_EQ(document.Parse(text.constData()), tinyxml2::XML_SUCCESS) << c.label;
        const tinyxml2::XMLElement* root = document.RootElement();
        const auto parser = parsers.find(root->Name());
        // A missing parser is accepted for one request only. For any other root element the check
        // below fails, which catches a forgotten entry in deviceParsers().
        if (parser == parsers.end()) {
            // The flash file question goes to the controller library alone; the device layer
            // has no parser for it.
            EXPECT_STREQ(root->Name(), "GetFlashFileInfo") << c.label;
            continue;
        }
        // An expectation and not an assertion, so one run reports every row that the device layer
        // refuses.
        EXPECT_TRUE(parser->second(root)) << c.label;
    }
}

TEST_F(BridgeClientRequests, TheDeviceLayerReadsTheValuesWritten)
{
    // A spot check of values beyond "it parses": a list, a code, a text and a flag.
    const QByteArray migrate = requestCases()[0].render().toUtf8();
    // Used for both requests in turn. Each Parse() discards the earlier tree, so no element
    // pointer may be kept across the two halves.
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse(migrate.constData()), tinyxml2::XML_SUCCESS);
    Kelvor::MigratePackageVDArgs migration;
    // The values below mean something only if the parser accepted the request, so a refusal ends
    // the test here.
    ASSERT_TRUE(Kelvor::MigratePackageVDCommandParser().parseXMLData(document.RootElement(), migration));
    // The order matters as well as the content: the disks must arrive as 2, 0, 1, the way the
    // caller listed them.
    EXPECT_EQ(migration.disks, (std::vector<int32_t>{2, 0, 1}));
    EXPECT_EQ(migration.raid, 5);
    // The caller did not set this value. It was derived from level 5 when the request was rendered
    // and must arrive as a number of its own.
    EXPECT_EQ(migration.parityNumber, 1);

    AdapterConfig settings;
    // All five speeds are needed, or toXML() would refuse the request and leave nothing to parse.
    fillSpeeds(settings);
    settings.setAlarmOn(true);
    // A letter outside ASCII, given as its two UTF-8 bytes so that the test does not depend on the
    // encoding of the source. The alias must also not be empty, or the device layer's parser would
    // refuse the settings.
    settings.setAlias(QString::fromUtf8("B\xC3\xBCro"));
    const QByteArray text = settings.toXML().toUtf8();
    ASSERT_EQ(document.Parse(text.constData()), tinyxml2::XML_SUCCESS);
    Kelvor::AdapterConfigArgs args;
    ASSERT_TRUE(Kelvor::AdapterConfigCommandParser().parseXMLData(document.RootElement(), args));
    EXPECT_TRUE(args.alarmOn);
    // This flag was not set. It is written as 0 and must be read as false, which together with the
    // alarm flag shows both values arriving.
    EXPECT_FALSE(args.autoRebuild);
    // The same two bytes must come back after the way through UTF-16, XML and the parser, which a
    // conversion to Latin-1 on either side would break.
    EXPECT_EQ(args.alias, "B\xC3\xBCro");
    // Speeds 1 and 5 from fillSpeeds(). As all five differ, a parser that mixed up either of these
    // two with another speed would show here.
    EXPECT_EQ(args.syncSpeed, 1);
    EXPECT_EQ(args.diskCheckSpeed, 5);
}

} // namespace
