// The benchmark of the program against a bare Qt window built with the same
// compiler and flags: start-up to the splash's first frame, memory, and the
// time to handle typing and answers. Run it through bench/run, which gives it
// a private desktop; "vemsa_bench --help" lists its options.

#include "bench/child_process.h"
#include "bench/measure.h"
#include "bench/modes.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The settings of one benchmark run, with the values used when an option is not given. The
// platform list starts empty because parseOptions picks its default from the environment. A
// coldRuns of 0 means no cold measurement; positive() rejects 0, so only leaving out --cold gives
// it.
struct Options {
    int startupRuns = 30;
    int roundTrips = 1000;
    int memoryRuns = 3;
    int repetitions = 200;
    int drills = 10;
    std::vector<std::string> platforms;
    std::string largeScreenDisplay;
    bool startup = true;
    bool memory = true;
    bool response = true;
    int coldRuns = 0;
};

// Printed to stdout for --help, and to stderr after a message when the command line is wrong. The
// defaults named here are plain text: a changed default in Options or parseOptions has to be
// changed here as well.
const char* const usage = R"(usage: vemsa_bench [options]
  --runs N           start-up runs of each probe on each platform (default 30)
  --round-trips N    menu-exercise-menu round trips of the memory run (default 1000)
  --memory-runs N    memory runs of the program and of the bare window (default 3)
  --repetitions N    samples of each typed character and each Next (default 200)
  --drills N         whole drills of each exercise (default 10)
  --platforms LIST   comma-separated Qt platforms (default: xcb,offscreen with a
                     display, offscreen without)
  --only LIST        some of startup,memory,response (default: all three)
  --large-screen-display DISPLAY
                     the X display of a second, large screen: the memory runs
                     on xcb are repeated there, to show what grows with the screen
  --cold N           N start-ups of each probe on xcb from a cold page cache,
                     dropped before each start (needs root; skipped otherwise)
)";

// Splits at commas and drops empty items, so "xcb,,offscreen," gives "xcb" and "offscreen", and an
// empty string gives an empty list. Spaces are kept as part of an item, so "xcb, offscreen" would
// name a platform that starts with a space.
std::vector<std::string> splitList(const std::string& list)
{
    std::vector<std::string> items;
    std::istringstream fields(list);
    for (std::string item; std::getline(fields, item, ',');) {
        if (!item.empty())
            items.push_back(item);
    }
    return items;
}

// Reads a count from 1 to 1,000,000, or ends the benchmark with status 2.
int positive(const char* text)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // The whole text must be digits that strtol accepts: "30x" stops at the x and is refused. An
    // empty text gives 0 and fails the range check, and a number too long for a long comes back as
    // the type's limit and fails it too. The upper bound also makes the cast to int below
    // lossless.
    if (*end != '\0' || value < 1 || value > 1'000'000) {
        std::fprintf(stderr, "vemsa_bench: not a count: %s\n", text);
        std::exit(2);
    }
    return static_cast<int>(value);
}

// Turns the command line into Options, or ends the process: status 0 after --help, status 2 for a
// missing value, an unknown option or a bad count. An option given twice keeps its last value.
Options parseOptions(int argc, char* argv[])
{
    Options options;
    const char* display = std::getenv("DISPLAY");
    // A DISPLAY that is set but empty counts as no display, so only offscreen is tried then.
    // --platforms replaces this list rather than adding to it.
    options.platforms = display && *display ? std::vector<std::string> { "xcb", "offscreen" }
                                            : std::vector<std::string> { "offscreen" };
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Help is looked for before the check for a value, since it is the only option that takes
        // none.
        if (option == "--help" || option == "-h") {
            std::fputs(usage, stdout);
            std::exit(0);
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "vemsa_bench: %s needs a value\n%s", option.c_str(), usage);
            std::exit(2);
        }
        // Moves past the value, so that the loop's own step lands on the next option.
        const char* value = argv[++i];
        if (option == "--runs")
            options.startupRuns = positive(value);
        else if (option == "--round-trips")
            options.roundTrips = positive(value);
        else if (option == "--memory-runs")
            options.memoryRuns = positive(value);
        else if (option == "--repetitions")
            options.repetitions = positive(value);
        else if (option == "--drills")
            options.drills = positive(value);
        else if (option == "--platforms")
            options.platforms = splitList(value);
        else if (option == "--large-screen-display")
            options.largeScreenDisplay = value;
        else if (option == "--cold")
            options.coldRuns = positive(value);
        else if (option == "--only") {
            // The three parts are on by default, and --only sets each of them anew: "--only
            // memory,response" turns start-up off because it is not in the list.
            const std::vector<std::string> parts = splitList(value);
            const auto has
                = [&parts](const char* part) { return std::find(parts.begin(), parts.end(), part) != parts.end(); };
            options.startup = has("startup");
            options.memory = has("memory");
            options.response = has("response");
        } else {
            std::fprintf(stderr, "vemsa_bench: unknown option %s\n%s", option.c_str(), usage);
            std::exit(2);
        }
    }
    return options;
}

