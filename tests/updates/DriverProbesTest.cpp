// The driver probes: the readers of the system tools' text on canned answers, the Darwin release
// and processor family, and the probes over the simulated machine's tools.

#include "DriverMachine.h"

#include "updates/DriverProbes.h"
#include "updates/KernelVersion.h"
#include "updates/QuilletDriverLoader.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

using namespace Kelvor;
using platform::sim::DriverRegistryEntry;
using platform::sim::DriverState;
using platform::sim::ToolState;

// Checks the driver probes in two layers: first the readers alone, on canned text, then the probes
// that run the simulated machine's tools and pass their output to such readers. Versions are
// compared as text through this helper, and a version that could not be read becomes "", which the
// tables use for "none". The machine tests set the release through DriverMachine::setOs, because
// the release is cached after its first read and would otherwise stay that of an earlier case. The
// last tests also check which tools were called and with which arguments.
std::string text(const QVersionNumber& version)
{
    return version.toString().toStdString();
}

// Each line is judged by itself: the version is taken only from a line whose state says enabled,
// in any letter case. An enabled line without parentheses gives no version.
TEST(DriverProbeReaders, ExtensionListGivesTheEnabledLinesVersion)
{
    // The slash in the parentheses counts as a dot, so "(1.11/20)" is read as 1.11.20.
    const QString enabled = "*\t*\t4K9A2QW8ZN\tcom.kelvor.dext.qlumi (1.11/20)\tQuilletDriver\t[activated enabled]\n";
    struct Case {
        const char* name;
        QString listing;
        std::string version;
    };
    const Case cases[] = {
        {"enabled", enabled, "1.11.20"},
        {"waiting for the user",
         "\t*\t4K9A2QW8ZN\tcom.kelvor.dext.qlumi (1.11/20)\tQuilletDriver\t[activated waiting for user]\n", ""},
        // An ended older entry listed first must not give its version.
        {"ended older entry first",
         "\t\t4K9A2QW8ZN\tcom.kelvor.dext.qlumi (1.11/19)\tQuilletDriver\t[terminated waiting to uninstall on "
         "reboot]\n" +
             enabled,
         "1.11.20"},
        {"the state word in another letter case", "*\t*\tT\tcom.kelvor.dext.qlumi (1.12/3)\tQ\t[activated ENABLED]\n",
         "1.12.3"},
        {"enabled without a version", "*\t*\tT\tcom.kelvor.dext.qlumi\tQ\t[activated enabled]\n", ""},
        {"nothing listed", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text(DriverProbes::enabledVersionInListing(c.listing)), c.version);
    }
}

// The text runs from the line's first "(" to its last ")", and only its leading numbers count. "x
// (1.3) y (z)" therefore yields "1.3) y (z", which is read as 1.3.
TEST(DriverProbeReaders, VersionIsTheFirstParenthesisedTextOfALine)
{
    struct Case {
        QString text;
        std::string version;
    };
    const Case cases[] = {
        {"  201    0 0xffffff7f83c1a000 0x2f000    0x2f000    com.kelvor.driver.qlumi (1.3.22) 5F2E <36 7 6>\n",
         "1.3.22"},
        {"x (1.3.23abc)\n", "1.3.23"},          // the leading numbers only
        {"x (beta)\n", ""},                     // no leading number
        {"no parentheses\n(1.2/7)\n", "1.2.7"}, // the first line that has them
        {"x (1.3) y (z)\n", "1.3"},             // up to the line's last ")"
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(DriverProbes::versionInParentheses(c.text)), c.version) << c.text.toStdString();
}

// Only the quoted value after the "=" is kept, one name per line and in the order of the listing;
// the tree marks before the key do not matter.
TEST(DriverProbeReaders, RegistryLinesGiveBsdNames)
{
    EXPECT_EQ(DriverProbes::bsdNamesInListing("  |   |     \"BSD Name\" = \"disk4\"\n  |   |   | \"BSD Name\" = "
                                              "\"disk4s1\"\n"),
              (QStringList{"disk4", "disk4s1"}));
    // The size of the list is therefore not the number of disks: it is 1 for an empty listing as
    // well as for a single disk.
    EXPECT_EQ(DriverProbes::bsdNamesInListing(""), QStringList{""}) << "no disks: one empty name";
}

