// The array wizards' models over a scripted device family that answers the size questions: which
// levels they offer, how they read the device's answers, what they ask and when, and what the
// modify wizard sends.

#include "BridgeFacadeMaker.h"
#include "ScriptedFamily.h"

#include <bridgeclient/Bridge.h>
#include <models/AdapterListModel.h>
#include <models/CreateArrayWizardProxyModel.h>
#include <models/ExtendedRAIDItem.h>
#include <models/ModifyArrayWizardProxyModel.h>
#include <models/PDItem.h>
#include <models/PDListModel.h>
#include <models/PackageVDListModel.h>
#include <models/SimpleRAIDItem.h>
#include <models/UpgradeWizardProxyModel.h>
#include <vocabulary/RangeModel.h>
#include <vocabulary/VocabularyRegistration.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <string>

namespace {

using tw::test::ScriptedAdapter;
using tw::test::ScriptedFamilyState;
using RAID = EnumTypes::RAIDType;
using ProxyModels::ExtendedRAIDItem;
using ProxyModels::ModifyExtendedRAIDItem;
using ProxyModels::SimpleRAIDItem;

// Levels keep the order given, and the tests rely on it: a level's place in this list is the index
// the wizards take, so in the fixture's list index 4 is level 16. The two stripe sizes are fixed,
// which leaves stripe indexes 0 and 1 valid whatever the levels are.
std::string levelList(std::initializer_list<int> levels)
{
    std::string text = "<SupportRAIDMode>";
    for (int level : levels)
        text += "<RAID>" + std::to_string(level) + "</RAID>";
    return text + "</SupportRAIDMode><SupportStripeSize><StripeSize>64</StripeSize><StripeSize>256</StripeSize>"
                  "</SupportStripeSize>";
}

// The pattern is not greedy, so this returns the first element of that name up to its nearest
// closing tag, with nested elements left as raw text. A missing element and an empty one both give
// an empty string. The name goes into the pattern unescaped, so it must hold no regex characters.
std::string element(const std::string& request, const std::string& name)
{
    std::smatch match;
    const std::regex pattern("<" + name + ">(.*?)</" + name + ">");
    return std::regex_search(request, match, pattern) ? match[1].str() : std::string();
}

// A request that names no level gives -2, because -1 is itself a level the tests put in the
// device's list. Text that is not a number makes stoi throw.
int levelOf(const std::string& request)
{
    const std::string text = element(request, "RAID");
    return text.empty() ? -2 : std::stoi(text);
}

// An array of -1 marks a disk that belongs to none. The size is in KiB, while the models report
// bytes.
std::string diskRecord(int id, int status, int array, unsigned long long kib)
{
    return "<PD><ID>" + std::to_string(id) + "</ID><Serial>D" + std::to_string(id) + "</Serial><PDStatus>" +
           std::to_string(status) + "</PDStatus><PackageVDID>" + std::to_string(array) + "</PackageVDID><Size>" +
           std::to_string(kib) + "</Size></PD>";
}

// The disks are inserted as they come, so callers pass finished ID elements rather than bare
// numbers.
std::string arrayRecord(int id, int raid, const std::string& disks)
{
    return "<PackageVD><ID>" + std::to_string(id) + "</ID><Name>A" + std::to_string(id) + "</Name><RAID>" +
           std::to_string(raid) + "</RAID><VDStatus>15</VDStatus><VDBGAType>0</VDBGAType><Disks>" + disks +
           "</Disks><PDCount>2</PDCount></PackageVD>";
}

// The tests run no event loop, so an object given to deleteLater stays alive until this call. The
// null receiver covers all objects of this thread, and the event type leaves other posted events
// in the queue.
void deleteDiscarded()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An object of another type becomes a null entry instead of being skipped, so sizes and positions
// still match the source list. The casts transfer no ownership.
template <typename T> QList<T*> as(const QObjectList& objects)
{
    QList<T*> list;
    for (QObject* object : objects)
        list << qobject_cast<T*>(object);
    return list;
}

// Puts one scripted adapter, four disks and no array behind the list models that the wizards read
// through instance(). Those lists are shared state, so each test has to leave them empty for the
// next one.
class WizardModels : public ::testing::Test {
protected:
    // Shared with the installed family: a test edits this object in place and the next read or
    // question sees the new answers.
    std::shared_ptr<ScriptedFamilyState> family = std::make_shared<ScriptedFamilyState>();

