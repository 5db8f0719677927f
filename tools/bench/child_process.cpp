/*
 * Runs a program as a child process and turns its standard output and resource use into a
 * ChildReport. The output is read through a pipe to its end, then the child is waited for, and
 * only a clean exit has its lines split into keys and values. A failed start, a bad exit or a
 * missing key is thrown as std::runtime_error.
 */
#include "child_process.h"

#include "bench_clock.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace isles {

std::string ChildReport::value(const std::string& key) const {
    const auto found = lines.find(key);
    if (found == lines.end())
        throw std::runtime_error("a part of the benchmark did not tell its " + key);
    return found->second;
}

ChildReport runChild(const std::string& program, const std::vector<std::string>& arguments) {
    // The pointers lead into `program` and `arguments`, which outlive the call; posix_spawn needs
    // a null after the last.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int pipe[2];
    if (::pipe(pipe) != 0)
        throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child performs these in order: the pipe must become standard output before its original
    // ends are closed.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    posix_spawn_file_actions_addclose(&actions, pipe[1]);

    ChildReport report;
    pid_t child = 0;
    report.started = steadyNanoseconds();
    const int problem = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (problem != 0) {
        ::close(pipe[0]);
        throw std::runtime_error("cannot start " + program);
    }
    std::string output;
    char buffer[4096];
    // The read ends only when every write end is closed, the parent's included. It comes before
    // the wait because a child that filled the pipe would block and never exit.
    for (ssize_t count = 0; (count = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(count));
    ::close(pipe[0]);

    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("a part of the benchmark failed: " + std::string(argv[1] ? argv[1] : "") + " " +
                                 (arguments.size() > 1 ? arguments[1] : ""));
    // Linux gives the peak in kilobytes: 153600 becomes 150.
    report.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
    report.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // `frame 1 2.35` is kept under `frame` with the value `1 2.35`; a line without a blank
        // gets an empty value.
        const std::size_t space = line.find(' ');
        report.lines.emplace(line.substr(0, space), space == std::string::npos ? "" : line.substr(space + 1));
    }
    return report;
}

double residentMegabytes() {
    // The first two numbers are the total and the resident size in pages: 25600 resident pages of
    // 4096 bytes make 100 MB.
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace isles
