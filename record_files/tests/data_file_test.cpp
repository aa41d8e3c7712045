// The data file module against its contract: each test runs in a new
// directory of its own, made the working directory. Permission cases run
// as an ordinary user: when the tests run as root, in a child process that
// has become nobody.
#include "data_file.hpp"
#include "ending_signals.hpp"
#include "work_directory.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Serves as user id and as group id: the tests pass it for both to chown, setgid and setuid, and
// compare st_gid with it too.
constexpr uid_t nobody = 65534;

class DataFile : public WorkDirectory {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the chown below needs work_ to name the directory.
        WorkDirectory::SetUp();
        if (geteuid() == 0) {
            // The children of asOrdinaryUser make and rename files here as nobody, which a
            // directory left to root would refuse them for a reason that no test is about.
            ASSERT_EQ(chown(work_.c_str(), nobody, nobody), 0);
        }
    }

    // Everything a Reader reads of `name`, in small blocks.
    static std::string readAll(const char* name, bool& failed)
    {
        // The result of open is left aside on purpose: a file that cannot be opened has to show as
        // an empty text with `failed` set. The block of 7 bytes makes even short files take
        // several reads; the 11 bytes of "1 a\n2 b\n3 c" need at least two and then one that
        // returns 0.
        data_file::Reader reader;
        reader.open(name);
        std::string text;
        char block[7];
        while (const std::size_t got = reader.read(block, sizeof block)) {
            text.append(block, got);
        }
        // Asked after the loop, since a read that returns 0 means the end of the file or a failure
        // alike.
        failed = reader.failed();
        return text;
    }
    static data_file::Stamp readerStamp(const char* name)
    {
        data_file::Reader reader;
        reader.open(name);
        return reader.stamp();
    }
    // Replaces `name` by `text` under the lock, on the stamp it has now;
    // `beforeCommit` runs just before the commit.
    static data_file::Outcome replace(
        const char* name, const std::string& text, const std::function<void()>& beforeCommit = [] {})
    {
        // The order of these lines is the protocol under test: lock, scratch, stamp, text, commit.
        // The stamp is taken before beforeCommit runs, so whatever that callback does to the file
        // differs from the stamp and the commit has to notice it. Going out of scope, the
        // replacement ends before the lock it was made with.
        const data_file::DirectoryLock lock;
        data_file::Replacement replacement(lock, name);
        const data_file::Stamp made = data_file::stampOf(name);
        std::ostream out(replacement.out());
        out << text;
        beforeCommit();
        // The stream is not flushed here, so the commit must write what is still buffered. A
        // stream that has already failed counts as Failed without a commit.
        return out ? replacement.commit(made) : data_file::Outcome::Failed;
    }
    // Replaces `name` by `text` while another program holds it open for
    // appending from before the replacement, appends `line` once the name
    // leads to another file (just after the rename) and then closes it.
    static data_file::Outcome replaceWhileAppended(
        const char* name, const std::string& text, const std::string& line,
        const std::function<void()>& beforeCommit = [] {})
    {
        int ready[2];
        if (pipe(ready) != 0) {
            return data_file::Outcome::Failed;
        }
        // Read before the fork, so that the writer compares with the file as it was before any
        // rename.
        const std::uint64_t inode = data_file::stampOf(name).inode;
        const pid_t writer = fork();
        if (writer == 0) {
            // The descriptor is opened before the byte on the pipe tells the parent to go on. It
            // therefore leads to the old file even after the rename has given the name to another
            // one, and the late line goes there.
            const int fd = ::open(name, O_WRONLY | O_APPEND);
            (void)!::write(ready[1], "r", 1);
            // Looks at most 50000 times, 200 microseconds apart, which is about 10 seconds. If the
            // name still leads to the old file by then, the line is written anyway and the writer
            // ends instead of hanging the test.
            for (int waited = 0; waited < 50000 && data_file::stampOf(name).inode == inode; ++waited) {
                usleep(200);
            }
            (void)!::write(fd, line.data(), line.size());
            // A forked child leaves by _exit, here and in the other children, so that it neither
            // goes on with the remaining tests nor flushes output it shares with the parent.
            _exit(0);
        }
        char byte = 0;
        const bool opened = ::read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        close(ready[1]);
        // beforeCommit runs in this process, after the fork, so a descriptor it closes stays open
        // in the writer.
        const data_file::Outcome outcome = opened ? replace(name, text, beforeCommit) : data_file::Outcome::Failed;
        waitpid(writer, nullptr, 0);
        return outcome;
    }
    static bool appendLine(const char* name, const std::string& line)
    {
        const data_file::DirectoryLock lock;
        // Failed and Left both give false; a test that has to tell them apart calls append itself.
        return data_file::append(lock, name, line) == data_file::Outcome::Done;
    }
    // True when a child that holds the lock of `directory` for 300 ms keeps
    // it from `takeLock(mark)`, run here meanwhile, which takes a lock and
    // calls mark() while it holds it.
    template <class Take>
    static bool lockExcludes(const char* directory, Take takeLock)
    {
        // Two pipes with two jobs: `ready` tells that the child has the lock, `order` records who
        // wrote first. The child writes 'c' after 300 ms while still holding the lock, and mark()
        // writes 'p'. If the lock did not exclude, 'p' would arrive during those 300 ms and be the
        // first byte.
        int ready[2];
        int order[2];
        if (pipe(ready) != 0 || pipe(order) != 0) {
            return false;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            // Moves the child alone; takeLock runs in the working directory of the parent and may
            // reach `directory` by another way, such as a link.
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
        // The child's byte is in the pipe once it has ended, so the read below finds the marks
        // there in the order they were written, and takes the first.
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
        // listxattr gives -1 on a failure, which the maximum with 0 turns into no names, so a file
        // system without attributes yields an empty map. A list or a value longer than 4096 bytes
        // fails too and counts as empty, so attributes used in the tests must stay below that.
        names.resize(static_cast<std::size_t>(std::max<ssize_t>(0, listxattr(name, names.data(), names.size()))));
        // The names lie one after another, each ended by a null byte. For "user.a" and "user.b"
        // the list is 14 bytes long: `at` goes from 0 to 7, just past the null at 6, and then to
        // 14, which ends the loop.
        for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
            std::string value(4096, '\0');
            value.resize(static_cast<std::size_t>(
                std::max<ssize_t>(0, getxattr(name, names.c_str() + at, value.data(), value.size()))));
            attributes[names.c_str() + at] = value;
        }
        return attributes;
    }
    // Runs `child` in a new process, ended by SIGALRM after 20 s; its exit
    // status, or 128 + the signal.
    template <class Child>
    static int inChild(Child child)
    {
        const pid_t pid = fork();
        if (pid == 0) {
            // A step that blocks, say on a pipe or a lock, ends the child with SIGALRM, 14, and
            // shows as status 142 instead of stopping the whole run. The alarm is not inherited by
            // processes the child forks.
            alarm(20);
            child();
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // A child that returns normally gives 0. Adding 128 keeps a death by signal apart from the
        // small exit codes of the tests: SIGTERM, 15, gives 143.
        return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    }
    // The same as an ordinary user (nobody when the tests run as root).
    template <class Child>
    static int asOrdinaryUser(Child child)
    {
        return inChild([&child] {
            // The order matters: groups and group id go first, because after setuid the process
            // has lost the right to change them. Root's supplementary groups must go too, or they
            // could still open files to nobody. The code 99 stands apart from the 0 and 1 with
            // which the children report a result.
            if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)) {
                _exit(99);
            }
            child();
        });
    }
    // Closes every descriptor but the standard three and lets this process
    // open only a few more.
    static void limitDescriptors()
    {
        // The inherited descriptors are closed first because the limit does not close those
        // already open. With 12 as the limit the numbers 0 to 11 are left, nine beyond the
        // standard three, so a step that loses one descriptor a round fails within 20 rounds.
        close_range(3, ~0U, 0);
        const rlimit limit{12, 12};
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    // True when the descriptor `fd` is not open.
    static bool closedDescriptor(int fd) { return fcntl(fd, F_GETFD) == -1 && errno == EBADF; }
    // True when another process could take the lock of the working directory now.
    static bool lockFree()
    {
        return inChild([] {
                   // The child opens the directory anew. A flock belongs to the open file
                   // description, so a descriptor inherited through the fork would share a lock
                   // held by the parent and prove nothing. LOCK_NB makes a held lock a failure at
                   // once, and a lock taken here goes when the child exits.
                   const int fd = ::open(".", O_RDONLY | O_DIRECTORY);
                   _exit(fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : 1);
               }) == 0;
    }
    // Makes the standard input a pipe that holds `text`.
    static void inputFrom(const std::string& text)
    {
        int pipeEnds[2];
        // The text is written before anything reads it, so it must fit in the pipe's buffer or the
        // write would wait forever.
        if (pipe(pipeEnds) != 0 ||
            ::write(pipeEnds[1], text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
            dup2(pipeEnds[0], 0) != 0) {
            _exit(98);
        }
        // Without the close of the write end, standardInput would wait for more after the text
        // instead of meeting the end.
        close(pipeEnds[0]);
        close(pipeEnds[1]);
    }
    // What is left to read on the standard input.
    static std::string standardInput()
    {
        std::string text;
        char block[64];
        ssize_t got = 0;
        while ((got = ::read(0, block, sizeof block)) > 0) {
            text.append(block, static_cast<std::size_t>(got));
        }
        return text;
    }
    // Leaves this process (root) only the capabilities a container usually
    // gives, with or without CAP_FOWNER.
    static bool containerCapabilities(bool fowner)
    {
        // Version 3 of the interface splits the set in two words of 32 capabilities. Reading the
        // present sets first keeps the permitted and inheritable ones as they are, so that just
        // the effective set changes.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
        if (syscall(SYS_capget, &header, data) != 0) {
            return false;
        }
        std::uint32_t kept = 0;
        for (const int capability :
             {CAP_CHOWN, CAP_DAC_OVERRIDE, CAP_FSETID, CAP_KILL, CAP_SETGID, CAP_SETUID, CAP_SETPCAP,
              CAP_NET_BIND_SERVICE, CAP_NET_RAW, CAP_SYS_CHROOT, CAP_MKNOD, CAP_AUDIT_WRITE, CAP_SETFCAP}) {
            // Each capability is a bit of the first word, and those listed are all below 32.
            // CAP_FOWNER has the number 3, so adding it below sets the value 8.
            kept |= 1U << capability;
        }
        data[0].effective = kept | (fowner ? 1U << CAP_FOWNER : 0);
        data[1].effective = 0;
        return syscall(SYS_capset, &header, data) == 0;
    }
    // The mask 07777 keeps the set-id and sticky bits along with the permissions. A name that
    // cannot be examined gives 0, and a link gives the mode of what it leads to.
    static mode_t modeOf(const char* name)
    {
        struct stat status;
        return ::stat(name, &status) == 0 ? status.st_mode & 07777 : 0;
    }
};

TEST_F(DataFile, ReaderReadsTheWholeFileAndAMissingOneAsEmpty)
{
    write("datos.txt", "1 a\n2 b\n3 c");
    // Starts as true so that the check below proves that a good read clears it.
    bool failed = true;
    EXPECT_EQ(readAll("datos.txt", failed), "1 a\n2 b\n3 c");
    EXPECT_FALSE(failed);
    EXPECT_EQ(readAll("ninguno.txt", failed), "");
    EXPECT_FALSE(failed);
    // Opened again, on a missing file, a reader reads nothing more of the first.
    data_file::Reader reader;
    EXPECT_TRUE(reader.open("datos.txt"));
    EXPECT_TRUE(reader.open("ninguno.txt"));
    char block[8];
    // Bytes left from datos.txt, in a buffer or through a descriptor still open, would show here
    // as a count above 0.
    EXPECT_EQ(reader.read(block, sizeof block), 0U);
    EXPECT_FALSE(reader.stamp().exists);
    // A reader closed, then ended, leaves a descriptor opened meanwhile, which
    // may have the number its file had.
    int opened = -1;
    {
        data_file::Reader closed;
        closed.open("datos.txt");
        closed.close();
        opened = ::open("datos.txt", O_RDONLY);
    }
    // If the end of `closed` closed its old number a second time, it would hit `opened`, and this
    // read would give -1 instead of 1.
    EXPECT_EQ(::read(opened, block, 1), 1);
    ::close(opened);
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
    // Nothing is read of a pipe that holds a line either.
    const int writer = ::open("tubo.txt", O_RDWR | O_NONBLOCK);
    // A descriptor opened with O_RDWR is reader and writer of the pipe at once, so the open did
    // not wait and this write has someone to read it. The line stays in the pipe while the Reader
    // is tried.
    ASSERT_EQ(::write(writer, "1 a\n", 4), 4);
    bool failed = false;
    EXPECT_EQ(readAll("tubo.txt", failed), "");
    EXPECT_TRUE(failed);
    ::close(writer);
    // A file that exists and may not be opened is not an empty file.
    write("cerrado.txt", "1 a\n");
    // Tried as an ordinary user because root opens the file in spite of its mode.
    fs::permissions("cerrado.txt", fs::perms::none);
    EXPECT_EQ(asOrdinaryUser([] {
                  bool failed = false;
                  data_file::Reader reader;
                  _exit(readAll("cerrado.txt", failed).empty() && failed && !reader.open("cerrado.txt") ? 0 : 1);
              }),
              0);
}

TEST_F(DataFile, AStampChangesWhenAnotherProgramAppendsOrReplaces)
{
    write("datos.txt", "1 a\n");
    const data_file::Stamp first = readerStamp("datos.txt");
    EXPECT_TRUE(first.exists);
    // The two ways to get a stamp have to agree on an untouched file; a program that reads with a
    // Reader and commits on that stamp would otherwise be told that it was overtaken.
    EXPECT_EQ(data_file::stampOf("datos.txt"), first);
    ASSERT_EQ(std::system("printf '2 b\\n' >> datos.txt"), 0);
    const data_file::Stamp appended = data_file::stampOf("datos.txt");
    EXPECT_NE(appended, first);
    ASSERT_EQ(std::system("printf '2 b\\n' > otro.txt && mv otro.txt datos.txt"), 0);
    const data_file::Stamp replaced = data_file::stampOf("datos.txt");
    EXPECT_NE(replaced, appended);
    // Rewritten in place to the same size, within the same second.
    ASSERT_EQ(std::system("printf '9 z\\n' 1<> datos.txt"), 0);
    // The `1<>` opens without truncating, so the inode and the size of 4 bytes are as before. A
    // stamp made of those two, or of times in whole seconds, could take the file for unchanged.
    EXPECT_NE(data_file::stampOf("datos.txt"), replaced);
    EXPECT_EQ(contents("datos.txt"), "9 z\n");
    EXPECT_FALSE(data_file::stampOf("ninguno.txt").exists);
    fs::create_directory("carpeta.txt");
    ASSERT_EQ(mkfifo("tubo.txt", 0666), 0);
    // A directory or a pipe gives the same answer as a missing name: `exists` stands for a regular
    // file.
    EXPECT_FALSE(data_file::stampOf("carpeta.txt").exists);
    EXPECT_FALSE(data_file::stampOf("tubo.txt").exists);
}

TEST_F(DataFile, TheLockExcludesASecondHolder)
{
    EXPECT_TRUE(lockExcludes(".", [](auto mark) {
        const data_file::DirectoryLock lock;
        EXPECT_TRUE(lock.held());
        mark();
    })) << "the second holder took the lock while the first held it";
}

TEST_F(DataFile, ALockWaitedForThroughASignalIsTaken)
{
    // Runs in a child so that the SIGUSR1 handler does not stay in the test process. With no
    // SA_RESTART among the flags, a blocked flock returns EINTR, and the lock has to be asked for
    // again rather than reported as not held.
    EXPECT_EQ(inChild([] {
                  // A handler that does not restart calls: the wait is interrupted.
                  struct sigaction action {};
                  action.sa_handler = [](int) {};
                  sigaction(SIGUSR1, &action, nullptr);
                  bool held = false;
                  const bool excluded = lockExcludes(".", [&held](auto mark) {
                      // Taken before the fork, so the interrupter can tell by getppid whether the
                      // waiter is still its parent.
                      const pid_t waiting = getpid();
                      const pid_t interrupter = fork();
                      if (interrupter == 0) {
                          // Never a signal to a pid that is no longer the waiter.
                          prctl(PR_SET_PDEATHSIG, SIGKILL);
                          while (getppid() == waiting && kill(waiting, SIGUSR1) == 0) {
                              // One signal every 10 ms through a wait of about 300 ms interrupts
                              // the waiter many times, not just once.
                              usleep(10000);
                          }
                          _exit(0);
                      }
                      const data_file::DirectoryLock lock;
                      held = lock.held();
                      // The interrupter is stopped and reaped before mark(), with the lock still
                      // in scope, so what follows runs without further signals being sent.
                      kill(interrupter, SIGKILL);
                      waitpid(interrupter, nullptr, 0);
                      mark();
                  });
                  _exit(excluded && held ? 0 : 1);
              }),
              0);
}

TEST_F(DataFile, WhereNoLockCanBeTakenNothingIsChanged)
{
    // A drop box: written and entered, not read. The file is the user's.
    write("datos.txt", "1 a\n");
    if (geteuid() == 0) {
        // With the file given to nobody, its own mode refuses nothing, and the directory alone is
        // the cause of the refusals below.
        ASSERT_EQ(chown("datos.txt", nobody, nobody), 0);
    }
    fs::permissions(".", fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_write |
                             fs::perms::group_exec | fs::perms::others_write | fs::perms::others_exec);
    // The directory lets new names be made and old ones be opened but cannot itself be opened for
    // reading, so the lock fails. Writing would still be possible, which is why each step must
    // look at the lock and refuse by itself.
    EXPECT_EQ(asOrdinaryUser([] {
                  const data_file::DirectoryLock lock;
                  data_file::Replacement replacement(lock, "datos.txt");
                  const bool refused =
                      !lock.held() && !replacement.ready() && !data_file::replaceable("datos.txt") &&
                      !data_file::appendable("datos.txt") &&
                      data_file::append(lock, "datos.txt", "2 b\n") == data_file::Outcome::Failed &&
                      replacement.commit(data_file::stampOf("datos.txt")) == data_file::Outcome::Failed;
                  _exit(refused ? 0 : 1);
              }),
              0);
    fs::permissions(".", fs::perms::owner_all);
    EXPECT_EQ(contents("datos.txt"), "1 a\n");
    EXPECT_FALSE(fs::exists("tempo.txt"));
}

TEST_F(DataFile, AReadOnlyDirectoryTakesAppendsToItsFilesOnly)
{
    write("datos.txt", "1 a\n");
    if (geteuid() == 0) {
        ASSERT_EQ(chown("datos.txt", nobody, nobody), 0);
    }
    fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EQ(asOrdinaryUser([] {
                  // A replacement makes a scratch file and renames it, and a missing file has to
                  // be created; both change the directory, which forbids it.
                  const bool refused = !data_file::replaceable("datos.txt") && !data_file::replaceable("ninguno.txt") &&
                                       !data_file::appendable("ninguno.txt") && !appendLine("ninguno.txt", "2 b\n");
                  // An append to an existing file needs no more than write permission on the file
                  // and a readable directory for the lock.
                  const bool added = data_file::appendable("datos.txt") && appendLine("datos.txt", "2 b\n");
                  _exit(refused && added ? 0 : 1);
              }),
              0);
    fs::permissions(".", fs::perms::owner_all);
    EXPECT_EQ(contents("datos.txt"), "1 a\n2 b\n");
    EXPECT_FALSE(fs::exists("ninguno.txt"));
}

TEST_F(DataFile, AReplacementPutsTheNewBytesAndLeavesNoScratch)
{
    write("datos.txt", "old\n");
    // The text of 200001 bytes is passed to the stream in one piece; the later one of 200000 bytes
    // goes a character at a time, so both ways into the buffer are tried.
    EXPECT_EQ(replace("datos.txt", std::string(200000, 'n') + "\n"), data_file::Outcome::Done);
    EXPECT_EQ(contents("datos.txt"), std::string(200000, 'n') + "\n");
    EXPECT_FALSE(fs::exists("tempo.txt"));
    // For the empty text nothing is written to the stream at all, and the commit must still leave
    // an empty file instead of the old bytes.
    for (const std::string text : {"", "1", "1 a\n"}) {
        EXPECT_EQ(replace("datos.txt", text), data_file::Outcome::Done) << text;
        EXPECT_EQ(contents("datos.txt"), text);
    }
    // Written a character at a time, over several blocks.
    std::string text;
    for (int i = 0; i < 200000; ++i) {
        // The pattern repeats after 130 characters, the least common multiple of 10 and 26. No
        // power of two is a multiple of 130, so a block of such a size lost, doubled or moved
        // would show. Index 9 is a line end and index 10 is 'k'.
        text += static_cast<char>(i % 10 == 9 ? '\n' : 'a' + i % 26);
    }
    {
        const data_file::DirectoryLock lock;
        data_file::Replacement replacement(lock, "datos.txt");
        const data_file::Stamp made = data_file::stampOf("datos.txt");
        std::ostream out(replacement.out());
        for (const char c : text) {
            out.put(c);
        }
        ASSERT_TRUE(out);
        EXPECT_EQ(replacement.commit(made), data_file::Outcome::Done);
    }
    EXPECT_EQ(contents("datos.txt"), text);
    // A file that was missing is made as any new file.
    const mode_t mask = umask(022);
    // The umask is fixed at 022 so that the mode is known: an ordinary new file, 0666 less 022,
    // has 0644. The old mask is put back right after.
    EXPECT_EQ(replace("nuevo.txt", "1 a\n"), data_file::Outcome::Done);
    umask(mask);
    EXPECT_EQ(contents("nuevo.txt"), "1 a\n");
    EXPECT_EQ(modeOf("nuevo.txt"), 0644U);
}

TEST_F(DataFile, AReplacementNotCommittedLeavesTheOldBytes)
{
    write("datos.txt", "old\n");
    {
        const data_file::DirectoryLock lock;
        data_file::Replacement replacement(lock, "datos.txt");
        std::ostream out(replacement.out());
        // The flush brings the bytes to the scratch file, so the end of the block has a written
        // file to remove and not merely an empty one.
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
        // Set in a child because a lowered hard limit cannot be raised again by an ordinary user.
        // The text of 120000 bytes passes the 50000 allowed, so the write fails after a part of
        // the scratch is on disk.
        const rlimit limit{50000, 50000};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(replace("datos.txt", std::string(120000, 'n')) == data_file::Outcome::Failed ? 0 : 1);
    });
    // A child killed by SIGXFSZ would give 128 plus the signal's number here, not 0.
    EXPECT_EQ(status, 0) << "a replacement without room did not fail cleanly";
    EXPECT_EQ(contents("datos.txt"), old);
    EXPECT_FALSE(fs::exists("tempo.txt"));
    // A scratch buffer whose write failed, opened again, writes its new file.
    EXPECT_EQ(inChild([] {
                  const rlimit limit{50000, 50000};
                  setrlimit(RLIMIT_FSIZE, &limit);
                  data_file::ScratchBuffer scratch;
                  std::ostream out(&scratch);
                  data_file::Stamp from;
                  // The comma drops the state of the stream, so the failure has to be told by
                  // close(). The order also matters: the text must be sent before the buffer is
                  // closed.
                  const bool first =
                      scratch.open("datos.txt", from) && (out << std::string(120000, 'n'), true) && !scratch.close();
                  // The stream still carries the error of the first file, and with it set the next
                  // output would do nothing.
                  out.clear();
                  const bool again = scratch.open("datos.txt", from) &&
                                     (out << "1 a\n"
                                          << std::flush) &&
                                     scratch.close() && contents("tempo.txt") == "1 a\n";
                  _exit(first && again ? 0 : 1);
              }),
              0);
    // Nothing renames or removes the file of a ScratchBuffer used on its own here, so the test
    // does.
    fs::remove("tempo.txt");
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
    // Taken from a Reader before the lock, as a program does that reads, decides and then
    // replaces. The lock does not cover that gap; the comparison with this stamp at the commit
    // does.
    const data_file::Stamp made = readerStamp("datos.txt");
    int opened = -1;
    {
        const data_file::DirectoryLock lock;
        data_file::Replacement replacement(lock, "datos.txt");
        std::ostream out(replacement.out());
        out << "new\n";
        // A shell's >> takes no lock.
        ASSERT_EQ(std::system("printf '2 b\\n' >> datos.txt"), 0);
        // The file grew from 4 to 8 bytes since `made`, so the commit must give way and keep the
        // other program's line.
        EXPECT_EQ(replacement.commit(made), data_file::Outcome::Overtaken);
        // Opened after the commit, it may have the scratch file's number.
        opened = ::open("datos.txt", O_RDONLY);
    }
    char byte = 0;
    EXPECT_EQ(::read(opened, &byte, 1), 1) << "the replacement's end closed a descriptor not its own";
    ::close(opened);
    EXPECT_EQ(contents("datos.txt"), "1 a\n2 b\n");
    EXPECT_FALSE(fs::exists("tempo.txt"));
    // Nor the standard input.
    EXPECT_EQ(inChild([] {
                  // The input holds a line to detect a stray close or read of descriptor 0: either
                  // would make standardInput return less than "entrada\n".
                  inputFrom("entrada\n");
                  const data_file::Outcome outcome =
                      replace("datos.txt", "new\n", [] { (void)!std::system("printf '3 c\\n' >> datos.txt"); });
                  _exit(outcome == data_file::Outcome::Overtaken && standardInput() == "entrada\n" ? 0 : 1);
              }),
              0);
}

