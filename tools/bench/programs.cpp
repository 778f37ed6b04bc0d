/*
 * Runs the programs that the bench compares, and reads their times from their output and their
 * memory from Linux's /proc. Output that ends early becomes an error with the exit status, in
 * `NextLine`. `Reference` keeps a strict exchange with its program: one line sent, one time read
 * back.
 */
#include "bench/programs.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace vidovaro::bench {
namespace {

std::string NextLine(ChildProcess& process, std::string_view name) {
    if (auto line = process.ReadLine()) return *line;
    throw std::runtime_error(fmt::format("{} ended with status {}", name, process.Finish()));
}

double StatusMib(pid_t process, std::string_view field) {
    constexpr double kKibPerMib = 1024;
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        // The number is in KiB after some blanks, which stod skips, and it stops at the unit:
        // "VmRSS:  2048 kB" gives 2.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / kKibPerMib;
    }
    throw std::runtime_error(fmt::format("cannot read the memory use of process {}", process));
}

}  // namespace

std::string SiblingProgram(std::string_view name) {
    // The link leads to the running executable, so the working directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

double MillisecondsToFirstLine(std::vector<std::string> arguments) {
    const auto start = std::chrono::steady_clock::now();
    ChildProcess process(arguments);
    NextLine(process, arguments.front());
    // Taken before `Finish`, so that the program's way out is not counted.
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    process.Finish();
    return taken.count();
}

double ResidentMib(pid_t process) {
    return StatusMib(process, "VmRSS:");
}

double PeakMib(pid_t process) {
    return StatusMib(process, "VmHWM:");
}

void ForgetPeak(pid_t process) {
    std::ofstream clear(fmt::format("/proc/{}/clear_refs", process));
    // Linux resets the peak resident size on "5". The flush makes the write happen here, where its
    // failure can be seen.
    if (!(clear << "5" << std::flush)) {
        throw std::runtime_error(fmt::format("cannot reset the peak memory of process {}", process));
    }
}

Reference::Reference() : m_process({SiblingProgram(kProgram)}) {
    // The program draws one frame unasked. Left unread, its time would be taken for that of the
    // first frame asked for, and each later answer would be one frame behind.
    ReadTime();
}

double Reference::TimeFrame() {
    m_process.WriteLine({});
    return ReadTime();
}

double Reference::ReadTime() {
    return std::stod(NextLine(m_process, kProgram));
}

}  // namespace vidovaro::bench
