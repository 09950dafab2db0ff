// Event sentences per event class, with numbered placeholders that the event item fills. The
// sequences "%x" and "%08x" of a few controller texts are part of the source text and stay as
// they are.

#include <vocabulary/RangeModel.h>

namespace Models {

// Supplies the sentence templates for controller events, one map per event class, with
// EventDescriptionMap() at the end choosing the map for a class. A reader goes from class to map,
// from event code to template, and then fills the numbered placeholders. A code has a meaning only
// together with its class, because the maps reuse the same numbers for different events. Each map
// is built anew on every call and translated while it is filled, so there is no shared state, and
// a stored map keeps the language it was built in.
QMap<int, QString> RangeModel::AdapterEventDescriptionMap()
{
    QMap<int, QString> map;
    // The name is the whole of %1, and the sentence adds no word such as "adapter" around it.
    // Codes 0 to 5 form enabled/disabled pairs with the even code for enabled, so 2 is alarm on
    // and 3 is alarm off.
    map.insert(0, tr("SMART has been enabled on %1.",
                     "Quillet Bridge API: Adapter event type. Placeholder %1 will be "
                     "replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3"));
    map.insert(1, tr("SMART has been disabled on %1.",
                     "Quillet Bridge API: Adapter event type. Placeholder %1 will be "
                     "replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3"));
    map.insert(2, tr("Alarm has been enabled on %1.",
                     "Quillet Bridge API: Adapter event type. Placeholder %1 will be "
                     "replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3"));
    map.insert(3, tr("Alarm has been disabled on %1.",
                     "Quillet Bridge API: Adapter event type. Placeholder %1 will be "
                     "replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3"));
    map.insert(4, tr("Auto rebuild has been enabled on %1.",
                     "Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for "
                     "example Kelvor Dodvane Thunderbolt 3"));
    map.insert(5, tr("Auto rebuild has been disabled on %1.",
                     "Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for "
                     "example Kelvor Dodvane Thunderbolt 3"));
    // This row reports that the rate changed but has no placeholder for the new value. The disk
    // check rate row in MiscEventDescriptionMap(), code 27, is the one that carries a percentage.
    map.insert(6, tr("Disk check rate has been changed on %1.",
                     "Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for "
                     "example Kelvor Dodvane Thunderbolt 3"));
    // Four values are needed here, while the translator comment explains the first one alone. With
    // A, 5, B and 2 the result is "A lost 5 event(s) / B cover 2 event(s).". tr() gets no count
    // argument, so "event(s)" is plain text and is not adapted to the number.
    map.insert(65535, tr("%1 lost %2 event(s) / %3 cover %4 event(s).",
                         "Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for "
                         "example Kelvor Dodvane Thunderbolt 3"));
    // 512 and 513 stand for locked and unlocked in the adapter, virtual disk and physical disk
    // maps. In the miscellaneous map the same numbers belong to requests to modify the
    // configuration, so a code must not be looked up without its class.
    map.insert(512, tr("%1 is locked and cannot be accessed.",
                       "Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for "
                       "example Kelvor Dodvane Thunderbolt 3"));
    map.insert(513, tr("%1 is unlocked and ready to use.",
                       "Quillet Bridge API: Adapter event type. Placeholder %1 will be replaced to adapter name, for "
                       "example Kelvor Dodvane Thunderbolt 3"));
    // Though 65535 was inserted before 512, iterating over the map yields 0 to 6, then 512, 513
    // and 65535.
    return map;
}

// Holds the events of virtual disks, where %1 is the name of the disk. Most rows follow a grid:
// for codes 20 to 89 the tens digit selects the activity and the units digit the step. The rows
// are still written out one by one, so that each sentence is a complete literal that the
// translation tools can extract and a translator can reorder freely.
QMap<int, QString> RangeModel::VDEventDescriptionMap()
{
    // 8 (found error) and the reserved codes 9-19 have no text. The activities 20-89 read
    // "<activity> on %1 <step>.".
    QMap<int, QString> map;
    // 0 is offline and 1 is online, so the code must not be read as a truth value for "online".
    // The physical disk map uses 0 and 1 in the same order.
    map.insert(0, tr("%1 is offline.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced "
                                       "to virtual disk name, for example Arch_Linux_Array"));
    map.insert(1, tr("%1 is online.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to "
                                      "virtual disk name, for example Arch_Linux_Array"));
    map.insert(2, tr("%1 created.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to "
                                    "virtual disk name, for example Arch_Linux_Array"));
    map.insert(3, tr("%1 deleted.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to "
                                    "virtual disk name, for example Arch_Linux_Array"));
    map.insert(4, tr("%1 is degraded.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced "
                                        "to virtual disk name, for example Arch_Linux_Array"));
    // The name here is that of the array and not of the missing disk, for which the sentence has
    // no placeholder.
    map.insert(5, tr("Redundancy disk for %1 is missing.",
                     "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                     "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(6, tr("Cache mode on %1 has been changed.",
                     "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                     "be replaced to virtual disk name, for example Arch_Linux_Array"));
    // Synchronization has this single row for success and none for its start, progress or failure,
    // unlike the activities from 20 on.
    map.insert(7, tr("Synchronization on %1 succeeded.",
                     "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be "
                     "replaced to virtual disk name, for example Arch_Linux_Array"));
    // The units digits mean, from 0 to 9: started, restarted, paused, resumed, aborted, completed,
    // progress, failed, auto paused and auto resumed. For example, 47 is 40 plus 7, so fast
    // initialization failed, and 82 is 80 plus 2, so a RAID upgrade was paused. A new activity
    // should keep this order to stay readable next to the others.
    map.insert(20, tr("Consistency check on %1 started.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                      "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(21, tr("Consistency check on %1 restarted.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                      "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(22,
               tr("Consistency check on %1 paused.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                                                     "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(23, tr("Consistency check on %1 resumed.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                      "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(24, tr("Consistency check on %1 aborted.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                      "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(25, tr("Consistency check on %1 completed.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                      "be replaced to virtual disk name, for example Arch_Linux_Array"));
    // In "%2%" the first percent sign opens the placeholder and the second is a literal sign,
    // since no digit follows it. With the values Data and 40 the sentence becomes "Consistency
    // check on Data is 40% done.", so the value has to be given without a percent sign. The
    // translator comment describes %1 alone, and a translation must keep both markers.
    map.insert(26, tr("Consistency check on %1 is %2% done.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk "
                      "name, for example Arch_Linux_Array"));
    map.insert(27,
               tr("Consistency check on %1 failed.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                                                     "be replaced to virtual disk name, for example Arch_Linux_Array"));
    // Auto paused and auto resumed, steps 8 and 9, have codes of their own next to the plain
    // paused and resumed, steps 2 and 3. Code that follows whether an activity is running has to
    // treat 22 and 28 alike, and likewise 23 and 29.
    map.insert(28, tr("Consistency check on %1 auto paused.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk "
                      "name, for example Arch_Linux_Array"));
    map.insert(29, tr("Consistency check on %1 auto resumed.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk "
                      "name, for example Arch_Linux_Array"));
    // The fix is an activity separate from the check, ten codes higher: 25 says that the check
    // completed, 35 that the fix did. The two sentences differ in one word, which is easily missed
    // when rows are copied.
    map.insert(30,
               tr("Consistency fix on %1 started.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                                                    "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(31, tr("Consistency fix on %1 restarted.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                      "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(32,
               tr("Consistency fix on %1 paused.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                                                   "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(33,
               tr("Consistency fix on %1 resumed.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                                                    "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(34,
               tr("Consistency fix on %1 aborted.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                                                    "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(35, tr("Consistency fix on %1 completed.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                      "be replaced to virtual disk name, for example Arch_Linux_Array"));
    // Progress rows end in 6 throughout the grid, and they are the ones in 20 to 89 that need a
    // second value. Filling %2 for another step would find no marker, and leaving it out here
    // would show "%2" to the user.
    map.insert(36, tr("Consistency fix on %1 is %2% done.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                      "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(37,
               tr("Consistency fix on %1 failed.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                                                   "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(38, tr("Consistency fix on %1 auto paused.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                      "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(39, tr("Consistency fix on %1 auto resumed.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk "
                      "name, for example Arch_Linux_Array"));
    // Three kinds of initialization follow one another: fast at 40, full at 50 and foreground at
    // 60. They share the ten steps, so the same step of another kind is 10 or 20 codes away;
    // completed, for instance, is 45, 55 and 65.
    map.insert(40, tr("Fast initialization on %1 started.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                      "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(41, tr("Fast initialization on %1 restarted.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk "
                      "name, for example Arch_Linux_Array"));
    map.insert(42, tr("Fast initialization on %1 paused.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                      "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(43, tr("Fast initialization on %1 resumed.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                      "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(44, tr("Fast initialization on %1 aborted.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                      "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(45, tr("Fast initialization on %1 completed.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk "
                      "name, for example Arch_Linux_Array"));
    map.insert(46, tr("Fast initialization on %1 is %2% done.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk "
                      "name, for example Arch_Linux_Array"));
    map.insert(47, tr("Fast initialization on %1 failed.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                      "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(48, tr("Fast initialization on %1 auto paused.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk "
                      "name, for example Arch_Linux_Array"));
    map.insert(49, tr("Fast initialization on %1 auto resumed.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk "
                      "name, for example Arch_Linux_Array"));
    // The word "Full" is what tells these rows from the fast ones, and the translator comments are
    // identical in content. Both kinds need distinct translations, or the user could not tell 45
    // from 55.
    map.insert(50, tr("Full initialization on %1 started.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                      "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(51, tr("Full initialization on %1 restarted.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk "
                      "name, for example Arch_Linux_Array"));
    map.insert(52, tr("Full initialization on %1 paused.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                      "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(53, tr("Full initialization on %1 resumed.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                      "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(54, tr("Full initialization on %1 aborted.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                      "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(55, tr("Full initialization on %1 completed.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk "
                      "name, for example Arch_Linux_Array"));
    map.insert(56, tr("Full initialization on %1 is %2% done.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk "
                      "name, for example Arch_Linux_Array"));
    map.insert(57, tr("Full initialization on %1 failed.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                      "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(58, tr("Full initialization on %1 auto paused.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk "
                      "name, for example Arch_Linux_Array"));
    map.insert(59, tr("Full initialization on %1 auto resumed.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk "
                      "name, for example Arch_Linux_Array"));
    // Foreground initialization has its own block, so code that asks whether an array is being
    // initialized must consider the whole range 40 to 69 and not one block of ten.
    map.insert(60, tr("Foreground initialization on %1 started.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk "
                      "name, for example Arch_Linux_Array"));
    map.insert(61, tr("Foreground initialization on %1 restarted.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk "
                      "name, for example Arch_Linux_Array"));
    map.insert(62, tr("Foreground initialization on %1 paused.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk "
                      "name, for example Arch_Linux_Array"));
    map.insert(63, tr("Foreground initialization on %1 resumed.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk "
                      "name, for example Arch_Linux_Array"));
    map.insert(64, tr("Foreground initialization on %1 aborted.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk "
                      "name, for example Arch_Linux_Array"));
    map.insert(65, tr("Foreground initialization on %1 completed.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk "
                      "name, for example Arch_Linux_Array"));
    map.insert(66, tr("Foreground initialization on %1 is %2% done.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk "
                      "name, for example Arch_Linux_Array"));
    map.insert(67, tr("Foreground initialization on %1 failed.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk "
                      "name, for example Arch_Linux_Array"));
    map.insert(68, tr("Foreground initialization on %1 auto paused.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk "
                      "name, for example Arch_Linux_Array"));
    map.insert(69, tr("Foreground initialization on %1 auto resumed.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk "
                      "name, for example Arch_Linux_Array"));
    // %1 is the array being rebuilt, not the disk that is rebuilt, although the sentence starts
    // with "Rebuild disk". No placeholder in this block carries the disk number.
    map.insert(70, tr("Rebuild disk on %1 started.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                                                     "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(71,
               tr("Rebuild disk on %1 restarted.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                                                   "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(72, tr("Rebuild disk on %1 paused.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                                                    "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(73, tr("Rebuild disk on %1 resumed.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                                                     "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(74, tr("Rebuild disk on %1 aborted.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                                                     "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(75,
               tr("Rebuild disk on %1 completed.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                                                   "be replaced to virtual disk name, for example Arch_Linux_Array"));
    // Traced for code 76: tens digit 7 gives the rebuild, units digit 6 the progress step, so the
    // row needs a name and a number. Data and 15 yield "Rebuild disk on Data is 15% done.".
    map.insert(76,
               tr("Rebuild disk on %1 is %2% done.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                                                     "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(77, tr("Rebuild disk on %1 failed.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                                                    "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(78,
               tr("Rebuild disk on %1 auto paused.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                                                     "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(79, tr("Rebuild disk on %1 auto resumed.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                      "be replaced to virtual disk name, for example Arch_Linux_Array"));
    // The last activity block. It reports the course of an upgrade, while the outcome with the new
    // RAID type is worded by row 256 below.
    map.insert(80, tr("RAID upgrade on %1 started.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                                                     "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(81,
               tr("RAID upgrade on %1 restarted.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                                                   "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(82, tr("RAID upgrade on %1 paused.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                                                    "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(83, tr("RAID upgrade on %1 resumed.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                                                     "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(84, tr("RAID upgrade on %1 aborted.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                                                     "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(85,
               tr("RAID upgrade on %1 completed.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                                                   "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(86,
               tr("RAID upgrade on %1 is %2% done.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                                                     "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(87, tr("RAID upgrade on %1 failed.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                                                    "be replaced to virtual disk name, for example Arch_Linux_Array"));
    map.insert(88,
               tr("RAID upgrade on %1 auto paused.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                                                     "be replaced to virtual disk name, for example Arch_Linux_Array"));
    // 89 closes the grid. Row 90 is a single event and not the first step of a further activity,
    // so arithmetic on the digits must stop here.
    map.insert(89, tr("RAID upgrade on %1 auto resumed.",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will "
                      "be replaced to virtual disk name, for example Arch_Linux_Array"));
    // This needs three values: the name and two parts that appear one after the other, separated
    // by a space, behind "LBA". The translator comment mentions the first one only, so a
    // translator learns about %2 and %3 from the sentence itself.
    map.insert(90, tr("Consistency check found serious errors on %1 (inconsistent LBA %2 %3).",
                      "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced to virtual disk "
                      "name, for example Arch_Linux_Array"));
    // Here %2 is a text, the name of the destination RAID type, whereas in the progress rows it is
    // a number. The value for %2 therefore has to be chosen by event code; that a template
    // contains %2 does not tell which kind of value belongs there.
    map.insert(256, tr("%1 modified to %2.",
                       "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced with virtual disk "
                       "name. Placeholder %2 will be replaced with destination RAID type name"));
    // The adapter map words the same pair at greater length, "locked and cannot be accessed" and
    // "unlocked and ready to use". These are separate source texts, so they are translated
    // separately.
    map.insert(512, tr("%1 is locked.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be replaced "
                                        "to virtual disk name, for example Arch_Linux_Array"));
    map.insert(513, tr("%1 is unlocked.", "Quillet Bridge API: Virtual disk event type. Placeholder %1 will be "
                                          "replaced to virtual disk name, for example Arch_Linux_Array"));
    return map;
}

// Holds the events of physical disks. Unlike the virtual disk sentences, these contain the word
// "disk" themselves and expect a bare ID in %1: the value 3 gives "Disk 3 is offline.", while
// "Disk 3" would double the word. The codes have gaps, at 27 to 35, 39 to 53, 58 and 62 to 511,
// and a lookup there finds no row.
QMap<int, QString> RangeModel::HDEventDescriptionMap()
{
    QMap<int, QString> map;
    map.insert(0,
               tr("Disk %1 is offline.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    map.insert(1,
               tr("Disk %1 is online.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    // From 2 on the codes part from those of the virtual disk map: 2 is a missing disk here and a
    // created array there. Only the lowest two and the lock pair, 512 and 513, say the same in
    // both.
    map.insert(2,
               tr("Disk %1 is missing.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    map.insert(3,
               tr("Disk %1 timed out.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    map.insert(4,
               tr("Disk %1 read/write error.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    map.insert(5,
               tr("Disk %1 SMART started.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    map.insert(6,
               tr("Fixing disk %1 error.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    // Connected and not connected are events apart from online and offline in rows 0 and 1, and
    // from missing in row 2. Code that derives a disk state from these events has to keep the
    // three notions separate.
    map.insert(7,
               tr("Disk %1 is connected.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    map.insert(8,
               tr("Disk %1 is not connected.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    // 9 and 10 report that a disk gained or lost the role of spare. That a spare was actually put
    // to use is told by row 59, which also names the array.
    map.insert(9,
               tr("Disk %1 has been assigned as a spare drive.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    map.insert(10,
               tr("Disk %1 has been removed as a spare drive.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    map.insert(11,
               tr("SMART was over the threshold on disk %1.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    map.insert(12,
               tr("SMART polling failed on disk %1.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    // "80%" is fixed text: the percent sign is followed by a space and no digit, so it is not a
    // placeholder. The ID in %1 is the one value, and 5 gives "Bad block table on disk 5 is 80%
    // full.". A translation must not put a digit directly behind that sign.
    map.insert(13,
               tr("Bad block table on disk %1 is 80% full.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    map.insert(14,
               tr("Bad block table on disk %1 is full.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    map.insert(15,
               tr("Bad block reassigned on disk %1.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    map.insert(16,
               tr("The cache mode for disk %1 has been changed.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    // Codes 17 to 26 run through the same ten steps as an activity in the virtual disk map, in the
    // same order, but start at 17. The step is therefore the code minus 17 and not the units
    // digit: 24 minus 17 is 7, which is failed, whereas 24 in the virtual disk map is an aborted
    // consistency check.
    map.insert(17,
               tr("Disk check on disk %1 started.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    map.insert(18,
               tr("Disk check on disk %1 restarted.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    map.insert(19,
               tr("Disk check on disk %1 paused.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    map.insert(20,
               tr("Disk check on disk %1 resumed.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    map.insert(21,
               tr("Disk check on disk %1 aborted.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    map.insert(22,
               tr("Disk check on disk %1 completed.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    // Step 6 of the disk check and the one row of this run with a second value. Disk 3 at 40 reads
    // "Disk check on disk 3 is 40% done."; the sign after %2 is literal, so the number comes
    // without one.
    map.insert(23,
               tr("Disk check on disk %1 is %2% done.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    map.insert(24,
               tr("Disk check on disk %1 failed.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    // Steps 8 and 9, auto paused and auto resumed, end the run at 26. The next row is 36, so a
    // disk check step must not be computed beyond 26.
    map.insert(25,
               tr("Disk check on disk %1 auto paused.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    map.insert(26,
               tr("Disk check on disk %1 auto resumed.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    // The number of a placeholder decides which value it takes, not its place in the sentence: %2
    // stands first here, but %1 is still the disk ID. With 4, 28, 3, 11 and 0 the text is "Command
    // [0x28] on disk 4 failed. Sense key=0x3, ASC=0x11, ASCQ=0x0.". The sentence supplies each
    // "0x", so the values must be hexadecimal digits without a prefix.
    map.insert(36,
               tr("Command [0x%2] on disk %1 failed. Sense key=0x%3, ASC=0x%4, ASCQ=0x%5.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    // The count is %3, after the address. Detected, row 37, and fixed, row 38, take the same
    // values in the same order, so both can be filled alike.
    map.insert(37,
               tr("Bad sector detected on disk %1 at LBA 0x%2%08x, count=%3.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    map.insert(38,
               tr("Bad sector fixed on disk %1 at LBA 0x%2%08x, count=%3.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    // Changing to a free disk is an event of its own, beside losing the spare role in row 10.
    map.insert(54,
               tr("Disk %1 has been changed to a free disk.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    // 55 to 57 give a reason for the disk being offline, where row 0 gives none. Code that looks
    // for disks going offline has to consider these three codes as well as 0.
    map.insert(55,
               tr("Disk %1 is offline due to a plain disk on the AES enabled port.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    map.insert(56,
               tr("Disk %1 is offline due to a crypto disk on the AES disabled port.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    map.insert(57,
               tr("Disk %1 is offline due to a cipher mismatch between the disk and port.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    // The second value is the array and not a percentage or an address, as %2 is in the rows
    // around it. The translator comment explains %1 alone, so the word "array" in the sentence is
    // the translator's one hint.
    map.insert(59,
               tr("Spare disk %1 used by array %2.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    // 60 and 61 split the detected bad sector of row 37 by direction, read and write. All three
    // expect disk, address and count in the same order; counting such sectors by code means
    // looking at 37, 60 and 61.
    map.insert(60,
               tr("Bad sector detected while reading disk %1 at LBA 0x%2%08x, count=%3.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    map.insert(61,
               tr("Bad sector detected while writing to disk %1 at LBA 0x%2%08x, count=%3.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    // After the gap from 62 to 511 the lock pair uses the same numbers as in the adapter and
    // virtual disk maps. The object meant is clear from the class and from %1.
    map.insert(512,
               tr("Disk %1 is locked.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    map.insert(513,
               tr("Disk %1 is unlocked.",
                  "Quillet Bridge API: Physical disk event type. Placeholder %1 will be replaced to physical disk ID"));
    return map;
}

// Holds the events of writing and checking flash images. Most of these sentences are complete as
// they stand; rows 4 and 11 take one value each, and none names the adapter concerned, so whoever
// shows them has to add that context. Codes 12 to 14 have no row. Failures and successes are mixed
// without a numeric pattern, so severity cannot be derived from the code range.
QMap<int, QString> RangeModel::FlashEventDescriptionMap()
{
    QMap<int, QString> map;
    // 0 reports a corrupt image here and not success. In the result codes of
    // ErrorTypeDescriptionMap() 0 means "No error.", so the two number spaces must not be mixed.
    map.insert(0, tr("Downloaded flash image is corrupt.", "Quillet Bridge API: Flash event type"));
    map.insert(1, tr("Flash erase error.", "Quillet Bridge API: Flash event type"));
    map.insert(2, tr("Flash timeout during erase.", "Quillet Bridge API: Flash event type"));
    map.insert(3, tr("Flash error.", "Quillet Bridge API: Flash event type"));
    // %1 names the image being written. This row tells of work in progress, while 5 reports the
    // end.
    map.insert(4, tr("Flashing image: %1.", "Quillet Bridge API: Flash event type"));
    map.insert(5, tr("Flash of new firmware image(s) complete.", "Quillet Bridge API: Flash event type"));
    // Erasing and programming each have an error row and a timeout row: 1 and 2 for erasing, 6 and
    // 7 for programming. Row 3 is the general error that names no phase.
    map.insert(6, tr("Flash programming error.", "Quillet Bridge API: Flash event type"));
    map.insert(7, tr("Flash timeout during programming.", "Quillet Bridge API: Flash event type"));
    map.insert(8, tr("Flash chip type unknown.", "Quillet Bridge API: Flash event type"));
    map.insert(9, tr("Flash command set unknown.", "Quillet Bridge API: Flash event type"));
    map.insert(10, tr("Flash verify failure.", "Quillet Bridge API: Flash event type"));
    // The unit is fixed in the sentence, so the value has to be a number of seconds. The rate rows
    // of MiscEventDescriptionMap() use a percentage instead, and the two must not be filled by the
    // same rule.
    map.insert(11, tr("Flash rate changed to %1 seconds.", "Quillet Bridge API: Flash event type"));
    map.insert(15, tr("Normal flash write operation failed.", "Quillet Bridge API: Flash event type"));
    map.insert(16, tr("Normal flash read operation failed.", "Quillet Bridge API: Flash event type"));
    // Update and backup share a pattern: 17 and 18 are their successes, 19 and 20 their failures.
    // The result of an operation and its counterpart are two codes apart, so a failed backup is 18
    // plus 2, which is 20.
    map.insert(17, tr("Update image succeeded.", "Quillet Bridge API: Flash event type"));
    map.insert(18, tr("Backup image succeeded.", "Quillet Bridge API: Flash event type"));
    map.insert(19, tr("Update image failed.", "Quillet Bridge API: Flash event type"));
    map.insert(20, tr("Backup image failed.", "Quillet Bridge API: Flash event type"));
    map.insert(21, tr("Invalid image generation.", "Quillet Bridge API: Flash event type"));
    map.insert(22, tr("Invalid dual image generation.", "Quillet Bridge API: Flash event type"));
    // The data and the header of an image are reported separately: 23 is a bad header, 24 bad data
    // and 25 both at once.
    map.insert(23, tr("Corrupt image header (invalid signature).", "Quillet Bridge API: Flash event type"));
    map.insert(24, tr("Invalid flash image data.", "Quillet Bridge API: Flash event type"));
    map.insert(25, tr("Invalid data and header image.", "Quillet Bridge API: Flash event type"));
    return map;
}

// Collects the events that fit no single device class. %1 changes its meaning from row to row: it
// is a rate, an error text, a time, a device, an array, a disk or a RAID mode, so the values must
// be chosen by code. From 128 on the rows are groups of five steps, always in the order request,
// acknowledged, canceled, timed out and finished, and the step is the code minus the first code of
// its group.
QMap<int, QString> RangeModel::MiscEventDescriptionMap()
{
    // The modify-request groups of the two-bay models share their source texts and differ only
    // by comment, so each model's wording can be translated on its own. 21 and 26 have no text.
    QMap<int, QString> map;
    map.insert(0, tr("Configuration cleared.", "Quillet Bridge API: Miscellaneous event type"));
    // The sign behind %1 is literal, since a full stop follows it and not a digit. The value 30
    // gives "Background activity rate changed to 30%.", so the value itself must not carry a sign.
    // Rows 22 to 25 and 27 are built the same way for single activities.
    map.insert(1, tr("Background activity rate changed to %1%.", "Quillet Bridge API: Miscellaneous event type"));
    map.insert(2, tr("Fatal firmware error: %1.", "Quillet Bridge API: Miscellaneous event type"));
    map.insert(3, tr("Factory defaults restored.", "Quillet Bridge API: Miscellaneous event type"));
    map.insert(4, tr("Hibernation command received from host.", "Quillet Bridge API: Miscellaneous event type"));
    // "%x" has a letter behind the percent sign, so QString::arg() does not take it for a
    // placeholder. The one numbered marker in this row and the next is %1, in the parentheses, and
    // so each needs exactly one value.
    map.insert(5, tr("Multi-bit ECC error: ECAR=%x ELOG=%x, (%1).", "Quillet Bridge API: Miscellaneous event type"));
    map.insert(6, tr("Single-bit ECC error: ECAR=%x ELOG=%x, (%1).", "Quillet Bridge API: Miscellaneous event type"));
    map.insert(7, tr("Shutdown command received from the host.", "Quillet Bridge API: Miscellaneous event type"));
    // Two values are expected, the time and the seconds since power on, and the sentence supplies
    // the unit of the second. With 12:00 and 90 it reads "Time established as 12:00; (90 seconds
    // since power on).".
    map.insert(
        8, tr("Time established as %1; (%2 seconds since power on).", "Quillet Bridge API: Miscellaneous event type"));
    map.insert(9, tr("User entered firmware debugger.", "Quillet Bridge API: Miscellaneous event type"));
    // The finished event has the lower code here, 10 for complete and 11 for started. Elsewhere a
    // start comes before its end, so these two are easily swapped when codes are compared by size.
    map.insert(10, tr("Format complete on %1.", "Quillet Bridge API: Miscellaneous event type"));
    map.insert(11, tr("Format started on %1.", "Quillet Bridge API: Miscellaneous event type"));
    // Both %1 and %2 are filled, and the last percent sign is literal: Disk 2 and 60 give
    // "Reassign write operation on Disk 2 is 60%.".
    map.insert(12, tr("Reassign write operation on %1 is %2%.", "Quillet Bridge API: Miscellaneous event type"));
    map.insert(13, tr("Unexpected sense: %1, CDB%2, Sense: %3.", "Quillet Bridge API: Miscellaneous event type"));
    // %1 is the replacement, and %2 and %3 locate its place by array and row. In most other rows
    // that mention an array %1 is the array, so the order of values needs care here.
    map.insert(14, tr("Replaced missing as %1 on array %2 row %3.", "Quillet Bridge API: Miscellaneous event type"));
    map.insert(15, tr("%1 is not a compatible device.", "Quillet Bridge API: Miscellaneous event type"));
    // 16 to 19 describe what was found missing at boot: a disk of an array in 16, disks whose
    // absence takes the array offline in 17, the whole array in 18 and the previous configuration
    // in 19. In the first three %1 is the array; the last has no placeholder.
    map.insert(16,
               tr("Disk missing from array %1 configuration on boot.", "Quillet Bridge API: Miscellaneous event type"));
    map.insert(17, tr("Array %1 will go offline at boot due to missing disk(s).",
                      "Quillet Bridge API: Miscellaneous event type"));
    map.insert(18, tr("Array %1 missing at boot.", "Quillet Bridge API: Miscellaneous event type"));
    map.insert(19,
               tr("The previous configuration is missing at boot.", "Quillet Bridge API: Miscellaneous event type"));
    // %1 is a disk here, directly after rows in which it is an array. The word in front of the
    // marker tells which kind of value the row expects.
    map.insert(20,
               tr("Disk %1 is too small to be used for auto rebuild.", "Quillet Bridge API: Miscellaneous event type"));
    // Each activity rate has its own code and sentence, next to the general background rate of row
    // 1. The run is not continuous: after 25 comes 27, so a rate event cannot be recognized by a
    // simple range check without allowing for 26.
    map.insert(22, tr("Synchronize rate changed to %1%.", "Quillet Bridge API: Miscellaneous event type"));
    map.insert(23, tr("Initialization rate changed to %1%.", "Quillet Bridge API: Miscellaneous event type"));
    map.insert(24, tr("Rebuild rate changed to %1%.", "Quillet Bridge API: Miscellaneous event type"));
    map.insert(25, tr("Upgrade rate changed to %1%.", "Quillet Bridge API: Miscellaneous event type"));
    map.insert(27, tr("Disk check rate changed to %1%.", "Quillet Bridge API: Miscellaneous event type"));
    // This row names no adapter, although it speaks of one. The alarm rows of the adapter map, 2
    // and 3, do carry the name.
    map.insert(28, tr("Adapter alarm set to mute.", "Quillet Bridge API: Miscellaneous event type"));
    // Creating takes 128 to 132 and deleting 133 to 137, with the same five steps. 131 is 128 plus
    // 3, so the request to create timed out, and the same step for deleting is five codes higher,
    // at 136. %1 follows the word "RAID" in the sentence, so the value should be the mode without
    // that word: 1 gives "RAID 1".
    map.insert(128, tr("Request to create RAID %1 (power button).", "Alder Bridge API: Miscellaneous event type"));
    map.insert(129, tr("Request to create RAID %1 acknowledged (power button).",
                       "Alder Bridge API: Miscellaneous event type"));
    map.insert(130,
               tr("Request to create RAID %1 canceled (power button).", "Alder Bridge API: Miscellaneous event type"));
    map.insert(131,
               tr("Request to create RAID %1 timed out (power button).", "Alder Bridge API: Miscellaneous event type"));
    map.insert(132,
               tr("Request to create RAID %1 finished (power button).", "Alder Bridge API: Miscellaneous event type"));
    // Canceled, timed out and finished are three separate ends of a request. Code that waits for
    // one to be over has to accept all three, here 135, 136 and 137.
    map.insert(133, tr("Request to delete RAID %1 (power button).", "Alder Bridge API: Miscellaneous event type"));
    map.insert(134, tr("Request to delete RAID %1 acknowledged (power button).",
                       "Alder Bridge API: Miscellaneous event type"));
    map.insert(135,
               tr("Request to delete RAID %1 canceled (power button).", "Alder Bridge API: Miscellaneous event type"));
    map.insert(136,
               tr("Request to delete RAID %1 timed out (power button).", "Alder Bridge API: Miscellaneous event type"));
    map.insert(137,
               tr("Request to delete RAID %1 finished (power button).", "Alder Bridge API: Miscellaneous event type"));
    // Five groups of five follow: they start at 256, 261, 512, 517 and 522. None has a
    // placeholder, so these sentences are shown as they are. The step is the code minus the start
    // of the group: 259 minus 256 is 3, timed out.
    map.insert(256,
               tr("Request to modify configuration (power button).", "Alder Bridge API: Miscellaneous event type"));
    map.insert(257, tr("Request to modify configuration is acknowledged (power button).",
                       "Alder Bridge API: Miscellaneous event type"));
    map.insert(258, tr("Request to modify configuration is canceled (power button).",
                       "Alder Bridge API: Miscellaneous event type"));
    map.insert(259, tr("Request to modify configuration is timed out (power button).",
                       "Alder Bridge API: Miscellaneous event type"));
    map.insert(260, tr("Request to modify configuration is finished (power button).",
                       "Alder Bridge API: Miscellaneous event type"));
    // This group and the one at 517 lack "(power button)", which the groups at 256, 512 and 522
    // have. The two wordings are different source texts, and the ending is what tells the user how
    // the request was made.
    map.insert(261, tr("Request to modify configuration.", "Hazel Bridge API: Miscellaneous event type"));
    map.insert(262,
               tr("Request to modify configuration is acknowledged.", "Hazel Bridge API: Miscellaneous event type"));
    map.insert(263, tr("Request to modify configuration is canceled.", "Hazel Bridge API: Miscellaneous event type"));
    map.insert(264, tr("Request to modify configuration is timed out.", "Hazel Bridge API: Miscellaneous event type"));
    map.insert(265, tr("Request to modify configuration is finished.", "Hazel Bridge API: Miscellaneous event type"));
    // The comment in the second argument is what keeps this row apart from 256 and 522, whose
    // English text is the same. A row copied with its old comment would share the translation of
    // the group it was copied from.
    map.insert(512,
               tr("Request to modify configuration (power button).", "Birch Bridge API: Miscellaneous event type"));
    map.insert(513, tr("Request to modify configuration is acknowledged (power button).",
                       "Birch Bridge API: Miscellaneous event type"));
    map.insert(514, tr("Request to modify configuration is canceled (power button).",
                       "Birch Bridge API: Miscellaneous event type"));
    map.insert(515, tr("Request to modify configuration is timed out (power button).",
                       "Birch Bridge API: Miscellaneous event type"));
    map.insert(516, tr("Request to modify configuration is finished (power button).",
                       "Birch Bridge API: Miscellaneous event type"));
    // The numbers go on without a gap from the group before, 516 to 517, so the border between the
    // groups is visible in the comment and in the missing "(power button)" alone.
    map.insert(517, tr("Request to modify configuration.", "Juniper Bridge API: Miscellaneous event type"));
    map.insert(518,
               tr("Request to modify configuration is acknowledged.", "Juniper Bridge API: Miscellaneous event type"));
    map.insert(519, tr("Request to modify configuration is canceled.", "Juniper Bridge API: Miscellaneous event type"));
    map.insert(520,
               tr("Request to modify configuration is timed out.", "Juniper Bridge API: Miscellaneous event type"));
    map.insert(521, tr("Request to modify configuration is finished.", "Juniper Bridge API: Miscellaneous event type"));
    // The last group, 522 to 526. Its steps again follow the common order, for example 525 minus
    // 522 is 3, timed out, and 526 is finished.
    map.insert(522,
               tr("Request to modify configuration (power button).", "Cedar Bridge API: Miscellaneous event type"));
    map.insert(523, tr("Request to modify configuration is acknowledged (power button).",
                       "Cedar Bridge API: Miscellaneous event type"));
    map.insert(524, tr("Request to modify configuration is canceled (power button).",
                       "Cedar Bridge API: Miscellaneous event type"));
    map.insert(525, tr("Request to modify configuration is timed out (power button).",
                       "Cedar Bridge API: Miscellaneous event type"));
    map.insert(526, tr("Request to modify configuration is finished (power button).",
                       "Cedar Bridge API: Miscellaneous event type"));
    return map;
}

// Holds the events of the enclosure around the disks: temperature, fans, power supplies,
// identification, casing and power state. %1 is the adapter name at the start of each sentence.
// Rows 3 to 7 also have %2, which tells the fans and power supplies apart, and the translator
// comments do not explain it. The codes run from 0 to 15 without a gap.
QMap<int, QString> RangeModel::OEMEventDescriptionMap()
{
    QMap<int, QString> map;
    // Code 0 is the good outcome of a temperature check, and 1 and 2 rise in severity from high to
    // critical. Row 2 is the one that asks the user to act at once.
    map.insert(0,
               tr("%1 temperature check pass.", "Quillet Bridge API: OEM event type. Placeholder %1 will be replaced "
                                                "to adapter name, for example Kelvor Dodvane Thunderbolt 3"));
    map.insert(1, tr("%1 high temperature.", "Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to "
                                             "adapter name, for example Kelvor Dodvane Thunderbolt 3"));
    map.insert(2, tr("%1 critical temperature. Immediate action required.",
                     "Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for example "
                     "Kelvor Dodvane Thunderbolt 3"));
    // For a fan, 3 is a passed check, 4 a defective fan and 5 a missing one. A name of Dock and
    // the value 2 turn row 4 into "Dock defective fan 2 found.".
    map.insert(3, tr("%1 fan %2 check pass.", "Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to "
                                              "adapter name, for example Kelvor Dodvane Thunderbolt 3"));
    map.insert(4,
               tr("%1 defective fan %2 found.", "Quillet Bridge API: OEM event type. Placeholder %1 will be replaced "
                                                "to adapter name, for example Kelvor Dodvane Thunderbolt 3"));
    map.insert(5, tr("%1 missing fan %2 found.", "Quillet Bridge API: OEM event type. Placeholder %1 will be replaced "
                                                 "to adapter name, for example Kelvor Dodvane Thunderbolt 3"));
    // The order is the reverse of that for fans and temperature: the power supply alert, 6, comes
    // before the ready message, 7. A lower code does not mean a better state here.
    map.insert(6, tr("%1 power supply %2 alert.", "Quillet Bridge API: OEM event type. Placeholder %1 will be replaced "
                                                  "to adapter name, for example Kelvor Dodvane Thunderbolt 3"));
    map.insert(7,
               tr("%1 power supply %2 is ready.", "Quillet Bridge API: OEM event type. Placeholder %1 will be replaced "
                                                  "to adapter name, for example Kelvor Dodvane Thunderbolt 3"));
    map.insert(8, tr("%1 mute selected.", "Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to "
                                          "adapter name, for example Kelvor Dodvane Thunderbolt 3"));
    // 9 reports that identification was selected, while 10 and 11 report that it is on or off.
    // Code that tracks whether it is active should use 10 and 11.
    map.insert(9,
               tr("%1 identification selected.", "Quillet Bridge API: OEM event type. Placeholder %1 will be replaced "
                                                 "to adapter name, for example Kelvor Dodvane Thunderbolt 3"));
    map.insert(10, tr("%1 identification is on.", "Quillet Bridge API: OEM event type. Placeholder %1 will be replaced "
                                                  "to adapter name, for example Kelvor Dodvane Thunderbolt 3"));
    map.insert(11,
               tr("%1 identification is off.", "Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to "
                                               "adapter name, for example Kelvor Dodvane Thunderbolt 3"));
    map.insert(12, tr("%1 casing is open.", "Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to "
                                            "adapter name, for example Kelvor Dodvane Thunderbolt 3"));
    map.insert(13, tr("%1 casing is closed.", "Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to "
                                              "adapter name, for example Kelvor Dodvane Thunderbolt 3"));
    map.insert(14, tr("%1 experiencing low power status.",
                      "Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter name, for "
                      "example Kelvor Dodvane Thunderbolt 3"));
    map.insert(15, tr("%1 is idle.", "Quillet Bridge API: OEM event type. Placeholder %1 will be replaced to adapter "
                                     "name, for example Kelvor Dodvane Thunderbolt 3"));
    return map;
}

// Holds the two connection events of an adapter, with its name in %1. The numbers 0 and 1 are also
// used by the other event maps, so these rows are reached safely only through the class. Note the
// polarity: 0 is connected and 1 disconnected.
QMap<int, QString> RangeModel::InternalBridgeEventDescriptionMap()
{
    QMap<int, QString> map;
    map.insert(0, tr("%1 has been connected.", "Quillet Bridge API: Internal event type. Placeholder %1 will be "
                                               "replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3"));
    map.insert(1,
               tr("%1 has been disconnected.", "Quillet Bridge API: Internal event type. Placeholder %1 will be "
                                               "replaced to adapter name, for example Kelvor Dodvane Thunderbolt 3"));
    return map;
}

// Selects the map for an event class and hands it back by value. The chosen map is built
// completely on each call, which for virtual disks means 82 translated rows to look up one code,
// so a caller with many events of one class does better to keep the result while it works. Codes
// are not checked here: an unknown code shows up later as a missing key in the returned map.
QMap<int, QString> RangeModel::EventDescriptionMap(EnumTypes::EvtClassType type)
{
    // The force-update class (129) has no texts: those events are never shown.
    switch (type) {
    // Each case returns at once, so no break is needed and one class cannot run into the next. The
    // map functions take no arguments, which means the class alone decides the result.
    case EnumTypes::EvtClassType::EvtClass_ADAPTER:
        return AdapterEventDescriptionMap();
    case EnumTypes::EvtClassType::EvtClass_VD:
        return VDEventDescriptionMap();
    case EnumTypes::EvtClassType::EvtClass_HD:
        return HDEventDescriptionMap();
    case EnumTypes::EvtClassType::EvtClass_FLASH:
        return FlashEventDescriptionMap();
    // Picking the right class matters most for this map, because its 512 and 513 are configuration
    // requests and not the lock events they are for adapters and disks.
    case EnumTypes::EvtClassType::EvtClass_MISC:
        return MiscEventDescriptionMap();
    case EnumTypes::EvtClassType::EvtClass_OEM:
        return OEMEventDescriptionMap();
    case EnumTypes::EvtClassType::EvtClass_INTERNAL_BRIDGE:
        return InternalBridgeEventDescriptionMap();
    // Every other value of the enumeration ends here with an empty map, so callers must cope with
    // finding no text. Because of this branch, a class added without a case of its own compiles
    // and gives no sentences at run time; a new map has to be connected above by hand.
    default:
        return {};
    }
}

} // namespace Models