// A child run that failed ends the benchmark, with what the child said.
void requireSuccess(const ChildRun& run, const std::string& what)
{
    if (run.succeeded())
        return;
    // The child's own error text goes out with the status, since the child's output is captured
    // and would otherwise not be seen.
    std::fprintf(stderr, "vemsa_bench: %s %s (exit status %d)\n%s\n", what.c_str(),
        run.finished ? "failed" : "timed out", run.exitStatus, run.errors.c_str());
    std::exit(1);
}

// Qt reads this variable when the application object is created, so a probe needs no option of its
// own to choose its platform.
std::string platformVariable(const std::string& platform)
{
    return "QT_QPA_PLATFORM=" + platform;
}

// ------------------------------------------------------------------ start-up

// Process start to the first frame of the probe's first window, in ms.
double startupMs(const std::string& probe, const std::string& platform)
{
    // The probe prints the time of its first frame in nanoseconds, and runChild notes the time of
    // the spawn. The difference means something only while both are read from the same clock.
    const ChildRun run = runChild(probe, {}, { platformVariable(platform) }, 60);
    requireSuccess(run, probe + " on " + platform);
    char* end = nullptr;
    const long long shownAt = std::strtoll(run.output.c_str(), &end, 10);
    // When strtoll finds no digits it leaves end at the start of the text. Without this check the
    // missing number would count as time 0 and give a senseless sample.
    if (end == run.output.c_str()) {
        std::fprintf(stderr, "vemsa_bench: %s reported no first frame\n", probe.c_str());
        std::exit(1);
    }
    // Nanoseconds to milliseconds: a first frame 250,000,000 ns after the spawn gives 250.0. The
    // subtraction is done in integers, before the conversion, so that large clock values lose no
    // precision.
    return static_cast<double>(shownAt - run.spawnedAtNs) / 1e6;
}

void measureStartup(const Options& options, const std::string& platform, Results& results)
{
    const std::string directory = executableDirectory();
    const std::string program = directory + "/vemsa_startup_probe";
    const std::string bare = directory + "/bare_window_probe";
    // One warm-up run of each fills the page cache and the font caches.
    startupMs(program, platform);
    startupMs(bare, platform);
    // Both references are held while samples are added, and the second lookup may insert a key
    // after the first was taken. Results must therefore be a container whose insertions leave
    // existing elements where they are.
    std::vector<double>& programMs = results["startup_program_ms_" + platform];
    std::vector<double>& bareMs = results["startup_bare_ms_" + platform];
    // Alternating spreads the machine's own noise over both.
    for (int run = 0; run < options.startupRuns; ++run) {
        programMs.push_back(startupMs(program, platform));
        bareMs.push_back(startupMs(bare, platform));
    }
}

// What a learner's first start of the day meets: nothing of Qt, the fonts or
// the program in the page cache. Dropping it needs root.
bool dropPageCache()
{
    // The kernel drops only clean pages, so changed ones are written to disk first; otherwise they
    // would stay in memory.
    sync();
    FILE* caches = std::fopen("/proc/sys/vm/drop_caches", "w");
    if (!caches)
        return false;
    // The value 3 asks the kernel to free the page cache and also the cached directory entries and
    // inodes.
    const bool dropped = std::fputs("3\n", caches) >= 0;
    // The text sits in the stdio buffer until the file is closed, so a refusal by the kernel may
    // show only in fclose's result. fclose stands first in the condition so that the file is
    // closed even when fputs failed.
    return std::fclose(caches) == 0 && dropped;
}

