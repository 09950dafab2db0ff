// platform::SystemExtensions served by the simulated machine's driver (DriverModel): the installer
// runs as a process of its own, so the request changes the state folder, where the simulated
// systemextensionsctl reads it.
#include "DriverModel.h"

#include "platform/SystemExtensions.h"

namespace platform {

namespace {

using sim::DriverModel;
using sim::DriverState;

SystemExtensions::ExtensionProperties propertiesOf(const std::string& version)
{
    return {DriverModel::kDextIdentifier, DriverModel::shortVersionOf(version), DriverModel::buildOf(version)};
}

void fail(const std::shared_ptr<SystemExtensions::Delegate>& delegate, int code, const std::string& description)
{
    delegate->requestFailed(code, description);
}

void activate(const std::shared_ptr<SystemExtensions::Delegate>& delegate)
{
    const DriverState now = DriverModel::state();
    const std::string bundled = DriverModel::kInstallerDextVersion;
    // The delegate is asked only when an enabled extension has another version. The same version,
    // or one still awaiting approval, goes straight on to the update.
    if (now.dextEnabled && now.dextVersion != bundled) {
        const auto action = delegate->actionForReplacingExtension(propertiesOf(now.dextVersion), propertiesOf(bundled));
        // An answer other than Replace ends the request here, before the state is touched.
        if (action != SystemExtensions::ReplacementAction::Replace)
            return fail(delegate, sysext::kRequestCanceled, "The request was canceled.");
    }
    bool waiting = false;
    DriverModel::update([&](DriverState& state) {
        // An extension that is already enabled needs no second approval, so a replacement takes
        // effect at once. Otherwise the bundled version is stored as awaiting approval.
        if (state.dextEnabled || state.autoApprove) {
            state.dextEnabled = true;
            state.dextAwaitingApproval = false;
        } else {
            state.dextAwaitingApproval = true;
            waiting = true;
        }
        state.dextVersion = bundled;
    });
    // The delegate is told after update has returned, so its code does not run inside the state
    // change. While approval is pending, no finished result is sent.
    if (waiting)
        delegate->requestNeedsUserApproval();
    else
        delegate->requestFinished(SystemExtensions::Result::Completed);
}

void deactivate(const std::shared_ptr<SystemExtensions::Delegate>& delegate)
{
    bool found = false;
    DriverModel::update([&](DriverState& state) {
        // Must be read before the flags are cleared below. An extension still awaiting approval
        // counts as installed, so its request can be withdrawn.
        found = state.dextEnabled || state.dextAwaitingApproval;
        state.dextEnabled = false;
        state.dextAwaitingApproval = false;
    });
    if (found)
        delegate->requestFinished(SystemExtensions::Result::Completed);
    else
        fail(delegate, sysext::kExtensionNotFound, "The system extension is not installed.");
}

} // namespace

void SystemExtensions::submitRequest(Request request, const std::string& identifier, std::shared_ptr<Delegate> delegate,
                                     Queue queue)
{
    if (!delegate || !queue)
        return;
    // Captures copies, because the queue may run the block after this call has returned. The
    // copied shared_ptr keeps the delegate alive until then.
    queue([request, identifier, delegate] {
        if (identifier != DriverModel::kDextIdentifier)
            return fail(delegate, sysext::kExtensionNotFound,
                        "No extension " + identifier + " was found in the application's bundle.");
        if (request == Request::Activation)
            activate(delegate);
        else
            deactivate(delegate);
    });
}

} // namespace platform
