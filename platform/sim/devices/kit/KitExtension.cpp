/*
 * Answers the kit's user-client calls in place of a kernel extension. Attaching publishes a nub, a
 * service and a storage entry in the simulated registry and makes the object the service's user
 * client. A connection first attaches, then sets up a session whose eight-byte value keys the
 * hashes of its requests and replies; requests that pass the hash check go on to the device model.
 * Sessions, armed faults, counters and the device pointer are guarded by the object's mutex, while
 * a separate mutex guards the list of extensions that the reset hook detaches.
 */
#include "KitExtension.h"

#include "platform/FileIdentity.h"
#include "platform/Paths.h"
#include "sim/World.h"

#include <xxhash.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform::sim {

namespace {

// The kit's wire format, as the kit in the program speaks it.
constexpr uint32_t kSelectorAttach = 0;
constexpr uint32_t kSelectorDetach = 1;
constexpr uint32_t kSelectorWrite = 2;
constexpr uint32_t kSelectorRead = 3;
constexpr uint32_t kSelectorMedia = 4;
constexpr uint32_t kSelectorSession = 5;
constexpr uint32_t kSelectorVersion = 6;
// 8 bytes of hash, 4 that are not read here, 12 of command block, 8 of buffer address, 4 of length
// and 2 of operation.
constexpr size_t kMessageSize = 38;
constexpr uint32_t kStatusBadOperation = 1;
constexpr uint32_t kStatusHashMismatch = 16;
constexpr uint32_t kStatusGeneral = 63;
constexpr uint32_t kStatusNoBuffer = 130;
constexpr uint8_t kIvPermutation[8] = {5, 2, 7, 0, 3, 6, 1, 4};

// The kit configuration both sides read; its shipped values when the file is absent.
constexpr const char* kKitConfiguration = "/Library/Application Support/Kelvor/DeviceAccess/kit.conf";
constexpr uint32_t kShippedChallenge = 0x5A3C9E71u;
constexpr uint64_t kShippedConstant = 0x8D2F6A1B4C7E9035ull;
constexpr size_t kMaxConfigurationBytes = 4096;

struct KitKeys {
    uint32_t challenge = kShippedChallenge;
    uint64_t constant = kShippedConstant;
};

// Reads key=value lines. Lines without an equals sign, with a malformed number or with an unknown
// key are skipped, so their keys keep the shipped values; of repeated keys the last valid one
// wins. Keys are compared exactly, so a blank before the equals sign makes a key unknown.
KitKeys readKitKeys()
{
    KitKeys keys;
    const AdministratorFileRights machine; // the system's own configuration
    const std::string text =
        Paths::readBoundedFile(Paths::system(kKitConfiguration), kMaxConfigurationBytes).value_or("");
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The last line may lack its newline; it then ends with the text, and the next start lies
        // past the end and stops the loop.
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        char* rest = nullptr;
        // Base 0 lets the prefix decide: 0x10 is 16, 010 is 8 and 10 is 10. Anything left after
        // the digits, a carriage return included, rejects the value.
        const unsigned long long number = std::strtoull(value.c_str(), &rest, 0);
        if (value.empty() || !rest || *rest != '\0')
            continue;
        if (key == "challenge" && number <= 0xFFFFFFFFull)
            keys.challenge = static_cast<uint32_t>(number);
        else if (key == "session-constant")
            keys.constant = number;
    }
    return keys;
}

