// LED controller answers, and the device-access kit's replies that carry them. Each input plugs a
// fresh simulated LED controller behind the kit's kernel extension and runs the Rowan bridge
// wrapper over it: start (the API probe, the controller's identity, its LEDs and groups and their
// configurations), the documents, the conditions and events, and commands that read back what
// they set; then the wrapper stops and the controller goes.
//
// The first byte chooses where the input's edits (AnswerEdits.h) act. Bit 0 clear: on the MCU's
// answers as the drive gives them to the extension (every chunk a GetLed reads replaced, cut,
// filled or failed, SetLed commands failed), which the extension then hashes as genuine. Bit 0
// set: on the extension's own replies to the kit (attach, session set-up, version, media and
// the read replies with their hash, status and count), every reply of every call in turn.
// Commands run on threads of their own and take the edits in turn with the calling thread, so
// a run is not always repeated exactly.

#include "AnswerEdits.h"
#include "EditedHidAnswers.h"
#include "FuzzClock.h"

#include "devices/core/SCSIEntryPoint.h"
#include "devices/twobay/Rowan/BridgeWrapperPrivate.h"
#include "platform/Registry.h"
#include "sim/ConnectionModel.h"
#include "sim/World.h"
#include "sim/devices/kit/KitExtension.h"
#include "sim/devices/led/LedController.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Kelvor {
// The entry point keeps its count of running commands to itself: this target waits on it as the
// tests do.
class SCSIEntryPointTestAccess {
public:
    static bool waitForRunningCommands(std::chrono::milliseconds timeout)
    {
        return SCSIEntryPoint::waitForRunningCommands(timeout);
    }
};
} // namespace Kelvor

namespace {

constexpr char kSerial[] = "RWN00000000FZ001";

using platform::sim::KitAnswer;
using platform::sim::KitCommand;
using platform::sim::KitDeviceModel;
using platform::sim::KitExtension;

/** The MCU's answers through the edits: data read from the device edited, commands failed. */
class EditedDrive final : public KitDeviceModel {
public:
    explicit EditedDrive(std::shared_ptr<KitDeviceModel> drive) : m_drive(std::move(drive)) {}

    KitAnswer command(const KitCommand& command) override
    {
        const bool toDevice = !command.data.empty();
        if (toDevice) {
            if (const auto failure = tw::fuzz::answerEdits().write())
                return {status(*failure), {}};
            return m_drive->command(command);
        }
        KitAnswer answer = m_drive->command(command);
        if (const auto failure = tw::fuzz::answerEdits().edit(answer.data, command.length))
            return {status(*failure), {}};
        return answer;
    }
    uint32_t mediaOnline(bool online) override { return m_drive->mediaOnline(online); }

private:
    /** A failed command's status: the drive's own failure, or what the extension reports. */
    static uint32_t status(uint8_t failure)
    {
        static const uint32_t kStatuses[] = {2, 1, 63, 130};
        return kStatuses[failure % (sizeof kStatuses / sizeof kStatuses[0])];
    }

    std::shared_ptr<KitDeviceModel> m_drive;
};

/** The extension's replies through the edits: every call's output edited or the call failed. */
class EditedReplies final : public platform::sim::UserClient {
public:
    explicit EditedReplies(std::shared_ptr<platform::sim::UserClient> extension) : m_extension(std::move(extension)) {}

    platform::ReturnCode callMethod(platform::ConnectionHandle connection, uint32_t selector, const uint8_t* input,
                                    size_t inputSize, uint8_t* output, size_t* outputSize) override
    {
        const size_t capacity = *outputSize;
        const platform::ReturnCode result =
            m_extension->callMethod(connection, selector, input, inputSize, output, outputSize);
        if (result != platform::ret::kSuccess)
            return result;
        std::vector<uint8_t> reply(output, output + *outputSize);
        if (const auto failure = tw::fuzz::answerEdits().edit(reply, capacity))
            return tw::fuzz::transferFailure(*failure);
        std::copy(reply.begin(), reply.end(), output);
        *outputSize = reply.size();
        return result;
    }
    void closed(platform::ConnectionHandle connection) override { m_extension->closed(connection); }

private:
    std::shared_ptr<platform::sim::UserClient> m_extension;
};

/** The kit's service of the plugged controller. */
platform::RegistryEntryId kitService()
{
    platform::ServiceIterator services;
    if (platform::Registry::getMatchingServices(platform::Matching::byClass(KitExtension::kServiceClass), &services) !=
        platform::ret::kSuccess)
        return platform::kNoRegistryEntry;
    const platform::RegistryEntryId service = services.next();
    platform::Registry::release(service);
    return service;
}

void editAnswers(bool replies)
{
    platform::sim::ConnectionModel& connections = platform::sim::World::instance().connections();
    const platform::RegistryEntryId service = kitService();
    const std::shared_ptr<platform::sim::UserClient> client = connections.userClient(service);
    if (replies) {
        connections.setUserClient(service, std::make_shared<EditedReplies>(client));
        return;
    }
    if (auto extension = std::dynamic_pointer_cast<KitExtension>(client))
        extension->setDevice(std::make_shared<EditedDrive>(extension->device()));
}

template <typename Call> void answerOnce(Call call)
{
    char* out = nullptr;
    call(&out);
    delete[] out;
}

void run()
{
    Kelvor::Rowan::BridgeWrapperPrivate wrapper;
    if (wrapper.start() && wrapper.selectAdapter(kSerial)) {
        for (const char* type : {"Adapter", "PackageVD", "PD", "Buzzer", "VDDistribution"})
            answerOnce([&](char** out) { wrapper.getArrayInfo(type, out); });
        answerOnce([&](char** out) { wrapper.getSingleInfo("Adapter", kSerial, out); });
        answerOnce([&](char** out) { wrapper.getCondition("<GetOEMStatus/>", out); });
        answerOnce([&](char** out) { wrapper.getEvent(out); });
        for (const char* command :
             {"<LEDGroupRGBConfiguration><ID>3</ID><SequenceType>1</SequenceType><GlobalBrightness>9"
              "</GlobalBrightness><ColorQuantity>1</ColorQuantity><HighDelayValue>0</HighDelayValue>"
              "<LowDelayValue>0</LowDelayValue><RampUpValue>0</RampUpValue><RampDownValue>0</RampDownValue>"
              "<ColorTable><RGBI><ID>1</ID><R>1</R><G>2</G><B>3</B><Intensity>4</Intensity></RGBI></ColorTable>"
              "</LEDGroupRGBConfiguration>",
              "<LEDGroupMonoConfiguration><ID>2</ID><Intensity>99</Intensity><Blink>1</Blink>"
              "</LEDGroupMonoConfiguration>",
              "<Rescan/>"})
            wrapper.sendCommand(command);
        answerOnce([&](char** out) { wrapper.getSingleInfo("Adapter", kSerial, out); });
    }
    wrapper.stop();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    tw::fuzz::manualClock();
    platform::sim::World::instance().reset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    platform::sim::LedControllerConfig config;
    config.serial = kSerial;
    auto controller = platform::sim::LedController::plug(config);
    if (!controller->isPlugged())
        return 0;
    editAnswers(data[0] & 1);
    tw::fuzz::answerEdits().begin(data + 1, size - 1);
    run();
    // A command whose answer never came ends by itself; none may outlive the input it reads.
    Kelvor::SCSIEntryPointTestAccess::waitForRunningCommands(std::chrono::seconds(10));
    tw::fuzz::answerEdits().end();
    controller->unplug();
    tw::fuzz::afterInput();
    return 0;
}