// Returns false where the page cache cannot be dropped.
bool measureColdStartup(const Options& options, Results& results)
{
    // The first drop is a trial: it finds out, before any sample is taken, whether the kernel file
    // can be written at all. Without root it is not even tried.
    if (geteuid() != 0 || !dropPageCache())
        return false;
    const std::string directory = executableDirectory();
    std::vector<double>& programMs = results["cold_startup_program_ms"];
    std::vector<double>& bareMs = results["cold_startup_bare_ms"];
    for (int run = 0; run < options.coldRuns; ++run) {
        // Dropped before each of the two probes and not once for the pair: the first probe would
        // leave the Qt libraries and fonts in the cache, and the second would then start warm.
        dropPageCache();
        programMs.push_back(startupMs(directory + "/vemsa_startup_probe", "xcb"));
        dropPageCache();
        bareMs.push_back(startupMs(directory + "/bare_window_probe", "xcb"));
    }
    return true;
}

// ------------------------------------------------------------------ children

// Where a child runs: its Qt platform, and the X display where it is not the
// desktop's own. The suffix names its figures.
struct Target {
    std::string platform;
    std::string display;
    std::string suffix;

    std::vector<std::string> environment() const
    {
        std::vector<std::string> changes { platformVariable(platform) };
        // An empty display adds no entry, which leaves the choice of the display to the
        // surroundings the benchmark runs in.
        if (!display.empty())
            changes.push_back("DISPLAY=" + display);
        return changes;
    }
};

// The usual target: no display of its own, and the platform's name as the suffix, which is how
// printTable later finds the figures.
Target onPlatform(const std::string& platform)
{
    return { platform, {}, platform };
}

// The xcb memory runs again on the large screen.
const char* const largeScreenSuffix = "xcb_large";

// Runs one mode of this same executable in a new process: main sees --child and goes to
// runChildMode, whose printed results come back through run.output and are parsed here. Each mode
// thus starts from a fresh process with the platform its environment names.
Results runMode(
    const std::string& mode, const std::vector<std::string>& arguments, const Target& target, double timeoutSeconds)
{
    std::vector<std::string> all { "--child", mode };
    all.insert(all.end(), arguments.begin(), arguments.end());
    const ChildRun run = runChild("/proc/self/exe", all, target.environment(), timeoutSeconds);
    requireSuccess(run, mode + " on " + target.suffix);
    return parseResults(run.output);
}

// Appends under the name with the suffix added, so "memory_all_windows_peak_kib" from an xcb run
// goes to "memory_all_windows_peak_kib_xcb". Repeated runs collect their samples there in the
// order they ran. printTable builds the same keys by hand, so a changed name or separator has to
// change in both places.
void merge(Results& into, const Results& from, const std::string& suffix)
{
    for (const auto& [name, samples] : from) {
        std::vector<double>& target = into[name + "_" + suffix];
        target.insert(target.end(), samples.begin(), samples.end());
    }
}

// A yardstick's peak memory, read from outside: a process of its own that
// shows its window and ends.
double anchorPeakKib(const std::string& probe, const Target& target)
{
    // The probe gets no arguments and its output is not read; only the peak that runChild records
    // for the process matters.
    const ChildRun run = runChild(executableDirectory() + "/" + probe, {}, target.environment(), 60);
    requireSuccess(run, probe + " on " + target.suffix);
    return run.peakKib;
}

