// The fields of every command and condition: each writable property signals once when it changes
// and never when it is given its stored value; and the setters with more to them (parity counts,
// the two-value constructors, the date and time setters, the unsignalled path).
#include "QtPrinters.h"
#include "SignalLog.h"

#include <bridgeclient/commands/AdapterConfig.h>
#include <bridgeclient/commands/AddSchedule.h>
#include <bridgeclient/commands/CancelRAIDRequest.h>
#include <bridgeclient/commands/CheckPackageVD.h>
#include <bridgeclient/commands/CheckSchedule.h>
#include <bridgeclient/commands/DeletePackageVD.h>
#include <bridgeclient/commands/FreePD.h>
#include <bridgeclient/commands/InitPackageVD.h>
#include <bridgeclient/commands/InitSchedule.h>
#include <bridgeclient/commands/MediaPatrolPD.h>
#include <bridgeclient/commands/MigratePackageVD.h>
#include <bridgeclient/commands/ModifyPackageVD.h>
#include <bridgeclient/commands/OEMCommand.h>
#include <bridgeclient/commands/PDBGAControl.h>
#include <bridgeclient/commands/PDConfig.h>
#include <bridgeclient/commands/PackageVDBGAControl.h>
#include <bridgeclient/commands/PackageVDConfig.h>
#include <bridgeclient/commands/PackageVDDSpare.h>
#include <bridgeclient/commands/RebuildPackageVD.h>
#include <bridgeclient/commands/RemoveSchedule.h>
#include <bridgeclient/commands/Rescan.h>
#include <bridgeclient/commands/RestoreRAID.h>
#include <bridgeclient/commands/SetPDFree.h>
#include <bridgeclient/commands/SparePD.h>
#include <bridgeclient/commands/Upload.h>
#include <bridgeclient/conditions/GetCreateTarget.h>
#include <bridgeclient/conditions/GetFlashFileInfo.h>
#include <bridgeclient/conditions/GetMigrateTarget.h>
#include <bridgeclient/conditions/GetModifyTarget.h>
#include <bridgeclient/conditions/GetOEMStatus.h>

#include <vocabulary/VocabularyRegistration.h>

#include <QMetaMethod>
#include <QMetaProperty>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using bridgeclienttest::SignalLog;
using namespace Commands;
using namespace Conditions;
using RAID = EnumTypes::RAIDType;

using Factory = std::function<std::unique_ptr<QObject>()>;

// Pairs a class name with a factory that builds a default-constructed T. The lambda captures
// nothing, so each call gives a new object, owned through QObject and deleted through its virtual
// destructor. The name is kept as a bare pointer, so pass a string literal.
template <typename T> std::pair<const char*, Factory> made(const char* name)
{
    return {name, [] { return std::unique_ptr<QObject>(new T); }};
}

// The classes that the property walk covers. The list is kept by hand: a request class left out of
// it is not checked there, and nothing reports the gap. Each class needs a default constructor for
// made().
std::vector<std::pair<const char*, Factory>> requestObjects()
{
    return {made<MigratePackageVD>("MigratePackageVD"),
            made<RebuildPackageVD>("RebuildPackageVD"),
            made<ModifyPackageVD>("ModifyPackageVD"),
            made<DeletePackageVD>("DeletePackageVD"),
            made<InitPackageVD>("InitPackageVD"),
            made<CheckPackageVD>("CheckPackageVD"),
            made<PackageVDBGAControl>("PackageVDBGAControl"),
            made<PackageVDConfig>("PackageVDConfig"),
            made<PackageVDDSpare>("PackageVDDSpare"),
            made<CancelRAIDRequest>("CancelRAIDRequest"),
            made<RestoreRAID>("RestoreRAID"),
            made<PDBGAControl>("PDBGAControl"),
            made<SparePD>("SparePD"),
            made<FreePD>("FreePD"),
            made<SetPDFree>("SetPDFree"),
            made<PDConfig>("PDConfig"),
            made<MediaPatrolPD>("MediaPatrolPD"),
            made<AdapterConfig>("AdapterConfig"),
            made<OEMCommand>("OEMCommand"),
            made<Rescan>("Rescan"),
            made<Upload>("Upload"),
            made<AddSchedule>("AddSchedule"),
            made<RemoveSchedule>("RemoveSchedule"),
            made<InitSchedule>("InitSchedule"),
            made<CheckSchedule>("CheckSchedule"),
            made<GetCreateTarget>("GetCreateTarget"),
            made<GetMigrateTarget>("GetMigrateTarget"),
            made<GetModifyTarget>("GetModifyTarget"),
            made<GetOEMStatus>("GetOEMStatus"),
            made<GetFlashFileInfo>("GetFlashFileInfo")};
}

