#pragma once
// A checked firmware image's bytes in a file of their own, which the bridge flashes by its path:
// only this program may change the file or its folder, so the bridge reads the bytes that were
// checked, whatever becomes of the file they were read from. The copy goes with the object.
//
// On a user's behalf with the administrator's rights the program, its bridge's upload thread
// included, works in the file system as the user: the copy is then made with the administrator's
// rights in the temporary folder every user shares, in a new folder of the administrator's that
// others may pass through but neither list nor change, and is readable there and changeable by no
// one else. Otherwise it lies in a new owner-only folder of the user's temporary folder.

#include <QByteArray>
#include <QString>

#include <memory>
#include <string>

class FirmwareImageCopy {
public:
    /** The name of the copy in its folder. */
    static constexpr char kFileName[] = "firmware.bin";

    /** Writes `bytes` into a new folder named from `prefix` (followed by "-" and a fresh
     *  suffix); null when it cannot, or when others may rename what is in the temporary folder. */
    static std::unique_ptr<FirmwareImageCopy> make(const QByteArray& bytes, const QString& prefix);
    /** Removes the copy and its folder. */
    ~FirmwareImageCopy();
    FirmwareImageCopy(const FirmwareImageCopy&) = delete;
    FirmwareImageCopy& operator=(const FirmwareImageCopy&) = delete;

    QString path() const;

private:
    explicit FirmwareImageCopy(std::string folder) : m_folder(std::move(folder)) {}

    std::string m_folder;
};
