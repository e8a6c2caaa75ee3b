#pragma once

#ifndef PCRE2_CODE_UNIT_WIDTH
#define PCRE2_CODE_UNIT_WIDTH 32
#endif
#include <pcre2.h>

#include "core/engine/regex_problem.h"
#include "core/engine/regex_template.h"

#include <QString>

#include <memory>
#include <optional>

namespace quorlin {

// Everything one regex pass needs, owned by the cache.
struct PreparedRegex {
    const pcre2_code* code;
    pcre2_match_data* match_data;
    pcre2_match_context* match_context;
    const RegexTemplate* replacement;
    // Compiled to machine code: matched through the JIT entry, which skips
    // the checks that pcre2_match repeats on every call.
    bool jit;
};

// Holds the compiled pattern and the parsed template of the regex step
// between calls, keyed by their texts and the case flag; an invalid pattern
// or template is remembered as such. Nothing about names is kept.
class RegexCache {
public:
    RegexCache();
    ~RegexCache();
    RegexCache(const RegexCache&) = delete;
    RegexCache& operator=(const RegexCache&) = delete;

    // Nothing when the pattern does not compile, or the template is invalid
    // or refers to a group that the pattern lacks. `ascii_subject`: the text
    // to match holds only ASCII characters.
    std::optional<PreparedRegex> prepare(
        const QString& pattern, bool case_insensitive, const QString& replacement, bool ascii_subject);
    // Why the last prepare gave nothing, when the pattern or the template
    // was at fault.
    const std::optional<RegexProblem>& problem() const { return problem_; }

private:
    struct CodeDeleter {
        void operator()(pcre2_code* p) const { pcre2_code_free(p); }
    };
    struct MatchDataDeleter {
        void operator()(pcre2_match_data* p) const { pcre2_match_data_free(p); }
    };
    struct MatchContextDeleter {
        void operator()(pcre2_match_context* p) const { pcre2_match_context_free(p); }
    };
    struct CompileContextDeleter {
        void operator()(pcre2_compile_context* p) const { pcre2_compile_context_free(p); }
    };
    struct JitStackDeleter {
        void operator()(pcre2_jit_stack* p) const { pcre2_jit_stack_free(p); }
    };

    // Makes the contexts at the first pattern, so that an engine without a
    // regex step makes none (the JIT stack alone reserves a megabyte);
    // false when they cannot be made.
    bool make_contexts();
    void compile(const QString& pattern, bool case_insensitive);
    // The pattern text compiled with its options and `extra_options`; `jit`
    // says whether it became machine code. A pattern that does not compile
    // leaves the compiler's reason in `why`, when given.
    std::unique_ptr<pcre2_code, CodeDeleter> compiled(
        uint32_t extra_options, bool& jit, std::optional<RegexProblem>* why = nullptr);
    // The pattern with ASCII classes, compiled at its first use.
    const pcre2_code* ascii_code();
    void parse_template(const QString& replacement);

    std::unique_ptr<pcre2_compile_context, CompileContextDeleter> compile_context_;
    std::unique_ptr<pcre2_match_context, MatchContextDeleter> match_context_;
    std::unique_ptr<pcre2_jit_stack, JitStackDeleter> jit_stack_;

    bool has_pattern_ = false;
    QString pattern_;
    bool case_insensitive_ = false;
    std::unique_ptr<pcre2_code, CodeDeleter> code_;
    std::unique_ptr<pcre2_match_data, MatchDataDeleter> match_data_;
    bool jit_ = false;
    Text source_;
    uint32_t options_ = 0; // without PCRE2_UCP
    // Null until an ASCII text asks for it, and when it cannot serve.
    std::unique_ptr<pcre2_code, CodeDeleter> ascii_code_;
    bool ascii_code_tried_ = false;
    bool ascii_jit_ = false;

    bool has_template_ = false;
    QString template_text_;
    std::optional<RegexTemplate> template_;

    std::optional<RegexProblem> problem_;
};

} // namespace quorlin
