#pragma once
// The info requests of the bridge wrappers of the enclosure families with one array (two-bay and
// HID): which info types exist and which generator document answers each. `Generator` is the
// family's XML generator; the wrapper supplies its adapters.

#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <initializer_list>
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

} // namespace Kelvor::EnclosureInfoRequests
