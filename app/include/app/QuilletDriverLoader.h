#pragma once
// What the program needs to know about the controller driver before it starts: whether the
// driver is already in place, and whether putting it in place needs administrator rights. The
// installation itself (the driver wizard's work) is not part of this class yet.

#include <QObject>
#include <QString>

namespace Kelvor {

class QuilletDriverLoader : public QObject {
    Q_OBJECT

public:
    /** The driver extension version this program ships; an enabled one at least as new counts. */
    static constexpr const char* kDriverExtensionVersion = "1.11.20";

    explicit QuilletDriverLoader(QObject* parent = nullptr);

    /** From Darwin 23 on: a driver extension of at least kDriverExtensionVersion is enabled;
     *  before: the kernel extension is loaded. */
    Q_INVOKABLE static bool isAlreadyInitialized();
    /** Before Darwin 23 always; from Darwin 23 on only while an old kernel extension is loaded
     *  (removing it needs administrator rights). */
    Q_INVOKABLE static bool needAdminRights();

    /** Compares dotted version texts number by number; -1, 0 or 1. */
    static int compareVersions(const QString& left, const QString& right);
    /** The Darwin major release, 0 when unknown. */
    static int darwinMajor();

private:
    QString m_bundlePath;
};

} // namespace Kelvor
