/*
 * Process-wide front to the device layer: requests go out as UTF-8 text to one shared
 * UniversalAdapterWrapper, and its answers come back as QString. The wrapper is made on first use
 * or by init(), with the installed maker if there is one, and lives in a shared state beside the
 * firmware upload flag. While that flag is set, queries and commands are refused before they reach
 * the wrapper, except the upload progress query and the selected serial. Conditions and commands
 * supply their own request text, and get their answer set before their finish is reported.
 */
#include "bridgeclient/Bridge.h"

#include "bridgeclient/commands/AbstractCommand.h"
#include "bridgeclient/conditions/AbstractCondition.h"

#include <devices/core/Logging.h>
#include <devices/core/UniversalAdapterWrapper.h>

#include <QByteArray>


namespace {

using Kelvor::UniversalAdapterWrapper;
namespace Logging = Kelvor::Logging;

using Maker = std::function<std::unique_ptr<UniversalAdapterWrapper>()>;

// Members are destroyed in reverse order, so the wrapper goes before the maker that may have
// produced it.
struct BridgeState {
    Maker maker;
    std::unique_ptr<UniversalAdapterWrapper> wrapper;
    bool firmwareUploadInProgress = false;
};

// Destroyed at exit with whatever facade is still installed.
BridgeState& state()
{
    static BridgeState instance;
    return instance;
}

std::unique_ptr<UniversalAdapterWrapper> makeWrapper()
{
    const Maker& maker = state().maker;
    if (maker) {
        return maker();
    }
    return std::make_unique<UniversalAdapterWrapper>();
}

// Makes the wrapper on demand, so a call after destroy() builds a new one. An installed maker has
// to return an object, because the result is dereferenced without a check.
UniversalAdapterWrapper& wrapper()
{
    BridgeState& s = state();
    if (!s.wrapper) {
        s.wrapper = makeWrapper();
    }
    return *s.wrapper;
}

bool uploading()
{
    return state().firmwareUploadInProgress;
}

// The kind of record as the wrapper is asked for it; a value outside the enumeration gives an
// empty name, which is still sent.
const char* singleInfoName(Bridge::SingleInfoType type)
{
    switch (type) {
    case Bridge::SingleInfo_Adapter:
        return "Adapter";
    case Bridge::SingleInfo_PackageVD:
        return "PackageVD";
    case Bridge::SingleInfo_PD:
        return "PD";
    case Bridge::SingleInfo_UpdateProcess:
        return "UpdateProcess";
    case Bridge::SingleInfo_Buzzer:
        return "Buzzer";
    case Bridge::SingleInfo_VDDistribution:
        return "VDDistribution";
    }
    return "";
}

const char* arrayInfoName(Bridge::ArrayInfoType type)
{
    switch (type) {
    case Bridge::ArrayInfo_Adapter:
        return "Adapter";
    case Bridge::ArrayInfo_PackageVD:
        return "PackageVD";
    case Bridge::ArrayInfo_PD:
        return "PD";
    case Bridge::ArrayInfo_Schedule:
        return "Schedule";
    case Bridge::ArrayInfo_Buzzer:
        return "Buzzer";
    case Bridge::ArrayInfo_VDDistribution:
        return "VDDistribution";
    }
    return "";
}

// Takes an answer buffer over: its text (null when there is none), the buffer released.
QString takeAnswer(char* answer)
{
    if (!answer) {
        return QString();
    }
    QString text;
    // An empty buffer leaves the text null, just like a missing one, so callers need only isNull()
    // for both; the buffer is still released below.
    if (*answer != '\0') {
        text = QString::fromUtf8(answer);
    }
    UniversalAdapterWrapper::FreeData(answer);
    return text;
}

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// The device layer's status as one byte, zero-extended.
int statusByte(int status)
{
    // Only the low eight bits count: -1 becomes 255 and 256 becomes 0.
    return status & 0xFF;
}

} // namespace

void Bridge::init()
{
    BridgeState& s = state();
    // The old wrapper is kept aside until its successor is in place, so the two exist side by side
    // for a moment.
    std::unique_ptr<UniversalAdapterWrapper> previous = std::move(s.wrapper);
    s.wrapper = makeWrapper();
    previous.reset();
}

void Bridge::destroy()
{
    // The maker and the upload flag survive this, and the next call that needs a wrapper makes one
    // again.
    state().wrapper.reset();
}

void Bridge::setWrapperMaker(WrapperMaker maker)
{
    // Takes effect at the next creation: a wrapper that already exists stays in use until init()
    // or destroy().
    state().maker = std::move(maker);
}

QString Bridge::getBridgeVersion()
{
    if (uploading()) {
        Logging::info() << "getBridgeVersion while binary firmware is uploading to adapter";
        return QString();
    }
    return QString::fromUtf8(wrapper().GetBridgeVersion());
}

bool Bridge::selectAdapter(const QString& serial)
{
    Logging::info() << "--> Bridge::selectAdapter request: " << utf8(serial);
    if (uploading()) {
        Logging::info() << "selectAdapter while binary firmware is uploading to adapter: " << utf8(serial);
        return false;
    }
    // The temporary byte array lives to the end of this statement, so the pointer stays valid
    // throughout the call.
    const bool selected = wrapper().SelectAdapter(serial.toUtf8().constData());
    Logging::warn() << "<-- Adapter was selected: " << utf8(serial) << ", status: " << (selected ? 1 : 0);
    return selected;
}