TEST_F(DataFile, AnAppendThroughADescriptorOpenedBeforeTheRenameIsCarried)
{
    write("datos.txt", "1 a\n");
    // The old line "1 a" is replaced, while "3 c" arrived through the old file after the rename.
    // What is carried over is thus just the part added later, put behind the new text.
    EXPECT_EQ(replaceWhileAppended("datos.txt", "2 b\n", "3 c\n"), data_file::Outcome::Done);
    EXPECT_EQ(contents("datos.txt"), "2 b\n3 c\n");
}

TEST_F(DataFile, AWriterThatKeepsAppendingDuringAnOvertakenReplacementHasEachLineOnce)
{
    // A log that another program appends to every millisecond, for 200 ms.
    write("datos.txt", "1 a\n");
    const pid_t writer = fork();
    if (writer == 0) {
        // This descriptor stays open for the 200 lines. If the name led to another file for a
        // moment, lines written meanwhile would go to the one this descriptor leads to, and none
        // may be lost or copied twice.
        const int fd = ::open("datos.txt", O_WRONLY | O_APPEND);
        for (int i = 0; i < 200; ++i) {
            (void)!::write(fd, "w\n", 2);
            usleep(1000);
        }
        _exit(0);
    }
    // Overtaken: the log grows after the replacement took the stamp.
    const data_file::Outcome outcome = replace("datos.txt", "new\n", [] {
        const std::uint64_t size = data_file::stampOf("datos.txt").size;
        // Waits until the log has grown, for about 2 seconds at most, so the writer is known to
        // have opened the original file and the stamp is known to be out of date.
        for (int waited = 0; waited < 20000 && data_file::stampOf("datos.txt").size == size; ++waited) {
            usleep(100);
        }
    });
    waitpid(writer, nullptr, 0);
    EXPECT_EQ(outcome, data_file::Outcome::Overtaken);
    std::string lines = "1 a\n";
    for (int i = 0; i < 200; ++i) {
        lines += "w\n";
    }
    // Expected are 404 bytes: 4 of the first line and 200 times 2. A lost line would shorten the
    // file and a doubled one would lengthen it.
    EXPECT_EQ(contents("datos.txt"), lines);
}

