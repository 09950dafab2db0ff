#pragma once
// How the documents, conditions and event photographs shared with the two-bay family read an HID
// enclosure adapter (the counterpart of TwoBayReadings): its cached values, the RAID state byte
// in place of the two-bay array state, and its own disk, array and unit-serial encodings.

#include "devices/hid/AbstractHIDLegendAdapter.h"
#include "devices/twobay/HDDInfo.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Kelvor {

struct HIDLegendReadings {
    using Adapter = std::shared_ptr<AbstractHIDLegendAdapter>;
    using AdapterType = AbstractHIDLegendAdapter;

    /** Open, configured and with its host awake. */
    static bool usable(const Adapter& adapter)
    {
        return adapter->isHIDOpen() && adapter->isMinConfigurationValid() && !adapter->isHostSleepModeEnabled();
    }
    /** The array's platform part asks whether the model reads the unit serial; the serial's own
     *  writer does not ask again. */
    static constexpr bool kUnitSerialAsksTheFeature = false;
    static std::string alias(const AdapterType& a) { return a.getAlias(); }
    static uint8_t maxHDD(const AdapterType& a) { return a.getMCUCapabilityMaxHDDCount(); }
    static uint8_t interfaceType(const AdapterType& a) { return a.getInterfaceType(); }
    static std::string mcuVersion(const AdapterType& a) { return a.getMCUVersionString(); }
    static uint8_t revision(const AdapterType& a) { return a.getMCURevisionVersion(); }
    static bool identify(const AdapterType& a) { return a.getMCUCapabilityIdentify(); }
    static uint8_t powerMode(const AdapterType& a) { return a.getPowerModeState(); }
    static bool lowPower(const AdapterType& a) { return powerMode(a) == 1; }
    static uint8_t baseRAID(const AdapterType& a) { return a.getBaseRAID(); }
    static uint8_t arrayState(const AdapterType& a) { return a.getRaidStateInfo(); }
    static uint8_t acknowledgeState(const AdapterType& a) { return a.getAcknowledgeState(); }
    static uint8_t hardwareType(const AdapterType& a) { return a.getMCUHardwareType(); }
    static std::map<uint8_t, uint8_t> hddStates(const AdapterType& a) { return a.getHDDStates(); }
    static std::map<uint8_t, uint8_t> tempStates(const AdapterType& a) { return a.getTempStates(); }
    static std::map<uint8_t, uint8_t> fanStates(const AdapterType& a) { return a.getFanStates(); }
    static uint8_t acknowledgeInitiator(const AdapterType& a) { return a.getRaidButtonAcknowledgeInitiator(); }
    /** Whether the array may change to `mode`: judged from the cached RAID mode, so there is
     *  always an answer. */
    static std::optional<bool> modificationAnswer(AdapterType& a, BaseRAIDMode mode)
    {
        return a.testModification(mode);
    }
    /** The slot records in the shape the event photographs keep. */
    static HDDInfoMap hddInfo(const AdapterType& a);

    /** RAID state 0 initialised, 1 and 15 not initialised, 2 degraded, 3 offline, else undefined. */
    static int32_t vdStatus(const AdapterType& a);
    /** Slot state 0 assigned, 3 assigned and locked, else undefined. */
    static int32_t pdStatus(uint8_t state);
    /** The unit serial without surrounding blanks and its short form, both UTF-8. */
    static std::pair<std::string, std::string> unitSerial(const AdapterType& a);
    /** While the serial holds two zeros in a row and is longer than 8, zeros are stripped from
     *  both ends, one per end and pass, until 8 or fewer characters remain or both ends hold
     *  another character. */
    static std::wstring shortUnitSerial(const std::wstring& trimmedSerial);
};

} // namespace Kelvor
