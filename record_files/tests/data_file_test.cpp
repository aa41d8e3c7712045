// The data file module against its contract: each test runs in a new
// directory of its own, made the working directory. Permission cases run
// as an ordinary user: when the tests run as root, in a child process that
// has become nobody.
#include "data_file.hpp"
#include "ending_signals.hpp"
#include "work_directory.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <utility>

#include <fcntl.h>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr uid_t nobody = 65534;

class DataFile : public WorkDirectory {
protected:
    void SetUp() override
    {
        WorkDirectory::SetUp();
        if (geteuid() == 0) {
            ASSERT_EQ(chown(work_.c_str(), nobody, nobody), 0);
        }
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
    static data_file::Stamp readerStamp(const char* name)
    {
        data_file::Reader reader;
        reader.open(name);
        return reader.stamp();
    }
    // Replaces `name` by `text` under the lock, on the stamp it has now.
    static data_file::Outcome replace(const char* name, const std::string& text)
    {
        const data_file::DirectoryLock lock;
        data_file::Replacement replacement(lock, name);
        const data_file::Stamp made = data_file::stampOf(name);
        std::ostream out(replacement.out());
        out << text;
        return out ? replacement.commit(made) : data_file::Outcome::Failed;
    }
    static bool appendLine(const char* name, const std::string& line)
    {
        const data_file::DirectoryLock lock;
        return data_file::append(lock, name, line) == data_file::Outcome::Done;
    }
    // True when a child that holds the lock of `directory` for 300 ms keeps
    // it from `takeLock(mark)`, run here meanwhile, which takes a lock and
    // calls mark() while it holds it.
    template <class Take>
    static bool lockExcludes(const char* directory, Take takeLock)
    {
        int ready[2];
        int order[2];
        if (pipe(ready) != 0 || pipe(order) != 0) {
            return false;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            fs::current_path(directory);
            const data_file::DirectoryLock lock;
            (void)!::write(ready[1], "h", 1);
            usleep(300000);
            (void)!::write(order[1], "c", 1);
            _exit(0);
        }
        char byte = 0;
        const bool held = ::read(ready[0], &byte, 1) == 1;
        takeLock([&order] { (void)!::write(order[1], "p", 1); });
        waitpid(pid, nullptr, 0);
        char first = 0;
        const bool excluded = held && ::read(order[0], &first, 1) == 1 && first == 'c';
        for (const int fd : {ready[0], ready[1], order[0], order[1]}) {
            close(fd);
        }
        return excluded;
    }
    // Every extended attribute of `name`, by name.
    static std::map<std::string, std::string> attributesOf(const char* name)
    {
        std::map<std::string, std::string> attributes;
        std::string names(4096, '\0');
        names.resize(static_cast<std::size_t>(std::max<ssize_t>(0, listxattr(name, names.data(), names.size()))));
        for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
            std::string value(4096, '\0');
            value.resize(static_cast<std::size_t>(
                std::max<ssize_t>(0, getxattr(name, names.c_str() + at, value.data(), value.size()))));
            attributes[names.c_str() + at] = value;
        }
        return attributes;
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
    // The same as an ordinary user (nobody when the tests run as root).
    template <class Child>
    static int asOrdinaryUser(Child child)
    {
        return inChild([&child] {
            if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)) {
                _exit(99);
            }
            child();
        });
    }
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

TEST_F(DataFile, AFileThatCannotBeReadEndsReadingWithFailed)
{
    fs::create_directory("carpeta.txt");
    // A regular file whose first read fails with EIO, even for root.
    fs::create_symlink("/proc/self/mem", "memoria.txt");
    // Refused, not waited on.
    ASSERT_EQ(mkfifo("tubo.txt", 0666), 0);
    for (const char* name : {"carpeta.txt", "memoria.txt", "tubo.txt"}) {
        bool failed = false;
        EXPECT_EQ(readAll(name, failed), "") << name;
        EXPECT_TRUE(failed) << name;
    }
    // A file that exists and may not be opened is not an empty file.
    write("cerrado.txt", "1 a\n");
    fs::permissions("cerrado.txt", fs::perms::none);
    EXPECT_EQ(asOrdinaryUser([] {
                  bool failed = false;
                  _exit(readAll("cerrado.txt", failed).empty() && failed ? 0 : 1);
              }),
              0);
}

