#pragma once

#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class QProgressDialog;
class QWidget;

namespace quorlin {

// The text of the buttons that stop long work (a load, a batch).
QString stop_button_text();

// Runs one batch of file operations on its own thread while the window
// keeps painting and answering; the window's own input is off until the
// batch ends, and a progress dialog with a cancel button shows once the
// batch has taken 300 ms (a busy bar until `work` reports).
class BackgroundBatch : public QObject {
    Q_OBJECT

public:
    BackgroundBatch(QWidget* window, const QString& title, qsizetype total);
    ~BackgroundBatch() override;

    // Runs `work` on the batch's thread; returns once it has ended.
    void run(const std::function<void()>& work);
    // Set by the cancel button and by cancel(); `work` stops at the next entry.
    const std::atomic<bool>& stop_flag() const { return stop_; }
    void cancel();
    // From `work`: how many entries are done and the one just done.
    void report(qsizetype done, const QString& current);

Q_SIGNALS:
    // On the window's thread while `work` runs, a few times a second: the
    // moment to show what has been reported so far.
    void refreshed();
    void ended();

private:
    void show_progress();

    QWidget* window_;
    QString title_;
    qsizetype total_;
    QProgressDialog* progress_ = nullptr;
    std::atomic<bool> stop_ {false};
    std::atomic<qsizetype> done_ {0};
    QMutex current_lock_;
    QString current_;
};

} // namespace quorlin
