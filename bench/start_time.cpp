// From launch to the window shown: each program is started in turn, RUNS
// times, on the X server of DISPLAY (one without a window manager), and timed
// from its start until its first top-level window is mapped; then it is ended.
// Prints each program's median and the ratio of the first to the second.
//
//   bench/start-compare.sh build 10
//   start_time RUNS PROGRAM [ARGS...] -- BASELINE [ARGS...]
#include <xcb/xcb.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

struct TConnection {
    xcb_connection_t* X = nullptr;
    xcb_window_t Root = 0;
};

// Map notifications of every child of the root window reach this connection.
bool Connect(TConnection& connection) {
    int screenNumber = 0;
    connection.X = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection.X) != 0)
        return false;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.X));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    connection.Root = screens.data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection.X, connection.Root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection.X);
    return true;
}

// Milliseconds from the start to the first mapped top-level window; negative when there was none.
double TimeToShown(const TConnection& connection, const std::vector<char*>& command) {
    const TClock::time_point start = TClock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execv(command[0], command.data());
        std::_Exit(127);
    }
    double shown = -1;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection.X)) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY)
            continue;
        if (reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect != 0)
            continue;
        shown = std::chrono::duration<double, std::milli>(TClock::now() - start).count();
        break;
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return shown;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> commands[2];
    int which = 0;
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "--" && which == 0)
            which = 1;
        else
            commands[which].push_back(argv[i]);
    }
    const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
    if (runs < 1 || commands[0].empty() || commands[1].empty()) {
        std::fputs("usage: start_time RUNS PROGRAM [ARGS...] -- BASELINE [ARGS...]\n", stderr);
        return 64;
    }
    TConnection connection;
    if (!Connect(connection)) {
        std::fputs("start_time: no X server (DISPLAY)\n", stderr);
        return 2;
    }
    std::vector<double> times[2];
    for (std::vector<char*>& command : commands)
        command.push_back(nullptr);
    // One start of each first: the font and file caches are filled then.
    for (int round = -1; round < runs; ++round)
        for (int k = 0; k < 2; ++k) {
            const double ms = TimeToShown(connection, commands[k]);
            if (ms < 0) {
                std::fprintf(stderr, "start_time: %s showed no window\n", commands[k][0]);
                return 2;
            }
            if (round >= 0)
                times[k].push_back(ms);
        }
    const double program = Median(times[0]);
    const double baseline = Median(times[1]);
    std::printf("%-40s median %.1f ms (min %.1f, max %.1f)\n", commands[0][0], program,
                *std::min_element(times[0].begin(), times[0].end()),
                *std::max_element(times[0].begin(), times[0].end()));
    std::printf("%-40s median %.1f ms (min %.1f, max %.1f)\n", commands[1][0], baseline,
                *std::min_element(times[1].begin(), times[1].end()),
                *std::max_element(times[1].begin(), times[1].end()));
    std::printf("ratio %.2f\n", program / baseline);
    xcb_disconnect(connection.X);
    return 0;
}
