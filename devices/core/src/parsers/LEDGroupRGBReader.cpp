/*
 * Reads the byte fields and colour table of one LED group, and optionally logs the values and
 * errors. The byte fields go straight into args, while the tables are built in local copies and
 * assigned only after the last RGBI entry has passed. A failure in the table therefore leaves the
 * old tables in place but the new byte fields already written.
 */
#include "parsers/LEDGroupRGBReader.h"

#include "devices/core/Logging.h"
#include "parsers/XMLFieldReader.h"

#include <tinyxml2.h>

#include <cstdio>

namespace Kelvor {
namespace LEDGroupRGBReader {

namespace {

constexpr const char* Tag = "parseXMLData";

bool readLoggedByte(const tinyxml2::XMLNode* element, const char* name, uint8_t& out, bool log)
{
    if (!XMLFieldReader::readByte(element, name, out)) {
        return false;
    }
    if (log) {
        // Without the cast the stream would print the byte as a character.
        Logging::info() << Tag << ": " << name << ": " << static_cast<unsigned>(out);
    }
    return true;
}

template <typename Bytes> std::string hexBytes(const Bytes& bytes)
{
    std::string text;
    // Two hex digits, a space and the terminator fill the four chars exactly; 10 becomes "0A ".
    char digits[4];
    for (uint8_t byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02X ", byte);
        text += digits;
    }
    return text;
}

} // namespace

bool read(const tinyxml2::XMLNode* element, LEDGroupRGBConfigurationArgs& args, bool log)
{
    if (!element) {
        return false;
    }
    if (!readLoggedByte(element, "ID", args.id, log) ||
        !readLoggedByte(element, "SequenceType", args.sequenceType, log) ||
        !readLoggedByte(element, "GlobalBrightness", args.globalBrightness, log) ||
        !readLoggedByte(element, "ColorQuantity", args.colorQuantity, log) ||
        !readLoggedByte(element, "HighDelayValue", args.highDelayValue, log) ||
        !readLoggedByte(element, "LowDelayValue", args.lowDelayValue, log) ||
        !readLoggedByte(element, "RampUpValue", args.rampUpValue, log) ||
        !readLoggedByte(element, "RampDownValue", args.rampDownValue, log)) {
        return false;
    }

    const tinyxml2::XMLElement* colorTable = element->FirstChildElement("ColorTable");
    if (!colorTable) {
        if (log) {
            Logging::error() << Tag << ": "
                             << "ColorTable"
                             << " parsing failure";
        }
        return false;
    }

    // Table entries that no RGBI names keep their initial zeros, so a request replaces the tables
    // as a whole.
    decltype(args.colorTable) colors{};
    decltype(args.whiteTable) whites{};
    // The order matters: values[] below uses the same indexes, with ID at 0 and the colour bytes
    // at 1 to 4.
    static const char* const Required[] = {"ID", "R", "G", "B", "Intensity"};
    for (const tinyxml2::XMLElement* rgbi = colorTable->FirstChildElement("RGBI"); rgbi;
         rgbi = rgbi->NextSiblingElement("RGBI")) {
        for (const char* name : Required) {
            if (!rgbi->FirstChildElement(name)) {
                if (log) {
                    Logging::error() << Tag << ": "
                                     << "RGBI"
                                     << " error";
                }
                return false;
            }
        }
        uint8_t values[5] = {};
        for (int i = 0; i < 5; ++i) {
            if (!XMLFieldReader::readByte(rgbi, Required[i], values[i])) {
                if (log) {
                    // The logged number is the 1-based position in Required, so an unreadable G
                    // logs 3.
                    Logging::error() << Tag << ": " << i + 1;
                }
                return false;
            }
        }
        // IDs count from 1 while the tables count from 0: ID 1 fills entry 0. When an ID is
        // repeated, the later colours win.
        const uint8_t id = values[0];
        if (id < 1 || id > LEDGroupRGBConfigurationArgs::ColorCount) {
            if (log) {
                Logging::error() << Tag << ": RGBI error failure";
            }
            return false;
        }
        colors[id - 1] = {values[1], values[2], values[3], values[4]};
        // White is optional: missing or unreadable leaves the entry as it is.
        uint8_t white = 0;
        if (XMLFieldReader::readByte(rgbi, "White", white)) {
            whites[id - 1] = white;
        }
    }

    args.colorTable = colors;
    args.whiteTable = whites;
    if (log) {
        // The rows are joined into one byte run so that hexBytes can print both tables.
        std::vector<uint8_t> flat;
        for (const auto& entry : colors) {
            flat.insert(flat.end(), entry.begin(), entry.end());
        }
        Logging::info() << Tag << ": RGBIColor [" << hexBytes(flat) << "]";
        Logging::info() << Tag << ": whiteCh [" << hexBytes(whites) << "]";
    }
    return true;
}

} // namespace LEDGroupRGBReader
} // namespace Kelvor
