#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "process/child_process.h"

namespace vidovaro::bench {

/// The path of a program that lies beside this one.
std::string SiblingProgram(std::string_view name);

/// From starting a program until it prints its first line.
double MillisecondsToFirstLine(std::vector<std::string> arguments);

/// The memory of a process that is resident now, and the most it has held since it started or since its
/// peak was last forgotten.
double ResidentMib(pid_t process);
double PeakMib(pid_t process);
/// Starts the process's peak again from what it holds now.
void ForgetPeak(pid_t process);

/// The bare SDL program, running. It rests between the frames it is asked for.
class Reference {
public:
    static constexpr std::string_view kProgram = "bench_reference";

    Reference();

    /// Has it draw one frame, and returns the milliseconds that took.
    double TimeFrame();
    pid_t Id() const { return m_process.Id(); }

private:
    double ReadTime();

    ChildProcess m_process;
};

}  // namespace vidovaro::bench
