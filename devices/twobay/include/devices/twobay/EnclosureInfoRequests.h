#pragma once
// The info requests of the bridge wrappers of the enclosure families with one array (two-bay and
// HID): which info types exist and which generator document answers each, and the reads of an
// enclosure's arrays and disks for the window's judgement of a device that is not current.
// `Generator` is the family's XML generator; the wrapper supplies its adapters.

#include "devices/core/AbstractBridgeWrapperPrivate.h"
#include "devices/core/AnswerBuffer.h"
#include "devices/twobay/TwoBayTypes.h"

#include <tinyxml2.h>

#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kelvor::EnclosureInfoRequests {

inline bool isOneOf(const char* text, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (std::strcmp(text, name) == 0)
            return true;
    return false;
}

/** The decimal id of a single-info request, cut to 8 bits; false when it is no number. */
inline bool parseId(const char* text, uint8_t* id)
{
    if (!text)
        return false;
    try {
        *id = static_cast<uint8_t>(std::stoul(text) & 0xFF);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/** The list document of `infoType`; false for a type without one. */
template <class Generator, class Adapter>
bool arrayInfo(const Generator& generator, const char* infoType, const std::function<std::vector<Adapter>()>& all,
               const Adapter& selected, std::string* document)
{
    if (!infoType || !isOneOf(infoType, {"Adapter", "PackageVD", "PD", "Schedule", "Buzzer", "VDDistribution"}))
        return false;
    if (std::strcmp(infoType, "Adapter") == 0)
        *document = generator.getAdapterArrayInfo(all());
    else if (std::strcmp(infoType, "PackageVD") == 0)
        *document = generator.getPackageVDArrayInfo(selected);
    else if (std::strcmp(infoType, "PD") == 0)
        *document = generator.getPDArrayInfo(selected);
    else if (std::strcmp(infoType, "Schedule") == 0)
        *document = Generator::getScheduleArrayInfo();
    else if (std::strcmp(infoType, "Buzzer") == 0)
        *document = Generator::getBuzzerArrayInfo();
    else
        *document = generator.getVDDistributionArrayInfo(selected);
    return true;
}

/** The single document of `infoType`: "Adapter" takes a serial (looked up by `adapterOf` and
 *  `idOf`), the other types a decimal id of the selected adapter. False for an unknown type or an
 *  id that is no number. */
template <class Generator, class Adapter>
bool singleInfo(const Generator& generator, const char* infoType, const char* id,
                const std::function<Adapter(const std::string&)>& adapterOf,
                const std::function<uint8_t(const std::string&)>& idOf, const std::string& selectedSerial,
                std::string* document)
{
    if (!infoType || !isOneOf(infoType, {"Adapter", "PackageVD", "PD", "UpdateProcess", "Buzzer", "VDDistribution"}))
        return false;
    if (std::strcmp(infoType, "Adapter") == 0) {
        const std::string serial = id ? id : "";
        *document = generator.getSingleAdapterInfo(adapterOf(serial), idOf(serial));
        return true;
    }
    uint8_t number = 0;
    if (!parseId(id, &number))
        return false;
    const Adapter adapter = adapterOf(selectedSerial);
    if (std::strcmp(infoType, "PackageVD") == 0)
        *document = generator.getSinglePackageVDInfo(adapter, number);
    else if (std::strcmp(infoType, "PD") == 0)
        *document = generator.getSinglePDInfo(adapter, number, idOf(selectedSerial));
    else if (std::strcmp(infoType, "UpdateProcess") == 0)
        *document = generator.getUpdateProcessInfo();
    else if (std::strcmp(infoType, "Buzzer") == 0)
        *document = Generator::getBuzzerSingleInfo(adapter, number);
    else
        *document = generator.getVDDistributionSingleInfo(adapter, number);
    return true;
}

/** A read of one enclosure's arrays and disks kept by its family (see storageReadAside), with what
 *  it was made from. */
template <class AdapterType> struct KeptStorage {
    uint64_t number = 0; // 0 until the first read
    std::string text;
    std::weak_ptr<AdapterType> adapter;
    uint64_t cacheWrites = 0;
    bool usable = false;
    uint8_t adapterId = 0;
};

/** A "Storage" element holding the adapter's "PackageVDs" list and a "PDs" list of the own record
 *  of each disk its disk list names: the documents the info requests answer for it. */
template <class Generator, class Adapter>
std::string storage(const Generator& generator, const Adapter& adapter, uint8_t adapterId)
{
    std::string text = "<Storage>" + generator.getPackageVDArrayInfo(adapter) + "<PDs>";
    tinyxml2::XMLDocument diskList;
    const tinyxml2::XMLElement* disks = AnswerBuffer::parse(diskList, generator.getPDArrayInfo(adapter).c_str())
                                            ? diskList.FirstChildElement("PDs")
                                            : nullptr;
    for (const tinyxml2::XMLElement* disk = disks ? disks->FirstChildElement("PD") : nullptr; disk;
         disk = disk->NextSiblingElement("PD")) {
        uint8_t id = 0;
        const tinyxml2::XMLElement* idElement = disk->FirstChildElement("ID");
        if (idElement && parseId(idElement->GetText(), &id))
            text += generator.getSinglePDInfo(adapter, id, adapterId);
    }
    return text + "</PDs></Storage>";
}

/** The reads an enclosure family keeps, by serial: the window's thread alone. */
template <class AdapterType> using KeptStorages = std::map<std::string, KeptStorage<AdapterType>>;

/** An enclosure family's AbstractBridgeWrapperPrivate::storageReadAside: the storage() of the
 *  adapter of `serial` when it is not the read numbered `number`. The family holds what the
 *  documents say, so the read is made here, and anew only when they may say something else: the
 *  adapter's cache written since, the adapter made usable or not, another adapter or another
 *  position in the family's table. A read anew that finds the same text keeps its number, so the
 *  caller is copied nothing; the read of an adapter no longer in the table is forgotten. Called on
 *  the window's thread, with `reads` the family's. */
template <class Readings, class Generator>
bool storageReadAside(const Generator& generator, const char* serial,
                      const std::function<typename Readings::Adapter(const std::string&)>& adapterOf,
                      const std::function<uint8_t(const std::string&)>& idOf,
                      KeptStorages<typename Readings::AdapterType>& reads, uint64_t& number, char** answer)
{
    if (!serial || !answer)
        return false;
    const typename Readings::Adapter adapter = adapterOf(serial);
    if (!adapter) {
        reads.erase(serial);
        return false;
    }
    const uint8_t adapterId = idOf(serial);
    KeptStorage<typename Readings::AdapterType>& kept = reads[serial];
    // Taken before the documents: a write while they are made is read the next time.
    const uint64_t writes = adapter->cacheWrites();
    const bool usable = Readings::usable(adapter);
    // While a RAID change waits for the enclosure's button, the array list asks the enclosure
    // whether it builds the new array: every read is made anew (both families' code for the wait).
    const bool asksEnclosure = Readings::acknowledgeState(*adapter) == TwoBayStates::AcknowledgeRequested;
    if (kept.number == 0 || asksEnclosure || kept.adapter.lock() != adapter || kept.cacheWrites != writes ||
        kept.usable != usable || kept.adapterId != adapterId) {
        std::string text = storage(generator, adapter, adapterId);
        if (kept.number == 0 || text != kept.text) {
            kept.text = std::move(text);
            kept.number = AbstractBridgeWrapperPrivate::newReadNumber();
        }
        kept.adapter = adapter;
        kept.cacheWrites = writes;
        kept.usable = usable;
        kept.adapterId = adapterId;
    }
    if (kept.number == number)
        return false;
    number = kept.number;
    AnswerBuffer::copy(kept.text.c_str(), answer);
    return true;
}

} // namespace Kelvor::EnclosureInfoRequests
