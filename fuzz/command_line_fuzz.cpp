// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any argument list to vanthir-sheet's command line: the bytes are the arguments, each ended
// by a zero byte (as the system hands them over, none can hold one). The list is parsed; a bad
// argument must be refused as a usage error and nothing else. A good one runs on the start-up
// sheet, shown, as vanthir-sheet runs it (the file, then each action, with the undo history), on
// the pictures held in memory; then the sheet's rules must hold after one more pass, the chart
// must stay within its bars, and the report the options ask for must be made.
//
// Nothing is read from or written to disk. Every file the arguments name stands for one of a few
// files held in memory (a valid sheet, one that ends early, an empty one, a folder, a missing
// one); a file to save to is always one that cannot be made, so saving fails as on a full disk.
// An argument names a file where vanthir-sheet reads one: the value of --open, --compare and
// --save, and the one FILE to open at start.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "engine/comparison.h"
#include "engine/progression.h"
#include "headless/command_line.h"
#include "headless/progression_report.h"
#include "headless/run_actions.h"
#include "headless/sheet_json.h"
#include "headless/text_report.h"
#include "start_up_sheet.h"
#include "storage/build_code.h"
#include "storage/character_file.h"
#include "storage/progression_csv.h"
#include "support/sheet_invariants.h"

namespace {

using namespace vsc;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "command line fuzz: %s\n", what.c_str());
    std::abort();
}

// A list of at most this many arguments runs; a longer one is cut (each action may be a pass).
constexpr size_t kMostArguments = 48;
// The progression is made over at most this many of the levels asked for, from the first.
constexpr int32_t kMostLevels = 12;

// A file held in memory, reached by a path of its own under /proc (a memory file descriptor).
std::string fileInMemory(const char* name, std::string_view bytes) {
    const int fd = memfd_create(name, MFD_CLOEXEC);
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        fail("cannot make a file in memory");
    return "/proc/self/fd/" + std::to_string(fd);
}

struct NamedFile {
    std::string name; // how an argument names it
    std::string path; // where it is
};

const std::vector<NamedFile>& files() {
    static const std::vector<NamedFile> named = [] {
        const std::string level602 = "Kitara\n602\n3\n0\n40\n0\n2\n\x01\x04\x04\x01"
                                     "\x00\x03\x00\x00\x02\x01\x04\x00\x03\x00\x02";
        const std::string startUp = "Philar\n1\n0\n0\n0\n0\n0\n\x01\x04\x04" + std::string(12, '\0');
        const std::string valid = fileInMemory("kitara.vth", level602);
        std::vector<NamedFile> list{
            {"kitara.vth", valid},
            {"startup.vth", fileInMemory("startup.vth", startUp)},
            {"short.vth", fileInMemory("short.vth", level602.substr(0, level602.size() - 1))},
            {"empty.vth", fileInMemory("empty.vth", "")},
            {"folder", "/proc/self/fd"},
            // Under a file, so it can neither be read nor made.
            {"missing.vth", valid + "/missing.vth"},
        };
        return list;
    }();
    return named;
}

// The file an argument stands for: the one it names, else one the bytes choose.
const std::string& fileFor(const std::string& argument) {
    for (const NamedFile& f : files())
        if (argument == f.name)
            return f.path;
    size_t sum = 0;
    for (unsigned char c : argument)
        sum += c;
    return files()[sum % files().size()].path;
}

bool isFile(const std::string& path) {
    return std::any_of(files().begin(), files().end(), [&](const NamedFile& f) { return f.path == path; });
}

const std::string& unwritable() { return files().back().path; }

// The arguments with every file put in memory. The options that take a value take the argument
// after them unless it starts with "--"; an argument that starts with "-" (and is not "-" alone)
// is an option; any other argument is the FILE to open at start.
std::vector<std::string> withFilesInMemory(std::vector<std::string> arguments) {
    static const std::vector<std::string_view> takeValue{
        "--type", "--click", "--doll",    "--doll-right",   "--hover",  "--menu",       "--open",
        "--save", "--paste", "--compare", "--compare-code", "--levels", "--paper-doll", "--pictures"};
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (std::find(takeValue.begin(), takeValue.end(), a) != takeValue.end()) {
            if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--")) {
                std::string& value = arguments[++i];
                if (a == "--save")
                    value = unwritable();
                else if (a == "--open" || a == "--compare")
                    value = fileFor(value);
            }
        } else if (!(a.size() > 1 && a.front() == '-')) {
            arguments[i] = fileFor(a);
        }
    }
    return arguments;
}

std::vector<std::string> argumentsOf(const uint8_t* data, size_t size) {
    std::vector<std::string> arguments;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty() && arguments.size() < kMostArguments) {
        const size_t end = std::min(rest.find('\0'), rest.size());
        arguments.emplace_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return arguments;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> arguments = withFilesInMemory(argumentsOf(data, size));

    sheet::Invocation invocation;
    try {
        invocation = sheet::parseCommandLine(arguments);
    } catch (const sheet::UsageError& e) {
        if (std::string_view(e.what()).empty())
            fail("a usage error without a message");
        return 0;
    }
    if (invocation.file && !isFile(*invocation.file))
        fail("the FILE to open is \"" + *invocation.file + "\", not a file held in memory");
    if (invocation.help) {
        if (sheet::usageText().empty())
            fail("no usage text");
        return 0;
    }

    static std::vector<std::string> shown;
    static fuzz::StartUpSheets sheets(
        sheet::showingMessages([](const std::string& m) { shown.push_back(m); }));
    StatCalc& calc = sheets.next();
    shown.clear();
    const Comparison& comparison = sheets.session().comparison();
    sheet::runActions(invocation, sheets.session());

    // The report, as vanthir-sheet makes it for these options.
    if (invocation.progression) {
        const int32_t last =
            invocation.firstLevel + std::min(invocation.lastLevel - invocation.firstLevel, kMostLevels - 1);
        const auto levels = progression(calc, invocation.firstLevel, last);
        if (levels.size() != static_cast<size_t>(last - invocation.firstLevel + 1))
            fail("the progression has " + std::to_string(levels.size()) + " levels");
        (void)(invocation.json ? sheet::progressionJson(levels).dump(2) : progressionCsv(levels));
    } else if (invocation.code) {
        const std::optional<std::string> code = encodeBuildCode(calc.build());
        if (code && !decodeBuildCode(*code))
            fail("the sheet's code does not read back");
    } else if (invocation.json) {
        (void)sheet::sheetJson(calc, shown, comparison).dump(2);
    } else {
        (void)sheet::textReport(calc);
    }

    calc.Recalculate();
    if (const std::string broken = test::sheetViolation(calc); !broken.empty())
        fail("after the actions and a pass: " + broken);
    if (const std::string broken = test::chartViolation(calc); !broken.empty())
        fail("on the chart: " + broken);
    return 0;
}