TEST_F(DataFile, AStaleScratchIsRemovedAsANameNeverFollowed)
{
    write("otro.txt", "vehiculos\n");
    write("datos.txt", "old\n");
    // The old scratch name leads to a file of other data. Opening it for writing would destroy
    // otro.txt, and renaming it would turn datos.txt into a link; the checks below rule out both.
    fs::create_symlink("otro.txt", "tempo.txt");
    EXPECT_EQ(replace("datos.txt", "new\n"), data_file::Outcome::Done);
    EXPECT_EQ(contents("otro.txt"), "vehiculos\n");
    EXPECT_EQ(contents("datos.txt"), "new\n");
    EXPECT_FALSE(fs::is_symlink("datos.txt"));
    // Longer than the new text, so a scratch file reused without being emptied would leave a tail
    // of 's' behind "newer\n".
    write("tempo.txt", std::string(5000, 's'));
    EXPECT_EQ(replace("datos.txt", "newer\n"), data_file::Outcome::Done);
    EXPECT_EQ(contents("datos.txt"), "newer\n");
    EXPECT_FALSE(fs::exists("tempo.txt"));
}

TEST_F(DataFile, AReplacedFileKeepsItsPermissionsAndOwner)
{
    write("datos.txt", "old\n");
    // The modes differ in what group and others may do, and 0664 has a bit that a usual umask of
    // 022 takes from a new file. Keeping it needs the mode to be set on the scratch explicitly.
    for (const mode_t mode : {0600, 0640, 0604, 0664}) {
        ASSERT_EQ(chmod("datos.txt", mode), 0);
        EXPECT_EQ(replace("datos.txt", "new\n"), data_file::Outcome::Done);
        EXPECT_EQ(modeOf("datos.txt"), mode);
    }
    if (geteuid() != 0) {
        GTEST_SKIP() << "the owner of another user's file needs root";
    }
    ASSERT_EQ(chown("datos.txt", nobody, nobody), 0);
    EXPECT_EQ(replace("datos.txt", "newer\n"), data_file::Outcome::Done);
    struct stat status;
    ASSERT_EQ(stat("datos.txt", &status), 0);
    EXPECT_EQ(status.st_uid, nobody);
    EXPECT_EQ(status.st_gid, nobody);
    // Root's group-writable file, replaced by nobody in a directory whose
    // new files get root's group: the new file is nobody's, in the old group.
    fs::create_directory("grupo");
    // Nobody owns the directory and may rename in it, and the set-group-id bit of 02775 gives new
    // files group 0. The scratch therefore starts in the wrong group and must be moved to the old
    // one, which nobody may do because it belongs to that group.
    ASSERT_EQ(chown("grupo", nobody, 0), 0);
    ASSERT_EQ(chmod("grupo", 02775), 0);
    write("grupo/datos.txt", "old\n");
    ASSERT_EQ(chown("grupo/datos.txt", 0, nobody), 0);
    ASSERT_EQ(chmod("grupo/datos.txt", 0664), 0);
    EXPECT_EQ(asOrdinaryUser([] {
                  fs::current_path("grupo");
                  _exit(data_file::replaceable("datos.txt") && replace("datos.txt", "new\n") == data_file::Outcome::Done
                            ? 0
                            : 1);
              }),
              0);
    ASSERT_EQ(stat("grupo/datos.txt", &status), 0);
    EXPECT_EQ(contents("grupo/datos.txt"), "new\n");
    // The owner is the one thing that changes: an ordinary user cannot give a file to root, and
    // this does not make the replacement fail.
    EXPECT_EQ(status.st_uid, nobody);
    EXPECT_EQ(status.st_gid, nobody);
    EXPECT_EQ(status.st_mode & 07777, 0664U);
}

