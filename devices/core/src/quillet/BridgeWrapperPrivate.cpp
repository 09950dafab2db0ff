#include "quillet/BridgeWrapperPrivate.h"

#include "devices/core/AnswerBuffer.h"
#include "DecimalText.h"
#include "devices/core/DeepCloneXMLNode.h"
#include "devices/core/Logging.h"
#include "devices/core/QlBridgeApi.h"

#include <ql_api/QlApi.h>

#include <tinyxml2.h>
#include <vocabulary/EnumTypes.h>

#include <cstring>
#include <string>

namespace Kelvor {
namespace Quillet {

namespace {

// Low power is OEM value 0 of OEM type 8 (user request).
constexpr const char* LowPowerRequest = "<GetOEMStatus><OEMType>8</OEMType><OEMValue>0</OEMValue></GetOEMStatus>";

bool isControllerSubDevice(int subDevice)
{
    return subDevice >= 1 && subDevice <= 4;
}

// The library's answer text is its own and is overwritten by its next call: every call here
// copies the text out before anything else reaches the library.
struct LibraryAnswer {
    bool answered = false;
    std::string text;
};

LibraryAnswer libraryArrayInfo(const char* infoType)
{
    char* out = nullptr;
    ::getArrayInfo(infoType, &out);
    LibraryAnswer answer;
    if (out) {
        answer.answered = true;
        answer.text = out;
    }
    return answer;
}

bool librarySingleInfo(const char* infoType, const char* id, LibraryAnswer& answer)
{
    char* out = nullptr;
    const bool result = ::getSingleInfo(infoType, id, &out);
    answer = LibraryAnswer();
    if (out) {
        answer.answered = true;
        answer.text = out;
    }
    return result;
}

LibraryAnswer libraryCondition(const char* request)
{
    char* out = nullptr;
    ::getCondition(request, &out);
    LibraryAnswer answer;
    if (out) {
        answer.answered = true;
        answer.text = out;
    }
    return answer;
}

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

const char* childText(const tinyxml2::XMLElement* parent, const char* name)
{
    const tinyxml2::XMLElement* child = parent ? parent->FirstChildElement(name) : nullptr;
    return child ? child->GetText() : nullptr;
}

bool isRescan(const char* request)
{
    tinyxml2::XMLDocument document;
    if (!AnswerBuffer::parse(document, request)) {
        return false;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    return root && std::strcmp(root->Name(), "Rescan") == 0;
}

// Adds the flags to the record the library gave and hands out a copy of it.
bool answerWithFlags(const char* infoType, const char* id, char** answer,
                     void (*appendFlags)(tinyxml2::XMLElement*, int), int subDevice)
{
    LibraryAnswer library;
    const bool result = librarySingleInfo(infoType, id, library);
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* record = nullptr;
    if (library.answered && AnswerBuffer::parse(document, library.text.c_str())) {
        record = document.FirstChildElement(infoType);
    }
    if (!record) {
        return result;
    }
    appendFlags(record, subDevice);
    tinyxml2::XMLDocument out;
    out.InsertEndChild(deepCloneXMLNode(record, &out));
    AnswerBuffer::print(out, answer);
    return true;
}

} // namespace

BridgeWrapperPrivate::BridgeWrapperPrivate() = default;

BridgeWrapperPrivate::~BridgeWrapperPrivate() = default;

const char* BridgeWrapperPrivate::getBridgeVersion() const
{
    return ::getBridgeVersion();
}

void BridgeWrapperPrivate::getArrayInfo(const char* infoType, char** answer)
{
    if (infoType && std::strcmp(infoType, "Adapter") == 0) {
        collectAdapters(answer);
        return;
    }
    if (!infoType || !answer || !hasCurrentAdapter()) {
        return;
    }
    forgetListing();
    handOut(libraryArrayInfo(infoType), answer);
}

bool BridgeWrapperPrivate::selectAdapter(const char* serial)
{
    // The adapters are listed anew unless the listing just made stands (the list refresh before a
    // selection): nothing has reached the library since, so no rescan can have renumbered them.
    if (!m_listingStands) {
        collectAdapters(nullptr);
    }
    m_selection = AdapterEntry();
    const AdapterEntry* entry = serial ? findAdapter(serial) : nullptr;
    if (!entry) {
        return false;
    }
    m_selection = *entry;
    librarySelect(m_selection.index);
    return true;
}

bool BridgeWrapperPrivate::getSingleInfo(const char* infoType, const char* id, char** answer)
{
    if (!infoType || !id) {
        return false;
    }
    const std::string type = infoType;
    if (type == "Adapter") {
        return collectAdapterInfo(id, answer);
    }
    forgetListing();
    if (type == "Buzzer") {
        return collectBuzzerInfo(id, answer);
    }
    // The upload progress belongs to the library, not to an adapter.
    if (type != "UpdateProcess" && !hasCurrentAdapter()) {
        return false;
    }
    if (type == "PD") {
        return collectPDInfo(id, answer);
    }
    if (type == "PackageVD") {
        return collectPackageVDInfo(id, answer);
    }
    if (type == "VDDistribution") {
        return collectVDDistributionInfo(id, answer);
    }
    LibraryAnswer library;
    const bool result = librarySingleInfo(infoType, id, library);
    handOut(library, answer);
    return result;
}

void BridgeWrapperPrivate::getCondition(const char* request, char** answer)
{
    if (!request || !answer || !hasCurrentAdapter()) {
        return;
    }
    forgetListing();
    handOut(libraryCondition(request), answer);
}

int BridgeWrapperPrivate::sendCommand(const char* request)
{
    // A rescan addresses the library, not an adapter; it must pass even without a selection.
    if (request && !hasCurrentAdapter() && !isRescan(request)) {
        Logging::error() << "Quillet::BridgeWrapper: no current adapter for command";
        return static_cast<int>(EnumTypes::ErrorType::Error_InvalidAdapterId);
    }
    forgetListing();
    return ::sendCommand(request);
}

int BridgeWrapperPrivate::sendCommandWithoutDelay(const char* request)
{
    return sendCommand(request);
}

void BridgeWrapperPrivate::getEvent(char** answer)
{
    if (!answer || !hasCurrentAdapter()) {
        return;
    }
    forgetListing();
    char* out = nullptr;
    ::getEvent(&out);
    AnswerBuffer::copy(out, answer);
}

void BridgeWrapperPrivate::setLedDirect(unsigned, unsigned, unsigned, unsigned, unsigned) {}

void BridgeWrapperPrivate::syncLedDirect(const LEDGroupRGBConfigurationArgs&, const SyncDevicesArgs&) {}

// The library initialised itself (and the controller library) when it was loaded.
bool BridgeWrapperPrivate::start()
{
    return true;
}

bool BridgeWrapperPrivate::stop()
{
    return true;
}

bool BridgeWrapperPrivate::currentAdapterAnswers() const
{
    // No claim without a current controller.
    return !hasCurrentAdapter() || answers(m_selection.index);
}

bool BridgeWrapperPrivate::answers(int index)
{
    uint8_t answering = 1;
    // No claim either when the library cannot tell.
    return index < 0 || index > 255 || ::QL_Adapter_GetAnswering(static_cast<uint8_t>(index), &answering) != 0 ||
           answering != 0;
}

void BridgeWrapperPrivate::appendFlagElement(tinyxml2::XMLElement* parent, const char* name, int value)
{
    if (!parent) {
        return;
    }
    tinyxml2::XMLElement* flag = parent->GetDocument()->NewElement(name);
    flag->SetText(value);
    parent->InsertEndChild(flag);
}

void BridgeWrapperPrivate::forgetListing()
{
    m_listingStands = false;
    m_listedRecords.clear();
}

void BridgeWrapperPrivate::collectAdapters(char** answer)
{
    forgetListing();
    m_adapters.clear();
    const LibraryAnswer list = libraryArrayInfo("Adapter");
    tinyxml2::XMLDocument listDocument;
    const tinyxml2::XMLElement* adapters = nullptr;
    if (list.answered && AnswerBuffer::parse(listDocument, list.text.c_str())) {
        adapters = listDocument.FirstChildElement("Adapters");
    }
    if (!adapters) {
        followSelection();
        return;
    }

    tinyxml2::XMLDocument out;
    tinyxml2::XMLElement* outAdapters = nullptr;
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
        const bool singleResult = librarySingleInfo("Adapter", idText, single);
        tinyxml2::XMLDocument record;
        const tinyxml2::XMLElement* info = nullptr;
        if (single.answered && AnswerBuffer::parse(record, single.text.c_str())) {
            info = record.FirstChildElement("Adapter");
        }
        int subDevice = -1;
        int index = -1;
        if (!info || !parseDecimal(childText(info, "SubDevice"), subDevice) || !isControllerSubDevice(subDevice) ||
            !parseDecimal(idText, index) || index < 0) {
            continue;
        }
        const char* serialText = childText(info, "Serial");
        const std::string serial =
            serialText && *serialText ? std::string(serialText) : SerialPrefix + std::to_string(index);

        if (outAdapters) {
            auto* copy = deepCloneXMLNode(adapter, &out)->ToElement();
            // The list carries no serial; one that did would be ambiguous beside ours.
            while (tinyxml2::XMLElement* stale = copy->FirstChildElement("Serial")) {
                copy->DeleteChild(stale);
            }
            tinyxml2::XMLElement* serialElement = out.NewElement("Serial");
            serialElement->SetText(serial.c_str());
            copy->InsertEndChild(serialElement);
            outAdapters->InsertEndChild(copy);
        }
        m_adapters.push_back(AdapterEntry{index, serial, subDevice, false});
        // A read that failed, or one of a controller held back as silent, is no record to hand out.
        if (singleResult && answers(index)) {
            m_listedRecords[serial] = ListedRecord{singleResult, single.answered, std::move(single.text)};
        }
    }

