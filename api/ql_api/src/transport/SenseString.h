#pragma once
// One-line English descriptions of SCSI sense data, for diagnostics of failed commands.

#include <cstddef>
#include <cstdint>

constexpr size_t kSenseTextSize = 256;

/** Composes the description of 18 bytes of fixed-format sense data into `text` (256 bytes):
 *  with `withCodes` the raw key, ASC and ASCQ head it, then "Sense data indicates: ", the
 *  sense-key name, ", " and the additional-sense text. */
void QL_ComposeSenseString(const uint8_t* sense, uint8_t withCodes, char* text);
/** Composes the description of a failed command's sense data; the text is for diagnostics
 *  only and kept nowhere. */
void PrintSenseString(const uint8_t* sense, uint8_t withCodes);

/** The sense-key name (key 0-15). */
const char* QL_SenseKeyText(uint8_t key);
/** The additional-sense text of an ASC/ASCQ pair from the standard table; nullptr when the
 *  pair is not in it. */
const char* QL_AdditionalSenseText(uint8_t asc, uint8_t ascq);