TEST_F(DataFile, AReplacedFileKeepsItsAttributesAndGetsNoDefaultAcl)
{
    write("datos.txt", "old\n");
    if (setxattr("datos.txt", "user.origen", "notas", 5, 0) != 0) {
        GTEST_SKIP() << "no user attributes here";
    }
    const bool acls = std::system("setfacl -m u:nobody:rw- datos.txt 2>/dev/null") == 0 &&
                      std::system("setfacl -d -m u:nobody:rwx . 2>/dev/null") == 0;
    // Taken after setfacl, so an ACL put on the file is part of what has to come back unchanged.
    const auto before = attributesOf("datos.txt");
    EXPECT_EQ(replace("datos.txt", "new\n"), data_file::Outcome::Done);
    EXPECT_EQ(attributesOf("datos.txt"), before);
    EXPECT_EQ(before.at("user.origen"), "notas");
    if (!acls) {
        GTEST_SKIP() << "no setfacl or no ACL here: only the attribute tried";
    }
    // A file without an ACL, with or without other attributes, gets none
    // from the directory's default.
    write("sin.txt", "old\n");
    write("otro.txt", "old\n");
    // Files written after the default ACL was set on the directory have inherited it. Removing it
    // gives the starting point the test needs, and the scratch file, made in the same directory,
    // would inherit it once more.
    ASSERT_EQ(std::system("setfacl -b sin.txt otro.txt"), 0);
    ASSERT_EQ(setxattr("otro.txt", "user.origen", "notas", 5, 0), 0);
    for (const char* name : {"sin.txt", "otro.txt"}) {
        const auto kept = attributesOf(name);
        EXPECT_EQ(replace(name, "new\n"), data_file::Outcome::Done) << name;
        // With a size of 0 getxattr gives the length of an attribute or -1 if there is none, so -1
        // says that no ACL came along.
        EXPECT_EQ(getxattr(name, "system.posix_acl_access", nullptr, 0), -1) << name;
        EXPECT_EQ(attributesOf(name), kept) << name;
    }
}

