#include "updater/update_window.h"

#include "updater/texts.h"

#include <QCloseEvent>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace updater {

namespace {

constexpr int WINDOW_WIDTH = 450;
constexpr int WINDOW_HEIGHT = 180;

QLabel* make_label(const QString& object_name, const QString& text, const QString& color, int pixel_size,
    bool bold, const QStringList& families)
{
    auto* label = new QLabel(text);
    label->setObjectName(object_name);
    QFont font = label->font();
    font.setFamilies(families);
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    label->setFont(font);
    label->setStyleSheet(u"color: %1;"_s.arg(color));
    return label;
}

} // namespace

UpdateWindow::UpdateWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(WINDOW_WIDTH, WINDOW_HEIGHT);

    auto* container = new QWidget;
    container->setObjectName(u"container"_s);
    container->setAttribute(Qt::WA_StyledBackground);
    container->setStyleSheet(uR"(#container {
        background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #ffffff, stop: 1 #f8f9fa);
        border: 1px solid #dcdfe6;
        border-radius: 12px;
    })"_s);
    auto* shadow = new QGraphicsDropShadowEffect(container);
    shadow->setBlurRadius(30);
    shadow->setColor(QColor(0, 0, 0, 60));
    shadow->setOffset(0, 8);
    container->setGraphicsEffect(shadow);
    setCentralWidget(container);

    const QStringList text_fonts {u"Segoe UI"_s, u"Microsoft YaHei"_s};
    auto* title_label
        = make_label(u"titleLabel"_s, texts::shown(texts::TITLE), u"#2c3e50"_s, 18, true, text_fonts);
    status_label
        = make_label(u"statusLabel"_s, texts::shown(texts::READY), u"#5e6d82"_s, 13, false, text_fonts);

    progress_bar = new QProgressBar;
    progress_bar->setObjectName(u"progress_bar"_s);
    progress_bar->setRange(0, 100);
    progress_bar->setValue(0);
    progress_bar->setTextVisible(false);
    progress_bar->setFixedHeight(8);
    progress_bar->setStyleSheet(uR"(QProgressBar {
        border: none;
        background-color: #ebeef5;
        border-radius: 4px;
    }
    QProgressBar::chunk {
        background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #409eff, stop: 1 #66b1ff);
        border-radius: 4px;
    })"_s);

    percentage_label = make_label(
        u"percentageLabel"_s, texts::percentage(0), u"#409eff"_s, 13, true, {u"Consolas"_s, u"Monaco"_s});
    percentage_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(35, 30, 35, 30);
    layout->setSpacing(12);
    layout->addWidget(title_label);
    auto* progress_block = new QVBoxLayout;
    progress_block->setSpacing(8);
    progress_block->addWidget(status_label);
    progress_block->addWidget(progress_bar);
    layout->addLayout(progress_block);
    layout->addWidget(percentage_label);
}

void UpdateWindow::center_on_screen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - WINDOW_WIDTH) / 2, area.y() + (area.height() - WINDOW_HEIGHT) / 2);
}

void UpdateWindow::update_progress(int value)
{
    progress_bar->setValue(value);
    percentage_label->setText(texts::percentage(value));
}

void UpdateWindow::update_status(const QString& text)
{
    status_label->setText(text);
}

void UpdateWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

} // namespace updater