// Copied instead of cast because message fields need not be aligned. The value is in the host's
// byte order.
uint32_t readU32(const uint8_t* bytes)
{
    uint32_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

void writeU32(uint8_t* bytes, uint32_t value)
{
    std::memcpy(bytes, &value, sizeof value);
}

// Byte i is the constant's byte number kIvPermutation[i] XORed with the peer's byte i. For i = 0
// the constant is shifted by 8 * 5 = 40 bits and meets the peer's lowest byte. The caller gets the
// peer value in the setup reply and, knowing the constant, can derive the same result.
std::array<uint8_t, 8> sessionValue(uint64_t constant, uint64_t peer)
{
    std::array<uint8_t, 8> value{};
    for (size_t i = 0; i < value.size(); ++i)
        value[i] = static_cast<uint8_t>((constant >> (8 * kIvPermutation[i])) ^ (peer >> (8 * i)));
    return value;
}

// The session value enters twice: its two halves XORed form the seed, and its odd bytes, from the
// last down, follow the data. Null or empty parts are left out. The order of the parts is part of
// the wire format, so the kit must feed them alike.
uint64_t digest(const std::array<uint8_t, 8>& session, const uint8_t* first, size_t firstLength, const uint8_t* second,
                size_t secondLength, const uint8_t* third, size_t thirdLength)
{
    const uint32_t seed = readU32(session.data()) ^ readU32(session.data() + 4);
    const uint8_t tail[4] = {session[7], session[5], session[3], session[1]};
    XXH64_state_t* state = XXH64_createState();
    if (!state)
        return 0;
    XXH64_reset(state, seed);
    if (first && firstLength)
        XXH64_update(state, first, firstLength);
    if (second && secondLength)
        XXH64_update(state, second, secondLength);
    if (third && thirdLength)
        XXH64_update(state, third, thirdLength);
    XXH64_update(state, tail, sizeof tail);
    const uint64_t value = XXH64_digest(state);
    XXH64_freeState(state);
    return value;
}

// This set and the one in isWrite do not overlap, so an operation sent through the wrong selector
// is refused: 0x45 passes as a read but not as a write.
bool isRead(uint8_t operation)
{
    switch (operation) {
    case 0x45:
    case 0x5C:
    case 0x5D:
    case 0xD0:
    case 0xEC:
        return true;
    default:
        return false;
    }
}

bool isWrite(uint8_t operation)
{
    switch (operation) {
    case 0x47:
    case 0x5E:
    case 0x5F:
    case 0x8A:
    case 0xD1:
        return true;
    default:
        return operation >= 0xF1 && operation <= 0xF6;
    }
}

// The SplitMix64 step. Each stage can be reversed, so different inputs give different outputs; the
// additions and products are meant to wrap.
uint64_t mix(uint64_t value)
{
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

// A function-local static is built on first use, so it does not depend on the order in which files
// initialise their globals.
std::mutex& registryMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Weak pointers, so the list does not keep an extension alive. Hold registryMutex() while using
// it.
std::vector<std::weak_ptr<KitExtension>>& attached()
{
    static std::vector<std::weak_ptr<KitExtension>> extensions;
    return extensions;
}

} // namespace

KitExtension::KitExtension(const KitExtensionConfig& config, std::shared_ptr<KitDeviceModel> device)
    : config_(config), device_(std::move(device))
{
}

// Returns null when the registry gives no id for the nub; nothing else has been published by then.
std::shared_ptr<KitExtension> KitExtension::attach(RegistryEntryId parent, const KitExtensionConfig& config,
                                                   std::shared_ptr<KitDeviceModel> device)
{
    World& world = World::instance();
    auto extension = std::make_shared<KitExtension>(config, std::move(device));
    extension->nub_ = world.registry().add(parent, {config.providerClass, {}, "", {}});
    if (extension->nub_ == 0)
        return nullptr;
    PropertyDictionary service;
    service["IOClass"] = std::string(kServiceClass);
    service["IOUserClientClass"] = std::string(kServiceClass) + "UserClient";
    service["Brandel_Serial_Number"] = config.serial;
    extension->service_ = world.registry().add(extension->nub_, {kServiceClass, {}, "", service});
    PropertyDictionary storage;
    // Without a name the property is left out altogether instead of being published empty.
    if (!config.bsdName.empty())
        storage["BSD Name"] = config.bsdName;
    world.registry().add(extension->service_, {"IOBlockStorageServices", {}, "", storage});
    world.connections().setUserClient(extension->service_, extension);
    std::lock_guard<std::mutex> lock(registryMutex());
    auto& list = attached();
    // Entries of destroyed extensions are dropped on each attach, which keeps the list from
    // growing over many of them.
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& weak) { return weak.expired(); }), list.end());
    list.push_back(extension);
    return extension;
}

// The ids are set to 0 at the end and 0 is skipped, so a second call, for instance by the reset
// hook after a test's own, does nothing.
void KitExtension::detach()
{
    World& world = World::instance();
    if (service_)
        world.connections().removeUserClient(service_);
    if (nub_)
        world.registry().remove(nub_);
    nub_ = service_ = 0;
}

// With 2 the next two attach calls get the code and the third succeeds; 0 cancels refusals still
// outstanding.
void KitExtension::refuseAttach(uint32_t times, ReturnCode code)
{
    std::lock_guard<std::mutex> lock(mutex_);
    attachRefusals_ = times;
    attachRefusal_ = code;
}

void KitExtension::failNextSessionSetup()
{
    std::lock_guard<std::mutex> lock(mutex_);
    failSession_ = true;
}

void KitExtension::corruptNextReplyHash()
{
    std::lock_guard<std::mutex> lock(mutex_);
    corruptReply_ = true;
}

