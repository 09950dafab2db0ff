#pragma once
// The device-access kit's kernel extension on the simulated machine: a user-client service
// ("com_brandel_IOVLK01") as the first child of a SCSI nub, with the drive's BSD name below it.
// It speaks the kit's wire format: attach and detach, a session set-up whose challenge and
// constant come from the kit configuration (the same file the kit reads), 38-byte command
// messages whose request hash it checks, read replies whose hash it produces, media on-/off-line
// and its version. Requests that pass go to a device model.

#include "KitDeviceModel.h"
#include "sim/ConnectionModel.h"

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace platform::sim {

struct KitExtensionConfig {
    std::string bsdName = "disk4";
    std::string serial = "SIMKIT0001";
    /** One of "IOSCSILogicalUnitNub", "IOSCSIHierarchicalLogicalUnit", "IOSCSIPeripheralDeviceNub". */
    std::string providerClass = "IOSCSILogicalUnitNub";
    std::array<uint32_t, 3> version{{1, 4, 2}};
};

class KitExtension : public UserClient, public std::enable_shared_from_this<KitExtension> {
public:
    static constexpr const char* kServiceClass = "com_brandel_IOVLK01";
    /** Data moved by one command, at most. */
    static constexpr uint32_t kMaxTransfer = 1u << 20;

    struct Counters {
        uint32_t attaches = 0;
        uint32_t attachRefusals = 0;
        uint32_t detaches = 0;
        uint32_t sessionSetups = 0;
        uint32_t refusedRequests = 0; // request hash did not match
        uint32_t commands = 0;        // handed on to the device
    };

    /** Adds the nub under `parent` (the root when 0), the service and the BSD-name entry below
     *  it, and serves the service's connections. Empty when the parent is not attached. */
    static std::shared_ptr<KitExtension> attach(RegistryEntryId parent, const KitExtensionConfig& config,
                                                std::shared_ptr<KitDeviceModel> device);
    /** Takes the entries away; connections to the service fail from then on. */
    void detach();
    RegistryEntryId nub() const { return nub_; }
    RegistryEntryId service() const { return service_; }

    // Test control.
    /** The next `times` attaches answer `code` (exclusive access by default). */
    void refuseAttach(uint32_t times, ReturnCode code = ret::kExclusiveAccess);
    /** The next session set-up answers a non-zero status; that connection hashes with zeros. */
    void failNextSessionSetup();
    /** The next read reply carries a wrong hash. */
    void corruptNextReplyHash();
    /** The next call of `selector` fails with `code`. */
    void failNextCall(uint32_t selector, ReturnCode code);
    Counters counters() const;
    /** The drive behind the extension, and one in its place (a wrapper that changes its answers). */
    std::shared_ptr<KitDeviceModel> device() const;
    void setDevice(std::shared_ptr<KitDeviceModel> device);

    ReturnCode callMethod(ConnectionHandle connection, uint32_t selector, const uint8_t* input, size_t inputSize,
                          uint8_t* output, size_t* outputSize) override;
    void closed(ConnectionHandle connection) override;

    KitExtension(const KitExtensionConfig& config, std::shared_ptr<KitDeviceModel> device);

private:
    struct Session {
        bool attached = false;
        std::array<uint8_t, 8> value{}; // zero until a session is set up
    };

    ReturnCode command(const Session& session, bool toDevice, const uint8_t* input, size_t inputSize, uint8_t* output,
                       size_t* outputSize);

    KitExtensionConfig config_;
    std::shared_ptr<KitDeviceModel> device_;
    RegistryEntryId nub_ = 0;
    RegistryEntryId service_ = 0;
    mutable std::mutex mutex_;
    std::map<ConnectionHandle, Session> sessions_;
    std::map<uint32_t, ReturnCode> callFailures_;
    uint32_t attachRefusals_ = 0;
    ReturnCode attachRefusal_ = ret::kExclusiveAccess;
    bool failSession_ = false;
    bool corruptReply_ = false;
    uint64_t peerCounter_ = 0;
    Counters counters_;
};

/** Registers the reset hook that detaches every kit extension. */
void registerKitExtensionResetHook();

} // namespace platform::sim
