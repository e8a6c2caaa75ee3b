#include "ui/main_window/preview_pass.h"

#include "core/base/platform.h"
#include "ui/main_window/release_in_background.h"

#include <QMetaObject>

#include <algorithm>
#include <atomic>
#include <utility>

namespace quorlin {

PreviewOutput preview_output(const RenameEngine& engine, const QString& path, qint64 index)
{
    PreviewOutput out;
    out.name = engine.preview_rename(path, index);
    out.notes = engine.preview_notes();
    out.unchanged = out.name == platform::path_syntax().file_name(path);
    return out;
}

struct PreviewPass::State {
    quint64 generation = 0;
    RenameRules rules;
    PathSyntax path_syntax;
    std::shared_ptr<MetadataCache> metadata_cache;
    QList<PreviewInput> inputs;
    QList<PreviewOutput> outputs;
    std::atomic<bool> cancelled {false};
    std::atomic<int> pieces_left {0};
};

PreviewPass::PreviewPass(QObject* parent)
    : QObject(parent)
{
}

PreviewPass::~PreviewPass()
{
    cancel();
    pool_.waitForDone();
}

void PreviewPass::cancel()
{
    if (!state_)
        return;
    state_->cancelled.store(true);
    release_in_background(std::exchange(state_, nullptr));
}

void PreviewPass::start(quint64 generation, const RenameEngine& engine, QList<PreviewInput> inputs)
{
    cancel();
    auto state = std::make_shared<State>();
    state->generation = generation;
    state->rules = engine.rules;
    state->path_syntax = engine.path_syntax;
    state->metadata_cache = engine.metadata_cache;
    state->inputs = std::move(inputs);
    state->outputs.resize(state->inputs.size());
    state_ = state;

    // Detached here, once: the pieces write their own parts in parallel.
    PreviewOutput* outputs = state->outputs.data();
    const qsizetype total = state->inputs.size();
    const qsizetype pieces = std::clamp<qsizetype>(pool_.maxThreadCount(), 1, std::max<qsizetype>(total, 1));
    state->pieces_left.store(int(pieces));
    for (qsizetype p = 0; p < pieces; ++p) {
        const qsizetype begin = total * p / pieces;
        const qsizetype end = total * (p + 1) / pieces;
        pool_.start([this, state, outputs, begin, end] {
            RenameEngine piece_engine;
            piece_engine.rules = state->rules;
            piece_engine.path_syntax = state->path_syntax;
            piece_engine.metadata_cache = state->metadata_cache;
            piece_engine.metadata_reading = MetadataReading::Deferred;
            for (qsizetype i = begin; i < end; ++i) {
                if ((i & 255) == 0 && state->cancelled.load(std::memory_order_relaxed))
                    break;
                const PreviewInput& in = state->inputs.at(i);
                outputs[i] = preview_output(piece_engine, in.path, in.index);
            }
            if (state->pieces_left.fetch_sub(1) == 1 && !state->cancelled.load())
                QMetaObject::invokeMethod(
                    this, [this, state] { deliver(state); }, Qt::QueuedConnection);
        });
    }
}

void PreviewPass::deliver(const std::shared_ptr<State>& state)
{
    // A pass cancelled after its last piece ended still posted its delivery.
    if (state != state_)
        return;
    state_.reset();
    Q_EMIT finished(state->generation, state->inputs, state->outputs);
    release_in_background(state);
}

} // namespace quorlin
