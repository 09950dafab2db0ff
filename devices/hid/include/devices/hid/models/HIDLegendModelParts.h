#pragma once
// What binds the HID enclosure family's parts to one model. A model is a namespace
// (Kelvor::Diradov2, Kelvor::CedarDCv2PID0x1101) naming its Constants, AdapterPrivate, Adapter,
// XMLGenerator, CommandExecutor, ConditionExecutor, EventAggregator, BridgeWrapperPrivate and
// BridgeWrapper; the two models differ only in their constants and their log text. The
// companions and the public wrapper are the two-bay models' parts.

#include "devices/hid/AbstractHIDLegendAdapter.h"
#include "devices/hid/AbstractHIDLegendBridgeWrapperPrivate.h"
#include "devices/hid/AbstractHIDLegendConstants.h"
#include "devices/core/Logging.h"
#include "devices/hid/HIDLegendIdentity.h"
#include "devices/hid/models/HIDLegendModelAdapterPrivate.h"
#include "devices/twobay/models/ModelParts.h"

#include <memory>
#include <string>

namespace Kelvor {

/** A model's constants: its SubDevice code and USB product id under the family's vendor id; one
 *  array, "Array", id 1. */
template <int SubDevice, uint16_t ProductId> class HIDLegendModelConstants : public AbstractHIDLegendConstants {
public:
    int getSubDevice() const override { return SubDevice; }
    uint16_t getUSBVendorID() const override { return HIDLegendIdentity::kVendorId; }
    uint16_t getUSBProductID() const override { return ProductId; }
    uint8_t getPackageVDID() const override { return 1; }
    std::string getPackageVDName() const override { return "Array"; }
    uint8_t getPDPackageVDID() const override { return 1; }
};

/** The facade over the model's device logic. */
template <class AdapterPrivate> class HIDLegendModelAdapter : public AbstractHIDLegendAdapter {
public:
    HIDLegendModelAdapter(const std::wstring& path, bool openInputReports)
        : AbstractHIDLegendAdapter(std::make_unique<AdapterPrivate>(path, openInputReports))
    {
    }
};

/** `Name` gives the model's log text. */
template <class Constants, class XMLGenerator, class CommandExecutor, class ConditionExecutor, class EventAggregator,
          class AdapterOfModel, const char* Name>
class HIDLegendModelBridgeWrapperPrivate : public AbstractHIDLegendBridgeWrapperPrivate {
public:
    HIDLegendModelBridgeWrapperPrivate()
        : AbstractHIDLegendBridgeWrapperPrivate(
              std::make_unique<Constants>(), std::make_unique<XMLGenerator>(), std::make_unique<CommandExecutor>(),
              std::make_unique<ConditionExecutor>(), std::make_unique<EventAggregator>())
    {
    }

    /** Without input reports; made shared so that the adapter's shared_from_this works. */
    Adapter makeNewAdapter(const std::wstring& path) const override
    {
        Logging::info() << "BridgeWrapperPrivate::makeNewAdapter: " << Name;
        return std::make_shared<AdapterOfModel>(path, false);
    }
};

} // namespace Kelvor
