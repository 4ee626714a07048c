// Stands in for libFuzzer where the compiler has none: it mutates the given inputs blindly, for a given time.

#include <fmt/core.h>

#include <chrono>
#include <fstream>
#include <random>

#include "engine/core/fields.h"
#include "engine/core/files.h"

// Defined in entry.cpp. C linkage on both sides makes the declaration and the definition meet at
// one symbol.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace wf {
namespace {

constexpr const char* kLastInputFile = "fuzz-last-input";
// An input gets 1 to 4 edits, as Next adds one to a number below this.
constexpr size_t kMostEdits = 4;
// An exclusive bound: a piece that is cut out or copied in has 0 to 199 bytes.
constexpr size_t kLongestPiece = 200;
// Texts at the edges of what number, date and markup readers accept: the ends of the int range,
// 1e39 beyond a float, character references that XML forbids, and pieces of Devanagari syllables.
constexpr std::string_view kAwkwardValues[] = {"",
                                               " ",
                                               "-1",
                                               "2147483647",
                                               "-2147483648",
                                               "9223372036854775807",
                                               "1e39",
                                               "nan",
                                               "&#0;",
                                               "&#xD800;",
                                               "&#x110000;",
                                               "<![CDATA[\r]]>",
                                               "\r",
                                               "\\u0000",
                                               "0000-01-01T00:00:00",
                                               "9999-12-31T23:59:59.9999999",
                                               "ि",
                                               "र्",
                                               "्",
                                               "{0}"};

// Makes each input from a fresh copy of a random seed, so edits do not pile up from one input to
// the next. The list of seeds must not be empty, or Below would divide by zero.
class Mutator {
public:
    explicit Mutator(std::vector<std::string> seeds) : seeds(std::move(seeds)) {}

    std::string Next() {
        std::string input = seeds[Below(seeds.size())];
        for (size_t edits = 1 + Below(kMostEdits); edits > 0; --edits) Edit(input);
        return input;
    }

private:
    size_t Below(size_t limit) { return random() % limit; }

    void Edit(std::string& input) {
        // May equal the size: replacing there appends a byte, and erasing there does nothing.
        const size_t at = Below(input.size() + 1);
        const std::string& other = seeds[Below(seeds.size())];
        switch (Below(6)) {
            case 0: input.replace(at, 1, 1, static_cast<char>(random())); break;
            case 1: input.erase(at, Below(kLongestPiece)); break;
            case 2: input.insert(at, other.substr(Below(other.size() + 1), Below(kLongestPiece))); break;
            // Three of the six equally likely numbers end here, so half of the edits swap a whole
            // value.
            default: ReplaceValue(input, at);
        }
    }

    /// Keeps the document well formed more often than not, which reaches the code behind the parser.
    void ReplaceValue(std::string& input, size_t from) {
        // In <A Key="x"> searched from 0, this finds the quote before x, the next search finds the
        // one after it, and only x is replaced.
        const size_t start = input.find_first_of(">\"", from);
        if (start == input.npos) return;
        // With no further mark this is npos, and replace then cuts the length down to the rest of
        // the input.
        const size_t end = input.find_first_of("<\"", start + 1);
        input.replace(start + 1, end - start - 1, kAwkwardValues[Below(std::size(kAwkwardValues))]);
    }

    std::vector<std::string> seeds;
    std::mt19937_64 random{std::random_device()()};
};

int Run(int seconds, const Path& folder) {
    // The empty seed keeps the list usable when the folder has no files.
    std::vector<std::string> seeds{""};
    for (const Path& file : Files::List(folder)) seeds.push_back(Files::Read(file).value());
    Mutator mutator(std::move(seeds));

    int runs = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // The time is looked at only between inputs, so a slow input can overrun it.
    for (; std::chrono::steady_clock::now() < end; ++runs) {
        const std::string input = mutator.Next();
        // The temporary stream closes at the end of this statement, so the whole input is on disk
        // before the target runs and is still there if the target aborts.
        std::ofstream(kLastInputFile, std::ios::binary) << input;
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    }
    Files::Remove(kLastInputFile);
    fmt::print("{} inputs, no finding\n", runs);
    return 0;
}

}  // namespace
}  // namespace wf

int main(int argc, char** argv) {
    if (const auto seconds = argc == 3 ? wf::ParseAs<int>(argv[1]) : std::nullopt) return wf::Run(*seconds, argv[2]);
    fmt::print(stderr, "Usage: {} SECONDS INPUT_FOLDER\nA finding is left in ./{}\n", argv[0], wf::kLastInputFile);
    return 2;
}
