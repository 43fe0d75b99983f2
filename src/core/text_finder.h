#pragma once

#include <memory>
#include <string_view>

namespace core {

/// Looks for one text within others as a dictionary sees letters, whatever their case and accents: "mal" is found in
/// "Mälaren" and "KÓW" in "Kraków", and "ß", "ø" or "æ" are found by "ss", "o" or "ae". So every name can be found
/// from plain Latin keys. One finder is not to be used by two threads at once.
class TextFinder {
public:
    explicit TextFinder(std::string_view wanted);
    ~TextFinder();
    TextFinder(TextFinder&&) noexcept;
    TextFinder& operator=(TextFinder&&) noexcept;

    /// Always true when the text wanted is empty.
    bool isIn(std::string_view text) const;

private:
    struct Search;
    std::unique_ptr<Search> _search;  ///< None for an empty text.
};

}  // namespace core
