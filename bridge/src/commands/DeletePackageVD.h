#pragma once
// "DeletePackageVD": deletes the array whose disk-group id is the key "ID": stops its background
// activity, deletes its virtual disk and then the group; when the group's metadata cannot be
// updated on its disks (76), wipes the metadata of its members and spares instead. A request
// without an "ID" of its own is refused with 7 (the USB rescan still runs): ids are reused, so
// the last key could name another array by now.

#include "commands/ApiLog.h"
#include "commands/Command.h"

class APIVDStatusData;

class DeletePackageVD : public Command<unsigned short> {
public:
    static constexpr uint8_t kNotFound = 8;
    static constexpr uint8_t kNoActivity = 17;
    static constexpr uint8_t kMembersMissing = 76;
    static constexpr uint8_t kStop = 7;

    DeletePackageVD() : Command<unsigned short>("DeletePackageVD", "ID") {}
    void prepare(unsigned char adapter) override;
    void replacePara(const StructMiddle& request) override;
    void run() override;

private:
    void deletePackage();
    void stopActivities(const uint8_t* group, APIVDStatusData& statuses);
    void deleteArray(const uint8_t* group, ApiLog::Line& line);
    void wipeMembers(const uint8_t* group);

    uint8_t m_clearMBR = 1;
    bool m_refused = false;
};
