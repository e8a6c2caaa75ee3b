#pragma once

#include <QMainWindow>

class QLabel;
class QProgressBar;

namespace updater {

// The small always-on-top card that shows the update's progress. It has no
// controls: the update cannot be interrupted half-way from here.
class UpdateWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit UpdateWindow(QWidget* parent = nullptr);

    // Centres the window on the primary screen; call after show().
    void center_on_screen();

public Q_SLOTS:
    void update_progress(int value);
    void update_status(const QString& text);

protected:
    // Closing the card half-way would end the program and leave the update
    // partly installed; the program ends by itself when the update is done.
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* status_label = nullptr;
    QProgressBar* progress_bar = nullptr;
    QLabel* percentage_label = nullptr;
};

} // namespace updater
