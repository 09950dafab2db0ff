// The gateway over the universal facade and a scripted family: commands and conditions with their
// signals, status bytes, the refusals during a firmware upload, UTF-8 texts and the facade's life.
#include "BridgeFacadeMaker.h"
#include "QtPrinters.h"
#include "FakeDeviceFamily.h"
#include "SignalLog.h"

#include <bridgeclient/Bridge.h>
#include <bridgeclient/commands/CreatePackageVD.h>
#include <bridgeclient/conditions/AbstractCondition.h>
#include <bridgeclient/conditions/AbstractConditionPrivate.h>
#include <bridgeclient/XMLDomParser.h>

#include <vocabulary/VocabularyRegistration.h>

#include <gtest/gtest.h>

namespace {

using bridgeclienttest::FakeFamilyState;
using bridgeclienttest::SignalLog;

// Drives the static Bridge calls against a scripted device family whose shared state supplies
// serials, statuses and answers, and records calls and facade starts and stops. SetUp installs a
// maker that counts facades, starts one through init and selects a serial; each test then scripts
// the state, calls Bridge and compares return values, signals and recorded calls. The probe
// condition supplies a fixed request text and accepts an answer by its root element alone, which
// keeps condition tests free of real decoding. Bridge outlives a single test, so TearDown has to
// undo the upload flag, the facade and the maker.
class ProbePrivate : public Conditions::AbstractConditionPrivate {
public:
    QString toXML() const override { return QStringLiteral("<Probe><ID>1</ID></Probe>"); }
    bool parseAnswer(const QString& answer) override
    {
        return XMLDomParser(answer).rootTagName() == QLatin1String("Probe");
    }
};

class Probe : public Conditions::AbstractCondition {
public:
    Probe() : AbstractCondition(std::make_unique<ProbePrivate>(), nullptr) {}
};

class BridgeClientGateway : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerVocabularyTypes();
        state = std::make_shared<FakeFamilyState>();
        state->serials = {"SN-A", "Z\xC3\xA9-1"};
        // The maker captures the fixture and reads its state on each call, so it must be installed
        // after the state is filled and before init asks for a facade. It may not outlive the
        // fixture.
        BridgeFacadeMaker::install([this] {
            ++facadesMade;
            return bridgeclienttest::makeFacade(state);
        });
        Bridge::init();
        ASSERT_TRUE(Bridge::selectAdapter(QStringLiteral("SN-A")));
        // Drops the selectAdapter entry made just above, so tests can compare the whole call list
        // with what they caused themselves. The lifecycle list is not cleared and still begins
        // with the start from init.
        state->calls.clear();
    }

    void TearDown() override
    {
        // The flag is static state of Bridge. Resetting it here keeps a test that stops early on a
        // failed assertion from blocking the calls of the next one.
        Bridge::setFirmwareUploadInProgress(false);
        Bridge::destroy();
        // An empty maker replaces the lambda that holds a pointer to this fixture, which is about
        // to be destroyed.
        BridgeFacadeMaker::install({});
    }

    // Gives the command enough fields to produce a request text. Without them the text is empty,
    // as the test of the incomplete command shows.
    static void fill(Commands::CreatePackageVD& command)
    {
        command.setName(QStringLiteral("Media"));
        command.setRaid(EnumTypes::RAIDType::RAID_5);
        command.setDisks({0, 1, 2});
    }

    std::shared_ptr<FakeFamilyState> state;
    int facadesMade = 0;
};

TEST_F(BridgeClientGateway, ACommandReachesTheSelectedDeviceAndReportsInOrder)
{
    Commands::CreatePackageVD command;
    fill(command);
    SignalLog log(&command);

    EXPECT_EQ(Bridge::sendCommand(&command), EnumTypes::ErrorType::Error_NoError);
    EXPECT_EQ(log.entries, (QStringList{"started", "success", "answerChanged(0)", "finished"}));
    EXPECT_EQ(state->calls, std::vector<std::string>{"sendCommand " + command.toXML().toStdString()});

    log.entries.clear();
    EXPECT_EQ(Bridge::sendCommand(&command), EnumTypes::ErrorType::Error_NoError);
    // The answer is still 0 from the first run, so answerChanged stays out while the other three
    // signals repeat.
    EXPECT_EQ(log.entries, (QStringList{"started", "success", "finished"}));
}

TEST_F(BridgeClientGateway, ADeviceRefusalArrivesAsTheCommandsError)
{
    state->commandStatus = 57;
    Commands::CreatePackageVD command;
    fill(command);
    SignalLog log(&command);
    EXPECT_EQ(static_cast<int>(Bridge::sendCommand(&command)), 57);
    // The error signal comes before answerChanged, and finished closes the sequence on failure
    // just as it does on success.
    EXPECT_EQ(log.entries, (QStringList{"started", "error(57)", "answerChanged(57)", "finished"}));
    EXPECT_EQ(static_cast<int>(command.answer()), 57);
}

