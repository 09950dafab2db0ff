// The usage records' equality: the same class and time stamp, and then every field of the class;
// the action type itself is not compared.
#include "telemetry/ApplicationUpdateData.h"
#include "telemetry/FirmwareUpdateData.h"
#include "telemetry/TelemetryStatusData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Telemetry;

namespace {

// A row holds two factories instead of two finished records: the vector copies its rows out of an
// initializer list, which a record behind a move-only pointer would not allow. The records come
// into being only when the loop calls left and right.
struct EqualityCase {
    const char* what;
    std::function<ActionData::Ptr()> left;
    std::function<ActionData::Ptr()> right;
    bool equal;
};

// Binds the constructor arguments of T now and builds the record later. The arguments are taken
// and captured by value, so the factory stays usable after the call that made it.
template <typename T, typename... Args> std::function<ActionData::Ptr()> make(Args... args)
{
    // The lambda is not mutable, so T's constructor sees the captured copies as const and cannot
    // use them up; each call builds another record from the same values.
    return [=] { return std::make_unique<T>(args...); };
}

TEST(UsageRecords, EqualOnlyWhenClassTimeAndEveryOwnFieldAgree)
{
    const auto create = ActionType::RaidVolumeCreate;
    const auto alert = ActionType::RaidAlert;
    const auto raidUpdate = ActionType::RaidFirmwareUpdate;
    const auto install = ActionType::ApplicationInstall;
    // An unequal row changes a single constructor argument or the class, so a failure points at
    // one comparison: "array: time" turns 10 into 11 and keeps 5 and 4. The two rows that set an
    // alert against a plain array record give both the same type, time, level and drive count.
    const std::vector<EqualityCase> cases = {
        {"array: the same", make<BaseRAIDVolumeData>(create, 10, 5, 4), make<BaseRAIDVolumeData>(create, 10, 5, 4),
         true},
        {"array: another type is not compared", make<BaseRAIDVolumeData>(create, 10, 5, 4),
         make<BaseRAIDVolumeData>(ActionType::RaidVolumeDelete, 10, 5, 4), true},
        {"array: time", make<BaseRAIDVolumeData>(create, 10, 5, 4), make<BaseRAIDVolumeData>(create, 11, 5, 4), false},
        {"array: RAID level", make<BaseRAIDVolumeData>(create, 10, 5, 4), make<BaseRAIDVolumeData>(create, 10, 6, 4),
         false},
        {"array: drive count", make<BaseRAIDVolumeData>(create, 10, 5, 4), make<BaseRAIDVolumeData>(create, 10, 5, -1),
         false},
        {"alert: the same", make<ExtendedRAIDVolumeData>(alert, 10, 5, 4, 1),
         make<ExtendedRAIDVolumeData>(alert, 10, 5, 4, 1), true},
        {"alert: RAID level", make<ExtendedRAIDVolumeData>(alert, 10, 5, 4, 1),
         make<ExtendedRAIDVolumeData>(alert, 10, 1, 4, 1), false},
        {"alert: drive count", make<ExtendedRAIDVolumeData>(alert, 10, 5, 4, 1),
         make<ExtendedRAIDVolumeData>(alert, 10, 5, 3, 1), false},
        {"alert: condition", make<ExtendedRAIDVolumeData>(alert, 10, 5, 4, 1),
         make<ExtendedRAIDVolumeData>(alert, 10, 5, 4, 4), false},
        {"alert against the plain array record", make<ExtendedRAIDVolumeData>(alert, 10, 5, 4, 1),
         make<BaseRAIDVolumeData>(alert, 10, 5, 4), false},
        {"plain array record against the alert", make<BaseRAIDVolumeData>(alert, 10, 5, 4),
         make<ExtendedRAIDVolumeData>(alert, 10, 5, 4, 1), false},
        {"firmware: the same", make<FirmwareUpdateData>(raidUpdate, 10, QString("1.0"), QString("2.0")),
         make<FirmwareUpdateData>(raidUpdate, 10, QString("1.0"), QString("2.0")), true},
        {"firmware: initial version", make<FirmwareUpdateData>(raidUpdate, 10, QString("1.0"), QString("2.0")),
         make<FirmwareUpdateData>(raidUpdate, 10, QString("1.1"), QString("2.0")), false},
        {"firmware: final version", make<FirmwareUpdateData>(raidUpdate, 10, QString("1.0"), QString("2.0")),
         make<FirmwareUpdateData>(raidUpdate, 10, QString("1.0"), QString("2.1")), false},
        {"application: version", make<ApplicationUpdateData>(install, 10, QString("2.10")),
         make<ApplicationUpdateData>(install, 10, QString("2.11")), false},
        {"consent: the same", make<TelemetryStatusData>(10, true), make<TelemetryStatusData>(10, true), true},
        {"consent: value", make<TelemetryStatusData>(10, true), make<TelemetryStatusData>(10, false), false},
        {"another class with the same time", make<TelemetryStatusData>(10, false),
         make<ApplicationUpdateData>(install, 10, QString()), false},
    };
    for (const EqualityCase& c : cases) {
        // Left and right are separate objects even where the values match, so a row expected equal
        // cannot pass on the address alone.
        const ActionData::Ptr left = c.left();
        const ActionData::Ptr right = c.right();
        EXPECT_EQ(left->isEqual(*right), c.equal) << c.what;
        // Asked from both sides, because a comparison that looks only at its own fields could
        // accept a record that has more of them while the reverse call refuses it.
        EXPECT_EQ(right->isEqual(*left), c.equal) << c.what << " (the other way round)";
    }
}

} // namespace
