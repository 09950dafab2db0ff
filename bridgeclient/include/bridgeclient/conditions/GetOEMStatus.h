#pragma once
// Asks the current device for one OEM status value: the question is an OEM type and value, the
// answer the value that the device reports for it.

#include "bridgeclient/conditions/AbstractCondition.h"

#include <vocabulary/EnumTypes.h>

namespace Conditions {

class GetOEMStatusPrivate;

class GetOEMStatus : public AbstractCondition {
    Q_OBJECT
    Q_PROPERTY(EnumTypes::OEMType oemType READ oemType WRITE setOEMType NOTIFY oemTypeChanged)
    Q_PROPERTY(EnumTypes::OEMValueType oemValue READ oemValue WRITE setOEMValue NOTIFY oemValueChanged)
    Q_PROPERTY(int oemID READ oemID NOTIFY oemIDChanged)

public:
    explicit GetOEMStatus(QObject* parent = nullptr);
    ~GetOEMStatus() override;

    EnumTypes::OEMType oemType() const;
    EnumTypes::OEMValueType oemValue() const;
    /** The status value reported; -1 before an answer and when the answer carries none. */
    int oemID() const;

    void setOEMType(const EnumTypes::OEMType& oemType);
    void setOEMValue(const EnumTypes::OEMValueType& oemValue);

signals:
    void oemTypeChanged();
    void oemValueChanged();
    void oemIDChanged();

private:
    friend class GetOEMStatusPrivate;

    GetOEMStatusPrivate* d_func() const;
};

} // namespace Conditions
