#pragma once
// The installer's delegate: when launching has finished it submits the activation (or, when
// asked, the deactivation) of the controller's driver extension, prints each answer of the
// system as one line, and ends the program on the answers that end the request.

#include <platform/SystemExtensions.h>

#include <string>
#include <vector>

class AppDelegate : public platform::SystemExtensions::Delegate {
public:
    /** `arguments` are the program's, its path first. */
    explicit AppDelegate(std::vector<std::string> arguments);

    /** Builds and submits the request. */
    void applicationDidFinishLaunching(const std::shared_ptr<AppDelegate>& self);

    void requestFinished(platform::SystemExtensions::Result result) override;
    void requestFailed(int code, const std::string& description) override;
    void requestNeedsUserApproval() override;
    platform::SystemExtensions::ReplacementAction
    actionForReplacingExtension(const platform::SystemExtensions::ExtensionProperties& existing,
                                const platform::SystemExtensions::ExtensionProperties& replacement) override;

    const std::string& driverID() const { return m_driverID; }
    bool needUninstall() const { return m_needUninstall; }

private:
    void terminate();

    std::string m_driverID;
    bool m_needUninstall = false;
    std::vector<std::string> m_arguments;
};
