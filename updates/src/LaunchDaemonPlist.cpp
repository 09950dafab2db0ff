/*
 * Builds the property list of a launch daemon that has launchd run kextload on one kernel
 * extension, as root, when the daemon is loaded and so at each system start.
 */
#include "updates/LaunchDaemonPlist.h"

namespace Kelvor::LaunchDaemonPlist {

// %1 takes the daemon's label and %2 the path given to kextload; text() must pass them in that
// order.
QString templateText()
{
    // 22 lines, no line feed after the last, no XML declaration.
    return QStringLiteral(
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n"
        "        <dict>\n"
        "                <key>KeepAlive</key>\n"
        "                <true/>\n"
        "                <key>Label</key>\n"
        "                <string>%1</string>\n"
        "                <key>ProgramArguments</key>\n"
        "                <array>\n"
        "                        <string>/sbin/kextload</string>\n"
        "                        <string>%2</string>\n"
        "                </array>\n"
        "                <key>RunAtLoad</key>\n"
        "                <true/>\n"
        "                <key>StandardErrorPath</key>\n"
        "                <string>/dev/null</string>\n"
        "                <key>StandardOutPath</key>\n"
        "                <string>/dev/null</string>\n"
        "                <key>UserName</key>\n"
        "                <string>root</string>\n"
        "        </dict>\n"
        "</plist>");
}

QString text(const QString& label, const QString& kextPath)
{
    // Both values go into one arg() call, which replaces the markers in a single pass. With two
    // chained calls, a "%2" inside the label would be taken for the path's marker.
    return templateText().arg(label, kextPath);
}

} // namespace Kelvor::LaunchDaemonPlist
