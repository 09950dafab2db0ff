// The eight exported functions over the dispatcher: the controller library started at load,
// refusals (null, unregistered, not XML), the shared answer text, command and condition
// driving with their key field, the upload gate, and no exception crossing the boundary.
#include "qlbridge/QlBridge.h"

#include "BridgeSeams.h"
#include "core/BridgeRegistration.h"
#include "core/Management.h"
#include "ql_api/QlApi.h"
#include "ql_api/QlStatus.h"
#include "xml/ArrayField.h"
#include "xml/SingleField.h"
#include "xml/StructMiddle.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Taken by a static initialiser of this program, which runs after the libraries' own and
// before main: the controller library answers for adapter 0 as a started library with no
// adapter (13), not as one never started (187).
const uint8_t kAdapterInfoStatusBeforeMain = [] {
    uint8_t count = 0;
    _Adapter_Info record{};
    // Keeps the status only; the count and record are needed just to make the call.
    return QL_Adapter_GetInfo(0, &count, &record);
}();

// Every call the fakes see, in order.
std::vector<std::string> calls;

// Gives each field as " name=value", with a space in front, which is why the expected texts below
// have one after the colon or bracket. A list shows only its length, for example "list(2)".
std::string fieldsOf(const StructMiddle& record)
{
    std::string text;
    for (const auto& [name, field] : record.getFields()) {
        text += " " + name + "=";
        if (const auto* single = dynamic_cast<const SingleField*>(field.get()))
            text += single->getValue();
        else if (const auto* list = dynamic_cast<const ArrayField*>(field.get()))
            text += "list(" + std::to_string(list->getValues().size()) + ")";
    }
    return text;
}

// A provider that logs each call before answering, so a test can tell a refused call from a failed
// one. The ids "throw" and "missing" choose the two ways of failing.
class FakeInfo : public Info {
public:
    FakeInfo(const char* name, bool answersDuringUpload) : Info(name), m_noCheck(answersDuringUpload) {}
    bool getSingle(unsigned int adapter, const std::string& id, std::string& out) override
    {
        calls.push_back(getName() + ".getSingle(" + std::to_string(adapter) + "," + id + ")");
        if (id == "throw")
            throw std::runtime_error("provider failure");
        // The text is written before the result is known, so "missing" returns false with an
        // answer already in place.
        out = "<" + getName() + "><ID>" + id + "</ID></" + getName() + ">";
        return id != "missing";
    }
    void getArray(unsigned int adapter, std::string& out) override
    {
        calls.push_back(getName() + ".getArray(" + std::to_string(adapter) + ")");
        out = "<" + getName() + "s />";
    }
    // True lets single requests through during a firmware upload. The list request is refused even
    // then, as the upload test shows.
    bool noCheck() const override { return m_noCheck; }

private:
    bool m_noCheck;
};

// A command steered by its own request: `Ret` sets the answer code and `Throw` makes `run` fail.
class FakeCommand : public CommandInterface {
public:
    FakeCommand(const char* name, const char* key) : CommandInterface(name, key) {}
    void prepare(unsigned char adapter) override
    {
        m_adapter = adapter;
        // The key is logged here, in the first step, which proves that the dispatcher sets it
        // before calling `prepare`.
        calls.push_back(getName() + ".prepare(" + std::to_string(adapter) + ") key " + std::to_string(getKeyValue()));
    }
    void replacePara(const StructMiddle& request) override
    {
        calls.push_back(getName() + ".replacePara(" + request.getName() + ":" + fieldsOf(request) + ")");
        const SingleField* ret = request.findSingle("Ret");
        // Without `Ret` the code goes back to 0. The object lives for the whole process, so
        // otherwise the code of an earlier request would be answered again.
        m_ret = ret ? static_cast<uint8_t>(std::stoi(ret->getValue())) : 0;
        // Only the presence of the field counts, not its value.
        m_throw = request.findSingle("Throw") != nullptr;
    }
    void run() override
    {
        calls.push_back(getName() + ".run");
        if (m_throw)
            throw std::runtime_error("command failure");
    }

private:
    bool m_throw = false;
};