// A value of the property's type that differs from the current one.
QVariant anotherValue(const QMetaProperty& property, const QVariant& current)
{
    // userType() also gives the id of registered types such as QList<int> and the enums, which the
    // branches below tell apart by that id.
    const int type = property.userType();
    if (type == QMetaType::Bool) {
        return !current.toBool();
    }
    // An offset rather than a fixed number keeps the result different from any stored value: -1
    // becomes 40, 0 becomes 41.
    if (type == QMetaType::Int) {
        return current.toInt() + 41;
    }
    if (type == QMetaType::QString) {
        return current.toString() + QStringLiteral("/x");
    }
    // This value is fixed, not derived from the current one, so it counts as a change only while
    // no default list is {7, 3}. The descending order also exposes a setter that sorts, because
    // shown() would then give "3,7" instead of "7,3".
    if (type == qMetaTypeId<QList<int>>()) {
        return QVariant::fromValue(QList<int>{7, 3});
    }
    if (property.isEnumType()) {
        QVariant code(current.toInt() + 41); // any code travels, keyed or not
        // The variant must hold the property's own enum type and not a plain int, so that it is
        // the same kind of value as the one a read returns.
        code.convert(type);
        return code;
    }
    // A type with no branch above gives an invalid variant, which the caller's isValid() assertion
    // turns into a failure carrying the property's label. A writable property of a new type
    // therefore needs a branch here first.
    return QVariant();
}

// A comparable text of a property value: lists element by element, codes as integers.
QString shown(const QMetaProperty& property, const QVariant& value)
{
    // QVariant::toString() has no text for a QList<int>, so two different lists would both come
    // out empty and compare equal. Joined by hand, {7, 3} gives "7,3".
    if (value.userType() == qMetaTypeId<QList<int>>()) {
        QStringList items;
        for (int item : value.value<QList<int>>()) {
            items.append(QString::number(item));
        }
        return items.join(QLatin1Char(','));
    }
    // Numbers keep codes without an enumerator comparable, which matters because anotherValue()
    // adds 41 to the stored code and usually lands outside the declared keys.
    if (property.isEnumType()) {
        return QString::number(value.toInt());
    }
    return value.toString();
}

class BridgeClientRequestFields : public ::testing::Test {
protected:
    // GoogleTest calls this before each test of the fixture, so the enum and list types can travel
    // in QVariants and signal arguments whichever test runs first or alone. The registration is
    // therefore repeated within one run.
    void SetUp() override { registerVocabularyTypes(); }
};

// Takes each writable property through three writes: the stored value, a different one, and the
// different one again. Only the second may signal. The properties come from the meta-object, so
// one added to a listed class is covered without touching this test.
TEST_F(BridgeClientRequestFields, EveryWritablePropertySignalsOnChangeOnly)
{
    for (const auto& entry : requestObjects()) {
        const std::unique_ptr<QObject> object = entry.second();
        const QMetaObject* meta = object->metaObject();
        // Starting at propertyOffset() leaves out inherited properties, such as objectName of
        // QObject, and keeps to those the class declares itself.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (!property.isWritable()) {
                continue;
            }
            const std::string label = std::string(entry.first) + "." + property.name();
            // The log is new for each property, but the object is shared by all properties of its
            // class. Values written in earlier rounds are still in place, so the current value is
            // read here and not assumed to be the default.
            SignalLog log(object.get());
            const QVariant current = property.read(object.get());
            // A failed assertion ends the whole test, including the classes still to come, because
            // a property that refuses a write makes the checks after it meaningless.
            ASSERT_TRUE(property.write(object.get(), current)) << label;
            EXPECT_TRUE(log.entries.isEmpty()) << label << ": " << log.entries.join(' ').toStdString();

            const QVariant changed = anotherValue(property, current);
            ASSERT_TRUE(changed.isValid()) << label;
            ASSERT_TRUE(property.write(object.get(), changed)) << label;
            // Reading back catches a setter that signals but stores something else. Both sides go
            // through shown(), so lists and enum codes compare as text.
            EXPECT_EQ(shown(property, property.read(object.get())), shown(property, changed)) << label;
            if (property.hasNotifySignal()) {
                ASSERT_FALSE(log.entries.isEmpty()) << label;
                // Only the start of the first entry is compared. An entry may carry an argument,
                // as in "IDChanged(3)", and a level change may add parityNumberChanged behind its
                // own signal; the property's own signal still has to come first.
                EXPECT_TRUE(log.entries.first().startsWith(QString::fromLatin1(property.notifySignal().name())))
                    << label << ": " << log.entries.join(' ').toStdString();
            } else {
                EXPECT_TRUE(log.entries.isEmpty()) << label << " has no change signal";
            }
            // Without this the entries of the real change would remain and fail the check for
            // silence below.
            log.entries.clear();
            property.write(object.get(), changed);
            EXPECT_TRUE(log.entries.isEmpty()) << label << " signalled an unchanged value";
        }
    }
}

