// The data file module against its contract: each test runs in a new
// directory of its own, made the working directory.
#include "data_file.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class DataFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        home_ = fs::current_path();
        char pattern[] = "/tmp/data_file_test.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        work_ = pattern;
        fs::current_path(work_);
    }
    void TearDown() override
    {
        fs::current_path(home_);
        std::error_code error;
        fs::permissions(work_, fs::perms::owner_all, error);
        fs::remove_all(work_, error);
    }

    static void write(const char* name, const std::string& text)
    {
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        out << text;
    }
    static std::string contents(const char* name)
    {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Everything a Reader reads of `name`, in small blocks.
    static std::string readAll(const char* name, bool& failed)
    {
        data_file::Reader reader;
        reader.open(name);
        std::string text;
        char block[7];
        while (const std::size_t got = reader.read(block, sizeof block)) {
            text.append(block, got);
        }
        failed = reader.failed();
        return text;
    }
    static data_file::Stamp stampOf(const char* name)
    {
        data_file::Reader reader;
        reader.open(name);
        return reader.stamp();
    }
    // Runs `child` in a new process; its exit status, or 128 + the signal.
    template <class Child>
    static int inChild(Child child)
    {
        const pid_t pid = fork();
        if (pid == 0) {
            child();
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    }

    fs::path home_;
    fs::path work_;
};

TEST_F(DataFile, ReaderReadsTheWholeFileAndAMissingOneAsEmpty)
{
    write("datos.txt", "1 a\n2 b\n3 c");
    bool failed = true;
    EXPECT_EQ(readAll("datos.txt", failed), "1 a\n2 b\n3 c");
    EXPECT_FALSE(failed);
    EXPECT_EQ(readAll("ninguno.txt", failed), "");
    EXPECT_FALSE(failed);
}

TEST_F(DataFile, AReadErrorEndsReadingWithFailed)
{
    fs::create_directory("carpeta.txt");
    // A regular file whose first read fails with EIO, even for root.
    fs::create_symlink("/proc/self/mem", "memoria.txt");
    for (const char* name : {"carpeta.txt", "memoria.txt"}) {
        bool failed = false;
        EXPECT_EQ(readAll(name, failed), "") << name;
        EXPECT_TRUE(failed) << name;
    }
}

TEST_F(DataFile, AStampChangesWhenAnotherProgramAppendsOrReplaces)
{
    write("datos.txt", "1 a\n");
    const data_file::Stamp first = stampOf("datos.txt");
    EXPECT_TRUE(first.exists);
    EXPECT_EQ(stampOf("datos.txt"), first);
    ASSERT_EQ(std::system("printf '2 b\\n' >> datos.txt"), 0);
    const data_file::Stamp appended = stampOf("datos.txt");
    EXPECT_NE(appended, first);
    ASSERT_EQ(std::system("printf '2 b\\n' > otro.txt && mv otro.txt datos.txt"), 0);
    EXPECT_NE(stampOf("datos.txt"), appended);
    EXPECT_FALSE(stampOf("ninguno.txt").exists);
}

TEST_F(DataFile, TheLockExcludesASecondHolder)
{
    int ready[2];
    int order[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(order), 0);
    // The child holds the lock a while; the parent's lock waits for it.
    const pid_t pid = fork();
    if (pid == 0) {
        const data_file::DirectoryLock lock;
        (void)!::write(ready[1], "h", 1);
        usleep(300000);
        (void)!::write(order[1], "c", 1);
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    {
        const data_file::DirectoryLock lock;
        (void)!::write(order[1], "p", 1);
    }
    waitpid(pid, nullptr, 0);
    char first = 0;
    ASSERT_EQ(::read(order[0], &first, 1), 1);
    EXPECT_EQ(first, 'c') << "the second holder took the lock while the first held it";
    for (const int fd : {ready[0], ready[1], order[0], order[1]}) {
        close(fd);
    }
}

TEST_F(DataFile, AReplacementPutsTheNewBytesAndLeavesNoScratch)
{
    write("datos.txt", "old\n");
    {
        const data_file::DirectoryLock lock;
        data_file::Replacement replacement("datos.txt");
        ASSERT_TRUE(replacement.ready());
        std::ostream out(replacement.out());
        out << std::string(200000, 'n') << '\n';
        ASSERT_TRUE(out);
        EXPECT_TRUE(replacement.commit());
    }
    EXPECT_EQ(contents("datos.txt"), std::string(200000, 'n') + "\n");
    EXPECT_FALSE(fs::exists("tempo.txt"));
}

TEST_F(DataFile, AReplacementNotCommittedLeavesTheOldBytes)
{
    write("datos.txt", "old\n");
    {
        const data_file::DirectoryLock lock;
        data_file::Replacement replacement("datos.txt");
        std::ostream out(replacement.out());
        out << "new\n";
        EXPECT_TRUE(fs::exists("tempo.txt"));
    }
    EXPECT_EQ(contents("datos.txt"), "old\n");
    EXPECT_FALSE(fs::exists("tempo.txt"));
}

TEST_F(DataFile, AFailedWriteOfTheScratchLeavesTheOldBytes)
{
    const std::string old(100000, 'o');
    write("datos.txt", old);
    const int status = inChild([] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{50000, 50000};
        setrlimit(RLIMIT_FSIZE, &limit);
        const data_file::DirectoryLock lock;
        data_file::Replacement replacement("datos.txt");
        std::ostream out(replacement.out());
        out << std::string(120000, 'n');
        const bool committed = replacement.commit();
        _exit(committed ? 1 : 0);
    });
    EXPECT_EQ(status, 0) << "a replacement without room reported success";
    EXPECT_EQ(contents("datos.txt"), old);
    EXPECT_FALSE(fs::exists("tempo.txt"));
}

TEST_F(DataFile, AFailedRenameLeavesTheOldBytes)
{
    // The data file's name is a directory that is not empty: the rename fails.
    fs::create_directory("datos.txt");
    write("datos.txt/dentro", "x");
    {
        const data_file::DirectoryLock lock;
        data_file::Replacement replacement("datos.txt");
        std::ostream out(replacement.out());
        out << "new\n";
        EXPECT_FALSE(replacement.commit());
    }
    EXPECT_TRUE(fs::is_directory("datos.txt"));
    EXPECT_FALSE(fs::exists("tempo.txt"));
}

TEST_F(DataFile, ASignalThatEndsTheProgramRemovesTheScratch)
{
    write("datos.txt", "old\n");
    const int status = inChild([] {
        const data_file::DirectoryLock lock;
        data_file::Replacement replacement("datos.txt");
        std::ostream out(replacement.out());
        out << "new\n" << std::flush;
        raise(SIGTERM);
    });
    EXPECT_EQ(status, 128 + SIGTERM);
    EXPECT_EQ(contents("datos.txt"), "old\n");
    EXPECT_FALSE(fs::exists("tempo.txt"));
}

TEST_F(DataFile, TheScratchIsUsableUnlessItsNameIsTaken)
{
    EXPECT_TRUE(data_file::scratchUsable());
    write("tempo.txt", "stale");
    EXPECT_TRUE(data_file::scratchUsable());
    fs::remove("tempo.txt");
    fs::create_directory("tempo.txt");
    EXPECT_FALSE(data_file::scratchUsable());
}

TEST_F(DataFile, EndLastLineEndsOnlyAnUnendedLine)
{
    write("abierto.txt", "1 a");
    write("cerrado.txt", "1 a\n");
    write("vacio.txt", "");
    fs::create_directory("carpeta.txt");
    EXPECT_TRUE(data_file::endLastLine("abierto.txt"));
    EXPECT_TRUE(data_file::endLastLine("cerrado.txt"));
    EXPECT_TRUE(data_file::endLastLine("vacio.txt"));
    EXPECT_TRUE(data_file::endLastLine("ninguno.txt"));
    EXPECT_FALSE(data_file::endLastLine("carpeta.txt"));
    EXPECT_EQ(contents("abierto.txt"), "1 a\n");
    EXPECT_EQ(contents("cerrado.txt"), "1 a\n");
    EXPECT_EQ(contents("vacio.txt"), "");
    EXPECT_FALSE(fs::exists("ninguno.txt"));
}

} // namespace
