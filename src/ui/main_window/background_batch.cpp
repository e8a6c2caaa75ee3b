#include "ui/main_window/background_batch.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <array>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

constexpr int SHOW_AFTER_MS = 300;
constexpr int REFRESH_MS = 50;

// Turns the window's own input off for its lifetime; it still paints.
class InputPause {
public:
    explicit InputPause(QWidget* window)
    {
        if (auto* main = qobject_cast<QMainWindow*>(window)) {
            paused_ = {main->centralWidget(), main->menuBar()};
        }
        for (QWidget* w : paused_)
            if (w)
                w->setEnabled(false);
    }
    ~InputPause()
    {
        for (QWidget* w : paused_)
            if (w)
                w->setEnabled(true);
    }
    InputPause(const InputPause&) = delete;
    InputPause& operator=(const InputPause&) = delete;

private:
    std::array<QWidget*, 2> paused_ {};
};

} // namespace

QString stop_button_text()
{
    return BackgroundBatch::tr("取消");
}

BackgroundBatch::BackgroundBatch(QWidget* window, const QString& title, qsizetype total)
    : window_(window)
    , title_(title)
    , total_(total)
{
}

BackgroundBatch::~BackgroundBatch() = default;

void BackgroundBatch::cancel()
{
    stop_.store(true);
}

void BackgroundBatch::report(qsizetype done, const QString& current)
{
    {
        const QMutexLocker lock(&current_lock_);
        current_ = current;
    }
    done_.store(done, std::memory_order_relaxed);
}

void BackgroundBatch::run(const std::function<void()>& work)
{
    const InputPause pause(window_);
    QEventLoop loop;
    QThread* thread = QThread::create(work);
    connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    QTimer refresh;
    refresh.setInterval(REFRESH_MS);
    connect(&refresh, &QTimer::timeout, this, [&] {
        Q_EMIT refreshed();
        if (!progress_ && clock.elapsed() >= SHOW_AFTER_MS)
            show_progress();
        const qsizetype done = done_.load(std::memory_order_relaxed);
        // Until the first report the bar only shows that work goes on.
        if (!progress_ || done == 0)
            return;
        if (progress_->maximum() == 0)
            progress_->setRange(0, int(std::min<qsizetype>(total_, INT_MAX)));
        progress_->setValue(int(std::min<qsizetype>(done, total_)));
        const QMutexLocker lock(&current_lock_);
        progress_->setLabelText(u"%1 / %2\n%3"_s.arg(done).arg(total_).arg(current_));
    });
    refresh.start();
    thread->start();
    loop.exec();
    thread->wait();
    delete thread;
    delete progress_;
    progress_ = nullptr;
    Q_EMIT ended();
}

void BackgroundBatch::show_progress()
{
    progress_ = new QProgressDialog(window_);
    progress_->setObjectName(u"batch_progress"_s);
    progress_->setWindowTitle(title_);
    progress_->setCancelButtonText(stop_button_text());
    progress_->setRange(0, 0);
    progress_->setMinimumDuration(0);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    connect(progress_, &QProgressDialog::canceled, this, &BackgroundBatch::cancel);
    progress_->show();
}

} // namespace quorlin