// Each pass runs the program's probe and then the two yardsticks, so the three sets of samples are
// taken under like conditions. The growth is worked out after the passes, from samples already
// merged under the target's suffix.
void measureMemory(const Options& options, const Target& target, Results& results)
{
    for (int run = 0; run < options.memoryRuns; ++run) {
        // The round trips take far longer than showing one window, hence a limit of 900 seconds
        // where the yardsticks get 60.
        const ChildRun program = runChild(executableDirectory() + "/program_memory_probe",
            { "--round-trips", std::to_string(options.roundTrips) }, target.environment(), 900);
        requireSuccess(program, "program_memory_probe on " + target.suffix);
        merge(results, parseResults(program.output), target.suffix);
        results["memory_bare_peak_kib_" + target.suffix].push_back(anchorPeakKib("bare_window_probe", target));
        results["memory_text_peak_kib_" + target.suffix].push_back(anchorPeakKib("text_window_probe", target));
    }
    // The growth of each run, from the first pass to the end of the round trips.
    const std::vector<double>& before = results["memory_all_windows_rss_kib_" + target.suffix];
    const std::vector<double>& after = results["memory_round_trips_rss_kib_" + target.suffix];
    std::vector<double>& growth = results["memory_growth_kib_" + target.suffix];
    // Sample i of both lists is taken as coming from the same run. With 50,000 KiB after the first
    // pass and 50,300 at the end, the growth is 300 KiB; memory given back makes it negative.
    // Stopping at the shorter list covers a figure that was not reported.
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
        growth.push_back(after[i] - before[i]);
}

// The counts travel as command-line text to the child, where runChildMode reads them back with
// positive().
void measureResponseOn(const Options& options, const std::string& platform, Results& results)
{
    merge(results,
        runMode("response",
            { "--repetitions", std::to_string(options.repetitions), "--drills", std::to_string(options.drills) },
            onPlatform(platform), 900),
        platform);
}

// ------------------------------------------------------------------ table

std::string number(double value)
{
    char text[32];
    const double magnitude = std::fabs(value);
    // Keeps about three significant digits: 123.4 becomes "123", 12.34 becomes "12.3" and 1.234
    // becomes "1.23". The magnitude decides, so a negative number gets as many decimals as its
    // positive twin.
    std::snprintf(text, sizeof text, magnitude >= 100 ? "%.0f" : magnitude >= 10 ? "%.1f" : "%.2f", value);
    return text;
}

// The median with its unit, and the quartiles in brackets when there is more than one sample, as
// in "12.3 ms [11.9..13.0]". A single sample has no spread to show.
std::string figure(const Summary& summary, const char* unit)
{
    if (summary.count == 0)
        return "-";
    std::string text = number(summary.median) + " " + unit;
    if (summary.count > 1)
        text += " [" + number(summary.lowerQuartile) + ".." + number(summary.upperQuartile) + "]";
    return text;
}

// One line of the table, already turned into text; "-" stands in a cell that does not apply. The
// order of the fields matters, since rows are built by position.
struct Row {
    std::string measure;
    std::string program;
    std::string bare;
    std::string ratio;
    std::string goal;
    std::string met;
};

// Collects rows from the results and prints them together at the end, because the column widths
// depend on all of them. A figure without samples adds no row, so a part switched off or skipped
// simply does not appear. It keeps a reference to the results, which must outlive it.
class Table {
public:
    explicit Table(const Results& results) : results_(results) { }

    // A figure of the program beside the bare one: the ratio of the medians,
    // against a goal of at most maxRatio when there is one.
    void compare(const std::string& measure, const std::string& programKey, const std::string& bareKey,
        const char* unit, double scale, std::optional<double> maxRatio, const char* anchor = "bare")
    {
        const std::optional<Summary> program = summary(programKey, scale);
        const std::optional<Summary> bare = summary(bareKey, scale);
        if (!program || !bare)
            return;
        // The scale multiplies both medians and so cancels out here; it only changes the figures
        // shown.
        const double ratio = program->median / bare->median;
        Row row { measure, figure(*program, unit), figure(*bare, unit), number(ratio) + "x", "-", "-" };
        if (maxRatio) {
            row.goal = "<= " + number(*maxRatio) + "x " + anchor;
            // The unrounded ratio is compared. With a goal of 1.2, a ratio of 1.204 is shown as
            // "1.20x" and still gets "NO".
            row.met = ratio <= *maxRatio ? "yes" : "NO";
        }
        rows_.push_back(row);
    }