TEST_F(DataFile, AnAppendOnlyFileTakesAnAppendButNoReplacement)
{
    write("datos.txt", "1 a\n");
    if (std::system("chattr +a datos.txt 2>/dev/null") != 0) {
        GTEST_SKIP() << "chattr +a refused: it needs root and a file system that keeps the flag";
    }
    // The kernel lets no other file be renamed over one that is append-only, so this has to be
    // known before a replacement is started.
    EXPECT_FALSE(data_file::replaceable("datos.txt"));
    EXPECT_TRUE(appendLine("datos.txt", "2 b\n"));
    // An append with no room at all writes nothing: there is nothing to undo.
    // One cut short cannot be undone: what it wrote stays, and it says so.
    const struct {
        // Traced from the 8 bytes "1 a\n2 b\n": under a limit of 8 not one byte fits, which is
        // Failed. Under 10 two bytes fit, "3 ", and the flag forbids cutting them off again, which
        // is Left. The cases must run in this order, since the first leaves the 8 bytes the second
        // starts from.
        rlim_t limit;
        const char* line;
        data_file::Outcome outcome;
        const char* after;
    } cases[] = {{8, "3 c\n", data_file::Outcome::Failed, "1 a\n2 b\n"},
                 {10, "3 cccccccc\n", data_file::Outcome::Left, "1 a\n2 b\n3 "}};
    for (const auto& c : cases) {
        EXPECT_EQ(inChild([&c] {
                      const rlimit limit{c.limit, c.limit};
                      setrlimit(RLIMIT_FSIZE, &limit);
                      const data_file::DirectoryLock lock;
                      _exit(data_file::append(lock, "datos.txt", c.line) == c.outcome ? 0 : 1);
                  }),
                  0)
            << c.line;
        EXPECT_EQ(contents("datos.txt"), c.after);
    }
    // The flag moves from the file to the directory, where names may be added but not removed or
    // renamed. A plain file in it can be written and still not be replaced.
    ASSERT_EQ(std::system("chattr -a datos.txt && chattr +a ."), 0);
    write("otro.txt", "1 a\n");
    EXPECT_FALSE(data_file::replaceable("otro.txt")) << "an append-only directory";
    // While the flag is set nothing in the directory can be removed, so it has to go before the
    // test's files are cleaned up.
    ASSERT_EQ(std::system("chattr -a ."), 0);
}

TEST_F(DataFile, AStickyDirectoryRefusesANameOfAnotherUser)
{
    if (geteuid() != 0) {
        GTEST_SKIP() << "another user's file needs root";
    }
    // A directory's owner and mode, a file's owner, who replaces it, whether it may.
    enum class Who { Nobody, Root, ContainerRoot, ContainerRootWithoutFowner };
    struct Case {
        uid_t directoryOwner;
        mode_t directoryMode;
        uid_t fileOwner;
        Who who;
        bool replaceable;
    };
    // With the sticky bit of 01777 a name may be renamed over by the owner of the file, by the
    // owner of the directory or by a process with CAP_FOWNER. The first and third cases pass by
    // ownership, the second has neither, and the fourth has no sticky bit. In the last one root
    // owns nothing here and lacks the capability.
    const Case cases[] = {
        {0, 01777, nobody, Who::Nobody, true},
        {0, 01777, 0, Who::Nobody, false},
        {nobody, 01777, 0, Who::Nobody, true},
        {0, 0777, 0, Who::Nobody, true},
        {nobody, 01777, nobody, Who::Root, true},
        {nobody, 01777, nobody, Who::ContainerRoot, true},
        {nobody, 01777, nobody, Who::ContainerRootWithoutFowner, false},
    };
    int number = 0;
    for (const Case& c : cases) {
        const std::string directory = "d" + std::to_string(number++);
        fs::create_directory(directory);
        write((directory + "/datos.txt").c_str(), "1 a\n");
        // Writable for everyone, so the mode of the file never decides a case.
        ASSERT_EQ(chmod((directory + "/datos.txt").c_str(), 0666), 0);
        ASSERT_EQ(chown((directory + "/datos.txt").c_str(), c.fileOwner, c.fileOwner), 0);
        ASSERT_EQ(chown(directory.c_str(), c.directoryOwner, c.directoryOwner), 0);
        ASSERT_EQ(chmod(directory.c_str(), c.directoryMode), 0);
        // Changes directory and exits, so it must run in a child. The parent stays in work_, which
        // the relative names of the next case rely on.
        const auto replaceableThere = [&directory] {
            fs::current_path(directory);
            _exit(data_file::replaceable("datos.txt") ? 0 : 1);
        };
        // Root's cases run in a child as well because the capabilities are dropped for the rest of
        // the process; 99 tells that dropping them failed.
        const int status = c.who == Who::Nobody ? asOrdinaryUser(replaceableThere) : inChild([&c, &replaceableThere] {
            if (c.who != Who::Root && !containerCapabilities(c.who == Who::ContainerRoot)) {
                _exit(99);
            }
            replaceableThere();
        });
        EXPECT_EQ(status, c.replaceable ? 0 : 1) << directory;
    }
    // A stale scratch file of root's beside nobody's own file.
    write("d0/tempo.txt", "otro");
    // d0 is the first case's directory, sticky and root's. Nobody could replace its own datos.txt
    // there, but cannot remove the scratch of another user that stands in the way.
    EXPECT_EQ(asOrdinaryUser([] {
                  fs::current_path("d0");
                  _exit(data_file::replaceable("datos.txt") ? 1 : 0);
              }),
              0);
    fs::current_path("d1");
    EXPECT_TRUE(data_file::replaceable("datos.txt")) << "root may replace any name";
    // The step above moved the test process itself, so it goes back for whatever still uses
    // relative names.
    fs::current_path(work_);
}

TEST_F(DataFile, OnlyAWritableRegularFileWithOneNameIsReplaceable)
{
    write("datos.txt", "1 a\n");
    EXPECT_TRUE(data_file::replaceable("datos.txt"));
    EXPECT_TRUE(data_file::replaceable("ninguno.txt"));
    fs::create_symlink("datos.txt", "enlace.txt");
    // A rename would put a file in place of the link and leave the linked file with its old bytes.
    EXPECT_FALSE(data_file::replaceable("enlace.txt"));
    fs::create_hard_link("datos.txt", "doble.txt");
    // With two names for one file, a rename would change one of them and leave the other with the
    // old bytes.
    EXPECT_FALSE(data_file::replaceable("doble.txt"));
    fs::remove("doble.txt");
    fs::create_directory("tempo.txt");
    // The scratch name is taken by something that cannot be unlinked like a file. A link there,
    // tried next, is no obstacle because it can be removed as a name.
    EXPECT_FALSE(data_file::replaceable("datos.txt"));
    fs::remove("tempo.txt");
    fs::create_symlink("datos.txt", "tempo.txt");
    EXPECT_TRUE(data_file::replaceable("datos.txt"));
    fs::remove("tempo.txt");
    write("leer.txt", "1 a\n");
    fs::permissions("leer.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The directory would allow the rename, so refusing a read-only file is a rule of the module
    // and not of the system. Root is not bound by the mode, hence the ordinary user.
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
        // The loop has no end of its own; this ends it if the test process dies before the kill
        // below.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        while (true) {
            write("otro.txt", "new\n");
            std::rename("otro.txt", "datos.txt");
        }
    }
    int refused = 0;
    for (int i = 0; i < 20000; ++i) {
        // A rename leaves no moment without a file of that name, but the file found by one call
        // can be gone by the next, with no name left. Many tries make it likely to meet such a
        // moment, and not a single refusal is allowed.
        refused += data_file::replaceable("datos.txt") ? 0 : 1;
    }
    kill(other, SIGKILL);
    // Reaped before the test ends, so that nothing makes files in the directory while it is
    // cleaned up.
    waitpid(other, nullptr, 0);
    EXPECT_EQ(refused, 0) << "a file refused while another program replaced it";
}