// The counterpart for conditions: it passes through the same three steps, but hands back a text
// through `setRet` instead of a code.
class FakeCondition : public ConditionInterface {
public:
    FakeCondition() : ConditionInterface("FakeCond", "ID") {}
    void prepare(unsigned char adapter) override
    {
        calls.push_back("FakeCond.prepare(" + std::to_string(adapter) + ")");
    }
    void replacePara(const StructMiddle& request) override
    {
        calls.push_back("FakeCond.replacePara(" + fieldsOf(request) + ")");
        m_throw = request.findSingle("Throw") != nullptr;
    }
    void run() override
    {
        calls.push_back("FakeCond.run");
        if (m_throw)
            throw std::runtime_error("condition failure");
    }
    void setRet(std::string& answer) override
    {
        // The key is put into the answer, so a test can read from outside what the dispatcher made
        // of the ID field.
        answer = "<FakeCond><Key>" + std::to_string(m_keyValue) + "</Key></FakeCond>";
    }

private:
    bool m_throw = false;
};

// The fakes join the registries once per process, as registered entries do at load.
void registerFakes()
{
    // A static local runs its initialiser once, while `SetUp` calls this function before each
    // test. The registries live as long as the process, so the same objects serve all tests.
    static const bool registered = [] {
        ManagementTestAccess::addInfo(std::make_unique<FakeInfo>("FakeInfo", false));
        ManagementTestAccess::addInfo(std::make_unique<FakeInfo>("FakeProgress", true));
        ManagementTestAccess::addCommand(std::make_unique<FakeCommand>("FakeCmd", "ID"));
        // The empty key means that no field of the request is taken as the id.
        ManagementTestAccess::addCommand(std::make_unique<FakeCommand>("Keyless", ""));
        ManagementTestAccess::addCondition(std::make_unique<FakeCondition>());
        return true;
    }();
    (void)registered;
}

// Registered the way the library's own commands are. This program's initialisers run after
// the library built `management`, so the entry only reaches the registration list here.
class RegisteredCommand : public CommandInterface {
public:
    RegisteredCommand() : CommandInterface("Registered", "ID") {}
    void prepare(unsigned char) override {}
    void replacePara(const StructMiddle&) override {}
    void run() override {}
};
QLBRIDGE_REGISTER_COMMAND(RegisteredCommand);

// The dispatcher is shared by the whole process, so the upload percentage, selected adapter and
// call log are reset before each test. The keys held by the fakes are not: a test that expects a
// kept key has to set it first.
class BridgeExports : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerFakes();
        FWOperationTestAccess::setPercentage(0);
        selectAdapter("0");
        // Cleared last, so nothing from the setup shows up in a test's list of calls.
        calls.clear();
    }
    // Opens the upload gate again even when a test stopped halfway with it closed, so later tests
    // are not refused.
    void TearDown() override { FWOperationTestAccess::setPercentage(0); }
};

// A marker for "no answer given". Comparing `out` with it compares addresses, so a call that
// stores any pointer of its own is noticed. The casts to `char*` hold as long as nobody writes
// through the pointer.
const char kUntouched[] = "untouched";

TEST_F(BridgeExports, ControllerLibraryIsStartedWhenTheLibraryLoads)
{
    // Started but without hardware is the state expected here, which the count of 0 adapters
    // confirms.
    EXPECT_EQ(kAdapterInfoStatusBeforeMain, ql::status::kInvalidAdapter);
    EXPECT_EQ(QL_Adapter_GetCount(), 0);
    EXPECT_STREQ(getBridgeVersion(), "1.0.0.38");
    EXPECT_EQ(g_db_path, "");
}

TEST_F(BridgeExports, NullArgumentsAreRefusedWithoutEffect)
{
    char* out = const_cast<char*>(kUntouched);
    EXPECT_EQ(sendCommand(nullptr), 6);
    EXPECT_FALSE(getSingleInfo(nullptr, "1", &out));
    EXPECT_FALSE(getSingleInfo("FakeInfo", nullptr, &out));
    EXPECT_FALSE(getSingleInfo("FakeInfo", "1", nullptr));
    getArrayInfo(nullptr, &out);
    getArrayInfo("FakeInfo", nullptr);
    getRange(nullptr, &out);
    getRange("RAID", nullptr);
    getCondition(nullptr, &out);
    getCondition("<FakeCond/>", nullptr);
    getEvent(nullptr);
    // One check covers all the calls above, since they share `out` and none may touch it.
    EXPECT_EQ(out, kUntouched);
    EXPECT_TRUE(calls.empty());

    // A value other than the default 0, so that a null resetting the selection would be seen.
    selectAdapter("3");
    selectAdapter(nullptr); // guarded: the selection stays
    EXPECT_EQ(ManagementTestAccess::selectedAdapter(), 3);
}

