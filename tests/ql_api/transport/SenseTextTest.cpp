/*
 * Checks the text made from SCSI sense data, by exact sentences for chosen codes and by a sweep
 * over all pairs of additional sense code and qualifier. Both go through compose, which builds
 * fixed-format sense bytes and hands them to the library with a buffer of exactly the promised
 * size.
 */
#include "SenseString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

std::string compose(uint8_t keyByte, uint8_t asc, uint8_t ascq, uint8_t withCodes = 0)
{
    // In fixed-format sense data the key lies in byte 2 and the additional code and qualifier in
    // bytes 12 and 13.
    uint8_t sense[18] = {0x70};
    sense[2] = keyByte;
    sense[12] = asc;
    sense[13] = ascq;
    char text[kSenseTextSize];
    // Filled with junk so that a text without its closing zero would show up in the comparison.
    std::memset(text, 'x', sizeof(text));
    QL_ComposeSenseString(sense, withCodes, text);
    return text;
}

}  // namespace

TEST(SenseTextTest, DescribesKeyAndAdditionalSense)
{
    struct Case {
        uint8_t key;
        uint8_t asc;
        uint8_t ascq;
        uint8_t withCodes;
        const char* text;
    };
    // An exact pair goes before a range: 0x40 0x00 has its own text, while 0x40 0x81 falls into
    // the range and shows its qualifier as $81. Only the low four bits of the key byte count, so
    // 0xF5 reads as key 5.
    const Case cases[] = {
        {0x05, 0x24, 0x00, 0, "Sense data indicates: Illegal Request, Invalid field in CDB"},
        {0x0F, 0x00, 0x00, 0, "Sense data indicates: Unknown Sense Code, No additional sense information"},
        {0x0C, 0x00, 0x00, 0, "Sense data indicates: Equal (now obsolete), No additional sense information"},
        {0x02, 0x04, 0x03, 0, "Sense data indicates: Not Ready, Logical unit not ready, manual intervention required"},
        {0x02, 0x04, 0x00, 0, "Sense data indicates: Not Ready, Logical unit not ready, cause not reportable"},
        {0x04, 0x40, 0x81, 0, "Sense data indicates: Hardware Error, Diagnostic failure on component $81"},
        {0x04, 0x40, 0x00, 0, "Sense data indicates: Hardware Error, RAM failure (should use 40 nn)"},
        {0x0B, 0x4D, 0x1F, 0, "Sense data indicates: Aborted Command, Tagged overlapped commands, queue tag = $1f"},
        {0x03, 0xB9, 0x00, 0, "Sense data indicates: Medium Error, Play operation aborted"},
        {0x03, 0xBF, 0x00, 0, "Sense data indicates: Medium Error, Loss of streaming"},
        {0x09, 0x80, 0x39, 0, "Sense data indicates: Vendor-Specific, "},  // unknown pair: nothing after the key
        {0xF5, 0x20, 0x00, 0, "Sense data indicates: Illegal Request, Invalid command operation code"},  // flag bits
        {0x06, 0x29, 0x00, 1,
         "Key: 0x06, ASC: 0x29, ASCQ: 0x00\nSense data indicates: Unit Attention, Power on, reset, or bus device reset "
         "occurred"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(compose(c.key, c.asc, c.ascq, c.withCodes), c.text);
}

TEST(SenseTextTest, EveryDescriptionFitsItsBuffer)
{
    std::set<std::string> keys;
    for (unsigned key = 0; key < 16; ++key)
        keys.insert(QL_SenseKeyText(static_cast<uint8_t>(key)));
    // A set drops duplicates, so 16 entries mean that no two keys share a text.
    EXPECT_EQ(keys.size(), 16u);
    size_t known = 0;
    for (unsigned asc = 0; asc < 256; ++asc) {
        for (unsigned ascq = 0; ascq < 256; ++ascq) {
            known += QL_AdditionalSenseText(static_cast<uint8_t>(asc), static_cast<uint8_t>(ascq)) != nullptr;
            // Key 0x0C has the longest key text in the table above, and the line of codes is
            // switched on to lengthen the result further.
            const std::string text = compose(0x0C, static_cast<uint8_t>(asc), static_cast<uint8_t>(ascq), 1);
            // Strictly smaller, because the closing zero needs a byte too.
            ASSERT_LT(text.size(), kSenseTextSize);
        }
    }
    EXPECT_GT(known, 383u);
    PrintSenseString(nullptr, 1);  // nothing to describe, nothing happens
}
