/*
 * Serves adapter, disk and array requests by calling the global bridge library functions and
 * copying or extending their XML answers. collectAdapters lists the supported adapters in
 * m_adapters, and selectAdapter picks one of them by serial into m_selection. Requests aimed at
 * the current adapter are refused without that selection. Callers name adapters by serial, while
 * the library knows them by index, so the listing must run before a serial can be resolved.
 * Record, condition, event and command calls run inside m_silent.watched, or m_silent.scanned for
 * a rescan.
 */
#include "quillet/BridgeWrapperPrivate.h"

#include "DecimalText.h"
#include "devices/core/AnswerBuffer.h"
#include "devices/core/DeepCloneXMLNode.h"
#include "devices/core/QlBridgeApi.h"

#include <tinyxml2.h>
#include <vocabulary/EnumTypes.h>

#include <cstring>
#include <functional>
#include <string>

namespace Kelvor {
namespace Quillet {

namespace {

// Low power is OEM value 0 of OEM type 8 (user request).
constexpr const char* LowPowerRequest = "<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue></GetOEMStatus>";

// Adapters whose SubDevice lies outside 1 to 4 are left out of the listing and get no support
// flags.
bool isControllerSubDevice(int subDevice)
{
    return subDevice >= 1 && subDevice <= 4;
}

// The library's answer text is its own and is overwritten by its next call: every call here
// copies the text out before anything else reaches the library.
struct LibraryAnswer {
    // Keeps a null answer apart from an empty text: after a null, handOut writes nothing to the
    // caller.
    bool answered = false;
    std::string text;

