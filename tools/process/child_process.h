#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/owned.h"

namespace vidovaro {

/// A program that is spoken to in lines through its standard input and output.
class ChildProcess {
public:
    /// Its standard error goes to the file `errorPath`, if one is named.
    explicit ChildProcess(std::vector<std::string> arguments, const std::string& errorPath = {});
    ~ChildProcess() { Kill(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Id() const { return m_id; }

    void WriteLine(const std::string& line);
    /// Nothing once the program has ended.
    std::optional<std::string> ReadLine();

    /// Ends its input and waits for it. Answers the exit status, or 128 plus the signal that ended it.
    int Finish();
    /// SIGKILL.
    void Kill();

private:
    pid_t m_id = 0;
    int m_status = 0;
    platform::Owned<std::FILE, std::fclose> m_replies;
};

}  // namespace vidovaro