TEST_F(BridgeExports, UnregisteredAndNonXmlRequestsAreInvalid)
{
    // The first seven hold no usable element: blank text, plain text, a broken or closing tag, a
    // comment and a bare declaration. The last three are well formed but name no command.
    const char* requests[] = {
        "",           "   ",        "not xml",    "<", "</FakeCmd>", "<!-- c -->", "<?xml version='1.0'?>",
        "<Unknown/>", "<fakecmd/>", "<FakeCond/>"};
    for (const char* request : requests) {
        SCOPED_TRACE(request);
        // "<FakeCond/>" is refused here too, although a condition of that name is registered:
        // commands and conditions are looked up separately.
        EXPECT_EQ(sendCommand(request), 6);
        char* out = const_cast<char*>(kUntouched);
        // Left out because `getCondition` would find this one and answer it.
        if (std::string(request) != "<FakeCond/>") {
            getCondition(request, &out);
            EXPECT_EQ(out, kUntouched);
        }
    }
    EXPECT_TRUE(calls.empty());

    char* out = const_cast<char*>(kUntouched);
    EXPECT_FALSE(getSingleInfo("Nope", "1", &out));
    // Names are matched with their case, as with "<fakecmd/>" above.
    EXPECT_FALSE(getSingleInfo("fakeinfo", "1", &out));
    getArrayInfo("Nope", &out);
    EXPECT_EQ(out, kUntouched);
    EXPECT_TRUE(calls.empty());
}

TEST_F(BridgeExports, ARequestWithThousandsOfAttributesIsRefusedUnread)
{
    // The parser's attribute look-up grows with the square of their number: 30,000 of them held
    // the caller for seconds.
    std::string attributes;
    // The numbering keeps the names distinct. XML forbids repeating an attribute, and such a
    // request would be refused for that reason instead.
    for (int i = 0; i < 30000; ++i)
        attributes += " a" + std::to_string(i) + "='1'";
    // Apart from its attributes this request is valid, so the answer 6 can only come from their
    // number.
    EXPECT_EQ(sendCommand(("<FakeCmd" + attributes + "><ID>1</ID></FakeCmd>").c_str()), 6);
    char* out = const_cast<char*>(kUntouched);
    getCondition(("<FakeCond" + attributes + "><ID>1</ID></FakeCond>").c_str(), &out);
    EXPECT_EQ(out, kUntouched);
    EXPECT_TRUE(calls.empty());
}

TEST_F(BridgeExports, SelectedAdapterReachesEveryProvider)
{
    struct Case {
        const char* text;
        unsigned adapter;
    };
    // The text is read as a leading number and cut to 8 bits: 258 - 256 gives 2 and -1 gives 255.
    // Leading blanks and trailing letters are ignored, and text without a number gives 0.
    for (const Case& row : {Case{"2", 2}, Case{"258", 2}, Case{"abc", 0}, Case{" 7x", 7}, Case{"-1", 255}}) {
        SCOPED_TRACE(row.text);
        selectAdapter(row.text);
        calls.clear();
        char* out = nullptr;
        EXPECT_TRUE(getSingleInfo("FakeInfo", "5", &out));
        getArrayInfo("FakeInfo", &out);
        EXPECT_EQ(calls, (std::vector<std::string>{"FakeInfo.getSingle(" + std::to_string(row.adapter) + ",5)",
                                                   "FakeInfo.getArray(" + std::to_string(row.adapter) + ")"}));
    }
}

TEST_F(BridgeExports, AnswersShareOneText)
{
    char* first = nullptr;
    ASSERT_TRUE(getSingleInfo("FakeInfo", "1", &first));
    EXPECT_STREQ(first, "<FakeInfo><ID>1</ID></FakeInfo>");
    char* second = nullptr;
    ASSERT_TRUE(getSingleInfo("FakeInfo", "2", &second));
    // Both calls hand out the same buffer. A caller who needs an answer after the next call has to
    // copy it.
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "<FakeInfo><ID>2</ID></FakeInfo>"); // the first pointer shows the second answer

    // A provider that fails still hands out what it wrote.
    char* failed = nullptr;
    // The return value alone tells failure here; the pointer is set either way.
    EXPECT_FALSE(getSingleInfo("FakeInfo", "missing", &failed));
    EXPECT_STREQ(failed, "<FakeInfo><ID>missing</ID></FakeInfo>");

    char* list = nullptr;
    getArrayInfo("FakeInfo", &list);
    EXPECT_STREQ(list, "<FakeInfos />");

    // A command leaves the answer alone.
    EXPECT_EQ(sendCommand("<Keyless/>"), 0);
    EXPECT_STREQ(list, "<FakeInfos />");
}

