#include "core/engine/regex_cache.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace quorlin {

static_assert(PCRE2_UNSET == RegexTemplate::UNSET);

namespace {

// A pattern that needs more than this to match one name cannot be applied:
// catastrophic backtracking must end in "name unchanged", not in a hang.
constexpr uint32_t MATCH_LIMIT = 100'000;
constexpr uint32_t DEPTH_LIMIT = 10'000;
constexpr uint32_t HEAP_LIMIT_KIB = 16 * 1024;
constexpr PCRE2_SIZE JIT_STACK_START = 32 * 1024;
constexpr PCRE2_SIZE JIT_STACK_MAX = 1024 * 1024;

} // namespace

RegexCache::RegexCache() = default;

RegexCache::~RegexCache() = default;

bool RegexCache::make_contexts()
{
    if (match_context_)
        return true;
    compile_context_.reset(pcre2_compile_context_create(nullptr));
    match_context_.reset(pcre2_match_context_create(nullptr));
    jit_stack_.reset(pcre2_jit_stack_create(JIT_STACK_START, JIT_STACK_MAX, nullptr));
    if (compile_context_)
        pcre2_set_newline(compile_context_.get(), PCRE2_NEWLINE_LF);
    if (!match_context_)
        return false;
    pcre2_set_match_limit(match_context_.get(), MATCH_LIMIT);
    pcre2_set_depth_limit(match_context_.get(), DEPTH_LIMIT);
    pcre2_set_heap_limit(match_context_.get(), HEAP_LIMIT_KIB);
    if (jit_stack_)
        pcre2_jit_stack_assign(match_context_.get(), nullptr, jit_stack_.get());
    return true;
}

void RegexCache::compile(const QString& pattern, bool case_insensitive)
{
    has_pattern_ = true;
    pattern_ = pattern;
    case_insensitive_ = case_insensitive;
    match_data_.reset();
    code_.reset();
    ascii_code_.reset();
    ascii_code_tried_ = false;
    has_template_ = false;
    template_.reset();
    problem_.reset();

    source_ = to_text(pattern);
    options_ = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
    if (case_insensitive)
        options_ |= PCRE2_CASELESS;
    code_ = compiled(PCRE2_UCP, jit_, &problem_);
    if (!code_)
        return;
    match_data_.reset(pcre2_match_data_create_from_pattern(code_.get(), nullptr));
    if (!match_data_)
        code_.reset();
}

std::unique_ptr<pcre2_code, RegexCache::CodeDeleter> RegexCache::compiled(
    uint32_t extra_options, bool& jit, std::optional<RegexProblem>* why)
{
    int error = 0;
    PCRE2_SIZE error_offset = 0;
    std::unique_ptr<pcre2_code, CodeDeleter> code(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(source_.data()),
        source_.size(), options_ | extra_options, &error, &error_offset, compile_context_.get()));
    if (!code && why) {
        std::array<PCRE2_UCHAR, 256> message {};
        const int length = pcre2_get_error_message(error, message.data(), message.size());
        *why = RegexProblem {RegexProblem::Kind::Pattern, qsizetype(error_offset),
            QString::fromUcs4(reinterpret_cast<const char32_t*>(message.data()), std::max(length, 0))};
    }
    // Without JIT the interpreter runs the same pattern under the same limits.
    jit = code && pcre2_jit_compile(code.get(), PCRE2_JIT_COMPLETE) == 0;
    return code;
}

// On ASCII characters the Unicode classes of \d, \s, \w and \b hold exactly
// the ASCII ones, and the pattern matches about twice as fast without them.
// POSIX classes differ under caseless matching ([[:upper:]] takes lower-case
// letters too), so a pattern with one keeps the Unicode code.
const pcre2_code* RegexCache::ascii_code()
{
    if (!ascii_code_tried_) {
        ascii_code_tried_ = true;
        constexpr std::u32string_view POSIX_CLASS = U"[:";
        if (std::u32string_view(source_).find(POSIX_CLASS) == std::u32string_view::npos)
            ascii_code_ = compiled(0, ascii_jit_);
    }
    return ascii_code_.get();
}

void RegexCache::parse_template(const QString& replacement)
{
    has_template_ = true;
    template_text_ = replacement;
    uint32_t group_count = 0;
    pcre2_pattern_info(code_.get(), PCRE2_INFO_CAPTURECOUNT, &group_count);
    const pcre2_code* code = code_.get();
    RegexTemplate::Error error;
    template_ = RegexTemplate::parse(
        to_text(replacement), int(group_count),
        [code](const Text& name) {
            const int number
                = pcre2_substring_number_from_name(code, reinterpret_cast<PCRE2_SPTR>(name.c_str()));
            return number >= 0 ? number : -1;
        },
        &error);
    if (template_)
        problem_.reset();
    else if (error.missing_group.empty())
        problem_ = RegexProblem {RegexProblem::Kind::Template, qsizetype(error.offset), {}};
    else
        problem_ = RegexProblem {
            RegexProblem::Kind::MissingGroup, qsizetype(error.offset), from_text(error.missing_group)};
}

std::optional<PreparedRegex> RegexCache::prepare(
    const QString& pattern, bool case_insensitive, const QString& replacement, bool ascii_subject)
{
    if (!make_contexts())
        return std::nullopt;
    if (!has_pattern_ || case_insensitive != case_insensitive_ || !same_as_copy(pattern, pattern_))
        compile(pattern, case_insensitive);
    if (!code_)
        return std::nullopt;
    if (!has_template_ || !same_as_copy(replacement, template_text_))
        parse_template(replacement);
    if (!template_)
        return std::nullopt;
    if (ascii_subject) {
        if (const pcre2_code* ascii = ascii_code())
            return PreparedRegex {ascii, match_data_.get(), match_context_.get(), &*template_, ascii_jit_};
    }
    return PreparedRegex {code_.get(), match_data_.get(), match_context_.get(), &*template_, jit_};
}

} // namespace quorlin
