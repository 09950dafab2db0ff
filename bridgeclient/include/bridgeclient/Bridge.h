#pragma once
// The one door from the models, request objects and services to the devices. Owns the process's
// universal device facade, writes requests as bridge XML, hands them to the facade, turns answers
// into QString, logs every request and answer, and refuses device traffic while a firmware upload
// runs. Static operations only, called on the GUI thread; each call blocks until the device layer
// has answered.
//
// Texts cross to the device layer as UTF-8 both ways. Status codes reach the caller as one byte
// (0-255); a failure whose low byte is 0 is reported as 1, never as success.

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

    /** Builds a device facade (which starts every family it holds). */
    using WrapperMaker = std::function<std::unique_ptr<Kelvor::UniversalAdapterWrapper>()>;

    Bridge() = delete;

    /** Creates a facade with the installed maker and installs it; a previous facade is destroyed
     *  once the new one is in place. The default facade returns once the controller family has
     *  started; the other families join as they end their first enumeration. */
    static void init();
    /** Destroys the installed facade, if any. The next device call creates a new one. */
    static void destroy();
    /** How init() and every later re-creation build the facade; an empty maker restores the
     *  default factory of all device families. Tests install facades over their own families. */
    static void setWrapperMaker(WrapperMaker maker);

    static QString getBridgeVersion();
    /** Refreshes the adapters and selects the one with this serial; false while uploading. */
    static bool selectAdapter(const QString& serial);
    static QString selectedAdapterSerial();
    /** False while the device layer holds back every request to the selected adapter, because one
     *  ran out its time-out, until it finds it answering again; asks the adapter nothing. */
    static bool selectedAdapterAnswers();
    /** The user asked for a scan for new devices: the next adapter list has every family scan. */
    static void askForDeviceScan();
    /** Has the adapter's arrays and disks read off the GUI thread, where its family can tell them
     *  only by asking it (a controller); returns at once. Nothing while uploading. */
    static void readStorageAside(const QString& serial);
    /** What the last such read found, only when it is not the read numbered `number` (0 for
     *  none): sets `storage` to a "Storage" element holding the adapter's "PackageVDs" list and a
     *  "PDs" list of each disk's own record, `number` to that read's, and returns true. Otherwise
     *  false, with nothing copied: an idle poll of a read it holds costs no more than the
     *  question. A family that holds the arrays and disks (an enclosure) reads them here, anew
     *  only when they may have changed. Asks no device. */
    static bool storageReadAside(const QString& serial, quint64& number, QString& storage);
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

    /** Readable once a device family of the default facade has ended its start (its first
     *  enumeration) since the last takeFamilyStarts(): its devices, there since the start, are in
     *  the next adapter list. The GUI watches it and pulls; the families only write to it. Valid
     *  for the life of the process; -1 when it could not be made. */
    static int familyStartDescriptor();
    /** Takes what waits on familyStartDescriptor(); true when a family has started since. */
    static bool takeFamilyStarts();

    static void setFirmwareUploadInProgress(bool inProgress);
    static bool isFirmwareUploadInProgress();

    /** Advances with every call that can change what the device reports or that tells of such a
     *  change: commands, conditions, looks for events, adapter selection, the upload flag, a family
     *  that joined and a new facade. Records and lists read while it stood still are what a read
     *  now would give, short of a change the device made on its own and has not told yet. */
    static quint64 changeMark();
};
