// The bridge's four request functions over the demo machine. The first byte picks the function,
// the rest is its text; for getSingleInfo the info class and the id are split at the first newline.

#include "FuzzMachine.h"

#include <qlbridge/QlBridge.h>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    tw::fuzz::loadDemoMachine();
    selectAdapter("0");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // A zero byte ends the text as it would end a caller's C string.
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    char* out = nullptr;
    switch (data[0] % 4) {
    case 0:
        sendCommand(text.c_str());
        break;
    case 1:
        getCondition(text.c_str(), &out);
        break;
    case 2: {
        const size_t split = text.find('\n');
        const std::string infoClass = text.substr(0, split);
        const std::string id = split == std::string::npos ? std::string() : text.substr(split + 1);
        getSingleInfo(infoClass.c_str(), id.c_str(), &out);
        break;
    }
    default:
        getArrayInfo(text.c_str(), &out);
        break;
    }
    tw::fuzz::afterInput();
    return 0;
}