TEST_F(DataFile, AStampChangesWhenAnotherProgramAppendsOrReplaces)
{
    write("datos.txt", "1 a\n");
    const data_file::Stamp first = readerStamp("datos.txt");
    EXPECT_TRUE(first.exists);
    EXPECT_EQ(data_file::stampOf("datos.txt"), first);
    ASSERT_EQ(std::system("printf '2 b\\n' >> datos.txt"), 0);
    const data_file::Stamp appended = data_file::stampOf("datos.txt");
    EXPECT_NE(appended, first);
    ASSERT_EQ(std::system("printf '2 b\\n' > otro.txt && mv otro.txt datos.txt"), 0);
    EXPECT_NE(data_file::stampOf("datos.txt"), appended);
    EXPECT_FALSE(data_file::stampOf("ninguno.txt").exists);
}

TEST_F(DataFile, TheLockExcludesASecondHolder)
{
    EXPECT_TRUE(lockExcludes(".", [](auto mark) {
        const data_file::DirectoryLock lock;
        EXPECT_TRUE(lock.held());
        mark();
    })) << "the second holder took the lock while the first held it";
}

TEST_F(DataFile, WhereNoLockCanBeTakenNothingIsChanged)
{
    // A drop box: written and entered, not read.
    write("datos.txt", "1 a\n");
    fs::permissions(".", fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_write |
                             fs::perms::group_exec | fs::perms::others_write | fs::perms::others_exec);
    EXPECT_EQ(asOrdinaryUser([] {
                  const data_file::DirectoryLock lock;
                  data_file::Replacement replacement(lock, "datos.txt");
                  const bool refused = !lock.held() && !replacement.ready() && !data_file::replaceable("datos.txt") &&
                                       !data_file::appendable("datos.txt") &&
                                       data_file::append(lock, "datos.txt", "2 b\n") == data_file::Outcome::Failed;
                  _exit(refused ? 0 : 1);
              }),
              0);
    fs::permissions(".", fs::perms::owner_all);
    EXPECT_EQ(contents("datos.txt"), "1 a\n");
    EXPECT_FALSE(fs::exists("tempo.txt"));
}

TEST_F(DataFile, AReplacementPutsTheNewBytesAndLeavesNoScratch)
{
    write("datos.txt", "old\n");
    EXPECT_EQ(replace("datos.txt", std::string(200000, 'n') + "\n"), data_file::Outcome::Done);
    EXPECT_EQ(contents("datos.txt"), std::string(200000, 'n') + "\n");
    EXPECT_FALSE(fs::exists("tempo.txt"));
}

TEST_F(DataFile, AReplacementNotCommittedLeavesTheOldBytes)
{
    write("datos.txt", "old\n");
    {
        const data_file::DirectoryLock lock;
        data_file::Replacement replacement(lock, "datos.txt");
        std::ostream out(replacement.out());
        out << "new\n" << std::flush;
        EXPECT_TRUE(fs::exists("tempo.txt"));
    }
    EXPECT_EQ(contents("datos.txt"), "old\n");
    EXPECT_FALSE(fs::exists("tempo.txt"));
}

TEST_F(DataFile, AFailedWriteOfTheScratchLeavesTheOldBytes)
{
    const std::string old(100000, 'o');
    write("datos.txt", old);
    // SIGXFSZ at its default: the limit is a failed write, not the end.
    const int status = inChild([] {
        const rlimit limit{50000, 50000};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(replace("datos.txt", std::string(120000, 'n')) == data_file::Outcome::Failed ? 0 : 1);
    });
    EXPECT_EQ(status, 0) << "a replacement without room did not fail cleanly";
    EXPECT_EQ(contents("datos.txt"), old);
    EXPECT_FALSE(fs::exists("tempo.txt"));
}

TEST_F(DataFile, AFailedRenameLeavesTheOldBytes)
{
    // The data file's name is a directory that is not empty: the rename fails.
    fs::create_directory("datos.txt");
    write("datos.txt/dentro", "x");
    EXPECT_EQ(replace("datos.txt", "new\n"), data_file::Outcome::Failed);
    EXPECT_TRUE(fs::is_directory("datos.txt"));
    EXPECT_FALSE(fs::exists("tempo.txt"));
}

