#pragma once
// The decoded "Buzzer" answer: whether the alarm buzzer of an adapter is sounding. The record has
// no binary form: serialize() and deserialize() return false and touch no byte.

#include "bridgeclient/records/AbstractBridgeData.h"

#include <QObject>
#include <QString>

#include <memory>

namespace Models {

class BuzzerBridgeDataPrivate;

class BuzzerBridgeData : public QObject, public AbstractBridgeData {
    Q_OBJECT
    Q_INTERFACES(Models::AbstractBridgeData)

    Q_PROPERTY(int adapterID READ adapterID WRITE setAdapterID NOTIFY adapterIDChanged)
    Q_PROPERTY(bool ringStatus READ ringStatus WRITE setRingStatus NOTIFY ringStatusChanged)

public:
    explicit BuzzerBridgeData(QObject* parent = nullptr);
    ~BuzzerBridgeData() override;

    static QString rootTagName();

    int adapterID() const;
    /** True while the buzzer rings. */
    bool ringStatus() const;

    void setAdapterID(int value);
    /** Stores and signals on every call, as decoding does: a poll that finds it still ringing
     *  is news to whoever offers muting. */
    void setRingStatus(bool value);

signals:
    void adapterIDChanged();
    void ringStatusChanged();

protected:
    BuzzerBridgeData(std::unique_ptr<BuzzerBridgeDataPrivate> d, QObject* parent);

private:
    friend class BuzzerBridgeDataPrivate;

    BuzzerBridgeDataPrivate* d_func() const;
};

} // namespace Models
