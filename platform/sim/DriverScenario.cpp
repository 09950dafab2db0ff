/*
 * Turns the "driver" object of a machine description into the stored driver state and installed
 * kernel extension bundles. The whole object is checked before anything is written, and the first
 * problem ends the work with a text in `error`. Then the state is written, and the bundles follow.
 * Values the object leaves out take the defaults of DriverState, not what was stored before.
 */
#include "DriverScenario.h"

#include "DriverModel.h"
#include "ScenarioFields.h"

#include <filesystem>
#include <regex>

namespace platform::sim {

namespace {

namespace sc = scenario;

constexpr Json::ArrayIndex kMaxInstalledKexts = 4;

// The reader refuses an entry without a path or version; only the identifier has a default.
struct InstalledKext {
    std::string path;
    std::string version;
    std::string identifier = DriverModel::kKextIdentifier;
};

// Checks only the shape and length of a list, not its entries. A missing or null list passes and
// counts as empty.
bool readList(const Json::Value& object, const char* key, Json::ArrayIndex limit, std::string* error)
{
    const Json::Value& list = object[key];
    if (list.isNull() || (list.isArray() && list.size() <= limit))
        return true;
    *error = sc::quoted(key) + " must be a list of at most " + std::to_string(limit) + " entries";
    return false;
}

// An absolute path without "." or ".." steps, in a folder where kernel extensions are found.
bool isKextPath(const std::string& path)
{
    // The length test comes before the subtraction, which would wrap on a shorter text. Comparing
    // with the normalized form refuses "/tmp/../x.kext", which the folder prefix alone would let
    // through.
    return path.size() <= 256 && path.size() > 5 && path.compare(path.size() - 5, 5, ".kext") == 0 &&
           std::filesystem::path(path).lexically_normal().string() == path &&
           (path.rfind("/Library/Extensions/", 0) == 0 || path.rfind("/tmp/", 0) == 0);
}

// Needs a list that readList() has passed. Entries before a bad one are already in `kexts` when
// this returns false, so the caller must not use them then.
bool readInstalledKexts(const Json::Value& list, std::vector<InstalledKext>* kexts, std::string* error)
{
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const Json::Value& entry = list[i];
        const std::string where = "\"installedKexts\"[" + std::to_string(i) + "]: ";
        InstalledKext kext;
        std::string reason;
        if (!entry.isObject()) {
            *error = where + "must be an object";
            return false;
        }
        if (!sc::onlyKnownKeys(entry, {"path", "version", "identifier"}, &reason) ||
            !sc::readVersionText(entry, "version", 1, 4, &kext.version, &reason)) {
            *error = where + reason;
            return false;
        }
        if (!entry["path"].isString() || !isKextPath(entry["path"].asString())) {
            *error = where + "\"path\" must be a path such as \"/Library/Extensions/KelvorQlumi.kext\" or "
                             "\"/tmp/KelvorQlumi.kext\"";
            return false;
        }
        kext.path = entry["path"].asString();
        // Still empty means that the entry gave no version, for which there is no default.
        if (kext.version.empty()) {
            *error = where + "\"version\" is required";
            return false;
        }
        // Tests for the key, not for a value: a null identifier is refused, while a missing one
        // keeps the driver's own.
        if (entry.isMember("identifier")) {
            // The pattern has no "<" or "&", so the identifier can go into the property list as it
            // is.
            static const std::regex identifier("[A-Za-z0-9.-]{1,128}");
            if (!entry["identifier"].isString() || !std::regex_match(entry["identifier"].asString(), identifier)) {
                *error = where + "\"identifier\" must be a bundle identifier such as \"com.kelvor.driver.qlumi\"";
                return false;
            }
            kext.identifier = entry["identifier"].asString();
        }
        kexts->push_back(kext);
    }
    return true;
}

bool readRegistry(const Json::Value& list, std::vector<DriverRegistryEntry>* entries, std::string* error)
{
    static const std::regex className("[A-Za-z0-9_]{1,64}");
    // regex_match takes the whole text: "disk4" and "disk4s1" pass, "rdisk4" and "disk4s1s1" do
    // not.
    static const std::regex bsdName("disk[0-9]{1,4}(s[0-9]{1,4})?");
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const Json::Value& entry = list[i];
        const std::string where = "\"registry\"[" + std::to_string(i) + "]: ";
        std::string reason;
        // An entry that is no object never reaches the key check, so an empty reason tells the two
        // failures apart.
        if (!entry.isObject() || !sc::onlyKnownKeys(entry, {"class", "bsdNames"}, &reason)) {
            *error = where + (reason.empty() ? std::string("must be an object") : reason);
            return false;
        }
        if (!entry["class"].isString() || !std::regex_match(entry["class"].asString(), className)) {
            *error = where + "\"class\" must be a class name such as \"com_kelvor_qlumi\"";
            return false;
        }
        DriverRegistryEntry read{entry["class"].asString(), {}};
        const Json::Value& names = entry["bsdNames"];
        // Without "bsdNames" the entry stands for a driver with no disks below it; the loop over a
        // null value does nothing.
        if (!names.isNull() && (!names.isArray() || names.size() > DriverModel::kMaxBsdNames)) {
            *error = where + "\"bsdNames\" must be a list of at most " + std::to_string(DriverModel::kMaxBsdNames) +
                     " disk names";
            return false;
        }
        for (const Json::Value& name : names) {
            if (!name.isString() || !std::regex_match(name.asString(), bsdName)) {
                *error = where + "\"bsdNames\" must hold disk names such as \"disk4\" or \"disk4s1\"";
                return false;
            }
            read.bsdNames.push_back(name.asString());
        }
        entries->push_back(read);
    }
    return true;
}

} // namespace

