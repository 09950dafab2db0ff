#pragma once
// What the system says about the controller's driver: which form of it is loaded or enabled, in
// which version, where an installed kernel extension lies, and which disks the driver serves.
// Each probe runs the system's tools and reads their text; none changes the system but
// syncFileSystems. The readers of the tools' text are apart, so they can be checked on their own.

#include "updates/SystemFileInfo.h"

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QVersionNumber>

namespace Kelvor::DriverProbes {

/** kextstat lists the kernel extension (waits at most 30 s). */
bool isKextLoaded();
/** From Darwin 23 on: the system's extension list shows the DriverKit extension enabled. */
bool isDextEnabled();
/** Version of the enabled DriverKit extension; the empty version when none is enabled. */
QVersionNumber enabledDextVersion();
/** The installed kernel extension that kextfind finds in "/Library/Extensions"; an empty path
 *  when none or when it, or a folder above it, is not the superuser's alone
 *  (platform::Paths::isSystemProtected); a path that does not exist when several. */
SystemFileInfo findInstalledKext();
/** The installed kernel extension's version from its Info.plist (itself the superuser's alone),
 *  else loadedKextVersion(). */
QVersionNumber installedKextVersion();
/** Version of the loaded kernel extension; the empty version when none is loaded. */
QVersionNumber loadedKextVersion();
/** Number of the I/O Registry's lines that name the class. */
int countRegistryClassInstances(const QString& className);
/** BSD names of the disks below the class's registry entries ("disk4", "disk4s1"); a list of one
 *  empty text when there are none. */
QStringList listBsdNamesOfClass(const QString& className);
/** Writes out the file systems' buffers. */
void syncFileSystems();

// Readers of the tools' text.
/** The first "(...)" of the text (a line's first "(" to its last ")"), "/" read as ".". */
QVersionNumber versionInParentheses(const QString& text);
/** The DriverKit extension's line of the extension list: whether it is enabled, and its version
 *  from that same line (an older, ended entry may be listed too). */
QVersionNumber enabledVersionInListing(const QString& listing);
/** Registry lines of BSD names, cleaned of quotes, blanks, tree bars and the key. */
QStringList bsdNamesInListing(const QString& listing);
/** "CFBundleVersion" of an Info.plist read line by line; the empty version when not found. */
QVersionNumber bundleVersionInInfoPlist(QIODevice& plist);

} // namespace Kelvor::DriverProbes
