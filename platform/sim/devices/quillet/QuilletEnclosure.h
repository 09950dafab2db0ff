#pragma once
// A simulated enclosure with a Quillet RAID controller, as the host sees it: registry entries
// for the device through which the controller is reached, INQUIRY, and one of the transports:
//  - driver:        the controller driver's device (peripheral device type 12); the 16-byte
//                   request block is the command; failure is CHECK CONDITION with sense data;
//  - driver-dext:   the same under the DriverKit extension (an ancestor named
//                   "com_kelvor_dext_qlumi..."): reads carry no data to the controller, so list
//                   headers are sent ahead; no firmware-ready value is published;
//  - mailbox-atapi: the enclosure's USB bridge as an ATAPI device (type 3); request and answer
//                   travel in diagnostic pages 0xE0 / 0xE1 (SEND / RECEIVE DIAGNOSTIC);
//  - mailbox-cdrom: the same bridge shown as a CD-ROM authoring device (MMC user client).
// Behind the USB bridge the host also sees the arrays as drives of the bridge (over a USB link
// only the array holding disk 1), so a new array reaches the host's formatter as a blank drive.
// Test control: the controller (request log, injected statuses, how long it takes to answer, a
// stop, at once or after a number of requests), scripted RECEIVE failures, the firmware-ready
// value, plug and unplug.

#include "QuilletController.h"
#include "QuilletModel.h"
#include "sim/HostArrayDrives.h"
#include "platform/ScsiTask.h"
#include "sim/ScsiBus.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::sim {

enum class QuilletTransport { Driver, DriverDext, MailboxAtapi, MailboxCdrom };

/** "driver", "driver-dext", "mailbox-atapi", "mailbox-cdrom". */
const char* quilletTransportName(QuilletTransport transport);
bool parseQuilletTransport(const std::string& name, QuilletTransport* transport);

struct QuilletEnclosureConfig {
    QuilletTransport transport = QuilletTransport::MailboxAtapi;
    /** INQUIRY texts; unset ones take the transport's defaults. */
    std::optional<std::string> inquiryVendor;
    std::optional<std::string> inquiryProduct;
    std::string inquiryRevision = "0100";
    /** "Vendor Identification" of the device entry (ATAPI and driver); unset: "Quillet". */
    std::optional<std::string> vendorProperty;
    bool omitVendorProperty = false;
    /** CD-ROM: "Product Name" inside "Device Characteristics"; unset: the INQUIRY product. */
    std::optional<std::string> productName;
    bool omitDeviceCharacteristics = false;
    /** driver-dext: registry steps from the device up to the DriverKit extension's entry. */
    int dextDistance = 3;
    /** Driver paths: sense byte 0 carries the controller's status instead of 0x70 / 0xF0. */
    bool statusInSenseByte0 = false;
    /** Driver paths: fixed-format sense with the valid bit (0xF0). */
    bool senseValidBit = false;
    /** The computer sees the arrays as the enclosure's drives. A machine file always asks for
     *  it; a test that builds the enclosure in code and plugs drives of its own leaves it off. */
    bool hostDrives = false;
    /** How long the controller takes to answer each request, on the machine's clock. */
    Clock::Duration answerDelay = Clock::Duration::zero();
    /** The controller stops answering this long after the enclosure is made, on the machine's
     *  clock (unset: never by itself)... */
    std::optional<Clock::Duration> stopsAnsweringAfter;
    /** ...and answers again this long after it stopped (unset: it stays silent). */
    std::optional<Clock::Duration> answersAgainAfter;
    QuilletAdapterIdentity adapter;
    /** Disks, arrays, spares and pending events of the controller. */
    QuilletModelConfig model;
};

class QuilletEnclosure final : public ScsiTarget, public std::enable_shared_from_this<QuilletEnclosure> {
public:
    /** Attaches a new enclosure to the machine. */
    static std::shared_ptr<QuilletEnclosure> plug(const QuilletEnclosureConfig& config);
    /** Enclosures attached now, in the order they were plugged. */
    static std::vector<std::shared_ptr<QuilletEnclosure>> plugged();
    /** The attached enclosure whose adapter serial is `serial`. */
    static std::shared_ptr<QuilletEnclosure> find(const std::string& serial);
    /** The name of the driver's firmware-ready value for a sub-vendor id. */
    static std::string firmwareReadyName(uint16_t subVendor);