    void take(const char* out)
    {
        answered = out != nullptr;
        text = out ? out : "";
    }
};

LibraryAnswer libraryArrayInfo(const char* infoType)
{
    // Starting from null makes a call that sets no text count as unanswered.
    char* out = nullptr;
    ::getArrayInfo(infoType, &out);
    LibraryAnswer answer;
    answer.take(out);
    return answer;
}

// The result and the answer are independent: text is taken over even when the library returns
// false.
bool librarySingleInfo(const char* infoType, const char* id, LibraryAnswer& answer)
{
    char* out = nullptr;
    const bool result = ::getSingleInfo(infoType, id, &out);
    answer.take(out);
    return result;
}

LibraryAnswer libraryCondition(const char* request)
{
    char* out = nullptr;
    ::getCondition(request, &out);
    LibraryAnswer answer;
    answer.take(out);
    return answer;
}

// The library expects the index as decimal text; the temporary string lives until the call
// returns.
void librarySelect(int index)
{
    ::selectAdapter(std::to_string(index).c_str());
}

void handOut(const LibraryAnswer& libraryAnswer, char** answer)
{
    if (libraryAnswer.answered) {
        AnswerBuffer::copy(libraryAnswer.text.c_str(), answer);
    }
}

// A null parent gives null, so a failed element lookup can be passed straight in.
const char* childText(const tinyxml2::XMLElement* parent, const char* name)
{
    const tinyxml2::XMLElement* child = parent ? parent->FirstChildElement(name) : nullptr;
    return child ? child->GetText() : nullptr;
}

// The scan addresses the library, not the current adapter.
bool isRescan(const char* request)
{
    tinyxml2::XMLDocument document;
    // A request that does not parse counts as no rescan and goes through the ordinary adapter
    // check.
    if (!AnswerBuffer::parse(document, request)) {
        return false;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    return root && std::strcmp(root->Name(), "Rescan") == 0;
}

// The library's record of that type with the flags appended, handed out as a copy; the library's
// result without an answer when the record does not parse.
bool recordWithFlags(const char* infoType, const char* id, char** answer,
                     const std::function<void(tinyxml2::XMLElement*)>& appendFlags)
{
    LibraryAnswer library;
    const bool result = librarySingleInfo(infoType, id, library);
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* record = nullptr;
    if (library.answered && AnswerBuffer::parse(document, library.text.c_str())) {
        // The root element must carry the type's own name: a "PD" request needs a PD element.
        record = document.FirstChildElement(infoType);
    }
    if (!record) {
        return result;
    }
    appendFlags(record);
    tinyxml2::XMLDocument out;
    // A tinyxml2 node belongs to the document that created it, so the record is cloned into out
    // rather than moved. Other top-level nodes of the library's answer are dropped this way.
    out.InsertEndChild(deepCloneXMLNode(record, &out));
    AnswerBuffer::print(out, answer);
    // Once a record was found the call succeeds, whatever the library's own result was.
    return true;
}

} // namespace

BridgeWrapperPrivate::BridgeWrapperPrivate() = default;

BridgeWrapperPrivate::~BridgeWrapperPrivate() = default;

const char* BridgeWrapperPrivate::getBridgeVersion() const
{
    return ::getBridgeVersion();
}

// The adapter list needs no current adapter, since it is what a selection is made from. For other
// types without a current adapter, answer is left untouched.
void BridgeWrapperPrivate::getArrayInfo(const char* infoType, char** answer)
{
    if (infoType && std::strcmp(infoType, "Adapter") == 0) {
        collectAdapters(answer);
        return;
    }
    if (!hasCurrentAdapter()) {
        return;
    }
    m_silent.watched([&] { handOut(libraryArrayInfo(infoType), answer); });
}

bool BridgeWrapperPrivate::selectAdapter(const char* serial)
{
    // Lists again first, so that the serial is matched against current indexes; null means no XML
    // is wanted.
    collectAdapters(nullptr);
    // Cleared before the lookup, so a null or unknown serial leaves nothing selected instead of
    // the previous adapter.
    m_selection = AdapterEntry();
    const AdapterEntry* entry = serial ? findAdapter(serial) : nullptr;
    if (!entry) {
        return false;
    }
    // Stored as a copy, because the next listing clears m_adapters and would invalidate the
    // pointer.
    m_selection = *entry;
    // The listing moves the library's selection from adapter to adapter, so it has to be set again
    // here.
    librarySelect(m_selection.index);
    return true;
}

// Adapter and Buzzer records are addressed by serial and work without a current adapter. The other
// types pass id to the library as it is.
bool BridgeWrapperPrivate::getSingleInfo(const char* infoType, const char* id, char** answer)
{
    const std::string type = infoType ? infoType : "";
    bool result = false;
    if (type == "Adapter") {
        m_silent.watched([&] { result = collectAdapterInfo(id, answer); });
        return result;
    }
    if (type == "Buzzer") {
        m_silent.watched([&] { result = collectBuzzerInfo(id, answer); });
        return result;
    }
    // The upload's progress is the library's; every other record is the current adapter's.
    if (type != "UpdateProcess" && !hasCurrentAdapter()) {
        return false;
    }
    m_silent.watched([&] {
        if (type == "PD") {
            result = collectPDInfo(id, answer);
        } else if (type == "PackageVD") {
            result = collectPackageVDInfo(id, answer);
        } else if (type == "VDDistribution") {
            result = collectVDDistributionInfo(id, answer);
        } else {
            // Types without special handling return the library's record unchanged.
            LibraryAnswer library;
            result = librarySingleInfo(infoType, id, library);
            handOut(library, answer);
        }
    });
    return result;
}

void BridgeWrapperPrivate::getCondition(const char* request, char** answer)
{
    if (!hasCurrentAdapter()) {
        return;
    }
    m_silent.watched([&] { handOut(libraryCondition(request), answer); });
}

int BridgeWrapperPrivate::sendCommand(const char* request)
{
    const bool rescan = request && isRescan(request);
    // A null request skips this check and reaches the library; a rescan is let through because it
    // must work with no adapter selected.
    if (request && !hasCurrentAdapter() && !rescan) {
        return static_cast<int>(EnumTypes::ErrorType::Error_InvalidAdapterId);
    }
    int status = 0;
    // Both branches run the same call, and only the m_silent method around it differs. status is
    // captured by reference, so it holds the library's result afterwards.
    const auto call = [&] { status = ::sendCommand(request); };
    if (rescan) {
        m_silent.scanned(call);
    } else {
        m_silent.watched(call);
    }
    return status;
}

int BridgeWrapperPrivate::sendCommandWithoutDelay(const char* request)
{
    return sendCommand(request);
}

void BridgeWrapperPrivate::getEvent(char** answer)
{
    if (!hasCurrentAdapter()) {
        // A controller that is gone has no new events; the plug-out that follows needs a list.
        AnswerBuffer::emptyElement("Events", answer);
        return;
    }
    m_silent.watched([&] {
        // A null answer is passed on as null; out then stays null and nothing is handed out.
        char* out = nullptr;
        ::getEvent(answer ? &out : nullptr);
        LibraryAnswer events;
        events.take(out);
        handOut(events, answer);
    });
}

void BridgeWrapperPrivate::setLedDirect(unsigned, unsigned, unsigned, unsigned, unsigned) {}

void BridgeWrapperPrivate::syncLedDirect(const LEDGroupRGBConfigurationArgs&, const SyncDevicesArgs&) {}

// The library initialised itself (and the controller library) when it was loaded, and ends with
// the process.
bool BridgeWrapperPrivate::start()
{
    return true;
}

bool BridgeWrapperPrivate::stop()
{
    return true;
}

void BridgeWrapperPrivate::appendFlagElement(tinyxml2::XMLElement* parent, const char* name, int value)
{
    if (!parent) {
        return;
    }
    // The new element must come from the document that holds parent. The int value makes a bool
    // argument appear as 1 or 0, not as true or false.
    tinyxml2::XMLElement* flag = parent->GetDocument()->NewElement(name);
    flag->SetText(value);
    parent->InsertEndChild(flag);
}

// Rebuilds m_adapters from the library's list and, when answer is given, prints that list with a
// Serial added to each entry. The current selection is then matched against the new list.
void BridgeWrapperPrivate::collectAdapters(char** answer)
{
    // Cleared before the query, so a failed listing leaves no adapters and the selection below
    // loses its index.
    m_adapters.clear();
    tinyxml2::XMLDocument out;
    tinyxml2::XMLElement* outAdapters = nullptr;
    // Tells a missing list from one without supported adapters: the latter still prints an empty
    // Adapters element, the former leaves answer untouched.
    bool listed = false;
    m_silent.watched([&] {
        const LibraryAnswer list = libraryArrayInfo("Adapter");
        tinyxml2::XMLDocument listDocument;
        const tinyxml2::XMLElement* adapters = nullptr;
        if (list.answered && AnswerBuffer::parse(listDocument, list.text.c_str())) {
            adapters = listDocument.FirstChildElement("Adapters");
        }
        if (!adapters) {
            // Leaves only the lambda; the selection update after it still runs.
            return;
        }
        listed = true;
        if (answer) {
            outAdapters = out.NewElement("Adapters");
            out.InsertEndChild(outAdapters);
        }

        for (const tinyxml2::XMLElement* adapter = adapters->FirstChildElement("Adapter"); adapter;
             adapter = adapter->NextSiblingElement("Adapter")) {
            const char* idText = childText(adapter, "ID");
            if (!idText) {
                continue;
            }
            LibraryAnswer single;
            // The result is ignored because the answer decides: an adapter whose record has no
            // usable SubDevice is skipped.
            librarySingleInfo("Adapter", idText, single);
            tinyxml2::XMLDocument record;
            const tinyxml2::XMLElement* info = nullptr;
            if (single.answered && AnswerBuffer::parse(record, single.text.c_str())) {
                info = record.FirstChildElement("Adapter");
            }
            const char* subDeviceText = childText(info, "SubDevice");
            if (!subDeviceText || !*subDeviceText) {
                continue;
            }
            int subDevice = -1;
            if (!parseDecimal(subDeviceText, subDevice) || !isControllerSubDevice(subDevice)) {
                continue;
            }
            int index = -1;
            if (!parseDecimal(idText, index) || index < 0) {
                continue;
            }
            const char* serialText = childText(info, "Serial");
            // An adapter without a serial gets one made from its ID, so ID 2 becomes SerialPrefix
            // followed by 2. collectAdapterInfo uses the same form, and the two must match for
            // lookups by serial.
            const std::string serial =
                serialText && *serialText ? std::string(serialText) : SerialPrefix + std::string(idText);
            if (outAdapters) {
                // The copy is the short entry from the list, not the detailed record that was read
                // for SubDevice and Serial.
                auto* copy = deepCloneXMLNode(adapter, &out)->ToElement();
                tinyxml2::XMLElement* serialElement = out.NewElement("Serial");
                serialElement->SetText(serial.c_str());
                copy->InsertEndChild(serialElement);
                outAdapters->InsertEndChild(copy);
            }
            m_adapters.push_back(AdapterEntry{index, serial, subDevice, false});
        }

        for (AdapterEntry& entry : m_adapters) {
            // The condition request names no adapter, so each one is selected before it is asked.
            // The library is left on the last entry, which the selection step below corrects when
            // the selected serial is listed.
            librarySelect(entry.index);
            const LibraryAnswer status = libraryCondition(LowPowerRequest);
            tinyxml2::XMLDocument statusDocument;
            if (status.answered && AnswerBuffer::parse(statusDocument, status.text.c_str())) {
                const char* oemId = childText(statusDocument.FirstChildElement("GetOEMStatus"), "OEMID");
                if (oemId && *oemId) {
                    // An OEMID other than "0" counts as low power; without a readable one, the
                    // false set above stays.
                    entry.lowPower = std::strcmp(oemId, "0") != 0;
                }
            }
        }
    });

    // A rescan renumbers the controllers: the selection follows its serial, never its old index.
    // While that serial is not listed, the requests for the current adapter are not sent.
    if (!m_selection.serial.empty()) {
        if (const AdapterEntry* entry = findAdapter(m_selection.serial)) {
            // If the selected serial moved from index 1 to 0, the entry now carries 0 and the
            // library is switched to it.
            m_selection = *entry;
            librarySelect(m_selection.index);
        } else {
            // The serial is kept, so a later listing that contains it again restores the
            // selection.
            m_selection.index = -1;
            m_selection.subDevice = -1;
            m_selection.lowPower = false;
        }
    }
    if (listed && answer) {
        AnswerBuffer::print(out, answer);
    }
}

// Returns the first exact match; the pointer is valid only until m_adapters changes.
const BridgeWrapperPrivate::AdapterEntry* BridgeWrapperPrivate::findAdapter(const std::string& serial) const
{
    for (const AdapterEntry& entry : m_adapters) {
        if (entry.serial == serial) {
            return &entry;
        }
    }
    return nullptr;
}

bool BridgeWrapperPrivate::collectAdapterInfo(const char* serial, char** answer)
{
    const AdapterEntry* entry = serial ? findAdapter(serial) : nullptr;
    if (!entry) {
        // An unknown serial still gets an empty Adapter element, along with false. The lookup uses
        // the last listing and does not start a new one.
        AnswerBuffer::emptyElement("Adapter", answer);
        return false;
    }
    const std::string indexText = std::to_string(entry->index);
    LibraryAnswer library;
    const bool result = librarySingleInfo("Adapter", indexText.c_str(), library);
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* record = nullptr;
    if (library.answered && AnswerBuffer::parse(document, library.text.c_str())) {
        record = document.FirstChildElement("Adapter");
    }
    if (!record) {
        return result;
    }

    tinyxml2::XMLElement* serialElement = record->FirstChildElement("Serial");
    if (!serialElement) {
        serialElement = document.NewElement("Serial");
        record->InsertEndChild(serialElement);
    }
    const char* serialText = serialElement->GetText();
    if (!serialText || !*serialText) {
        // Removes whatever else the element holds, so that the generated serial becomes its sole
        // content.
        serialElement->DeleteChildren();
        serialElement->SetText((SerialPrefix + indexText).c_str());
    }

    int subDevice = -1;
    if (!parseDecimal(childText(record, "SubDevice"), subDevice) || !isControllerSubDevice(subDevice)) {
        // A record with an unsupported SubDevice is not handed out; the caller gets the library's
        // result without an answer.
        return result;
    }
    // SubDevice 3 and 4 have features that 1 and 2 lack: SupportAlias, for example, is 1 for 3 and
    // 0 for 2.
    const bool largeModel = subDevice == 3 || subDevice == 4;
    // The low-power state was read during the last listing and is not queried again here.
    appendFlagElement(record, "LowPowerMode", entry->lowPower ? 1 : 0);
    appendFlagElement(record, "SupportAlias", largeModel);
    appendFlagElement(record, "SupportAudibleAlarm", largeModel);
    appendFlagElement(record, "SupportAutoRebuild", 1);
    appendFlagElement(record, "SupportMute", 1);
    appendFlagElement(record, "SupportNXPFirmwareUpdate", largeModel);
    appendFlagElement(record, "SupportPerformanceControl", 1);
    appendFlagElement(record, "SupportLowPowerMode", 1);
    appendFlagElement(record, "SupportRAIDFirmwareUpdate", 1);
    appendFlagElement(record, "SupportSMARTStatus", 1);
    appendFlagElement(record, "SupportUSBConnectionType", largeModel);
    appendFlagElement(record, "SupportEncryption", 0);
    appendFlagElement(record, "SupportOEMCommandImmediatelyExecuting", 0);

    tinyxml2::XMLDocument out;
    out.InsertEndChild(deepCloneXMLNode(record, &out));
    AnswerBuffer::print(out, answer);
    return true;
}

bool BridgeWrapperPrivate::collectPDInfo(const char* id, char** answer)
{
    // The disk flags are fixed at 1, independent of the disk and the adapter model.
    return recordWithFlags("PD", id, answer, [](tinyxml2::XMLElement* record) {
        for (const char* name : {"SupportBGAControl", "SupportBGAPercentage", "SupportMediaPatrol", "SupportMigration",
                                 "SupportPerformanceControl", "SupportSMARTStatus", "SupportSpare"}) {
            appendFlagElement(record, name, 1);
        }
    });
}

bool BridgeWrapperPrivate::collectPackageVDInfo(const char* id, char** answer)
{
    // Taken from the current selection, because the flag below depends on the adapter model and
    // not on the record.
    const int subDevice = m_selection.subDevice;
    return recordWithFlags("PackageVD", id, answer, [subDevice](tinyxml2::XMLElement* record) {
        for (const char* name :
             {"SupportAddSpareDrive", "SupportBGAControl", "SupportBGAPercentage", "SupportConsistencyCheckAndFixArray",
              "SupportConsistencyCheckArray", "SupportDeleteArray", "SupportDiskBlock", "SupportInitialization",
              "SupportPDCache", "SupportRebuild", "SupportStripeSize", "SupportMigration", "SupportName",
              "SupportVDCache"}) {
            appendFlagElement(record, name, 1);
        }
        // SubDevice 1 and 2 give 0; 3, for example, gives 1.
        appendFlagElement(record, "SupportVDInitializedState", subDevice == 1 || subDevice == 2 ? 0 : 1);
    });
}

bool BridgeWrapperPrivate::collectBuzzerInfo(const char* serial, char** answer)
{
    const AdapterEntry* entry = serial ? findAdapter(serial) : nullptr;
    // An unknown serial is not refused here: index -1 goes to the library, whose result and answer
    // are passed back.
    const std::string indexText = std::to_string(entry ? entry->index : -1);
    LibraryAnswer library;
    const bool result = librarySingleInfo("Buzzer", indexText.c_str(), library);
    handOut(library, answer);
    return result;
}

// Passes the library's record through unchanged, with no flags added.
bool BridgeWrapperPrivate::collectVDDistributionInfo(const char* id, char** answer)
{
    LibraryAnswer library;
    const bool result = librarySingleInfo("VDDistribution", id, library);
    handOut(library, answer);
    return result;
}

} // namespace Quillet
} // namespace Kelvor