// Holds one code per selector: arming the same selector again before it is called replaces the
// code.
void KitExtension::failNextCall(uint32_t selector, ReturnCode code)
{
    std::lock_guard<std::mutex> lock(mutex_);
    callFailures_[selector] = code;
}

KitExtension::Counters KitExtension::counters() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return counters_;
}

// The returned pointer shares ownership, so a command in progress keeps its drive alive while
// setDevice puts in another.
std::shared_ptr<KitDeviceModel> KitExtension::device() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return device_;
}

void KitExtension::setDevice(std::shared_ptr<KitDeviceModel> device)
{
    std::lock_guard<std::mutex> lock(mutex_);
    device_ = std::move(device);
}

// Without its entry, a handle that comes up again starts unattached.
void KitExtension::closed(ConnectionHandle connection)
{
    std::lock_guard<std::mutex> lock(mutex_);
    sessions_.erase(connection);
}

ReturnCode KitExtension::callMethod(ConnectionHandle connection, uint32_t selector, const uint8_t* input,
                                    size_t inputSize, uint8_t* output, size_t* outputSize)
{
    // The size is room on entry and bytes written on return. It is cleared first, so the early
    // error returns report no output.
    const size_t capacity = *outputSize;
    *outputSize = 0;
    Session session;
    KitKeys keys;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Armed failures come before all other checks, so they also hit connections that have not
        // attached, and each is used up by one call.
        const auto failure = callFailures_.find(selector);
        if (failure != callFailures_.end()) {
            const ReturnCode code = failure->second;
            callFailures_.erase(failure);
            return code;
        }
        // The first call on a connection creates a blank session here; until an attach succeeds,
        // the other selectors end in kNotOpen.
        Session& current = sessions_[connection];
        if (selector == kSelectorAttach) {
            if (attachRefusals_ > 0) {
                --attachRefusals_;
                ++counters_.attachRefusals;
                return attachRefusal_;
            }
            current.attached = true;
            ++counters_.attaches;
            return ret::kSuccess;
        }
        if (!current.attached)
            return ret::kNotOpen;
        if (selector == kSelectorDetach) {
            // Clears the session value along with the attached flag, so a connection that attaches
            // again also has to set up its session anew.
            current = Session{};
            ++counters_.detaches;
            return ret::kSuccess;
        }
        if (selector == kSelectorSession) {
            if (inputSize != 4 || capacity < 12)
                return ret::kBadArgument;
            ++counters_.sessionSetups;
            // Read anew for each setup, so a changed configuration file counts from the next
            // session on, while sessions already set up keep their value.
            keys = readKitKeys();
            uint32_t status = 0;
            uint64_t peer = 0;
            // A refused setup is still a successful call: the failure is in the reply's status,
            // with a peer of 0, and any value from an earlier setup is wiped.
            if (failSession_ || readU32(input) != keys.challenge) {
                failSession_ = false;
                status = kStatusGeneral;
                current.value = {};
            } else {
                // The counter moves on with each setup, so repeating it on the same connection
                // gives a different peer and with it a new session value.
                peer = mix(++peerCounter_ ^ connection);
                current.value = sessionValue(keys.constant, peer);
            }
            writeU32(output, status);
            std::memcpy(output + 4, &peer, sizeof peer);
            *outputSize = 12;
            return ret::kSuccess;
        }
        // Copied so that the lock ends before the drive is called. The code below takes the same
        // mutex again, through device() for one, and would deadlock if it were still held.
        session = current;
    }
    switch (selector) {
    // The size was cleared on entry, so the room is put back for command(), which reads it the
    // same way.
    case kSelectorWrite:
    case kSelectorRead:
        *outputSize = capacity;
        return command(session, selector == kSelectorWrite, input, inputSize, output, outputSize);
    case kSelectorMedia: {
        if (inputSize != 4 || capacity < 4)
            return ret::kBadArgument;
        const std::shared_ptr<KitDeviceModel> drive = device();
        writeU32(output, drive ? drive->mediaOnline(readU32(input) != 0) : kStatusGeneral);
        *outputSize = 4;
        return ret::kSuccess;
    }
    case kSelectorVersion:
        if (inputSize != 4 || capacity < 12)
            return ret::kBadArgument;
        for (size_t i = 0; i < 3; ++i)
            writeU32(output + 4 * i, config_.version[i]);
        *outputSize = 12;
        return ret::kSuccess;
    default:
        return ret::kUnsupported;
    }
}

