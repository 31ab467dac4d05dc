// SPDX-License-Identifier: MIT
#include "command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kalkulacka;

namespace {
// The title and version are fixed here, so expected texts can spell out "kalkulacka" and "9.8.7".
CommandLineReading Read(std::vector<std::string_view> arguments) {
    return ReadCommandLine(arguments, "kalkulacka", "9.8.7");
}

// The tail Refusal appends to every refusal line under the title "kalkulacka".
const std::string kSeeHelp = " (kalkulacka --help lists the options)\n";
}  // namespace

TEST(CommandLine, OpensTheWindowWithNoArgumentOrADebugLog) {
    // "--debug-log=--help" is one option whose file is "--help". Help is asked only by an argument
    // equal to "--help", so the window still opens.
    for (const std::vector<std::string_view>& arguments :
         {std::vector<std::string_view>{}, {"--debug-log=/tmp/k.log"}, {"--debug-log=a", "--debug-log=b"},
          {"--debug-log=--help"}}) {
        const CommandLineReading reading = Read(arguments);
        // The argument count is streamed so a failure shows which case broke.
        EXPECT_EQ(reading.Action, CommandLineAction::OpenWindow) << arguments.size();
        EXPECT_EQ(reading.Text, "");
    }
}

// Each argument the program cannot read is refused in one line that names
// it; the first argument that decides is the answer.
TEST(CommandLine, TheFirstArgumentThatDecidesIsTheAnswer) {
    struct Case {
        std::vector<std::string_view> arguments;
        CommandLineAction action;
        // Compared only when action is Refuse; it is the text between "kalkulacka: " and kSeeHelp.
        std::string refusal;  // for Refuse
    };
    // Cases such as "-platform xcb" and "--bogus --version" show that the first argument alone
    // decides and the later ones are never read.
    const Case cases[] = {
        {{"-reverse"}, CommandLineAction::Refuse, "unknown option '-reverse'"},
        {{"-platform", "xcb"}, CommandLineAction::Refuse, "unknown option '-platform'"},
        {{"--debug-log=x", "-qwindowtitle", "T"}, CommandLineAction::Refuse, "unknown option '-qwindowtitle'"},
        {{"--helpme"}, CommandLineAction::Refuse, "unknown option '--helpme'"},
        {{"-h"}, CommandLineAction::Refuse, "unknown option '-h'"},
        {{"--"}, CommandLineAction::Refuse, "unknown option '--'"},
        {{"--debug-log"}, CommandLineAction::Refuse, "option '--debug-log' needs a file: --debug-log=FILE"},
        {{"--debug-log="}, CommandLineAction::Refuse, "option '--debug-log=' needs a file: --debug-log=FILE"},
        {{"--debug-logs=x"}, CommandLineAction::Refuse, "unknown option '--debug-logs=x'"},
        {{"100"}, CommandLineAction::Refuse, "unexpected argument '100'"},
        {{"-"}, CommandLineAction::Refuse, "unexpected argument '-'"},
        {{""}, CommandLineAction::Refuse, "unexpected argument ''"},
        {{"--help"}, CommandLineAction::PrintHelp, ""},
        {{"--debug-log=x", "--help", "--bogus"}, CommandLineAction::PrintHelp, ""},
        {{"--version", "--help"}, CommandLineAction::PrintVersion, ""},
        {{"--bogus", "--version"}, CommandLineAction::Refuse, "unknown option '--bogus'"},
    };
    for (const Case& each : cases) {
        const CommandLineReading reading = Read(each.arguments);
        // Every case has at least one argument, so front() is valid and names the case in failure
        // output.
        const std::string first(each.arguments.front());
        EXPECT_EQ(reading.Action, each.action) << first;
        if (each.action == CommandLineAction::Refuse) {
            // The whole line is compared, so it must be exactly one line ending in "\n".
            EXPECT_EQ(reading.Text, "kalkulacka: " + each.refusal + kSeeHelp) << first;
        }
    }
}

TEST(CommandLine, HelpAndVersionSayWhatTheUserExpects) {
    const std::string help = Read({"--help"}).Text;
    // The usage line must come first and use the title it was given.
    EXPECT_TRUE(help.starts_with("Usage: kalkulacka [--debug-log=FILE]\n")) << help;
    // Each option must start a line with two spaces of indent, as the help lays them out.
    for (const std::string_view option : {"\n  --debug-log=FILE  ", "\n  --help  ", "\n  --version  "})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // For the title "kalkulacka", DebugLogVariable must give a text containing
    // "kalkulacka_debuglog", which the help repeats.
    EXPECT_NE(help.find("kalkulacka_debuglog"), std::string::npos);  // the variable is named

    EXPECT_EQ(Read({"--version"}).Text,
              "kalkulacka 9.8.7\n"
              "Copyright (C) 2026 The Kalkulacka developers\n"
              "Free software under the MIT licence.\n");
    // The program's name as the user called it.
    const std::vector<std::string_view> version{"--version"};
    // A different title and version show that both come from the caller, not from the program's
    // fixed name.
    EXPECT_TRUE(ReadCommandLine(version, "kalk", "1.0").Text.starts_with("kalk 1.0\n"));
}
