// The family facade and the placeholder that stands in for families not yet built.

#include "FakeFamily.h"

#include "devices/core/AbstractBridgeWrapperPrivate.h"
#include "devices/core/UniversalAdapterWrapper.h"

#include <gtest/gtest.h>

using namespace Kelvor;
using namespace devicestest;

namespace {

TEST(AbstractBridgeWrapper, ForwardsEveryOperationToItsPrivatePart)
{
    auto state = std::make_shared<FakeFamilyState>();
    state->name = "fam";
    state->adapters = {{"S1", "0", "128"}};
    // Differs from the default of 0, so a 9 coming back must have been passed on from the private
    // part.
    state->commandStatus = 9;
    auto wrapper = makeFakeFamily(state);

    EXPECT_STREQ(wrapper->getBridgeVersion(), "fam");
    EXPECT_TRUE(wrapper->selectAdapter("S1"));
    EXPECT_EQ(wrapper->sendCommand("<A/>"), 9);
    // The facade's spelling reaches the private sendCommandWithoutDelay, not sendCommand.
    EXPECT_EQ(wrapper->sendCommandWthoutDelay("<B/>"), 9);
    // The answer is allocated by the call and belongs to the caller, who gives it back through
    // FreeData.
    char* answer = nullptr;
    EXPECT_TRUE(wrapper->getSingleInfo("PD", "4", &answer));
    UniversalAdapterWrapper::FreeData(answer);
    // Five different values: the fake records the first and the last, so "1..5" shows that neither
    // end was swapped.
    wrapper->setLedDirect(1, 2, 3, 4, 5);
    // The version query is missing from this list because the fake does not record it.
    EXPECT_EQ(state->calls,
              (std::vector<std::string>{"selectAdapter S1", "sendCommand <A/>", "sendCommandWithoutDelay <B/>",
                                        "getSingleInfo PD 4", "setLedDirect 1..5"}));
}

TEST(AbstractBridgeWrapper, MovingTransfersThePrivatePartAndTheSourceDeletesNothing)
{
    // Both families write to one journal, so the order of their deletions can be compared.
    auto journal = std::make_shared<Journal>();
    auto first = std::make_shared<FakeFamilyState>();
    first->name = "first";
    first->journal = journal;
    auto second = std::make_shared<FakeFamilyState>();
    second->name = "second";
    second->journal = journal;

    auto source = makeFakeFamily(first);
    {
        AbstractBridgeWrapper moved(std::move(*source));
        EXPECT_STREQ(moved.getBridgeVersion(), "first");
        source.reset(); // the moved-from facade holds nothing to delete
        EXPECT_TRUE(journal->snapshot().empty());

        auto target = makeFakeFamily(second);
        *target = std::move(moved); // the target's own private part goes first
        // Only the replaced part is deleted by the assignment; the part that moved in leaves no
        // line.
        EXPECT_EQ(journal->snapshot(), std::vector<std::string>{"delete second"});
        EXPECT_STREQ(target->getBridgeVersion(), "first");
    }
    // The first part is deleted exactly once, by the target at the end of the block. The facade it
    // was moved out of adds no second line.
    EXPECT_EQ(journal->snapshot(), (std::vector<std::string>{"delete second", "delete first"}));
}

} // namespace
