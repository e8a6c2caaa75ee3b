#pragma once

#include <QString>

// Every text the updater shows.
namespace updater::texts {

using namespace Qt::StringLiterals;

inline const QString TITLE = u"正在升级系统"_s;
inline const QString READY = u"准备就绪..."_s;
inline const QString CLOSING_MAIN = u"正在关闭主程序..."_s;
inline const QString DOWNLOADING = u"正在下载更新包..."_s;
inline const QString HASH_FAILED = u"校验失败：下载文件损坏"_s;
inline const QString DOWNLOAD_FAILED = u"下载失败: %1"_s;
inline const QString INSTALLING = u"正在安装更新..."_s;
inline const QString RETRYING = u"正在重试 (%1/%2)..."_s;
inline const QString INSTALL_FAILED = u"安装失败：文件被占用"_s;
inline const QString NOT_ENOUGH_SPACE = u"安装失败：磁盘空间不足"_s;
inline const QString UNSAFE_PACKAGE = u"安装失败：更新包异常"_s;
inline const QString CLEANING_UP = u"清理并重启..."_s;
inline const QString EXE_MISSING = u"未找到主程序"_s;
inline const QString RESTART_FAILED = u"启动失败，请手动打开程序"_s;
inline const QString WORKER_ERROR = u"更新出错，请联系支持"_s;
inline const QString PERCENTAGE = u"%1%"_s;

} // namespace updater::texts