TEST_F(DataFile, AnAppendEndsTheLastLineAndMakesAMissingFile)
{
    // A file's bytes, and the same after an append of "2 b\n".
    const std::pair<const char*, const char*> cases[] = {
        {"1 a", "1 a\n2 b\n"}, {"1 a\n", "1 a\n2 b\n"}, {"", "2 b\n"},
        {"1", "1\n2 b\n"},     {"\n", "\n2 b\n"},       {"1 a\n\n", "1 a\n\n2 b\n"},
    };
    // A line end is added when the file has bytes and the last is something else: "1 a" gets one,
    // the empty file does not, and the blank line in "1 a\n\n" stays as it is.
    for (const auto& [before, after] : cases) {
        write("datos.txt", before);
        EXPECT_TRUE(data_file::appendable("datos.txt")) << before;
        EXPECT_TRUE(appendLine("datos.txt", "2 b\n")) << before;
        EXPECT_EQ(contents("datos.txt"), after) << before;
    }
    write("abierto.txt", "1 a\n2 b\n");
    EXPECT_TRUE(data_file::appendable("ninguno.txt"));
    const mode_t mask = umask(022);
    EXPECT_TRUE(appendLine("ninguno.txt", "2 b\n"));
    umask(mask);
    EXPECT_EQ(contents("ninguno.txt"), "2 b\n");
    EXPECT_EQ(modeOf("ninguno.txt"), 0644U);
    // A link that leads nowhere cannot be made.
    fs::create_symlink("ninguna/parte.txt", "suelto.txt");
    EXPECT_FALSE(data_file::appendable("suelto.txt"));
    EXPECT_FALSE(appendLine("suelto.txt", "2 b\n"));
    EXPECT_FALSE(fs::exists("ninguna"));
    fs::create_symlink("abierto.txt", "enlace.txt");
    EXPECT_TRUE(data_file::appendable("enlace.txt"));
    // Unlike a replacement, an append may go through a link, as it writes to the file it leads to
    // and leaves the names alone.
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
        // Given a file name, the lock is that of the directory where the file really is. The child
        // holds the lock of "otra", and a lock on the working directory, where the link stands,
        // would not meet it.
        const data_file::DirectoryLock lock("enlace.txt");
        EXPECT_TRUE(lock.held());
        mark();
        EXPECT_EQ(data_file::append(lock, "enlace.txt", "2 b\n"), data_file::Outcome::Done);
    })) << "the lock through the link was not the file's directory's";
    EXPECT_EQ(contents("otra/datos.txt"), "1 a\n2 b\n");
    if (geteuid() != 0) {
        GTEST_SKIP() << "a file in the root directory, here that of a chroot, needs root";
    }
    // A link to a file in the root directory.
    write("raiz.txt", "1 a\n");
    EXPECT_EQ(inChild([] {
                  // After the chroot the work directory is "/", so the link leads to "/raiz.txt",
                  // where nothing stands before the last slash. Its directory must be taken as the
                  // root, not as an empty name or the working directory. The change cannot be
                  // undone, so it is made in a child.
                  if (chroot(".") != 0 || chdir("/otra") != 0 || symlink("/raiz.txt", "arriba.txt") != 0) {
                      _exit(99);
                  }
                  const data_file::DirectoryLock lock("arriba.txt");
                  _exit(lock.held() && data_file::append(lock, "arriba.txt", "2 b\n") == data_file::Outcome::Done ? 0
                                                                                                                  : 1);
              }),
              0);
    EXPECT_EQ(contents("raiz.txt"), "1 a\n2 b\n");
}

TEST_F(DataFile, AReportIsWrittenOnlyToARegularFile)
{
    for (const std::string text : {"1 a\n", "1", ""}) {
        // The 100 bytes are more than any of the texts, so a report written over them without
        // truncating would leave a row of 'x' behind.
        write("informe.txt", std::string(100, 'x'));
        EXPECT_TRUE(data_file::writeFile("informe.txt", text)) << text;
        EXPECT_EQ(contents("informe.txt"), text);
    }
    const mode_t mask = umask(022);
    EXPECT_TRUE(data_file::writeFile("nuevo.txt", "2 b\n"));
    umask(mask);
    EXPECT_EQ(contents("nuevo.txt"), "2 b\n");
    EXPECT_EQ(modeOf("nuevo.txt"), 0644U);
    // SIGXFSZ at its default: the limit is a failed write, not the end.
    EXPECT_EQ(inChild([] {
                  const rlimit limit{10, 10};
                  setrlimit(RLIMIT_FSIZE, &limit);
                  _exit(data_file::writeFile("informe.txt", std::string(100, 'y')) ? 1 : 0);
              }),
              0);
    fs::create_directory("carpeta.txt");
    ASSERT_EQ(mkfifo("tubo.txt", 0666), 0);
    // A pipe with a reader is refused as one without: nothing is written to it.
    const int reader = ::open("tubo.txt", O_RDONLY | O_NONBLOCK);
    for (const char* name : {"carpeta.txt", "tubo.txt"}) {
        EXPECT_FALSE(data_file::writeFile(name, "1 a\n")) << name;
    }
    char byte = 0;
    // A pipe with no writer and no bytes reads as 0; a report sent into it would give 1.
    EXPECT_EQ(::read(reader, &byte, 1), 0);
    ::close(reader);
    EXPECT_FALSE(data_file::writeFile("tubo.txt", "1 a\n")) << "a pipe without a reader";
}

TEST_F(DataFile, AReadBufferStreamsAFileAndTellsAFailure)
{
    // Over several blocks, each byte in its place.
    std::string text;
    for (int i = 0; i < 200000; ++i) {
        // The pattern repeats every 23 characters, an odd number, so a block with a power of two
        // as its size would not line up again if it were repeated or skipped.
        text += static_cast<char>('a' + i % 23);
    }
    // The first byte breaks the pattern, which would have 'a' here, so the check on 'd' further on
    // shows that reading began at the very start.
    text[0] = 'd';
    write("datos.txt", text);
    data_file::ReadBuffer buffer;
    EXPECT_TRUE(buffer.open("datos.txt"));
    std::istream in(&buffer);
    const std::string read{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(read, text);
    EXPECT_FALSE(buffer.failed());
    fs::create_directory("carpeta.txt");
    data_file::ReadBuffer folder;
    EXPECT_FALSE(folder.open("carpeta.txt"));
    EXPECT_TRUE(folder.failed());
    // Opened again, after a part was read and after a failure, a buffer
    // reads the new file from its start.
    write("otro.txt", "1 a\n");
    data_file::ReadBuffer again;
    std::istream from(&again);
    ASSERT_TRUE(again.open("datos.txt"));
    // This one character makes the buffer fetch a block of datos.txt; opening the next file has to
    // throw the rest of it away.
    EXPECT_EQ(from.get(), 'd');
    EXPECT_FALSE(again.open("carpeta.txt"));
    EXPECT_TRUE(again.open("otro.txt"));
    // The failure to open the directory belongs to that attempt alone and must not stick to the
    // file opened after it.
    EXPECT_FALSE(again.failed());
    from.clear();
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(from), std::istreambuf_iterator<char>()), "1 a\n");
    EXPECT_FALSE(again.failed());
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
    // Nor is anything written to a pipe that has a reader.
    const int reader = ::open("tubo.txt", O_RDONLY | O_NONBLOCK);
    EXPECT_FALSE(appendLine("tubo.txt", "1 a\n"));
    char byte = 0;
    EXPECT_EQ(::read(reader, &byte, 1), 0);
    ::close(reader);
}

