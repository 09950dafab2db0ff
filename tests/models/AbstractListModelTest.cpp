// The list-model base over a small model of adapter items: the role rule, the count that follows
// every insertion, removal and reset, role lookup by name and row access as a plain object.

#include "MessageCapture.h"
#include "QtPrinters.h"

#include <models/AbstractListModel.h>
#include <models/AbstractListModelPrivate.h>
#include <models/AdapterItem.h>

#include <vocabulary/VocabularyRegistration.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using Models::AdapterItem;

// A small concrete model keeps adapter items in a vector, and the tests drive it through the name
// and row helpers of its base class. data() turns a role number back into a property name through
// roleNames() and reads that property from the item, so the role table and the vector are the only
// state involved. Each method that changes the vector wraps the edit in the matching begin and end
// calls. The class itself never emits countChanged, so the count test proves that the base derives
// it from those brackets.
class ItemListModel : public Models::AbstractListModel {
public:
    ItemListModel() : AbstractListModel(std::make_unique<Models::AbstractListModelPrivate>(), nullptr) {}

    // Rows hang under the root alone. A valid parent gives 0, or every row would claim the whole
    // list as its children.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
    }
    QHash<int, QByteArray> roleNames() const override { return m_private->roleNames<AdapterItem>(); }
    // The index is tested before rows.at(), because row -1 would become a huge unsigned position
    // and throw. An unknown role also gives an invalid value. For example, role 275 becomes
    // "serial", and that property of the item is returned.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || !roleNames().contains(role)) {
            return QVariant();
        }
        return rows.at(index.row())->property(roleNames().value(role).constData());
    }

    void append(const QString& serial)
    {
        // The new row's number is taken before push_back: 0 for the first item, 1 for the second.
        beginInsertRows(QModelIndex(), rowCount(), rowCount());
        rows.push_back(std::make_shared<AdapterItem>());
        // The serial is set before endInsertRows(), so a listener that reads the row on insertion
        // finds it filled.
        rows.back()->setSerial(serial);
        endInsertRows();
    }
    // Needs at least one row, as erasing begin() of an empty vector is undefined.
    void removeFirst()
    {
        beginRemoveRows(QModelIndex(), 0, 0);
        rows.erase(rows.begin());
        endRemoveRows();
    }
    void clear()
    {
        beginResetModel();
        rows.clear();
        endResetModel();
    }
    // Announces every row as changed without altering any. Needs at least one row to form valid
    // indexes.
    void touch() { emit dataChanged(index(0, 0), index(rowCount() - 1, 0)); }

    std::vector<AdapterItem::Ptr> rows;
};

TEST(AbstractListModel, RolesAreTheItemPropertiesInMetaObjectOrderFrom257)
{
    ItemListModel model;
    const QHash<int, QByteArray> roles = model.roleNames();
    ASSERT_EQ(roles.size(), 47) << "32 record properties, then 15 of the item";
    QList<int> numbers = roles.keys();
    // A QHash returns its keys in arbitrary order, so they are sorted before the comparison.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers.toVector(), [] {
        QVector<int> numbers;
        for (int role = 257; role <= 303; ++role) {
            numbers << role;
        }
        return numbers;
    }()) << "numbered 257 to 303 without gaps";
    // The samples sit on the borders: 257 + 32 - 1 = 288 is the last record property, 289 the
    // first of the item's own, and 303 the last of all 47.
    const std::vector<std::pair<int, const char*>> samples = {{257, "adapterLinkType"},
                                                              {275, "serial"},
                                                              {288, "supportStripeSizeString"},
                                                              {289, "subDeviceCurrentName"},
                                                              {290, "subDeviceCurrentNamePostfix"},
                                                              {303, "supportOEMCommandImmediatelyExecuting"}};
    for (const auto& [role, name] : samples) {
        EXPECT_EQ(roles.value(role), QByteArray(name)) << role;
    }
    EXPECT_FALSE(roles.values().contains("objectName"));
}

TEST(AbstractListModel, ModelsOfOneItemClassShareOneTableThatCallersCannotChange)
{
    ItemListModel first;
    ItemListModel second;
    QHash<int, QByteArray> copy = first.roleNames();
    copy.insert(1, "changed");
    copy.remove(257);
    EXPECT_EQ(first.roleNames(), second.roleNames());
    EXPECT_EQ(first.roleNames().value(257), "adapterLinkType");
}

TEST(AbstractListModel, CountChangesOncePerInsertRemoveAndResetOnly)
{
    ItemListModel model;
    // Attached while the list is empty, so a wrong bracket in any later change aborts the run.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy count(&model, &Models::AbstractListModel::countChanged);

    model.append("A");
    EXPECT_EQ(count.count(), 1);
    model.append("B");
    model.touch();
    EXPECT_EQ(count.count(), 2) << "a data change is no change of count";
    model.removeFirst();
    EXPECT_EQ(count.count(), 3);
    model.clear();
    EXPECT_EQ(count.count(), 4);
    EXPECT_EQ(model.property("count").toInt(), 0);
}

TEST(AbstractListModel, RowsAndRolesByName)
{
    registerVocabularyTypes();
    ItemListModel model;
    model.append("A");
    model.append("B");
    // Capturing starts once the rows exist, so the messages counted come from the lookups below.
    bridgeclienttest::MessageCapture messages;

    EXPECT_EQ(model.roleForName("serial"), 275);
    EXPECT_EQ(model.get(1, "serial").toString(), "B");
    const QVariantMap row = model.get(0);
    EXPECT_EQ(row.size(), 47);
    EXPECT_EQ(row.value("serial").toString(), "A");
    EXPECT_TRUE(messages.warnings.isEmpty());
    EXPECT_TRUE(messages.criticals.isEmpty());

    EXPECT_TRUE(model.get(2).isEmpty());
    EXPECT_EQ(messages.criticals, QStringList{"error: row 2 not in range!"});

    // -1 passes the range test: every role, each with what data() gives for an invalid index.
    const QVariantMap before = model.get(-1);
    EXPECT_EQ(before.size(), 47);
    for (const QVariant& value : before) {
        EXPECT_FALSE(value.isValid());
    }

    // Each failed lookup by name leaves one warning, whether made directly or inside get(), hence
    // two in call order.
    EXPECT_EQ(model.roleForName(""), -1);
    EXPECT_FALSE(model.get(0, "nosuchrole").isValid());
    ASSERT_EQ(messages.warnings.size(), 2);
    EXPECT_TRUE(messages.warnings.at(0).startsWith("Missing role:"));
    EXPECT_TRUE(messages.warnings.at(1).contains("nosuchrole"));
}

} // namespace