    for (AdapterEntry& entry : m_adapters) {
        librarySelect(entry.index);
        const LibraryAnswer status = libraryCondition(LowPowerRequest);
        tinyxml2::XMLDocument statusDocument;
        if (status.answered && AnswerBuffer::parse(statusDocument, status.text.c_str())) {
            const char* oemId = childText(statusDocument.FirstChildElement("GetOEMStatus"), "OEMID");
            if (oemId && *oemId) {
                entry.lowPower = std::strcmp(oemId, "0") != 0;
            }
        }
    }

    followSelection();
    for (auto kept = m_records.begin(); kept != m_records.end();) {
        if (findAdapter(kept->first))
            ++kept;
        else
            kept = m_records.erase(kept);
    }
    m_listingStands = true;
    if (answer) {
        AnswerBuffer::print(out, answer);
    }
}

// A rescan renumbers the controllers in discovery order, so the selection follows its serial,
// never its old index. While the selected serial is absent, adapter requests are refused.
void BridgeWrapperPrivate::followSelection()
{
    if (m_selection.serial.empty()) {
        return;
    }
    if (const AdapterEntry* entry = findAdapter(m_selection.serial)) {
        m_selection = *entry;
        librarySelect(m_selection.index);
        return;
    }
    if (hasCurrentAdapter()) {
        Logging::warn() << "Quillet::BridgeWrapper: selected adapter " << m_selection.serial << " is gone";
    }
    m_selection.index = -1;
    m_selection.subDevice = -1;
    m_selection.lowPower = false;
}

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
    const AdapterEntry* entry = findAdapter(serial);
    if (!entry) {
        AnswerBuffer::emptyElement("Adapter", answer);
        return false;
    }
    const auto kept = m_records.find(serial);
    if (kept != m_records.end() && !answers(entry->index)) {
        AnswerBuffer::copy(kept->second.c_str(), answer);
        return true;
    }
    const std::string indexText = std::to_string(entry->index);
    LibraryAnswer library;
    bool result = false;
    // The record the listing read a moment ago, with nothing sent to the library since, is the
    // one a read now would give; it serves once.
    const auto listed = m_listedRecords.find(serial);
    if (listed != m_listedRecords.end()) {
        result = listed->second.result;
        library.answered = listed->second.answered;
        library.text = std::move(listed->second.text);
        m_listedRecords.erase(listed);
    } else {
        result = librarySingleInfo("Adapter", indexText.c_str(), library);
    }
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
        serialElement->DeleteChildren();
        serialElement->SetText((SerialPrefix + indexText).c_str());
    }