    void SetUp() override
    {
        registerVocabularyTypes();
        // Qt finds a metatype by the text of its name, so signal declarations that write these
        // pointer types without their namespace need the short alias registered as well.
        qRegisterMetaType<Models::AdapterItem::Ptr>("AdapterItem::Ptr");
        qRegisterMetaType<Models::PackageVDItem::Ptr>("PackageVDItem::Ptr");
        qRegisterMetaType<Models::PDItem::Ptr>("PDItem::Ptr");
        // Eight levels at indexes 0 to 7. The numbers are the values of RAIDType, so 16, 80, 96
        // and 255 are RAID 10, 50, 60 and JBOD.
        family->adapters = {ScriptedAdapter{"S1", levelList({0, 1, 5, 6, 16, 80, 96, 255}), 4, false}};
        // Disks 0 to 2 are free (2 is smaller), 3 belongs to array 0.
        setDisks({diskRecord(0, 1, -1, 1000000000), diskRecord(1, 1, -1, 1000000000), diskRecord(2, 1, -1, 500000000),
                  diskRecord(3, 2, 0, 2000000000)});
        setArrays({});
        tw::test::installScriptedFamily(family);
        refresh();
    }
    void TearDown() override
    {
        // The device is emptied first and read once more, so that the lists let go of their rows.
        // Discarded objects are then deleted while the bridge still exists, and the bridge goes
        // last.
        family->adapters.clear();
        setArrays({});
        setDisks({});
        refresh();
        deleteDiscarded();
        BridgeFacadeMaker::install({});
        Bridge::destroy();
    }

