#pragma once
// One LED controller: a lighting MCU behind the USB bridge of a drive, reached by two vendor SCSI
// commands, SetLed (0xD2, to the MCU) and GetLed (0xD1, from it). Packets travel in chunks of
// [length][type][payload] with at most 62 payload bytes out and 14 back; every request is one
// packet under the drive's inter-process command lock, and its answer is read under the same
// lock. On top sit the MCU's requests (device information, LEDs, groups and their
// configurations) and what the MCU reported when the object was made.
//
// The facade (AbstractASMLegendAdapter) serialises callers with `cacheLock`; nothing here takes
// an in-process lock. Models derive from this class and replace the LED hooks at the end.

#include "devices/core/SCSIEntryPoint.h"
#include "devices/core/parsers/RequestArgs.h"
#include "devices/hid/HIDLegendLEDTypes.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <vector>

namespace Kelvor {

class AbstractASMLegendAdapterPrivate : public SCSIEntryPoint {
public:
    using Bytes = std::vector<uint8_t>;
    using DeviceInfo = std::array<uint8_t, 10>;
    using FunctionCapability = std::array<uint8_t, 15>;

    enum class Function : uint8_t { DeviceInformation = 1, LEDManagement = 9 };
    enum class ChunkType : uint8_t { Single = 0, First = 2, Middle = 3, Last = 4, TransportError = 5 };

    struct Version {
        uint8_t major = 0;
        uint8_t minor = 0;
        uint8_t patch = 0;
    };

    /** Opens the drive's SCSI access and reads the device information, the LEDs and the groups
     *  with this class's own requests, whatever the model; an MCU that does not answer leaves
     *  zeros and empty lists. */
    explicit AbstractASMLegendAdapterPrivate(const std::shared_ptr<AbstractDriveEntryPoint>& drive);
    ~AbstractASMLegendAdapterPrivate() override;

    /** The model's default alias. */
    virtual std::string alias() const = 0;
    /** Sends the group's light sequence, then (withBrightness) its global brightness. False at
     *  once for sequence types 0 and 7 and for a morphing sequence of more than 8 colours; type 6
     *  sends the brightness alone. */
    virtual bool assignConfiguration(const LEDGroupRGBConfigurationTypeLegend& legend, uint8_t groupId,
                                     bool withBrightness) const;
    virtual bool assignConfiguration(const LEDGroupMonoConfigurationTypeLegend& legend, uint8_t ledId) const;
    /** The zero legend when the read fails or the answer does not fit its sequence type. */
    virtual LEDGroupRGBConfigurationTypeLegend claimLEDGroupRGBConfiguration(uint8_t groupId) const;
    virtual LEDGroupMonoConfigurationTypeLegend claimLEDGroupMonoConfiguration(uint8_t ledId) const;
    virtual std::string claimFWVersion() const;
    virtual DeviceInfo claimDeviceInfo() const;
    virtual FunctionCapability claimFunctionCapability() const;
    virtual Version claimLEDCommandVersion() const;
    /** Resets the MCU, then probes its API outside the packet layer; 0.0.0 when it does not
     *  answer "DASAPIV2". */
    virtual Version claimAPIVersion() const;
    virtual std::vector<SystemLEDDesc> claimSysLEDInfo() const;
    /** A later record with the same LED id replaces an earlier one. */
    virtual std::map<uint8_t, UserLEDDesc> claimUserLEDInfo() const;
    /** Empty when the answer is short anywhere: never a partial list. */
    virtual std::vector<LEDGroupInfo> claimGroupsInfo() const;
    virtual bool removeGroup(uint8_t groupId) const;
    /** The new group's id; 255 on failure. */
    virtual uint8_t createGroup(const Bytes& ledIds) const;
    virtual bool setGroupBrightness(uint8_t groupId, GroupBrightnessData data) const;
    virtual GroupBrightnessData getGroupBrightness(uint8_t groupId) const;
    virtual std::chrono::milliseconds maxSetRequestTimeout() const;
    virtual std::chrono::milliseconds maxGetRequestTimeout() const;
    virtual std::chrono::milliseconds maxSwitchStateRequestTimeout() const;
    virtual void setLedDirect(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e);
    virtual void syncLedDirect(const LEDGroupRGBConfigurationArgs& args, const SyncDevicesArgs& devices);
    virtual bool getSupportSprucifyLEDIntegration() const;
    virtual bool getSprucifyLEDIntegrationIncluded() const;
    virtual bool setSprucifyLEDIntegrationIncluded(bool included, uint8_t intensity);
    virtual std::chrono::milliseconds maxSessionLockTimeout() const;

