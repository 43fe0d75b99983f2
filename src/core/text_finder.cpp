/*
 * Searches with ICU's StringSearch at primary collation strength. One collator is built for the
 * program, and each finder clones it into a Search that it keeps, so that isIn only has to swap in
 * the next text. An empty wanted text gets no Search, and isIn then answers without ICU.
 */
#include "core/text_finder.h"

#include <unicode/coll.h>
#include <unicode/stsearch.h>
#include <unicode/tblcoll.h>

#include "core/errors.h"

namespace core {

namespace {

/// Letters alone count at the primary strength: not their accents, nor their case.
const icu::RuleBasedCollator& lettersOnly() {
    static const std::unique_ptr<icu::RuleBasedCollator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) throw Error("The collation data: " + std::string(u_errorName(status)));
        made->setStrength(icu::Collator::PRIMARY);
        return std::unique_ptr<icu::RuleBasedCollator>(&dynamic_cast<icu::RuleBasedCollator&>(*made.release()));
    }();
    return *collator;
}

void check(UErrorCode status, const char* doing) {
    if (U_FAILURE(status)) throw Error(std::string(doing) + ": " + u_errorName(status));
}

}  // namespace

struct TextFinder::Search {
    explicit Search(std::string_view wanted)
        : collator(lettersOnly().clone()),
          // ICU takes no empty text to search in.
          search(icu::UnicodeString::fromUTF8(wanted), icu::UnicodeString(u" "), collator.get(), nullptr, status) {
        check(status, "Preparing a search");
    }

    // The order of these members matters: the constructor of `search` uses the collator and the
    // status, so both must be made before it. The collator is also destroyed after the search that
    // points to it.
    std::unique_ptr<icu::RuleBasedCollator> collator;
    UErrorCode status = U_ZERO_ERROR;
    icu::StringSearch search;
};

TextFinder::TextFinder(std::string_view wanted) {
    if (!wanted.empty()) _search = std::make_unique<Search>(wanted);
}

// Defaulted here because destroying or moving the pointer needs the complete Search, which the
// header only declares.
TextFinder::~TextFinder() = default;
TextFinder::TextFinder(TextFinder&&) noexcept = default;
TextFinder& TextFinder::operator=(TextFinder&&) noexcept = default;

bool TextFinder::isIn(std::string_view text) const {
    if (!_search) return true;
    // ICU refuses an empty text, and a wanted text that is not empty cannot be in it.
    if (text.empty()) return false;

    UErrorCode status = U_ZERO_ERROR;
    // Changes the kept Search although isIn is const, which is why two threads cannot share a
    // finder.
    _search->search.setText(icu::UnicodeString::fromUTF8(text), status);
    check(status, "Searching a text");
    const int32_t found = _search->search.first(status);
    check(status, "Searching a text");
    return found != USEARCH_DONE;
}

}  // namespace core