TEST_F(DataFile, AChangeByAnotherProgramBeforeTheRenameIsKept)
{
    write("datos.txt", "1 a\n");
    const data_file::Stamp made = readerStamp("datos.txt");
    const data_file::DirectoryLock lock;
    data_file::Replacement replacement(lock, "datos.txt");
    std::ostream out(replacement.out());
    out << "new\n";
    // A shell's >> takes no lock.
    ASSERT_EQ(std::system("printf '2 b\\n' >> datos.txt"), 0);
    EXPECT_EQ(replacement.commit(made), data_file::Outcome::Overtaken);
    EXPECT_EQ(contents("datos.txt"), "1 a\n2 b\n");
    EXPECT_FALSE(fs::exists("tempo.txt"));
}

TEST_F(DataFile, AStaleScratchIsRemovedAsANameNeverFollowed)
{
    write("otro.txt", "vehiculos\n");
    write("datos.txt", "old\n");
    fs::create_symlink("otro.txt", "tempo.txt");
    EXPECT_EQ(replace("datos.txt", "new\n"), data_file::Outcome::Done);
    EXPECT_EQ(contents("otro.txt"), "vehiculos\n");
    EXPECT_EQ(contents("datos.txt"), "new\n");
    EXPECT_FALSE(fs::is_symlink("datos.txt"));
    write("tempo.txt", std::string(5000, 's'));
    EXPECT_EQ(replace("datos.txt", "newer\n"), data_file::Outcome::Done);
    EXPECT_EQ(contents("datos.txt"), "newer\n");
    EXPECT_FALSE(fs::exists("tempo.txt"));
}

