#pragma once

#include "support/WaitUntil.hpp"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

// A file as another user can read (or run) it: the file itself when every
// folder above it lets others through, else a copy in a folder of its own
// under /tmp (a clone under a private home would shut that user out), made
// once per test process and removed when it ends.
inline std::string fileForOthers(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    struct stat own {};
    bool reachable = stat(file.c_str(), &own) == 0 && (own.st_mode & S_IROTH) &&
                     (!(own.st_mode & S_IXUSR) || (own.st_mode & S_IXOTH));
    for (fs::path p = file.parent_path(); reachable && !p.empty(); p = p.parent_path()) {
        struct stat st {};
        if (stat(p.c_str(), &st) != 0 || !(st.st_mode & S_IXOTH)) reachable = false;
        if (p == p.root_path()) break;
    }
    if (reachable) return file.string();
    static std::map<std::string, std::string> copies;
    static std::string copyFolder;
    if (auto it = copies.find(file.string()); it != copies.end()) return it->second;
    if (copyFolder.empty()) {
        char name[] = "/tmp/loftwhack-for-others-XXXXXX";
        if (!mkdtemp(name)) throw std::runtime_error("cannot make a folder for files others use");
        copyFolder = name;
        chmod(name, 0755);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(copyFolder, ec);
        });
    }
    const fs::path copy = fs::path(copyFolder) / file.filename();
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
    chmod(copy.c_str(), 0755);
    return copies[file.string()] = copy.string();
}

inline std::string executableForOthers() { return fileForOthers(LOFTWHACK_EXECUTABLE); }

// The sanitizers' options with any suppressions file in a place another user
// can read: a sanitized game that cannot read it stops before it starts.
inline std::string sanitizerOptionsForOthers(std::string options) {
    const std::string key = "suppressions=";
    for (std::size_t at = options.find(key); at != std::string::npos; at = options.find(key, at + 1)) {
        const std::size_t from = at + key.size(), to = options.find(':', from);
        const std::string file = options.substr(from, to == std::string::npos ? std::string::npos : to - from);
        if (file.empty() || !std::filesystem::exists(file)) continue;
        const std::string reachable = fileForOthers(file);
        options.replace(from, file.size(), reachable);
    }
    return options;
}

// The real game executable in a process of its own: the test's environment
// with the changes it names, a working folder of its choosing, what it
// prints kept, and optionally run as another user. A process still running
// when the object goes is killed.
class GameProcess {
public:
    struct Options {
        // Variables to set; none unsets one.
        std::map<std::string, std::optional<std::string>> environment{};
        std::filesystem::path workingFolder{};
        // Runs as this user and group (from a test run by the superuser).
        std::optional<uid_t> user{};
    };

    explicit GameProcess(const Options& options) {
        char name[] = "/tmp/loftwhack-output-XXXXXX";
        output_ = mkstemp(name);
        if (output_ < 0) throw std::runtime_error("cannot make the output file");
        unlink(name);

        std::map<std::string, std::string> variables;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const auto eq = entry.find('=');
            if (eq != std::string::npos) variables[entry.substr(0, eq)] = entry.substr(eq + 1);
        }
        for (auto& [key, value] : options.environment) {
            if (value)
                variables[key] = *value;
            else
                variables.erase(key);
        }
        if (options.user)
            for (const char* sanitizer : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
                if (auto it = variables.find(sanitizer); it != variables.end())
                    it->second = sanitizerOptionsForOthers(it->second);
        std::vector<std::string> entries;
        for (auto& [key, value] : variables) entries.push_back(key + "=" + value);
        std::vector<char*> envp;
        for (auto& entry : entries) envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string executable = options.user ? executableForOthers() : std::string(LOFTWHACK_EXECUTABLE);
        char* argv[] = {executable.data(), nullptr};
        const std::string folder = options.workingFolder.string();

        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            // Only async-signal-safe calls from here on.
            dup2(output_, STDOUT_FILENO);
            dup2(output_, STDERR_FILENO);
            if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(126);
            if (options.user) {
                if (setgroups(0, nullptr) != 0 || setgid(*options.user) != 0 || setuid(*options.user) != 0) _exit(125);
            }
            execve(executable.c_str(), argv, envp.data());
            _exit(127);
        }
    }

    ~GameProcess() {
        if (running()) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status_, 0);
        }
        close(output_);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    pid_t pid() const { return pid_; }

    bool running() {
        if (ended_) return false;
        if (waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
        return !ended_;
    }

    void signal(int sig) {
        if (running()) kill(pid_, sig);
    }

    // The wait status once the process has ended within the time, else none.
    std::optional<int> wait(std::chrono::milliseconds timeout) {
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (running()) {
            if (std::chrono::steady_clock::now() >= until) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return status_;
    }

    // The exit code of a process that ended within the time by exiting; -1
    // otherwise (still running, or killed by a signal).
    int exitCode(std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
        auto status = wait(timeout);
        if (!status || !WIFEXITED(*status)) return -1;
        return WEXITSTATUS(*status);
    }

    // Everything it has printed so far, stdout and stderr together.
    std::string output() const {
        std::string text;
        char buffer[4096];
        off_t at = 0;
        for (ssize_t n; (n = pread(output_, buffer, sizeof buffer, at)) > 0; at += n) text.append(buffer, n);
        return text;
    }

private:
    int output_ = -1;
    pid_t pid_ = -1;
    int status_ = 0;
    bool ended_ = false;
};