    int subDevice = -1;
    if (!parseDecimal(childText(record, "SubDevice"), subDevice) || !isControllerSubDevice(subDevice)) {
        return result;
    }
    const bool largeModel = subDevice == 3 || subDevice == 4;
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
    char* printed = nullptr;
    AnswerBuffer::print(out, &printed);
    m_records[serial] = printed;
    if (answer) {
        *answer = printed;
    } else {
        delete[] printed;
    }
    return true;
}

bool BridgeWrapperPrivate::collectPDInfo(const char* id, char** answer)
{
    return answerWithFlags(
        "PD", id, answer,
        [](tinyxml2::XMLElement* record, int) {
            for (const char* name :
                 {"SupportBGAControl", "SupportBGAPercentage", "SupportMediaPatrol", "SupportMigration",
                  "SupportPerformanceControl", "SupportSMARTStatus", "SupportSpare"}) {
                appendFlagElement(record, name, 1);
            }
        },
        m_selection.subDevice);
}

bool BridgeWrapperPrivate::collectPackageVDInfo(const char* id, char** answer)
{
    return answerWithFlags(
        "PackageVD", id, answer,
        [](tinyxml2::XMLElement* record, int subDevice) {
            for (const char* name :
                 {"SupportAddSpareDrive", "SupportBGAControl", "SupportBGAPercentage",
                  "SupportConsistencyCheckAndFixArray", "SupportConsistencyCheckArray", "SupportDeleteArray",
                  "SupportDiskBlock", "SupportInitialization", "SupportPDCache", "SupportRebuild", "SupportStripeSize",
                  "SupportMigration", "SupportName", "SupportVDCache"}) {
                appendFlagElement(record, name, 1);
            }
            appendFlagElement(record, "SupportVDInitializedState", subDevice == 1 || subDevice == 2 ? 0 : 1);
        },
        m_selection.subDevice);
}

bool BridgeWrapperPrivate::collectBuzzerInfo(const char* serial, char** answer)
{
    const AdapterEntry* entry = findAdapter(serial);
    const std::string indexText = std::to_string(entry ? entry->index : -1);
    LibraryAnswer library;
    const bool result = librarySingleInfo("Buzzer", indexText.c_str(), library);
    handOut(library, answer);
    return result;
}

bool BridgeWrapperPrivate::collectVDDistributionInfo(const char* id, char** answer)
{
    LibraryAnswer library;
    const bool result = librarySingleInfo("VDDistribution", id, library);
    handOut(library, answer);
    return result;
}

} // namespace Quillet
} // namespace Kelvor
