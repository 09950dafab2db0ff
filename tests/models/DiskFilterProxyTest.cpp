// The disk and array filters over a small disk table with the disk list's role names: which
// disks each filter shows, the rebuild candidates and their order, the row mapping of the base,
// and the change signals of the filter properties.

#include "FakeStorageFamily.h"
#include "QtPrinters.h"

#include <models/ArrayTemplatePDFilterProxyModel.h>
#include <models/AssignedOnlyPDFilterProxyModel.h>
#include <models/AvailablePDsForRebuildPackageVDProxyModel.h>
#include <models/AvailablePackageVDTargetFilter.h>
#include <models/DedicatedSpareFreeFilterProxyModel.h>
#include <models/EncryptedPDFilterProxyModel.h>
#include <models/FreePDFilterProxyModel.h>
#include <models/GlobalSpareProxyModel.h>
#include <models/PDItem.h>
#include <models/PDListModel.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <gtest/gtest.h>

using namespace ProxyModels;
using namespace modelstest;

namespace {

// The filter proxies run over one table of ten disks, and the ids they show are compared with
// expected lists. diskTable() turns the Disks rows into a model by way of the real disk item,
// watch() puts a proxy on that table under a model tester, and shownIds() reads the result back by
// role name. RenumberedRows offers the same rows under other role numbers for the test that swaps
// and resets sources. SetUp builds a new table for each test, so a test may edit or remove rows.
struct Disk {
    int id;
    int status;
    int packageVDID;
};

// Disks of a device with arrays 0 and 1: members, spares of every kind, free and offline disks.
const Disk Disks[] = {
    {1, 2, 0},    // member of array 0
    {2, 65, 0},   // dedicated spare of array 0
    {3, 65, 1},   // dedicated spare of array 1
    {4, 5, -1},   // global spare
    {5, 1, -1},   // free
    {6, 6, 1},    // global spare taken by array 1
    {7, 512, 1},  // encrypted member of array 1
    {8, 8, -1},   // offline
    {9, 97, 0},   // dedicated spare of array 0 under a disk check
    {10, 32, -1}, // free, under a disk check
};

// A table with the disk list's role names, each row's values computed by the real disk item.
std::unique_ptr<QStandardItemModel> diskTable()
{
    // The list model serves only to supply its role names; it holds no disks and goes away when
    // the function returns, while the table keeps its own copy of the names.
    auto table = std::make_unique<QStandardItemModel>();
    Models::PDListModel roles(nullptr, nullptr);
    table->setItemRoleNames(roles.roleNames());
    for (const Disk& disk : Disks) {
        Models::PDItem item;
        item.setID(disk.id);
        item.setPDStatus(static_cast<EnumTypes::PDStatusType>(disk.status));
        item.setPackageVDID(disk.packageVDID);
        auto* row = new QStandardItem;
        for (auto it = table->roleNames().cbegin(); it != table->roleNames().cend(); ++it) {
            // Only roles above Qt::UserRole are filled. Their names are used as property names of
            // the disk item, so a derived value such as isFree comes from the item's own code
            // rather than from the test.
            if (it.key() > Qt::UserRole) {
                row->setData(item.property(it.value().constData()), it.key());
            }
        }
        // The model takes ownership of the row, which is why it is created with a plain new and
        // not deleted here.
        table->appendRow(row);
    }
    return table;
}

// Collects the ids in row order, so comparing the list checks sorting as well as filtering. The id
// role is looked up by name on the proxy itself, because its number depends on the source behind
// it.
QList<int> shownIds(const QAbstractItemModel& proxy)
{
    QList<int> ids;
    const int idRole = proxy.roleNames().key("id");
    for (int row = 0; row < proxy.rowCount(); ++row) {
        ids << proxy.data(proxy.index(row, 0), idRole).toInt();
    }
    return ids;
}

/** The rows of a table under role numbers moved up by `shift` (above Qt::UserRole); a new shift is
 *  announced by a reset, as a model whose roles change must. */
class RenumberedRows : public QAbstractListModel {
public:
    // Values are copied out under their role names, so they can be offered under any numbers later
    // and do not depend on the table any more.
    RenumberedRows(const QStandardItemModel& table, int shift) : m_names(table.roleNames())
    {
        for (int row = 0; row < table.rowCount(); ++row) {
            QHash<QByteArray, QVariant> values;
            for (auto it = m_names.cbegin(); it != m_names.cend(); ++it) {
                values.insert(it.value(), table.item(row)->data(it.key()));
            }
            m_rows.append(values);
        }
        m_shift = shift;
    }
    // The shift changes between the two reset calls, so a proxy that asks for roleNames() in
    // answer to modelReset already gets the new numbers.
    void renumber(int shift)
    {
        beginResetModel();
        m_shift = shift;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_rows.size();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Undoes the shift before the name lookup: with a shift of 100, Qt::UserRole + 103 is read
        // as Qt::UserRole + 3. Built-in roles lie below the bound and pass through unchanged.
        const int original = role > Qt::UserRole + m_shift ? role - m_shift : role;
        return index.isValid() ? m_rows.at(index.row()).value(m_names.value(original)) : QVariant();
    }
    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> moved;
        for (auto it = m_names.cbegin(); it != m_names.cend(); ++it) {
            // Must move the same roles that data() moves back, those above Qt::UserRole, or names
            // and values would no longer match.
            moved.insert(it.key() > Qt::UserRole ? it.key() + m_shift : it.key(), it.value());
        }
        return moved;
    }

private:
    QHash<int, QByteArray> m_names;
    QVector<QHash<QByteArray, QVariant>> m_rows;
    int m_shift = 0;
};

