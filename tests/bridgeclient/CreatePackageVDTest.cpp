// The array creation request: golden request texts, the RAID 0 rule, parity counts, the validity
// test and the reordering of disks; and that the device layer reads what it writes.
#include "QtPrinters.h"
#include "MessageCapture.h"
#include "SignalLog.h"

#include <bridgeclient/commands/CreatePackageVD.h>

#include <devices/core/parsers/CreatePackageVDCommandParser.h>
#include <vocabulary/VocabularyRegistration.h>

#include <tinyxml2.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

using bridgeclienttest::MessageCapture;
using bridgeclienttest::SignalLog;
using Commands::CreatePackageVD;
using RAIDType = EnumTypes::RAIDType;

class BridgeClientCreatePackageVD : public ::testing::Test {
protected:
    void SetUp() override { registerVocabularyTypes(); }

    // Sets the three fields whose defaults leave a request incomplete: the empty name, the
    // undefined level and the empty disk list. All other fields keep the command's defaults, so a
    // test that calls only this pins them too.
    static void fill(CreatePackageVD& command, RAIDType raid, const QList<int>& disks)
    {
        command.setName(QStringLiteral("Array"));
        command.setRaid(raid);
        command.setDisks(disks);
    }
};

TEST_F(BridgeClientCreatePackageVD, DefaultsRenderWithTheLevelsParityInCaseInsensitiveOrder)
{
    CreatePackageVD command;
    fill(command, RAIDType::RAID_5, {0, 1, 2});
    // Elements are ordered by name without regard to case: ParityNumber stands before PDCache
    // because "a" sorts before "d", while a plain byte comparison would put the capital "D" first.
    // No setter gives the parity number; it is derived from RAID_5.
    EXPECT_EQ(command.toXML(),
              QStringLiteral("<CreatePackageVD><Disks><ID>0</ID><ID>1</ID><ID>2</ID></Disks><InitType>2</InitType>"
                             "<Name>Array</Name><ParityNumber>1</ParityNumber><PDCache>1</PDCache><RAID>5</RAID>"
                             "<RoundingScheme>1</RoundingScheme><Spare>0</Spare><SpareDiskID>0</SpareDiskID>"
                             "<StripeSize>256</StripeSize></CreatePackageVD>"));
    EXPECT_EQ(command.answer(), EnumTypes::ErrorType::Error_Undefined);
}

TEST_F(BridgeClientCreatePackageVD, EveryFieldReachesTheRequestWithTextEscaped)
{
    CreatePackageVD command;
    // A hex escape takes in every hex digit that follows, so \x84 ends here only because "r" is
    // none; a letter from a to f in its place would change the text. Markup characters come out as
    // entities, non-ASCII ones as themselves.
    command.setName(QString::fromUtf8("R&D <\xC3\x84rger> \xE2\x98\x83"));
    command.setRaid(RAIDType::RAID_10);
    command.setDisks({7, 3, 1, 4});
    command.setStripeSize(EnumTypes::StripeSizeType::StripeSize_64);
    command.setPDCache(EnumTypes::PDCacheType::PDCache_Disable);
    command.setInitType(EnumTypes::InitType::Init_None);
    command.setRoundingScheme(EnumTypes::RoundingSchemeType::RoundingScheme_10G);
    command.setSpare(true);
    command.setSpareDiskID(5);
    // Levels travel as the enumerator's number, which need not look like the level's name: RAID_10
    // goes out as 16, hexadecimal 10.
    EXPECT_EQ(command.toXML(),
              QString::fromUtf8("<CreatePackageVD><Disks><ID>7</ID><ID>3</ID><ID>1</ID><ID>4</ID></Disks>"
                                "<InitType>3</InitType><Name>R&amp;D &lt;\xC3\x84rger&gt; \xE2\x98\x83</Name>"
                                "<ParityNumber>0</ParityNumber><PDCache>0</PDCache><RAID>16</RAID>"
                                "<RoundingScheme>2</RoundingScheme><Spare>1</Spare><SpareDiskID>5</SpareDiskID>"
                                "<StripeSize>64</StripeSize></CreatePackageVD>"));
}

