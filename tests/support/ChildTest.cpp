/*
 * Runs this program again for a single test and follows it by its exit status and a report file.
 * The constructor passes the folder and the report's path in the environment; in the child, tell()
 * appends lines to that file, which the parent polls. The waiting and killing methods all collect
 * the exit status through reap(), which keeps it for later calls.
 */
#include "support/ChildTest.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

extern char** environ;

namespace testing_support {

namespace {

constexpr const char* FOLDER_VARIABLE = "MQ_TEST_FOLDER";
constexpr const char* REPORT_VARIABLE = "MQ_CHILD_REPORT";
constexpr auto POLL = std::chrono::milliseconds(20);
constexpr const char* REPORT_NAME = "child-report-";

} // namespace

ChildTest::ChildTest(const std::string& fullName, const std::string& folder,
                     const std::map<std::string, std::string>& environment) {
    // The process id and this count together give every child its own report file, even when
    // several test programs run at once.
    static int started = 0;
    reportPath_ = (std::filesystem::temp_directory_path() /
                   (REPORT_NAME + std::to_string(::getpid()) + "-" + std::to_string(++started) + ".txt"))
                      .string();
    std::filesystem::remove(reportPath_);
    std::map<std::string, std::string> added = environment;
    // Set after the caller's variables are copied, so these two win over the same names in
    // `environment`.
    added[FOLDER_VARIABLE] = folder;
    added[REPORT_VARIABLE] = reportPath_;
    std::vector<std::string> entries;
    for (char** each = environ; *each; ++each) {
        const std::string entry = *each;
        // An inherited variable that is also in `added` is left out, or the child would get the
        // name twice. An entry without '=' is compared whole.
        if (!added.contains(entry.substr(0, entry.find('=')))) entries.push_back(entry);
    }
    for (const auto& [key, value] : added) entries.push_back(key + "=" + value);
    // Everything the child needs is built before the fork: it only calls exec.
    std::vector<char*> envp;
    // These pointers lead into the strings of `entries`, which must not change or move until exec.
    for (std::string& entry : entries) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=" + fullName;
    // The child's side is a disabled test, which the filter alone would not run.
    std::string disabled = "--gtest_also_run_disabled_tests";
    char* argv[] = {self.data(), filter.data(), disabled.data(), nullptr};
    pid_ = ::fork();
    // _exit ends a child whose exec failed without running the exit handlers or flushing the
    // buffers it shares in copy with the parent.
    if (pid_ == 0) {
        ::execve(argv[0], argv, envp.data());
        ::_exit(127);
    }
}

ChildTest::~ChildTest() {
    if (pid_ > 0 && !reaped_) {
        ::kill(pid_, SIGKILL);
        reap(0);
    }
    std::error_code ignored;
    // The overload with an error code does not throw, as a destructor must not.
    std::filesystem::remove(reportPath_, ignored);
}

bool ChildTest::reap(int options) {
    if (reaped_) return true;
    if (pid_ <= 0) return false;
    // With WNOHANG a child still running gives 0, which is not its id, so the answer is false.
    // With 0 the call waits for the end.
    if (::waitpid(pid_, &status_, options) != pid_) return false;
    reaped_ = true;
    return true;
}

bool ChildTest::waitForReport(const std::string& line, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        for (const std::string& each : report())
            if (each == line) return true;
        if (reap(WNOHANG)) return false;
        std::this_thread::sleep_for(POLL);
    }
    return false;
}

bool ChildTest::kill() {
    if (reaped_ || pid_ <= 0) return false;
    ::kill(pid_, SIGKILL);
    reap(0);
    // A child that ended by itself just before the signal keeps its own exit status, so the answer
    // is then false.
    return WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL;
}

int ChildTest::finish(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!reap(WNOHANG)) {
        if (std::chrono::steady_clock::now() >= end) {
            ::kill(pid_, SIGKILL);
            reap(0);
            break;
        }
        std::this_thread::sleep_for(POLL);
    }
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

std::vector<std::string> ChildTest::report() const {
    std::vector<std::string> lines;
    // Before the child's first line there is no file, and the loop then yields an empty list.
    std::ifstream in(reportPath_);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string ChildTest::reported(const std::string& prefix) const {
    for (const std::string& line : report())
        if (line.starts_with(prefix)) return line.substr(prefix.size());
    return "";
}

bool ChildTest::isChild() { return std::getenv(REPORT_VARIABLE) != nullptr; }

void ChildTest::tell(const std::string& line) {
    const char* path = std::getenv(REPORT_VARIABLE);
    if (!path) return;
    // The file is opened and closed for each line, so a line once told survives the child being
    // killed.
    std::ofstream out(path, std::ios::app);
    out << line << '\n';
}

} // namespace testing_support