// Fails on two levels. A message of the wrong size, too little room or an oversized transfer gives
// an error code and no output; later refusals and the drive's own result return success with a
// status in the reply.
ReturnCode KitExtension::command(const Session& session, bool toDevice, const uint8_t* input, size_t inputSize,
                                 uint8_t* output, size_t* outputSize)
{
    const size_t capacity = *outputSize;
    *outputSize = 0;
    if (inputSize != kMessageSize || capacity < (toDevice ? 4u : 16u))
        return ret::kBadArgument;
    uint64_t requestHash;
    std::memcpy(&requestHash, input, sizeof requestHash);
    KitCommand request;
    std::memcpy(request.cdb.data(), input + 12, request.cdb.size());
    uint64_t address;
    std::memcpy(&address, input + 24, sizeof address);
    request.length = readU32(input + 32);
    uint16_t operation;
    std::memcpy(&operation, input + 36, sizeof operation);
    request.operation = static_cast<uint8_t>(operation);
    uint8_t* buffer = reinterpret_cast<uint8_t*>(static_cast<uintptr_t>(address));

    // A write's reply is just the 4-byte status. A read's is 16 bytes: the hash at 0, the status
    // at 8 and the count at 12.
    const auto answer = [&](uint32_t status, uint32_t count, uint64_t replyHash) {
        writeU32(output + (toDevice ? 0 : 8), status);
        if (!toDevice) {
            std::memcpy(output, &replyHash, sizeof replyHash);
            writeU32(output + 12, count);
        }
        *outputSize = toDevice ? 4 : 16;
        return ret::kSuccess;
    };
    // The field has 16 bits but the operation only 8; without the range check 0x0145 would be cut
    // to 0x45 and pass as a read.
    if (operation > 0xFF || (toDevice ? !isWrite(request.operation) : !isRead(request.operation)))
        return answer(kStatusBadOperation, 0, 0);
    if (!buffer)
        return answer(kStatusNoBuffer, 0, 0);
    // Has to come before the copy below, which takes as many bytes from the caller's buffer as the
    // request says.
    if (request.length > kMaxTransfer)
        return ret::kBadArgument;

    // The data sits in the caller's process: on the simulated machine, this one.
    if (toDevice)
        request.data.assign(buffer, buffer + request.length);
    const uint8_t* operationField = input + 36;
    // A write's hash covers the first length % 256 bytes of data: 44 of 300, none of 512. Both
    // sides must apply the same rule. It runs over the copy that goes to the drive, not over the
    // caller's buffer. A read has no data yet, so its hash covers the command block and operation.
    const uint64_t expected = toDevice ? digest(session.value, request.cdb.data(), 12, request.data.data(),
                                                request.length % 256, operationField, 2)
                                       : digest(session.value, request.cdb.data(), 12, nullptr, 0, operationField, 2);
    if (expected != requestHash) {
        std::lock_guard<std::mutex> lock(mutex_);
        ++counters_.refusedRequests;
        return answer(kStatusHashMismatch, 0, 0);
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++counters_.commands;
    }
    const std::shared_ptr<KitDeviceModel> drive = device();
    KitAnswer result = drive ? drive->command(request) : KitAnswer{kStatusGeneral, {}};
    if (toDevice)
        return answer(result.status, 0, 0);
    // A model may return more than was asked for; 600 bytes for a request of 512 are cut to 512,
    // so the caller's buffer is not overrun.
    const uint32_t count = static_cast<uint32_t>(std::min<size_t>(result.data.size(), request.length));
    if (count)
        std::memcpy(buffer, result.data.data(), count);
    // Covers just the bytes delivered, under the same session value; with none delivered it still
    // depends on the session.
    uint64_t replyHash = digest(session.value, buffer, count, nullptr, 0, nullptr, 0);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Reached by reads alone, so an armed corruption outlasts any writes in between. One
        // flipped bit is enough for the hash to differ.
        if (corruptReply_) {
            corruptReply_ = false;
            replyHash ^= 1;
        }
    }
    return answer(result.status, count, replyHash);
}

void registerKitExtensionResetHook()
{
    World::registerResetHook("kit-extension", [](World&) {
        // Strong pointers are gathered under the lock and detached after it is released, so the
        // calls into the world run without the list's mutex. They also keep each extension alive
        // until its detach is done.
        std::vector<std::shared_ptr<KitExtension>> extensions;
        {
            std::lock_guard<std::mutex> lock(registryMutex());
            for (const auto& weak : attached()) {
                if (auto extension = weak.lock())
                    extensions.push_back(extension);
            }
            attached().clear();
        }
        for (const auto& extension : extensions)
            extension->detach();
    });
}

} // namespace platform::sim
