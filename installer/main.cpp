// Kelvor Driver Installer: asks the system to activate the controller's driver extension (with the
// argument "delete": to deactivate it), prints what the system answered and quits. It shows no
// window; the program that starts it learns the outcome from the system's list of extensions.

#include "AppDelegate.h"

#include <QCoreApplication>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const auto delegate = std::make_shared<AppDelegate>(std::vector<std::string>(argv, argv + argc));
    QTimer::singleShot(0, &application, [delegate] { delegate->applicationDidFinishLaunching(delegate); });
    application.exec();
    // The outcome is printed, never told by the exit status.
    return 0;
}