TEST_F(BridgeClientRequestFields, ChangeSignalsCarryTheirValueOrNothingAsDeclared)
{
    ModifyPackageVD modify;
    SignalLog modifyLog(&modify);
    modify.setID(3);
    modify.setRaid(RAID::RAID_1);
    // A signal without arguments is logged as its bare name, so these strings also pin that the
    // two signals pass no value. QML handlers must read the property instead.
    EXPECT_EQ(modifyLog.entries, (QStringList{"idChanged", "raidChanged"}));

    PackageVDConfig config;
    SignalLog configLog(&config);
    config.setID(3);
    config.setName(QStringLiteral("A"));
    config.setVDCache(EnumTypes::VDCacheType::VDCache_Protection);
    // The capitals differ within one class: IDChanged, but nameChanged and vdCacheChanged. An enum
    // argument is logged as its code, here 1 for VDCache_Protection.
    EXPECT_EQ(configLog.entries, (QStringList{"IDChanged(3)", "nameChanged(A)", "vdCacheChanged(1)"}));

    AddSchedule schedule;
    SignalLog scheduleLog(&schedule);
    schedule.setScheduleType(EnumTypes::ScheduleType::Schedule_Weekly);
    schedule.setSettingDateSupplement(7);
    EXPECT_EQ(scheduleLog.entries, (QStringList{"scheduleTypeChanged(2)", "settingDateSupplementChanged(7)"}));
}

// A request object's own properties and signals, in declaration order, as QML and a generic
// reader of the object see them.
QString declared(const QMetaObject& meta)
{
    // The base class name comes first, so a change of base shows up too, although the members of
    // the base are not listed.
    QStringList shown{QString::fromLatin1(meta.superClass()->className())};
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        shown.append(QString::fromLatin1(meta.property(i).name()));
    }
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        // Slots and invokable methods share the method table with signals and are left out. The
        // signature is in Qt's normalized form, with argument types but no argument names.
        if (meta.method(i).methodType() == QMetaMethod::Signal) {
            shown.append(QString::fromLatin1(meta.method(i).methodSignature()));
        }
    }
    return shown.join(QLatin1Char(' '));
}

