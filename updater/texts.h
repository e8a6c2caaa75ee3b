#pragma once

#include <QCoreApplication>
#include <QString>

// Every text the updater shows, in Chinese, the source of its translations.
// The log file has texts of its own, which are not translated.
namespace updater::texts {

inline constexpr const char* TITLE = QT_TRANSLATE_NOOP("Updater", "正在升级系统");
inline constexpr const char* READY = QT_TRANSLATE_NOOP("Updater", "准备就绪...");
inline constexpr const char* CLOSING_MAIN = QT_TRANSLATE_NOOP("Updater", "正在关闭主程序...");
inline constexpr const char* DOWNLOADING = QT_TRANSLATE_NOOP("Updater", "正在下载更新包...");
inline constexpr const char* HASH_FAILED = QT_TRANSLATE_NOOP("Updater", "校验失败：下载文件损坏");
inline constexpr const char* DOWNLOAD_FAILED = QT_TRANSLATE_NOOP("Updater", "下载失败: %1");
inline constexpr const char* INSTALLING = QT_TRANSLATE_NOOP("Updater", "正在安装更新...");
inline constexpr const char* RETRYING = QT_TRANSLATE_NOOP("Updater", "正在重试 (%1/%2)...");
inline constexpr const char* INSTALL_FAILED = QT_TRANSLATE_NOOP("Updater", "安装失败：文件被占用");
inline constexpr const char* NOT_ENOUGH_SPACE = QT_TRANSLATE_NOOP("Updater", "安装失败：磁盘空间不足");
inline constexpr const char* UNSAFE_PACKAGE = QT_TRANSLATE_NOOP("Updater", "安装失败：更新包异常");
inline constexpr const char* CLEANING_UP = QT_TRANSLATE_NOOP("Updater", "清理并重启...");
inline constexpr const char* EXE_MISSING = QT_TRANSLATE_NOOP("Updater", "未找到主程序");
inline constexpr const char* RESTART_FAILED = QT_TRANSLATE_NOOP("Updater", "启动失败，请手动打开程序");
inline constexpr const char* WORKER_ERROR = QT_TRANSLATE_NOOP("Updater", "更新出错，请联系支持");

// `text` in the interface language.
inline QString shown(const char* text)
{
    return QCoreApplication::translate("Updater", text);
}

// The progress as the window shows it.
inline QString percentage(int value)
{
    using namespace Qt::StringLiterals;
    return u"%1%"_s.arg(value);
}

} // namespace updater::texts
