#pragma once
// How the two-bay family's shared documents, conditions and event photographs read a two-bay
// adapter: its cached values, and the enclosure itself for the test of a RAID change.

#include "devices/twobay/Abstract2BayAdapter.h"
#include "devices/twobay/XMLElementWriters.h"

#include <vocabulary/EnumTypes.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Kelvor {

struct TwoBayReadings {
    using Adapter = std::shared_ptr<Abstract2BayAdapter>;
    using AdapterType = Abstract2BayAdapter;

    static bool usable(const Adapter& adapter) { return adapter->isMinConfigurationValid(); }
    /** The unit serial is written only for a model that reads it, whoever asks. */
    static constexpr bool kUnitSerialAsksTheFeature = true;
    static std::string alias(const AdapterType& a) { return a.getAlias(true); }
    static uint8_t maxHDD(const AdapterType& a) { return a.getMCUCapabilityMaxHDDCount(true); }
    static uint8_t interfaceType(const AdapterType& a) { return a.getInterfaceType(true); }
    static std::string mcuVersion(const AdapterType& a) { return a.getMCUVersionString(true); }
    static uint8_t revision(const AdapterType& a) { return a.getMCURevisionVersion(true); }
    static bool identify(const AdapterType& a) { return a.getMCUCapabilityIdentify(true); }
    static uint8_t powerMode(const AdapterType& a) { return a.getPowerModeState(true); }
    static bool lowPower(const AdapterType& a) { return powerMode(a) == TwoBayStates::PowerLow; }
    static uint8_t baseRAID(const AdapterType& a) { return static_cast<uint8_t>(a.getBaseRAID(true)); }
    static uint8_t arrayState(const AdapterType& a) { return a.getPackageVDState(true); }
    static uint8_t acknowledgeState(const AdapterType& a) { return a.getAcknowledgeState(true); }
    static uint8_t hardwareType(const AdapterType& a) { return a.getMCUHardwareType(true); }
    static HDDStateMap hddStates(const AdapterType& a) { return a.getHDDStates(true); }
    static std::map<uint8_t, uint8_t> tempStates(const AdapterType& a) { return asBytes(a.getTempStates(true)); }
    static std::map<uint8_t, uint8_t> fanStates(const AdapterType& a) { return asBytes(a.getFanStates(true)); }
    static HDDInfoMap hddInfo(const AdapterType& a) { return a.getConnectedHDDInfoMap(); }
    /** Whether the array may change to `mode`: the adapter's test, which asks the enclosure for
     *  its RAID byte, so there is always an answer. */
    static std::optional<bool> modificationAnswer(const AdapterType& a, BaseRAIDMode mode)
    {
        return a.testModification(mode);
    }
    /** The two-bay family does not record who started a RAID change. */
    static uint8_t acknowledgeInitiator(const AdapterType&) { return 255; }

    static int32_t vdStatus(const AdapterType& a)
    {
        switch (a.getPackageVDState(true)) {
        case TwoBayStates::ArrayFunctional:
            return static_cast<int32_t>(EnumTypes::VDStatusType::VDStatus_FunctionalAndInitialized);
        case TwoBayStates::ArrayRebuilding:
            return static_cast<int32_t>(EnumTypes::VDStatusType::VDStatus_FunctionalButNotInitialized);
        case TwoBayStates::ArrayDegraded:
            return static_cast<int32_t>(EnumTypes::VDStatusType::VDStatus_Degrade);
        case TwoBayStates::ArrayOffline:
            return static_cast<int32_t>(EnumTypes::VDStatusType::VDStatus_Offline);
        case TwoBayStates::ArrayConflicted:
            return static_cast<int32_t>(EnumTypes::VDStatusType::VDStatus_PluginConflicted);
        default:
            return -1;
        }
    }
    static int32_t pdStatus(uint8_t state)
    {
        switch (state) {
        case TwoBayStates::DiskOnline:
            return static_cast<int32_t>(EnumTypes::PDStatusType::PDStatus_Assigned);
        case TwoBayStates::DiskEncrypted:
            return static_cast<int32_t>(EnumTypes::PDStatusType::PDStatus_Assigned_Encrypted);
        default:
            return -1;
        }
    }
    /** The trimmed unit serial and its short form. */
    static std::pair<std::string, std::string> unitSerial(const AdapterType& a);

private:
    /** A sensor or fan map as the event photographs keep it, one plain byte per index. */
    template <class State> static std::map<uint8_t, uint8_t> asBytes(const std::map<uint8_t, State>& states)
    {
        std::map<uint8_t, uint8_t> bytes;
        for (const auto& [index, state] : states)
            bytes.emplace(index, static_cast<uint8_t>(state));
        return bytes;
    }
};

} // namespace Kelvor