    // Gives the same record to the list query and to the query for a single disk, so both describe
    // one state. A later call replaces the whole list but leaves the single answers of disks it no
    // longer names.
    void setDisks(const std::vector<std::string>& records)
    {
        std::string list = "<PDs>";
        for (const std::string& record : records) {
            list += record;
            family->singles["PD " + element(record, "ID")] = record;
        }
        family->lists["PD"] = list + "</PDs>";
    }
    // Works as setDisks does and adds a size distribution per array: 4000 KiB available, and 3000
    // of backup plus 1000 unused, which is again 4000 when summed.
    void setArrays(const std::vector<std::string>& records)
    {
        std::string list = "<PackageVDs>";
        for (const std::string& record : records) {
            list += record;
            const std::string id = element(record, "ID");
            family->singles["PackageVD " + id] = record;
            family->singles["VDDistribution " + id] = "<VDDistribution><ID>" + id +
                                                      "</ID><Available>4000</Available><Backup>3000</Backup>"
                                                      "<Unused>1000</Unused></VDDistribution>";
        }
        family->lists["PackageVD"] = list + "</PackageVDs>";
    }
    // The three lists read the device again, as after a device or array event.
    void refresh()
    {
        Models::AdapterListModel::instance()->fetchAll();
        Models::PackageVDListModel::instance()->fetchAll();
        Models::PDListModel::instance()->fetchAll();
        // Drops the calls made by the reading itself, so a test counts just the questions its own
        // steps cause. A test that needs the calls of a read must not go through here.
        family->take();
    }
};

// Sizes in KiB by level; the device refuses RAID 6 for these disks.
std::string createTargetAnswer(const std::string& request)
{
    // RAID 5 gets 1005 KiB and RAID 6 gets 0. Backup is 7 for each level, RAID 0 and JBOD
    // included, so a difference between the items' mirror and parity sizes comes from the model
    // and not from the answer.
    const int level = levelOf(request);
    const int available = level == 6 ? 0 : 1000 + level;
    return "<GetCreateTarget><Available>" + std::to_string(available) +
           "</Available><Backup>7</Backup>"
           "<Unused>3</Unused></GetCreateTarget>";
}

TEST_F(WizardModels, CreateOffersTheLevelsTheDeviceAcceptsWithItsSizesSplitByKind)
{
    family->conditions = createTargetAnswer;
    ProxyModels::CreateArrayWizardProxyModel model;
    model.calculateRAIDListForDisks({0, 1, 2});

    struct Row {
        RAID type;
        qulonglong mirrorKiB, parityKiB;
        bool initialization;
    };
    // The device's order with RAID 6 left out. The backup of 7 KiB counts as mirror for RAID 1 and
    // 10, as parity for RAID 5, 50 and 60, and is dropped for RAID 0 and JBOD. Initialization goes
    // with the parity levels.
    const Row expected[] = {
        {RAID::RAID_0, 0, 0, false},    {RAID::RAID_1, 7, 0, false}, {RAID::RAID_5, 0, 7, true},
        {RAID::RAID_10, 7, 0, false},   {RAID::RAID_50, 0, 7, true}, {RAID::RAID_60, 0, 7, true},
        {RAID::RAID_JBOD, 0, 0, false},
    };
    const QList<ExtendedRAIDItem*> items = as<ExtendedRAIDItem>(model.calculateRAIDList());
    ASSERT_EQ(items.size(), static_cast<int>(std::size(expected))) << "RAID 6 has no usable bytes";
    for (int i = 0; i < items.size(); ++i) {
        const Row& row = expected[i];
        ExtendedRAIDItem* item = items[i];
        SCOPED_TRACE(static_cast<int>(row.type));
        EXPECT_EQ(item->type(), row.type);
        // The answer's KiB become bytes: for RAID 5 this is (1000 + 5) * 1024 = 1029120.
        EXPECT_EQ(item->availableSize(), (1000u + static_cast<unsigned>(row.type)) * 1024u);
        EXPECT_EQ(item->mirrorSize(), row.mirrorKiB * 1024u);
        EXPECT_EQ(item->paritySize(), row.parityKiB * 1024u);
        EXPECT_EQ(item->isInitializationEnabled(), row.initialization);
        EXPECT_FALSE(item->isSpareEnabled());
        EXPECT_EQ(item->label(), Models::RangeModel::raidDescription(row.type));
    }
    EXPECT_EQ(items[0]->description(), "Minimum 2 hard drives.");
    EXPECT_EQ(items[1]->description(), "2 hard drives required.");
    EXPECT_EQ(items.last()->description(), "") << "JBOD has no note";

    // One question per supported level, each naming the level and the chosen disks.
    const std::vector<std::string> calls = family->take();
    // Eight questions for seven items: RAID 6 is asked about like the others and falls out only
    // because of its answer.
    ASSERT_EQ(calls.size(), 8u);
    for (const std::string& call : calls) {
        EXPECT_EQ(element(call, "Disks"), "<ID>0</ID><ID>1</ID><ID>2</ID>") << call;
    }
    // The refused level is still offered as a level of the device.
    const QList<SimpleRAIDItem*> modes = as<SimpleRAIDItem>(model.supportRAIDMode());
    ASSERT_EQ(modes.size(), 8);
    // Index 3 follows from the device's list 0, 1, 5, 6. This list does not depend on the chosen
    // disks, whereas the calculated one above does.
    EXPECT_EQ(modes[3]->type(), RAID::RAID_6);
    EXPECT_EQ(modes[3]->description(), "Minimum 4 hard drives.");
}

TEST_F(WizardModels, CreateAsksNothingForFewerThanTwoDisksAndDropsTheLastAnswer)
{
    family->conditions = createTargetAnswer;
    ProxyModels::CreateArrayWizardProxyModel model;
    model.calculateRAIDListForDisks({0, 1});
    ASSERT_FALSE(model.calculateRAIDList().isEmpty());
    // A QPointer turns null when its object is deleted, which lets the test tell an item that was
    // merely dropped from the list from one that is gone.
    QPointer<QObject> earlier = model.calculateRAIDList().first();
    family->take();

    // The empty choice has to clear the items left from the two-disk question. The single disk
    // then checks the other count below the minimum of two.
    for (const QList<int>& disks : {QList<int>{}, QList<int>{1}}) {
        model.calculateRAIDListForDisks(disks);
        EXPECT_TRUE(model.calculateRAIDList().isEmpty());
    }
    EXPECT_TRUE(family->calls.empty());
    EXPECT_FALSE(earlier.isNull()) << "QML may still hold it until the event loop runs";
    deleteDiscarded();
    EXPECT_TRUE(earlier.isNull());
}

TEST_F(WizardModels, CreateIndexesAndListsFollowTheDeviceAndTheTables)
{
    ProxyModels::CreateArrayWizardProxyModel model;
    EXPECT_EQ(model.supportStripeSize(),
              QStringList({Models::RangeModel::stripeSizeDescription(EnumTypes::StripeSizeType::StripeSize_64),
                           Models::RangeModel::stripeSizeDescription(EnumTypes::StripeSizeType::StripeSize_256)}));
    // One index is looked up in two tables of different length. Index 1 is RAID 1 and stripe size
    // 256; index 2 is RAID 5 but lies past the two stripe sizes, so the stripe is undefined. Both
    // -1 and 8 fall outside both tables and must give the undefined values rather than a
    // neighbour.
    struct Case {
        int index;
        RAID raid;
        EnumTypes::StripeSizeType stripe;
    };
    for (const Case& c : {Case{-1, RAID::RAID_Undefined, EnumTypes::StripeSizeType::StripeSize_Undefined},
                          Case{0, RAID::RAID_0, EnumTypes::StripeSizeType::StripeSize_64},
                          Case{1, RAID::RAID_1, EnumTypes::StripeSizeType::StripeSize_256},
                          Case{2, RAID::RAID_5, EnumTypes::StripeSizeType::StripeSize_Undefined},
                          Case{7, RAID::RAID_JBOD, EnumTypes::StripeSizeType::StripeSize_Undefined},
                          Case{8, RAID::RAID_Undefined, EnumTypes::StripeSizeType::StripeSize_Undefined}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(model.findRAIDById(c.index), c.raid);
        EXPECT_EQ(model.findStripeSizeById(c.index), c.stripe);
    }
    EXPECT_EQ(model.supportPDCache().size(), 2);
    EXPECT_EQ(model.findPDCacheById(1), EnumTypes::PDCacheType::PDCache_Enable);
    // The cache table has two rows, so 2 is the first index past its end.
    EXPECT_EQ(model.findPDCacheById(2), EnumTypes::PDCacheType::PDCache_Undefined);
    EXPECT_EQ(model.supportInit().size(), 4);
    EXPECT_EQ(model.findInitById(3), EnumTypes::InitType::Init_None);
    EXPECT_EQ(model.findInitById(-1), EnumTypes::InitType::Init_Undefined);

    // Without a device: nothing of the device, the fixed tables still complete.
    family->adapters.clear();
    // The same model object is kept, so the checks below show that it reads the adapter at each
    // call and holds no copy of the levels from before.
    refresh();
    EXPECT_TRUE(model.supportRAIDMode().isEmpty());
    EXPECT_TRUE(model.supportStripeSize().isEmpty());
    EXPECT_EQ(model.findRAIDById(0), RAID::RAID_Undefined);
    EXPECT_EQ(model.findStripeSizeById(0), EnumTypes::StripeSizeType::StripeSize_Undefined);
    EXPECT_EQ(model.supportPDCache().size(), 2);
    EXPECT_EQ(model.supportInit().size(), 4);
    model.calculateRAIDListForDisks({0, 1});
    // Two disks would be enough for a question, so the zero comes from the missing adapter. The
    // refresh above has already cleared the earlier calls.
    EXPECT_EQ(family->count("condition"), 0);
}

TEST_F(WizardModels, CreateHandsOutFreshCopiesOfRowsAndDisks)
{
    ProxyModels::CreateArrayWizardProxyModel model;
    const QObjectList first = model.supportRAIDMode();
    QPointer<QObject> firstItem = first.first();
    const QObjectList second = model.supportRAIDMode();
    // The comparison means something only because the first item is still alive: a freed address
    // could be given out again and the two pointers could then be equal by chance.
    EXPECT_NE(first.first(), second.first());
    EXPECT_FALSE(firstItem.isNull());
    deleteDiscarded();
    EXPECT_TRUE(firstItem.isNull());

    const QList<Models::PDItem*> disks = as<Models::PDItem>(model.availablePD());
    ASSERT_EQ(disks.size(), 4);
    EXPECT_EQ(disks[3]->id(), 3) << "every disk, in the list's order";
    EXPECT_EQ(disks[0]->parent(), nullptr);
    EXPECT_NE(disks[0], Models::PDListModel::instance()->data().first().get()) << "a copy";

    // Spares for disk 0: the free disks outside the choice at least as large as it.
    const QObjectList spares = model.availableSparePD({0});
    const QList<Models::PDItem*> spareDisks = as<Models::PDItem>(spares);
    // Disk 1 has the same 1000000000 KiB as disk 0, and equal is large enough. Disk 2 has half of
    // that, and disk 3 is larger but belongs to an array.
    ASSERT_EQ(spareDisks.size(), 1);
    EXPECT_EQ(spareDisks[0]->id(), 1);
    EXPECT_EQ(spareDisks[0]->parent(), nullptr);
    // The spares come without a parent, so the test deletes them itself.
    qDeleteAll(spares);
}

TEST_F(WizardModels, MigrationNeedsACurrentArrayAndOneDiskIsEnough)
{
    // Gives usable bytes to each level, so none is filtered out and eight questions lead to eight
    // items.
    family->conditions = [](const std::string& request) {
        return "<GetMigrateTarget><Available>" + std::to_string(2000 + levelOf(request)) +
               "</Available><Backup>9</Backup><Unused>0</Unused></GetMigrateTarget>";
    };
    // Built while there is no array. The same object is used after one appears, so it must take
    // the current array when asked and not when constructed.
    ProxyModels::UpgradeWizardProxyModel model;
    model.calculateRAIDListForDisks({0, 1});
    EXPECT_TRUE(model.calculateRAIDList().isEmpty());
    EXPECT_TRUE(model.availablePDAsSpare().isEmpty());
    EXPECT_EQ(family->count("condition"), 0) << "no current array";

    setArrays({arrayRecord(3, 1, "<ID>3</ID>")});
    refresh();
    // An array exists now, so the empty choice of disks alone is what stops the question. The next
    // call shows that a single disk is enough, unlike the create wizard's two.
    model.calculateRAIDListForDisks({});
    EXPECT_EQ(family->count("condition"), 0);
    model.calculateRAIDListForDisks({3});
    const std::vector<std::string> calls = family->take();
    ASSERT_EQ(calls.size(), 8u);
    for (const std::string& call : calls) {
        // The first ID of the request is the array's, ahead of the disk list that the next check
        // looks for.
        EXPECT_EQ(element(call, "ID"), "3") << call;
        EXPECT_NE(call.find("<Disks><ID>3</ID></Disks>"), std::string::npos) << call;
    }
    const QList<ExtendedRAIDItem*> items = as<ExtendedRAIDItem>(model.calculateRAIDList());
    ASSERT_EQ(items.size(), 8);
    EXPECT_EQ(items[1]->mirrorSize(), 9u * 1024u);
    EXPECT_EQ(items[2]->paritySize(), 9u * 1024u);
    // Index 2 is RAID 5, for which the create wizard does turn initialization on.
    EXPECT_FALSE(items[2]->isInitializationEnabled()) << "a migration keeps the array's data";
    EXPECT_EQ(model.findRAIDById(4), RAID::RAID_10);
}

// A two-bay enclosure: array 0 (RAID 1 over disks 0 and 1) can become RAID 0, 1 or JBOD.
class ModifyWizard : public WizardModels {
protected:
    // Answers by level number, looked up at each question: a test changes an entry and then makes
    // the model ask again. A level without an entry gets an empty answer.
    std::map<int, std::string> answers;
    // Members are built before SetUp runs, so the model starts without its lists and gets them
    // through the setters below. The pointer lets TearDown destroy it before the base class
    // flushes the deferred deletions.
    std::unique_ptr<ProxyModels::ModifyArrayWizardProxyModel> owner =
        std::make_unique<ProxyModels::ModifyArrayWizardProxyModel>();
    ProxyModels::ModifyArrayWizardProxyModel& model = *owner;

    void SetUp() override
    {
        // The base class installs the family and reads its defaults; this class then replaces
        // adapter, arrays and answers and reads again. The model receives the lists last, so its
        // first questions already meet the two-bay device.
        WizardModels::SetUp();
        family->adapters = {ScriptedAdapter{"S1", levelList({0, 1, 255}), 130, false}};
        setArrays({arrayRecord(0, 1, "<ID>0</ID><ID>1</ID>")});
        answers = {
            {0, modifyAnswer(true, 2000, 0)}, {1, modifyAnswer(true, 1000, 1000)}, {255, modifyAnswer(true, 2000, 0)}};
        family->conditions = [this](const std::string& request) { return answers[levelOf(request)]; };
        refresh();
        model.setAdapterListModel(Models::AdapterListModel::instance());
        model.setPackageVDListModel(Models::PackageVDListModel::instance());
        model.setPDListModel(Models::PDListModel::instance());
        // Handing over the lists makes the model ask; those calls are dropped so that each test
        // starts counting from zero.
        family->take();
    }
    void TearDown() override
    {
        // Its items go with the deferred deletions the base flushes.
        owner.reset();
        WizardModels::TearDown();
    }

    // Acceptability, sizes and disks are set independently, so a test can refuse a layout that has
    // sizes or accept one that names no disks. Each disk's capacity of 1000 KiB reads as 1024000
    // bytes in the model.
    static std::string modifyAnswer(bool acceptable, int availableKiB, int backupKiB, bool withDisks = true)
    {
        return "<GetModifyTarget><Acceptable>" + std::string(acceptable ? "1" : "0") + "</Acceptable><Available>" +
               std::to_string(availableKiB) + "</Available><Backup>" + std::to_string(backupKiB) +
               "</Backup><Unused>0</Unused>" +
               (withDisks ? "<Disks><ID>0</ID><ID>1</ID></Disks><Capacity><ID>1000</ID><ID>1000</ID></Capacity>"
                          : "<Disks/><Capacity/>") +
               "</GetModifyTarget>";
    }
    // A disk row changed: the model asks the device again.
    void diskRowChanged()
    {
        // The signal is sent by hand and the row itself stays the same, so a difference seen
        // afterwards comes from the scripted answers. Row 0 must exist, which the base fixture's
        // disks ensure.
        Models::PDListModel* disks = Models::PDListModel::instance();
        emit disks->dataChanged(disks->index(0), disks->index(0));
    }
    // Reads the list through the property's own count and at functions, as QML does. The result is
    // a snapshot of pointers, so comparing two snapshots tells whether the model kept its items or
    // made new ones.
    QList<ModifyExtendedRAIDItem*> items()
    {
        QQmlListProperty<ModifyExtendedRAIDItem> list = model.supportRAIDMode();
        QList<ModifyExtendedRAIDItem*> result;
        for (int i = 0; i < list.count(&list); ++i)
            result << list.at(&list, i);
        return result;
    }
};

TEST_F(ModifyWizard, OneItemPerLayoutTheDeviceSupportsInItsOrder)
{
    const QList<ModifyExtendedRAIDItem*> layouts = items();
    ASSERT_EQ(layouts.size(), 3);
    EXPECT_EQ(layouts[0]->type(), RAID::RAID_0);
    EXPECT_EQ(layouts[1]->type(), RAID::RAID_1);
    EXPECT_EQ(layouts[2]->type(), RAID::RAID_JBOD);
    EXPECT_EQ(layouts[1]->label(), Models::RangeModel::raidDescription(RAID::RAID_1));
    // RAID 1 answers 1000 KiB of backup, shown as mirror and not as parity. RAID 0 answers a
    // backup of 0, so its mirror stays empty.
    EXPECT_EQ(layouts[1]->mirrorSize(), 1000u * 1024u);
    EXPECT_EQ(layouts[1]->paritySize(), 0u);
    EXPECT_EQ(layouts[0]->mirrorSize(), 0u);
    EXPECT_TRUE(layouts[2]->enabled());
    EXPECT_EQ(layouts[2]->diskList(), QList<int>({0, 1}));
    EXPECT_EQ(layouts[2]->capacityList(), QList<qreal>({1024000.0, 1024000.0}));
    EXPECT_EQ(model.currentRAID(), RAID::RAID_1);
    EXPECT_EQ(model.currentVDDistributionAvailable(), 4000u * 1024u);
    EXPECT_EQ(model.currentVDDistributionBackup(), 4000u * 1024u) << "backup and unused together";
    EXPECT_TRUE(model.pdSizeAvailable());

    QSignalSpy chosen(&model, &ProxyModels::ModifyArrayWizardProxyModel::futureRAIDChanged);
    // An integer selects by position and a RAIDType by level, so 2 is the third layout, JBOD.
    // Position 7 lies past the end and clears the choice.
    model.select(2);
    EXPECT_EQ(model.futureRAID(), layouts[2]);
    model.select(7);
    EXPECT_EQ(model.futureRAID(), nullptr);
    model.select(RAID::RAID_5);
    EXPECT_EQ(model.futureRAID(), nullptr) << "not a layout of this device";
    // One signal for choosing JBOD and one for clearing it. RAID 5 finds no item while the choice
    // is already empty, so nothing changes and nothing is announced.
    EXPECT_EQ(chosen.count(), 2);
}

TEST_F(ModifyWizard, TheSameAnswersAgainChangeNothingAndADroppedLayoutClearsTheChoice)
{
    // Chosen before the spies exist, so their counts begin at zero.
    model.select(RAID::RAID_1);
    const QList<ModifyExtendedRAIDItem*> before = items();
    QSignalSpy layouts(&model, &ProxyModels::ModifyArrayWizardProxyModel::supportRAIDModeChanged);
    QSignalSpy chosen(&model, &ProxyModels::ModifyArrayWizardProxyModel::futureRAIDChanged);
    QSignalSpy scheme(&model, &ProxyModels::ModifyArrayWizardProxyModel::currentSchemeChanged);

    diskRowChanged();
    // Exactly the three questions of the changed row: selecting a layout asked nothing.
    EXPECT_EQ(family->count("condition"), 3) << "one question per layout";
    EXPECT_EQ(layouts.count(), 0);
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(scheme.count(), 0);
    EXPECT_EQ(model.futureRAID()->type(), RAID::RAID_1);

    // The device now answers RAID 1 differently: same items, updated in place, and the choice
    // stays while its level is offered.
    answers[1] = modifyAnswer(false, 900, 900);
    diskRowChanged();
    EXPECT_EQ(layouts.count(), 1);
    // Equal pointers: a new answer for an unchanged list of levels must not replace the items,
    // since the choice and views refer to them.
    EXPECT_EQ(items(), before);
    EXPECT_FALSE(items()[1]->enabled());
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(model.futureRAID(), items()[1]);

    // The device no longer offers RAID 1.
    family->adapters = {ScriptedAdapter{"S1", levelList({0, 255}), 130, false}};
    // Reads the current adapter again without a full refresh. The list of levels shrinks from
    // three to two, which takes away the chosen item, so the choice is cleared and not moved to
    // another layout.
    Models::AdapterListModel::instance()->extendCurrentItem();
    ASSERT_EQ(items().size(), 2);
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_EQ(model.futureRAID(), nullptr);
}

// An undefined level is not asked for; a level of no kind the model knows (here 2) is asked, and
// both are disabled layouts without sizes.
TEST_F(ModifyWizard, UndefinedAndUnknownLevelsAreDisabledEmptyLayouts)
{
    family->adapters = {ScriptedAdapter{"S1", levelList({-1, 1, 2}), 130, false}};
    // An acceptable answer with sizes, so the empty layout expected for level 2 shows that the
    // model discards what it cannot classify.
    answers[2] = modifyAnswer(true, 2000, 500);
    Models::AdapterListModel::instance()->extendCurrentItem();
    const QList<ModifyExtendedRAIDItem*> layouts = items();
    ASSERT_EQ(layouts.size(), 3);
    std::vector<std::string> calls;
    for (const std::string& call : family->take()) {
        // Reading the adapter may record other calls as well. Finding the word at position 0 is a
        // prefix test that keeps the size questions only.
        if (call.rfind("condition", 0) == 0)
            calls.push_back(call);
    }
    ASSERT_EQ(calls.size(), 2u) << "RAID 1 and level 2";
    EXPECT_EQ(levelOf(calls[0]), 1);
    EXPECT_EQ(levelOf(calls[1]), 2);
    for (int i : {0, 2}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(layouts[i]->type(), RAID::RAID_Undefined);
        EXPECT_FALSE(layouts[i]->enabled());
        EXPECT_EQ(layouts[i]->availableSize(), 0u);
        EXPECT_EQ(layouts[i]->mirrorSize(), 0u);
        EXPECT_TRUE(layouts[i]->diskList().isEmpty());
    }
    EXPECT_EQ(model.futureRAID(), layouts[0]) << "the first item whose level is the (empty) choice";
    // RAID 1 still answers 1000 KiB here, so usable bytes in one layout are not enough to make
    // this true.
    EXPECT_FALSE(model.pdSizeAvailable());
}

// pdSizeAvailable follows the answers, but only a change of the current array announces it: a
// recomputation of the layouts alone does not.
TEST_F(ModifyWizard, UsableBytesAreAnnouncedWithTheCurrentArrayOnly)
{
    ASSERT_TRUE(model.pdSizeAvailable());
    QSignalSpy scheme(&model, &ProxyModels::ModifyArrayWizardProxyModel::currentSchemeChanged);
    QSignalSpy layouts(&model, &ProxyModels::ModifyArrayWizardProxyModel::supportRAIDModeChanged);
    // Takes the usable bytes from RAID 0 alone; RAID 1 and JBOD keep theirs, and the property
    // still turns false.
    answers[0] = modifyAnswer(true, 0, 0);
    diskRowChanged();
    EXPECT_EQ(layouts.count(), 1);
    EXPECT_FALSE(model.pdSizeAvailable());
    EXPECT_EQ(scheme.count(), 0);

    // The array's own change announces the scheme first, then asks the device again.
    std::vector<int> order;
    // Directly connected handlers run inside the emit, so the vector holds the real order: 1 for
    // the scheme, 2 for the layouts.
    QObject::connect(&model, &ProxyModels::ModifyArrayWizardProxyModel::currentSchemeChanged,
                     [&] { order.push_back(1); });
    QObject::connect(&model, &ProxyModels::ModifyArrayWizardProxyModel::supportRAIDModeChanged,
                     [&] { order.push_back(2); });
    // The answer has to differ from the last one, since equal answers are not announced and the 2
    // would then be missing from the order.
    answers[0] = modifyAnswer(true, 2000, 0);
    setArrays({arrayRecord(0, 1, "<ID>0</ID><ID>1</ID>")});
    emit Models::PackageVDListModel::instance()->currentItemChanged(
        Models::PackageVDListModel::instance()->currentItemPtr());
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(model.pdSizeAvailable());
}

// A layout the device gave no answer for reads as refused: disabled and without sizes; the other
// layouts can be chosen and sent as before.
TEST_F(ModifyWizard, AnEmptyAnswerIsARefusalOfThatLayoutAlone)
{
    answers[0] = "<GetModifyTarget/>";
    diskRowChanged();
    // The layout without an answer was asked about like the others, and its refusal did not stop
    // the questions that follow.
    ASSERT_EQ(family->count("condition"), 3);
    family->take();
    EXPECT_FALSE(items()[0]->enabled());
    EXPECT_EQ(items()[0]->availableSize(), 0u);
    EXPECT_TRUE(items()[2]->enabled());

    model.select(RAID::RAID_JBOD);
    EXPECT_TRUE(model.createCommands());
    // The cancellation and the change itself.
    EXPECT_EQ(family->count("command"), 2);
    EXPECT_EQ(family->count("condition"), 0) << "nothing is asked again on its own";
}

// The current layout is named as the array's level is: an array whose level the device has not
// given reads the level's own text for it.
TEST_F(ModifyWizard, TheCurrentLayoutIsNamedByTheArraysLevel)
{
    for (int raid : {1, -1}) {
        SCOPED_TRACE(raid);
        setArrays({arrayRecord(0, raid, "<ID>0</ID><ID>1</ID>")});
        refresh();
        const Models::PackageVDItem* array = Models::PackageVDListModel::instance()->currentItem();
        ASSERT_TRUE(array);
        // Compared with the array's own text and then with the table's text for the raw level, so
        // -1 must give the same wording in all three places.
        EXPECT_EQ(model.currentRaidDescription(), array->raidDescription());
        EXPECT_EQ(model.currentRaidDescription(), Models::RangeModel::raidDescription(static_cast<RAID>(raid)));
    }
}

TEST_F(ModifyWizard, WithoutAnArrayThereIsNothingToChooseOrSend)
{
    setArrays({});
    refresh();
    EXPECT_TRUE(items().isEmpty());
    EXPECT_FALSE(model.pdSizeAvailable());
    EXPECT_EQ(model.futureRAID(), nullptr);
    EXPECT_EQ(model.currentRAID(), RAID::RAID_Undefined);

    // A message handler is a plain function pointer, so the lambda can capture nothing and needs a
    // static list. Clearing it keeps repeated runs of the test apart.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                warnings << text;
        });
    EXPECT_FALSE(model.createCommands());
    // Put back before the checks, so that their own messages go to the usual handler.
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings, QStringList({"Can't modify array with undefined raid type"}));
    // Not even the cancellation is sent when there is no array.
    EXPECT_EQ(family->count("command"), 0);
}

