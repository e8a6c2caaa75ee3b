<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CoreMessage</name>
    <message>
        <source>成功</source>
        <translation>Succeeded</translation>
    </message>
    <message>
        <source>无变化</source>
        <translation>Unchanged</translation>
    </message>
    <message>
        <source>无需更改</source>
        <translation>No change needed</translation>
    </message>
    <message>
        <source>目标文件已存在</source>
        <translation>The target file already exists</translation>
    </message>
    <message>
        <source>已移到回收站</source>
        <translation>Moved to the trash</translation>
    </message>
    <message>
        <source>已恢复原名</source>
        <translation>Given its old name back</translation>
    </message>
    <message>
        <source>同一循环中的另一项未能重命名，已恢复原名</source>
        <translation>Another entry of the same cycle could not be renamed; given its old name back</translation>
    </message>
    <message>
        <source>新文件名含有空字符</source>
        <translation>The new name holds a null character</translation>
    </message>
    <message>
        <source>路径含有无法识别的字符（不是有效的 UTF-8），未做改动</source>
        <translation>The path holds characters that cannot be read (not valid UTF-8); left as it is</translation>
    </message>
    <message>
        <source>路径不以文件名结尾，未做改动</source>
        <translation>The path does not end in a file name; left as it is</translation>
    </message>
    <message>
        <source>新文件名不能为空</source>
        <translation>The new name must not be empty</translation>
    </message>
    <message>
        <source>不能复制文件夹</source>
        <translation>Folders cannot be copied</translation>
    </message>
    <message>
        <source>不支持复制这种类型的文件</source>
        <translation>Files of this type cannot be copied</translation>
    </message>
    <message>
        <source>复制期间原位置有改动</source>
        <translation>The original changed while it was being copied</translation>
    </message>
    <message>
        <source>新文件名过长（超过 %1 字节）</source>
        <translation>The new name is too long (over %1 bytes)</translation>
    </message>
    <message>
        <source>新文件名含有路径分隔符: %1</source>
        <translation>The new name holds a path separator: %1</translation>
    </message>
    <message>
        <source>创建目录失败: %1</source>
        <translation>Could not create the folder: %1</translation>
    </message>
    <message>
        <source>无法把已有的目标移到回收站: %1</source>
        <translation>Could not move the existing target to the trash: %1</translation>
    </message>
    <message>
        <source>无法写入重命名记录: %1</source>
        <translation>Could not write the rename record: %1</translation>
    </message>
    <message>
        <source>已完整复制到目标位置，但原文件夹未能全部删除: %1</source>
        <translation>Copied completely to the target, but the original folder could not be removed entirely: %1</translation>
    </message>
    <message>
        <source>%1（文件现名为 %2）</source>
        <translation>%1 (the file is now named %2)</translation>
    </message>
    <message>
        <source>%1（未能恢复的临时名称: %2）</source>
        <translation>%1 (temporary names that could not be restored: %2)</translation>
    </message>
</context>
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
