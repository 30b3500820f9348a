// Times the real host on the sample, from the start of its process to its exit.
#include "platform/paths.h"
#include "platform/system.h"
#include "samples/drawing_file.h"
#include "samples/walkthrough.h"
#include "sdk/status.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mv {
namespace {

namespace walkthrough = samples::walkthrough;

constexpr int kSmall = 10'000;
constexpr int kLarge = 100'000;
constexpr int kRepeats = 5;

struct Figure {
    std::string name; // with the sizes of the large sample
    double goalSeconds;
    std::string drawing;
    std::string script;
    std::string proof; // what the output of a run that did its work holds
    // When given, it is played once in place of the first play of `script`, and is not counted.
    std::optional<std::string> opening;
    // What one play of `script` does that many times over; each counts for its share.
    int times = 1;
    // The script is played again and again in one process, and each time but the first is counted on its own.
    bool repeatedInOneProcess = false;
};

std::vector<Figure> FiguresOf(const samples::Sample& sample)
{
    // The help shows a message, which tells when the fills before it are done.
    const std::string help = "click Yardım\n";
    const std::string expropriation = walkthrough::ApplicationCheck(3, sample.Expropriation()) + help;
    // A few fills to a play, so that the help counts for little.
    constexpr int kFills = 10;
    std::string fills;
    for (int fill = 0; fill < kFills; ++fill)
        fills += "menu TL \"Tüm Parseller\"\n";
    return {
        {"Open 330,000 objects", 1, sample.Neighbourhood(), "", ""},
        {"All 20 checks, 100,000 parcels", 3.5, sample.Neighbourhood(), walkthrough::DataCheck() + "dump TL\n",
         "Malik pay kontrolü"},
        {"Zoning check, 100,000 parcels", 5, "", walkthrough::ApplicationCheck(1, sample.Zoning()) + "dump TL\n",
         "-50.00000"},
        {"Expropriation tree, 20,000 old parcels", 1, "", fills + help, "message\t0\tKamulaştırma", expropriation,
         kFills, true},
        {"Duplicates, 1,000,000 objects", 20, "", walkthrough::RemoveDuplicates(sample) + "dump list\n",
         "Toplam taranan dosya sayısı\t20"},
        {.name = "Slopes, 10,000 segments, one check",
         .goalSeconds = 3,
         .drawing = sample.Terrain(),
         .script = walkthrough::RoadSlopeCheck(),
         .proof = "message\t0\tYol kontrolü tamamlandı.\n",
         .repeatedInOneProcess = true},
    };
}

struct Cost {
    double seconds;
    long megabytes;
};

// Starts the command with what `redirect` adds to its file actions.
pid_t Spawn(std::vector<std::string> command, const std::function<void(posix_spawn_file_actions_t&)>& redirect)
{
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    redirect(files);
    pid_t process = 0;
    const int status = posix_spawn(&process, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (status != 0)
        throw Error(command[0] + " did not start");
    return process;
}

Cost Run(std::vector<std::string> command, const std::string& outputFile)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t process = Spawn(command, [&](posix_spawn_file_actions_t& files) {
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
    });
    int status = 0;
    rusage usage{};
    if (wait4(process, &status, 0, &usage) < 0 || status != 0)
        throw Error(command[0] + " failed");
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            usage.ru_maxrss / 1024};
}

// The best of a few runs: the others measure what else the machine was doing.
Cost Play(const samples::Sample& sample, const Figure& figure, const std::string& script, const std::string& proof)
{
    const std::string scriptFile = sample.folder + "/script";
    const std::string outputFile = sample.folder + "/output";
    platform::WriteFile(scriptFile, script);
    std::vector<std::string> command{MV_HOST, "--script", scriptFile};
    if (!figure.drawing.empty())
        command.push_back(figure.drawing);

    std::vector<Cost> costs;
    for (int run = 0; run < kRepeats; ++run) {
        std::filesystem::remove(sample.Cleaned());
        costs.push_back(Run(command, outputFile));
        const std::string output = platform::ReadFile(outputFile);
        if (output.find(proof) == std::string::npos || output.find("message\t2") != std::string::npos)
            throw Error(figure.name + " went wrong:\n" + output);
    }
    return std::ranges::min(costs, {}, &Cost::seconds);
}

