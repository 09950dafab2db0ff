#pragma once
// Drives served by the device-access kit's kernel extension on the simulated machine, and a
// capture of the kit's log.

#include "DriveTestSupport.h"
#include "DeviceInterface/common/VLLogger.h"
#include "sim/devices/kit/KitExtension.h"
#include "sim/devices/kit/ScriptedKitDevice.h"
#include "platform/Paths.h"

#include <fstream>
#include <sstream>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tw::test {

struct KitDrive {
    std::shared_ptr<platform::sim::ScriptedKitDevice> device;
    std::shared_ptr<platform::sim::KitExtension> extension;
};

/** Plugs drive `bsdName` and the kit's service for it, answered by `model`, under the drive's
 *  USB device. */
inline std::shared_ptr<platform::sim::KitExtension>
plugKitModel(const std::string& bsdName, const std::string& kitSerial,
             std::shared_ptr<platform::sim::KitDeviceModel> model,
             const std::string& providerClass = "IOSCSILogicalUnitNub")
{
    auto& world = platform::sim::World::instance();
    const platform::RegistryEntryId usb = world.drives().plug(driveConfig(bsdName));
    platform::sim::KitExtensionConfig config;
    config.bsdName = bsdName;
    config.serial = kitSerial;
    config.providerClass = providerClass;
    return platform::sim::KitExtension::attach(usb, config, std::move(model));
}

/** Plugs drive `bsdName` and the kit's service for it under the drive's USB device. */
inline KitDrive plugKitDrive(const std::string& bsdName, const std::string& kitSerial,
                             const std::string& providerClass = "IOSCSILogicalUnitNub")
{
    KitDrive drive;
    drive.device = std::make_shared<platform::sim::ScriptedKitDevice>();
    drive.extension = plugKitModel(bsdName, kitSerial, drive.device, providerClass);
    return drive;
}

/** The privileged starts the machine recorded, one line each (program and arguments, tabs). */
inline std::string privilegedStarts()
{
    std::ifstream in(platform::Paths::stateDir() + "/privileged-starts");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/** Collects what the kit logs while it lives; logging is off again afterwards. */
class KitLogCapture {
public:
    KitLogCapture()
    {
        lines().clear();
        VLLogger::VL_setLogger(&KitLogCapture::sink);
    }
    ~KitLogCapture() { VLLogger::VL_clearLogger(); }
    std::vector<std::string> taken() const
    {
        std::lock_guard<std::mutex> lock(mutex());
        return lines();
    }

private:
    static void sink(VL_LOG_LEVEL, const char* text)
    {
        std::lock_guard<std::mutex> lock(mutex());
        lines().push_back(text);
    }
    static std::vector<std::string>& lines()
    {
        static std::vector<std::string> captured;
        return captured;
    }
    static std::mutex& mutex()
    {
        static std::mutex lock;
        return lock;
    }
};

} // namespace tw::test
