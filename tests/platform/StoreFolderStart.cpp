// Makes store folders ready as a start of the program elevated on a user's behalf does, and ends at
// a named file call as a kill there would (tests/support/EndAtCall.h):
//   platform_store_folder_start <base> <relative> <uid> <call> <before|after> <pattern> <store>...
// each store a path below the base of at most 4096 bytes. Exits 0 when the start went through.
#include "ActingAsUser.h"
#include "EndAtCall.h"

#include "platform/Paths.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 7)
        return 2;
    std::vector<platform::Paths::StoreName> stores;
    for (int i = 7; i < argc; ++i)
        stores.push_back({argv[i], 4096});
    tw::test::endAtCall({argv[4], std::string(argv[5]) == "before", argv[6]});
    bool went = false;
    const bool acted = tw::test::asRealUser(static_cast<uint32_t>(std::stoul(argv[3])), [&] {
        went = platform::Paths::adoptStoreFolders(argv[1], argv[2], stores) != platform::Paths::StoreFound::Unusable;
    });
    return acted && went ? 0 : 1;
}
