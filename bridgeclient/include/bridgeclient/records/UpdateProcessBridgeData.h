#pragma once
// The decoded "UpdateProcess" answer: the progress of a running firmware upload and the status
// of its last step. The record has no binary form: serialize() and deserialize() return false
// and touch no byte.

#include "bridgeclient/records/AbstractBridgeData.h"

#include <vocabulary/EnumTypes.h>

#include <QObject>
#include <QString>

#include <memory>

namespace Models {

class UpdateProcessBridgeDataPrivate;

class UpdateProcessBridgeData : public QObject, public AbstractBridgeData {
    Q_OBJECT
    Q_INTERFACES(Models::AbstractBridgeData)

    Q_PROPERTY(int percentage READ percentage WRITE setPercentage NOTIFY percentageChanged)
    Q_PROPERTY(EnumTypes::ErrorType lastRet READ lastRet WRITE setLastRet NOTIFY lastRetChanged)

public:
    explicit UpdateProcessBridgeData(QObject* parent = nullptr);
    ~UpdateProcessBridgeData() override;

    static QString rootTagName();

    /** Progress of the upload in percent; -1 when not reported. */
    int percentage() const;
    /** Status code of the last step. */
    EnumTypes::ErrorType lastRet() const;

    void setPercentage(int value);
    void setLastRet(EnumTypes::ErrorType value);

signals:
    void percentageChanged();
    void lastRetChanged();

protected:
    UpdateProcessBridgeData(std::unique_ptr<UpdateProcessBridgeDataPrivate> d, QObject* parent);

private:
    friend class UpdateProcessBridgeDataPrivate;

    UpdateProcessBridgeDataPrivate* d_func() const;
};

} // namespace Models
