#pragma once

#include <span>
#include <string_view>

/// Every reader of outside bytes, as an entry point that takes its input as far as the application would.
/// libFuzzer drives them through `tools/fuzz`; `cases/<reader>/` holds the seeds and what it has found.
namespace fuzz {

struct Reader {
    std::string_view name;
    void (*read)(std::string_view bytes);

    /// Reads with an engine and a temporary folder of its own. A core::Error is how input is refused; any other
    /// exception is a fault, and leaves. Tells whether the input was taken.
    bool run(std::string_view bytes) const;
};

std::span<const Reader> readers();

}  // namespace fuzz
