#pragma once
// Fields of the update-progress record and its decoding from the "UpdateProcess" element; it
// keeps the base's binary operations, which write and read nothing.

#include "bridgeclient/records/AbstractBridgeDataPrivate.h"
#include "bridgeclient/records/UpdateProcessBridgeData.h"

#include <vocabulary/EnumTypes.h>

namespace Models {

class UpdateProcessBridgeDataPrivate : public AbstractBridgeDataPrivate {
public:
    UpdateProcessBridgeDataPrivate();
    ~UpdateProcessBridgeDataPrivate() override;

    static QString rootTagName();

    bool parseXMLContent(const QString& xml) override;

    UpdateProcessBridgeData* q_func() const;

    /** Stores the value and emits the change signal (when there is a record) if it differs. */
    template <typename T> void store(T& field, const T& value, void (UpdateProcessBridgeData::*changed)())
    {
        if (field == value) {
            return;
        }
        field = value;
        if (UpdateProcessBridgeData* q = q_func()) {
            emit(q->*changed)();
        }
    }

    int percentage = -1;
    EnumTypes::ErrorType lastRet = EnumTypes::ErrorType::Error_Undefined;
};

} // namespace Models