    explicit QuilletEnclosure(const QuilletEnclosureConfig& config);

    void unplug();
    bool isPlugged() const;

    /** The device entry that the host opens. */
    RegistryEntryId service() const;
    /** The outermost entry of the enclosure (what unplugging removes). */
    RegistryEntryId topEntry() const;
    QuilletTransport transport() const;
    const QuilletEnclosureConfig& config() const { return config_; }
    QuilletController& controller() { return controller_; }
    /** The controller's state and its test control. */
    QuilletModel& model() { return model_; }
    /** Why the description of the model was not taken whole (empty when it was). */
    const std::string& modelError() const { return modelError_; }

    /** The next `count` RECEIVE DIAGNOSTIC RESULTS fail with CHECK CONDITION (not ready). */
    void failNextReceives(int count);
    /** Kernel-extension driver: the firmware-ready value (0 not ready). */
    void setFirmwareReady(bool ready);
    /** The controller takes this long to answer each request from now on. */
    void setAnswerDelay(Clock::Duration delay);
    /** A stopped controller leaves every request unanswered (each task runs out its time-out)
     *  until it answers again; the enclosure still answers what its bridge answers (INQUIRY). */
    void setAnswering(bool answering);
    /** The controller answers the next `requests` requests and then stops, as setAnswering(false)
     *  would stop it: a read of several requests is cut part-way. setAnswering() ends the count. */
    void stopAnsweringAfter(size_t requests);
    /** Whether the controller answers now: not stopped, and outside the silence that the
     *  configuration gives it. */
    bool isAnswering() const;
    /** Commands this enclosure's device received, oldest first. */
    std::vector<ScsiExchange> exchanges() const;

    bool supportsClient(ScsiUserClientType type) const override;
    ScsiResponse execute(const ScsiCommand& command) override;
    /** The answer delay for a command that carries a request to the controller. */
    Clock::Duration answerDelay(const ScsiCommand& command) const override;
    /** False for a command that carries a request to a stopped controller. */
    bool answers(const ScsiCommand& command) const override;

    std::string inquiryVendor() const;
    std::string inquiryProduct() const;
    /** The host drives of the arrays, as the bridge presents them now (none on the driver). */
    std::vector<std::string> hostDrives() const;

private:
    /** The vendor command of the driver paths, the request page of the mailbox. */
    bool carriesRequest(const ScsiCommand& command) const;
    ScsiResponse inquiry(const ScsiCommand& command) const;
    ScsiResponse vendorCommand(const ScsiCommand& command);
    ScsiResponse sendDiagnostic(const ScsiCommand& command);
    ScsiResponse receiveDiagnostic(const ScsiCommand& command);
    ScsiResponse checkCondition(uint8_t key, uint8_t asc, uint8_t ascq) const;
    void buildRegistry();
    /** Brings the host's drives in line with the arrays the controller holds now. */
    void presentArrays();

    QuilletEnclosureConfig config_;
    QuilletController controller_;
    QuilletModel model_;
    std::string modelError_;
    std::vector<RegistryEntryId> entries_;  // outermost first; the device last
    bool plugged_ = false;
    int receiveFailures_ = 0;
    std::vector<uint8_t> responsePage_;  // the answer page of the last SEND DIAGNOSTIC
    std::unique_ptr<HostArrayDrives> hostDrives_; // behind the USB bridge only
    bool arraysPresented_ = false;                // the arrays of the description came formatted
    std::atomic<int64_t> answerDelayUs_{0};       // read outside the machine's lock
    std::atomic<bool> answering_{true};           // the same
    std::atomic<int64_t> answersBeforeStop_{-1};  // stopAnsweringAfter()'s count; -1: none
    Clock::SteadyTime silentFrom_{};              // the configured silence, set once when made
    Clock::SteadyTime silentUntil_{};             // meaningful with answersAgainAfter only
};

}  // namespace platform::sim
