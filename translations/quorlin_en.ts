<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>LanguageMenu</name>
    <message>
        <source>语言 / Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>无法保存语言设置</source>
        <translation>The language setting cannot be saved</translation>
    </message>
    <message>
        <source>界面语言将在下次启动时生效。</source>
        <translation>The interface language changes at the next start.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>正在升级系统</source>
        <translation>Updating the program</translation>
    </message>
    <message>
        <source>准备就绪...</source>
        <translation>Ready...</translation>
    </message>
    <message>
        <source>正在关闭主程序...</source>
        <translation>Closing the main program...</translation>
    </message>
    <message>
        <source>正在下载更新包...</source>
        <translation>Downloading the update package...</translation>
    </message>
    <message>
        <source>校验失败：下载文件损坏</source>
        <translation>Check failed: the downloaded file is damaged</translation>
    </message>
    <message>
        <source>下载失败: %1</source>
        <translation>Download failed: %1</translation>
    </message>
    <message>
        <source>正在安装更新...</source>
        <translation>Installing the update...</translation>
    </message>
    <message>
        <source>正在重试 (%1/%2)...</source>
        <translation>Retrying (%1/%2)...</translation>
    </message>
    <message>
        <source>安装失败：文件被占用</source>
        <translation>Installation failed: a file is in use</translation>
    </message>
    <message>
        <source>安装失败：磁盘空间不足</source>
        <translation>Installation failed: not enough disk space</translation>
    </message>
    <message>
        <source>安装失败：更新包异常</source>
        <translation>Installation failed: the update package is faulty</translation>
    </message>
    <message>
        <source>清理并重启...</source>
        <translation>Cleaning up and restarting...</translation>
    </message>
    <message>
        <source>未找到主程序</source>
        <translation>The main program was not found</translation>
    </message>
    <message>
        <source>启动失败，请手动打开程序</source>
        <translation>Could not start the program; please open it yourself</translation>
    </message>
    <message>
        <source>更新出错，请联系支持</source>
        <translation>The update went wrong; please contact support</translation>
    </message>
</context>
</TS>
