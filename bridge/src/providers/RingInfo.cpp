/*
 * Reports the buzzer state through APIBuzzBing. The single answer reads the given adapter, and the
 * list walks every position the reader's range holds, taking one entry from each.
 */
#include "providers/RingInfo.h"

#include "core/BridgeRegistration.h"
#include "providers/RecordWriter.h"
#include "readers/APIBuzzBing.h"
#include "xml/XMLMiddle.h"

QLBRIDGE_REGISTER_INFO(RingInfo);

bool RingInfo::getSingle(unsigned int adapter, const std::string&, std::string& out)
{
    APIBuzzBing reader;
    reader.readSingle(static_cast<uint8_t>(adapter));
    bool ok = false;
    const _Adapter_OEM_Data* answer = reader.getData(static_cast<uint8_t>(adapter), ok);
    XMLMiddle document;
    // Written before the outcome is considered: `out` gets a record even when the result is false.
    RecordWriter(*document.addStruct("Buzzer")).u8("RingStatus", answer->raw[ql::oem::kValue]);
    out = document.toString();
    return ok;
}

void RingInfo::getArray(unsigned int adapter, std::string& out)
{
    APIBuzzBing reader;
    reader.readRange(static_cast<uint8_t>(adapter));
    XMLMiddle document("Buzzers");
    while (!reader.isEnd()) {
        const uint16_t position = reader.getID();
        bool ok = false;
        const _Adapter_OEM_Data* answer = reader.getData(position, ok);
        RecordWriter record(*document.addStruct("Buzzer"));
        // The reader's position doubles as the adapter id. The single answer has no such field.
        record.u8("AdapterID", static_cast<uint8_t>(position));
        record.u8("RingStatus", answer->raw[ql::oem::kValue]);
        // Must come last in the loop, since the position and the data both belong to the current
        // entry.
        reader.moveToNext();
    }
    out = document.toString();
}
