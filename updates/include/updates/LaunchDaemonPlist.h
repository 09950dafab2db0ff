#pragma once
// The launch daemon that loads the controller's kernel extension at every boot: its property list,
// byte for byte as the system expects to find it in "/Library/LaunchDaemons".

#include <QString>

namespace Kelvor::LaunchDaemonPlist {

/** The property list with %1 for the label and %2 for the kernel extension's path. */
QString templateText();
/** The property list for the kext identifier `label` and the kernel extension at `kextPath`. */
QString text(const QString& label, const QString& kextPath);

} // namespace Kelvor::LaunchDaemonPlist
