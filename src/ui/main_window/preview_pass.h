#pragma once

#include "core/engine/rename_engine.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <memory>

namespace quorlin {

// One row of a pass: its numbering index and its path.
struct PreviewInput {
    int row = 0;
    qint64 index = 0;
    QString path;
    bool is_folder = false;
};

struct PreviewOutput {
    QString name;
    PreviewNotes notes;
    // The name is the entry's old name.
    bool unchanged = false;
};

// The row's new name as `engine` gives it at numbering `index`.
PreviewOutput preview_output(const RenameEngine& engine, const QString& path, qint64 index);

// Computes a pass's new names on worker threads, each with its own engine
// over a copy of the rules: a name depends only on the rules, the path and
// the index. A newer pass cancels an older one, whose results never arrive.
class PreviewPass : public QObject {
    Q_OBJECT

public:
    explicit PreviewPass(QObject* parent = nullptr);
    ~PreviewPass() override;

    void start(quint64 generation, const RenameEngine& engine, QList<PreviewInput> inputs);
    void cancel();
    bool running() const { return state_ != nullptr; }

Q_SIGNALS:
    // Every input's name, in input order.
    void finished(quint64 generation, const QList<quorlin::PreviewInput>& inputs,
        const QList<quorlin::PreviewOutput>& outputs);

private:
    struct State;
    void deliver(const std::shared_ptr<State>& state);

    QThreadPool pool_;
    std::shared_ptr<State> state_;
};

} // namespace quorlin