bool applyDriverScenario(const Json::Value& driver, std::string* error)
{
    if (!driver.isObject()) {
        *error = "must be an object";
        return false;
    }
    DriverState state;
    std::vector<InstalledKext> kexts;
    uint64_t kextloadExit = 0;
    // The order matters: readList() has to pass both lists before their readers loop over them, as
    // those do not check the type themselves. The chain stops at the first failure, so `error`
    // tells of that one.
    if (!sc::onlyKnownKeys(driver,
                           {"dextEnabled", "dextVersion", "kextLoaded", "dextAwaitingApproval", "autoApprove",
                            "kextVersion", "kextAllowed", "kextloadExit", "installedKexts", "registry"},
                           error) ||
        !sc::readBool(driver, "dextEnabled", &state.dextEnabled, error) ||
        !sc::readVersionText(driver, "dextVersion", 1, 4, &state.dextVersion, error) ||
        !sc::readBool(driver, "kextLoaded", &state.kextLoaded, error) ||
        !sc::readBool(driver, "dextAwaitingApproval", &state.dextAwaitingApproval, error) ||
        !sc::readBool(driver, "autoApprove", &state.autoApprove, error) ||
        !sc::readVersionText(driver, "kextVersion", 1, 4, &state.kextVersion, error) ||
        !sc::readBool(driver, "kextAllowed", &state.kextAllowed, error) ||
        !readList(driver, "installedKexts", kMaxInstalledKexts, error) ||
        !readList(driver, "registry", DriverModel::kMaxRegistryEntries, error) ||
        !readInstalledKexts(driver["installedKexts"], &kexts, error) ||
        !readRegistry(driver["registry"], &state.registry, error))
        return false;
    // Left out, the status stays -1 and kextload does its work. An explicit 0 is not the same: it
    // is stored as a fixed answer.
    if (driver.isMember("kextloadExit")) {
        if (!sc::readNumber(driver["kextloadExit"], 255, &kextloadExit)) {
            *error = "\"kextloadExit\" must be an exit status from 0 to 255";
            return false;
        }
        state.kextloadExit = static_cast<int>(kextloadExit);
    }
    // An enabled extension waits for nothing. As "dextEnabled" is true by default, a description
    // that sets only "dextAwaitingApproval" ends up enabled and not waiting; it must also set
    // "dextEnabled" to false.
    if (state.dextEnabled)
        state.dextAwaitingApproval = false;
    // Replaces the stored state as a whole; the launch daemons, which the description cannot name,
    // become an empty list.
    if (!DriverModel::setState(state)) {
        *error = "the driver's state cannot be written to the machine's state folder";
        return false;
    }
    // When a bundle fails, the state and the bundles before it stay in place. Bundles from earlier
    // that the list does not name are not removed here.
    for (const InstalledKext& kext : kexts) {
        if (!DriverModel::installKext(kext.path, kext.version, kext.identifier)) {
            *error = "the kernel extension " + kext.path + " cannot be put in place";
            return false;
        }
    }
    return true;
}

} // namespace platform::sim
