#pragma once
// A scripted device family that serves the arrays and disks of one device behind the real
// gateway and device facade: the test sets each array's and disk's record (the same text for
// the list and the single answer), each array's distribution answer, and reads every request
// that reached the family.

#include <devices/core/UniversalAdapterWrapper.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace modelstest {

struct FakeStorageState {
    /** Record texts by id; the list answer holds them in id order. */
    std::map<int, std::string> arrays;
    std::map<int, std::string> distributions;
    std::map<int, std::string> disks;
    /** A disk's own answer where it differs from its entry in the list. */
    std::map<int, std::string> singleDisks;
    /** "list PackageVD", "single PackageVD 3", "single VDDistribution 3", "list PD", "single PD 2". */
    std::vector<std::string> calls;
    /** Every command text that reached the family, and the status it answers with. */
    std::vector<std::string> commands;
    int commandStatus = 0;

    int count(const std::string& prefix) const;
};

/** An array record; extra is appended inside the element. */
std::string arrayXml(int id, int raid, int status, const std::vector<int>& disks, int pdCount,
                     const std::string& extra = "");
/** A distribution answer with sizes in KiB. */
std::string distributionXml(int id, unsigned long long available, unsigned long long backup, unsigned long long unused);
/** A disk record; sizeKiB as the bridge gives it. */
std::string diskXml(int id, const std::string& serial, int status, int packageVDID = -1,
                    unsigned long long sizeKiB = 1953125000, const std::string& extra = "");

/** Installs a facade over one fake family on the state as the gateway's device layer. */
void installStorageFamily(std::shared_ptr<FakeStorageState> state);

/** The meta-types of the array and disk items and events. */
void registerStorageTypes();

} // namespace modelstest
