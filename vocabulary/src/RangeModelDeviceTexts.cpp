// Display texts of the device, array, disk, task and model codes. Every translated row carries its
// table's comment, which is part of the translation key: equal source texts of two tables (or of
// two rows with different comments) translate apart.

#include <vocabulary/RangeModel.h>

#include <QLocale>

namespace Models {

// The keys are codes, not RAID levels. From 16 on, the nested levels match only when the code is
// written in hexadecimal: 16 is 0x10 for RAID 10, 80 is 0x50 for RAID 50 and 96 is 0x60 for RAID
// 60. Looking up the decimal 10 finds no row and reads "Undefined".
QMap<int, QString> RangeModel::RAIDTypeDescriptionMap()
{
    // Built anew on each call, as in the other tables, so the texts follow the translation in
    // force at that moment; a map that a caller keeps does not change with the language. Inserting
    // a key twice would silently replace the earlier text.
    QMap<int, QString> map;
    map.insert(0, tr("RAID 0", "Quillet Bridge API: RAID enum description"));
    map.insert(1, tr("RAID 1", "Quillet Bridge API: RAID enum description"));
    map.insert(5, tr("RAID 5", "Quillet Bridge API: RAID enum description"));
    map.insert(6, tr("RAID 6", "Quillet Bridge API: RAID enum description"));
    map.insert(16, tr("RAID 10", "Quillet Bridge API: RAID enum description"));
    map.insert(80, tr("RAID 50", "Quillet Bridge API: RAID enum description"));
    map.insert(96, tr("RAID 60", "Quillet Bridge API: RAID enum description"));
    // The highest key puts this row last in the full list, since QMap orders by code and not by
    // the order of the insert calls.
    map.insert(255, tr("JBOD", "Quillet Bridge API: RAID enum description"));
    return map;
}

// The code is the same number as in its text, so the full list runs from the smallest stripe to
// the largest. The lookups work on the map and not on the enum's keys: "16 K" gives the value 16
// cast to the enum type, and the full code list contains it too. A switch over the named keys
// alone would miss it.
QMap<int, QString> RangeModel::StripeSizeTypeDescriptionMap()
{
    QMap<int, QString> map;
    // The controller offers a 16 KiB stripe too; the code set has no key for it.
    map.insert(16, tr("16 K", "Quillet Bridge API: Stripe size enum description"));
    map.insert(32, tr("32 K", "Quillet Bridge API: Stripe size enum description"));
    map.insert(64, tr("64 K", "Quillet Bridge API: Stripe size enum description"));
    map.insert(128, tr("128 K", "Quillet Bridge API: Stripe size enum description"));
    map.insert(256, tr("256 K", "Quillet Bridge API: Stripe size enum description"));
    map.insert(512, tr("512 K", "Quillet Bridge API: Stripe size enum description"));
    // Written as 1024 K and not as a megabyte; a reverse lookup needs exactly this form.
    map.insert(1024, tr("1024 K", "Quillet Bridge API: Stripe size enum description"));
    return map;
}

// Only 0 and 1 have a text. Any other number, including the -1 that a failed reverse lookup gives,
// is described as "Undefined".
QMap<int, QString> RangeModel::VDCacheTypeDescriptionMap()
{
    QMap<int, QString> map;
    map.insert(0, tr("Performance", "Quillet Bridge API: Virtual disk cache enum description"));
    map.insert(1, tr("Protection", "Quillet Bridge API: Virtual disk cache enum description"));
    return map;
}

// 0 is the disabled state, so these codes read like a boolean; the virtual disk cache codes are
// two modes instead, and the same number means something else there.
QMap<int, QString> RangeModel::PDCacheTypeDescriptionMap()
{
    QMap<int, QString> map;
    map.insert(0, tr("Disable", "Quillet Bridge API: Physical disk cache enum description"));
    map.insert(1, tr("Enable", "Quillet Bridge API: Physical disk cache enum description"));
    return map;
}

// 0 is a real choice here, "Fast", and the absence of an initialization is code 3. A zeroed value
// therefore does not read as "None", unlike in the physical disk BGA and BGA status tables.
QMap<int, QString> RangeModel::InitTypeDescriptionMap()
{
    QMap<int, QString> map;
    // "Fast" has a comment of its own: a translation under the other rows' comment does not reach it.
    map.insert(0, tr("Fast", "Quillet Bridge API: Init type cache enum description"));
    map.insert(1, tr("Foreground", "Quillet Bridge API: Init type enum description"));
    map.insert(2, tr("Background", "Quillet Bridge API: Init type enum description"));
    map.insert(3, tr("None", "Quillet Bridge API: Init type enum description"));
    return map;
}

// These codes choose the kind of check. The virtual disk BGA table numbers the matching operations
// differently: check and fix is 1 here but 2 there, and the plain check is 0 here but 4 there, so
// a code must not be carried from one set to the other.
QMap<int, QString> RangeModel::CheckTypeDescriptionMap()
{
    QMap<int, QString> map;
    map.insert(0, tr("Check only", "Quillet Bridge API: Check type enum description"));
    map.insert(1, tr("Check and fix", "Quillet Bridge API: Check type enum description"));
    return map;
}

// Apart from 0 the codes are single bits, but a lookup takes the number as a whole and does not
// split it. A combined value such as 1 + 8 = 9 reads "Undefined", so a caller that has several
// bits must pass them as separate codes.
QMap<int, QString> RangeModel::VDBGATypeDescriptionMap()
{
    QMap<int, QString> map;
    map.insert(0, tr("Ready", "Quillet Bridge API: Virtual disk BGA type enum description"));
    map.insert(1, tr("Rebuilding", "Quillet Bridge API: Virtual disk BGA type enum description"));
    map.insert(2, tr("Consistency check and fix", "Quillet Bridge API: Virtual disk BGA type enum description"));
    map.insert(4, tr("Consistency check", "Quillet Bridge API: Virtual disk BGA type enum description"));
    map.insert(8, tr("Quick initialization", "Quillet Bridge API: Virtual disk BGA type enum description"));
    map.insert(16, tr("Background initialization", "Quillet Bridge API: Virtual disk BGA type enum description"));
    map.insert(32, tr("Upgrading", "Quillet Bridge API: Virtual disk BGA type enum description"));
    map.insert(64, tr("Foreground initialization", "Quillet Bridge API: Virtual disk BGA type enum description"));
    // 128 and 256 have no row, so they read "Undefined" although they lie inside the range of the
    // table.
    map.insert(512, tr("Checking the disk", "Quillet Bridge API: Virtual disk BGA type enum description"));
    return map;
}

// "None" is 0 here and 3 among the init types, so the reverse lookup must be that of the right
// family.
QMap<int, QString> RangeModel::PDBGATypeDescriptionMap()
{
    QMap<int, QString> map;
    map.insert(0, tr("None", "Quillet Bridge API: Physical disk BGA type enum description"));
    map.insert(1, tr("Disk check", "Quillet Bridge API: Physical disk BGA type enum description"));
    return map;
}

// These are the states of an operation; the commands that change them have a table and numbering
// of their own, in BGAControlTypeDescriptionMap.
QMap<int, QString> RangeModel::BGAStatusTypeDescriptionMap()
{
    QMap<int, QString> map;
    map.insert(0, tr("None", "Quillet Bridge API: BGA status type enum description"));
    map.insert(1, tr("Running", "Quillet Bridge API: BGA status type enum description"));
    map.insert(2, tr("Aborted", "Quillet Bridge API: BGA status type enum description"));
    map.insert(3, tr("Paused", "Quillet Bridge API: BGA status type enum description"));
    map.insert(4, tr("Auto paused", "Quillet Bridge API: BGA status type enum description"));
    // The codes jump from 4 to 1024, so they cannot serve as list positions: "Failed" is sixth in
    // the full list, at index 5.
    map.insert(1024, tr("Failed", "Quillet Bridge API: BGA status type enum description"));
    // The virtual disk BGA table has a "Ready" too, under code 0. Its comment differs, so the two
    // can be translated differently, and each family's reverse lookup gives its own code.
    map.insert(1025, tr("Ready", "Quillet Bridge API: BGA status type enum description"));
    return map;
}

// Numbering starts at 1, so a zeroed value is no command and reads "Undefined". The numbers do not
// match the states they lead to: "Pause" is 2 here, while "Paused" is 3 among the BGA statuses.
QMap<int, QString> RangeModel::BGAControlTypeDescriptionMap()
{
    QMap<int, QString> map;
    map.insert(1, tr("Restart", "Quillet Bridge API: BGA control type enum description"));
    map.insert(2, tr("Pause", "Quillet Bridge API: BGA control type enum description"));
    map.insert(3, tr("Resume", "Quillet Bridge API: BGA control type enum description"));
    map.insert(4, tr("Abort", "Quillet Bridge API: BGA control type enum description"));
    return map;
}

// Two codes say that the disk is ready, 0 before initialization and 15 after it, and they stand at
// opposite ends of the full list. The numbers between them have gaps: 2, 3, 9, 10, 13 and 14 read
// "Undefined".
QMap<int, QString> RangeModel::VDStatusTypeDescriptionMap()
{
    QMap<int, QString> map;
    map.insert(0, tr("Ready but not initialized", "Quillet Bridge API: Virtual disk status type enum description"));
    map.insert(1, tr("Degraded", "Quillet Bridge API: Virtual disk status type enum description"));
    map.insert(4, tr("Offline", "Quillet Bridge API: Virtual disk status type enum description"));
    map.insert(5, tr("Partially optimized", "Quillet Bridge API: Virtual disk status type enum description"));
    // The three foreign states have distinct texts, and the reverse lookup compares whole texts,
    // so "Foreign" gives 6 and is not confused with 7 or 8.
    map.insert(6, tr("Foreign", "Quillet Bridge API: Virtual disk status type enum description"));
    map.insert(7, tr("Importable foreign", "Quillet Bridge API: Virtual disk status type enum description"));
    map.insert(8, tr("Not importable foreign", "Quillet Bridge API: Virtual disk status type enum description"));
    map.insert(11, tr("Conflict", "Quillet Bridge API: Virtual disk status type enum description"));
    map.insert(12, tr("Plugin conflict", "Quillet Bridge API: Virtual disk status type enum description"));
    map.insert(15, tr("Ready and initialized", "Quillet Bridge API: Virtual disk status type enum description"));
    return map;
}

// "Assigned" stands for 2, 6, 66 and 512, "Spare" for 5 and 65, "Disk check" for 32, 97 and 98.
// Their reverse lookups give 2, 5 and 32, so a status turned into text and back may change: 66
// comes back as 2. Code that needs the exact status must keep the number.
QMap<int, QString> RangeModel::PDStatusTypeDescriptionMap()
{
    // Several statuses share a text; a reverse lookup of it gives the smallest code.
    QMap<int, QString> map;
    map.insert(1, tr("Free", "Quillet Bridge API: Physical disk status type enum description"));
    map.insert(2, tr("Assigned", "Quillet Bridge API: Physical disk status type enum description"));
    map.insert(5, tr("Spare", "Quillet Bridge API: Physical disk status type enum description"));
    map.insert(6, tr("Assigned", "Quillet Bridge API: Physical disk status type enum description"));
    map.insert(8, tr("Offline", "Quillet Bridge API: Physical disk status type enum description"));
    // Some codes are sums of others, as 9 = 8 + 1 for offline and free and 10 = 8 + 2 for offline
    // and assigned. Each sum still needs a row of its own, because the lookup does not take
    // numbers apart.
    map.insert(9, tr("Offline (free)", "Quillet Bridge API: Physical disk status type enum description"));
    map.insert(10, tr("Offline (assigned)", "Quillet Bridge API: Physical disk status type enum description"));
    map.insert(16, tr("SMART running", "Quillet Bridge API: Physical disk status type enum description"));
    map.insert(32, tr("Disk check", "Quillet Bridge API: Physical disk status type enum description"));
    // 34 = 32 + 2 and 37 = 32 + 5 name the state beneath the check. 33 = 32 + 1 has no row and
    // reads "Undefined".
    map.insert(34, tr("Disk check (assigned)", "Quillet Bridge API: Physical disk status type enum description"));
    map.insert(37, tr("Disk check (spare)", "Quillet Bridge API: Physical disk status type enum description"));
    // The text cannot be worked out from the parts: 1 alone is "Free", but 65 = 64 + 1 is "Spare".
    map.insert(65, tr("Spare", "Quillet Bridge API: Physical disk status type enum description"));
    map.insert(66, tr("Assigned", "Quillet Bridge API: Physical disk status type enum description"));
    map.insert(97, tr("Disk check", "Quillet Bridge API: Physical disk status type enum description"));
    map.insert(98, tr("Disk check", "Quillet Bridge API: Physical disk status type enum description"));
    map.insert(512, tr("Assigned", "Quillet Bridge API: Physical disk status type enum description"));
    return map;
}

// With a single row, the full code list holds just 3, and every other file code reads "Undefined".
QMap<int, QString> RangeModel::FileTypeDescriptionMap()
{
    QMap<int, QString> map;
    map.insert(3, tr("Firmware", "Quillet Bridge API: File type enum description"));
    return map;
}

// The table mixes two kinds of rows: those up to 15 follow the translation, while 128 and 129 are
// fixed texts. A reverse lookup of the fixed ones works in any language; the others must be given
// in the current one.
QMap<int, QString> RangeModel::EvtClassTypeDescriptionMap()
{
    QMap<int, QString> map;
    map.insert(0, tr("Device", "Quillet Bridge API: Event class type enum description"));
    map.insert(1, tr("Array", "Quillet Bridge API: Event class type enum description"));
    map.insert(2, tr("Hard drive", "Quillet Bridge API: Event class type enum description"));
    map.insert(10, tr("Flash memory", "Quillet Bridge API: Event class type enum description"));
    map.insert(12, tr("Miscellaneous", "Quillet Bridge API: Event class type enum description"));
    map.insert(15, tr("OEM", "Quillet Bridge API: Event class type enum description"));
    // The program's own event classes read the same in every language.
    map.insert(128, QStringLiteral("Bridge"));
    map.insert(129, QStringLiteral("Force update"));
    return map;
}

// The codes run from 0 to 7 without a gap, so in the full list the index equals the code: index 3
// is "Warning", code 3. A new row that left a gap would end this. "Unknown" is a row of its own,
// code 0, and differs from the "Undefined" given for numbers outside the table.
QMap<int, QString> RangeModel::EvtSeverityTypeDescriptionMap()
{
    QMap<int, QString> map;
    map.insert(0, tr("Unknown", "Quillet Bridge API: Event severity type enum description"));
    map.insert(1, tr("Other", "Quillet Bridge API: Event severity type enum description"));
    map.insert(2, tr("Info", "Quillet Bridge API: Event severity type enum description"));
    map.insert(3, tr("Warning", "Quillet Bridge API: Event severity type enum description"));
    map.insert(4, tr("Minor", "Quillet Bridge API: Event severity type enum description"));
    map.insert(5, tr("Major", "Quillet Bridge API: Event severity type enum description"));
    map.insert(6, tr("Critical", "Quillet Bridge API: Event severity type enum description"));
    map.insert(7, tr("Fatal", "Quillet Bridge API: Event severity type enum description"));
    return map;
}

// Here too the index in the full list equals the code, from 0 for "Once" to 3 for "Monthly".
QMap<int, QString> RangeModel::ScheduleTypeDescriptionMap()
{
    QMap<int, QString> map;
    map.insert(0, tr("Once", "Quillet Bridge API: Schedule type enum description"));
    map.insert(1, tr("Daily", "Quillet Bridge API: Schedule type enum description"));
    map.insert(2, tr("Weekly", "Quillet Bridge API: Schedule type enum description"));
    map.insert(3, tr("Monthly", "Quillet Bridge API: Schedule type enum description"));
    return map;
}

// The numbers 6 and 9 to 11 have no row, so index and code part after 5: "Optical memory" is at
// index 6 of the full list but has code 7. A selection made by index must be mapped through
// deviceListByTag and not cast.
QMap<int, QString> RangeModel::DeviceTypeDescriptionMap()
{
    QMap<int, QString> map;
    map.insert(0, tr("Direct access block", "Quillet Bridge API: Device type enum description"));
    map.insert(1, tr("Sequential access", "Quillet Bridge API: Device type enum description"));
    map.insert(2, tr("Printer", "Quillet Bridge API: Device type enum description"));
    map.insert(3, tr("Processor", "Quillet Bridge API: Device type enum description"));
    map.insert(4, tr("Write once", "Quillet Bridge API: Device type enum description"));
    map.insert(5, tr("CD/DVD", "Quillet Bridge API: Device type enum description"));
    map.insert(7, tr("Optical memory", "Quillet Bridge API: Device type enum description"));
    map.insert(8, tr("Media changer", "Quillet Bridge API: Device type enum description"));
    map.insert(12, tr("Storage array controller", "Quillet Bridge API: Device type enum description"));
    return map;
}

// Each feature is a single bit and has its own row. A set of features must be split before the
// lookup: 1 + 64 = 65 as one code reads "Undefined", while the list of 1 and 64 gives "NCQ" and
// "SMART".
QMap<int, QString> RangeModel::PDFeatureTypeDescriptionMap()
{
    // Link speeds share one source text; the number follows the default locale (1,5G in German).
    const QLocale locale;
    QMap<int, QString> map;
    map.insert(1, tr("NCQ", "Quillet Bridge API: Physical disk feature type enum description"));
    map.insert(2, tr("TCQ", "Quillet Bridge API: Physical disk feature type enum description"));
    // One decimal is needed for 1.5; the other speeds are whole and use none, so they read "3G"
    // and not "3.0G". Because the separator comes from the locale, a reverse lookup of "1.5G"
    // fails with -1 once the default locale writes a comma.
    map.insert(
        4,
        tr("%1G", "Quillet Bridge API: Physical disk feature type enum description").arg(locale.toString(1.5, 'f', 1)));
    map.insert(
        8,
        tr("%1G", "Quillet Bridge API: Physical disk feature type enum description").arg(locale.toString(3.0, 'f', 0)));
    map.insert(16, tr("Array Cache", "Quillet Bridge API: Physical disk feature type enum description"));
    map.insert(32, tr("48Bits", "Quillet Bridge API: Physical disk feature type enum description"));
    map.insert(64, tr("SMART", "Quillet Bridge API: Physical disk feature type enum description"));
    map.insert(
        128,
        tr("%1G", "Quillet Bridge API: Physical disk feature type enum description").arg(locale.toString(6.0, 'f', 0)));
    // The four speeds have the same source text and comment, so they share one translation and
    // differ only in the number put in. 256 and 512 have no row.
    map.insert(1024, tr("%1G", "Quillet Bridge API: Physical disk feature type enum description")
                         .arg(locale.toString(12.0, 'f', 0)));
    return map;
}

// Without tr() the texts do not depend on the translator, so a text stored under one language can
// still be turned into its code under another. The codes have gaps, such as 4, 5 and 7, which read
// "Undefined".
QMap<int, QString> RangeModel::OEMTypeDescriptionMap()
{
    // Technical item names: the same in every language.
    QMap<int, QString> map;
    map.insert(2, QStringLiteral("RAID status"));
    map.insert(3, QStringLiteral("Drive status"));
    map.insert(6, QStringLiteral("Fan status"));
    map.insert(8, QStringLiteral("User request"));
    map.insert(9, QStringLiteral("NXP version"));
    map.insert(12, QStringLiteral("Buzzer status"));
    map.insert(13, QStringLiteral("Buzzer ringing"));
    return map;
}

// The closing full stop is part of each text. A reverse lookup of "Alarm sound muted." gives 1,
// but without the full stop it gives -1.
QMap<int, QString> RangeModel::OEMValueTypeDescriptionMap()
{
    QMap<int, QString> map;
    map.insert(0, tr("Low power selected.", "Quillet Bridge API: OEM value type enum description"));
    map.insert(1, tr("Alarm sound muted.", "Quillet Bridge API: OEM value type enum description"));
    map.insert(2, tr("Device identification.", "Quillet Bridge API: OEM value type enum description"));
    // Unmuting is 10, not the number next to muting, and stands last in the full list.
    map.insert(10, tr("Alarm sound unmuted.", "Quillet Bridge API: OEM value type enum description"));
    return map;
}

// Both codes name a real connection, so a zeroed value cannot be told from code 0; a link that is
// not known needs a number outside the table to read "Undefined".
QMap<int, QString> RangeModel::AdapterLinkTypeDescriptionMap()
{
    QMap<int, QString> map;
    map.insert(0, tr("Thunderbolt connection", "Quillet Bridge API: Adapter link type enum description"));
    map.insert(1, tr("USB connection", "Quillet Bridge API: Adapter link type enum description"));
    return map;
}

// An unsupported schedule has a row of its own, code 1, and is thus distinct from a status number
// that the table lacks.
QMap<int, QString> RangeModel::ScheduleStatusTypeDescriptionMap()
{
    QMap<int, QString> map;
    map.insert(0, tr("Not started", "Quillet Bridge API: Schedule status type enum description"));
    map.insert(1, tr("Unsupported schedule", "Quillet Bridge API: Schedule status type enum description"));
    map.insert(2, tr("Run", "Quillet Bridge API: Schedule status type enum description"));
    return map;
}

// Rows up to 134 pass through the translator, and those from 256 on are fixed. The numbers between
// the blocks, 5 to 127 and 135 to 255, have no row and read "Undefined", so a new model shows that
// text until it gets a row here.
QMap<int, QString> RangeModel::SubDeviceTypeDescriptionMap()
{
    QMap<int, QString> map;
    map.insert(
        1, tr("Kelvor Octvane Thunderbolt 2", "Kelvor adapter name, which will be used in project and other strings"));
    map.insert(
        2, tr("Kelvor Pentvane Thunderbolt 2", "Kelvor adapter name, which will be used in project and other strings"));
    map.insert(
        3, tr("Kelvor Hexvane Thunderbolt 3", "Kelvor adapter name, which will be used in project and other strings"));
    map.insert(
        4, tr("Kelvor Dodvane Thunderbolt 3", "Kelvor adapter name, which will be used in project and other strings"));
    map.insert(128, tr("Kelvor Bivane Dock Thunderbolt 3",
                       "Kelvor adapter name, which will be used in project and other strings"));
    map.insert(129, tr("Kelvor Hazel", "Kelvor adapter name, which will be used in project and other strings"));
    map.insert(130, tr("Kelvor Bivane RAID", "Kelvor adapter name, which will be used in project and other strings"));
    map.insert(131, tr("Kelvor Juniper", "Kelvor adapter name, which will be used in project and other strings"));
    // Differs from the name of 130 only by its ending. Whole texts are compared, so each of the
    // two names finds its own code.
    map.insert(132,
               tr("Kelvor Bivane RAID v2", "Kelvor adapter name, which will be used in project and other strings"));
    // Two hardware revisions of one dock share its name; a reverse lookup gives 133.
    map.insert(133, tr("Bivane Dock", "Kelvor adapter name, which will be used in project and other strings"));
    // Describing 134 and looking the text up again gives 133, so the revision is lost on the way
    // through the text. The full code list still holds both numbers, and the full text list holds
    // the name twice.
    map.insert(134, tr("Bivane Dock", "Kelvor adapter name, which will be used in project and other strings"));
    // Product names of the other models are fixed in every language. 287, 288 and 300 up have
    // keys but no name yet.
    map.insert(256, QStringLiteral("Kelvor Development Board"));
    // A literal is enough for these names, but it also keeps them out of the translation files; a
    // name that should vary by language needs tr() with the table's comment.
    map.insert(257, QStringLiteral("Kelvor Game Dock"));
    map.insert(258, QStringLiteral("Kelvor Game Dock Pro"));
    map.insert(259, QStringLiteral("Kelvor Solo Dock"));
    map.insert(260, QStringLiteral("Kelvor Solo Dock Mini"));
    map.insert(261, QStringLiteral("Kelvor Solo Dock Pro"));
    map.insert(262, QStringLiteral("Aspen HDD LED device"));
    map.insert(263, QStringLiteral("Rowan HDD LED device"));
    map.insert(264, QStringLiteral("Linden HDD LED device"));
    map.insert(265, QStringLiteral("Willow HDD LED device"));
    map.insert(266, QStringLiteral("Maple HDD LED device"));
    map.insert(267, QStringLiteral("Poplar HDD LED device"));
    map.insert(268, QStringLiteral("Larch HDD LED device"));
    map.insert(269, QStringLiteral("Spruce HDD LED device"));
    map.insert(270, QStringLiteral("Hemlock HDD LED device"));
    map.insert(271, QStringLiteral("Yew HDD LED device"));
    map.insert(272, QStringLiteral("Elm HDD LED device"));
    map.insert(273, QStringLiteral("Ash HDD LED device"));
    map.insert(274, QStringLiteral("Beech HDD LED device"));
    map.insert(275, QStringLiteral("Hornbeam HDD LED device"));
    map.insert(276, QStringLiteral("Sycamore HDD LED device"));
    map.insert(277, QStringLiteral("Chestnut HDD LED device"));
    map.insert(278, QStringLiteral("Walnut HDD LED device"));
    map.insert(279, QStringLiteral("Holly HDD LED device"));
    map.insert(280, QStringLiteral("Laurel HDD LED device"));
    map.insert(281, QStringLiteral("Magnolia HDD LED device"));
    map.insert(282, QStringLiteral("Cypress HDD LED device"));
    map.insert(283, QStringLiteral("Sequoia HDD LED device"));
    map.insert(284, QStringLiteral("Redwood HDD LED device"));
    map.insert(285, QStringLiteral("Acacia HDD LED device"));
    map.insert(286, QStringLiteral("Tamarack HDD LED device"));
    // Shared names aside, each row's text leads back to its own code.
    return map;
}

// The codes are choices, not amounts: 2 stands for rounding to 10 GB, not to 2 GB, and 0 for no
// rounding. A calculation must map the code to its step first.
QMap<int, QString> RangeModel::RoundingSchemeTypeDescriptionMap()
{
    // Carries the adapter-name comment; like every comment it is part of the translation key.
    QMap<int, QString> map;
    map.insert(0, tr("No GB rounding", "Kelvor adapter name, which will be used in project and other strings"));
    map.insert(1, tr("1 GB rounding", "Kelvor adapter name, which will be used in project and other strings"));
    map.insert(2, tr("10 GB rounding", "Kelvor adapter name, which will be used in project and other strings"));
    return map;
}

} // namespace Models
