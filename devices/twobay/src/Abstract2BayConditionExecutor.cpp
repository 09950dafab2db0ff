#include "devices/twobay/Abstract2BayConditionExecutor.h"

#include "devices/core/AnswerBuffer.h"
#include "devices/core/parsers/GetModifyTargetConditionParser.h"
#include "devices/core/parsers/GetOEMStatusConditionParser.h"
#include "devices/twobay/Abstract2BayCommandExecutor.h"
#include "devices/twobay/XMLElementWriters.h"

#include <tinyxml2.h>
#include <vocabulary/EnumTypes.h>

#include <map>
#include <vector>

namespace Kelvor {

namespace {

bool usable(const Abstract2BayConditionExecutor::Adapter& adapter)
{
    return adapter && adapter->isHIDOpen() && adapter->isMinConfigurationValid();
}

} // namespace

Abstract2BayConditionExecutor::Abstract2BayConditionExecutor(std::unique_ptr<Abstract2BayConstants>&& constants)
    : m_constants(std::move(constants))
{
}

Abstract2BayConditionExecutor::~Abstract2BayConditionExecutor() = default;
Abstract2BayConditionExecutor::Abstract2BayConditionExecutor(Abstract2BayConditionExecutor&&) noexcept = default;
Abstract2BayConditionExecutor&
Abstract2BayConditionExecutor::operator=(Abstract2BayConditionExecutor&&) noexcept = default;

void Abstract2BayConditionExecutor::getCondition(const Adapter& adapter, const char* request, char** out) const
{
    if (!request || !out)
        return;
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(request) != tinyxml2::XML_SUCCESS)
        return;
    const tinyxml2::XMLNode* first = document.FirstChild();
    if (!first || !first->Value())
        return;
    using Handler = std::string (Abstract2BayConditionExecutor::*)(const Adapter&, const tinyxml2::XMLElement*) const;
    const std::map<std::string, Handler> handlers = {
        {"GetModifyTarget", &Abstract2BayConditionExecutor::GetModifyTarget},
        {"GetOEMStatus", &Abstract2BayConditionExecutor::GetOEMStatus},
    };
    const auto handler = handlers.find(first->Value());
    if (handler == handlers.end())
        return;
    std::string text;
    try {
        text = (this->*handler->second)(adapter, first->ToElement());
    } catch (...) {
        // No exception crosses the bridge call; the condition then has no answer.
        return;
    }
    AnswerBuffer::copy(text.c_str(), out);
}

std::string Abstract2BayConditionExecutor::GetModifyTarget(const Adapter& adapter,
                                                           const tinyxml2::XMLElement* request) const
{
    GetModifyTargetArgs args;
    if (!GetModifyTargetConditionParser().parseXMLData(request, args) || !usable(adapter))
        return emptyXMLDocument("GetModifyTarget");

    bool acceptable = false;
    uint64_t available = 0, backup = 0, unused = 0;
    std::vector<std::pair<int32_t, uint64_t>> disks;
    if (args.id == m_constants->packageVDID()) {
        const BaseRAIDMode mode = Abstract2BayCommandExecutor::baseModeOf(args.raid);
        if (adapter->testModification(mode)) {
            available = adapter->calcPackageVDAvailableSize(mode, true);
            backup = adapter->calcPackageVDBackupSize(mode, true);
            unused = adapter->calcPackageVDUnusedSize(mode, true);
            acceptable = adapter->testModification(mode);
            // A present but locked disk offers no capacity.
            for (const auto& [bay, state] : adapter->getConnectedHDDStates())
                disks.emplace_back(bay + 1, state == TwoBayStates::DiskOnline ? adapter->getHDDCapacity(bay, true) : 0);
        }
    }

    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    tinyxml2::XMLElement* root = document.NewElement("GetModifyTarget");
    document.InsertEndChild(root);
    addChildElement(document, root, "Acceptable", acceptable);
    addChildElement(document, root, "Available", available);
    addChildElement(document, root, "Backup", backup);
    addChildElement(document, root, "Unused", unused);
    tinyxml2::XMLElement* ids = addChildGroup(document, root, "Disks");
    for (const auto& disk : disks)
        addChildElement(document, ids, "ID", disk.first);
    // The capacities pair with the disks by position; their items are named "ID" too.
    tinyxml2::XMLElement* capacities = addChildGroup(document, root, "Capacity");
    for (const auto& disk : disks)
        addChildElement(document, capacities, "ID", disk.second);
    return printXMLToString(document);
}

std::string Abstract2BayConditionExecutor::GetOEMStatus(const Adapter& adapter,
                                                        const tinyxml2::XMLElement* request) const
{
    GetOEMStatusArgs args;
    if (!GetOEMStatusConditionParser().parseXMLData(request, args) || !usable(adapter))
        return emptyXMLDocument("GetOEMStatus");
    int32_t oemId = 0;
    if (args.oemType == static_cast<int32_t>(EnumTypes::OEMType::OEM_UserRequest) &&
        args.oemValue == static_cast<int32_t>(EnumTypes::OEMValueType::OEMValue_UserReqLowPower))
        oemId = adapter->getPowerModeState(true) == TwoBayStates::PowerLow ? 1 : 0;
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    tinyxml2::XMLElement* root = document.NewElement("GetOEMStatus");
    document.InsertEndChild(root);
    addChildElement(document, root, "OEMType", args.oemType);
    addChildElement(document, root, "OEMID", oemId);
    addChildElement(document, root, "OEMValue", args.oemValue);
    return printXMLToString(document);
}

} // namespace Kelvor
