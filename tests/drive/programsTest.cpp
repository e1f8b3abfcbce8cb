/*
 * Starts the built programs through a shell and checks their exit status, output and saves. The
 * fixture's run method passes standard input through a file in a temporary folder and leaves both
 * output streams there, so a test reads them back after the call. That folder is also the working
 * directory, so a file named on a command line has to be written to it first.
 */
#include <cstdlib>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/json.hpp"
#include "support/tempFolder.hpp"

namespace drive {
namespace {

using testing::HasSubstr;

/// The real programs, run from a folder far from the project and on a machine with no display.
class ProgramsTest : public testing::Test {
protected:
    /// Gives the exit status; the output is in the files "out" and "err".
    int run(std::string_view commandLine, std::string_view input = "") const {
        home.write("in", input);
        // The programs are found beside the running test binary, because the command changes to
        // another directory before it starts one.
        const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        // With HOME set to the folder and XDG_DATA_HOME unset, saves land under .local/share
        // inside it. A program that hangs is ended after 120 seconds with status 124, which is
        // neither of the statuses the tests expect.
        const std::string command = fmt::format(
            "cd '{0}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_DATA_HOME HOME='{0}' "
            "XDG_RUNTIME_DIR='{0}' timeout 120 '{1}'/{2} <in >out 2>err",
            home.path().string(), programs.string(), commandLine);
        return WEXITSTATUS(std::system(command.c_str()));
    }

    support::TempFolder home;
};

TEST_F(ProgramsTest, BadInputGivesOneClearLineAndWritesNoSave) {
    home.write("broken.json", "{");
    home.write("plain.json", R"({"serviceUrl": "http://a.example"})");
    const std::pair<const char*, const char*> cases[]{
        {"velgrin", "display"},
        {"velgrin --fly", "--fly"},
        {"velgrin --scene hostBlank", "hostBlank"},
        {"velgrin --settings absent.json", "absent.json"},
        {"velgrin-drive --profile toaster", "toaster"},
        {"velgrin-drive --scene nowhere", "nowhere"},
        {"velgrin-drive --seed -1", "--seed"},
        {"velgrin-drive --seed", "--seed"},
        {"velgrin-drive --settings broken.json", "broken.json"},
        {"velgrin-drive --settings plain.json", "serviceUrl"},
        {"velgrin-drive --documents broken.json/folder", "broken.json/folder"},
        {"velgrin-service --db scores.db", "--listen"},
        {"velgrin-service --listen 8080 --db scores.db", "HOST:PORT"},
    };
    for (const auto& [commandLine, mention] : cases) {
        SCOPED_TRACE(commandLine);
        EXPECT_EQ(run(commandLine), EXIT_FAILURE);
        // MatchesRegex has to match the whole text, so a second line or a missing newline at the
        // end fails too.
        EXPECT_THAT(home.read("err"), testing::AllOf(HasSubstr(mention), testing::MatchesRegex("velgrin[^\n]*\n")));
        EXPECT_EQ(home.read("out"), "");
        EXPECT_FALSE(home.has(".local/share/velgrin/android/GameData.json"));
    }
}

TEST_F(ProgramsTest, TheDriverAnswersEachLineWithOneAndKeepsEachProfilesFilesApart) {
    ASSERT_EQ(run("velgrin-drive --profile ios --scene hostBlank --notification", "junk\n{\"do\":\"record\"}\n"), 0);
    std::istringstream output(home.read("out"));
    std::vector<engine::Json> answers;
    // A line on standard output that is not JSON makes parse throw, so stray log text there fails
    // the test.
    for (std::string line; std::getline(output, line);) answers.push_back(engine::Json::parse(line));
    ASSERT_EQ(answers.size(), 2);
    // The junk line is answered with a refusal and does not end the program, which still answers
    // the request after it.
    EXPECT_EQ(answers[0]["ok"], false);
    EXPECT_EQ(answers[1]["record"]["hasNotification"], true);
    EXPECT_TRUE(home.has(".local/share/velgrin/ios/GameData.json"));
}

}  // namespace
}  // namespace drive