// The string must follow its key directly. In the second row the first key is followed by an
// integer, so the reader goes on to the next key and finds 1.3.22.
TEST(DriverProbeReaders, InfoPlistVersionIsTheStringAfterTheKey)
{
    struct Case {
        const char* name;
        QByteArray plist;
        std::string version;
    };
    // The binary row's literal is split after \x0f because the "C" that follows would be read as
    // one more hex digit. Its length is given because the bytes contain a zero, where a plain C
    // string would end.
    const Case cases[] = {
        {"key, then its string", "<dict>\n\t<key>CFBundleVersion</key>\n\t<string>1.3.23</string>\n</dict>\n",
         "1.3.23"},
        {"a key without its string is passed over",
         "<key>CFBundleVersion</key>\n<integer>4</integer>\n<key>CFBundleVersion</key>\n<string>1.3.22</string>\n",
         "1.3.22"},
        {"the key is compared in its letter case", "<key>cfbundleversion</key>\n<string>1.3.22</string>\n", ""},
        {"no key", "<key>CFBundleIdentifier</key>\n<string>com.kelvor.driver.qlumi</string>\n", ""},
        {"binary property list",
         QByteArray("bplist00\xd1\x01\x02_\x10\x0f"
                    "CFBundleVersion\x00\x10",
                    32),
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QBuffer buffer;
        // The data is set before open(), since QBuffer does not take new data while it is open.
        buffer.setData(c.plist);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        EXPECT_EQ(text(DriverProbes::bundleVersionInInfoPlist(buffer)), c.version);
    }
}

class DriverProbesOverMachine : public ::testing::Test {
protected:
    tw::test::DriverMachine machine;
};

// The rows place the two limits: Darwin 21 is not more than Monterrey and 22 is, 23 is not more
// than Sonoma and 24 is. A part missing from the release is -1, so "24.1" gives {24, 1, -1}, and
// an unreadable release gives -1 throughout and falls below both limits.
TEST_F(DriverProbesOverMachine, ReleaseIsReadOnceAndAFailedReadCountsAsOld)
{
    struct Case {
        const char* release;
        KernelVersion version;
        bool moreThanMonterrey;
        bool moreThanSonoma;
    };
    const Case cases[] = {
        {"23.4.0", {23, 4, 0}, true, false},  {"24.1", {24, 1, -1}, true, true}, {"22.6.0", {22, 6, 0}, true, false},
        {"21.6.0", {21, 6, 0}, false, false}, {"", {-1, -1, -1}, false, false}, // the release cannot be read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.release);
        // Also forgets the release cached for the row before, so the read below sees this row's.
        machine.setOs(c.release);
        KernelVersion read;
        GetKernelVersion(&read);
        EXPECT_EQ(read.major, c.version.major);
        EXPECT_EQ(read.minor, c.version.minor);
        EXPECT_EQ(read.patch, c.version.patch);
        EXPECT_EQ(QuilletDriverLoader::isOsVersionMoreThanMonterrey(), c.moreThanMonterrey);
        EXPECT_EQ(QuilletDriverLoader::isOsVersionMoreThanSonoma(), c.moreThanSonoma);
        // Read once: a later change of the machine is not seen, a failed read not retried.
        machine.world().setOs({"25.0.0", "intel", false});
        GetKernelVersion(&read);
        EXPECT_EQ(read.major, c.version.major);
    }
}

TEST_F(DriverProbesOverMachine, ProcessorFamily)
{
    machine.setOs("22.6.0", "intel");
    EXPECT_EQ(getArchitecture(), 0);
    machine.setOs("22.6.0", "arm");
    EXPECT_EQ(getArchitecture(), 1);
    // The processor is named "intel", yet translation makes it count as Apple silicon, so the
    // loader then asks for the same driver version as on "arm".
    machine.setOs("22.6.0", "intel", /*translated=*/true);
    EXPECT_EQ(getArchitecture(), 1);
}

// Both kinds of driver are present at once: the kernel extension set below and the extension that
// a default DriverState has enabled. Each probe can so find something, and the calls recorded at
// the end can be matched with the probes in their order.
TEST_F(DriverProbesOverMachine, ProbesAskTheToolsAndReadTheirAnswers)
{
    machine.setOs("23.4.0");
    DriverState state;
    state.kextLoaded = true;
    state.kextVersion = "1.3.22";
    // Two entries of one class, only the first with disks, tell the two registry probes apart: one
    // counts entries and gives 2, the other collects the disk names of both.
    state.registry = {DriverRegistryEntry{"com_kelvor_qlumi", {"disk4", "disk4s1"}},
                      DriverRegistryEntry{"com_kelvor_qlumi", {}}};
    machine.setDriver(state);
    machine.installKext("/Library/Extensions/KelvorQlumi.kext", "1.3.22");

    EXPECT_TRUE(DriverProbes::isKextLoaded());
    EXPECT_TRUE(DriverProbes::isDextEnabled());
    EXPECT_EQ(text(DriverProbes::enabledDextVersion()), "1.11.20");
    EXPECT_EQ(DriverProbes::findInstalledKext().filePath().toStdString(), "/Library/Extensions/KelvorQlumi.kext");
    EXPECT_EQ(text(DriverProbes::installedKextVersion()), "1.3.22");
    EXPECT_EQ(text(DriverProbes::loadedKextVersion()), "1.3.22");
    EXPECT_EQ(DriverProbes::countRegistryClassInstances("com_kelvor_qlumi"), 2);
    EXPECT_EQ(DriverProbes::countRegistryClassInstances("IOUserSCSIParallelInterfaceController"), 0);
    EXPECT_EQ(DriverProbes::listBsdNamesOfClass("com_kelvor_qlumi"), (QStringList{"disk4", "disk4s1"}));
    EXPECT_EQ(DriverProbes::listBsdNamesOfClass("IOUserSCSIParallelInterfaceController"), QStringList{""});

    // Per tool: the two tools of a pipe start at the same time.
    using Calls = std::vector<std::vector<std::string>>;
    const std::vector<std::string> kextfind{"-search-item", "/Library/Extensions", "-b", "com.kelvor.driver.qlumi"};
    // The two calls come from isKextLoaded() and loadedKextVersion(). installedKextVersion() adds
    // none, as it finds the version in the installed bundle.
    EXPECT_EQ(machine.callsOf("kextstat"), (Calls{{}, {}}));
    EXPECT_EQ(machine.callsOf("systemextensionsctl"), (Calls{{"list"}, {"list"}}));
    EXPECT_EQ(machine.callsOf("kextfind"), (Calls{kextfind, kextfind}));
    EXPECT_EQ(machine.callsOf("ioreg"), (Calls{{"-r", "-c", "com_kelvor_qlumi", "-l"},
                                               {"-r", "-c", "IOUserSCSIParallelInterfaceController", "-l"},
                                               {"-r", "-c", "com_kelvor_qlumi", "-l"},
                                               {"-r", "-c", "IOUserSCSIParallelInterfaceController", "-l"}}));
    // The driver's name is searched once although kextstat ran twice: the entry follows both
    // searches for the extension, so it belongs to loadedKextVersion(), and isKextLoaded() reads
    // the answer without grep.
    EXPECT_EQ(machine.callsOf("grep"), (Calls{{"com.kelvor.dext.qlumi"},
                                              {"com.kelvor.dext.qlumi"},
                                              {"com.kelvor.driver.qlumi"},
                                              {"class com_kelvor_qlumi"},
                                              {"class IOUserSCSIParallelInterfaceController"},
                                              {"BSD Name"},
                                              {"BSD Name"}}));
}

TEST_F(DriverProbesOverMachine, AnswersOfOtherShapes)
{
    machine.setOs("22.6.0");
    // kextstat naming the driver in another letter case.
    ASSERT_TRUE(
        ToolState("kextstat").setAnswer("", {0, "  201 0 0x1 0x2 0x2 COM.KELVOR.DRIVER.QLUMI (1.3.22) U <1>\n"}));
    EXPECT_TRUE(DriverProbes::isKextLoaded());
    // Below Darwin 23 the extension list is not asked.
    EXPECT_FALSE(DriverProbes::isDextEnabled());
    // An empty record shows that the release decided the answer, and not a listing without the
    // extension.
    EXPECT_TRUE(ToolState("systemextensionsctl").calls().empty());

    // An installed kernel extension without its version falls back to the loaded one's.
    ASSERT_TRUE(tw::test::writeFile(platform::Paths::system("/Library/Extensions/KelvorQlumi.kext/Contents/Info.plist"),
                                    "<key>CFBundleIdentifier</key>\n<string>com.kelvor.driver.qlumi</string>\n"));
    // Removes the canned answer from above; otherwise kextstat would go on naming 1.3.22 and the
    // driver set next would not be seen.
    ToolState("kextstat").clear();
    DriverState loaded;
    loaded.kextLoaded = true;
    loaded.kextVersion = "1.3.19";
    machine.setDriver(loaded);
    // 1.3.19 occurs nowhere but in the loaded driver's state, so it can only have come from the
    // fallback.
    EXPECT_EQ(text(DriverProbes::installedKextVersion()), "1.3.19");

    // Two installed copies: a path that does not exist.
    machine.installKext("/Library/Extensions/Second.kext", "1.3.20");
    // The answer of kextfind is taken whole as one path, so two lines become a single name with a
    // line break in it. A caller must ask exists(), since a path that is not empty does not mean
    // that one driver was found.
    const SystemFileInfo found = DriverProbes::findInstalledKext();
    EXPECT_TRUE(found.filePath().contains('\n'));
    EXPECT_FALSE(found.exists());
}

} // namespace
