#pragma once
// What the HID and two-bay fuzzers read of a started family after each exchange: every document,
// single record and condition the program asks for, each answer freed as the gateway frees it.

#include "devices/core/AbstractBridgeWrapperPrivate.h"

namespace tw::fuzz {

inline void freeAnswer(char* out)
{
    delete[] out;
}

inline void readDocuments(Kelvor::AbstractBridgeWrapperPrivate& wrapper, const char* serial)
{
    for (const char* type : {"Adapter", "PackageVD", "PD", "Buzzer", "VDDistribution"}) {
        char* out = nullptr;
        wrapper.getArrayInfo(type, &out);
        freeAnswer(out);
    }
    const char* const singles[][2] = {{"Adapter", serial},     {"PackageVD", "1"}, {"PD", "1"},           {"PD", "2"},
                                      {"VDDistribution", "1"}, {"Buzzer", "1"},    {"UpdateProcess", "1"}};
    for (const auto& single : singles) {
        char* out = nullptr;
        wrapper.getSingleInfo(single[0], single[1], &out);
        freeAnswer(out);
    }
    for (const char* request : {"<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue></GetOEMStatus>",
                                "<GetModifyTarget><ID>1</ID><RAID>0</RAID></GetModifyTarget>",
                                "<GetModifyTarget><ID>1</ID><RAID>1</RAID></GetModifyTarget>"}) {
        char* out = nullptr;
        wrapper.getCondition(request, &out);
        freeAnswer(out);
    }
}

} // namespace tw::fuzz