TEST_F(BridgeClientRequestFields, ConditionsDeclareTheirOwnPropertiesAndSignalsInOrder)
{
    // Each text is the whole result of declared(): base class, properties, then signals. Adding,
    // renaming or reordering a member changes it. The static meta-objects are enough, so no
    // condition is built.
    const std::pair<const QMetaObject*, const char*> cases[] = {
        {&GetCreateTarget::staticMetaObject,
         "Conditions::AbstractCondition Disks RAID parityNumber available backup unused disksChanged(QList<int>) "
         "RAIDChanged(EnumTypes::RAIDType) parityNumberChanged(int) availableChanged(qulonglong) "
         "backupChanged(qulonglong) unusedChanged(qulonglong)"},
        {&GetMigrateTarget::staticMetaObject,
         "Conditions::AbstractCondition Disks ID RAID parityNumber available backup unused disksChanged(QList<int>) "
         "idChanged(int) RAIDChanged(EnumTypes::RAIDType) parityNumberChanged(int) availableChanged(qulonglong) "
         "backupChanged(qulonglong) unusedChanged(qulonglong)"},
        {&GetModifyTarget::staticMetaObject,
         "Conditions::AbstractCondition ID RAID acceptable available backup unused diskList capacityList idChanged() "
         "RAIDChanged() availableChanged() backupChanged() unusedChanged() acceptableChanged() diskListChanged() "
         "capacityListChanged()"},
        {&GetOEMStatus::staticMetaObject, "Conditions::AbstractCondition oemType oemValue oemID oemTypeChanged() "
                                          "oemValueChanged() oemIDChanged()"},
        {&GetFlashFileInfo::staticMetaObject,
         "Conditions::AbstractCondition address deviceID ret type version deviceIDChanged(int) "
         "retChanged(EnumTypes::ErrorType) typeChanged(EnumTypes::FileType) versionChanged(QString)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(declared(*c.first), QString::fromLatin1(c.second)) << c.first->className();
    }
    // Callers that bind the setters: the migration target's takes the level by constant reference.
    static_assert(
        std::is_same_v<decltype(&GetMigrateTarget::setRAID), void (GetMigrateTarget::*)(const EnumTypes::RAIDType&)>);
    // The creation target's setter takes the level by value. A changed signature breaks the build
    // here instead of failing at run time.
    static_assert(std::is_same_v<decltype(&GetCreateTarget::setRAID), void (GetCreateTarget::*)(EnumTypes::RAIDType)>);
}

TEST_F(BridgeClientRequestFields, SignalArgumentsCarryTheNamesAQMLHandlerReads)
{
    // One signal, looked up by its normalized signature, and the name its single argument must
    // have. QML can hand signal arguments to a handler under these names, so renaming one in the
    // header can break a handler while the C++ still compiles.
    struct Case {
        const QMetaObject* meta;
        const char* signal;
        const char* argument;
    };
    const Case cases[] = {
        {&Commands::AbstractCommand::staticMetaObject, "error(EnumTypes::ErrorType)", "error"},
        {&MigratePackageVD::staticMetaObject, "disksChanged(QList<int>)", "v"},
        {&RebuildPackageVD::staticMetaObject, "disksChanged(QList<int>)", "v"},
        {&Upload::staticMetaObject, "addressChanged(QString)", "v"},
    };
    for (const Case& c : cases) {
        const int index = c.meta->indexOfSignal(c.signal);
        // indexOfSignal() gives -1 for an unknown signature, and method(-1) would be no usable
        // method, so the lookup has to succeed before the names are compared.
        ASSERT_GE(index, 0) << c.meta->className() << "::" << c.signal;
        EXPECT_EQ(c.meta->method(index).parameterNames(), QList<QByteArray>{c.argument})
            << c.meta->className() << "::" << c.signal;
    }
}

TEST_F(BridgeClientRequestFields, LevelChangesSignalTheParityCountEvenWhenItStays)
{
    MigratePackageVD migrate;
    GetCreateTarget create;
    GetMigrateTarget migrateTarget;
    SignalLog migrateLog(&migrate);
    SignalLog createLog(&create);
    SignalLog targetLog(&migrateTarget);
    // Level 50 comes twice to show that an unchanged level is silent, and level 7 has no known
    // parity count.
    for (RAID level : {RAID::RAID_6, RAID::RAID_50, RAID::RAID_50, static_cast<RAID>(7)}) {
        migrate.setRaid(level);
        create.setRAID(level);
        migrateTarget.setRAID(level);
    }
    // Going from level 6 to 50 (code 80) leaves the count at 2, yet it is signalled again. The
    // repeated 50 adds nothing, and 7 reports -1. Four calls therefore give three pairs, with the
    // level before the count.
    const QStringList expected{"raidChanged(6)",         "parityNumberChanged(2)", "raidChanged(80)",
                               "parityNumberChanged(2)", "raidChanged(7)",         "parityNumberChanged(-1)"};
    EXPECT_EQ(migrateLog.entries, expected);
    QStringList conditionExpected = expected;
    // The conditions spell the level signal with capitals. The pattern does not occur in
    // "parityNumberChanged", so those entries stay as they are.
    conditionExpected.replaceInStrings(QStringLiteral("raidChanged"), QStringLiteral("RAIDChanged"));
    EXPECT_EQ(createLog.entries, conditionExpected);
    EXPECT_EQ(targetLog.entries, conditionExpected);
    EXPECT_EQ(migrate.parityNumber(), -1);
}

TEST_F(BridgeClientRequestFields, ParityCountsOfTheTargets)
{
    // Pairs of level code and expected parity count. Codes 2 and -1 give -1, which means no usable
    // count, while 0 is a real count for levels without parity. The three classes must agree on
    // every row.
    const std::pair<int, int> cases[] = {{0, 0},  {1, 0},  {5, 1},   {6, 2},  {16, 0},
                                         {80, 2}, {96, 4}, {255, 0}, {2, -1}, {-1, -1}};
    for (const auto& c : cases) {
        // The objects are new in each round, so a count left over from the previous level cannot
        // make a row pass.
        GetCreateTarget create;
        create.setRAID(static_cast<RAID>(c.first));
        GetMigrateTarget migrate;
        migrate.setRAID(static_cast<RAID>(c.first));
        MigratePackageVD command;
        command.setRaid(static_cast<RAID>(c.first));
        EXPECT_EQ(create.parityNumber(), c.second) << c.first;
        EXPECT_EQ(migrate.parityNumber(), c.second) << c.first;
        EXPECT_EQ(command.parityNumber(), c.second) << c.first;
    }
}

TEST_F(BridgeClientRequestFields, TwoValueConstructorsApplyBothValues)
{
    // The control comes first and the ID second. The objects are const, which also requires the
    // getters to be const.
    const PackageVDBGAControl array(EnumTypes::BGAControlType::BGAControl_Resume, 4);
    EXPECT_EQ(array.bgaControl(), EnumTypes::BGAControlType::BGAControl_Resume);
    EXPECT_EQ(array.packageVDID(), 4);
    EXPECT_EQ(array.answer(), EnumTypes::ErrorType::Error_Undefined);
    const PDBGAControl disk(EnumTypes::BGAControlType::BGAControl_Restart, 0);
    EXPECT_EQ(disk.bgaControl(), EnumTypes::BGAControlType::BGAControl_Restart);
    // Disk 0 is a real disk, so the constructor must not treat 0 as unset.
    EXPECT_EQ(disk.pdID(), 0);
}

TEST_F(BridgeClientRequestFields, ScheduleDateAndTimeSettersWriteTheirForms)
{
    EXPECT_EQ(AddSchedule::timeFormat(), QStringLiteral("hhmm"));
    EXPECT_EQ(AddSchedule::dateFormat(), QStringLiteral("yyyyMMdd"));
    AddSchedule schedule;
    SignalLog log(&schedule);
    schedule.setSettingTime(QTime(7, 5));
    // Both times give "0705", so the second call changes nothing and must not signal.
    schedule.setSettingTime(QTime(7, 5, 30)); // seconds are not part of the form
    schedule.setSettingDate(QDate(2025, 3, 1));
    schedule.setSettingDate(QDate(2025, 3, 1));
    EXPECT_EQ(schedule.settingTime(), QStringLiteral("0705"));
    EXPECT_EQ(schedule.settingDate(), QStringLiteral("20250301"));
    // Four calls leave two entries, one for each first write. The arguments are the stored texts,
    // padded with zeros, and not QTime or QDate values.
    EXPECT_EQ(log.entries, (QStringList{"settingTimeChanged(0705)", "settingDateChanged(20250301)"}));
}

TEST_F(BridgeClientRequestFields, FixedAndPlaceholderFields)
{
    Upload upload;
    EXPECT_EQ(upload.fileType(), EnumTypes::FileType::File_Firmware);
    EXPECT_TRUE(upload.address().isEmpty());

    GetFlashFileInfo info;
    SignalLog log(&info);
    // The placeholder stands until a path is set, and a request rendered before that carries it as
    // its address.
    EXPECT_EQ(info.address(), QStringLiteral("xxxxxx"));
    info.setAddress(QStringLiteral("/tmp/a.bin"));
    info.setAddress(QStringLiteral("/tmp/b.bin"));
    EXPECT_EQ(info.address(), QStringLiteral("/tmp/b.bin"));
    EXPECT_TRUE(log.entries.isEmpty()) << "the path has no change signal";
    // The answer() of a command starts as Error_Undefined, but ret() starts at the success code.
    // Code that waits for a result cannot tell from ret() alone that one has arrived.
    EXPECT_EQ(info.ret(), EnumTypes::ErrorType::Error_NoError) << "0 before the first answer";
    EXPECT_EQ(info.type(), EnumTypes::FileType::File_Undefined);
    EXPECT_EQ(info.deviceID(), -1);

    AdapterConfig settings;
    // -1 marks a speed that was not set; 0 is a value of its own.
    EXPECT_EQ(settings.syncSpeed(), -1);
    EXPECT_FALSE(settings.alarmOn());
    EXPECT_EQ(settings.answer(), EnumTypes::ErrorType::Error_Undefined);
}

} // namespace
