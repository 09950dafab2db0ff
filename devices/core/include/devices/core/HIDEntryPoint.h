#pragma once
// One HID enclosure as the HID families see it: its identity, and its feature reports and input
// reports once opened.

#include "devices/core/HIDFeatureReportProvider.h"
#include "devices/core/HIDInputReportProvider.h"
#include "devices/core/IEntryPoint.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Kelvor {

class HIDEntryPoint : public IEntryPoint, public HIDFeatureReportProvider, public HIDInputReportProvider {
public:
    /** Opens the entry point's own device reference to read the identity; when that fails the
     *  object is built with an empty identity and does not validate. `size` is not used. */
    HIDEntryPoint(const std::wstring& path, IEntryPoint::AccessMode accessMode, IEntryPoint::ShareMode shareMode,
                  unsigned size);
    ~HIDEntryPoint() override;
    HIDEntryPoint(HIDEntryPoint&&) noexcept;
    HIDEntryPoint& operator=(HIDEntryPoint&&) noexcept;

    bool validateEntryPoint() const override;
    virtual std::wstring getManufacturer() const;
    virtual std::wstring getProduct() const;
    virtual std::wstring getSerialNumber() const;
    virtual std::wstring getIndexedString(uint8_t index) const;

    /** Opens the feature reports and, when asked, the input reports with their reader. */
    bool open(bool withInputReports) const;
    /** Releases every device reference and stops the reader; the identity stays readable. */
    void close() const;

    std::wstring getPath() const;
    uint16_t getVendorID() const;
    uint16_t getProductID() const;

    class Data;

private:
    std::unique_ptr<Data> d;
};

} // namespace Kelvor
