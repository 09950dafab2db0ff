// The command and condition objects the bridge builds at load: their element names and key
// fields, their first state, and how a key text becomes the key value.

#include "core/BridgeRegistration.h"
#include "commands/DeletePackageVD.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The key value a condition keeps, read as the conditions themselves read it.
struct ConditionKey : ConditionInterface {
    // The member is named through the derived struct, which satisfies the access check for a
    // protected member; the resulting pointer to member then applies to any ConditionInterface. No
    // ConditionKey object is ever made.
    static uint16_t of(const ConditionInterface& condition) { return condition.*(&ConditionKey::m_keyValue); }
};

// What is compared per element name; command is false for a condition.
struct Registered {
    std::string key;
    bool command;
};

TEST(CommandRegistry, ElementNamesAndKeys)
{
    const std::map<std::string, Registered> expected = {
        {"AdapterConfig", {"", true}},
        {"OEMCommand", {"", true}},
        {"Rescan", {"", true}},
        {"PDConfig", {"ID", true}},
        {"PDBGAControl", {"PDID", true}},
        {"MediaPatrolPD", {"ID", true}},
        {"FreePD", {"", true}},
        {"SetPDFree", {"", true}},
        {"SparePD", {"", true}},
        {"CreatePackageVD", {"ID", true}},
        {"DeletePackageVD", {"ID", true}},
        {"MigratePackageVD", {"ID", true}},
        {"RebuildPackageVD", {"ID", true}},
        {"InitPackageVD", {"ID", true}},
        {"CheckPackageVD", {"ID", true}},
        {"PackageVDConfig", {"ID", true}},
        {"PackageVDBGAControl", {"PackageVDID", true}},
        {"PackageVDDSpare", {"", true}},
        {"Upload", {"", true}},
        {"GetCreateTarget", {"", false}},
        {"GetMigrateTarget", {"ID", false}},
        {"GetOEMStatus", {"", false}},
        {"GetFlashFileInfo", {"", false}},
    };
    // Commands and conditions share this map, so a name used by one of each also counts as
    // registered twice.
    std::map<std::string, Registered> found;
    // Each factory is called for a fresh object, so the zero checks see the first state and not
    // what an earlier request left in the dispatcher.
    for (auto make : BridgeRegistration::factories().commands) {
        const auto command = make();
        EXPECT_EQ(command->getRet(), 0) << command->getName();
        EXPECT_EQ(command->getKeyValue(), 0) << command->getName();
        // emplace keeps the first entry and returns false for a name already present.
        EXPECT_TRUE(found.emplace(command->getName(), Registered{command->getKey(), true}).second)
            << command->getName() << " registered twice";
    }
    for (auto make : BridgeRegistration::factories().conditions) {
        const auto condition = make();
        EXPECT_EQ(ConditionKey::of(*condition), 0) << condition->getName();
        EXPECT_TRUE(found.emplace(condition->getName(), Registered{condition->getKey(), false}).second)
            << condition->getName() << " registered twice";
    }
    // Goes through the expected names, so a newly registered command has its key checked here once
    // it has a row in the table.
    for (const auto& [name, entry] : expected) {
        SCOPED_TRACE(name);
        const auto at = found.find(name);
        // ASSERT, because the lines below dereference the iterator.
        ASSERT_NE(at, found.end());
        EXPECT_EQ(at->second.key, entry.key);
        EXPECT_EQ(at->second.command, entry.command);
    }
}

TEST(CommandRegistry, KeyTexts)
{
    // Leading blanks and a sign are accepted, reading stops at the first other character, and the
    // number is cut to 16 bits: 70000 - 65536 = 4464, -1 becomes 65535 and 65536 becomes 0.
    const std::map<std::string, uint16_t> keys = {{"7", 7},   {"70000", 4464},  {"-1", 65535},
                                                  {"abc", 0}, {"", 0},          {"  12x", 12},
                                                  {"+5", 5},  {"65535", 65535}, {"65536", 0}};
    DeletePackageVD command;
    for (const auto& [text, value] : keys) {
        // Starts every text from 9, a value no row expects, so "abc" must really set the key to 0
        // and not just leave the previous one.
        command.setKey("9");
        command.setKey(text);
        EXPECT_EQ(command.getKeyValue(), value) << '"' << text << '"';
    }
}

} // namespace
