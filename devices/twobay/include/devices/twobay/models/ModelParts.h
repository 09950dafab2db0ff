#pragma once
// What binds the two-bay family's parts to one model. A model is a namespace (Kelvor::Alder, ...)
// that names its Constants, AdapterPrivate, Adapter, XMLGenerator, CommandExecutor,
// ConditionExecutor, EventAggregator, BridgeWrapperPrivate and BridgeWrapper; all but its
// AdapterPrivate (and Juniper's XMLGenerator) are these parts over the model's constants.

#include "devices/core/AbstractBridgeWrapper.h"
#include "devices/twobay/Abstract2BayAdapter.h"
#include "devices/twobay/Abstract2BayBridgeWrapperPrivate.h"
#include "devices/twobay/Abstract2BayConstants.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Kelvor {

/** The maker's USB vendor id, under which every two-bay enclosure enumerates. */
constexpr uint16_t kTwoBayVendorId = 0x1D7A;

/** A model's constant answers: its SubDevice code and USB ids; one array, "Array", id 1. */
template <int SubDevice, uint16_t ProductId, uint16_t VendorId = kTwoBayVendorId>
class ModelConstants : public Abstract2BayConstants {
public:
    int subDevice() const override { return SubDevice; }
    uint16_t vendorID() const override { return VendorId; }
    uint16_t productID() const override { return ProductId; }
    uint8_t packageVDID() const override { return 1; }
    std::string packageVDName() const override { return "Array"; }
    uint8_t diskPackageVDID() const override { return 1; }
};

/** The facade over the model's device logic. */
template <class AdapterPrivate> class ModelAdapter : public Abstract2BayAdapter {
public:
    ModelAdapter(const std::wstring& path, bool readInputReports)
        : Abstract2BayAdapter(std::make_unique<AdapterPrivate>(path, readInputReports))
    {
    }
};

/** A family companion (generator, executor, aggregator) holding its own model constants. */
template <class Companion, class Constants> class ModelCompanion : public Companion {
public:
    ModelCompanion() : Companion(std::make_unique<Constants>()) {}
};

template <class Constants, class XMLGenerator, class CommandExecutor, class ConditionExecutor, class EventAggregator,
          class AdapterOfModel>
class ModelBridgeWrapperPrivate : public Abstract2BayBridgeWrapperPrivate {
public:
    ModelBridgeWrapperPrivate()
        : Abstract2BayBridgeWrapperPrivate(std::make_unique<Constants>(), std::make_unique<XMLGenerator>(),
                                           std::make_unique<CommandExecutor>(), std::make_unique<ConditionExecutor>(),
                                           std::make_unique<EventAggregator>())
    {
    }

    /** Always reading input reports; made shared so that the adapter's shared_from_this works. */
    Adapter makeNewAdapter(const std::wstring& path) const override
    {
        return std::make_shared<AdapterOfModel>(path, true);
    }
};

template <class BridgeWrapperPrivate> class ModelBridgeWrapper : public AbstractBridgeWrapper {
public:
    ModelBridgeWrapper() : AbstractBridgeWrapper(*new BridgeWrapperPrivate()) {}
};

} // namespace Kelvor