TEST_F(BridgeExports, CommandRunsItsStepsWithTheKeyField)
{
    selectAdapter("4");
    // Blanks around the name are dropped and those inside reduced to one, so "  a  b " arrives as
    // "a b". The code 57 set through `Ret` is what the caller gets.
    EXPECT_EQ(sendCommand("<FakeCmd><ID>3</ID><Name>  a  b </Name><Ret>57</Ret></FakeCmd>"), 57);
    EXPECT_EQ(calls, (std::vector<std::string>{"FakeCmd.prepare(4) key 3",
                                               "FakeCmd.replacePara(FakeCmd: ID=3 Name=a b Ret=57)", "FakeCmd.run"}));

    struct KeyCase {
        const char* request;
        const char* keyAfter;
    };
    // The rows run in order on one command object and depend on each other. The first expects the
    // 3 left by the request above, and the list row expects the 12 from the row before it.
    const KeyCase keys[] = {
        {"<FakeCmd><Name>x</Name></FakeCmd>", "3"},    // absent: the last key stays
        {"<FakeCmd><ID>70000</ID></FakeCmd>", "4464"}, // low 16 bits
        {"<FakeCmd><ID>-1</ID></FakeCmd>", "65535"},
        {"<FakeCmd><ID>abc</ID></FakeCmd>", "0"},
        {"<FakeCmd><ID>12</ID></FakeCmd>", "12"},
        {"<FakeCmd><ID><I>9</I></ID></FakeCmd>", "12"},                                 // a list never carries the id
        {"<FakeCmd><ID>21</ID></FakeCmd><FakeCmd><ID>22</ID></FakeCmd><Other/>", "21"}, // the first element
    };
    for (const KeyCase& row : keys) {
        SCOPED_TRACE(row.request);
        calls.clear();
        EXPECT_EQ(sendCommand(row.request), 0);
        // Stops before `front` is called on an empty vector, which would be undefined.
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), std::string("FakeCmd.prepare(4) key ") + row.keyAfter);
    }

    // A command without a key field takes no key from an "ID" field.
    calls.clear();
    EXPECT_EQ(sendCommand("<Keyless><ID>8</ID></Keyless>"), 0);
    // The key stays 0 although the request has an ID field, since this command was registered
    // without a key name.
    EXPECT_EQ(calls.front(), "Keyless.prepare(4) key 0");
}

TEST_F(BridgeExports, ConditionAnswersInTheSharedText)
{
    char* out = const_cast<char*>(kUntouched);
    getCondition("<FakeCond><ID>70004</ID></FakeCond>", &out);
    // The key is cut to 16 bits, 70004 - 65536 = 4468, while the field itself reaches
    // `replacePara` with its full text.
    EXPECT_STREQ(out, "<FakeCond><Key>4468</Key></FakeCond>");
    EXPECT_EQ(calls,
              (std::vector<std::string>{"FakeCond.prepare(0)", "FakeCond.replacePara( ID=70004)", "FakeCond.run"}));
    char* single = nullptr;
    getSingleInfo("FakeInfo", "1", &single);
    // Conditions and providers write to the same buffer, so after this call `out` shows the
    // provider's answer.
    EXPECT_EQ(out, single);
}

