#pragma once
// Starts the upload of a firmware image file to the current device. The path travels as it
// stands; the kind of file is always a firmware image.

#include "bridgeclient/commands/AbstractCommand.h"

namespace Commands {

class UploadPrivate;

class Upload : public AbstractCommand {
    Q_OBJECT
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(EnumTypes::FileType fileType READ fileType CONSTANT)

public:
    explicit Upload(QObject* parent = nullptr);
    ~Upload() override;

    QString address() const;
    /** Always File_Firmware. */
    EnumTypes::FileType fileType() const;

    void setAddress(const QString& address);

signals:
    void addressChanged(QString v);

private:
    UploadPrivate* d_func() const;
};

} // namespace Commands
