/*
 * Turns fixed-format SCSI sense data into one readable line: the sense key's name followed by the
 * text for the additional code pair. The text grows piece by piece in a buffer of kSenseTextSize
 * bytes, and whatever does not fit is cut off.
 */
#include "SenseString.h"

#include <cstdio>
#include <cstring>

namespace {

// Appends at most what fits, always leaving the text terminated.
void append(char* text, const char* part)
{
    const size_t used = std::strlen(text);
    if (used + 1 >= kSenseTextSize)
        return;
    std::strncat(text, part, kSenseTextSize - 1 - used);
}

}  // namespace

const char* QL_SenseKeyText(uint8_t key)
{
    static const char* const kNames[16] = {
        "No Sense",        "Recovered Error", "Not Ready",       "Medium Error",
        "Hardware Error",  "Illegal Request", "Unit Attention",  "Data Protect",
        "Blank Check",     "Vendor-Specific", "Copy Aborted",    "Aborted Command",
        "Equal (now obsolete)", "Volume Overflow", "Miscompare", "Unknown Sense Code",
    };
    // The mask keeps the index within the 16 names, whatever the upper bits hold.
    return kNames[key & 0x0F];
}

// `text` must hold kSenseTextSize bytes and `sense` at least 14. Null sense gives an empty text.
void QL_ComposeSenseString(const uint8_t* sense, uint8_t withCodes, char* text)
{
    if (!text)
        return;
    text[0] = '\0';
    if (!sense)
        return;
    const uint8_t key = sense[2] & 0x0F;
    const uint8_t asc = sense[12];
    const uint8_t ascq = sense[13];
    char part[kSenseTextSize];
    if (withCodes) {
        std::snprintf(part, sizeof(part), "Key: 0x%02x, ASC: 0x%02x, ASCQ: 0x%02x\n", key, asc, ascq);
        append(text, part);
    }
    append(text, "Sense data indicates: ");
    append(text, QL_SenseKeyText(key));
    append(text, ", ");
    if (asc == 0 && ascq == 0) {
        append(text, "No additional sense information");
        return;
    }
    // The table comes before the general texts below. With key 4, code 0x40, qualifier 0x80 and no
    // table entry, the line ends "Hardware Error, Diagnostic failure on component $80".
    if (const char* additional = QL_AdditionalSenseText(asc, ascq)) {
        append(text, additional);
        return;
    }
    // Two codes take any qualifier and print it.
    if (asc == 0x40) {
        std::snprintf(part, sizeof(part), "Diagnostic failure on component $%02x", ascq);
        append(text, part);
    } else if (asc == 0x4D) {
        std::snprintf(part, sizeof(part), "Tagged overlapped commands, queue tag = $%02x", ascq);
        append(text, part);
    }
}

void PrintSenseString(const uint8_t* sense, uint8_t withCodes)
{
    char text[kSenseTextSize];
    QL_ComposeSenseString(sense, withCodes, text);
}
