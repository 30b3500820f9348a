/*
 * Checks that settings keep their types and ignore case in names, that a damaged file is set
 * aside, that a failed write is an error, and that leftover lock files are swept. The tests read
 * and write the real settings file in the sandbox.
 */
#include "platform/paths.h"
#include "platform/registry.h"
#include "tests/support/sandbox.h"

#include <QSysInfo>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mv::platform {
namespace {

TEST(Registry, ValuesKeepTheirTypeAndNamesIgnoreCase)
{
    const RegistryKey key = RegistryKey("Morvat6").SubKey("Deneme");
    const Binary bytes{std::byte{0}, std::byte{0xFF}};
    key.Write("Sayi", -5);
    key.Write("Metin", "ışık");
    key.Write("Ikili", bytes);
    // Replaces the value written as "Sayi" and does not add a second one beside it.
    key.Write("SAYI", -6);

    const RegistryKey same("MORVAT6\\deneme");
    EXPECT_EQ(same.ReadAs<std::int32_t>("sayi"), -6);
    EXPECT_EQ(same.ReadAs<std::string>("metin"), "ışık");
    EXPECT_EQ(same.ReadAs<Binary>("ikili"), bytes);
    // A value of another type reads as missing; it is not converted.
    EXPECT_EQ(same.ReadAs<std::int32_t>("metin"), std::nullopt);

    same.Delete("METIN");
    EXPECT_EQ(key.Read("Metin"), std::nullopt);
}

TEST(Registry, ADamagedFileReadsAsEmptyAndIsSetAsideBeforeTheNextWrite)
{
    const RegistryKey key("Morvat6");
    const std::string file = RegistryFile();
    // The second pass finds ".damaged" already taken and has to use the next name, without
    // overwriting the first copy.
    for (const std::string aside : {".damaged", ".damaged2"}) {
        key.Write("Sayi", 1);
        // The text differs in each pass, so a copy from the wrong pass would be noticed.
        WriteFile(file, "{ yarım" + aside);
        EXPECT_EQ(key.Read("Sayi"), std::nullopt);
        key.Write("Sayi", 2);
        EXPECT_EQ(ReadFile(file + aside), "{ yarım" + aside);
        EXPECT_EQ(key.ReadAs<std::int32_t>("Sayi"), 2);
    }
}

TEST(Registry, AWriteThatCannotBeMadeIsAnError)
{
    WriteFile(test::InSandbox("config"), "a file where the folder should be");
    EXPECT_THROW(RegistryKey("Morvat6").Write("Sayi", 1), Error);
}

// A program that was killed while it removed a stale lock leaves the lock on that removal, which nothing else
// removes once the stale lock is gone. It is swept at the next write; one of a program that runs is left alone.
TEST(Registry, LocksOfProgramsThatEndedAreSwept)
{
    // Gives the id of a program that has surely ended. Waiting for it matters, since an ended
    // child that nobody has waited for still counts as a process.
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    waitpid(ended, nullptr, 0);
    const std::string machine = QSysInfo::machineHostName().toStdString();
    const std::string lock = RegistryFile().string() + ".lock";
    const auto leave = [&](const std::string& name, pid_t pid) {
        // Process id, program name and machine name, one to a line, as Qt's QLockFile lays them
        // out. The machine must be this one, because a process id says nothing about a program on
        // another.
        WriteFile(name, fmt::format("{}\nmvhost\n{}\n", pid, machine));
    };
    const RegistryKey key("Morvat6");
    // Creates the settings folder, into which the lock files are then put.
    key.Write("Sayi", 1);
    leave(lock + ".rmlock", ended);
    leave(lock + ".rmlock.rmlock", ended);
    // This one belongs to the running test itself, so it must survive the sweep.
    leave(lock + ".rmlock.rmlock.rmlock", getpid());
    key.Write("Sayi", 2);
    EXPECT_EQ(key.ReadAs<std::int32_t>("Sayi"), 2);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(RegistryFile().parent_path()))
        left.push_back(entry.path().filename());
    EXPECT_THAT(left, testing::UnorderedElementsAre("registry.json", "registry.json.lock.rmlock.rmlock.rmlock"));
}

} // namespace
} // namespace mv::platform
