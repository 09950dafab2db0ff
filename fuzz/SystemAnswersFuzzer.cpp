// What the system tells the program about itself, read by the program's own readers. The first
// byte chooses the reader of the bytes that follow:
//   0-2: the driver tools' text: a version in parentheses (kextstat), the system extension
//        listing, the registry listing of BSD names;
//   3:   a kernel extension's Info.plist, read line by line for its bundle version;
//   4:   the system profiler's XML property list, read into property values and searched for the
//        hardware items as the usage records do;
//   5:   the firmware's SMBIOS table, published by the machine and read for the base board, the
//        processor and the memory;
//   6:   the disk utility's listing of a formatted drive (the drive's BSD name is the length-
//        prefixed text before the listing: 1 byte, then that many bytes);
//   7:   the device-access kit's configuration file, "kit.conf".

#include "FuzzClock.h"

#include "DeviceInterface/common/KitConfiguration.h"
#include "devices/core/IOKitUtilities.h"
#include "devices/core/formatting/DiskUtilExecutor.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"
#include "platform/Registry.h"
#include "platform/Tools.h"
#include "sim/World.h"
#include "telemetrymanager/MachineFingerprintGenerator.h"
#include "updates/DriverProbes.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace Kelvor {
// The executor's reader of a listing is its own: this target reaches it as the tests do.
class DiskUtilExecutorAccess {
public:
    static bool listingShowsPartition(const QByteArray& listing, const QString& bsdName)
    {
        return DiskUtilExecutor::listingShowsPartition(listing, bsdName);
    }
};
} // namespace Kelvor

namespace {

void readProfile(const std::string& text)
{
    const auto profile = platform::PropertyList::fromXml(text);
    const platform::PropertyArray* types = profile ? profile->toArray() : nullptr;
    if (!types)
        return;
    const auto hardware = Kelvor::IOKitUtilities::FindDictionaryForDataType(*types, "SPHardwareDataType");
    const auto items = hardware ? Kelvor::IOKitUtilities::GetItemsArrayFromDictionary(*hardware) : std::nullopt;
    const platform::PropertyArray* list = items ? items->toArray() : nullptr;
    for (size_t i = 0; list && i < list->size(); ++i) {
        if (const platform::PropertyDictionary* item = (*list)[i].toDictionary()) {
            for (const char* key : {"machine_name", "machine_model"}) {
                const auto found = item->find(key);
                if (found != item->end())
                    found->second.toString();
            }
        }
    }
}

platform::RegistryEntryId firmwareTableService()
{
    platform::ServiceIterator services;
    if (platform::Registry::getMatchingServices(platform::Matching::byClass("AppleSMBIOS"), &services) !=
        platform::ret::kSuccess)
        return platform::kNoRegistryEntry;
    const platform::RegistryEntryId service = services.next();
    platform::Registry::release(service);
    return service;
}

void readFirmwareTable(const uint8_t* data, size_t size)
{
    static const platform::RegistryEntryId service = firmwareTableService();
    platform::sim::World::instance().registry().setProperty(
        service, "SMBIOS", platform::PropertyValue::data(std::vector<uint8_t>(data, data + size)));
    Telemetry::MachineFingerprintGenerator::getBaseBoard();
    Telemetry::MachineFingerprintGenerator::getCpuBrand();
    Telemetry::MachineFingerprintGenerator::getMemoryChip();
}

void readListing(const uint8_t* data, size_t size)
{
    if (size < 1)
        return;
    const size_t nameLength = std::min<size_t>(data[0], size - 1);
    const QString bsdName = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<int>(nameLength));
    const QByteArray listing(reinterpret_cast<const char*>(data + 1 + nameLength),
                             static_cast<int>(size - 1 - nameLength));
    Kelvor::DiskUtilExecutorAccess::listingShowsPartition(listing, bsdName);
}

void readKitConfiguration(const uint8_t* data, size_t size)
{
    static const std::string path = [] {
        const std::string file = platform::Paths::system(KitConfiguration::path());
        platform::Paths::makeDirs(file.substr(0, file.rfind('/')));
        return file;
    }();
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    KitConfiguration::current();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    tw::fuzz::manualClock();
    platform::sim::World::instance().reset();
    // The base board's reader asks the system profiler when the table names no board: the tool is
    // not there, so that costs no process.
    platform::sim::World::instance().tools().setProgram(platform::Tools::kSystemProfiler, "/nonexistent/profiler");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t* rest = data + 1;
    const size_t length = size - 1;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(rest), static_cast<int>(length));
    switch (data[0] % 8) {
    case 0:
        Kelvor::DriverProbes::versionInParentheses(text);
        break;
    case 1:
        Kelvor::DriverProbes::enabledVersionInListing(text);
        break;
    case 2:
        Kelvor::DriverProbes::bsdNamesInListing(text);
        break;
    case 3: {
        QByteArray bytes(reinterpret_cast<const char*>(rest), static_cast<int>(length));
        QBuffer plist(&bytes);
        plist.open(QIODevice::ReadOnly);
        Kelvor::DriverProbes::bundleVersionInInfoPlist(plist);
        break;
    }
    case 4:
        readProfile(std::string(reinterpret_cast<const char*>(rest), length));
        break;
    case 5:
        readFirmwareTable(rest, length);
        break;
    case 6:
        readListing(rest, length);
        break;
    default:
        readKitConfiguration(rest, length);
        break;
    }
    tw::fuzz::afterInput();
    return 0;
}