    // A figure of the program alone, against a limit when there is one.
    void alone(const std::string& measure, const std::string& key, const char* unit, double scale,
        std::optional<double> limit = std::nullopt)
    {
        const std::optional<Summary> program = summary(key, scale);
        if (!program)
            return;
        Row row { measure, figure(*program, unit), "-", "-", "-", "-" };
        if (limit) {
            // The limit is in the unit shown, after scaling, and not in the unit of the stored
            // samples.
            row.goal = "<= " + number(*limit) + " " + unit;
            row.met = program->median <= *limit ? "yes" : "NO";
        }
        rows_.push_back(row);
    }

    // How much more a figure is in one run than in another, against a limit.
    void difference(const std::string& measure, const std::string& key, const std::string& baseKey, const char* unit,
        double scale, double limit)
    {
        const std::optional<Summary> figure = summary(key, scale);
        const std::optional<Summary> base = summary(baseKey, scale);
        if (!figure || !base)
            return;
        const double more = figure->median - base->median;
        // A negative number brings its own sign, so only zero and above get a "+". With medians of
        // 150 and 148.5 MiB the cell reads "+1.50 MiB", which is within a limit of 3. Less memory
        // than the base also meets the goal.
        rows_.push_back({ measure, (more >= 0 ? "+" : "") + number(more) + " " + unit, "-", "-",
            "<= +" + number(limit) + " " + unit, more <= limit ? "yes" : "NO" });
    }

    // Goes over the rows twice: first to find the widest cell of each column, the header's
    // included, then to print with that padding.
    void print() const
    {
        const Row header { "measure", "program", "bare", "ratio", "goal", "met?" };
        std::vector<std::size_t> widths(6, 0);
        const auto fields = [](const Row& row) {
            // Pointers into the row spare copying the strings; they are valid only as long as the
            // row is. The order here sets the order of the columns, and widths has one place for
            // each.
            return std::vector<const std::string*> { &row.measure, &row.program, &row.bare, &row.ratio, &row.goal,
                &row.met };
        };
        for (const Row* row : rowsWith(header)) {
            const auto cells = fields(*row);
            for (std::size_t i = 0; i < cells.size(); ++i)
                widths[i] = std::max(widths[i], cells[i]->size());
        }
        const auto line = [&](const Row& row) {
            const auto cells = fields(row);
            std::string text;
            for (std::size_t i = 0; i < cells.size(); ++i) {
                text += (i ? " | " : "") + *cells[i];
                // The last column is not padded, so lines carry no trailing spaces.
                if (i + 1 < cells.size())
                    text += std::string(widths[i] - cells[i]->size(), ' ');
            }
            std::printf("%s\n", text.c_str());
        };
        line(header);
        std::string rule;
        // "-+-" is as wide as the " | " between cells, which puts each plus sign under its bar.
        for (std::size_t i = 0; i < widths.size(); ++i)
            rule += (i ? "-+-" : "") + std::string(widths[i], '-');
        std::printf("%s\n", rule.c_str());
        for (const Row& row : rows_)
            line(row);
    }

private:
    // Gives nothing for a key that is absent or has no samples, and the callers then leave the row
    // out. This also keeps summarize from being called on an empty list.
    std::optional<Summary> summary(const std::string& key, double scale) const
    {
        const auto found = results_.find(key);
        if (found == results_.end() || found->second.empty())
            return std::nullopt;
        // Scaled in a copy, since the same samples may be used for another row, as the program's
        // peak is for both yardsticks.
        std::vector<double> scaled = found->second;
        for (double& value : scaled)
            value *= scale;
        return summarize(scaled);
    }

    // The pointers hold only while the header lives and no row is added, so the list is for use at
    // once.
    std::vector<const Row*> rowsWith(const Row& header) const
    {
        std::vector<const Row*> all { &header };
        for (const Row& row : rows_)
            all.push_back(&row);
        return all;
    }

    const Results& results_;
    std::vector<Row> rows_;
};

// The memory figures come from each platform, and from the large screen
// where there is one.
std::vector<std::string> memorySuffixes(const Options& options)
{
    std::vector<std::string> suffixes = options.platforms;
    // Added even when xcb is not among the platforms. No samples carry the suffix then, and the
    // table leaves those rows out.
    if (!options.largeScreenDisplay.empty())
        suffixes.push_back(largeScreenSuffix);
    return suffixes;
}

