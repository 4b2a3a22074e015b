#pragma once
// Runs one test of this same program as a separate process, for proving what survives a process that dies:
// the child is started by exec, so nothing of the parent's memory comes with it. It works in the data
// folder the parent names (its TempFolder is that folder), and tells the parent what it saw by lines in a
// report file. The child's side is a disabled test, run only when asked for by name.
#include <sys/types.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

class ChildTest {
public:
    static constexpr auto DEFAULT_LIMIT = std::chrono::seconds(120);

    // Starts the test `fullName` ("Suite.DISABLED_Name") of this program in `folder`, with `environment` added.
    ChildTest(const std::string& fullName, const std::string& folder,
              const std::map<std::string, std::string>& environment = {});
    // A child still running is killed.
    ~ChildTest();
    ChildTest(const ChildTest&) = delete;
    ChildTest& operator=(const ChildTest&) = delete;

    // Waits until the child has reported `line` (true), or has ended or the limit passed (false).
    bool waitForReport(const std::string& line, std::chrono::milliseconds limit = DEFAULT_LIMIT);
    // Ends the child as a kill does; whether it died of the kill (and not before).
    bool kill();
    // Waits for the child to end, killing it after the limit; its exit code, or -1 when a signal ended it.
    int finish(std::chrono::milliseconds limit = DEFAULT_LIMIT);
    // Every line the child has reported so far, in order.
    std::vector<std::string> report() const;
    // The rest of the first reported line that starts with `prefix`; empty when there is none.
    std::string reported(const std::string& prefix) const;

    // The child's side: whether this process runs as a child, and a line for the parent.
    static bool isChild();
    static void tell(const std::string& line);

private:
    bool reap(int options);

    std::string reportPath_;
    pid_t pid_ = -1;
    int status_ = 0;
    bool reaped_ = false;
};

} // namespace testing_support
