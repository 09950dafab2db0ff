/*
 * Checks how the program reads its own options and how it spots Qt options that make Qt load code.
 * The first part runs one table of argument lists through both option readers, so that their
 * answers to the same list are compared side by side. The second part expects the first offending
 * argument back exactly as it was written, or an empty string when there is none.
 */
#include "app/CommandLineParser.h"
#include "app/QtCodeSources.h"

#include <gtest/gtest.h>

namespace {

struct OptionCase {
    const char* name;
    QStringList arguments;
    bool minimized;
    bool debugInfo;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// object's raw bytes.
void PrintTo(const OptionCase& c, std::ostream* out)
{
    *out << c.name;
}

class CommandLineOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(CommandLineOptions, ReadersAgreeWithTheOptionTable)
{
    const OptionCase& c = GetParam();
    EXPECT_EQ(CommandLineParser::isStartedInMinimizedWindowMode(c.arguments), c.minimized);
    EXPECT_EQ(CommandLineParser::showDebugInfoEnabled(c.arguments), c.debugInfo);
}

const QString kProgram = QStringLiteral("Tarnwell");

// Without an error, debug information is on unless switched off. After a parse error, such as an
// unknown option or a missing value, minimized reads false and debug information is on only if it
// was given as true: "--bogus --minimized true" yields false and false. The row names become test
// names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineOptions,
    ::testing::Values(
        OptionCase{"NoOptions", {kProgram}, false, true},
        OptionCase{"MinimizedTrue", {kProgram, "--minimized", "true"}, true, true},
        OptionCase{"MinimizedInCapitals", {kProgram, "--minimized", "TRUE"}, false, true},
        OptionCase{"MinimizedOtherValue", {kProgram, "--minimized=yes"}, false, true},
        OptionCase{"DebugFalse", {kProgram, "--show-debug-info", "false"}, false, false},
        OptionCase{"DebugTrueAfterEquals", {kProgram, "--show-debug-info=true"}, false, true},
        OptionCase{"UnknownOptionHidesMinimized", {kProgram, "--bogus", "--minimized", "true"}, false, false},
        OptionCase{"UnknownOptionKeepsGivenDebug", {kProgram, "--bogus", "--show-debug-info", "true"}, false, true},
        OptionCase{"UnknownOptionAlone", {kProgram, "--bogus"}, false, false},
        OptionCase{"MinimizedWithoutValue", {kProgram, "--minimized"}, false, false},
        OptionCase{
            "MinimizedWithoutValueButDebugGiven", {kProgram, "--show-debug-info", "true", "--minimized"}, false, true},
        OptionCase{"EmptyList", {}, false, false},
        OptionCase{"BothGiven", {kProgram, "--minimized", "true", "--show-debug-info", "false"}, true, false}),
    [](const ::testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });

TEST(CommandLineRestart, FindsQtsOptionsThatLoadCodeInEveryForm)
{
    struct Case {
        QStringList arguments;
        QString found;
    };
    // An option counts even where a value is expected: after "--minimized", "-platform" is still
    // reported. A value joined by "=" stays part of the result.
    const Case cases[] = {
        {{kProgram, "--minimized", "true"}, {}},
        {{kProgram, "-platformpluginpath", "/x"}, "-platformpluginpath"},
        {{kProgram, "--platformpluginpath=/x"}, "--platformpluginpath=/x"},
        {{kProgram, "--minimized", "-platform", "evil"}, "-platform"},
        {{kProgram, "-platformtheme", "evil"}, "-platformtheme"},
        {{kProgram, "-plugin", "evil"}, "-plugin"},
        {{kProgram, "-qmljsdebugger=port:1234"}, "-qmljsdebugger=port:1234"},
        {{kProgram, "--style", "evil"}, "--style"},
        {{kProgram, "-style=evil"}, "-style=evil"},
        {{kProgram, "-stylesheet", "/x.qss"}, "-stylesheet"},
        {{kProgram, "-testability"}, "-testability"},
        {{kProgram, "--minimized", "true", "--testability"}, "--testability"},
        {{kProgram, "platform", "style=x", "--platforms"}, {}}, // values and look-alikes are not options
        {{"-platform"}, {}},                                    // the program's own name is not looked at
    };
    for (const Case& c : cases)
        EXPECT_EQ(QtCodeSources::firstPluginOption(c.arguments), c.found) << c.arguments.join(' ').toStdString();
}

} // namespace
