// Names per second of RenameEngine::preview_rename on one core, for five
// rule sets. Run: build/bin/bench_engine
#include "core/engine/rename_engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

using namespace quorlin;
using namespace Qt::StringLiterals;

namespace {

constexpr int NAME_COUNT = 4096;

// Camera, document and music names of typical lengths, each one distinct.
std::vector<QString> sample_names()
{
    static const char16_t* const STEMS[] = {u"IMG_%1 holiday_trip", u"quarterly report %1 final (2)",
        u"03 - track_%1 live", u"scan-%1 合同 副本", u"Screenshot 2024-%1"};
    static const char16_t* const EXTS[] = {u".JPG", u".docx", u".mp3", u".pdf", u".png"};
    std::vector<QString> names;
    for (int i = 0; i < NAME_COUNT; ++i)
        names.push_back(
            QString::fromUtf16(STEMS[i % 5]).arg(i, 5, 10, QChar(u'0')) + QString::fromUtf16(EXTS[i % 5]));
    return names;
}

// Real files, so that the auto-date step pays for its status query.
class SampleFolder {
public:
    SampleFolder()
    {
        for (const QString& name : sample_names()) {
            const QString path = dir_.filePath(u"photos/2024/"_s + name);
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile(path).open(QIODevice::WriteOnly);
            paths_.push_back(path);
        }
    }
    const std::vector<QString>& paths() const { return paths_; }

private:
    QTemporaryDir dir_;
    std::vector<QString> paths_;
};

const SampleFolder& sample_folder()
{
    static const SampleFolder folder;
    return folder;
}

void run(benchmark::State& state, const RenameEngine& engine)
{
    const std::vector<QString>& paths = sample_folder().paths();
    qint64 index = 0;
    for (auto _ : state) {
        QString name = engine.preview_rename(paths[std::size_t(index % NAME_COUNT)], index);
        benchmark::DoNotOptimize(name);
        ++index;
    }
    state.counters["names/s"] = benchmark::Counter(double(index), benchmark::Counter::kIsRate);
}

void set_numbering(RenameRules& r)
{
    r.numbering_enabled = true;
    r.numbering_mode = 1;
    r.numbering_type = 8;
    r.numbering_padding = 5;
    r.numbering_separator = u"_"_s;
}

void BM_replace_case_numbering(benchmark::State& state)
{
    RenameEngine engine;
    RenameRules& r = engine.rules;
    r.replace_enabled = true;
    r.replace_find = u"_"_s;
    r.replace_with = u" "_s;
    r.case_enabled = true;
    r.case_mode = CaseMode::TITLE;
    set_numbering(r);
    run(state, engine);
}

void BM_regex_group_reference(benchmark::State& state)
{
    RenameEngine engine;
    engine.rules.regex_enabled = true;
    engine.rules.regex_pattern = u"(\\d+)"_s;
    engine.rules.regex_replace = u"第\\1集"_s;
    run(state, engine);
}

void BM_all_modules(benchmark::State& state)
{
    RenameEngine engine;
    RenameRules& r = engine.rules;
    r.regex_enabled = true;
    r.regex_pattern = u"(\\d+)"_s;
    r.regex_replace = u"n\\1"_s;
    r.name_enabled = true;
    r.name_mode = 3;
    r.replace_enabled = true;
    r.replace_find = u"_"_s;
    r.replace_with = u" "_s;
    r.case_enabled = true;
    r.case_mode = CaseMode::TITLE;
    r.remove_enabled = true;
    r.remove_first_n = 1;
    r.remove_trim = true;
    r.remove_ds = true;
    r.move_enabled = true;
    r.move_copy_mode = 1;
    r.move_copy_target = 2;
    r.move_copy_count = 3;
    r.move_copy_separator = u"-"_s;
    r.add_enabled = true;
    r.add_prefix = u"pre_"_s;
    r.add_suffix = u"_post"_s;
    r.auto_date_enabled = true;
    r.auto_date_mode = 1;
    r.auto_date_pos = 2;
    r.folder_name_enabled = true;
    r.folder_name_pos = 1;
    r.folder_name_separator = u"_"_s;
    r.folder_name_levels = 2;
    set_numbering(r);
    r.ext_enabled = true;
    r.ext_mode = 1;
    run(state, engine);
}

// Title case with exceptions written as typed: the exceptions are split
// once, then every word of every name is compared with each.
void BM_case_exceptions(benchmark::State& state)
{
    RenameEngine engine;
    engine.rules.case_enabled = true;
    engine.rules.case_mode = CaseMode::TITLE;
    engine.rules.case_exception = u"IMG;of;PDF;live"_s;
    run(state, engine);
}

// A tag template over files without tags: parsed once, then each name
// asks for its file's status and the metadata cache.
void BM_tag_template(benchmark::State& state)
{
    RenameEngine engine;
    engine.rules.name_enabled = true;
    engine.rules.name_mode = 4;
    engine.rules.name_fixed = u"{track:02} {artist} - {title}"_s;
    run(state, engine);
}

// The per-folder numbering index of a batch's paths, spread over 64
// folders: what the window adds to a pass with 文件夹 ticked.
void BM_numbering_indexes_per_folder(benchmark::State& state)
{
    const std::vector<QString> names = sample_names();
    QStringList paths;
    for (std::size_t i = 0; i < names.size(); ++i)
        paths.append(u"/home/user/photos/%1/"_s.arg(i % 64) + names[i]);
    RenameEngine engine;
    engine.rules.numbering_folder = true;
    for (auto _ : state) {
        const NumberingIndexes indexes = engine.numbering_indexes(paths);
        benchmark::DoNotOptimize(indexes.of(0));
    }
    state.counters["paths/s"]
        = benchmark::Counter(double(state.iterations()) * double(paths.size()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_numbering_indexes_per_folder);
BENCHMARK(BM_replace_case_numbering);
BENCHMARK(BM_regex_group_reference);
BENCHMARK(BM_all_modules);
BENCHMARK(BM_case_exceptions);
BENCHMARK(BM_tag_template);
// An application object, as in the programs: the metadata readers are
// found beside the program.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
