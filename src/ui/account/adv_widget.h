#pragma once

#include "core/online/http_client.h"

#include <QJsonObject>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <optional>

class QLabel;

namespace quorlin {

// Downloads an advertisement's image on a thread of its own.
class AdvLoader : public QThread {
    Q_OBJECT

public:
    AdvLoader(const QJsonObject& record, const HttpOptions& options, QObject* parent = nullptr);

    // Ends a running download at once; the loader then reports an error.
    void abort();

Q_SIGNALS:
    // The record with the downloaded image bytes.
    void loaded(const QJsonObject& record, const QByteArray& image);
    void error(const QString& message);

protected:
    void run() override;

private:
    const QJsonObject record_;
    const HttpOptions options_;
};

// The advertisement slot of the action bar: a placeholder until an image
// has arrived, then the image with rounded corners; a click opens the
// advertisement's target.
class AdvWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int MAX_WIDTH = 120;
    static constexpr int MAX_HEIGHT = 30;

    explicit AdvWidget(QWidget* parent = nullptr, const HttpOptions& options = http_options_from_settings());
    // Aborts a running download.
    ~AdvWidget() override;

    void set_adv(const QJsonObject& record);
    void clear();

    QLabel* label() const { return label_; }
    // The download under way, if any.
    AdvLoader* loader() const { return loader_; }
    // The picture fitted to the slot: MAX_WIDTH wide unless that makes it
    // taller than MAX_HEIGHT, then MAX_HEIGHT high.
    static QImage fit_to_slot(const QImage& image);
    static QPixmap rounded(const QImage& image, int radius);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show_image(const QJsonObject& record, const QByteArray& image);
    void show_error(const QString& message);
    void show_placeholder();

    const HttpOptions options_;
    std::optional<QJsonObject> record_;
    QPointer<AdvLoader> loader_;
    QLabel* label_;
    bool clickable_ = false;
};

} // namespace quorlin
