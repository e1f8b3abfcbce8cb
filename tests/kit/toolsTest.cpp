/*
 * Persons keeps its whole state in a string of digits owned by the caller and calls back after
 * each change, so that test compares the strings saved. NBFS moves the process to a projects
 * folder when it is constructed and logs the steps, so its tests read the console and the current
 * directory.
 */
#include <gmock/gmock.h>

#include "kit/moduleFileSystem.hpp"
#include "kit/modulePerson.hpp"
#include "support/testRuntime.hpp"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::StartsWith;

TEST(Persons, EveryChangeIsSaved) {
    // Digits count from person 1: 2 is selected, 0 is bought and 1 is not bought.
    std::string digits = "021";
    std::vector<std::string> saved;
    kit::Persons persons(digits, [&] { saved.push_back(digits); });
    EXPECT_EQ(persons.getIdSelectedPerson(), 2);

    // Person 3 is not bought, so person 2 drops to 0 and nobody is selected, for which the getter
    // answers 1. Buying person 6 then fills 4 and 5 with 1, and buying a selected person again
    // sets them back to 0. The refused ids save nothing.
    persons.SelectPerson(3);
    EXPECT_EQ(persons.getIdSelectedPerson(), 1);
    persons.buyPerson(6);
    persons.SelectPerson(6);
    persons.buyPerson(6);
    EXPECT_THROW(persons.buyPerson(0), std::out_of_range);
    EXPECT_THROW(persons.buyPerson(8), std::out_of_range);
    EXPECT_FALSE(persons.personWasBought(7));
    EXPECT_THAT(saved, ElementsAre("001", "001110", "001112", "001110"));
    EXPECT_EQ(kit::replace_char3(9, "ab", 'c'), "abc");
}

class FileTool : public testing::Test, public support::TestRuntime {
protected:
    // Directory and environment belong to the whole process, so a change left in place would reach
    // the tests that run next.
    ~FileTool() override {
        fs::current_path(start);
        setenv("HOME", home.c_str(), 1);
    }

    const fs::path start = fs::current_path();
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
};

TEST_F(FileTool, OnAMacItWorksInTheHomeFoldersProjects) {
    // The path is resolved because the current directory is reported without symbolic links. HOME
    // has to be set before the tool is built, as the constructor already changes directory.
    const std::string projects = fs::canonical(documents.write("projetos/keep", "").parent_path());
    setenv("HOME", documents.path().c_str(), 1);
    kit::NBFS tool(runtime(), {.platformName = "Darwin"});
    EXPECT_THAT(console(), ElementsAre("====> Passo 1 ======", "====> Passo 2 ======", StartsWith("= 1) "),
                                       "> Diretório corrente: " + start.string(), StartsWith("= 2) "),
                                       "> Novo diretório: " + projects));

    tool.MakeDirectory("a");
    EXPECT_TRUE(tool.SetNewPathDirectory("a"));
    EXPECT_FALSE(tool.SetNewPathDirectory("b"));
    // A failed change still lengthens the project path by b, while the process stays in a.
    EXPECT_THAT(tool.projects(), testing::EndsWith("/projetos/a/b/"));
    EXPECT_EQ(tool.GetCurrentDirectory(), projects + "/a");
}

TEST_F(FileTool, WithoutAProjectsFolderItStaysWhereItIs) {
    kit::NBFS phone(runtime());
    EXPECT_THAT(console(),
                ElementsAre(StartsWith("= 1) "), testing::_, StartsWith("= 3) "), "> Erro ao trocar diretorio: "));
    kit::NBFS windows(runtime(), {.platformName = "Windows"});
    EXPECT_EQ(console().back(), "> Erro ao trocar diretorio: c:/projetos/");
    EXPECT_EQ(fs::current_path(), start);
}

}  // namespace
