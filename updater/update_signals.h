#pragma once

#include <QObject>
#include <QString>

namespace updater {

// The worker's only way to reach the window. Created on the GUI thread, so
// emissions from the worker thread are queued to it.
class UpdateSignals : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void progress(int value);
    void status(const QString& text);
    void finished(bool success);
};

} // namespace updater
