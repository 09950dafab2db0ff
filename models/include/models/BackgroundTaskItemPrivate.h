#pragma once

#include "models/BackgroundTaskFields.h"
#include "models/BackgroundTaskItem.h"

#include <bridgeclient/records/AbstractBridgeDataPrivate.h>

namespace Models {

class BackgroundTaskItemPrivate : public AbstractBridgeDataPrivate {
public:
    BackgroundTaskItemPrivate() = default;
    BackgroundTaskItemPrivate(const BackgroundTaskItemPrivate& other) = default;
    ~BackgroundTaskItemPrivate() override = default;

    /** False, with nothing changed, for text that does not load or a root other than
     *  "PackageVD" or "PD" (compared case-sensitively). */
    bool parseXMLContent(const QString& xml) override;
    /** Takes the fields over through the item's setters, as a decoded record gives them. */
    void fill(const BackgroundTaskFields& fields);

    bool vdTaskType = false;
    EnumTypes::VDBGAType vdBGAType = EnumTypes::VDBGAType::VDBGA_Undefined;
    QString arrayName;
    bool pdTaskType = false;
    EnumTypes::PDBGAType pdBGAType = EnumTypes::PDBGAType::PDBGA_Undefined;
    int diskNumber = -1;
    int deviceID = -1;
    EnumTypes::BGAStatusType status = EnumTypes::BGAStatusType::BGAStatus_Undefined;
    int percentage = -1;
    bool supportBGAControl = false;
    bool supportBGAPercentage = false;
    bool markedAsFinal = false;
    bool markedAsLost = false;

private:
    BackgroundTaskItem* q_func() const;
};

} // namespace Models