class DiskFilters : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerStorageTypes();
        table = diskTable();
    }
    // The tester checks the proxy when it is created and again on the signals the proxy sends, and
    // the Fatal mode ends the run at the first inconsistency. The source is set first, so the
    // first check already sees rows.
    template <typename Proxy> void watch(Proxy& proxy)
    {
        proxy.setSourceModel(table.get());
        testers.push_back(
            std::make_unique<QAbstractItemModelTester>(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal));
    }
    std::unique_ptr<QStandardItemModel> table;
    // Kept in the fixture so that the checks go on for the whole test body; declared after the
    // table and therefore destroyed before it.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(DiskFilters, FixedFilters)
{
    FreePDFilterProxyModel free;
    EncryptedPDFilterProxyModel encrypted;
    GlobalSpareProxyModel global;
    watch(free);
    watch(encrypted);
    watch(global);
    // Disk 10 has status 32 and disk 5 has status 1, yet both count as free: a running disk check
    // does not take a disk out of this filter.
    EXPECT_EQ(shownIds(free), (QList<int>{5, 10}));
    EXPECT_EQ(shownIds(encrypted), QList<int>{7});
    EXPECT_EQ(shownIds(global), QList<int>{4}) << "a global spare an array took is no longer offered";
    EXPECT_EQ(free.count(), 2);
}

// The same settings go to both filters; shown is the result of the template filter, assignedOnly
// that of the filter derived from it.
struct TemplateCase {
    const char* name;
    int packageVDID;
    QList<int> targetDisks, disks, spareDisks;
    QList<int> shown;
    QList<int> assignedOnly;
};

TEST_F(DiskFilters, ArrayTemplates)
{
    // An array number of -1 does not switch the filter off. It matches the disks whose own number
    // is -1, which gives 4, 5, 8 and 10, the offline disk included. In SparesOnly no disk belongs
    // to array 5, so only the listed spares appear, as 3 and 4 in table order although the list
    // says 4, 3.
    const TemplateCase cases[] = {
        {"NoArray", -1, {}, {}, {}, {4, 5, 8, 10}, {}},
        {"ArrayZero", 0, {}, {}, {}, {1, 2, 9}, {1}},
        // Listed disks are shown whatever array they belong to; assigned-only hides the free spare.
        {"ListedDisks", 0, {7}, {}, {4}, {1, 2, 4, 7, 9}, {1, 7}},
        {"SparesOnly", 5, {}, {}, {4, 3}, {3, 4}, {}},
    };
    for (const TemplateCase& c : cases) {
        ArrayTemplatePDFilterProxyModel proxy;
        AssignedOnlyPDFilterProxyModel assigned;
        watch(proxy);
        watch(assigned);
        // The cast gives both pointers one type, which the braced list needs to be deduced. The
        // setters run after the source is set, so each has to filter again by itself.
        for (ArrayTemplatePDFilterProxyModel* p : {&proxy, static_cast<ArrayTemplatePDFilterProxyModel*>(&assigned)}) {
            p->setPackageVDID(c.packageVDID);
            p->setTargetDisks(c.targetDisks);
            p->setDisks(c.disks);
            p->setSpareDisks(c.spareDisks);
        }
        EXPECT_EQ(shownIds(proxy), c.shown) << c.name;
        EXPECT_EQ(shownIds(assigned), c.assignedOnly) << c.name;
    }
}