TEST_F(ModifyWizard, SendingCancelsAPendingRequestThenChangesTheArray)
{
    // The status is what the device answers to a command, and the result is what createCommands
    // must return. They part in one case: a JBOD array whose chosen layout names no disks gives
    // false although the status is 0.
    struct Case {
        const char* name;
        int currentRaid;
        bool chosenAcceptable;
        bool chosenHasDisks;
        int status;
        bool result;
    };
    for (const Case& c :
         {Case{"accepted", 1, true, true, 0, true}, Case{"refused", 1, true, true, 6, false},
          Case{"busy", 1, true, true, 181, false},
          // The device judges the change it is sent, whatever it said of the layout.
          Case{"layout not acceptable", 1, false, true, 0, true},
          Case{"JBOD without disks", 255, true, false, 0, false}, Case{"JBOD", 255, true, true, 0, true}}) {
        SCOPED_TRACE(c.name);
        setArrays({arrayRecord(0, c.currentRaid, "<ID>0</ID><ID>1</ID>")});
        answers[0] = modifyAnswer(c.chosenAcceptable, 2000, 0, c.chosenHasDisks);
        refresh();
        // Makes the model ask again after the new answer is in place, so the choice below is made
        // among layouts that match this case.
        diskRowChanged();
        model.select(RAID::RAID_0);
        family->commandStatus = c.status;
        family->take();

        EXPECT_EQ(model.createCommands(), c.result);
        const std::vector<std::string> calls = family->take();
        // Both commands go out in all six cases, also where the result is false, so a false result
        // does not mean that nothing was sent.
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0], "command S1 <CancelRAIDRequest/>");
        EXPECT_EQ(element(calls[1], "ID"), "0");
        // The level sent is the chosen RAID 0 and not the array's current 1 or 255.
        EXPECT_EQ(element(calls[1], "RAID"), "0");
    }
}

} // namespace
