// Times two programs from launch to their first complete frame, in turns, in the same run:
//   startup_pair RUNS MARKER_A -- PROGRAM_A ARGS... -- MARKER_B -- PROGRAM_B ARGS...
// Each is timed from just before it is started to the moment a line containing its marker appears
// on its output (stdout or stderr), then ended. Prints the medians and their ratio (A over B).
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Program {
    std::string marker;
    std::vector<char*> argv;
    std::vector<double> ms;
};

double TimeToMarker(Program& program) {
    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        dup2(fds[1], 1);
        dup2(fds[1], 2);
        close(fds[0]);
        close(fds[1]);
        execv(program.argv[0], program.argv.data());
        _exit(127);
    }
    close(fds[1]);
    std::string seen;
    double ms = -1;
    char buffer[4096];
    for (ssize_t got; ms < 0 && (got = read(fds[0], buffer, sizeof buffer)) > 0;) {
        seen.append(buffer, static_cast<size_t>(got));
        if (seen.find(program.marker) != std::string::npos) {
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
    }
    kill(child, SIGTERM);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (ms < 0) {
        std::fprintf(stderr, "startup_pair: %s never printed \"%s\":\n%s\n", program.argv[0], program.marker.c_str(),
                     seen.c_str());
        std::exit(1);
    }
    return ms;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: startup_pair RUNS MARKER_A -- PROGRAM_A ... -- MARKER_B -- PROGRAM_B ...\n");
        return 2;
    }
    int runs = std::atoi(argv[1]);
    Program programs[2];
    int at = 2;
    for (Program& p : programs) {
        p.marker = argv[at++];
        if (at >= argc || std::strcmp(argv[at], "--") != 0) {
            std::fprintf(stderr, "startup_pair: expected -- after the marker\n");
            return 2;
        }
        ++at;
        for (; at < argc && std::strcmp(argv[at], "--") != 0; ++at) {
            p.argv.push_back(argv[at]);
        }
        p.argv.push_back(nullptr);
        ++at;
    }
    TimeToMarker(programs[0]);  // warm the caches of both before timing
    TimeToMarker(programs[1]);
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 2; ++k) {
            Program& p = programs[(i + k) % 2];  // alternate which goes first
            p.ms.push_back(TimeToMarker(p));
        }
    }
    for (const Program& p : programs) {
        std::printf("%s: median %.1f ms, fastest %.1f ms over %d runs\n", p.argv[0], Median(p.ms),
                    *std::min_element(p.ms.begin(), p.ms.end()), runs);
    }
    std::printf("ratio of medians: %.2fx\n", Median(programs[0].ms) / Median(programs[1].ms));
    return 0;
}