TEST_F(BridgeClientCreatePackageVD, ParityCountFollowsTheLevel)
{
    // Each pair is a level's number and its expected parity count: RAID_50, number 80, gives 2. A
    // number outside the set, such as 7, gives -1 and not 0, which keeps it apart from the levels
    // without parity.
    const std::pair<int, int> cases[] = {{0, 0},  {1, 0},  {5, 1},   {6, 2},  {16, 0},
                                         {80, 2}, {96, 4}, {255, 0}, {7, -1}, {-1, -1}};
    for (const auto& c : cases) {
        CreatePackageVD command;
        command.setRaid(static_cast<RAIDType>(c.first));
        EXPECT_EQ(command.parityNumber(), c.second) << c.first;
    }
}

TEST_F(BridgeClientCreatePackageVD, Raid0ForcesQuickInitialisationAfterTheLevelAndParitySignals)
{
    CreatePackageVD command;
    SignalLog log(&command);
    command.setRaid(RAIDType::RAID_0);
    // The default initialisation is background, 2 in a request, so RAID 0 moves it to quick, 0,
    // and that change is signalled. It is announced last, after the level that caused it.
    EXPECT_EQ(log.entries, (QStringList{"raidChanged(0)", "parityNumberChanged(0)", "initTypeChanged(0)"}));

    log.entries.clear();
    // While the level is RAID 0 the setter drops this value without a signal, so the stored type
    // stays quick.
    command.setInitType(EnumTypes::InitType::Init_ForeGround);
    EXPECT_TRUE(log.entries.isEmpty());
    EXPECT_EQ(command.initType(), EnumTypes::InitType::Init_Quick);

    command.setRaid(RAIDType::RAID_1);
    command.setInitType(EnumTypes::InitType::Init_ForeGround);
    EXPECT_EQ(command.initType(), EnumTypes::InitType::Init_ForeGround) << "the rule holds only while RAID 0";
}

TEST_F(BridgeClientCreatePackageVD, ParityIsSignalledOnEveryLevelChangeEvenWhenUnchanged)
{
    CreatePackageVD command;
    command.setRaid(RAIDType::RAID_6);
    // The log is attached after the first level is set, so it holds only what follows. RAID_6 and
    // RAID_50 both have a parity count of 2, yet the change signals it again; the repeated call
    // adds nothing.
    SignalLog log(&command);
    command.setRaid(RAIDType::RAID_50);
    command.setRaid(RAIDType::RAID_50);
    EXPECT_EQ(log.entries, (QStringList{"raidChanged(80)", "parityNumberChanged(2)"}));
}

TEST_F(BridgeClientCreatePackageVD, SettersGivenTheStoredValueSignalNothing)
{
    CreatePackageVD command;
    SignalLog log(&command);
    // Every value in this block is the default of a new command, so the test also fails when one
    // of these defaults changes.
    command.setName(QString());
    command.setRaid(RAIDType::RAID_Undefined);
    command.setDisks({});
    command.setStripeSize(EnumTypes::StripeSizeType::StripeSize_256);
    command.setPDCache(EnumTypes::PDCacheType::PDCache_Enable);
    command.setInitType(EnumTypes::InitType::Init_BackGround);
    command.setRoundingScheme(EnumTypes::RoundingSchemeType::RoundingScheme_1G);
    command.setSpare(false);
    command.setSpareDiskID(0);
    command.setSortAssignedDrives(false);
    EXPECT_TRUE(log.entries.isEmpty()) << log.entries.join(QLatin1Char(' ')).toStdString();

    // Lists are compared with their order: {2,1} a second time is silent, {1,2} is a change.
    // Turning on sorting signals its own flag and no disksChanged, since the stored list stays as
    // it is.
    command.setDisks({2, 1});
    command.setDisks({2, 1});
    command.setDisks({1, 2});
    command.setSortAssignedDrives(true);
    EXPECT_EQ(log.entries, (QStringList{"disksChanged([2,1])", "disksChanged([1,2])", "sortAssignedDrivesChanged"}));
}

TEST_F(BridgeClientCreatePackageVD, SortedRequestsListEvenDisksFirstWithoutTouchingTheStoredList)
{
    CreatePackageVD command;
    fill(command, RAIDType::RAID_5, {5, 4, 3, 2, 1, 0});
    const QString unsorted =
        QStringLiteral("<Disks><ID>5</ID><ID>4</ID><ID>3</ID><ID>2</ID><ID>1</ID><ID>0</ID></Disks>");
    EXPECT_TRUE(command.toXML().contains(unsorted));
    command.setSortAssignedDrives(true);
    // Even numbers go out first, then odd ones, each group ascending: 5,4,3,2,1,0 becomes
    // 0,2,4,1,3,5. The order is worked out while rendering, so the same command gives both texts.
    EXPECT_TRUE(command.toXML().contains(
        QStringLiteral("<Disks><ID>0</ID><ID>2</ID><ID>4</ID><ID>1</ID><ID>3</ID><ID>5</ID></Disks>")));
    EXPECT_EQ(command.disks(), (QList<int>{5, 4, 3, 2, 1, 0}));
}

