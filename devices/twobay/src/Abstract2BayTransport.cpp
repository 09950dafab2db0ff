// The feature-report exchanges of the two-bay device logic: a GET of an answer, a SET followed by
// the GET of its answer, and a write with confirmation. Every failure shows as an empty answer
// or as false.
#include "devices/twobay/Abstract2BayAdapterPrivate.h"

#include "Abstract2BayAdapterPrivateData.h"

#include <algorithm>
#include <chrono>

namespace Kelvor {

namespace {

using Milliseconds = std::chrono::milliseconds;

// The payload is blank if all its bytes are 00 or all are FF; a mix such as 00 FF is data. An
// empty payload is blank too, because all_of holds for an empty range.
bool isBlank(const ReportBytes& payload)
{
    const bool zeros = std::all_of(payload.begin(), payload.end(), [](uint8_t b) { return b == 0x00; });
    const bool ones = std::all_of(payload.begin(), payload.end(), [](uint8_t b) { return b == 0xFF; });
    return zeros || ones;
}

bool isNotReady(const ReportBytes& payload)
{
    // The test for empty must come first, as payload[0] and begin() + 1 need at least one byte. A
    // payload of the single byte 0F counts as not ready.
    return !payload.empty() && payload[0] == 0x0F &&
           std::all_of(payload.begin() + 1, payload.end(), [](uint8_t b) { return b == 0x00; });
}

} // namespace

uint32_t Abstract2BayAdapterPrivate::maxSessionLockTimeout() const
{
    return 1000;
}

uint32_t Abstract2BayAdapterPrivate::maxSetRequestTimeout() const
{
    return 50;
}

uint32_t Abstract2BayAdapterPrivate::maxGetRequestTimeout() const
{
    return 200;
}

// Milliseconds to wait after a SET, chosen by the first byte of the request. Zero has a second
// meaning in setFeatureReportAndWaitAnswer(): no answer is fetched. A new request whose answer is
// wanted therefore needs an entry here.
uint32_t Abstract2BayAdapterPrivate::maxRequestPauseTimeout(const ReportBytes& request) const
{
    if (request.empty())
        return 0;
    switch (request[0]) {
    case 0x01:
    case 0x02:
    case 0x03:
    case 0xFF:
        return 1;
    case 0x04:
    case 0x08:
        return 350;
    case 0x06:
    case 0x20:
    case 0x21:
        return 15;
    case 0x07:
        return 5;
    default:
        return 0;
    }
}

// When the gate refuses, the future returned has no shared state, so get() or wait() must not be
// called on it directly. startSet() follows the same rule.
std::future<HIDFeatureReportProvider::Timed<HIDFeatureReportProvider::ReadOutcome>>
Abstract2BayAdapterPrivate::startGet(const ReportBytes& request) const
{
    DeviceUse use(d->gate);
    if (!use)
        return {};
    return getFeatureReportAsync(request);
}

std::future<HIDFeatureReportProvider::Timed<HIDFeatureReportProvider::WriteOutcome>>
Abstract2BayAdapterPrivate::startSet(const ReportBytes& request) const
{
    DeviceUse use(d->gate);
    if (!use)
        return {};
    return setFeatureReportAsync(request);
}

// Takes no lock itself; the caller decides about session and exchange. Without fullWait the answer
// has just 1 ms to arrive.
ReportBytes Abstract2BayAdapterPrivate::fetchAnswer(const ReportBytes& request, size_t length, bool rejectBlank,
                                                    bool rejectNotReady, bool fullWait) const
{
    auto pending = startGet(request);
    const auto outcome = outcomeWithin(pending, Milliseconds(fullWait ? maxGetRequestTimeout() : 1));
    if (!outcome || !outcome->second)
        return {};
    const ReportBytes& report = outcome->first;
    // A valid report repeats the request and then carries the payload. For a request of 2 bytes
    // and a length of 4, at least 6 bytes must come and bytes 2 to 5 are returned; a longer tail
    // is dropped. The size is tested first because equal() and the copy below rely on it.
    if (report.size() < request.size() + length || !std::equal(request.begin(), request.end(), report.begin()))
        return {};
    ReportBytes payload(report.begin() + static_cast<std::ptrdiff_t>(request.size()),
                        report.begin() + static_cast<std::ptrdiff_t>(request.size() + length));
    if (rejectBlank && isBlank(payload))
        return {};
    if (rejectNotReady && isNotReady(payload))
        return {};
    return payload;
}

ReportBytes Abstract2BayAdapterPrivate::getFeatureReportAndWaitAnswer(bool lock, const ReportBytes& request,
                                                                      size_t length, bool rejectBlank,
                                                                      bool rejectNotReady, bool fullWait) const
{
    // For callers that already hold the session and the exchange mutex. std::mutex is not
    // recursive, so locking it again on the same thread would hang.
    if (!lock)
        return length == 0 || request.empty() ? ReportBytes{}
                                              : fetchAnswer(request, length, rejectBlank, rejectNotReady, fullWait);
    SessionHold session(d->session, maxSessionLockTimeout());
    if (!session || length == 0 || request.empty())
        return {};
    // Taken after the session here, as in the two writing methods; keep this order, since taking
    // them the other way round could deadlock.
    std::lock_guard<std::mutex> exchange(d->exchange);
    return fetchAnswer(request, length, rejectBlank, rejectNotReady, fullWait);
}

ReportBytes Abstract2BayAdapterPrivate::setFeatureReportAndWaitAnswer(const ReportBytes& request, size_t length,
                                                                      bool rejectBlank, bool rejectNotReady) const
{
    if (request.empty())
        return {};
    SessionHold session(d->session, maxSessionLockTimeout());
    if (!session)
        return {};
    // Held from the SET until its answer has been read, so that another exchange under this mutex
    // can't come between the two.
    std::lock_guard<std::mutex> exchange(d->exchange);
    {
        auto set = startSet(request);
        // The SET's own success is not looked at: the answer decides.
        if (!outcomeWithin(set, Milliseconds(maxSetRequestTimeout())))
            return {};
    }
    // At zero the method ends with an empty answer although the SET has already been started.
    const uint32_t pause = maxRequestPauseTimeout(request);
    if (pause == 0)
        return {};
    platform::Clock::sleepMs(pause);
    // Passes false for the lock, as session and mutex are already held here.
    return getFeatureReportAndWaitAnswer(false, request, length, rejectBlank, rejectNotReady, true);
}

// Returns the success of the SET itself and reads no answer back, in contrast to
// setFeatureReportAndWaitAnswer().
bool Abstract2BayAdapterPrivate::writeWithConfirmation(const ReportBytes& request, bool skipPause) const
{
    // The literal of the design, equal to maxSessionLockTimeout().
    SessionHold session(d->session, 1000);
    if (!session)
        return false;
    std::lock_guard<std::mutex> exchange(d->exchange);
    auto set = startSet(request);
    const auto outcome = outcomeWithin(set, Milliseconds(maxSetRequestTimeout()));
    if (!outcome)
        return false;
    // The pause is spent with session and mutex held, so the next exchange starts only after it,
    // 350 ms later for a request beginning with 04. It is kept even when the SET reports failure.
    if (!skipPause)
        platform::Clock::sleepMs(maxRequestPauseTimeout(request));
    return outcome->second;
}

} // namespace Kelvor