// A host whose script is given step by step, through a pipe, while its output is read through another.
class Session {
public:
    explicit Session(std::vector<std::string> command)
    {
        int steps[2];
        int output[2];
        if (pipe2(steps, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
            throw Error("pipe failed");
        steps_ = steps[1];
        output_ = output[0];
        try {
            process_ = Spawn(std::move(command), [&](posix_spawn_file_actions_t& files) {
                posix_spawn_file_actions_adddup2(&files, steps[0], STDIN_FILENO);
                posix_spawn_file_actions_adddup2(&files, output[1], STDOUT_FILENO);
            });
        } catch (...) {
            for (const int end : {steps[0], steps[1], output[0], output[1]})
                close(end);
            throw;
        }
        close(steps[0]);
        close(output[1]);
    }

    ~Session()
    {
        if (steps_ >= 0)
            close(steps_);
        close(output_);
        if (process_ > 0)
            waitpid(process_, nullptr, 0);
    }

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void Give(std::string_view steps)
    {
        while (!steps.empty()) {
            const ssize_t written = write(steps_, steps.data(), steps.size());
            if (written <= 0)
                throw Error("the host took no more steps");
            steps.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    // Reads up to the end of `proof`. Whatever comes before it is the transcript of a run that went wrong.
    void Await(std::string_view proof, const std::string& name)
    {
        std::size_t found = 0;
        while ((found = transcript_.find(proof)) == std::string::npos)
            ReadMore(name);
        if (std::string_view(transcript_).substr(0, found).find("message\t2") != std::string_view::npos)
            throw Error(name + " went wrong:\n" + transcript_);
        transcript_.erase(0, found + proof.size());
    }

    // Ends the script, and gives the peak memory of the process.
    long Finish(const std::string& name)
    {
        close(std::exchange(steps_, -1));
        rusage usage{};
        int status = 0;
        if (wait4(std::exchange(process_, 0), &status, 0, &usage) < 0 || status != 0)
            throw Error(name + " did not end well");
        return usage.ru_maxrss / 1024;
    }

private:
    void ReadMore(const std::string& name)
    {
        char buffer[4096];
        const ssize_t got = read(output_, buffer, sizeof buffer);
        if (got <= 0)
            throw Error(name + " went wrong:\n" + transcript_);
        transcript_.append(buffer, static_cast<std::size_t>(got));
    }

    int steps_ = -1;
    int output_ = -1;
    pid_t process_ = 0;
    std::string transcript_;
};

// Each play is timed from when its steps are given to when the host has shown what they did, and so never takes
// less than its own work. The first play, or the opening, also waits for the drawing to open, and is not counted.
Cost PlayRepeatedly(const Figure& figure)
{
    std::vector<std::string> command{MV_HOST, "--script", "-"};
    if (!figure.drawing.empty())
        command.push_back(figure.drawing);
    Session host(std::move(command));
    host.Give(figure.opening.value_or(figure.script));
    host.Await(figure.proof, figure.name);
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < kRepeats; ++run) {
        const auto start = std::chrono::steady_clock::now();
        host.Give(figure.script);
        host.Await(figure.proof, figure.name);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return {best / figure.times, host.Finish(figure.name)};
}

Cost Measure(const samples::Sample& sample, const Figure& figure)
{
    if (figure.repeatedInOneProcess)
        return PlayRepeatedly(figure);
    return Play(sample, figure, figure.script, figure.proof);
}

// In a process of its own, since a child's peak memory starts from its parent's.
samples::Sample MakeSample(const std::string& folder, int parcels)
{
    const samples::Sample sample{folder + std::to_string(parcels)};
    Run({MV_SAMPLE, sample.folder, std::to_string(parcels)}, "/dev/null");
    return sample;
}

void PrintFigures(const std::string& folder)
{
    const samples::Sample small = MakeSample(folder, kSmall);
    const samples::Sample large = MakeSample(folder, kLarge);
    const std::vector<Figure> smallFigures = FiguresOf(small);
    const std::vector<Figure> largeFigures = FiguresOf(large);

    fmt::print("{:<40}{:>18}{:>18}{:>8}{:>8}\n", "", "a tenth of it", "full size", "growth", "goal");
    for (std::size_t i = 0; i < largeFigures.size(); ++i) {
        const Cost tenth = Measure(small, smallFigures[i]);
        const Cost full = Measure(large, largeFigures[i]);
        const std::string growth =
            tenth.seconds < 0.01 ? "-" : fmt::format("{:.1f}x", full.seconds / tenth.seconds);
        fmt::print("{:<40}{:>8.2f} s{:>5} MB{:>8.2f} s{:>5} MB{:>8}{:>6} s\n", largeFigures[i].name, tenth.seconds,
                   tenth.megabytes, full.seconds, full.megabytes, growth, largeFigures[i].goalSeconds);
        std::fflush(stdout);
    }
}

// Duplicate removal among unnamed points along a line, at each of many bearings, one of them the slant along which
// the look-up once measured nothing; the figure is that of the slowest bearing. The second drawing repeats every
// other point of the first and puts the rest halfway between two.
namespace bearings {

constexpr int kSmallPoints = 800;
constexpr int kLargePoints = 8'000;
constexpr int kBearings = 17;

double Bearing(int number)
{
    return number == 0 ? std::atan2(std::numbers::phi, -1) : number * std::numbers::pi / kBearings;
}

samples::Sample Write(const std::string& folder, int points, int bearing)
{
    const samples::Sample sample{fmt::format("{}bearings{}-{}", folder, points, bearing)};
    const auto at = [&](double along) {
        return samples::Position{485'000 + along * std::sin(Bearing(bearing)),
                                 4'420'000 + along * std::cos(Bearing(bearing))};
    };
    samples::DrawingFile older;
    samples::DrawingFile newer;
    for (int point = 0; point < points; ++point) {
        older.objects.push_back({"PKN", at(point)});
        newer.objects.push_back({"PKN", at(point + (point % 2 == 0 ? 0 : 0.5))});
    }
    older.Write(sample.Sheets() + "/1.MVZ");
    newer.Write(sample.Sheets() + "/2.MVZ");
    std::filesystem::last_write_time(sample.Sheets() + "/1.MVZ",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    return sample;
}

Cost Slowest(const std::string& folder, int points)
{
    Cost slowest{0, 0};
    for (int bearing = 0; bearing < kBearings; ++bearing) {
        const samples::Sample sample = Write(folder, points, bearing);
        const Figure figure{"", 0, "", walkthrough::RemoveDuplicates(sample) + "dump list\n",
                            fmt::format("Çıkarılan obje sayısı\t{}", points / 2)};
        const Cost cost = Measure(sample, figure);
        slowest = {std::max(slowest.seconds, cost.seconds), std::max(slowest.megabytes, cost.megabytes)};
        std::filesystem::remove_all(sample.folder);
    }
    return slowest;
}

void PrintFigure(const std::string& folder)
{
    const Cost tenth = Slowest(folder, kSmallPoints);
    const Cost full = Slowest(folder, kLargePoints);
    fmt::print("{:<40}{:>8.2f} s{:>5} MB{:>8.2f} s{:>5} MB{:>7.1f}x{:>6} s\n",
               "Duplicates, 8,000 + 8,000 on a line", tenth.seconds, tenth.megabytes, full.seconds, full.megabytes,
               full.seconds / tenth.seconds, 1);
}

} // namespace bearings

// One parcel that fills its block, with an outline as dense as a digitised curve, beside a round parcel of as many
// vertices. No outline may make a check grow faster than its vertices; the round one is the easy kind.
namespace outlines {

constexpr int kFewVertices = 10'000;
constexpr int kManyVertices = 100'000;
constexpr double kSpacing = 0.004; // metres from one vertex to the next
constexpr double kTooth = 0.003;   // within the tolerance, so that the teeth lie on the block's line
constexpr double kDepth = 30;

samples::Position At(double east, double north)
{
    return {485'000 + east, 4'420'000 + north};
}

// A U, so that no point inside sees all of it, whose south side is a sawtooth along its block's.
std::pair<samples::Ring, samples::Ring> RaggedInBlock(int vertices)
{
    constexpr int kCornersOfTheU = 7;
    const int teeth = vertices - kCornersOfTheU;
    const double length = (teeth - 1) * kSpacing;
    const samples::Ring north{At(length, kDepth),           At(0.6 * length, kDepth), At(0.6 * length, kDepth / 3),
                              At(0.4 * length, kDepth / 3), At(0.4 * length, kDepth), At(0, kDepth)};
    samples::Ring parcel;
    for (int tooth = 0; tooth < teeth; ++tooth)
        parcel.push_back(At(tooth * kSpacing, tooth % 2 * kTooth));
    parcel.insert(parcel.end(), north.begin(), north.end());
    samples::Ring block{At(0, 0), At(length, 0)};
    block.insert(block.end(), north.begin(), north.end());
    return {parcel, block};
}

// The same U as a block whose south side is the sawtooth, filled by a parcel of plain lines.
std::pair<samples::Ring, samples::Ring> RaggedBlock(int vertices)
{
    auto [parcel, block] = RaggedInBlock(vertices);
    return {std::move(block), std::move(parcel)};
}

// A circle with a metre of its block around it.
std::pair<samples::Ring, samples::Ring> RoundInBlock(int vertices)
{
    const double radius = vertices * kSpacing / (2 * std::numbers::pi);
    samples::Ring parcel;
    for (int vertex = 0; vertex < vertices; ++vertex) {
        const double bearing = 2 * std::numbers::pi * vertex / vertices;
        parcel.push_back(At(radius * (1 + std::cos(bearing)), radius * (1 + std::sin(bearing))));
    }
    const samples::Position corner = At(-1, -1);
    return {parcel, samples::Rectangle(corner.east, corner.north, 2 * radius + 2, 2 * radius + 2).outline};
}

std::string Write(const std::string& file, const std::pair<samples::Ring, samples::Ring>& parcelAndBlock)
{
    const auto& [parcel, block] = parcelAndBlock;
    samples::DrawingFile drawing{.layers = samples::LandRegistryLayers()};
    drawing.objects.push_back({"ADA", samples::Polygon{block}, "1", "ADA", samples::Area(block)});
    drawing.objects.push_back({"PARSEL", samples::Polygon{parcel}, "1/1", "PARSEL", samples::Area(parcel)});
    drawing.Write(file);
    return file;
}

Figure DataCheckOf(std::string name, double goalSeconds, std::string drawing)
{
    return {std::move(name), goalSeconds, std::move(drawing), walkthrough::DataCheck() + "dump TL\n",
            "Kırığında nokta olmayan parseller"};
}

void PrintFigures(const std::string& folder)
{
    const samples::Sample place{folder + "outlines"};
    // Only the ragged one needs GEOS for its overlay with the block; the cheap tests settle the round one.
    const struct {
        const char* name;
        double goalSeconds;
        std::pair<samples::Ring, samples::Ring> (*outline)(int vertices);
    } kinds[] = {{"Ragged parcel, 100,000 vertices", 3, RaggedInBlock},
                 {"Round parcel, 100,000 vertices", 1, RoundInBlock},
                 {"Ragged block, 100,000 vertices", 1, RaggedBlock}};
    for (const auto& [name, goal, outline] : kinds) {
        const Cost few =
            Measure(place, DataCheckOf(name, goal, Write(place.folder + "/Few.MVZ", outline(kFewVertices))));
        const Cost many =
            Measure(place, DataCheckOf(name, goal, Write(place.folder + "/Many.MVZ", outline(kManyVertices))));
        fmt::print("{:<40}{:>8.2f} s{:>5} MB{:>8.2f} s{:>5} MB{:>8}{:>6} s\n", name, few.seconds, few.megabytes,
                   many.seconds, many.megabytes, fmt::format("{:.1f}x", many.seconds / few.seconds), goal);
        std::fflush(stdout);
    }
}

} // namespace outlines

} // namespace
} // namespace mv

int main()
{
    const mv::platform::PrivateFolder folder;
    setenv("XDG_CONFIG_HOME", (folder.Path() + "config").c_str(), true);
    setenv("TMPDIR", folder.Path().c_str(), true);

    const mv::Status status = mv::Guard([&] {
        mv::PrintFigures(folder.Path());
        mv::bearings::PrintFigure(folder.Path());
        mv::outlines::PrintFigures(folder.Path());
    });
    std::filesystem::remove_all(folder.Path());
    if (!status.Ok())
        fmt::print(stderr, "mvbench: {}\n", status.Message());
    return status.Ok() ? EXIT_SUCCESS : EXIT_FAILURE;
}
