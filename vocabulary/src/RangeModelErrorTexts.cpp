// Display texts of the controller result codes, in the user's words: array, disk, device,
// upgrade, disk check. Codes without a key (160, 164, 187, ...) have no row.

#include <vocabulary/RangeModel.h>

namespace Models {

// Builds a lookup table from numeric controller results to the sentences shown to the user. Each
// call fills a fresh map and returns it by value, so callers share nothing and may change their
// copy. The sentences pass through tr() while the map is being filled, so they are in the language
// active at that moment, and a map kept across a language switch has to be built again. A code
// without a row is simply absent from the map, and QMap::value() then gives an empty string unless
// the caller passes a default of its own.
QMap<int, QString> RangeModel::ErrorTypeDescriptionMap()
{
    // The order of the inserts has no effect, because QMap keeps its keys sorted. insert()
    // replaces the value of a key that is already there, so a code entered twice would silently
    // keep the later text.
    QMap<int, QString> map;
    // Success has a row too, so finding a text for a code does not mean that something went wrong;
    // that has to be decided from the code. The second argument of tr() is a comment for
    // translators and part of the lookup, so changing it or the English sentence loses the match
    // with existing translations.
    map.insert(0, tr("No error.", "Quillet Bridge API: Error type enum description"));
    map.insert(1, tr("Failed.", "Quillet Bridge API: Error type enum description"));
    map.insert(4, tr("Resource not available.", "Quillet Bridge API: Error type enum description"));
    map.insert(5, tr("Data out of range.", "Quillet Bridge API: Error type enum description"));
    map.insert(6, tr("Invalid request.", "Quillet Bridge API: Error type enum description"));
    // Rows 8 to 14 name the argument that was refused, while 7 covers a parameter in general. A
    // refused ID is worded apart from a missing object: 9 is an invalid disk ID but 55 a disk that
    // does not exist, and 8 and 59 differ in the same way for arrays.
    map.insert(7, tr("Invalid request parameter.", "Quillet Bridge API: Error type enum description"));
    map.insert(8, tr("Invalid array ID.", "Quillet Bridge API: Error type enum description"));
    map.insert(9, tr("Invalid disk ID.", "Quillet Bridge API: Error type enum description"));
    map.insert(10, tr("Invalid expander ID.", "Quillet Bridge API: Error type enum description"));
    map.insert(11, tr("Invalid port multiplexer ID.", "Quillet Bridge API: Error type enum description"));
    map.insert(12, tr("Invalid block disk ID.", "Quillet Bridge API: Error type enum description"));
    map.insert(13, tr("Invalid device ID.", "Quillet Bridge API: Error type enum description"));
    map.insert(14, tr("Invalid RAID mode.", "Quillet Bridge API: Error type enum description"));
    map.insert(19, tr("Not supported.", "Quillet Bridge API: Error type enum description"));
    map.insert(31, tr("Failed to pass the command because the target is busy.",
                      "Quillet Bridge API: Error type enum description"));
    // Some rows from here on, such as 51, 54 and 60, state a condition and do not sound like
    // errors. Code that wants to mark a result as a failure must go by the number, not by the
    // wording.
    map.insert(51,
               tr("The disk is part of the array and functional.", "Quillet Bridge API: Error type enum description"));
    map.insert(52,
               tr("Target size cannot be less than the source.", "Quillet Bridge API: Error type enum description"));
    map.insert(53, tr("The disk is not a spare drive.", "Quillet Bridge API: Error type enum description"));
    map.insert(54, tr("The disk is a spare drive.", "Quillet Bridge API: Error type enum description"));
    map.insert(55, tr("The requested disk does not exist.", "Quillet Bridge API: Error type enum description"));
    map.insert(56, tr("The disk has already been assigned.", "Quillet Bridge API: Error type enum description"));
    map.insert(57, tr("The number of disks does not meet the requirements for the specified RAID level.",
                      "Quillet Bridge API: Error type enum description"));
    map.insert(58,
               tr("The array is not ready to receive requests.", "Quillet Bridge API: Error type enum description"));
    map.insert(59, tr("The array does not exist.", "Quillet Bridge API: Error type enum description"));
    map.insert(60, tr("The array is ready.", "Quillet Bridge API: Error type enum description"));
    // 61, 63 and 82 say almost the same thing under separate codes. Each needs its row, since
    // dropping one as a duplicate would leave that code without a text.
    map.insert(61, tr("The array is currently having BGA.", "Quillet Bridge API: Error type enum description"));
    map.insert(62, tr("The array has not had a BGA.", "Quillet Bridge API: Error type enum description"));
    map.insert(63, tr("BGA is running.", "Quillet Bridge API: Error type enum description"));
    map.insert(64, tr("Internal error. Array ID unavailable.", "Quillet Bridge API: Error type enum description"));
    map.insert(
        65, tr("Cannot create an array with an ATAPI hard drive.", "Quillet Bridge API: Error type enum description"));
    map.insert(66, tr("Invalid RAID 6 parity disk count.", "Quillet Bridge API: Error type enum description"));
    map.insert(67, tr("Invalid block size.", "Quillet Bridge API: Error type enum description"));
    map.insert(68, tr("An upgrade is not required.", "Quillet Bridge API: Error type enum description"));
    map.insert(69, tr("Stripe block size mismatch.", "Quillet Bridge API: Error type enum description"));
    map.insert(70, tr("An upgrade is not supported.", "Quillet Bridge API: Error type enum description"));
    map.insert(71, tr("The array is not fully initialized.", "Quillet Bridge API: Error type enum description"));
    map.insert(72, tr("Invalid array name.", "Quillet Bridge API: Error type enum description"));
    map.insert(73, tr("The disks are not the same type.", "Quillet Bridge API: Error type enum description"));
    map.insert(74, tr("The disks are not the same block size.", "Quillet Bridge API: Error type enum description"));
    map.insert(81, tr("Another array is upgrading. You can upgrade one array at a time.",
                      "Quillet Bridge API: Error type enum description"));
    map.insert(82, tr("The array is performing a BGA.", "Quillet Bridge API: Error type enum description"));
    map.insert(88, tr("Unable to perform more than one disk check at a time.",
                      "Quillet Bridge API: Error type enum description"));
    map.insert(151, tr("The device and product IDs do not match.", "Quillet Bridge API: Error type enum description"));
    map.insert(152, tr("Invalid disk count.", "Quillet Bridge API: Error type enum description"));
    map.insert(153, tr("Invalid BGA.", "Quillet Bridge API: Error type enum description"));
    map.insert(154,
               tr("The selected disks are part of another device.", "Quillet Bridge API: Error type enum description"));
    map.insert(155, tr("Invalid flash type.", "Quillet Bridge API: Error type enum description"));
    map.insert(156, tr("Invalid flash action.", "Quillet Bridge API: Error type enum description"));
    map.insert(158, tr("The array has an operating system that is running.",
                       "Quillet Bridge API: Error type enum description"));
    map.insert(159, tr("The disk has an operating system that is running.",
                       "Quillet Bridge API: Error type enum description"));
    map.insert(181, tr("The device is busy.", "Quillet Bridge API: Error type enum description"));
    map.insert(185, tr("Invalid flash descriptor data.", "Quillet Bridge API: Error type enum description"));
    // Adjacent literals are joined into one string, so the space after "before" is needed to keep
    // the words apart. 88 also concerns simultaneous disk checks, but without the advice to wait.
    map.insert(188, tr("Unable to perform multiple disk checks. Wait for the current disk check to finish before "
                       "running another disk check.",
                       "Quillet Bridge API: Error type enum description"));
    map.insert(189, tr("The spare disk is in use.", "Quillet Bridge API: Error type enum description"));
    return map;
}

} // namespace Models