QString Bridge::selectedAdapterSerial()
{
    // There is no upload check here, so the serial can also be read during an upload; the call
    // makes the wrapper if there is none.
    return QString::fromUtf8(wrapper().GetSelectedAdapterSerial());
}

QString Bridge::getSingleInfo(SingleInfoType type, int id)
{
    return getSingleInfo(type, QString::number(id));
}

QString Bridge::getSingleInfo(SingleInfoType type, const QString& id)
{
    const char* name = singleInfoName(type);
    Logging::info() << "--> Bridge::getSingleInfo request: " << name << ", serial: " << utf8(id);
    // The firmware uploader polls the upload progress during the upload.
    if (type != SingleInfo_UpdateProcess && uploading()) {
        Logging::info() << "getSingleInfo while binary firmware is uploading to adapter: " << name
                        << ", serial: " << utf8(id);
        return QString();
    }
    // Starts null so that a call which sets no buffer reads as no answer.
    char* buffer = nullptr;
    wrapper().GetSingleInfo(name, id.toUtf8().constData(), &buffer);
    const QString answer = takeAnswer(buffer);
    if (answer.isNull()) {
        Logging::info() << "<-- Bridge::getSingleInfo answer: " << name << ", serial: " << utf8(id);
        return QString();
    }
    Logging::info() << "<-- Bridge::getSingleInfo answer: " << name << ", serial: " << utf8(id) << "---\n"
                    << utf8(answer);
    return answer;
}

QString Bridge::getArrayInfo(ArrayInfoType type)
{
    const char* name = arrayInfoName(type);
    Logging::info() << "--> Bridge::getArrayInfo request: " << name;
    if (uploading()) {
        Logging::info() << "getArrayInfo while binary firmware is uploading to adapter: " << name;
        return QString();
    }
    char* buffer = nullptr;
    wrapper().GetArrayInfo(name, &buffer);
    const QString answer = takeAnswer(buffer);
    if (answer.isNull()) {
        Logging::info() << "<-- Bridge::getArrayInfo answer: " << name;
        return QString();
    }
    Logging::info() << "<-- Bridge::getArrayInfo answer: " << name << "\n" << utf8(answer);
    return answer;
}

QString Bridge::getCondition(Conditions::AbstractCondition* condition)
{
    if (!condition) {
        return QString();
    }
    condition->reportStarted();
    // The text is built after the start report, so changes made to the condition during that
    // report still enter the request.
    const QString request = condition->toXML();
    Logging::info() << "--> Bridge::getCondition request: " << utf8(request);
    if (uploading()) {
        Logging::info() << "Get condition while binary firmware is uploading to adapter";
        // A refused condition still gets a null answer and a finish report, so each start report
        // is matched by a finish.
        condition->setAnswer(QString());
        condition->reportFinished();
        return QString();
    }
    char* buffer = nullptr;
    wrapper().GetCondition(request.toUtf8().constData(), &buffer);
    const QString answer = takeAnswer(buffer);
    if (answer.isNull()) {
        Logging::info() << "<-- Bridge::getCondition answer";
    } else {
        Logging::info() << "<-- Bridge::getCondition answer:\n" << utf8(answer);
    }
    condition->setAnswer(answer);
    condition->reportFinished();
    return answer;
}

EnumTypes::ErrorType Bridge::sendCommand(Commands::AbstractCommand* command)
{
    if (!command) {
        return EnumTypes::ErrorType::Error_Undefined;
    }
    command->reportStarted();
    const QString request = command->toXML();
    Logging::info() << "--> Bridge::sendCommand request: " << utf8(request);
    if (uploading()) {
        Logging::info() << "Send command while binary firmware is uploading to adapter";
        // Refusal counts as a failed command: error() and finished() are emitted just as for a
        // failure reported by the device layer.
        command->setAnswer(EnumTypes::ErrorType::Error_Failed);
        command->reportFinished();
        return EnumTypes::ErrorType::Error_Failed;
    }
    const int status = statusByte(wrapper().SendCommand(request.toUtf8().constData()));
    Logging::info() << "<-- Bridge::sendCommand answer: " << status;
    const auto answer = static_cast<EnumTypes::ErrorType>(status);
    command->setAnswer(answer);
    command->reportFinished();
    return answer;
}

QString Bridge::getEvent()
{
    Logging::debug() << "--> Bridge::getEvent request";
    if (uploading()) {
        Logging::warn() << "getEvent while binary firmware is uploading to adapter: ---";
        return QString();
    }
    char* buffer = nullptr;
    wrapper().GetEvent(&buffer);
    const QString answer = takeAnswer(buffer);
    if (answer.isNull()) {
        Logging::debug() << "<-- Bridge::getEvent answer:---";
        return QString();
    }
    Logging::debug() << "<-- Bridge::getEvent answer:\n" << utf8(answer);
    return answer;
}

void Bridge::setFirmwareUploadInProgress(bool inProgress)
{
    // Nothing here resets the flag by itself: whoever sets it must clear it, or the guarded calls
    // go on refusing.
    state().firmwareUploadInProgress = inProgress;
}

bool Bridge::isFirmwareUploadInProgress()
{
    return state().firmwareUploadInProgress;
}