    // The packet layer.
    /** One SetLed carrying the chunk [length + 2][type][data]; false for more than 62 bytes. */
    bool sendChunk(const uint8_t* data, size_t length, ChunkType type) const;
    /** One GetLed of 16 bytes: the chunk's payload, and its type through `type` (5 when nothing
     *  was read). Empty for a failed read or a length byte below 2; a length above 16 gives the
     *  14 bytes read and zeros for the rest. */
    Bytes recvChunk(ChunkType& type) const;
    bool sendPacket(const Bytes& packet) const;
    /** Empty on any failure, a transport error chunk, or an answer of more than 4096 bytes. */
    Bytes recvPacket() const;
    /** The answer data of a GET (after its two-byte header); empty on failure. */
    Bytes getCommand(Function function, const Bytes& args) const;
    bool setCommand(Function function, const Bytes& args) const;
    Bytes setCommandWithAswer(Function function, const Bytes& args) const;
    bool reset() const;
    /** Bare SetLed / GetLed of `length` bytes, without lock or chunk header. */
    bool writeI2C(const uint8_t* data, uint32_t length) const;
    bool readI2C(uint8_t* buffer, uint32_t length) const;

    bool userLEDSuspend() const;
    bool userLEDRestart() const;
    /** Group 0 set to a four-colour morphing sequence at brightness 128; a bench check. */
    bool setTestData() const;

    // What the MCU reported at start.
    Version apiVersion() const { return m_apiVersion; }
    const DeviceInfo& deviceInfo() const { return m_deviceInfo; }
    const std::string& firmwareVersion() const { return m_firmwareVersion; }
    const FunctionCapability& functionCapability() const { return m_functionCapability; }
    Version ledCommandVersion() const { return m_ledCommandVersion; }
    const std::vector<SystemLEDDesc>& systemLEDs() const { return m_systemLEDs; }
    const std::map<uint8_t, UserLEDDesc>& userLEDs() const { return m_userLEDs; }
    const std::vector<LEDGroupInfo>& groups() const { return m_groups; }
    void setGroups(std::vector<LEDGroupInfo> groups) { m_groups = std::move(groups); }
    /** Bit 2 of function-capability byte 7. */
    bool supportsLEDRequests() const;

    /** The admission rules without a lock (the facade's own take it). */
    bool testModification(const LEDGroupRGBConfigurationTypeLegend& legend, uint8_t index) const;
    bool testModification(const LEDGroupMonoConfigurationTypeLegend& legend, uint8_t index) const;

    /** The facade's reader-writer lock over this object. */
    mutable std::shared_mutex cacheLock;

private:
    Bytes request(uint8_t kind, Function function, const Bytes& args, const char* sendFailure) const;
    bool sendCommand(const uint8_t* cdb, uint8_t* data, uint32_t length, bool toDevice) const;

    Version m_apiVersion;
    DeviceInfo m_deviceInfo{};
    std::string m_firmwareVersion;
    FunctionCapability m_functionCapability{};
    Version m_ledCommandVersion;
    std::vector<SystemLEDDesc> m_systemLEDs;
    std::map<uint8_t, UserLEDDesc> m_userLEDs;
    std::vector<LEDGroupInfo> m_groups;
};

} // namespace Kelvor