TEST_F(BridgeClientCreatePackageVD, IncompleteOrInvalidRequestsRenderNothingAndSaySo)
{
    struct Case {
        const char* label;
        std::function<void(CreatePackageVD&)> change;
        bool valid;
    };
    const Case cases[] = {
        {"complete", [](CreatePackageVD&) {}, true},
        {"empty name", [](CreatePackageVD& c) { c.setName(QString()); }, false},
        {"no disks", [](CreatePackageVD& c) { c.setDisks({}); }, false},
        {"no level", [](CreatePackageVD& c) { c.setRaid(RAIDType::RAID_Undefined); }, false},
        {"level outside the set", [](CreatePackageVD& c) { c.setRaid(static_cast<RAIDType>(7)); }, false},
        {"no stripe size", [](CreatePackageVD& c) { c.setStripeSize(EnumTypes::StripeSizeType::StripeSize_Undefined); },
         false},
        {"no disk cache", [](CreatePackageVD& c) { c.setPDCache(EnumTypes::PDCacheType::PDCache_Undefined); }, false},
        {"no initialisation", [](CreatePackageVD& c) { c.setInitType(EnumTypes::InitType::Init_Undefined); }, false},
        {"spare without its disk",
         [](CreatePackageVD& c) {
             // Both calls are needed: a spare disk of -1 is refused only when a spare is asked
             // for, as the next case shows.
             c.setSpare(true);
             c.setSpareDiskID(-1);
         },
         false},
        {"no spare, no spare disk", [](CreatePackageVD& c) { c.setSpareDiskID(-1); }, true},
        {"JBOD", [](CreatePackageVD& c) { c.setRaid(RAIDType::RAID_JBOD); }, true},
        {"undefined rounding is the device's to judge",
         [](CreatePackageVD& c) { c.setRoundingScheme(EnumTypes::RoundingSchemeType::RoundingScheme_Undefined); },
         true},
    };
    for (const Case& c : cases) {
        MessageCapture messages;
        CreatePackageVD command;
        fill(command, RAIDType::RAID_5, {0, 1, 2});
        c.change(command);
        // Rendered once and kept, so the captured list holds the messages of a single call.
        const QString xml = command.toXML();
        EXPECT_EQ(xml.isEmpty(), !c.valid) << c.label;
        // The whole list is compared, so a valid request must write no critical line and a refused
        // one exactly one.
        const QStringList expected =
            c.valid ? QStringList()
                    : QStringList{
                          "One or more internal fields are empty... Please, check all variables for CreatePackageVD!"};
        EXPECT_EQ(messages.criticals, expected) << c.label;
    }
}

TEST_F(BridgeClientCreatePackageVD, TheDeviceLayersParserReadsTheRequest)
{
    CreatePackageVD command;
    fill(command, RAIDType::RAID_6, {3, 2, 1, 0});
    command.setName(QString::fromUtf8("Caf\xC3\xA9"));
    command.setSpare(true);
    command.setSpareDiskID(4);
    command.setSortAssignedDrives(true);
    const QByteArray request = command.toXML().toUtf8();

    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse(request.constData()), tinyxml2::XML_SUCCESS);
    Kelvor::CreatePackageVDArgs args;
    ASSERT_TRUE(
        Kelvor::CreatePackageVDCommandParser().parseXMLData(document.FirstChildElement("CreatePackageVD"), args));
    // The request lists the even disks first, so the parser gets 0,2,1,3 from the stored 3,2,1,0
    // and must keep that order.
    EXPECT_EQ(args.disks, (std::vector<int32_t>{0, 2, 1, 3}));
    EXPECT_EQ(args.raid, 6);
    // The parity comes from the level; the three values after it are the command's defaults, which
    // were never set here but must still reach the parser.
    EXPECT_EQ(args.parityNumber, 2);
    EXPECT_EQ(args.initType, 2);
    EXPECT_EQ(args.pdCache, 1);
    EXPECT_EQ(args.stripeSize, 256);
    EXPECT_TRUE(args.spare);
    EXPECT_EQ(args.spareDiskId, 4);
    EXPECT_EQ(args.name, "Caf\xC3\xA9");
}

} // namespace
