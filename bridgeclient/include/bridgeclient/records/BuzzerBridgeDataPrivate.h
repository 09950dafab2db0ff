#pragma once
// Fields of the buzzer record and its decoding from the "Buzzer" element; it keeps the base's
// binary operations, which write and read nothing.

#include "bridgeclient/records/AbstractBridgeDataPrivate.h"
#include "bridgeclient/records/BuzzerBridgeData.h"

namespace Models {

class BuzzerBridgeDataPrivate : public AbstractBridgeDataPrivate {
public:
    BuzzerBridgeDataPrivate();
    ~BuzzerBridgeDataPrivate() override;

    static QString rootTagName();

    bool parseXMLContent(const QString& xml) override;

    BuzzerBridgeData* q_func() const;

    static constexpr bool Always = true;
    /** Stores the value and emits the change signal (when there is a record) if it differs, or
     *  always. */
    template <typename T> void store(T& field, const T& value, void (BuzzerBridgeData::*changed)(), bool always = false)
    {
        if (!always && field == value) {
            return;
        }
        field = value;
        if (BuzzerBridgeData* q = q_func()) {
            emit(q->*changed)();
        }
    }

    int adapterID = -1;
    bool ringStatus = false;
};

} // namespace Models