// The platform of a memory run with the size of the screen it ran on.
std::string memoryLabel(const Results& results, const std::string& suffix)
{
    // The large-screen suffix is a name for figures and not a Qt platform, so it is shown as xcb;
    // the screen size then tells the two apart.
    const std::string platform = suffix == largeScreenSuffix ? "xcb" : suffix;
    const auto width = results.find("memory_screen_width_" + suffix);
    const auto height = results.find("memory_screen_height_" + suffix);
    if (width == results.end() || height == results.end() || width->second.empty() || height->second.empty())
        return platform;
    // The last run's size stands for all of them. For a screen of 1920 by 1080 on xcb the label is
    // "xcb 1920x1080"; without a size it is the platform alone.
    return platform + " " + number(width->second.back()) + "x" + number(height->second.back());
}

void printTable(const Options& options, const Results& results)
{
    Table table(results);
    constexpr double kib = 1.0;
    // The samples are in KiB, so 153,600 becomes 150 MiB.
    constexpr double mib = 1.0 / 1024.0;
    for (const std::string& platform : options.platforms) {
        const std::string on = " [" + platform + "]";
        table.compare("start-up to the splash's first frame" + on, "startup_program_ms_" + platform,
            "startup_bare_ms_" + platform, "ms", 1, 1.2);
    }
    for (const std::string& suffix : memorySuffixes(options)) {
        const std::string on = " [" + memoryLabel(results, suffix) + "]";
        table.compare("peak memory (VmHWM) after every window, against the bare window" + on,
            "memory_all_windows_peak_kib_" + suffix, "memory_bare_peak_kib_" + suffix, "MiB", mib, std::nullopt);
        table.compare("peak memory (VmHWM) after every window, against the text window" + on,
            "memory_all_windows_peak_kib_" + suffix, "memory_text_peak_kib_" + suffix, "MiB", mib, 1.1, "text");
        table.alone("peak memory after " + std::to_string(options.roundTrips) + " round trips" + on,
            "memory_round_trips_peak_kib_" + suffix, "MiB", mib);
        table.alone("growth (VmRSS) over " + std::to_string(options.roundTrips) + " round trips" + on,
            "memory_growth_kib_" + suffix, "KiB", kib, 1024.0);
    }
    table.compare("start-up to the first frame, cold page cache [xcb]", "cold_startup_program_ms",
        "cold_startup_bare_ms", "ms", 1, 1.2);
    // Needs samples from both the plain xcb run and the large-screen one; without either there is
    // no row.
    table.difference("peak memory, large screen [" + memoryLabel(results, largeScreenSuffix) + "] over ["
            + memoryLabel(results, "xcb") + "]",
        std::string("memory_all_windows_peak_kib_") + largeScreenSuffix, "memory_all_windows_peak_kib_xcb", "MiB", mib,
        3.0);
    for (const std::string& platform : options.platforms) {
        const std::string on = " [" + platform + "]";
        // One keystroke in the bare window is the yardstick for typing and for Next alike, in all
        // the exercises on that platform.
        const std::string bare = "response_bare_key_us_" + platform;
        const char* names[] = { "exercise 1 (h10d1)", "exercise 2 (h10d4)", "exercise 3 (h10d4)", "exercise 5 (d5)" };
        const char* keys[] = { "ex1", "ex2", "ex3", "ex5" };
        // The two arrays are matched by position: the key finds the samples and the name labels
        // the row. A new exercise needs an entry in both, at the same place.
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            const std::string key = keys[i];
            const std::string name = names[i];
            table.compare(
                "typed character, " + name + on, "response_type_" + key + "_us_" + platform, bare, "us", 1, 2);
            table.compare(
                "Next, right answer, " + name + on, "response_next_right_" + key + "_us_" + platform, bare, "us", 1, 2);
            table.compare(
                "Next, wrong answer, " + name + on, "response_next_wrong_" + key + "_us_" + platform, bare, "us", 1, 2);
            table.alone("whole drill, " + name + on, "response_drill_" + key + "_ms_" + platform, "ms", 1);
        }
    }
    table.print();

    // Whether closed windows really went: the widgets alive after each pass.
    std::printf("\n");
    // A second number well above the first would mean that widgets pile up with the round trips.
    // The line is left out for a platform where either count is missing.
    for (const std::string& platform : options.platforms) {
        const auto first = results.find("widgets_after_first_pass_" + platform);
        const auto last = results.find("widgets_after_round_trips_" + platform);
        if (first != results.end() && last != results.end() && !first->second.empty() && !last->second.empty())
            std::printf("widgets alive [%s]: %.0f after every window once, %.0f after the round trips\n",
                platform.c_str(), first->second.back(), last->second.back());
    }
}