TEST_F(DataFile, AnAppendWithoutRoomLeavesTheFileAsItWas)
{
    // A 988-byte file without its last line end, under a 1 KiB limit.
    const std::string old = std::string(987, 'o');
    // The record takes 47 bytes and the missing line end 1 more, so 987 + 48 = 1035 bytes are
    // needed and 1024 allowed. Up to 37 bytes can be written before the failure, and these have to
    // be cut off again.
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
        // With a limit of 0 the file can still be created, since just its bytes are refused. The
        // append must therefore remove what it has created itself.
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
                          SIGXCPU, SIGBUS, SIGSYS, SIGIO, SIGPWR, SIGRTMIN, SIGRTMIN + 1, SIGRTMAX}) {
        // A sanitizer's own handler (of SIGBUS) stays.
        struct sigaction found {};
        if (sigaction(sig, nullptr, &found) == 0 && found.sa_handler != SIG_DFL) {
            continue;
        }
        // The child does not survive raise, so no destructor runs and the scratch can be removed
        // by the signal's handling alone. If the signal did not end it, the destructor would
        // remove the file too, but the status would be 0.
        const int status = inChild([sig] {
            const data_file::DirectoryLock lock;
            data_file::Replacement replacement(lock, "datos.txt");
            std::ostream out(replacement.out());
            out << "new\n" << std::flush;
            raise(sig);
        });
        // The program has to die of the signal it got, as a shell expects, and not by an exit: for
        // SIGINT, 2, this is 130.
        EXPECT_EQ(status, 128 + sig) << strsignal(sig);
        EXPECT_EQ(contents("datos.txt"), "old\n") << strsignal(sig);
        EXPECT_FALSE(fs::exists("tempo.txt")) << strsignal(sig);
    }
}

TEST_F(DataFile, ASignalIgnoredAtTheStartStaysIgnored)
{
    write("datos.txt", "old\n");
    for (const int sig : {SIGHUP, SIGUSR1, SIGRTMIN}) {
        const int status = inChild([sig] {
            // Ignored before the replacement is made, as under nohup. Taking the signal for the
            // clean-up must leave such a setting alone, or the program would end where it was
            // meant to go on.
            signal(sig, SIG_IGN);
            const data_file::DirectoryLock lock;
            data_file::Replacement replacement(lock, "datos.txt");
            const data_file::Stamp made = data_file::stampOf("datos.txt");
            std::ostream out(replacement.out());
            out << "new\n" << std::flush;
            raise(sig);
            const bool done = replacement.commit(made) == data_file::Outcome::Done;
            // Raised a second time because the end of a replacement could also restore the wrong
            // setting.
            raise(sig);
            _exit(done ? 0 : 1);
        });
        EXPECT_EQ(status, 0) << strsignal(sig);
        EXPECT_EQ(contents("datos.txt"), "new\n") << strsignal(sig);
        write("datos.txt", "old\n");
    }
}

TEST_F(DataFile, AfterAReplacementASignalLeavesAnotherProgramsScratch)
{
    write("datos.txt", "old\n");
    const int status = inChild([] {
        replace("datos.txt", "new\n");
        // After the commit the scratch name is free again, and whoever makes a file under it owns
        // it. A handler that still removed the name would delete a stranger's file.
        write("tempo.txt", "another manager's copy");
        raise(SIGTERM);
    });
    EXPECT_EQ(status, 128 + SIGTERM);
    EXPECT_EQ(contents("tempo.txt"), "another manager's copy");
}

TEST_F(DataFile, NoDescriptorIsLeftOpen)
{
    write("datos.txt", "1 a\n");
    fs::create_directory("carpeta.txt");
    ASSERT_EQ(mkfifo("tubo.txt", 0666), 0);
    fs::create_symlink("/proc/self/mem", "memoria.txt");
    EXPECT_EQ(inChild([] {
                  // Every step, done over and over, must give back each one it took.
                  limitDescriptors();
                  for (int i = 0; i < 20; ++i) {
                      bool failed = false;
                      // Traced for one round: the replacement writes "1 a", the appended "\n" is
                      // carried over, and the append adds "2 b\n", which gives the 8 bytes read at
                      // the end. Removing nuevo.txt lets every round create it anew, so that path
                      // is also repeated.
                      const bool steps = data_file::replaceable("datos.txt") && data_file::appendable("datos.txt") &&
                                         data_file::appendable("ninguno.txt") &&
                                         data_file::stampOf("datos.txt").exists &&
                                         replaceWhileAppended("datos.txt", "1 a", "\n") == data_file::Outcome::Done &&
                                         appendLine("datos.txt", "2 b\n") && appendLine("nuevo.txt", "3 c\n") &&
                                         fs::remove("nuevo.txt") && data_file::writeFile("informe.txt", "x") &&
                                         readAll("datos.txt", failed) == "1 a\n2 b\n" && !failed;
                      {
                          // Not committed: its scratch file goes.
                          const data_file::DirectoryLock lock;
                          data_file::Replacement replacement(lock, "datos.txt");
                      }
                      bool refused = true;
                      for (const char* name : {"carpeta.txt", "tubo.txt", "memoria.txt"}) {
                          // The three failures come at different points, at the open or at the
                          // first read, and must give the descriptor back all the same.
                          refused = refused && readAll(name, failed).empty() && failed;
                      }
                      if (!steps || !refused) {
                          _exit(1);
                      }
                  }
                  _exit(0);
              }),
              0);
}

TEST_F(DataFile, EveryStepWorksWithTheStandardInputClosed)
{
    // The standard input is closed at some point of each step, whose next
    // descriptor is then 0; after it, 0 is free again and the lock too.
    const std::pair<const char*, std::function<bool()>> steps[] = {
        {"lock",
         [] {
             // An open takes the lowest free number, so the next descriptor is 0. Code that takes
             // 0 for "no descriptor" would report a failure or forget to close it.
             close(0);
             return data_file::DirectoryLock().held();
         }},
        {"replaceable",
         [] {
             close(0);
             const bool replaceable = data_file::replaceable("datos.txt");
             close(0);
             return replaceable && data_file::appendable("datos.txt") && data_file::appendable("ninguno.txt");
         }},
        {"read",
         [] {
             close(0);
             bool failed = true;
             return readAll("datos.txt", failed) == "1 a\n" && !failed;
         }},
        {"report",
         [] {
             close(0);
             return data_file::writeFile("informe.txt", "x") && contents("informe.txt") == "x";
         }},
        {"replacement",
         [] {
             // Closed before the lock is taken, so here the lock has descriptor 0. In the
             // "scratch" step the lock exists already, and 0 goes to what the replacement opens.
             close(0);
             return replace("datos.txt", "2 b\n") == data_file::Outcome::Done && contents("datos.txt") == "2 b\n";
         }},
        {"scratch",
         [] {
             const data_file::DirectoryLock lock;
             close(0);
             data_file::Replacement replacement(lock, "datos.txt");
             const data_file::Stamp made = data_file::stampOf("datos.txt");
             std::ostream out(replacement.out());
             out << "2 b\n";
             return replacement.commit(made) == data_file::Outcome::Done && contents("datos.txt") == "2 b\n";
         }},
        {"commit, with an append carried",
         [] {
             // Closed just before the commit, so 0 goes to a descriptor opened during the commit
             // itself.
             return replaceWhileAppended("datos.txt", "2 b\n", "3 c\n", [] { close(0); }) == data_file::Outcome::Done &&
                    contents("datos.txt") == "2 b\n3 c\n";
         }},
        {"append",
         [] {
             const data_file::DirectoryLock lock;
             close(0);
             return data_file::append(lock, "datos.txt", "2 b\n") == data_file::Outcome::Done &&
                    contents("datos.txt") == "1 a\n2 b\n";
         }},
        {"new file",
         [] {
             const data_file::DirectoryLock lock;
             close(0);
             return data_file::append(lock, "nuevo.txt", "2 b\n") == data_file::Outcome::Done &&
                    contents("nuevo.txt") == "2 b\n";
         }},
    };
    for (const auto& [name, step] : steps) {
        write("datos.txt", "1 a\n");
        // A child for each step, since a closed input cannot be had back. The checks run after the
        // step has returned and its objects are gone, so a descriptor 0 still open or a lock still
        // held is one that was forgotten.
        EXPECT_EQ(inChild([&step] { _exit(step() && closedDescriptor(0) && lockFree() ? 0 : 1); }), 0) << name;
        EXPECT_FALSE(fs::exists("tempo.txt")) << name;
    }
    // The scratch file made on descriptor 0 goes when a signal ends the program.
    write("datos.txt", "1 a\n");
    EXPECT_EQ(inChild([] {
                  const data_file::DirectoryLock lock;
                  close(0);
                  data_file::Replacement replacement(lock, "datos.txt");
                  std::ostream out(replacement.out());
                  out << "2 b\n" << std::flush;
                  // The scratch is on descriptor 0 at this point, and the handler has to treat it
                  // like any other.
                  raise(SIGTERM);
              }),
              128 + SIGTERM);
    EXPECT_EQ(contents("datos.txt"), "1 a\n");
    EXPECT_FALSE(fs::exists("tempo.txt"));
}