TEST_F(DataFile, AReplacedFileKeepsItsPermissionsAndOwner)
{
    write("datos.txt", "old\n");
    fs::permissions("datos.txt", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(replace("datos.txt", "new\n"), data_file::Outcome::Done);
    EXPECT_EQ(fs::status("datos.txt").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    if (geteuid() != 0) {
        GTEST_SKIP() << "the owner of another user's file needs root";
    }
    ASSERT_EQ(chown("datos.txt", nobody, nobody), 0);
    EXPECT_EQ(replace("datos.txt", "newer\n"), data_file::Outcome::Done);
    struct stat status;
    ASSERT_EQ(stat("datos.txt", &status), 0);
    EXPECT_EQ(status.st_uid, nobody);
    EXPECT_EQ(status.st_gid, nobody);
}

TEST_F(DataFile, AReplacedFileKeepsItsAttributesAndGetsNoDefaultAcl)
{
    write("datos.txt", "old\n");
    if (setxattr("datos.txt", "user.origen", "notas", 5, 0) != 0) {
        GTEST_SKIP() << "no user attributes here";
    }
    const bool acls = std::system("setfacl -m u:nobody:rw- datos.txt 2>/dev/null") == 0 &&
                      std::system("setfacl -d -m u:nobody:rwx . 2>/dev/null") == 0;
    const auto before = attributesOf("datos.txt");
    EXPECT_EQ(replace("datos.txt", "new\n"), data_file::Outcome::Done);
    EXPECT_EQ(attributesOf("datos.txt"), before);
    EXPECT_EQ(before.at("user.origen"), "notas");
    if (!acls) {
        GTEST_SKIP() << "no setfacl or no ACL here: only the attribute tried";
    }
    // A file without an ACL gets none from the directory's default.
    write("sin.txt", "old\n");
    ASSERT_EQ(std::system("setfacl -b sin.txt"), 0);
    EXPECT_EQ(replace("sin.txt", "new\n"), data_file::Outcome::Done);
    EXPECT_EQ(getxattr("sin.txt", "system.posix_acl_access", nullptr, 0), -1);
}

TEST_F(DataFile, AnAppendOnlyFileTakesAnAppendButNoReplacement)
{
    write("datos.txt", "1 a\n");
    if (std::system("chattr +a datos.txt 2>/dev/null") != 0) {
        GTEST_SKIP() << "chattr +a refused: it needs root and a file system that keeps the flag";
    }
    EXPECT_FALSE(data_file::replaceable("datos.txt"));
    EXPECT_TRUE(appendLine("datos.txt", "2 b\n"));
    // An append cut short cannot be undone: what it wrote stays, and it says so.
    const int status = inChild([] {
        const rlimit limit{10, 10};
        setrlimit(RLIMIT_FSIZE, &limit);
        const data_file::DirectoryLock lock;
        _exit(data_file::append(lock, "datos.txt", "3 cccccccc\n") == data_file::Outcome::Left ? 0 : 1);
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(contents("datos.txt"), "1 a\n2 b\n3 ");
    ASSERT_EQ(std::system("chattr -a datos.txt && chattr +a ."), 0);
    write("otro.txt", "1 a\n");
    EXPECT_FALSE(data_file::replaceable("otro.txt")) << "an append-only directory";
    ASSERT_EQ(std::system("chattr -a ."), 0);
}

TEST_F(DataFile, AStickyDirectoryRefusesANameOfAnotherUser)
{
    if (geteuid() != 0) {
        GTEST_SKIP() << "another user's file needs root";
    }
    ASSERT_EQ(chown(".", 0, 0), 0);
    fs::permissions(".", fs::perms::all | fs::perms::sticky_bit);
    // Root's file that all may write, and a stale scratch file of root's.
    write("ajeno.txt", "1 a\n");
    fs::permissions("ajeno.txt",
                    fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
    EXPECT_EQ(asOrdinaryUser([] {
                  write("propio.txt", "1 a\n");
                  const bool own = data_file::replaceable("propio.txt");
                  const bool other = data_file::replaceable("ajeno.txt");
                  _exit(own && !other ? 0 : 1);
              }),
              0);
    write("tempo.txt", "otro");
    EXPECT_EQ(asOrdinaryUser([] { _exit(data_file::replaceable("propio.txt") ? 1 : 0); }), 0);
    EXPECT_TRUE(data_file::replaceable("ajeno.txt")) << "root may replace any name";
}

TEST_F(DataFile, OnlyAWritableRegularFileWithOneNameIsReplaceable)
{
    write("datos.txt", "1 a\n");
    EXPECT_TRUE(data_file::replaceable("datos.txt"));
    EXPECT_TRUE(data_file::replaceable("ninguno.txt"));
    fs::create_symlink("datos.txt", "enlace.txt");
    EXPECT_FALSE(data_file::replaceable("enlace.txt"));
    fs::create_hard_link("datos.txt", "doble.txt");
    EXPECT_FALSE(data_file::replaceable("doble.txt"));
    fs::remove("doble.txt");
    fs::create_directory("tempo.txt");
    EXPECT_FALSE(data_file::replaceable("datos.txt"));
    fs::remove("tempo.txt");
    fs::create_symlink("datos.txt", "tempo.txt");
    EXPECT_TRUE(data_file::replaceable("datos.txt"));
    fs::remove("tempo.txt");
    write("leer.txt", "1 a\n");
    fs::permissions("leer.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(asOrdinaryUser(
                  [] { _exit(!data_file::replaceable("leer.txt") && !data_file::appendable("leer.txt") ? 0 : 1); }),
              0);
}

TEST_F(DataFile, AFileThatAnotherProgramReplacesIsStillReplaceable)
{
    // Another manager renames its rewrite over the file again and again.
    write("datos.txt", "old\n");
    const pid_t other = fork();
    if (other == 0) {
        while (true) {
            write("otro.txt", "new\n");
            std::rename("otro.txt", "datos.txt");
        }
    }
    int refused = 0;
    for (int i = 0; i < 20000; ++i) {
        refused += data_file::replaceable("datos.txt") ? 0 : 1;
    }
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    EXPECT_EQ(refused, 0) << "a file refused while another program replaced it";
}

TEST_F(DataFile, AnAppendEndsTheLastLineAndMakesAMissingFile)
{
    write("abierto.txt", "1 a");
    write("vacio.txt", "");
    for (const char* name : {"abierto.txt", "vacio.txt", "ninguno.txt"}) {
        EXPECT_TRUE(data_file::appendable(name)) << name;
    }
    EXPECT_TRUE(appendLine("abierto.txt", "2 b\n"));
    EXPECT_TRUE(appendLine("vacio.txt", "2 b\n"));
    EXPECT_TRUE(appendLine("ninguno.txt", "2 b\n"));
    EXPECT_EQ(contents("abierto.txt"), "1 a\n2 b\n");
    EXPECT_EQ(contents("vacio.txt"), "2 b\n");
    EXPECT_EQ(contents("ninguno.txt"), "2 b\n");
    fs::create_symlink("abierto.txt", "enlace.txt");
    EXPECT_TRUE(data_file::appendable("enlace.txt"));
    EXPECT_TRUE(appendLine("enlace.txt", "3 c\n"));
    EXPECT_EQ(contents("abierto.txt"), "1 a\n2 b\n3 c\n");
    EXPECT_TRUE(fs::is_symlink("enlace.txt"));
}

TEST_F(DataFile, AnAppendThroughALinkTakesTheLockOfTheFilesDirectory)
{
    fs::create_directory("otra");
    write("otra/datos.txt", "1 a\n");
    fs::create_symlink("otra/datos.txt", "enlace.txt");
    EXPECT_TRUE(lockExcludes("otra", [](auto mark) {
        const data_file::DirectoryLock lock("enlace.txt");
        EXPECT_TRUE(lock.held());
        mark();
        EXPECT_EQ(data_file::append(lock, "enlace.txt", "2 b\n"), data_file::Outcome::Done);
    })) << "the lock through the link was not the file's directory's";
    EXPECT_EQ(contents("otra/datos.txt"), "1 a\n2 b\n");
}

TEST_F(DataFile, AReportIsWrittenOnlyToARegularFile)
{
    write("informe.txt", std::string(100, 'x'));
    EXPECT_TRUE(data_file::writeFile("informe.txt", "1 a\n"));
    EXPECT_EQ(contents("informe.txt"), "1 a\n");
    EXPECT_TRUE(data_file::writeFile("nuevo.txt", "2 b\n"));
    EXPECT_EQ(contents("nuevo.txt"), "2 b\n");
    fs::create_directory("carpeta.txt");
    ASSERT_EQ(mkfifo("tubo.txt", 0666), 0);
    // A pipe with a reader is refused as one without: nothing is written to it.
    const int reader = ::open("tubo.txt", O_RDONLY | O_NONBLOCK);
    for (const char* name : {"carpeta.txt", "tubo.txt"}) {
        EXPECT_FALSE(data_file::writeFile(name, "1 a\n")) << name;
    }
    char byte = 0;
    EXPECT_EQ(::read(reader, &byte, 1), 0);
    ::close(reader);
    EXPECT_FALSE(data_file::writeFile("tubo.txt", "1 a\n")) << "a pipe without a reader";
}

TEST_F(DataFile, AReadBufferStreamsAFileAndTellsAFailure)
{
    write("datos.txt", std::string(200000, 'd'));
    data_file::ReadBuffer buffer;
    EXPECT_TRUE(buffer.open("datos.txt"));
    std::istream in(&buffer);
    const std::string read{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(read.size(), 200000U);
    EXPECT_FALSE(buffer.failed());
    fs::create_directory("carpeta.txt");
    data_file::ReadBuffer folder;
    EXPECT_FALSE(folder.open("carpeta.txt"));
    EXPECT_TRUE(folder.failed());
}

TEST_F(DataFile, AnAppendWritesOnlyARegularFile)
{
    fs::create_directory("carpeta.txt");
    ASSERT_EQ(mkfifo("tubo.txt", 0666), 0);
    for (const char* name : {"carpeta.txt", "tubo.txt"}) {
        EXPECT_FALSE(data_file::appendable(name)) << name;
        // A pipe with no reader does not hold the append (and the lock).
        EXPECT_FALSE(appendLine(name, "1 a\n")) << name;
    }
}

TEST_F(DataFile, AnAppendWithoutRoomLeavesTheFileAsItWas)
{
    // A 988-byte file without its last line end, under a 1 KiB limit.
    const std::string old = std::string(987, 'o');
    write("datos.txt", old);
    const int status = inChild([] {
        const rlimit limit{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(appendLine("datos.txt", "2000 Luisa Gomez 20 Sistemas 3 4 Sobresaliente\n") ? 1 : 0);
    });
    EXPECT_EQ(status, 0) << "an append without room did not fail cleanly";
    EXPECT_EQ(contents("datos.txt"), old);
    // A file that was missing stays missing.
    const int missing = inChild([] {
        const rlimit limit{0, 0};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(appendLine("nuevo.txt", "2000 Luisa Gomez 20 Sistemas 3 4 Sobresaliente\n") ? 1 : 0);
    });
    EXPECT_EQ(missing, 0) << "an append without room did not fail cleanly";
    EXPECT_FALSE(std::filesystem::exists("nuevo.txt")) << "a failed append left a file that was not there";
}

TEST_F(DataFile, EverySignalThatEndsTheProgramRemovesTheScratch)
{
    write("datos.txt", "old\n");
    for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGVTALRM, SIGPROF,
                          SIGXCPU, SIGRTMIN}) {
        const int status = inChild([sig] {
            const data_file::DirectoryLock lock;
            data_file::Replacement replacement(lock, "datos.txt");
            std::ostream out(replacement.out());
            out << "new\n" << std::flush;
            raise(sig);
        });
        EXPECT_EQ(status, 128 + sig) << strsignal(sig);
        EXPECT_EQ(contents("datos.txt"), "old\n") << strsignal(sig);
        EXPECT_FALSE(fs::exists("tempo.txt")) << strsignal(sig);
    }
}

TEST_F(DataFile, AfterAReplacementASignalLeavesAnotherProgramsScratch)
{
    write("datos.txt", "old\n");
    const int status = inChild([] {
        replace("datos.txt", "new\n");
        write("tempo.txt", "another manager's copy");
        raise(SIGTERM);
    });
    EXPECT_EQ(status, 128 + SIGTERM);
    EXPECT_EQ(contents("tempo.txt"), "another manager's copy");
}

} // namespace

namespace {

void noCleanup() {}

// Where a child that takes the ending signals gets `sig`: inside one hold,
// inside two nested ones, or after them.
enum class Raised { InOneHold, InNestedHolds, AfterTheHolds };

// What that child marks on a pipe before the signal ends it, and the
// signal that ends it: one held waits until the outermost hold goes.
std::pair<std::string, int> markedUntilSignal(int sig, Raised raised)
{
    int marks[2];
    if (pipe(marks) != 0) {
        return {"no pipe", 0};
    }
    const pid_t pid = fork();
    if (pid < 0) {
        close(marks[0]);
        close(marks[1]);
        return {"no child", 0};
    }
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(marks[0]);
        atSignalEnd(noCleanup);
        if (raised == Raised::InOneHold) {
            const EndingSignalsHeld only;
            raise(sig);
            (void)!write(marks[1], "a", 1);
        } else {
            const EndingSignalsHeld outer;
            {
                const EndingSignalsHeld inner;
                if (raised == Raised::InNestedHolds) {
                    raise(sig);
                }
                (void)!write(marks[1], "a", 1);
            }
            (void)!write(marks[1], "b", 1);
        }
        if (raised == Raised::AfterTheHolds) {
            raise(sig);
        }
        (void)!write(marks[1], "c", 1);
        _exit(0);
    }
    close(marks[1]);
    std::string marked;
    char mark = 0;
    while (read(marks[0], &mark, 1) == 1) {
        marked += mark;
    }
    close(marks[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return {marked, WIFSIGNALED(status) ? WTERMSIG(status) : -1};
}

} // namespace

TEST(EndingSignalsHeld, ASignalWaitsForTheOutermostHoldAndOneAfterItEndsAtOnce)
{
    for (const int sig : {SIGINT, SIGTERM, SIGUSR1, SIGRTMIN}) {
        EXPECT_EQ(markedUntilSignal(sig, Raised::InOneHold), std::make_pair(std::string("a"), sig)) << sig;
        EXPECT_EQ(markedUntilSignal(sig, Raised::InNestedHolds), std::make_pair(std::string("ab"), sig)) << sig;
        // The mask is as before the holds: Ctrl-C still ends the program.
        EXPECT_EQ(markedUntilSignal(sig, Raised::AfterTheHolds), std::make_pair(std::string("ab"), sig)) << sig;
    }
}