TEST_F(BridgeClientGateway, StatusesReachTheCommandAsTheirLowByte)
{
    // Each pair is the device's status and the value the command must see. 437 is 256 + 181 and
    // arrives as 181, 0x10006 keeps its last byte 6, and -1 becomes 255. 256 and 512 have a zero
    // low byte and therefore read as no error.
    const std::pair<int, int> cases[] = {{0, 0},   {1, 1},   {181, 181},   {255, 255}, {437, 181},
                                         {256, 0}, {512, 0}, {0x10006, 6}, {-1, 255}};
    for (const auto& c : cases) {
        state->commandStatus = c.first;
        Commands::CreatePackageVD command;
        fill(command);
        EXPECT_EQ(static_cast<int>(Bridge::sendCommand(&command)), c.second) << c.first;
        EXPECT_EQ(static_cast<int>(command.answer()), c.second) << c.first;
    }
}

TEST_F(BridgeClientGateway, AnIncompleteCommandStillGoesOutAndTakesTheDevicesRefusal)
{
    state->commandStatus = 6;
    Commands::CreatePackageVD command;
    EXPECT_EQ(Bridge::sendCommand(&command), EnumTypes::ErrorType::Error_InvalidRequest);
    // The recorded call ends right after the space because the request text is empty: the gateway
    // does not check the command for completeness but leaves the verdict to the device.
    EXPECT_EQ(state->calls, std::vector<std::string>{"sendCommand "});
}

TEST_F(BridgeClientGateway, ANullCommandOrConditionTouchesNothing)
{
    // Without a facade in place, any call that needed one would have to make a second and raise
    // the count from SetUp's 1 to 2.
    Bridge::destroy();
    EXPECT_EQ(Bridge::sendCommand(nullptr), EnumTypes::ErrorType::Error_Undefined);
    EXPECT_TRUE(Bridge::getCondition(nullptr).isNull());
    EXPECT_EQ(facadesMade, 1) << "no facade was created for them";
    EXPECT_TRUE(state->calls.empty());
}

TEST_F(BridgeClientGateway, DuringAFirmwareUploadOnlyTheUploadProgressReachesTheDevice)
{
    // Answers are scripted for the blocked queries too, so a null result below comes from the
    // upload flag and not from a device with nothing to say.
    state->answers["single UpdateProcess"] = "<UpdateProcess><Percentage>40</Percentage></UpdateProcess>";
    state->answers["single PD"] = "<PD/>";
    state->answers["array PD"] = "<PDs/>";
    state->answers["condition"] = "<Probe/>";
    state->answers["event"] = "<Events/>";
    Bridge::setFirmwareUploadInProgress(true);
    ASSERT_TRUE(Bridge::isFirmwareUploadInProgress());

    Commands::CreatePackageVD command;
    fill(command);
    SignalLog commandLog(&command);
    EXPECT_EQ(Bridge::sendCommand(&command), EnumTypes::ErrorType::Error_Failed);
    // A blocked command still runs through its full signal sequence, so a listener waiting for
    // finished is not left hanging.
    EXPECT_EQ(commandLog.entries, (QStringList{"started", "error(1)", "answerChanged(1)", "finished"}));

    Probe probe;
    SignalLog probeLog(&probe);
    EXPECT_TRUE(Bridge::getCondition(&probe).isNull());
    EXPECT_EQ(probeLog.entries, (QStringList{"started", "error", "finished"}));

    EXPECT_TRUE(Bridge::getSingleInfo(Bridge::SingleInfo_PD, 1).isNull());
    EXPECT_TRUE(Bridge::getArrayInfo(Bridge::ArrayInfo_PD).isNull());
    EXPECT_TRUE(Bridge::getEvent().isNull());
    EXPECT_TRUE(Bridge::getBridgeVersion().isNull());
    // SetUp selected this same serial successfully, so the refusal can only be due to the flag.
    EXPECT_FALSE(Bridge::selectAdapter(QStringLiteral("SN-A")));
    // The message is evaluated only when the check fails, and then the list has a first element to
    // show.
    EXPECT_TRUE(state->calls.empty()) << state->calls.front();

    EXPECT_EQ(Bridge::getSingleInfo(Bridge::SingleInfo_UpdateProcess, 0),
              QStringLiteral("<UpdateProcess><Percentage>40</Percentage></UpdateProcess>"));
    EXPECT_EQ(state->calls, std::vector<std::string>{"getSingleInfo UpdateProcess 0"});

    // The same command object goes through once the flag is cleared, so the earlier refusal leaves
    // nothing behind in it.
    Bridge::setFirmwareUploadInProgress(false);
    EXPECT_EQ(Bridge::sendCommand(&command), EnumTypes::ErrorType::Error_NoError);
}