TEST_F(BridgeExports, UploadGateRefusesControllerRequests)
{
    // Any value tried above 0 closes the gate, 100 included: a finished percentage does not open
    // it again.
    for (const uint16_t percentage : {1, 55, 100}) {
        SCOPED_TRACE(percentage);
        FWOperationTestAccess::setPercentage(percentage);
        calls.clear();

        EXPECT_EQ(sendCommand("<FakeCmd><ID>1</ID></FakeCmd>"), 181);
        // The gate comes before parsing and look-up, so requests that would otherwise give 6 give
        // 181 here. Only the null check comes earlier.
        EXPECT_EQ(sendCommand("<Unknown/>"), 181);
        EXPECT_EQ(sendCommand("not xml"), 181);
        EXPECT_EQ(sendCommand(nullptr), 6);

        char* out = const_cast<char*>(kUntouched);
        EXPECT_FALSE(getSingleInfo("FakeInfo", "1", &out));
        getArrayInfo("FakeInfo", &out);
        // The progress provider answers single requests during an upload, but its list is refused
        // like the others.
        getArrayInfo("FakeProgress", &out);
        getCondition("<FakeCond><ID>1</ID></FakeCond>", &out);
        getEvent(&out);
        EXPECT_EQ(out, kUntouched);
        // Refused calls must not reach a fake at all, not merely have their answers dropped.
        EXPECT_TRUE(calls.empty());

        // Progress is still answered; tables, version and selection are never gated.
        EXPECT_TRUE(getSingleInfo("FakeProgress", "p", &out));
        EXPECT_STREQ(out, "<FakeProgress><ID>p</ID></FakeProgress>");
        char* range = nullptr;
        getRange("RAID", &range);
        ASSERT_NE(range, nullptr);
        // Finding the text at position 0 means that the answer starts with it; the rest of the
        // table is not compared.
        EXPECT_EQ(std::string(range).rfind("<RAID>", 0), 0u);
        getRange("raid", &range);
        // An unknown table name, here in the wrong case, still gives a text, unlike an unknown
        // provider, which leaves the pointer alone.
        EXPECT_STREQ(range, "<NotFound/>");
        EXPECT_STREQ(getBridgeVersion(), "1.0.0.38");
        selectAdapter("6");
        EXPECT_EQ(ManagementTestAccess::selectedAdapter(), 6);
    }

    FWOperationTestAccess::setPercentage(0);
    calls.clear();
    EXPECT_EQ(sendCommand("<FakeCmd><Ret>0</Ret></FakeCmd>"), 0);
    // The three steps `prepare`, `replacePara` and `run` all took place, so setting the percentage
    // to 0 is enough to resume service.
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(BridgeExports, EventPollIsRefusedDuringAnUploadAndForHighIndexes)
{
    char* out = const_cast<char*>(kUntouched);
    selectAdapter("9");
    getEvent(&out);
    EXPECT_EQ(out, kUntouched);
    // Back to a low index, so that the poll below is made with the upload as the condition under
    // test.
    selectAdapter("0");
    FWOperationTestAccess::setPercentage(10);
    getEvent(&out);
    EXPECT_EQ(out, kUntouched);
}

TEST_F(BridgeExports, NoExceptionCrossesTheBoundary)
{
    // An exception in `run` becomes the answer 1. In the calls below it becomes an untouched
    // pointer and a false result.
    EXPECT_EQ(sendCommand("<FakeCmd><Throw>1</Throw></FakeCmd>"), 1);
    char* out = const_cast<char*>(kUntouched);
    getCondition("<FakeCond><Throw>1</Throw></FakeCond>", &out);
    EXPECT_EQ(out, kUntouched);
    EXPECT_FALSE(getSingleInfo("FakeInfo", "throw", &out));

    // The dispatcher goes on serving.
    EXPECT_EQ(sendCommand("<FakeCmd><Ret>7</Ret></FakeCmd>"), 7);
}

TEST(BridgeRegistration, MacroAddsAFactoryOfTheClass)
{
    const auto& commands = BridgeRegistration::factories().commands;
    ASSERT_FALSE(commands.empty());
    // The last factory is this program's, since its initialisers run after the library's own. It
    // is called directly, without going through the dispatcher.
    const std::unique_ptr<CommandInterface> made = commands.back()();
    EXPECT_EQ(made->getName(), "Registered");
    EXPECT_EQ(made->getKey(), "ID");
}

TEST_F(BridgeExports, RegistriesKeepTheFirstEntryOfAName)
{
    // Same name but no key field, so the two objects can be told apart by the key they report.
    EXPECT_FALSE(ManagementTestAccess::addCommand(std::make_unique<FakeCommand>("FakeCmd", "")));
    // A null entry is refused with false as well, rather than stored.
    EXPECT_FALSE(ManagementTestAccess::addInfo(nullptr));
    calls.clear();
    EXPECT_EQ(sendCommand("<FakeCmd><ID>5</ID></FakeCmd>"), 0);
    EXPECT_EQ(calls.front(), "FakeCmd.prepare(0) key 5"); // the keyed original still answers
}

} // namespace
