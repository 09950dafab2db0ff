/*
 * Turns one "drive" entry of a machine file into a plugged drive. registerDriveKind() hands
 * loadDrive() to the world as the loader of that kind. The loader fills a SimulatedDriveConfig
 * field by field, then adds the partitions, and gives the config to the drive bay only once all of
 * it has been read. The first field refused ends the reading, so a malformed entry never reaches
 * the bay.
 */
#include "DriveScenario.h"

#include "sim/ScenarioFields.h"
#include "sim/World.h"

namespace platform::sim {

namespace {

constexpr size_t kMaxText = 255;
constexpr Json::ArrayIndex kMaxPartitions = 16;

// Stores the reason and yields false, so a caller can refuse in one return statement; a null
// `error` drops the reason.
bool fail(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
    return false;
}

bool readText(const Json::Value& object, const char* key, std::string* field, std::string* error)
{
    return scenario::readText(object, key, kMaxText, field, error);
}

template <typename T> bool readNumber(const Json::Value& object, const char* key, T* field, std::string* error)
{
    return scenario::readNumberField(object, key, field, error);
}

bool readPartition(const Json::Value& entry, SimulatedPartition* partition, std::string* error)
{
    // Checked before any key is looked up: jsoncpp's member access fails an assertion on a value
    // that is neither an object nor null.
    if (!entry.isObject())
        return fail(error, "a partition must be an object");
    // The chain stops at the first refusal. Fields read before it are already written by then, so
    // the partition is usable only when this returns true.
    return scenario::onlyKnownKeys(entry, {"volumeName", "fsType", "size", "blockSize", "mountable"}, error) &&
           readText(entry, "volumeName", &partition->volumeName, error) &&
           readText(entry, "fsType", &partition->fsType, error) && readNumber(entry, "size", &partition->size, error) &&
           readNumber(entry, "blockSize", &partition->blockSize, error) &&
           scenario::readBool(entry, "mountable", &partition->mountable, error);
}

bool loadDrive(World& world, const Json::Value& entry, std::string* error)
{
    SimulatedDriveConfig config;
    // Read as a plain bool because config.removable is a PropertyValue; it is converted once the
    // reading has succeeded.
    bool removable = true;
    const bool read = scenario::onlyKnownKeys(entry,
                                              {"kind", "bsdName", "serial", "vendorId", "productId", "vendorName",
                                               "productName", "revision", "interconnect", "size", "preferredBlockSize",
                                               "removable", "internal", "partitions"},
                                              error) &&
                      readText(entry, "bsdName", &config.bsdName, error) &&
                      readText(entry, "serial", &config.serial, error) &&
                      readNumber(entry, "vendorId", &config.vendorId, error) &&
                      readNumber(entry, "productId", &config.productId, error) &&
                      readText(entry, "vendorName", &config.vendorName, error) &&
                      readText(entry, "productName", &config.productName, error) &&
                      readText(entry, "revision", &config.revision, error) &&
                      readText(entry, "interconnect", &config.interconnect, error) &&
                      readNumber(entry, "size", &config.size, error) &&
                      readNumber(entry, "preferredBlockSize", &config.preferredBlockSize, error) &&
                      scenario::readBool(entry, "removable", &removable, error) &&
                      scenario::readBool(entry, "internal", &config.internal, error);
    if (!read)
        return false;
    config.removable = PropertyValue::boolean(removable);
    // The key may be absent, which leaves the config's partitions as they were made. When present
    // it must be a list: null is refused, an empty list passes, and so do 16 entries but not 17.
    if (entry.isMember("partitions")) {
        const Json::Value& partitions = entry["partitions"];
        if (!partitions.isArray() || partitions.size() > kMaxPartitions)
            return fail(error, "\"partitions\" must be a list of at most 16");
        for (const Json::Value& item : partitions) {
            SimulatedPartition partition;
            if (!readPartition(item, &partition, error))
                return false;
            config.partitions.push_back(partition);
        }
    }
    // Comes last because it changes the machine. A result of 0 means that the bay took no drive.
    if (world.drives().plug(config) == 0)
        return fail(error, "\"bsdName\" must name a whole disk (\"disk\" and a unit) not plugged already");
    return true;
}

} // namespace

void registerDriveKind()
{
    World::registerDeviceKind("drive", loadDrive);
}

} // namespace platform::sim