TEST_F(BridgeClientGateway, TextsCrossToTheDeviceAsUtf8)
{
    // Latin-1 would turn the snowman into '?' and the umlaut into a byte no parser reads as text.
    Commands::CreatePackageVD command;
    fill(command);
    command.setName(QString::fromUtf8("\xC3\x84rger \xE2\x98\x83"));
    Bridge::sendCommand(&command);
    ASSERT_EQ(state->calls.size(), 1u);
    // The search is for raw UTF-8 bytes in the recorded request, two for the umlaut and three for
    // the snowman.
    EXPECT_NE(state->calls[0].find("<Name>\xC3\x84rger \xE2\x98\x83</Name>"), std::string::npos);

    EXPECT_TRUE(Bridge::selectAdapter(QString::fromUtf8("Z\xC3\xA9-1")));
    EXPECT_EQ(Bridge::selectedAdapterSerial(), QString::fromUtf8("Z\xC3\xA9-1"));
    EXPECT_EQ(state->calls.back(), "selectAdapter Z\xC3\xA9-1");
}

TEST_F(BridgeClientGateway, QueriesReturnTheDevicesAnswersAndNothingWhenItHasNone)
{
    state->answers["array PD"] = "<PDs><PD><ID>1</ID></PD></PDs>";
    state->answers["single PD"] = "<PD><Model>\xC3\xA9</Model></PD>";
    state->answers["event"] = "<Events><Event><Index>4</Index></Event></Events>";

    EXPECT_EQ(Bridge::getArrayInfo(Bridge::ArrayInfo_PD), QStringLiteral("<PDs><PD><ID>1</ID></PD></PDs>"));
    EXPECT_EQ(Bridge::getSingleInfo(Bridge::SingleInfo_PD, 3), QString::fromUtf8("<PD><Model>\xC3\xA9</Model></PD>"));
    EXPECT_EQ(Bridge::getEvent(), QStringLiteral("<Events><Event><Index>4</Index></Event></Events>"));
    EXPECT_EQ(state->calls, (std::vector<std::string>{"getArrayInfo PD", "getSingleInfo PD 3", "getEvent"}));

    state->calls.clear();
    // Schedule is a known type without a scripted answer: the device is asked and the result is
    // null. The two casts below also give null but leave no entry in the call list, which is what
    // tells the two cases apart.
    EXPECT_TRUE(Bridge::getArrayInfo(Bridge::ArrayInfo_Schedule).isNull());
    // Values past the last type that the enumerations still hold (they take 0 to 7).
    EXPECT_TRUE(Bridge::getArrayInfo(static_cast<Bridge::ArrayInfoType>(6)).isNull());
    EXPECT_TRUE(Bridge::getSingleInfo(static_cast<Bridge::SingleInfoType>(7), QStringLiteral("1")).isNull());
    EXPECT_EQ(state->calls, std::vector<std::string>{"getArrayInfo Schedule"}) << "unknown types never reach it";

    EXPECT_EQ(Bridge::selectedAdapterSerial(), QStringLiteral("SN-A"));
    EXPECT_EQ(Bridge::getBridgeVersion(), QStringLiteral("fake 1.0"));
}

TEST_F(BridgeClientGateway, AConditionReceivesTheAnswerOrAnEmptyOne)
{
    Probe probe;
    SignalLog log(&probe);
    state->answers["condition"] = "<Probe><Ret>0</Ret></Probe>";
    EXPECT_EQ(Bridge::getCondition(&probe), QStringLiteral("<Probe><Ret>0</Ret></Probe>"));
    EXPECT_EQ(log.entries, (QStringList{"started", "success", "finished"}));
    EXPECT_EQ(state->calls, std::vector<std::string>{"getCondition <Probe><ID>1</ID></Probe>"});

    log.entries.clear();
    // Removing the scripted answer makes the device return nothing. The probe cannot parse that,
    // so the same object that succeeded before now reports an error and still finishes.
    state->answers.erase("condition");
    EXPECT_TRUE(Bridge::getCondition(&probe).isNull());
    EXPECT_EQ(log.entries, (QStringList{"started", "error", "finished"}));
}

TEST_F(BridgeClientGateway, AfterDestroyTheNextCallStartsANewFacade)
{
    Bridge::destroy();
    // The first start belongs to SetUp, the stop to the destroy above.
    EXPECT_EQ(state->lifecycle, (std::vector<std::string>{"start", "stop"}));
    // This query makes the second facade on demand. The selection went with the old one, so the
    // reply is an empty list and the serial below is empty until selectAdapter is called again.
    EXPECT_EQ(Bridge::getArrayInfo(Bridge::ArrayInfo_PD), QStringLiteral("<PDs/>")) << "nothing selected yet";
    EXPECT_EQ(facadesMade, 2);
    EXPECT_EQ(state->lifecycle, (std::vector<std::string>{"start", "stop", "start"}));
    EXPECT_TRUE(Bridge::selectedAdapterSerial().isEmpty());
}

TEST_F(BridgeClientGateway, InitReplacesTheFacadeAfterTheNewOneHasStarted)
{
    Bridge::init();
    EXPECT_EQ(facadesMade, 2);
    // Two starts before the stop mean that old and new facade briefly run side by side; a
    // replacement that stopped first would log start, stop, start.
    EXPECT_EQ(state->lifecycle, (std::vector<std::string>{"start", "start", "stop"}));
}

} // namespace
