/*
 * Puts a simulated enclosure on the machine's SCSI bus and turns the bus's commands into requests
 * for the controller model. Plugging builds a chain of registry entries, attaches the enclosure to
 * the last of them and, for the mailbox transports, shows the arrays as host drives. With a driver
 * transport a request is a single 16-byte command; with a mailbox it takes two, a page sent and
 * its answer fetched from responsePage_. Each command passes answers(), which may keep the
 * enclosure silent, and execute(), which picks the handling by operation code. The list of plugged
 * enclosures is shared and guarded by the world's mutex.
 */
#include "QuilletEnclosure.h"

#include "platform/Bytes.h"
#include "sim/World.h"

#include <algorithm>
#include <cstdio>

namespace platform::sim {

namespace {

namespace b = platform::bytes;

constexpr uint8_t kInquiry = 0x12;
constexpr uint8_t kTestUnitReady = 0x00;
constexpr uint8_t kSendDiagnostic = 0x1D;
constexpr uint8_t kReceiveDiagnostic = 0x1C;
constexpr uint8_t kRequestPage = 0xE0;
constexpr uint8_t kResponsePage = 0xE1;
constexpr size_t kPageHead = 60;  // bytes of a mailbox page before its data

// Pages are built in a buffer of data length + 64; the page length counts from byte 4.
constexpr size_t kStatusOffset = 24;
constexpr size_t kBlockOffset = 8;
constexpr size_t kDataLengthOffset = 56;

// Callers hold the world's mutex. The list owns a reference to each enclosure, so one stays alive
// while plugged even if its creator drops it.
std::vector<std::shared_ptr<QuilletEnclosure>>& pluggedList()
{
    static std::vector<std::shared_ptr<QuilletEnclosure>> list;
    return list;
}

bool isDriver(QuilletTransport transport)
{
    return transport == QuilletTransport::Driver || transport == QuilletTransport::DriverDext;
}

// INQUIRY text fields have a fixed width and are filled with spaces, so a six-letter vendor gets
// two of them at width 8; longer text is cut.
std::string padded(const std::string& text, size_t width)
{
    std::string result = text.substr(0, width);
    result.resize(width, ' ');
    return result;
}

}  // namespace

const char* quilletTransportName(QuilletTransport transport)
{
    switch (transport) {
    case QuilletTransport::Driver:
        return "driver";
    case QuilletTransport::DriverDext:
        return "driver-dext";
    case QuilletTransport::MailboxAtapi:
        return "mailbox-atapi";
    case QuilletTransport::MailboxCdrom:
        return "mailbox-cdrom";
    }
    return "";
}

// Tries the names that quilletTransportName() gives, so both directions stay in step; a new
// transport has to be added to this list as well. The output is left untouched when no name fits.
bool parseQuilletTransport(const std::string& name, QuilletTransport* transport)
{
    for (QuilletTransport t : {QuilletTransport::Driver, QuilletTransport::DriverDext, QuilletTransport::MailboxAtapi,
                               QuilletTransport::MailboxCdrom}) {
        if (name == quilletTransportName(t)) {
            *transport = t;
            return true;
        }
    }
    return false;
}

// The id is written in upper-case hex without leading zeros: 0x01D4 gives
// debug.1D4.qlumi.isfwready. Controllers with the same sub-vendor therefore share one value.
std::string QuilletEnclosure::firmwareReadyName(uint16_t subVendor)
{
    char name[64];
    std::snprintf(name, sizeof(name), "debug.%X.qlumi.isfwready", subVendor);
    return name;
}

// The model is built on the controller, which must therefore be constructed first. What loading
// the description reports lands in modelError_ for later inspection.
QuilletEnclosure::QuilletEnclosure(const QuilletEnclosureConfig& config)
    : config_(config), controller_(config.adapter), model_(controller_, isDriver(config.transport) ? 0 : 1)
{
    setAnswerDelay(config.answerDelay);
    if (config.stopsAnsweringAfter) {
        // The silence is timed from construction. Stopping after 10 s and answering again after 5
        // s makes it last from 10 s to 15 s. Without a second time both ends are equal, and
        // isAnswering() does not look at the later one.
        silentFrom_ = Clock::current().steadyNow() + *config.stopsAnsweringAfter;
        silentUntil_ = silentFrom_ + config.answersAgainAfter.value_or(Clock::Duration::zero());
    }
    model_.load(config.model, &modelError_);
}

// Creates the enclosure and brings it onto the machine under one lock, so other threads that take
// the lock never see it half plugged. It has to be owned by a shared pointer because unplug()
// looks itself up through shared_from_this().
std::shared_ptr<QuilletEnclosure> QuilletEnclosure::plug(const QuilletEnclosureConfig& config)
{
    World& world = World::instance();
    std::lock_guard<std::recursive_mutex> lock(world.mutex());
    auto enclosure = std::make_shared<QuilletEnclosure>(config);
    // The registry comes first: service() names the last entry built, and the bus attaches the
    // enclosure to it.
    enclosure->buildRegistry();
    world.scsi().attach(enclosure->service(), enclosure);
    // Must be set before presentArrays() below, which does nothing for an enclosure that is not
    // plugged.
    enclosure->plugged_ = true;
    if (!isDriver(config.transport) && config.hostDrives) {
        HostArrayDrives::Bridge bridge;
        bridge.serial = config.adapter.serial;
        bridge.vendorId = config.adapter.subVendor;
        bridge.productId = config.adapter.subDevice;
        bridge.vendorName = "Kelvor";
        bridge.productName = enclosure->inquiryProduct();
        enclosure->hostDrives_ = std::make_unique<HostArrayDrives>(bridge);
        enclosure->presentArrays();
    }
    if (config.transport == QuilletTransport::Driver) {
        const std::string name = firmwareReadyName(config.adapter.subVendor);
        // An existing value is kept, so plugging a second controller does not undo a firmware
        // state set for the first.
        if (!world.sysctl(name))
            world.setSysctl(name, SysctlValue::int32(1));
    }
    pluggedList().push_back(enclosure);
    return enclosure;
}

std::vector<std::shared_ptr<QuilletEnclosure>> QuilletEnclosure::plugged()
{
    std::lock_guard<std::recursive_mutex> lock(World::instance().mutex());
    return pluggedList();
}

// Compares the serial the controller holds now rather than the configured one, so a serial changed
// through the identity is found under its new value.
std::shared_ptr<QuilletEnclosure> QuilletEnclosure::find(const std::string& serial)
{
    std::lock_guard<std::recursive_mutex> lock(World::instance().mutex());
    for (auto& enclosure : pluggedList()) {
        if (enclosure->controller_.identity().serial == serial)
            return enclosure;
    }
    return nullptr;
}

// Takes the enclosure off the list, the bus, the host's drives and the registry; a second call
// does nothing. The list and the bus give up their references here, so the caller needs one of its
// own for the duration of the call.
void QuilletEnclosure::unplug()
{
    World& world = World::instance();
    std::lock_guard<std::recursive_mutex> lock(world.mutex());
    if (!plugged_)
        return;
    plugged_ = false;
    auto& list = pluggedList();
    list.erase(std::remove(list.begin(), list.end(), shared_from_this()), list.end());
    world.scsi().detach(service());
    if (hostDrives_)
        hostDrives_->clear();
    // The first entry is the root that the rest of the chain hangs from.
    if (!entries_.empty())
        world.registry().remove(entries_.front());
    if (config_.transport == QuilletTransport::Driver) {
        // The driver's value stays while it still serves another controller.
        const bool stillServed = std::any_of(list.begin(), list.end(), [this](const auto& other) {
            return other->config_.transport == QuilletTransport::Driver &&
                   other->config_.adapter.subVendor == config_.adapter.subVendor;
        });
        if (!stillServed)
            world.removeSysctl(firmwareReadyName(config_.adapter.subVendor));
    }
}

bool QuilletEnclosure::isPlugged() const
{
    std::lock_guard<std::recursive_mutex> lock(World::instance().mutex());
    return plugged_;
}

// Entries are stored from the root down: the last is the one the bus serves, the first the top of
// the chain.
RegistryEntryId QuilletEnclosure::service() const { return entries_.empty() ? kNoRegistryEntry : entries_.back(); }
RegistryEntryId QuilletEnclosure::topEntry() const { return entries_.empty() ? kNoRegistryEntry : entries_.front(); }
QuilletTransport QuilletEnclosure::transport() const { return config_.transport; }

// Each well-formed fetch of a mailbox answer uses up one failure; a negative count is taken as
// none.
void QuilletEnclosure::failNextReceives(int count)
{
    std::lock_guard<std::recursive_mutex> lock(World::instance().mutex());
    receiveFailures_ = std::max(0, count);
}

// The value is shared by sub-vendor, so this changes what the host sees for the other controllers
// that use the same name.
void QuilletEnclosure::setFirmwareReady(bool ready)
{
    World::instance().setSysctl(firmwareReadyName(config_.adapter.subVendor), SysctlValue::int32(ready ? 1 : 0));
}

std::vector<ScsiExchange> QuilletEnclosure::exchanges() const { return World::instance().scsi().log(service()); }

std::vector<std::string> QuilletEnclosure::hostDrives() const
{
    std::lock_guard<std::recursive_mutex> lock(World::instance().mutex());
    return hostDrives_ ? hostDrives_->bsdNames() : std::vector<std::string>{};
}

// Hands the host the full list of arrays it should see now. It runs on plugging and again after
// each mailbox request, so arrays created, deleted or gone offline meanwhile are followed. The
// caller holds the world's mutex or runs within a bus command.
void QuilletEnclosure::presentArrays()
{
    if (!hostDrives_ || !plugged_)
        return;
    // Over a USB link the bridge reaches only the array that holds disk 1.
    const bool usb = model_.settings().oem().linkType == 1;
    std::vector<HostArrayDrives::Array> arrays;
    for (const QuilletGroup& group : model_.groups()) {
        if (usb && std::find(group.members.begin(), group.members.end(), 1) == group.members.end())
            continue;
        for (const QuilletVirtualDisk& vd : group.virtualDisks) {
            if (vd.status == quillet_vd_status::kOffline)
                continue;
            HostArrayDrives::Array array;
            // Group and virtual disk id together identify an array from one call to the next;
            // virtual disk 0 of group 2 is 2/0.
            array.key = std::to_string(group.id) + "/" + std::to_string(vd.id);
            // The size is in the group's blocks: 1,000,000 blocks of 512 bytes make 512,000,000
            // bytes.
            array.bytes = vd.blocks * group.blockSize;
            // The arrays of the machine's description were formatted long ago.
            if (!arraysPresented_)
                array.volumeName = vd.name.empty() ? group.name : vd.name;
            arrays.push_back(array);
        }
    }
    // Set after the first pass even if it found no array, so arrays that appear later come without
    // a volume name, as unformatted ones do.
    arraysPresented_ = true;
    hostDrives_->present(arrays);
}

std::string QuilletEnclosure::inquiryVendor() const
{
    if (config_.inquiryVendor)
        return *config_.inquiryVendor;
    // The USB bridge of an authoring device reports the enclosure maker.
    return config_.transport == QuilletTransport::MailboxCdrom ? "KELVOR" : "QUILLET";
}

std::string QuilletEnclosure::inquiryProduct() const
{
    if (config_.inquiryProduct)
        return *config_.inquiryProduct;
    return isDriver(config_.transport) ? "QR3500 RAID" : "Hexvane USB3.1";
}

// Builds the entries a host would find for the chosen transport, from the root down to the node
// that takes commands. That node has to be added last, because service() returns the last entry.
// The device properties are gathered on the way and moved into it.
void QuilletEnclosure::buildRegistry()
{
    RegistryModel& registry = World::instance().registry();
    const QuilletAdapterIdentity& adapter = config_.adapter;
    auto add = [&](RegistryEntryId parent, std::string className, std::vector<std::string> superclasses,
                   std::string name, PropertyDictionary properties) {
        RegistryEntryDescription description;
        description.className = std::move(className);
        description.superclasses = std::move(superclasses);
        description.name = std::move(name);
        description.properties = std::move(properties);
        const RegistryEntryId id = registry.add(parent, std::move(description));
        entries_.push_back(id);
        return id;
    };

    PropertyDictionary device;
    device["Product Identification"] = inquiryProduct();
    device["Product Revision Level"] = config_.inquiryRevision;
    // This property has a default of its own and does not follow inquiryVendor(), so the registry
    // and the INQUIRY answer can name different vendors.
    const std::string vendorProperty = config_.vendorProperty.value_or("Quillet");

    RegistryEntryId parent = kNoRegistryEntry;
    if (isDriver(config_.transport)) {
        char pciName[32];
        std::snprintf(pciName, sizeof(pciName), "pci%x,%x", adapter.vendor, adapter.device);
        parent = add(kNoRegistryEntry, "IOPCIDevice", {"IOService"}, pciName,
                     {{"vendor-id", PropertyValue::number(adapter.vendor)},
                      {"device-id", PropertyValue::number(adapter.device)},
                      {"subsystem-vendor-id", PropertyValue::number(adapter.subVendor)},
                      {"subsystem-id", PropertyValue::number(adapter.subDevice)}});
        if (config_.transport == QuilletTransport::Driver) {
            parent = add(parent, "com_kelvor_driver_qlumi", {"IOSCSIParallelInterfaceController", "IOService"},
                         "com_kelvor_driver_qlumi", {{"CFBundleIdentifier", "com.kelvor.driver.qlumi"}});
        } else {
            parent = add(parent, "IOUserSCSIParallelInterfaceController", {"IOSCSIParallelInterfaceController", "IOService"},
                         "com_kelvor_dext_qlumi_Controller", {{"CFBundleIdentifier", "com.kelvor.dext.qlumi"}});
            static const char* const kLayers[] = {"IOSCSIParallelInterfaceDevice", "IOSCSITargetDevice",
                                                  "IOSCSILogicalUnitNub"};
            // Places the device node dextDistance steps below the controller entry. A distance of
            // 1 or less adds no layer; 5 adds four, the last kind being used twice because the
            // index stops at 2.
            for (int i = 1; i < std::max(1, config_.dextDistance); ++i) {
                const char* layer = kLayers[std::min<size_t>(static_cast<size_t>(i - 1), 2)];
                parent = add(parent, layer, {"IOService"}, layer, {});
            }
        }
        device["SCSITaskDeviceCategory"] = "SCSITaskUserClientDevice";
        // The type numbers here and below have to agree with byte 0 of the INQUIRY answer for the
        // same transport: 12 is 0x0C there.
        device["Peripheral Device Type"] = PropertyValue::number(12);
        if (!config_.omitVendorProperty)
            device["Vendor Identification"] = vendorProperty;
        add(parent, "IOSCSIPeripheralDeviceNub", {"IOService"}, "IOSCSIPeripheralDeviceNub", std::move(device));
        return;
    }

    // The mailbox transports sit behind a USB device, its mass-storage interface and a logical
    // unit; they differ only in the node added below these.
    parent = add(kNoRegistryEntry, "IOUSBHostDevice", {"IOUSBDevice", "IOService"}, inquiryProduct(),
                 {{"USB Product Name", inquiryProduct()},
                  {"USB Vendor Name", "Kelvor"},
                  {"USB Serial Number", adapter.serial},
                  // The bridge enumerates as the enclosure: its maker and model.
                  {"idVendor", PropertyValue::number(adapter.subVendor, 16)},
                  {"idProduct", PropertyValue::number(adapter.subDevice, 16)}});
    parent = add(parent, "IOUSBMassStorageInterfaceNub", {"IOService"}, "IOUSBMassStorageInterfaceNub", {});
    parent = add(parent, "IOSCSILogicalUnitNub", {"IOService"}, "IOSCSILogicalUnitNub", {});
    if (config_.transport == QuilletTransport::MailboxAtapi) {
        device["SCSITaskDeviceCategory"] = "SCSITaskUserClientDevice";
        device["Peripheral Device Type"] = PropertyValue::number(3);
        if (!config_.omitVendorProperty)
            device["Vendor Identification"] = vendorProperty;
        add(parent, "IOSCSIPeripheralDeviceNub", {"IOService"}, "IOSCSIPeripheralDeviceNub", std::move(device));
        return;
    }
    // An authoring device carries its vendor in the nested characteristics dictionary, so Vendor
    // Identification is not set for it.
    device["SCSITaskDeviceCategory"] = "SCSITaskAuthoringDevice";
    device["Peripheral Device Type"] = PropertyValue::number(5);
    if (!config_.omitDeviceCharacteristics) {
        device["Device Characteristics"] = PropertyValue::dictionary(
            {{"Vendor Name", inquiryVendor()},
             {"Product Name", config_.productName.value_or(inquiryProduct())},
             {"Product Revision Level", config_.inquiryRevision}});
    }
    add(parent, "IOSCSIPeripheralDeviceType05", {"IOSCSIPeripheralDeviceType05", "IOService"},
        "IOSCSIPeripheralDeviceType05", std::move(device));
}

// Must match the SCSITaskDeviceCategory published in buildRegistry(): the authoring device is
// opened through the MMC client, the others through the plain task client.
bool QuilletEnclosure::supportsClient(ScsiUserClientType type) const
{
    if (config_.transport == QuilletTransport::MailboxCdrom)
        return type == ScsiUserClientType::MmcDevice;
    return type == ScsiUserClientType::TaskDevice;
}

// Fills fixed-format sense data: 0x70 marks a current error, and the additional length of 10
// counts the bytes after byte 7, 18 in total. The key is in byte 2, the code and its qualifier in
// bytes 12 and 13.
ScsiResponse QuilletEnclosure::checkCondition(uint8_t key, uint8_t asc, uint8_t ascq) const
{
    ScsiResponse response;
    response.status = ScsiTaskStatus::CheckCondition;
    response.sense[0] = 0x70;
    response.sense[2] = key;
    response.sense[7] = 10;
    response.sense[12] = asc;
    response.sense[13] = ascq;
    return response;
}

// Stored as a plain tick count in an atomic, from which answerDelay() rebuilds the duration. A
// negative delay becomes none.
void QuilletEnclosure::setAnswerDelay(Clock::Duration delay)
{
    answerDelayUs_ = std::max<int64_t>(0, delay.count());
}

// Also cancels a countdown begun by stopAnsweringAfter(), which could otherwise still silence the
// enclosure later. A silence set by the configured times applies regardless.
void QuilletEnclosure::setAnswering(bool answering)
{
    answersBeforeStop_ = -1;
    answering_ = answering;
}

// With 2, two more requests are answered and the second one ends the answering; with 0 the silence
// begins at once. A nonzero count also wakes an enclosure that was silent.
void QuilletEnclosure::stopAnsweringAfter(size_t requests)
{
    answersBeforeStop_ = static_cast<int64_t>(requests);
    answering_ = requests > 0;
}

// The switch and the configured times must both allow an answer. With a silence from 10 s to 15 s,
// a request at 12 s gets none, and one at exactly 15 s is answered again.
bool QuilletEnclosure::isAnswering() const
{
    if (!answering_)
        return false;
    if (!config_.stopsAnsweringAfter)
        return true;
    // Read on each request, so the silence follows the machine's clock with no timer of its own.
    const Clock::SteadyTime now = Clock::current().steadyNow();
    return now < silentFrom_ || (config_.answersAgainAfter && now >= silentUntil_);
}

// Decides which commands are delayed, counted and silenced. For a mailbox only the sending half
// counts, not the fetch of the answer, so one request is counted once although it takes two
// commands.
bool QuilletEnclosure::carriesRequest(const ScsiCommand& command) const
{
    if (command.cdb.empty())
        return false;
    const uint8_t op = command.cdb[0];
    return isDriver(config_.transport) ? (op >= 0xF0 && op <= 0xFD) || op == 0xD2 : op == kSendDiagnostic;
}

Clock::Duration QuilletEnclosure::answerDelay(const ScsiCommand& command) const
{
    // One delay per request.
    return carriesRequest(command) ? Clock::Duration(answerDelayUs_.load()) : Clock::Duration::zero();
}

// Commands that carry no request, such as INQUIRY, are answered even during a silence, so a silent
// enclosure is still found on the bus.
bool QuilletEnclosure::answers(const ScsiCommand& command) const
{
    return !carriesRequest(command) || isAnswering();
}

ScsiResponse QuilletEnclosure::execute(const ScsiCommand& command)
{
    if (command.cdb.empty())
        return checkCondition(0x05, 0x20, 0x00);
    // Counted as it is answered (the bus executes no command left unanswered): the last stops it.
    if (carriesRequest(command) && answersBeforeStop_ > 0 && --answersBeforeStop_ == 0)
        answering_ = false;
    const uint8_t op = command.cdb[0];
    if (op == kInquiry)
        return inquiry(command);
    if (op == kTestUnitReady)
        return ScsiResponse();
    ScsiResponse buffer;
    // The flash part is asked before the request operation codes are looked at, so a command it
    // accepts never reaches the controller.
    if (model_.flash().executeBufferCommand(command, &buffer))
        return buffer;
    // The first byte of a driver command is at once the SCSI operation code and the request class:
    // 0xF1 here becomes class F1.
    if (isDriver(config_.transport) && ((op >= 0xF0 && op <= 0xFD) || op == 0xD2))
        return vendorCommand(command);
    if (!isDriver(config_.transport) && op == kSendDiagnostic) {
        ScsiResponse response = sendDiagnostic(command);
        // The request may have changed the arrays, so the host's drives are brought up to date
        // before the answer returns.
        presentArrays();
        return response;
    }
    if (!isDriver(config_.transport) && op == kReceiveDiagnostic)
        return receiveDiagnostic(command);
    return checkCondition(0x05, 0x20, 0x00);  // invalid command operation code
}

// Gives the standard 36-byte answer, with the device type set by the transport. A command without
// a buffer succeeds and transfers nothing.
ScsiResponse QuilletEnclosure::inquiry(const ScsiCommand& command) const
{
    if (command.cdb.size() != 6 || (command.cdb[1] & 0x01))
        return checkCondition(0x05, 0x24, 0x00);  // vital product data pages are not offered
    uint8_t data[36] = {};
    switch (config_.transport) {
    case QuilletTransport::Driver:
    case QuilletTransport::DriverDext:
        data[0] = 0x0C;
        break;
    case QuilletTransport::MailboxAtapi:
        data[0] = 0x03;
        break;
    case QuilletTransport::MailboxCdrom:
        data[0] = 0x05;
        // The top bit marks removable media, as an optical drive reports.
        data[1] = 0x80;
        break;
    }
    data[2] = 0x05;
    data[3] = 0x02;
    // The additional length counts what follows byte 4: 36 - 5 = 31.
    data[4] = 31;
    const std::string vendor = padded(inquiryVendor(), 8);
    const std::string product = padded(inquiryProduct(), 16);
    const std::string revision = padded(config_.inquiryRevision, 4);
    b::copyIn(data, 8, vendor.data(), 8);
    b::copyIn(data, 16, product.data(), 16);
    b::copyIn(data, 32, revision.data(), 4);
    ScsiResponse response;
    if (command.direction == ScsiDataDirection::FromTargetToInitiator && command.buffer) {
        const size_t allocation = b::u16be(command.cdb.data(), 3);
        // The answer is limited by the allocation length, the real buffer and the data itself: 255
        // allowed with a 96-byte buffer still gives 36 bytes.
        const size_t count = std::min<size_t>({allocation, command.length, sizeof(data)});
        std::copy(data, data + count, command.buffer);
        response.transferred = count;
    }
    return response;
}

// Takes the 16-byte command unchanged as the request block and runs it in one step. The direction
// of the data decides the flow, which the controller needs to tell a read from a list header sent
// ahead of it.
ScsiResponse QuilletEnclosure::vendorCommand(const ScsiCommand& command)
{
    if (command.cdb.size() != 16)
        return checkCondition(0x05, 0x24, 0x00);
    QuilletRequest request;
    std::copy(command.cdb.begin(), command.cdb.end(), request.block.begin());
    request.length = static_cast<uint32_t>(command.length);
    const bool hasBuffer = command.buffer && command.length > 0;
    switch (command.direction) {
    case ScsiDataDirection::FromInitiatorToTarget:
        request.flow = QuilletFlow::ToController;
        if (hasBuffer)
            request.data.assign(command.buffer, command.buffer + command.length);
        break;
    case ScsiDataDirection::FromTargetToInitiator:
        request.flow = QuilletFlow::FromController;
        // The kernel extension hands the caller's buffer to the controller on a read too (a list
        // header rides along); the DriverKit extension does not, hence its header pre-send.
        if (hasBuffer && config_.transport == QuilletTransport::Driver)
            request.data.assign(command.buffer, command.buffer + command.length);
        break;
    case ScsiDataDirection::None:
        // A command without data goes as an empty data-out, which the controller treats as a
        // header when the function is a read.
        request.flow = QuilletFlow::ToController;
        break;
    }
    const QuilletReply reply = controller_.handle(request);
    ScsiResponse response;
    if (command.direction == ScsiDataDirection::FromTargetToInitiator && hasBuffer && !reply.data.empty()) {
        const size_t count = std::min<size_t>(reply.data.size(), command.length);
        std::copy(reply.data.begin(), reply.data.begin() + static_cast<std::ptrdiff_t>(count), command.buffer);
        response.transferred = count;
    } else if (command.direction == ScsiDataDirection::FromInitiatorToTarget) {
        response.transferred = command.length;
    }
    // A refusal by the controller becomes a check condition whose byte 13 holds the status itself.
    // Data already copied to the buffer stays there.
    if (reply.status != 0) {
        response.status = ScsiTaskStatus::CheckCondition;
        // Byte 0 depends on the configuration: the status itself, or the usual response code 0x70,
        // which becomes 0xF0 with the valid bit. Hosts should read byte 13, which is the same in
        // each case.
        response.sense[0] = config_.statusInSenseByte0 ? reply.status : (config_.senseValidBit ? 0xF0 : 0x70);
        response.sense[2] = 0x09;  // vendor specific: the controller's own status follows
        response.sense[7] = 10;
        response.sense[12] = 0x80;
        response.sense[13] = reply.status;
    }
    return response;
}

// Unpacks a request from a mailbox page, runs it and stores the answer page for
// receiveDiagnostic(). The controller's status travels in byte 24 of that page, so a refused
// request still ends as a successful SCSI command; only a malformed page fails here.
ScsiResponse QuilletEnclosure::sendDiagnostic(const ScsiCommand& command)
{
    if (command.cdb.size() != 6 || command.direction != ScsiDataDirection::FromInitiatorToTarget || !command.buffer)
        return checkCondition(0x05, 0x24, 0x00);
    const size_t transfer = std::min<size_t>(b::u16be(command.cdb.data(), 3), command.length);
    const uint8_t* page = command.buffer;
    // Every length inside the page is checked against what was actually sent.
    if (transfer < kPageHead || page[0] != kRequestPage)
        return checkCondition(0x05, 0x26, 0x00);
    const size_t pageLength = b::u16be(page, 2);
    if (pageLength + 4 < kPageHead || pageLength + 4 > transfer)
        return checkCondition(0x05, 0x26, 0x00);
    const bool hasData = page[6] == 0x38;
    const size_t dataLength = hasData ? b::u32le(page, kDataLengthOffset) : 0;
    // With 32 bytes of data a page of 96 bytes has a length field of 92, which leaves 92 + 4 - 60
    // = 36 bytes of room, enough for the 32.
    if (dataLength > pageLength + 4 - kPageHead)
        return checkCondition(0x05, 0x26, 0x00);

    QuilletRequest request;
    std::copy(page + kBlockOffset, page + kBlockOffset + 16, request.block.begin());
    request.flow = QuilletFlow::Both;
    request.length = static_cast<uint32_t>(dataLength);
    request.data.assign(page + kPageHead, page + kPageHead + dataLength);
    const QuilletReply reply = controller_.handle(request);

    // The answer has the size of the page that was sent and starts zeroed, so nothing of an
    // earlier answer shows through. It replaces a previous one even if that was never fetched.
    responsePage_.assign(pageLength + 4, 0);
    uint8_t* answer = responsePage_.data();
    answer[0] = kResponsePage;
    b::setU16be(answer, 2, static_cast<uint16_t>(pageLength));
    answer[4] = 4;
    b::copyIn(answer, kBlockOffset, request.block.data(), 16);
    answer[kStatusOffset] = reply.status;
    if (dataLength > 0) {
        answer[6] = 0x38;
        b::setU32le(answer, kDataLengthOffset, static_cast<uint32_t>(dataLength));
        // When the controller answers no data the host gets its own back, since the mailbox
        // carries one buffer both ways.
        const std::vector<uint8_t>& back = reply.data.empty() ? request.data : reply.data;
        b::copyIn(answer, kPageHead, back.data(), std::min(back.size(), dataLength));
    }
    ScsiResponse response;
    response.transferred = transfer;
    return response;
}

// Hands out the page stored by the last successful send. It is not cleared, so it can be fetched
// again until the next request replaces it.
ScsiResponse QuilletEnclosure::receiveDiagnostic(const ScsiCommand& command)
{
    if (command.cdb.size() != 6 || command.direction != ScsiDataDirection::FromTargetToInitiator || !command.buffer)
        return checkCondition(0x05, 0x24, 0x00);
    // Checked after the command's form, so a malformed command does not use up one of the failures
    // set by failNextReceives().
    if (receiveFailures_ > 0) {
        --receiveFailures_;
        return checkCondition(0x02, 0x04, 0x01);  // becoming ready
    }
    // The page code counts only when its valid bit is set; without the bit the stored page is
    // returned whatever byte 2 says.
    const bool pageCodeValid = command.cdb[1] & 0x01;
    if (pageCodeValid && command.cdb[2] != kResponsePage)
        return checkCondition(0x05, 0x24, 0x00);
    if (responsePage_.empty())
        return checkCondition(0x05, 0x2C, 0x00);  // nothing was sent to answer
    const size_t allocation = b::u16be(command.cdb.data(), 3);
    // A host that allows less than the whole page gets its beginning, and transferred tells how
    // much.
    const size_t count = std::min<size_t>({allocation, command.length, responsePage_.size()});
    std::copy(responsePage_.begin(), responsePage_.begin() + static_cast<std::ptrdiff_t>(count), command.buffer);
    ScsiResponse response;
    response.transferred = count;
    return response;
}

}  // namespace platform::sim
