#pragma once
// Asks what a firmware image file on the local disk holds: the result of the inspection, the kind
// of file, the device id the image is built for and its version. A decode succeeds whatever the
// result code says; a caller trusts a file only with ret() 0 and type() File_Firmware.

#include "bridgeclient/conditions/AbstractCondition.h"

#include <vocabulary/EnumTypes.h>

namespace Conditions {

class GetFlashFileInfoPrivate;

class GetFlashFileInfo : public AbstractCondition {
    Q_OBJECT
    Q_PROPERTY(QString address READ address WRITE setAddress)
    Q_PROPERTY(int deviceID READ deviceID NOTIFY deviceIDChanged)
    Q_PROPERTY(EnumTypes::ErrorType ret READ ret NOTIFY retChanged)
    Q_PROPERTY(EnumTypes::FileType type READ type NOTIFY typeChanged)
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)

public:
    explicit GetFlashFileInfo(QObject* parent = nullptr);
    ~GetFlashFileInfo() override;

    /** Path of the image file; "xxxxxx" until one is set. */
    QString address() const;
    int deviceID() const;
    /** Result code of the inspection: 0 before the first answer, -1 when an answer carries none. */
    EnumTypes::ErrorType ret() const;
    EnumTypes::FileType type() const;
    QString version() const;

    /** Stores the path as it stands; no signal. */
    void setAddress(const QString& address);

signals:
    void deviceIDChanged(int deviceID);
    void retChanged(EnumTypes::ErrorType ret);
    void typeChanged(EnumTypes::FileType type);
    void versionChanged(QString version);

private:
    friend class GetFlashFileInfoPrivate;

    GetFlashFileInfoPrivate* d_func() const;
};

} // namespace Conditions