int runChildMode(int argc, char* argv[])
{
    const std::string mode = argv[2];
    int repetitions = 200;
    int drills = 10;
    // Reads the arguments in pairs, as runMode passes them. A name it does not know is passed over
    // with its value, and a last name without a value is not looked at.
    for (int i = 3; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--repetitions") == 0)
            repetitions = positive(argv[i + 1]);
        else if (std::strcmp(argv[i], "--drills") == 0)
            drills = positive(argv[i + 1]);
    }
    // Qt sees only the program's name.
    int qtArgc = 1;
    Results results;
    if (mode == "response")
        results = measureResponse(qtArgc, argv, repetitions, drills);
    else
        return 2;
    const std::string text = formatResults(results);
    std::fwrite(text.data(), 1, text.size(), stdout);
    // _exit does not flush the stdio buffers, so without this the results could be lost before the
    // parent reads them.
    std::fflush(stdout);
    // The program's windows and Qt's caches are the operating system's to free.
    _exit(0);
}

}  // namespace

int main(int argc, char* argv[])
{
    // Checked before parseOptions, which does not know --child and would end the process. Three
    // arguments are required because runChildMode reads the mode from argv[2].
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return runChildMode(argc, argv);
    const Options options = parseOptions(argc, argv);
    std::printf(
        "Vemsa benchmark: the program against a bare Qt window (same compiler, same flags: %s)\n", VEMSA_BENCH_BUILD);
    if (options.startup)
        std::printf(
            "start-up: %d runs of each probe, alternating, after one warm-up run of each\n", options.startupRuns);
    if (options.memory)
        std::printf(
            "memory: %d runs of each, %d round trips menu - exercise - menu\n", options.memoryRuns, options.roundTrips);
    if (options.response)
        std::printf("response: %d samples of each key and Next, %d drills of each exercise\n", options.repetitions,
            options.drills);
    if (options.memory)
        std::printf("memory anchors, each a process of its own read from outside (ru_maxrss): the bare window at its "
                    "first frame; the text window (a label, a box, a button, a message box shown and closed, an SVG "
                    "picture)\n");
    std::printf("figures: median [interquartile range]; ratio = program median / bare median\n\n");
    // When stdout goes to a file or a pipe it is fully buffered; flushing here brings the heading
    // out before the long measurements, whose progress goes to stderr.
    std::fflush(stdout);

    Results results;
    for (const std::string& platform : options.platforms) {
        if (options.startup) {
            std::fprintf(stderr, "measuring start-up on %s...\n", platform.c_str());
            measureStartup(options, platform, results);
        }
        if (options.memory) {
            std::fprintf(stderr, "measuring memory on %s...\n", platform.c_str());
            measureMemory(options, onPlatform(platform), results);
            // The large screen is an X display, so its runs belong to xcb alone, and they are
            // taken right after the ordinary xcb runs.
            if (platform == "xcb" && !options.largeScreenDisplay.empty()) {
                std::fprintf(stderr, "measuring memory on xcb, large screen...\n");
                measureMemory(options, { "xcb", options.largeScreenDisplay, largeScreenSuffix }, results);
            }
        }
        if (options.response) {
            std::fprintf(stderr, "measuring response on %s...\n", platform.c_str());
            measureResponseOn(options, platform, results);
        }
    }
    // Stands outside the loop because it is measured on xcb only. It depends on --cold and not on
    // --only, so it can run with the other start-up part switched off.
    if (options.coldRuns > 0) {
        std::fprintf(stderr, "measuring start-up from a cold page cache...\n");
        if (!measureColdStartup(options, results))
            std::printf("cold start: skipped, dropping the page cache needs root\n\n");
    }
    printTable(options, results);
    return 0;
}