TEST_F(DataFile, WhateverErrnoHoldsBeforeAStepItIsDoneAlike)
{
    const std::string lines = "1 a\n2 b\n3 c\n4 d\n5 e\n";
    EXPECT_EQ(
        inChild([&lines] {
            // Bounds what a step that writes again and again could write.
            const rlimit limit{1 << 20, 1 << 20};
            setrlimit(RLIMIT_FSIZE, &limit);
            // errno means something just after a call that failed. A loop that repeats on EINTR
            // without looking at the result would go on forever or write twice, and a stale ENOENT
            // could pass for a missing file.
            for (const int error : {EINTR, ENOENT, EAGAIN}) {
                write("datos.txt", lines);
                bool failed = true;
                // Set again before each step because the calls in between may change it.
                errno = error;
                const bool read = readAll("datos.txt", failed) == lines && !failed;
                errno = error;
                const bool appended = appendLine("datos.txt", "6 f\n") && contents("datos.txt") == lines + "6 f\n";
                errno = error;
                const bool checked = data_file::replaceable("datos.txt") && data_file::appendable("datos.txt");
                bool replaced = false;
                {
                    errno = error;
                    const data_file::DirectoryLock lock;
                    data_file::Replacement replacement(lock, "datos.txt");
                    const data_file::Stamp made = data_file::stampOf("datos.txt");
                    std::ostream out(replacement.out());
                    out << lines;
                    // The commit gets the old value of its own, since making the replacement and
                    // taking the stamp have gone between.
                    errno = error;
                    replaced = replacement.commit(made) == data_file::Outcome::Done && contents("datos.txt") == lines;
                }
                errno = error;
                const bool reported = data_file::writeFile("informe.txt", lines) && contents("informe.txt") == lines;
                if (!(read && appended && checked && replaced && reported)) {
                    _exit(1);
                }
            }
            _exit(0);
        }),
        0);
}

TEST_F(DataFile, ARefusedReplacementLeavesNoScratchAndTheInputAsItWas)
{
    write("datos.txt", "1 a\n");
    fs::create_directory("carpeta.txt");
    // What refused replacements leave of a standard input that holds a line,
    // and of a few descriptors more than are open.
    const auto refused = [](const char* name) {
        // The pipe is put on descriptor 0 first; the limit then closes everything above 2 and
        // leaves it alone.
        inputFrom("entrada\n");
        limitDescriptors();
        bool ready = false;
        for (int i = 0; i < 20; ++i) {
            const data_file::DirectoryLock lock;
            data_file::Replacement replacement(lock, name);
            // A lock not held counts as ready, which fails the test. Otherwise descriptors lost in
            // earlier rounds could make the lock fail, and the refusal would then look like the
            // one expected.
            ready = ready || !lock.held() || replacement.ready();
        }
        // Which leave descriptors for the next step.
        _exit(!ready && standardInput() == "entrada\n" && appendLine("nuevo.txt", "1 a\n") ? 0 : 1);
    };
    EXPECT_EQ(inChild([&refused] { refused("carpeta.txt"); }), 0) << "a directory";
    // Removed so that the next run has to create it again, which takes a descriptor for a new
    // file.
    fs::remove("nuevo.txt");
    fs::create_directory("tempo.txt");
    EXPECT_EQ(inChild([&refused] { refused("datos.txt"); }), 0) << "a directory named tempo.txt";
    fs::remove("nuevo.txt");
    fs::remove("tempo.txt");
    EXPECT_EQ(contents("datos.txt"), "1 a\n");
    if (geteuid() != 0) {
        GTEST_SKIP() << "an attribute that this user may not give needs root to set";
    }
    // A file capability, which only root may give.
    ASSERT_EQ(chown("datos.txt", nobody, nobody), 0);
    const unsigned char capability[20] = {0, 0, 0, 2, 0, 0x20};
    // Set after the chown because Linux drops this attribute when a file changes its owner.
    if (setxattr("datos.txt", "security.capability", capability, sizeof capability, 0) != 0) {
        GTEST_SKIP() << "no file capabilities here";
    }
    // Also where the try on an unnamed file gets descriptor 0.
    for (const bool inputClosed : {false, true}) {
        // Nobody owns the file and could write it, but may not give this attribute to a new file.
        // Replacing would lose it silently, so the answer is no before anything is changed.
        EXPECT_EQ(asOrdinaryUser([inputClosed] {
                      if (inputClosed) {
                          close(0);
                      }
                      _exit(data_file::replaceable("datos.txt") ? 1 : 0);
                  }),
                  0)
            << "replaceable";
    }
    EXPECT_EQ(asOrdinaryUser([&refused] { refused("datos.txt"); }), 0) << "an attribute that cannot be given";
    EXPECT_FALSE(fs::exists("tempo.txt"));
    EXPECT_EQ(contents("datos.txt"), "1 a\n");
}

TEST_F(DataFile, AFileOnAFileSystemWithoutAttributesIsReplaced)
{
    fs::create_directory("ram");
    if (geteuid() != 0 || mount("ramfs", "ram", "ramfs", 0, nullptr) != 0) {
        GTEST_SKIP() << "a ramfs needs root and a system that lets it mount one";
    }
    fs::current_path("ram");
    write("datos.txt", "1 a\n");
    chmod("datos.txt", 0640);
    EXPECT_TRUE(data_file::replaceable("datos.txt"));
    EXPECT_EQ(replace("datos.txt", "2 b\n"), data_file::Outcome::Done);
    EXPECT_EQ(contents("datos.txt"), "2 b\n");
    EXPECT_EQ(modeOf("datos.txt"), 0640U);
    // The directory is left before it is unmounted; MNT_DETACH takes it off the tree even if
    // something still uses it.
    fs::current_path(work_);
    umount2("ram", MNT_DETACH);
}

} // namespace

namespace {

// atSignalEnd wants a function to call; these tests look at when the signal comes and have nothing
// to remove.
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
        // Matches none of the expected pairs, so a pipe or a child that could not be had shows as
        // a failed check.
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
        // Called before a hold is made, so that the signal is among those the program takes and
        // holds back.
        atSignalEnd(noCleanup);
        if (raised == Raised::InOneHold) {
            const EndingSignalsHeld only;
            // The signal stays pending while `only` lives. The child writes "a", and the end of
            // the hold lets the signal in before "c".
            raise(sig);
            (void)!write(marks[1], "a", 1);
        } else {
            const EndingSignalsHeld outer;
            {
                const EndingSignalsHeld inner;
                if (raised == Raised::InNestedHolds) {
                    // Held twice, it outlasts the inner hold: "a" is written inside it, "b" after
                    // it, and the child ends when `outer` goes.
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
    // The parent's copy of the write end must be closed, or the loop below would not see the end
    // of the pipe when the child dies.
    close(marks[1]);
    std::string marked;
    char mark = 0;
    while (read(marks[0], &mark, 1) == 1) {
        marked += mark;
    }
    close(marks[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // The bytes stay in the pipe after the child's death, so the marks tell how far it came. -1
    // means that it reached its _exit, with "c" as the last mark.
    return {marked, WIFSIGNALED(status) ? WTERMSIG(status) : -1};
}

} // namespace

TEST(EndingSignalsHeld, ASignalWaitsForTheOutermostHoldAndOneAfterItEndsAtOnce)
{
    // SIGRTMIN stands for the real-time signals, which are queued rather than merged; it has to
    // wait like the ordinary ones.
    for (const int sig : {SIGINT, SIGTERM, SIGUSR1, SIGRTMIN}) {
        EXPECT_EQ(markedUntilSignal(sig, Raised::InOneHold), std::make_pair(std::string("a"), sig)) << sig;
        EXPECT_EQ(markedUntilSignal(sig, Raised::InNestedHolds), std::make_pair(std::string("ab"), sig)) << sig;
        // The mask is as before the holds: Ctrl-C still ends the program.
        EXPECT_EQ(markedUntilSignal(sig, Raised::AfterTheHolds), std::make_pair(std::string("ab"), sig)) << sig;
    }
}