TEST_F(DiskFilters, SettersSignalOnlyRealChangesAndFilterAgain)
{
    DedicatedSpareFreeFilterProxyModel spares;
    watch(spares);
    QSignalSpy changed(&spares, &DedicatedSpareFreeFilterProxyModel::spareDisksChanged);
    QSignalSpy count(&spares, &DedicatedSpareFreeFilterProxyModel::countChanged);
    // Disk 4 is listed but stays hidden because it is a global spare, not a dedicated one. Disk 3
    // is shown although it belongs to another array than 2 and 9.
    spares.setSpareDisks({2, 9, 3, 4});
    spares.setSpareDisks({2, 9, 3, 4});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_GE(count.count(), 1);
    EXPECT_EQ(shownIds(spares), (QList<int>{2, 3, 9})) << "free dedicated spares only, in source order";
    spares.setSpareDisks({9, 2, 3, 4});
    EXPECT_EQ(changed.count(), 2) << "lists compare in order";
}

TEST_F(DiskFilters, RebuildCandidatesAreGlobalSparesThenTheArraysOwnSpares)
{
    AvailablePDsForRebuildPackageVDProxyModel rebuild;
    watch(rebuild);
    EXPECT_EQ(rebuild.rowCount(), static_cast<int>(std::size(Disks))) << "no array chosen: every disk";
    // The statuses in this order are 1, 2, 5, 6, 8, 32, 65, 65, 97 and 512; disks 2 and 3 share 65
    // and keep their table order.
    EXPECT_EQ(rebuild.availableDisks(), (QList<int>{5, 1, 4, 6, 8, 10, 2, 3, 9, 7}))
        << "ordered by status, equal statuses in the disk list's order";

    QSignalSpy available(&rebuild, &AvailablePDsForRebuildPackageVDProxyModel::availableDisksChanged);
    rebuild.setPackageVDID(0);
    EXPECT_GE(available.count(), 1);
    // Disk 3 is a spare of array 1 and drops out. Disk 9 belongs to array 0 but has status 97, a
    // spare under a disk check, and is no candidate here although the dedicated spare filter shows
    // it.
    EXPECT_EQ(rebuild.availableDisks(), (QList<int>{4, 2})) << "global first; array 0's free dedicated spare";
    EXPECT_EQ(rebuild.availableDiskCount(), 2);

    const struct {
        int missing;
        QList<int> spares;
        bool enough;
    } needs[] = {{0, {}, true}, {1, {4}, true}, {2, {4}, true}};
    // A need of two still lists only disk 4 as a spare, but the count is enough because two disks,
    // 4 and 2, are available.
    for (const auto& need : needs) {
        rebuild.setMissingDiskCount(need.missing);
        EXPECT_EQ(rebuild.spareDisks(), need.spares) << need.missing;
        EXPECT_EQ(rebuild.spareDiskCount(), need.spares.size());
        EXPECT_EQ(rebuild.diskCountEnough(), need.enough);
    }

    // No disk belongs to array 7, so the global spare alone remains.
    rebuild.setPackageVDID(7);
    EXPECT_EQ(rebuild.availableDisks(), QList<int>{4});
    // Rows count from 0, so row 3 is disk 4. The removal happens in the source, and the candidate
    // list must follow without any setter being called.
    table->removeRow(3); // the global spare goes
    EXPECT_TRUE(rebuild.availableDisks().isEmpty());
    rebuild.setMissingDiskCount(1);
    EXPECT_FALSE(rebuild.diskCountEnough());
}

