// kav-fuzz --reader=NAME [libFuzzer's options, folders of inputs or single inputs]

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "fuzz/readers.h"

extern "C" size_t LLVMFuzzerMutate(std::uint8_t* data, size_t size, size_t maxSize);

namespace {

// Stays null until LLVMFuzzerInitialize finds the reader named on the command line. Inputs are run
// without a check for null, so the start must fail if the name fits no reader.
const fuzz::Reader* chosen = nullptr;

// Each entry is a whole JSON value, quotes and brackets included, so it can take the place of
// another value without breaking the syntax around it.
constexpr std::string_view ODD_VALUES[] = {
    "null",  "true",   "[]",         "{}",          R"("")",      "[null]",       "[[]]",           "[{}]",
    "0",     "-1",     "90",         "-180",        "540",        "1e-45",        "3.4e38",         "-3.4e38",
    "1e308", "0.5",    "2147483647", "-2147483648", "4294967296", R"("1e39")",    R"("nan")",       R"("-1")",
    "1e-7",  "1e-400", R"("..")",    R"("\u0000")", R"("{1}")",   R"("1,0.2.3")", R"("%2e%2e%2f")",
};

/// The JSON value at the head of the text, found without checking it.
std::string_view leadingValue(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        if (character == '"') quoted = !quoted;
        if (quoted) continue;
        if (character == '[' || character == '{') ++depth;
        if (character == ']' || character == '}') --depth;
        // A closing bracket that was not opened here belongs to the list or object around the
        // value and ends it, as does a comma outside nested brackets: "[1,2],3]" gives "[1,2]".
        if (depth < 0 || (depth == 0 && character == ',')) return text.substr(0, i);
    }
    return text;
}

/// Changing bytes seldom leaves JSON well-formed, so this replaces one value, or puts another before it in its list.
std::string withOtherValue(std::string json, std::minstd_rand& random) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < json.size(); ++i) {
        if (json[i] != ':' && json[i] != '[' && json[i] != ',') continue;
        const std::string_view value = leadingValue(std::string_view(json).substr(i + 1));
        // A comma in an object is followed by a key, not a value. In "b":2 the quote and colon
        // come before any bracket, so it is skipped; in {"b":2} the bracket comes first, so it is
        // kept.
        const bool isMember = value.find("\":") < value.find_first_of("[{");
        if (!isMember) starts.push_back(i + 1);
    }
    if (starts.empty()) return json;

    const auto valueAt = [&](size_t start) { return std::string(leadingValue(std::string_view(json).substr(start))); };
    const size_t start = starts[random() % starts.size()];
    const std::string old = valueAt(start);
    switch (random() % 3) {
        case 0: return json.replace(start, old.size(), ODD_VALUES[random() % std::size(ODD_VALUES)]);
        case 1: return json.replace(start, old.size(), valueAt(starts[random() % starts.size()]));
        // A key can hold only one value, so nothing is inserted after a colon. In a list, choosing
        // the 2 of [1,2] gives [1,2,2].
        default: return json[start - 1] == ':' ? json : json.insert(start, old + ',');
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    for (const fuzz::Reader& reader : fuzz::readers())
        if (*count > 1 && (*arguments)[1] == "--reader=" + std::string(reader.name)) chosen = &reader;
    if (chosen) return 0;
    std::fputs("The first argument must be --reader= and the name of a folder in tests/fuzz/cases\n", stderr);
    std::exit(2);
}

extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    std::minstd_rand random(seed);
    if (size == 0 || data[0] != '{' || random() % 2) return LLVMFuzzerMutate(data, size, maxSize);

    const std::string changed = withOtherValue({data, data + size}, random);
    // The buffer holds maxSize bytes and no more, so a longer result is dropped in favour of a
    // change of bytes.
    if (changed.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::copy(changed.begin(), changed.end(), data);
    return changed.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    // The answer is ignored because a refusal is a normal end. An exception that run lets through
    // ends the process, which libFuzzer reports as a crash.
    chosen->run({reinterpret_cast<const char*>(data), size});
    return 0;
}
