#pragma once
// The one door from the models, request objects and services to the devices. Owns the process's
// universal device facade, writes requests as bridge XML, hands them to the facade, turns answers
// into QString, logs every request and answer, and refuses device traffic while a firmware upload
// runs. Static operations only, called on the GUI thread; each call blocks until the device layer
// has answered.
//
// Texts cross to the device layer as UTF-8 both ways. Status codes reach the caller as their low
// byte (0-255).

#include <vocabulary/EnumTypes.h>

#include <QString>

#include <functional>
#include <memory>

namespace Kelvor {
class UniversalAdapterWrapper;
}
namespace Commands {
class AbstractCommand;
}
namespace Conditions {
class AbstractCondition;
}

class Bridge {
public:
    enum SingleInfoType {
        SingleInfo_Adapter = 0,
        SingleInfo_PackageVD = 1,
        SingleInfo_PD = 2,
        SingleInfo_UpdateProcess = 3,
        SingleInfo_Buzzer = 4,
        SingleInfo_VDDistribution = 5,
    };

    enum ArrayInfoType {
        ArrayInfo_Adapter = 0,
        ArrayInfo_PackageVD = 1,
        ArrayInfo_PD = 2,
        ArrayInfo_Schedule = 3,
        ArrayInfo_Buzzer = 4,
        ArrayInfo_VDDistribution = 5,
    };

    Bridge() = delete;

    /** Creates a facade with the installed maker and installs it; a previous facade is destroyed
     *  once the new one is in place. The default facade returns once every family has started. */
    static void init();
    /** Destroys the installed facade, if any. The next device call creates a new one. */
    static void destroy();

    static QString getBridgeVersion();
    /** Refreshes the adapters and selects the one with this serial; false while uploading. */
    static bool selectAdapter(const QString& serial);
    static QString selectedAdapterSerial();
    static QString getSingleInfo(SingleInfoType type, int id);
    /** One record; refused (empty) while uploading, except the upload progress. */
    static QString getSingleInfo(SingleInfoType type, const QString& id);
    static QString getArrayInfo(ArrayInfoType type);
    /** The answer text, also delivered to the condition; empty for a null condition. */
    static QString getCondition(Conditions::AbstractCondition* condition);
    /** The status, also delivered to the command; -1 for a null command (no signal), 1 without
     *  reaching the device while uploading. */
    static EnumTypes::ErrorType sendCommand(Commands::AbstractCommand* command);
    static QString getEvent();

    static void setFirmwareUploadInProgress(bool inProgress);
    static bool isFirmwareUploadInProgress();

private:
    // Tests build the facade over device families of their own (tests/support/BridgeFacadeMaker.h).
    friend class BridgeFacadeMaker;

    /** Builds a device facade (which starts every family it holds). */
    using WrapperMaker = std::function<std::unique_ptr<Kelvor::UniversalAdapterWrapper>()>;
    /** How init() and every later re-creation build the facade; an empty maker restores the
     *  default factory of all device families. */
    static void setWrapperMaker(WrapperMaker maker);
};
