/*
 * Turns one launch into a single driver extension request and prints how the system answers it.
 * applicationDidFinishLaunching picks the request from the arguments and submits it with the
 * delegate itself as receiver, so the answers come back as calls on the same object. Finished,
 * failed and needs-approval each print a line and quit, while the replacement question is answered
 * and the program keeps waiting.
 */
#include "AppDelegate.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

namespace {

// The controller's driver extension, as the driver loader knows it too.
constexpr const char* kDriverExtensionIdentifier = "com.kelvor.dext.qlumi";

void printLine(const std::string& text)
{
    std::fputs((text + "\n").c_str(), stdout);
    // A piped stdout is normally block-buffered, so without this a reader would get the line only
    // later.
    std::fflush(stdout);
}

} // namespace

AppDelegate::AppDelegate(std::vector<std::string> arguments)
    : m_driverID(kDriverExtensionIdentifier), m_arguments(std::move(arguments))
{
}

void AppDelegate::applicationDidFinishLaunching(const std::shared_ptr<AppDelegate>& self)
{
    printLine("Call applicationDidFinishLaunching have processed succesfully");
    // Exactly "delete", wherever it stands (the program's path included).
    m_needUninstall = std::find(m_arguments.begin(), m_arguments.end(), "delete") != m_arguments.end();
    const auto request = m_needUninstall ? platform::SystemExtensions::Request::Deactivation
                                         : platform::SystemExtensions::Request::Activation;
    // The system's answers come on the main thread, through its event loop.
    platform::SystemExtensions::submitRequest(request, m_driverID, self, [](std::function<void()> work) {
        // Queued, so `work` runs on a later pass of the application's event loop, never inside
        // this call.
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
    });
}

void AppDelegate::requestFinished(platform::SystemExtensions::Result)
{
    printLine("Request finished successfully");
    terminate();
}

void AppDelegate::requestFailed(int, const std::string& description)
{
    printLine("Request failed. " + description);
    terminate();
}

void AppDelegate::requestNeedsUserApproval()
{
    printLine("Request needs approval.");
    terminate();
}

platform::SystemExtensions::ReplacementAction
AppDelegate::actionForReplacingExtension(const platform::SystemExtensions::ExtensionProperties&,
                                         const platform::SystemExtensions::ExtensionProperties&)
{
    printLine("Request needs to replace the extension");
    return platform::SystemExtensions::ReplacementAction::Replace;
}

void AppDelegate::terminate()
{
    // Has an effect only while exec() is running, which queued answers guarantee.
    QCoreApplication::quit();
}
