#include "ui/account/adv_widget.h"

#include "core/base/console.h"
#include "ui/widgets/web_address.h"

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {
QString placeholder_text()
{
    return AdvWidget::tr("广告位");
}

const QString PLACEHOLDER_STYLE
    = u"QLabel { border: 1px solid #ddd; border-radius: 4px; background-color: #f9f9f9;"
      " color: #999; font-size: 8pt; }"_s;
constexpr int CORNER_RADIUS = 5;

HttpOptions with_own_abort(HttpOptions options)
{
    options.abort = std::make_shared<HttpAbort>();
    return options;
}
} // namespace

AdvLoader::AdvLoader(const QJsonObject& record, const HttpOptions& options, QObject* parent)
    : QThread(parent)
    , record_(record)
    , options_(with_own_abort(options))
{
}

void AdvLoader::abort()
{
    options_.abort->abort();
}

void AdvLoader::run()
{
    const QString address = record_.value(u"adv_url"_s).toString();
    if (address.isEmpty()) {
        Q_EMIT error(u"广告URL为空"_s);
        return;
    }
    const HttpReply reply = send_http(HttpCall {"GET", QUrl(address), {}, {}}, options_);
    if (!reply.answered)
        Q_EMIT error(u"加载广告失败: "_s + reply.error);
    else if (reply.status != 200)
        Q_EMIT error(u"下载广告失败: "_s + QString::number(reply.status));
    else
        Q_EMIT loaded(record_, reply.body);
}

AdvWidget::AdvWidget(QWidget* parent, const HttpOptions& options)
    : QWidget(parent)
    , options_(options)
    , label_(new QLabel(this))
{
    setObjectName(u"adv_widget"_s);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(u"background: transparent;"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    label_->setObjectName(u"adv_label"_s);
    label_->setAlignment(Qt::AlignCenter);
    label_->setFixedSize(MAX_WIDTH, MAX_HEIGHT);
    label_->setCursor(Qt::PointingHandCursor);
    label_->installEventFilter(this);
    layout->addWidget(label_);
    show_placeholder();
}

AdvWidget::~AdvWidget()
{
    // The loader outlives the slot; its download must not outlive the program.
    if (loader_)
        loader_->abort();
}

void AdvWidget::set_adv(const QJsonObject& record)
{
    if (record.isEmpty()) {
        label_->setText(placeholder_text());
        return;
    }
    record_ = record;
    // Without a parent: the loader deletes itself when done, even if this
    // slot has gone by then.
    auto* loader = new AdvLoader(record, options_);
    connect(loader, &AdvLoader::loaded, this, &AdvWidget::show_image);
    connect(loader, &AdvLoader::error, this, &AdvWidget::show_error);
    connect(loader, &QThread::finished, loader, &QObject::deleteLater);
    loader_ = loader;
    loader->start();
}

void AdvWidget::clear()
{
    label_->clear();
    record_.reset();
    clickable_ = false;
}

QImage AdvWidget::fit_to_slot(const QImage& image)
{
    const QImage wide = image.scaledToWidth(MAX_WIDTH, Qt::SmoothTransformation);
    if (wide.height() <= MAX_HEIGHT)
        return wide;
    return image.scaledToHeight(MAX_HEIGHT, Qt::SmoothTransformation);
}

QPixmap AdvWidget::rounded(const QImage& image, int radius)
{
    QPixmap result(image.size());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, image.width(), image.height()), radius, radius);
    painter.setClipPath(clip);
    painter.drawImage(0, 0, image);
    return result;
}

void AdvWidget::show_image(const QJsonObject& record, const QByteArray& image)
{
    record_ = record;
    clickable_ = true;
    const QImage picture = QImage::fromData(image);
    if (picture.isNull()) {
        label_->clear();
        console_line(u"显示广告失败: 无法识别的图片数据"_s);
        return;
    }
    label_->setPixmap(rounded(fit_to_slot(picture), CORNER_RADIUS));
}

void AdvWidget::show_error(const QString& message)
{
    console_line(u"广告错误: "_s + message);
    show_placeholder();
}

void AdvWidget::show_placeholder()
{
    label_->setText(placeholder_text());
    label_->setStyleSheet(PLACEHOLDER_STYLE);
}

bool AdvWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == label_ && event->type() == QEvent::MouseButtonPress && clickable_ && record_) {
        const QString target = record_->value(u"target_url"_s).toString();
        QString error;
        if (!target.isEmpty() && !open_web_address(QUrl(target), &error))
            console_line(u"打开广告链接失败: "_s + error);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quorlin