TEST_F(DiskFilters, ArrayTargetsFollowTheRoleSetAfterTheSource)
{
    QStandardItemModel arrays;
    arrays.setItemRoleNames({{Qt::UserRole + 1, "id"}, {Qt::UserRole + 2, "supportMigration"}});
    for (int id = 0; id < 3; ++id) {
        auto* row = new QStandardItem;
        row->setData(id, Qt::UserRole + 1);
        row->setData(id != 1, Qt::UserRole + 2);
        arrays.appendRow(row);
    }
    AvailablePackageVDTargetFilter targets;
    // The name is turned into a role number when it is set. Without a source there is nothing to
    // look it up in, so the same name has to be set again below before rows appear.
    targets.setTargetRole(QStringLiteral("supportMigration")); // before the source: never resolved
    targets.setSourceModel(&arrays);
    EXPECT_EQ(targets.rowCount(), 0);
    targets.setTargetRole(QStringLiteral("supportMigration"));
    EXPECT_EQ(targets.targetRole(), "supportMigration");
    EXPECT_EQ(shownIds(targets), (QList<int>{0, 2}));
    // A name the source lacks clears the target role and hides all rows, instead of keeping the
    // previous role.
    targets.setTargetRole(QStringLiteral("unknown"));
    EXPECT_EQ(targets.targetRole(), "");
    EXPECT_EQ(targets.rowCount(), 0);
}

TEST_F(DiskFilters, BaseMapsRowsAndReadsByName)
{
    FreePDFilterProxyModel free;
    watch(free);
    // The filter shows disks 5 and 10, which are source rows 4 and 9. Proxy row 1 therefore maps
    // to 9, and row 2 is past the end and gives -1.
    EXPECT_EQ(free.mapToSource(1), 9);
    EXPECT_EQ(free.mapToSource(2), -1);
    EXPECT_EQ(free.mapFromSource(4), 0);
    EXPECT_EQ(free.mapFromSource(0), -1) << "filtered out";
    EXPECT_EQ(free.get(0, QStringLiteral("id")).toInt(), 5);
    EXPECT_FALSE(free.get(0, QStringLiteral("nope")).isValid());
    EXPECT_EQ(free.get(1).value(QStringLiteral("isFree")).toBool(), true);
    EXPECT_EQ(free.roleForName(QStringLiteral("nope")), -1);
    // The table fills no display role, so this text can only be read back through the fallback for
    // unknown names.
    table->item(4)->setData(QStringLiteral("shown"), Qt::DisplayRole);
    EXPECT_EQ(free.sourceData(table->index(4, 0), QStringLiteral("nope")).toString(), "shown")
        << "an unknown name reads the display role";

    // A source whose rows lack the role shows nothing.
    QStandardItemModel bare;
    bare.appendRow(new QStandardItem(QStringLiteral("x")));
    free.setSourceModel(&bare);
    EXPECT_EQ(free.rowCount(), 0);
}

// The base reads a source by that source's role numbers: another source with other numbers, and
// the same source reset with numbers moved again.
TEST_F(DiskFilters, BaseReadsEachSourceByItsOwnRoleNumbers)
{
    FreePDFilterProxyModel free;
    watch(free);
    ASSERT_EQ(shownIds(free), (QList<int>{5, 10}));
    const int isFree = free.roleForName(QStringLiteral("isFree"));

    // Same rows and names, but each custom role number is 100 higher, so a number remembered from
    // the first source would be wrong.
    RenumberedRows moved(*table, 100);
    free.setSourceModel(&moved);
    EXPECT_EQ(free.roleForName(QStringLiteral("isFree")), isFree + 100);
    EXPECT_EQ(shownIds(free), (QList<int>{5, 10}));

    // The source object stays the same and only its reset tells the proxy to look the role numbers
    // up again.
    moved.renumber(200);
    EXPECT_EQ(free.roleForName(QStringLiteral("isFree")), isFree + 200);
    EXPECT_EQ(shownIds(free), (QList<int>{5, 10}));
}

} // namespace
