#pragma once
// System extensions: a program asks the system to activate or deactivate a driver extension it
// carries, and the system answers through the request's delegate, on the queue the requester
// names: finished, failed, waiting for the user's approval, or asking whether an extension that
// is already there is to be replaced.

#include <functional>
#include <memory>
#include <string>

namespace platform {

/** Error codes of a failed request, with the platform's values. */
namespace sysext {
constexpr int kUnknown = 1;
constexpr int kExtensionNotFound = 4;
constexpr int kRequestCanceled = 11;
} // namespace sysext

class SystemExtensions {
public:
    enum class Request { Activation, Deactivation };
    /** How a finished request ended. */
    enum class Result { Completed = 0, WillCompleteAfterReboot = 1 };
    /** The requester's answer when an extension is already there. */
    enum class ReplacementAction { Cancel = 0, Replace = 1 };

    struct ExtensionProperties {
        std::string identifier;
        std::string shortVersion;  // "1.11"
        std::string bundleVersion; // "20"
    };

    /** Told what became of a request; every call comes through the request's queue. */
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void requestFinished(Result result) = 0;
        virtual void requestFailed(int code, const std::string& description) = 0;
        virtual void requestNeedsUserApproval() = 0;
        virtual ReplacementAction actionForReplacingExtension(const ExtensionProperties& existing,
                                                              const ExtensionProperties& replacement) = 0;
    };

    /** Runs the request's work on the requester's queue (its main thread). */
    using Queue = std::function<void(std::function<void()> work)>;

    /** Submits a request for the driver extension `identifier` that the program carries. The
     *  answers reach `delegate` through `queue`, never from inside this call. */
    static void submitRequest(Request request, const std::string& identifier, std::shared_ptr<Delegate> delegate,
                              Queue queue);
};

} // namespace platform
