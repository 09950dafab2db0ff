#pragma once
// A scripted stand-in for the XML bridge library, for unit tests of the device layer. It exports
// the library's C functions and, like the real one, hands every answer out of one buffer that
// its next call overwrites. The control side below scripts controllers and records calls.

#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fakeqlbridge {

struct Adapter {
    std::string id;                         // "ID" in the list and in the record
    std::string subDevice = "3";            // "SubDevice" in the list and in the record
    std::optional<std::string> serial;      // "Serial" of the record; none: no such child
    std::optional<std::string> oemId = "0"; // "OEMID" of the low-power status; none: no such child
    std::string events = "<Events/>";       // answer of getEvent while this adapter is selected
    /** False: every request to it runs out the transport's time-out on the program's clock and
     *  fails, and a rescan finds it no more. */
    bool answering = true;
};

struct Call {
    std::string function;
    std::string args;                                    // arguments joined by ","; "(null)" for a null text
    std::string selected;                                // the library's selection when the call was made
    std::thread::id thread = std::this_thread::get_id(); // the caller's
};

/** Forgets everything scripted and recorded. */
void reset();
/** The controllers the library lists now, in its order. */
void setAdapters(std::vector<Adapter> adapters);
/** The controller of that serial answers, or leaves every request unanswered. */
void setAnswering(const std::string& serial, bool answering);
/** The controllers that the next "<Rescan/>" command finds (a rescan renumbers). */
void setAdaptersOnRescan(std::vector<Adapter> adapters);
/** Answer of getSingleInfo for a type other than "Adapter"; "{id}" and "{sel}" are replaced
 *  by the id asked for and the selection. No text: the out pointer is left untouched. */
void setSingleAnswer(const std::string& infoType, std::optional<std::string> text, bool result);
/** Answer of getArrayInfo for a type other than "Adapter" ("{sel}" replaced). */
void setArrayAnswer(const std::string& infoType, std::string text);
/** Raw answer of getArrayInfo("Adapter") in place of the scripted list. */
void setAdapterListOverride(std::optional<std::string> text);
/** Answer of getCondition for a request other than "GetOEMStatus" ("{sel}" replaced). */
void setConditionAnswer(std::optional<std::string> text);
void setCommandStatus(uint8_t status);

std::vector<Call> calls();
void clearCalls();
std::string selected();
/** The requests that reached the controller of that serial, answered or not (those a watch kept
 *  from it are not sent). */
uint64_t requestsSent(const std::string& serial);
/** The one answer buffer, as the last call left it. */
const char* answerBuffer();

} // namespace fakeqlbridge
