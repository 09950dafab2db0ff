#pragma once
// A file of the system as its tools name it ("/Library/Extensions/KelvorQlumi.kext"). The name
// stays what the tools and messages use; its contents are reached where the platform keeps the
// system's locations (the same place on a Mac).

#include <QString>

namespace Kelvor {

class SystemFileInfo {
public:
    SystemFileInfo() = default;
    explicit SystemFileInfo(QString path);

    /** The path as the system names it; empty when there is none. */
    QString filePath() const { return m_path; }
    /** The folder that holds it, as the system names it. */
    QString path() const;
    /** Where its contents are. */
    QString localFilePath() const;
    bool exists() const;

private:
    QString m_path;
};

} // namespace Kelvor
