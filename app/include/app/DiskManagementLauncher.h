#pragma once
// Opens the system's disk utility.

#include <devices/core/AbstractLaunchHelper.h>

class DiskManagementLauncher : public AbstractLaunchHelper {
    Q_OBJECT
    Q_PROPERTY(QString externalDiskUtilityName READ externalDiskUtilityName CONSTANT)

public:
    static constexpr const char* DiskUtilityBundle = "/Applications/Utilities/Disk Utility.app";

    explicit DiskManagementLauncher(QObject* parent = nullptr);

    static QString diskManagementCmd();
    /** The disk utility's name as the interface shows it. */
    QString externalDiskUtilityName() const;

    /** True when the disk utility was started. */
    Q_INVOKABLE bool launchExternalDiskManagementTool();
};
