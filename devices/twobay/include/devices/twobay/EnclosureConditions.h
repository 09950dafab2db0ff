#pragma once
// The bridge conditions of the enclosures with one array over a few bays (the two-bay and the HID
// families), answered once for both: whether the array can change to a RAID level (with its sizes
// and disks), and whether the device is in low power. `Readings` names the adapter type and reads
// its cached power mode (see TwoBayReadings).

#include "devices/core/AnswerBuffer.h"
#include "devices/core/parsers/GetModifyTargetConditionParser.h"
#include "devices/core/parsers/GetOEMStatusConditionParser.h"
#include "devices/twobay/Abstract2BayConstants.h"
#include "devices/twobay/TwoBayTypes.h"
#include "devices/twobay/XMLElementWriters.h"

#include <tinyxml2.h>
#include <vocabulary/EnumTypes.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Kelvor {

/** A request's RAID level as a layout of these families: RAID 0, RAID 1, JBOD; 15 for any other. */
inline BaseRAIDMode baseModeOfRAIDLevel(int32_t raidLevel)
{
    switch (raidLevel) {
    case static_cast<int32_t>(EnumTypes::RAIDType::RAID_0):
        return RAID0;
    case static_cast<int32_t>(EnumTypes::RAIDType::RAID_1):
        return RAID1;
    case static_cast<int32_t>(EnumTypes::RAIDType::RAID_JBOD):
        return JBOD;
    default:
        return Undefined;
    }
}

template <class Readings> class EnclosureConditions {
public:
    using Adapter = typename Readings::Adapter;

    explicit EnclosureConditions(const Abstract2BayConstants& constants) : m_constants(constants) {}

    /** Stores the answer through `out`; leaves `out` untouched for a request that does not parse or
     *  names no known condition. */
    void answer(const Adapter& adapter, const char* request, char** out) const
    {
        if (!request || !out)
            return;
        tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
        if (document.Parse(request) != tinyxml2::XML_SUCCESS)
            return;
        const tinyxml2::XMLNode* first = document.FirstChild();
        if (!first || !first->Value())
            return;
        const std::string name = first->Value();
        std::string text;
        try {
            if (name == "GetModifyTarget")
                text = modifyTarget(adapter, first->ToElement());
            else if (name == "GetOEMStatus")
                text = oemStatus(adapter, first->ToElement());
            else
                return;
        } catch (...) {
            // No exception crosses the bridge call; the condition then has no answer.
            return;
        }
        AnswerBuffer::copy(text.c_str(), out);
    }

    std::string modifyTarget(const Adapter& adapter, const tinyxml2::XMLElement* request) const
    {
        GetModifyTargetArgs args;
        if (!GetModifyTargetConditionParser().parseXMLData(request, args) || !usable(adapter))
            return emptyXMLDocument("GetModifyTarget");

        bool acceptable = false;
        uint64_t available = 0, backup = 0, unused = 0;
        std::vector<std::pair<int32_t, uint64_t>> disks;
        if (args.id == m_constants.packageVDID()) {
            const BaseRAIDMode mode = baseModeOfRAIDLevel(args.raid);
            // A field the device did not give makes a question it cannot answer now: the empty
            // element, which the asker tells from a refusal.
            const std::optional<bool> permitted = Readings::modificationAnswer(*adapter, mode);
            if (!permitted)
                return emptyXMLDocument("GetModifyTarget");
            if (*permitted) {
                available = adapter->calcPackageVDAvailableSize(mode, true);
                backup = adapter->calcPackageVDBackupSize(mode, true);
                unused = adapter->calcPackageVDUnusedSize(mode, true);
                const std::optional<bool> again = Readings::modificationAnswer(*adapter, mode);
                if (!again)
                    return emptyXMLDocument("GetModifyTarget");
                acceptable = *again;
                // A present but locked disk offers no capacity.
                for (const auto& [bay, state] : adapter->getConnectedHDDStates())
                    disks.emplace_back(bay + 1, state == 0 ? adapter->getHDDCapacity(bay, true) : 0);
            }
        }

        tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
        tinyxml2::XMLElement* root = document.NewElement("GetModifyTarget");
        document.InsertEndChild(root);
        addChildElement(document, root, "Acceptable", acceptable);
        addChildElement(document, root, "Available", available);
        addChildElement(document, root, "Backup", backup);
        addChildElement(document, root, "Unused", unused);
        tinyxml2::XMLElement* ids = addChildGroup(document, root, "Disks");
        for (const auto& disk : disks)
            addChildElement(document, ids, "ID", disk.first);
        // The capacities pair with the disks by position; their items are named "ID" too.
        tinyxml2::XMLElement* capacities = addChildGroup(document, root, "Capacity");
        for (const auto& disk : disks)
            addChildElement(document, capacities, "ID", disk.second);
        return printXMLToString(document);
    }

    std::string oemStatus(const Adapter& adapter, const tinyxml2::XMLElement* request) const
    {
        GetOEMStatusArgs args;
        if (!GetOEMStatusConditionParser().parseXMLData(request, args) || !usable(adapter))
            return emptyXMLDocument("GetOEMStatus");
        int32_t oemId = 0;
        if (args.oemType == static_cast<int32_t>(EnumTypes::OEMType::OEM_UserRequest) &&
            args.oemValue == static_cast<int32_t>(EnumTypes::OEMValueType::OEMValue_UserReqLowPower))
            oemId = Readings::powerMode(*adapter) == TwoBayStates::PowerLow ? 1 : 0;
        tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
        tinyxml2::XMLElement* root = document.NewElement("GetOEMStatus");
        document.InsertEndChild(root);
        addChildElement(document, root, "OEMType", args.oemType);
        addChildElement(document, root, "OEMID", oemId);
        addChildElement(document, root, "OEMValue", args.oemValue);
        return printXMLToString(document);
    }

private:
    static bool usable(const Adapter& adapter)
    {
        return adapter && adapter->isHIDOpen() && adapter->isMinConfigurationValid();
    }

    const Abstract2BayConstants& m_constants;
};

} // namespace Kelvor
