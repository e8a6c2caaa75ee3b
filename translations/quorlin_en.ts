<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Account</name>
    <message>
        <source>用户</source>
        <translation>User</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>软件定制 / 联系我们</source>
        <translation>Custom Software / Contact Us</translation>
    </message>
    <message>
        <source>📧 邮箱：</source>
        <translation>📧 E-mail: </translation>
    </message>
    <message>
        <source>📱 电话：</source>
        <translation>📱 Phone: </translation>
    </message>
    <message>
        <source>🌐 官网：</source>
        <translation>🌐 Website: </translation>
    </message>
    <message>
        <source>感谢您的关注！</source>
        <translation>Thank you for your interest!</translation>
    </message>
    <message>
        <source>

如需软件定制或有任何问题，
请通过以下方式联系我们：

</source>
        <translation>

For custom software or any questions,
please contact us:

</translation>
    </message>
    <message>
        <source>登录成功</source>
        <translation>Logged In</translation>
    </message>
    <message>
        <source>欢迎，%1！</source>
        <translation>Welcome, %1!</translation>
    </message>
    <message>
        <source>软件定制</source>
        <translation>Custom Software</translation>
    </message>
    <message>
        <source>打开需求定制页面失败，请稍后重试。</source>
        <translation>The custom software page could not be opened; please try again later.</translation>
    </message>
    <message>
        <source>无法获取问题反馈链接，请检查网络连接。</source>
        <translation>The feedback address could not be fetched; please check the network connection.</translation>
    </message>
    <message>
        <source>打开反馈页面失败: %1</source>
        <translation>The feedback page could not be opened: %1</translation>
    </message>
</context>
<context>
    <name>ConflictMarks</name>
    <message>
        <source>重名: 第 %1 行</source>
        <translation>Same name as row %1</translation>
    </message>
    <message>
        <source>目标已存在</source>
        <translation>Target exists</translation>
    </message>
    <message>
        <source>名称无效</source>
        <translation>Invalid name</translation>
    </message>
    <message>
        <source>名称过长</source>
        <translation>Name too long</translation>
    </message>
</context>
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
    <message>
        <source>不是普通文件</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>找不到此卷可用的回收站</source>
        <translation>No usable trash found on this volume</translation>
    </message>
    <message>
        <source>新文件名不能是 &quot;%1&quot;</source>
        <translation>The new name cannot be &quot;%1&quot;</translation>
    </message>
    <message>
        <source>不在记录的任何名字下: %1</source>
        <translation>Not under any of its recorded names: %1</translation>
    </message>
    <message>
        <source>可能是不完整的副本: %1</source>
        <translation>Possibly an incomplete copy: %1</translation>
    </message>
    <message>
        <source>新旧名字都被占用，仍在临时名字下: %1</source>
        <translation>Both the old and the new name are taken; still under its temporary name: %1</translation>
    </message>
    <message>
        <source>- 无变化</source>
        <translation>- Unchanged</translation>
    </message>
    <message>
        <source>✓ 成功</source>
        <translation>✓ Succeeded</translation>
    </message>
    <message>
        <source>✗ 目标已存在</source>
        <translation>✗ Target exists</translation>
    </message>
    <message>
        <source>✗ 创建目录失败</source>
        <translation>✗ Could not create the folder</translation>
    </message>
    <message>
        <source>✗ %1</source>
        <translation>✗ %1</translation>
    </message>
    <message>
        <source>请求已取消</source>
        <translation>The request was cancelled</translation>
    </message>
    <message>
        <source>请求超时</source>
        <translation>The request timed out</translation>
    </message>
    <message>
        <source>回复过大</source>
        <translation>The answer is too large</translation>
    </message>
    <message>
        <source>无效的地址: %1</source>
        <translation>Invalid address: %1</translation>
    </message>
    <message>
        <source>无效的请求头: %1</source>
        <translation>Invalid request header: %1</translation>
    </message>
</context>
<context>
    <name>DebugNames</name>
    <message>
        <source>✓ 已更改</source>
        <translation>✓ Changed</translation>
    </message>
    <message>
        <source>- 未更改</source>
        <translation>- Unchanged</translation>
    </message>
    <message>
        <source>    原名: </source>
        <translation>    Old name: </translation>
    </message>
    <message>
        <source>    新名: </source>
        <translation>    New name: </translation>
    </message>
    <message>
        <source>    长度: %1 -&gt; %2</source>
        <translation>    Length: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>新名称调试信息:</source>
        <translation>New name debug information:</translation>
    </message>
</context>
<context>
    <name>FileType</name>
    <message>
        <source>JPG 图片文件</source>
        <translation>JPG image</translation>
    </message>
    <message>
        <source>JPEG 图片文件</source>
        <translation>JPEG image</translation>
    </message>
    <message>
        <source>PNG 图片文件</source>
        <translation>PNG image</translation>
    </message>
    <message>
        <source>GIF 图片文件</source>
        <translation>GIF image</translation>
    </message>
    <message>
        <source>BMP 图片文件</source>
        <translation>BMP image</translation>
    </message>
    <message>
        <source>ICO 图标文件</source>
        <translation>ICO icon</translation>
    </message>
    <message>
        <source>SVG 矢量图</source>
        <translation>SVG vector image</translation>
    </message>
    <message>
        <source>WebP 图片文件</source>
        <translation>WebP image</translation>
    </message>
    <message>
        <source>TIFF 图片文件</source>
        <translation>TIFF image</translation>
    </message>
    <message>
        <source>TIF 图片文件</source>
        <translation>TIF image</translation>
    </message>
    <message>
        <source>PSD 图片文件</source>
        <translation>PSD image</translation>
    </message>
    <message>
        <source>RAW 图片文件</source>
        <translation>RAW image</translation>
    </message>
    <message>
        <source>文本文档</source>
        <translation>Text document</translation>
    </message>
    <message>
        <source>DOC 文档</source>
        <translation>DOC document</translation>
    </message>
    <message>
        <source>DOCX 文档</source>
        <translation>DOCX document</translation>
    </message>
    <message>
        <source>PDF 文档</source>
        <translation>PDF document</translation>
    </message>
    <message>
        <source>RTF 文档</source>
        <translation>RTF document</translation>
    </message>
    <message>
        <source>ODT 文档</source>
        <translation>ODT document</translation>
    </message>
    <message>
        <source>Markdown 文档</source>
        <translation>Markdown document</translation>
    </message>
    <message>
        <source>XLS 工作表</source>
        <translation>XLS spreadsheet</translation>
    </message>
    <message>
        <source>XLSX 工作表</source>
        <translation>XLSX spreadsheet</translation>
    </message>
    <message>
        <source>CSV 文件</source>
        <translation>CSV file</translation>
    </message>
    <message>
        <source>ODS 工作表</source>
        <translation>ODS spreadsheet</translation>
    </message>
    <message>
        <source>PPT 演示文稿</source>
        <translation>PPT presentation</translation>
    </message>
    <message>
        <source>PPTX 演示文稿</source>
        <translation>PPTX presentation</translation>
    </message>
    <message>
        <source>ODP 演示文稿</source>
        <translation>ODP presentation</translation>
    </message>
    <message>
        <source>ZIP 压缩文件</source>
        <translation>ZIP archive</translation>
    </message>
    <message>
        <source>RAR 压缩文件</source>
        <translation>RAR archive</translation>
    </message>
    <message>
        <source>7Z 压缩文件</source>
        <translation>7Z archive</translation>
    </message>
    <message>
        <source>TAR 压缩文件</source>
        <translation>TAR archive</translation>
    </message>
    <message>
        <source>GZ 压缩文件</source>
        <translation>GZ archive</translation>
    </message>
    <message>
        <source>BZ2 压缩文件</source>
        <translation>BZ2 archive</translation>
    </message>
    <message>
        <source>MP3 音频文件</source>
        <translation>MP3 audio</translation>
    </message>
    <message>
        <source>WAV 音频文件</source>
        <translation>WAV audio</translation>
    </message>
    <message>
        <source>FLAC 音频文件</source>
        <translation>FLAC audio</translation>
    </message>
    <message>
        <source>AAC 音频文件</source>
        <translation>AAC audio</translation>
    </message>
    <message>
        <source>OGG 音频文件</source>
        <translation>OGG audio</translation>
    </message>
    <message>
        <source>WMA 音频文件</source>
        <translation>WMA audio</translation>
    </message>
    <message>
        <source>M4A 音频文件</source>
        <translation>M4A audio</translation>
    </message>
    <message>
        <source>MP4 视频文件</source>
        <translation>MP4 video</translation>
    </message>
    <message>
        <source>AVI 视频文件</source>
        <translation>AVI video</translation>
    </message>
    <message>
        <source>MKV 视频文件</source>
        <translation>MKV video</translation>
    </message>
    <message>
        <source>MOV 视频文件</source>
        <translation>MOV video</translation>
    </message>
    <message>
        <source>WMV 视频文件</source>
        <translation>WMV video</translation>
    </message>
    <message>
        <source>FLV 视频文件</source>
        <translation>FLV video</translation>
    </message>
    <message>
        <source>WebM 视频文件</source>
        <translation>WebM video</translation>
    </message>
    <message>
        <source>M4V 视频文件</source>
        <translation>M4V video</translation>
    </message>
    <message>
        <source>RMVB 视频文件</source>
        <translation>RMVB video</translation>
    </message>
    <message>
        <source>RM 视频文件</source>
        <translation>RM video</translation>
    </message>
    <message>
        <source>应用程序</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>MSI 安装包</source>
        <translation>MSI installer</translation>
    </message>
    <message>
        <source>批处理文件</source>
        <translation>Batch file</translation>
    </message>
    <message>
        <source>命令脚本</source>
        <translation>Command script</translation>
    </message>
    <message>
        <source>PowerShell 脚本</source>
        <translation>PowerShell script</translation>
    </message>
    <message>
        <source>Shell 脚本</source>
        <translation>Shell script</translation>
    </message>
    <message>
        <source>Python 文件</source>
        <translation>Python file</translation>
    </message>
    <message>
        <source>JavaScript 文件</source>
        <translation>JavaScript file</translation>
    </message>
    <message>
        <source>TypeScript 文件</source>
        <translation>TypeScript file</translation>
    </message>
    <message>
        <source>HTML 文件</source>
        <translation>HTML file</translation>
    </message>
    <message>
        <source>HTM 文件</source>
        <translation>HTM file</translation>
    </message>
    <message>
        <source>CSS 样式表</source>
        <translation>CSS style sheet</translation>
    </message>
    <message>
        <source>Java 文件</source>
        <translation>Java file</translation>
    </message>
    <message>
        <source>C 源文件</source>
        <translation>C source file</translation>
    </message>
    <message>
        <source>C++ 源文件</source>
        <translation>C++ source file</translation>
    </message>
    <message>
        <source>C 头文件</source>
        <translation>C header file</translation>
    </message>
    <message>
        <source>C++ 头文件</source>
        <translation>C++ header file</translation>
    </message>
    <message>
        <source>C# 文件</source>
        <translation>C# file</translation>
    </message>
    <message>
        <source>Go 文件</source>
        <translation>Go file</translation>
    </message>
    <message>
        <source>Rust 文件</source>
        <translation>Rust file</translation>
    </message>
    <message>
        <source>PHP 文件</source>
        <translation>PHP file</translation>
    </message>
    <message>
        <source>Ruby 文件</source>
        <translation>Ruby file</translation>
    </message>
    <message>
        <source>Swift 文件</source>
        <translation>Swift file</translation>
    </message>
    <message>
        <source>Kotlin 文件</source>
        <translation>Kotlin file</translation>
    </message>
    <message>
        <source>SQL 文件</source>
        <translation>SQL file</translation>
    </message>
    <message>
        <source>JSON 文件</source>
        <translation>JSON file</translation>
    </message>
    <message>
        <source>XML 文件</source>
        <translation>XML file</translation>
    </message>
    <message>
        <source>YAML 文件</source>
        <translation>YAML file</translation>
    </message>
    <message>
        <source>INI 配置文件</source>
        <translation>INI file</translation>
    </message>
    <message>
        <source>配置文件</source>
        <translation>Configuration file</translation>
    </message>
    <message>
        <source>日志文件</source>
        <translation>Log file</translation>
    </message>
    <message>
        <source>数据库文件</source>
        <translation>Database file</translation>
    </message>
    <message>
        <source>SQLite 数据库</source>
        <translation>SQLite database</translation>
    </message>
    <message>
        <source>快捷方式</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>网址快捷方式</source>
        <translation>Internet shortcut</translation>
    </message>
    <message>
        <source>TTF 字体文件</source>
        <translation>TTF font</translation>
    </message>
    <message>
        <source>OTF 字体文件</source>
        <translation>OTF font</translation>
    </message>
    <message>
        <source>WOFF 字体文件</source>
        <translation>WOFF font</translation>
    </message>
    <message>
        <source>WOFF2 字体文件</source>
        <translation>WOFF2 font</translation>
    </message>
    <message>
        <source>ISO 镜像文件</source>
        <translation>ISO disc image</translation>
    </message>
    <message>
        <source>IMG 镜像文件</source>
        <translation>IMG disk image</translation>
    </message>
    <message>
        <source>DLL 动态库</source>
        <translation>DLL library</translation>
    </message>
    <message>
        <source>系统文件</source>
        <translation>System file</translation>
    </message>
    <message>
        <source>临时文件</source>
        <translation>Temporary file</translation>
    </message>
    <message>
        <source>备份文件</source>
        <translation>Backup file</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>%1 文件</source>
        <translation>%1 file</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>正则(1)</source>
        <translation>RegEx (1)</translation>
    </message>
    <message>
        <source>使用正则表达式进行高级匹配替换</source>
        <translation>Advanced matching and replacing with regular expressions</translation>
    </message>
    <message>
        <source>文件(2)</source>
        <translation>Name (2)</translation>
    </message>
    <message>
        <source>设置文件名处理模式，或按音乐标签、照片信息生成文件名</source>
        <translation>Sets how the name is treated, or builds names from music tags and photo details</translation>
    </message>
    <message>
        <source>替换(3)</source>
        <translation>Replace (3)</translation>
    </message>
    <message>
        <source>简单的文本查找替换</source>
        <translation>Plain find and replace</translation>
    </message>
    <message>
        <source>大小写(4)</source>
        <translation>Case (4)</translation>
    </message>
    <message>
        <source>转换文件名大小写</source>
        <translation>Changes the case of names</translation>
    </message>
    <message>
        <source>移除(5)</source>
        <translation>Remove (5)</translation>
    </message>
    <message>
        <source>移除指定字符或位置的内容</source>
        <translation>Removes given characters or the text at given positions</translation>
    </message>
    <message>
        <source>移动/复制(6)</source>
        <translation>Move/Copy (6)</translation>
    </message>
    <message>
        <source>移动或复制文件名中的部分内容</source>
        <translation>Moves or copies part of the name</translation>
    </message>
    <message>
        <source>添加(7)</source>
        <translation>Add (7)</translation>
    </message>
    <message>
        <source>添加前缀、后缀或插入文本</source>
        <translation>Adds a prefix or suffix, or inserts text</translation>
    </message>
    <message>
        <source>自动日期(8)</source>
        <translation>Auto Date (8)</translation>
    </message>
    <message>
        <source>添加文件日期信息或照片的拍摄时间</source>
        <translation>Adds a date of the file or the time a photo was taken</translation>
    </message>
    <message>
        <source>文件夹名(9)</source>
        <translation>Folder Name (9)</translation>
    </message>
    <message>
        <source>添加父文件夹名称</source>
        <translation>Adds the name of the parent folder</translation>
    </message>
    <message>
        <source>编号(10)</source>
        <translation>Numbering (10)</translation>
    </message>
    <message>
        <source>为文件添加序号</source>
        <translation>Numbers the files</translation>
    </message>
    <message>
        <source>扩展名(11)</source>
        <translation>Extension (11)</translation>
    </message>
    <message>
        <source>处理文件扩展名</source>
        <translation>Works on the file extension</translation>
    </message>
    <message>
        <source>避免重复项</source>
        <translation>Avoid Duplicates</translation>
    </message>
    <message>
        <source>（默认勾选）按计划的顺序重命名：链式改名先改空出名称的一项，互换或循环改名经过同一文件夹中的临时名称，文件夹中的条目先于文件夹本身；有冲突的条目不会被改动</source>
        <translation>(on by default) Renames in a planned order: in a chain, the entry that frees a name goes first; swaps and cycles pass through a temporary name in the same folder; entries inside a folder go before the folder itself; entries with a conflict are left as they are</translation>
    </message>
    <message>
        <source>用反序重命名</source>
        <translation>Rename in Reverse Order</translation>
    </message>
    <message>
        <source>按表格的相反顺序重命名；两项都不勾选时按表格顺序</source>
        <translation>Renames in the reverse order of the table; with neither option ticked, in the order of the table</translation>
    </message>
    <message>
        <source>覆盖目标文件</source>
        <translation>Overwrite Target Files</translation>
    </message>
    <message>
        <source>新名称被批次之外的条目占用时，先把该条目移到回收站（不会直接覆盖），撤消时放回原处；确认框说明有几个条目将移到回收站</source>
        <translation>When a new name is taken by an entry outside the batch, that entry first goes to the trash (it is never overwritten) and comes back on undo; the confirmation says how many entries will go to the trash</translation>
    </message>
    <message>
        <source>复制到新位置</source>
        <translation>Copy to New Location</translation>
    </message>
    <message>
        <source>与新位置(13)的&quot;复制不移动&quot;相同</source>
        <translation>The same as &quot;Copy, not move&quot; of New Location (13)</translation>
    </message>
    <message>
        <source>保持自动编号</source>
        <translation>Keep Auto-Numbering</translation>
    </message>
    <message>
        <source>重命名后编号模块保留，下一批从上一批的最后编号加递增值开始</source>
        <translation>The Numbering module stays on after a rename; the next batch starts from the last number of the one before plus the step</translation>
    </message>
    <message>
        <source>忽略隐藏文件</source>
        <translation>Ignore Hidden Files</translation>
    </message>
    <message>
        <source>加载和拖放时不列出以 &quot;.&quot; 开头的条目（及隐藏文件夹中的内容）</source>
        <translation>Loading and dropping leave out entries whose names start with &quot;.&quot; (and what hidden folders hold)</translation>
    </message>
    <message>
        <source>冲突</source>
        <translation>Conflicts</translation>
    </message>
    <message>
        <source>预览中无法实现的新名称显示为红色，状态列说明原因：重名、目标已存在、名称无效、名称过长；状态栏显示冲突数</source>
        <translation>New names that cannot be carried out show in red in the preview, and the Status column says why: a duplicate name, an existing target, an invalid name, a name too long; the status bar shows how many conflicts there are</translation>
    </message>
    <message>
        <source>例外（大小写(4)）</source>
        <translation>Except (Case (4))</translation>
    </message>
    <message>
        <source>用 &quot;;&quot; 或 &quot;,&quot; 分隔的词，大小写转换后按输入的原样写出，如 iPhone;USB;of</source>
        <translation>Words separated by &quot;;&quot; or &quot;,&quot; that keep the spelling you typed after the case change, e.g. iPhone;USB;of</translation>
    </message>
    <message>
        <source>包含扩展名（正则(1)）</source>
        <translation>Include ext. (RegEx (1))</translation>
    </message>
    <message>
        <source>正则表达式作用于含扩展名的完整文件名</source>
        <translation>The regular expression works on the whole name, extension included</translation>
    </message>
    <message>
        <source>暂无作用</source>
        <translation>No effect yet</translation>
    </message>
    <message>
        <source>1. 在左侧文件夹树中选择目录，或直接拖放文件/文件夹到窗口</source>
        <translation>1. Choose a folder in the folder tree on the left, or drop files or folders onto the window</translation>
    </message>
    <message>
        <source>2. 在下方规则面板中勾选并配置需要的重命名规则</source>
        <translation>2. Tick and set up the rename rules you need in the rules panel below</translation>
    </message>
    <message>
        <source>3. 实时预览新文件名（蓝色显示变化）</source>
        <translation>3. Watch the preview of the new names as you type (changes show in blue)</translation>
    </message>
    <message>
        <source>4. 点击&quot;重命名&quot;按钮执行操作</source>
        <translation>4. Click the &quot;Rename&quot; button to carry it out</translation>
    </message>
    <message>
        <source>VellionAIQuorlin - 帮助文档</source>
        <translation>VellionAIQuorlin - Help</translation>
    </message>
    <message>
        <source>基本操作</source>
        <translation>Getting started</translation>
    </message>
    <message>
        <source>功能模块说明</source>
        <translation>The modules</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>帮助内容</source>
        <translation>Help Contents</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>添加前缀/后缀 - 添加(7)模块</source>
        <translation>Adding a prefix or suffix - the Add (7) module</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>备份规则 - 选项菜单 › 配置 › 保存当前配置</source>
        <translation>Backing up rules - Options menu › Configuration › Save Current Configuration</translation>
    </message>
    <message>
        <source>D</source>
        <translation>C</translation>
    </message>
    <message>
        <source>大小写转换 - 大小写(4)模块</source>
        <translation>Case conversion - the Case (4) module</translation>
    </message>
    <message>
        <source>K</source>
        <translation>E</translation>
    </message>
    <message>
        <source>扩展名处理 - 扩展名(11)模块</source>
        <translation>Extensions - the Extension (11) module</translation>
    </message>
    <message>
        <source>P</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Quorlin - Ctrl+R快捷键</source>
        <translation>Quorlin - the Ctrl+R shortcut</translation>
    </message>
    <message>
        <source>R</source>
        <translation>D</translation>
    </message>
    <message>
        <source>日期添加 - 自动日期(8)模块</source>
        <translation>Dates - the Auto Date (8) module</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>替换文本 - 替换(3)模块</source>
        <translation>Text replacement - the Replace (3) module</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>S</translation>
    </message>
    <message>
        <source>移除字符 - 移除(5)模块</source>
        <translation>Stripping characters - the Remove (5) module</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>R</translation>
    </message>
    <message>
        <source>正则表达式 - 正则(1)模块</source>
        <translation>Regular expressions - the RegEx (1) module</translation>
    </message>
    <message>
        <source>帮助索引</source>
        <translation>Help Index</translation>
    </message>
    <message>
        <source>正则</source>
        <translation>RegEx</translation>
    </message>
    <message>
        <source>正则(1)模块：使用正则表达式进行高级匹配和替换。
语法：使用标准正则表达式语法。</source>
        <translation>The RegEx (1) module: advanced matching and replacing with regular expressions.
Syntax: standard regular-expression syntax.</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>替换(3)模块：简单的文本查找替换功能。
支持区分大小写选项。</source>
        <translation>The Replace (3) module: plain find and replace.
Can match case.</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>移除(5)模块：移除文件名中的指定内容。
可按位置、字符、数字等方式移除。</source>
        <translation>The Remove (5) module: removes given parts of the name.
By position, by characters, digits and more.</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>添加(7)模块：在文件名中添加内容。
支持前缀、后缀和指定位置插入。</source>
        <translation>The Add (7) module: adds text to the name.
As a prefix, a suffix or inserted at a given position.</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>Numbering</translation>
    </message>
    <message>
        <source>编号(10)模块：为文件添加序号。
支持十进制、十六进制、字母和罗马数字。</source>
        <translation>The Numbering (10) module: numbers the files.
In decimal, hexadecimal, letters and Roman numerals.</translation>
    </message>
    <message>
        <source>大小写</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>大小写(4)模块：转换文件名大小写。
支持全大写、全小写、首字母大写等。</source>
        <translation>The Case (4) module: changes the case of names.
All upper case, all lower case, Title Case and more.</translation>
    </message>
    <message>
        <source>扩展名</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>扩展名(11)模块：处理文件扩展名。
可修改、移除或添加扩展名。</source>
        <translation>The Extension (11) module: works on the file extension.
Changes, removes or adds extensions.</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>自动日期(8)模块：添加文件日期信息。
可使用创建、修改、访问时间、当前时间或照片的拍摄时间（EXIF/XMP，没有时使用修改时间）。
例：类型: 拍摄时间  方式: 前缀  → 20210704_IMG_4711.JPG</source>
        <translation>The Auto Date (8) module: adds a date of the file.
The time it was created, modified or accessed, the current time, or the time a photo was taken (EXIF/XMP; the modification time where there is none).
Example: Type: Taken  Method: Prefix  → 20210704_IMG_4711.JPG</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>文件(2)模块的标签模板：固定名中的 {artist} {album} {title} {track} {year} {genre} {make} {model} {lens} {width} {height} {taken} 取自音乐标签或照片信息。
例：{track:02} {artist} - {title}  → %1</source>
        <translation>The tag template of the Name (2) module: {artist} {album} {title} {track} {year} {genre} {make} {model} {lens} {width} {height} {taken} in the fixed name come from music tags or photo details.
Example: {track:02} {artist} - {title}  → %1</translation>
    </message>
    <message>
        <source>搜索帮助</source>
        <translation>Search Help</translation>
    </message>
    <message>
        <source>请输入搜索关键词:</source>
        <translation>Enter a search word:</translation>
    </message>
    <message>
        <source>搜索结果 - %1</source>
        <translation>Search Result - %1</translation>
    </message>
    <message>
        <source>搜索结果</source>
        <translation>Search Result</translation>
    </message>
    <message>
        <source>未找到与 &apos;%1&apos; 相关的帮助内容。</source>
        <translation>No help found on &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>提示：使用 F5 可以快速刷新预览效果。</source>
        <translation>Tip: press F5 to refresh the preview quickly.</translation>
    </message>
    <message>
        <source>提示：可以直接拖放文件或文件夹到窗口中。</source>
        <translation>Tip: you can drop files or folders straight onto the window.</translation>
    </message>
    <message>
        <source>提示：勾选规则组的复选框才能启用该规则。</source>
        <translation>Tip: a rule works only while the check box of its group is ticked.</translation>
    </message>
    <message>
        <source>提示：蓝色显示的文件名表示将被修改。</source>
        <translation>Tip: names shown in blue will be changed.</translation>
    </message>
    <message>
        <source>提示：使用正则表达式可以实现复杂的匹配替换。</source>
        <translation>Tip: regular expressions make complex matching and replacing possible.</translation>
    </message>
    <message>
        <source>提示：编号功能支持十进制、十六进制和罗马数字。</source>
        <translation>Tip: numbering works in decimal, hexadecimal and Roman numerals.</translation>
    </message>
    <message>
        <source>提示：可以保存常用的规则配置以便复用。</source>
        <translation>Tip: save the rule configurations you often use to reuse them.</translation>
    </message>
    <message>
        <source>提示：按 Ctrl+R 可以快速执行重命名操作。</source>
        <translation>Tip: press Ctrl+R to rename quickly.</translation>
    </message>
    <message>
        <source>提示：移除模块可以批量删除文件名中的数字或符号。</source>
        <translation>Tip: the Remove module deletes digits or symbols from many names at once.</translation>
    </message>
    <message>
        <source>提示：使用大小写模块可以统一文件名的大小写格式。</source>
        <translation>Tip: the Case module gives all names the same case.</translation>
    </message>
    <message>
        <source>每日提示</source>
        <translation>Daily Tip</translation>
    </message>
    <message>
        <source>文件夹（编号(10)）</source>
        <translation>Folders (Numbering (10))</translation>
    </message>
    <message>
        <source>每个文件夹中的条目各自从起始编号开始编号（加载子文件夹时）</source>
        <translation>Numbering starts again in each folder: the entries of every folder are numbered from the start number on their own (when sub-folders are loaded)</translation>
    </message>
    <message>
        <source>自动选择条目、忽略扩展名、字空间、包含数字、包含符号</source>
        <translation>Auto-Select Entries, Ignore Extension, Word space, Digits too, Symbols too</translation>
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
    <name>Logger</name>
    <message>
        <source>暂无操作日志</source>
        <translation>No operations logged yet</translation>
    </message>
    <message>
        <source>无法读取日志文件</source>
        <translation>The log file cannot be read</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>打开(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>恢复(&amp;V)</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>导入重命名配对(&amp;I)</source>
        <translation>&amp;Import Rename Pairs</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>动作(&amp;A)</source>
        <translation>&amp;Actions</translation>
    </message>
    <message>
        <source>全选(&amp;S)</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>取消所有(&amp;D)</source>
        <translation>&amp;Deselect All</translation>
    </message>
    <message>
        <source>反向选择</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>从剪贴板选择(&amp;B)</source>
        <translation>Select from Clip&amp;board</translation>
    </message>
    <message>
        <source>转跳到路径(&amp;J)</source>
        <translation>&amp;Jump to Path</translation>
    </message>
    <message>
        <source>刷新文件(&amp;R)</source>
        <translation>&amp;Refresh Files</translation>
    </message>
    <message>
        <source>刷新目录(&amp;T)</source>
        <translation>Refresh Direc&amp;tory</translation>
    </message>
    <message>
        <source>显示/隐藏树状目录</source>
        <translation>Show/Hide Folder Tree</translation>
    </message>
    <message>
        <source>撤消重命名(&amp;U)</source>
        <translation>&amp;Undo Rename</translation>
    </message>
    <message>
        <source>创建撤消批处理</source>
        <translation>Create Undo Batch</translation>
    </message>
    <message>
        <source>缩放(&amp;Z)</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>随机排序(&amp;O)</source>
        <translation>Rand&amp;om Order</translation>
    </message>
    <message>
        <source>重置所有(&amp;E)</source>
        <translation>R&amp;eset All</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>清除导入配对(&amp;P)</source>
        <translation>Clear Imported &amp;Pairs</translation>
    </message>
    <message>
        <source>调试新名称</source>
        <translation>Debug New Names</translation>
    </message>
    <message>
        <source>选项(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>总在最前(&amp;T)</source>
        <translation>Always on &amp;Top</translation>
    </message>
    <message>
        <source>配置(&amp;F)</source>
        <translation>Con&amp;figuration</translation>
    </message>
    <message>
        <source>保存当前配置</source>
        <translation>Save Current Configuration</translation>
    </message>
    <message>
        <source>加载配置</source>
        <translation>Load Configuration</translation>
    </message>
    <message>
        <source>重置为默认</source>
        <translation>Reset to Default</translation>
    </message>
    <message>
        <source>显示(&amp;I)</source>
        <translation>D&amp;isplay</translation>
    </message>
    <message>
        <source>显示隐藏文件</source>
        <translation>Show Hidden Files</translation>
    </message>
    <message>
        <source>显示文件夹</source>
        <translation>Show Folders</translation>
    </message>
    <message>
        <source>整行选择(&amp;R)</source>
        <translation>Select Whole &amp;Rows</translation>
    </message>
    <message>
        <source>自动选择条目(&amp;L)</source>
        <translation>Auto-Se&amp;lect Entries</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>按名称</source>
        <translation>By Name</translation>
    </message>
    <message>
        <source>按大小</source>
        <translation>By Size</translation>
    </message>
    <message>
        <source>按日期</source>
        <translation>By Date</translation>
    </message>
    <message>
        <source>按类型</source>
        <translation>By Type</translation>
    </message>
    <message>
        <source>覆盖目标文件(&amp;W)</source>
        <translation>Over&amp;write Target Files</translation>
    </message>
    <message>
        <source>复制到新位置(&amp;M)</source>
        <translation>Copy to New Lo&amp;cation</translation>
    </message>
    <message>
        <source>保持自动编号(&amp;N)</source>
        <translation>Keep Auto-&amp;Numbering</translation>
    </message>
    <message>
        <source>避免重复项(&amp;D)</source>
        <translation>Avoid &amp;Duplicates</translation>
    </message>
    <message>
        <source>用反序重命名(&amp;V)</source>
        <translation>Rename in Re&amp;verse Order</translation>
    </message>
    <message>
        <source>忽略...</source>
        <translation>Ignore...</translation>
    </message>
    <message>
        <source>忽略扩展名</source>
        <translation>Ignore Extension</translation>
    </message>
    <message>
        <source>忽略隐藏文件</source>
        <translation>Ignore Hidden Files</translation>
    </message>
    <message>
        <source>提取...</source>
        <translation>Extract...</translation>
    </message>
    <message>
        <source>提取数字</source>
        <translation>Extract Numbers</translation>
    </message>
    <message>
        <source>提取字母</source>
        <translation>Extract Letters</translation>
    </message>
    <message>
        <source>清除手动名称</source>
        <translation>Clear Manual Names</translation>
    </message>
    <message>
        <source>记录日志</source>
        <translation>Operation Log</translation>
    </message>
    <message>
        <source>字符转换...</source>
        <translation>Character Conversion...</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>内容(&amp;C)</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>索引(&amp;I)</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>搜索(&amp;S)</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>每日提示(&amp;T)</source>
        <translation>Daily &amp;Tips</translation>
    </message>
    <message>
        <source>检查更新(&amp;U)</source>
        <translation>Check for &amp;Updates</translation>
    </message>
    <message>
        <source>关于(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
</context>
<context>
    <name>ModuleHelp</name>
    <message>
        <source>正则表达式模块</source>
        <translation>Regular Expression Module</translation>
    </message>
    <message>
        <source>【功能介绍】
使用正则表达式进行高级文件名匹配和替换。

【基本操作】
• 匹配：输入正则表达式模式</source>
        <translation>[What it does]
Advanced matching and replacing in names with regular expressions.

[How to use it]
• Match: enter the regular-expression pattern</translation>
    </message>
    <message>
        <source>文件名模块</source>
        <translation>Name Module</translation>
    </message>
    <message>
        <source>【功能介绍】
设置文件名的基本处理模式。

【基本操作】
• 保持：保持原文件名不变
• 移除：清空文件名（需配合其他模块）
• 固定：将所有文件名替换为指定名称
• 反转：反转文件名字符顺序
• 标签模板：把固定名当作模板，花括号中的字段取自音乐标签或照片信息：{artist} {album} {title} {track}（{track:02} 补零） {year} {genre} {make} {model} {lens} {width} {height} {taken}（{taken:%Y-%m-%d}）；文件没有的字段为空，{{ 和 }} 表示花括号本身

【示例】
模式: 固定  名称: 图片  → 所有文件改名为&apos;图片&apos;
模式: 标签模板  固定名: {track:02} {artist} - {title}  → %1</source>
        <translation>[What it does]
Sets how the name is treated.

[How to use it]
• Keep: the name stays as it is
• Remove: empties the name (for use with other modules)
• Fixed: replaces every name with the given one
• Invert: reverses the order of the characters
• Tag template: the fixed name is a template whose fields in braces come from music tags or photo details: {artist} {album} {title} {track} ({track:02} pads with zeros) {year} {genre} {make} {model} {lens} {width} {height} {taken} ({taken:%Y-%m-%d}); a field the file lacks is empty, {{ and }} stand for the braces themselves

[Examples]
Mode: Fixed  Name: Photo  → every file is renamed &apos;Photo&apos;
Mode: Tag template  Fixed name: {track:02} {artist} - {title}  → %1</translation>
    </message>
    <message>
        <source>替换模块</source>
        <translation>Replace Module</translation>
    </message>
    <message>
        <source>【功能介绍】
简单的文本查找和替换功能。

【基本操作】
• 查找：输入要查找的文本
• 替换为：输入替换后的文本（留空则删除）
• 区分大小写：勾选后严格匹配大小写

【示例】
查找: 副本  替换为: (空)  → 删除文件名中的&apos;副本&apos;</source>
        <translation>[What it does]
Plain find and replace.

[How to use it]
• Replace: enter the text to find
• With: enter the text to put in its place (empty deletes it)
• Match case: when ticked, upper and lower case must match exactly

[Examples]
Replace: copy  With: (empty)  → deletes &apos;copy&apos; from the names</translation>
    </message>
    <message>
        <source>大小写模块</source>
        <translation>Case Module</translation>
    </message>
    <message>
        <source>【功能介绍】
转换文件名的大小写格式。

【基本操作】
• 大写：全部转为大写字母
• 小写：全部转为小写字母
• 首字母大写：每个单词首字母大写
• 句首大写：仅首字母大写
• 反转：大小写互换

【示例】
模式: 首字母大写  → hello world → Hello World</source>
        <translation>[What it does]
Changes the case of names.

[How to use it]
• Upper: all upper-case letters
• Lower: all lower-case letters
• Title Case: the first letter of every word upper case
• Sentence case: only the first letter upper case
• Invert: swaps upper and lower case

[Examples]
Mode: Title Case  → hello world → Hello World</translation>
    </message>
    <message>
        <source>移除模块</source>
        <translation>Remove Module</translation>
    </message>
    <message>
        <source>【功能介绍】
移除文件名中的指定内容。

【基本操作】
• 最初/最后：移除开头或结尾的N个字符
• 从/到：移除指定位置范围的字符
• 字符/单词：移除指定的字符或单词
• 裁切：根据指定文本裁切文件名
• 复选框：移除数字、汉字、符号等

【示例】
最初: 3  → 移除文件名开头3个字符</source>
        <translation>[What it does]
Removes given parts of the name.

[How to use it]
• First/Last: removes N characters at the start or the end
• From/To: removes the characters between two positions
• Chars/Words: removes the given characters or words
• Crop: cuts the name at the given text
• Check boxes: remove digits, Chinese characters, symbols and more

[Examples]
First: 3  → removes the first 3 characters of the names</translation>
    </message>
    <message>
        <source>移动/复制模块</source>
        <translation>Move/Copy Module</translation>
    </message>
    <message>
        <source>【功能介绍】
移动或复制文件名中的部分字符。

【基本操作】
• 操作：选择复制/移动到开头或结尾
• 从位置：开始提取的位置（从0开始）
• 字符数：要提取的字符数量
• 分隔符：添加在移动/复制内容之间

【示例】
复制开始  从: 0  字符数: 3  → abc_abcdef</source>
        <translation>[What it does]
Moves or copies some characters of the name.

[How to use it]
• Operation: copy or move, to the start or the end
• From position: where the part starts (from 0)
• Number of characters: how many characters to take
• Separator: added between the moved or copied part and the rest

[Examples]
Copy first  From: 0  Characters: 3  → abc_abcdef</translation>
    </message>
    <message>
        <source>添加模块</source>
        <translation>Add Module</translation>
    </message>
    <message>
        <source>【功能介绍】
在文件名中添加前缀、后缀或插入文本。

【基本操作】
• 前缀：在文件名开头添加文本
• 后缀：在文件名结尾添加文本
• 插入：在指定位置插入文本
• 位置：指定插入位置（从0开始）

【示例】
前缀: [2024]  → 在所有文件名前添加&apos;[2024]&apos;</source>
        <translation>[What it does]
Adds a prefix or suffix to the name, or inserts text.

[How to use it]
• Prefix: text added at the start of the name
• Suffix: text added at the end of the name
• Insert: text inserted at a given position
• Pos.: where to insert it (from 0)

[Examples]
Prefix: [2024]  → adds &apos;[2024]&apos; in front of every name</translation>
    </message>
    <message>
        <source>自动日期模块</source>
        <translation>Auto Date Module</translation>
    </message>
    <message>
        <source>【功能介绍】
自动添加文件的日期时间信息。

【基本操作】
• 方式：选择日期添加位置（前缀/后缀/固定）
• 类型：选择日期来源（创建/修改/访问时间、当前时间、拍摄时间）
• 拍摄时间：照片 EXIF/XMP 中的拍摄时间（%f 为其亚秒）；没有时使用修改时间，新文件名以斜体显示
• 格式：选择日期格式（年月日/日月年等）
• 分隔/连接：设置日期分隔符和连接符
• 定制：自定义strftime格式，如 %Y-%m-%d

【示例】
方式: 前缀  格式: 年月日  → 20241208_文件名
定制: %Y年%m月%d日  → 2024年12月08日_文件名
类型: 拍摄时间  方式: 前缀  → IMG_4711.JPG → 20210704_IMG_4711.JPG</source>
        <translation>[What it does]
Adds the date and time of the file by itself.

[How to use it]
• Method: where the date goes (prefix, suffix, fixed)
• Type: where the date comes from (created, modified or accessed time, the current time, the time taken)
• Taken: the time taken from a photo&apos;s EXIF/XMP (%f is its fraction of a second); the modification time where there is none, and the new name then shows in italics
• Format: the order of the date (年月日 = year month day, 日月年 = day month year, and so on)
• Sep./Joint: the separator within the date and the joint to the name
• Custom: a strftime format of your own, e.g. %Y-%m-%d

[Examples]
Method: Prefix  Format: 年月日  → 20241208_name
Custom: %Y.%m.%d  → 2024.12.08_name
Type: Taken  Method: Prefix  → IMG_4711.JPG → 20210704_IMG_4711.JPG</translation>
    </message>
    <message>
        <source>文件夹名模块</source>
        <translation>Folder Name Module</translation>
    </message>
    <message>
        <source>【功能介绍】
将父文件夹名称添加到文件名中。

【基本操作】
• 位置：选择添加到前缀或后缀
• 分隔符：文件夹名与文件名之间的分隔符
• 层级数：向上获取几级文件夹名

【示例】
位置: 前缀  层级: 1  → 文件夹名_文件名</source>
        <translation>[What it does]
Adds the name of the parent folder to the name.

[How to use it]
• Pos.: as a prefix or a suffix
• Separator: what goes between the folder name and the name
• Levels: how many folder levels up to take

[Examples]
Pos.: Prefix  Levels: 1  → folder_name</translation>
    </message>
    <message>
        <source>编号模块</source>
        <translation>Numbering Module</translation>
    </message>
    <message>
        <source>【功能介绍】
为文件添加序号编号。

【基本操作】
• 方式：选择编号位置（前缀/后缀/插入）
• 开始/递增：设置起始值和递增步长
• 对齐：设置数字位数（补零）
• 类型：十进制/十六进制/字母
• 罗马数：使用罗马数字编号

【示例】
方式: 前缀  开始: 1  对齐: 3  → 001_文件名</source>
        <translation>[What it does]
Numbers the files.

[How to use it]
• Method: where the number goes (prefix, suffix, insert)
• Start/Step: the first value and the step between numbers
• Pad: how many digits (padded with zeros)
• Type: decimal, hexadecimal, letters
• Roman: numbers in Roman numerals

[Examples]
Method: Prefix  Start: 1  Pad: 3  → 001_name</translation>
    </message>
    <message>
        <source>扩展名模块</source>
        <translation>Extension Module</translation>
    </message>
    <message>
        <source>【功能介绍】
处理文件扩展名。

【基本操作】
• 相同：保持扩展名不变
• 小写/大写：转换扩展名大小写
• 标题：扩展名首字母大写
• 固定：替换为指定扩展名
• 额外：在原扩展名后添加
• 移除：删除扩展名

【示例】
模式: 小写  → .TXT → .txt</source>
        <translation>[What it does]
Works on the file extension.

[How to use it]
• Same: the extension stays as it is
• Lower/Upper: changes the case of the extension
• Title: the first letter of the extension upper case
• Fixed: replaces it with the given extension
• Extra: adds the given one after the extension
• Remove: deletes the extension

[Examples]
Mode: Lower  → .TXT → .txt</translation>
    </message>
    <message>
        <source>选择过滤模块</source>
        <translation>Selection Filter Module</translation>
    </message>
    <message>
        <source>【功能介绍】
根据条件过滤和选择文件。

【基本操作】
• 过滤：输入文件名过滤条件（支持通配符）
• 区分大小写：勾选后严格匹配大小写
• 文件夹/文件：选择要显示的类型
• 隐藏：是否显示隐藏文件
• 名称长度：按文件名长度过滤
• 路径长度：按完整路径长度过滤

【示例】
过滤: *.jpg  → 只显示jpg文件</source>
        <translation>[What it does]
Filters and selects files by conditions.

[How to use it]
• Filter: the names to show (wildcards allowed)
• Match case: when ticked, upper and lower case must match exactly
• Folders/Files: which kinds to show
• Hidden: whether to show hidden files
• Name length: filters by the length of the name
• Path length: filters by the length of the whole path

[Examples]
Filter: *.jpg  → shows only jpg files</translation>
    </message>
    <message>
        <source>新位置模块</source>
        <translation>New Location Module</translation>
    </message>
    <message>
        <source>【功能介绍】
将重命名后的文件移动或复制到新位置。

【基本操作】
• 路径：选择目标文件夹路径
• 复制不移动：勾选后复制文件而非移动

【注意事项】
• 如果目标路径不存在会自动创建
• 移动操作会从原位置删除文件
• 复制操作保留原文件

【示例】
路径: D:\整理  → 文件重命名后移动到D:\整理</source>
        <translation>[What it does]
Moves or copies the renamed files to a new location.

[How to use it]
• Path: choose the target folder
• Copy, not move: when ticked, the files are copied instead of moved

[Notes]
• A target path that does not exist is created
• A move removes the files from where they were
• A copy keeps the original files

[Examples]
Path: D:\Sorted  → the files are moved to D:\Sorted after renaming</translation>
    </message>
</context>
<context>
    <name>NameConversion</name>
    <message>
        <source>没有需要转换的文件名</source>
        <translation>No file name needs converting</translation>
    </message>
</context>
<context>
    <name>Online</name>
    <message>
        <source>登录超时（%1秒），请重试</source>
        <translation>The login timed out (%1 seconds); please try again</translation>
    </message>
    <message>
        <source>无法获取登录URL，请检查网络连接</source>
        <translation>The login address could not be fetched; please check the network connection</translation>
    </message>
    <message>
        <source>无法登录：未配置登录签名密钥</source>
        <translation>Cannot log in: no login signing key is configured</translation>
    </message>
    <message>
        <source>无法打开浏览器: %1</source>
        <translation>The browser could not be opened: %1</translation>
    </message>
    <message>
        <source>无效的JSON: %1</source>
        <translation>Invalid JSON: %1</translation>
    </message>
    <message>
        <source>无效的JSON: 不是对象</source>
        <translation>Invalid JSON: not an object</translation>
    </message>
    <message>
        <source>暂无更新日志</source>
        <translation>No release notes</translation>
    </message>
    <message>
        <source>未配置更新服务地址</source>
        <translation>No update service address is configured</translation>
    </message>
    <message>
        <source>找不到更新程序: %1</source>
        <translation>The updater was not found: %1</translation>
    </message>
</context>
<context>
    <name>PairFile</name>
    <message>
        <source>第 %1 行不是有效的 UTF-8 文本</source>
        <translation>Line %1 is not valid UTF-8 text</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>恢复</source>
        <translation>Recovery</translation>
    </message>
</context>
<context>
    <name>RegexProblem</name>
    <message>
        <source>正则表达式在位置 %1 处无法编译：%2</source>
        <translation>the regex pattern cannot be compiled at offset %1: %2</translation>
    </message>
    <message>
        <source>替换模板在位置 %1 处无效</source>
        <translation>the replacement template is invalid at offset %1</translation>
    </message>
    <message>
        <source>替换模板引用了表达式中没有的分组 %1</source>
        <translation>the replacement template refers to group %1, which the pattern does not have</translation>
    </message>
    <message>
        <source>%1；该步骤不改变名称</source>
        <translation>%1; names are left unchanged by that step</translation>
    </message>
</context>
<context>
    <name>RuleFile</name>
    <message>
        <source>保存配置失败</source>
        <translation>The configuration could not be saved</translation>
    </message>
    <message>
        <source>加载配置失败</source>
        <translation>The configuration could not be loaded</translation>
    </message>
</context>
<context>
    <name>RulesPanel</name>
    <message>
        <source>区分大小写</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>字符</source>
        <translation>Chars</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>分隔</source>
        <translation>Sep.</translation>
    </message>
    <message>
        <source>前缀</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>后缀</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>方式</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>大写</source>
        <translation>Upper</translation>
    </message>
    <message>
        <source>小写</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>反转</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>固定</source>
        <translation>Fixed</translation>
    </message>
</context>
<context>
    <name>Sorting</name>
    <message>
        <source>文件名</source>
        <translation>name</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>size</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>type</translation>
    </message>
    <message>
        <source>创建日期</source>
        <translation>creation date</translation>
    </message>
    <message>
        <source>修改日期</source>
        <translation>modification date</translation>
    </message>
    <message>
        <source>长度</source>
        <translation>length</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>程序错误: </source>
        <translation>Program error: </translation>
    </message>
    <message>
        <source>按回车键退出...</source>
        <translation>Press Enter to exit...</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>原文件名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>新文件名</source>
        <translation>New Name</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>创建日期</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>修改日期</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>长度</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>UndoScript</name>
    <message>
        <source>批处理文件 (*.bat)</source>
        <translation>Batch files (*.bat)</translation>
    </message>
    <message>
        <source>Shell 脚本 (*.sh)</source>
        <translation>Shell scripts (*.sh)</translation>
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
<context>
    <name>WebAddress</name>
    <message>
        <source>不支持的地址</source>
        <translation>Unsupported address</translation>
    </message>
    <message>
        <source>系统无法打开该地址</source>
        <translation>The system cannot open this address</translation>
    </message>
</context>
<context>
    <name>quorlin::AdvWidget</name>
    <message>
        <source>广告位</source>
        <translation>Advertisement</translation>
    </message>
</context>
<context>
    <name>quorlin::BackgroundBatch</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>quorlin::FileTableModel</name>
    <message>
        <source>计算中...</source>
        <translation>Sizing…</translation>
    </message>
    <message>
        <source>手动名称</source>
        <translation>Manual Name</translation>
    </message>
    <message>
        <source>无拍摄时间，使用修改时间</source>
        <translation>No time taken; the modified time is used</translation>
    </message>
</context>
<context>
    <name>quorlin::LogViewerDialog</name>
    <message>
        <source>操作日志</source>
        <translation>Operation Log</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>导出日志</source>
        <translation>Export Log</translation>
    </message>
    <message>
        <source>打开日志文件夹</source>
        <translation>Open Log Folder</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>日志已导出到:
%1</source>
        <translation>Log exported to:
%1</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>导出失败</source>
        <translation>Export failed</translation>
    </message>
</context>
<context>
    <name>quorlin::LoginDialog</name>
    <message>
        <source>登录</source>
        <translation>Log In</translation>
    </message>
    <message>
        <source>VellionAI账户登录</source>
        <translation>VellionAI Account Login</translation>
    </message>
    <message>
        <source>请在浏览器中完成登录。
系统将自动检测登录状态，请稍候...</source>
        <translation>Please complete the login in your browser.
The login is detected automatically; please wait...</translation>
    </message>
    <message>
        <source>正在启动登录流程...</source>
        <translation>Starting the login...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>请在浏览器中完成登录...</source>
        <translation>Please complete the login in your browser...</translation>
    </message>
    <message>
        <source>登录成功！</source>
        <translation>Logged in!</translation>
    </message>
    <message>
        <source>错误: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>quorlin::MainWindow</name>
    <message>
        <source>包含扩展名</source>
        <translation>Include ext.</translation>
    </message>
    <message>
        <source>匹配</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>正则(1)</source>
        <translation>RegEx (1)</translation>
    </message>
    <message>
        <source>为</source>
        <translation>With</translation>
    </message>
    <message>
        <source>替换(3)</source>
        <translation>Replace (3)</translation>
    </message>
    <message>
        <source>在前</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>在后</source>
        <translation>After</translation>
    </message>
    <message>
        <source>特殊</source>
        <translation>Special</translation>
    </message>
    <message>
        <source>裁切文本</source>
        <translation>Crop text</translation>
    </message>
    <message>
        <source>数字</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>汉字</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>修饰</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>移除首尾空格</source>
        <translation>Remove leading and trailing spaces</translation>
    </message>
    <message>
        <source>移除特殊字符</source>
        <translation>Remove special characters</translation>
    </message>
    <message>
        <source>移除双空格</source>
        <translation>Remove double spaces</translation>
    </message>
    <message>
        <source>重音符</source>
        <translation>Accents</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>Symbols</translation>
    </message>
    <message>
        <source>保留</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>最初</source>
        <translation>First</translation>
    </message>
    <message>
        <source>最后</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>从</source>
        <translation>From</translation>
    </message>
    <message>
        <source>到</source>
        <translation>To</translation>
    </message>
    <message>
        <source>单词</source>
        <translation>Words</translation>
    </message>
    <message>
        <source>裁切</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>前导点号</source>
        <translation>Leading dots</translation>
    </message>
    <message>
        <source>移除(5)</source>
        <translation>Remove (5)</translation>
    </message>
    <message>
        <source>字空间</source>
        <translation>Word space</translation>
    </message>
    <message>
        <source>插入</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>添加(7)</source>
        <translation>Add (7)</translation>
    </message>
    <message>
        <source>创建时间(当前)</source>
        <translation>Created (current)</translation>
    </message>
    <message>
        <source>修改时间(当前)</source>
        <translation>Modified (current)</translation>
    </message>
    <message>
        <source>访问时间(当前)</source>
        <translation>Accessed (current)</translation>
    </message>
    <message>
        <source>当前时间</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Taken</translation>
    </message>
    <message>
        <source>如: %Y年%m月%d...</source>
        <translation>e.g. %Y-%m-%d...</translation>
    </message>
    <message>
        <source>中心</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>格式</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Joint</translation>
    </message>
    <message>
        <source>定制</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>自动日期(8)</source>
        <translation>Auto Date (8)</translation>
    </message>
    <message>
        <source>两者</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Base 2 (二进制)</source>
        <translation>Base 2 (binary)</translation>
    </message>
    <message>
        <source>Base 8 (八进制)</source>
        <translation>Base 8 (octal)</translation>
    </message>
    <message>
        <source>Base 10 (十进制)</source>
        <translation>Base 10 (decimal)</translation>
    </message>
    <message>
        <source>Base 16 (十六进制)</source>
        <translation>Base 16 (hex)</translation>
    </message>
    <message>
        <source>A-Z (大写字母)</source>
        <translation>A-Z (upper-case letters)</translation>
    </message>
    <message>
        <source>a-z (小写字母)</source>
        <translation>a-z (lower-case letters)</translation>
    </message>
    <message>
        <source>在</source>
        <translation>At</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>递增</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>打断</source>
        <translation>Break</translation>
    </message>
    <message>
        <source>罗马数</source>
        <translation>Roman</translation>
    </message>
    <message>
        <source>编号(10)</source>
        <translation>Numbering (10)</translation>
    </message>
    <message>
        <source>保持</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>标签模板</source>
        <translation>Tag template</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>固定名</source>
        <translation>Fixed name</translation>
    </message>
    <message>
        <source>文件(2)</source>
        <translation>Name (2)</translation>
    </message>
    <message>
        <source>首字母大写</source>
        <translation>Title Case</translation>
    </message>
    <message>
        <source>句首大写</source>
        <translation>Sentence case</translation>
    </message>
    <message>
        <source>包含数字</source>
        <translation>Digits too</translation>
    </message>
    <message>
        <source>包含符号</source>
        <translation>Symbols too</translation>
    </message>
    <message>
        <source>保持原样的词</source>
        <translation>Words kept as is</translation>
    </message>
    <message>
        <source>例外</source>
        <translation>Except</translation>
    </message>
    <message>
        <source>大小写(4)</source>
        <translation>Case (4)</translation>
    </message>
    <message>
        <source>复制开始</source>
        <translation>Copy first</translation>
    </message>
    <message>
        <source>复制最后</source>
        <translation>Copy last</translation>
    </message>
    <message>
        <source>移动开始</source>
        <translation>Move first</translation>
    </message>
    <message>
        <source>移动最后</source>
        <translation>Move last</translation>
    </message>
    <message>
        <source>选择操作类型：复制/移动 从开始/最后位置</source>
        <translation>Choose the operation: copy or move, from the start or the end</translation>
    </message>
    <message>
        <source>从位置（从0开始）或字符数</source>
        <translation>From position (from 0) or number of characters</translation>
    </message>
    <message>
        <source>到开头</source>
        <translation>To start</translation>
    </message>
    <message>
        <source>到结尾</source>
        <translation>To end</translation>
    </message>
    <message>
        <source>到位置</source>
        <translation>To position</translation>
    </message>
    <message>
        <source>选择目标位置</source>
        <translation>Choose the target position</translation>
    </message>
    <message>
        <source>字符数或目标位置</source>
        <translation>Number of characters or target position</translation>
    </message>
    <message>
        <source>在移动/复制的内容与原内容之间添加的分隔符</source>
        <translation>Separator added between the moved or copied text and the rest</translation>
    </message>
    <message>
        <source>移动/复制(6)</source>
        <translation>Move/Copy (6)</translation>
    </message>
    <message>
        <source>分隔符</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>层级数</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>文件夹名(9)</source>
        <translation>Folder Name (9)</translation>
    </message>
    <message>
        <source>相同</source>
        <translation>Same</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>额外</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>用于固定/额外模式</source>
        <translation>For fixed/extra modes</translation>
    </message>
    <message>
        <source>扩展名</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>扩展名(11)</source>
        <translation>Extension (11)</translation>
    </message>
    <message>
        <source>问题反馈</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>就绪 - 选择文件夹或拖放文件开始</source>
        <translation>Ready - choose a folder or drop files to start</translation>
    </message>
    <message>
        <source>版本: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>已恢复正常大小</source>
        <translation>Back to normal size</translation>
    </message>
    <message>
        <source>已最大化</source>
        <translation>Maximised</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>VellionAIQuorlin v1.0

支持多种重命名规则:
• 正则表达式替换
• 文本替换
• 字符移除
• 前缀/后缀添加
• 自动编号
• 大小写转换
• 扩展名处理
• 等等...</source>
        <translation>VellionAIQuorlin v1.0

Renames by many kinds of rules:
• Regular-expression replacement
• Text replacement
• Character removal
• Prefixes and suffixes
• Automatic numbering
• Case conversion
• Extension handling
• And more...</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>恢复上一次的模块输入内容</source>
        <translation>Restore the modules&apos; previous inputs</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>清除规则</source>
        <translation>Clear Rules</translation>
    </message>
    <message>
        <source>文件夹浏览</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>此电脑</source>
        <translation>This Computer</translation>
    </message>
    <message>
        <source>主文件夹</source>
        <translation>Home Folder</translation>
    </message>
    <message>
        <source>本地磁盘</source>
        <translation>Local Disk</translation>
    </message>
    <message>
        <source>文件夹树已隐藏</source>
        <translation>Folder tree hidden</translation>
    </message>
    <message>
        <source>文件夹树已显示</source>
        <translation>Folder tree shown</translation>
    </message>
    <message>
        <source>📁 选择文件夹</source>
        <translation>📁 Choose Folder</translation>
    </message>
    <message>
        <source>点击选择要处理的文件夹</source>
        <translation>Click to choose the folder to work on</translation>
    </message>
    <message>
        <source>路径: 未选择</source>
        <translation>Path: none chosen</translation>
    </message>
    <message>
        <source>确认选择</source>
        <translation>Confirm Selection</translation>
    </message>
    <message>
        <source>连续点击多个文件后，点击此按钮确认选择</source>
        <translation>After clicking several files one after another, click here to confirm the selection</translation>
    </message>
    <message>
        <source>取消选择</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <source>取消所有选择</source>
        <translation>Deselect everything</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>清除列表</source>
        <translation>Clear List</translation>
    </message>
    <message>
        <source>路径: </source>
        <translation>Path: </translation>
    </message>
    <message>
        <source>权限错误</source>
        <translation>Permission Error</translation>
    </message>
    <message>
        <source>无法访问文件夹: </source>
        <translation>Cannot access the folder: </translation>
    </message>
    <message>
        <source>读取错误</source>
        <translation>Read Error</translation>
    </message>
    <message>
        <source>无法读取文件夹: </source>
        <translation>Cannot read the folder: </translation>
    </message>
    <message>
        <source>（含子文件夹）</source>
        <translation> (with subfolders)</translation>
    </message>
    <message>
        <source>已加载 </source>
        <translation>Loaded </translation>
    </message>
    <message>
        <source> - 点击后点击&apos;确认选择&apos;进行多选</source>
        <translation> - click entries, then &apos;Confirm Selection&apos; to select several</translation>
    </message>
    <message>
        <source>已取消加载 - 保留已读取的 </source>
        <translation>Loading cancelled - kept what was read: </translation>
    </message>
    <message>
        <source>文件名编码错误</source>
        <translation>File Name Encoding Error</translation>
    </message>
    <message>
        <source>选择要处理的文件夹</source>
        <translation>Choose the folder to work on</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Choose Folder</translation>
    </message>
    <message>
        <source>转跳到路径</source>
        <translation>Jump to Path</translation>
    </message>
    <message>
        <source>请输入文件夹路径:</source>
        <translation>Enter the folder path:</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>路径不存在: </source>
        <translation>The path does not exist: </translation>
    </message>
    <message>
        <source>没有文件可刷新</source>
        <translation>No files to refresh</translation>
    </message>
    <message>
        <source>文件列表已刷新</source>
        <translation>File list refreshed</translation>
    </message>
    <message>
        <source>目录已刷新</source>
        <translation>Folder refreshed</translation>
    </message>
    <message>
        <source>没有可刷新的目录，请先选择文件夹</source>
        <translation>No folder to refresh; choose a folder first</translation>
    </message>
    <message>
        <source>文件列表已清除</source>
        <translation>File list cleared</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>子文件夹</source>
        <translation>Subfolders</translation>
    </message>
    <message>
        <source>过滤:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>最小名称长</source>
        <translation>Min. name length</translation>
    </message>
    <message>
        <source>最小路径长</source>
        <translation>Min. path length</translation>
    </message>
    <message>
        <source>选择(12)</source>
        <translation>Selection (12)</translation>
    </message>
    <message>
        <source>E:\测试2</source>
        <translation>E:\Test2</translation>
    </message>
    <message>
        <source>复制不移动</source>
        <translation>Copy, not move</translation>
    </message>
    <message>
        <source>路径:</source>
        <translation>Path:</translation>
    </message>
    <message>
        <source>新位置(13)</source>
        <translation>New Location (13)</translation>
    </message>
    <message>
        <source>选择目标文件夹</source>
        <translation>Choose the target folder</translation>
    </message>
    <message>
        <source>选择过滤模块已重置</source>
        <translation>Selection filter module reset</translation>
    </message>
    <message>
        <source>新位置模块已重置</source>
        <translation>New location module reset</translation>
    </message>
    <message>
        <source>规则已清除</source>
        <translation>Rules cleared</translation>
    </message>
    <message>
        <source>确认恢复</source>
        <translation>Confirm Restore</translation>
    </message>
    <message>
        <source>确定要恢复到默认配置吗？
当前所有规则设置将被清除。</source>
        <translation>Restore the default configuration?
Every current rule setting will be cleared.</translation>
    </message>
    <message>
        <source>已恢复默认配置</source>
        <translation>Default configuration restored</translation>
    </message>
    <message>
        <source>正则模块输入内容已清除</source>
        <translation>RegEx module inputs cleared</translation>
    </message>
    <message>
        <source>替换模块输入内容已清除</source>
        <translation>Replace module inputs cleared</translation>
    </message>
    <message>
        <source>移除模块输入内容已清除</source>
        <translation>Remove module inputs cleared</translation>
    </message>
    <message>
        <source>添加模块输入内容已清除</source>
        <translation>Add module inputs cleared</translation>
    </message>
    <message>
        <source>自动日期模块输入内容已清除</source>
        <translation>Auto Date module inputs cleared</translation>
    </message>
    <message>
        <source>编号模块输入内容已清除</source>
        <translation>Numbering module inputs cleared</translation>
    </message>
    <message>
        <source>文件名模块输入内容已清除</source>
        <translation>Name module inputs cleared</translation>
    </message>
    <message>
        <source>大小写模块输入内容已清除</source>
        <translation>Case module inputs cleared</translation>
    </message>
    <message>
        <source>移动/复制模块输入内容已清除</source>
        <translation>Move/Copy module inputs cleared</translation>
    </message>
    <message>
        <source>文件夹名模块输入内容已清除</source>
        <translation>Folder Name module inputs cleared</translation>
    </message>
    <message>
        <source>扩展名模块输入内容已清除</source>
        <translation>Extension module inputs cleared</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>没有可恢复的输入内容</source>
        <translation>There are no inputs to restore</translation>
    </message>
    <message>
        <source>已恢复上一次的输入内容</source>
        <translation>Previous inputs restored</translation>
    </message>
    <message>
        <source>配置文件 (*.json)</source>
        <translation>Configuration files (*.json)</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>保存配置</source>
        <translation>Save Configuration</translation>
    </message>
    <message>
        <source>配置已保存</source>
        <translation>Configuration saved</translation>
    </message>
    <message>
        <source>另存为配置</source>
        <translation>Save Configuration As</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>配置已保存到:
</source>
        <translation>Configuration saved to:
</translation>
    </message>
    <message>
        <source>加载配置</source>
        <translation>Load Configuration</translation>
    </message>
    <message>
        <source>配置已加载</source>
        <translation>Configuration loaded</translation>
    </message>
    <message>
        <source>导入重命名配对</source>
        <translation>Import Rename Pairs</translation>
    </message>
    <message>
        <source>文本文件 (*.txt);;CSV文件 (*.csv);;所有文件 (*.*)</source>
        <translation>Text files (*.txt);;CSV files (*.csv);;All files (*.*)</translation>
    </message>
    <message>
        <source>导入失败</source>
        <translation>Import Failed</translation>
    </message>
    <message>
        <source>读取文件时出错:
</source>
        <translation>The file could not be read:
</translation>
    </message>
    <message>
        <source>成功导入 %1 个重命名配对

</source>
        <translation>Rename pairs imported: %1

</translation>
    </message>
    <message>
        <source>未匹配: %1
</source>
        <translation>Not matched: %1
</translation>
    </message>
    <message>
        <source>导入完成</source>
        <translation>Import Finished</translation>
    </message>
    <message>
        <source>文件格式说明:
每行一个配对，格式: 原名称&lt;分隔符&gt;新名称
支持的分隔符: Tab, |, -&gt;, 逗号</source>
        <translation>File format:
one pair a line, as: old name&lt;separator&gt;new name
Separators: Tab, |, -&gt;, comma</translation>
    </message>
    <message>
        <source>已清除所有导入配对</source>
        <translation>All imported pairs cleared</translation>
    </message>
    <message>
        <source>没有文件可调试</source>
        <translation>There are no files to debug</translation>
    </message>
    <message>
        <source>调试新名称</source>
        <translation>Debug New Names</translation>
    </message>
    <message>
        <source>字符转换</source>
        <translation>Character Conversion</translation>
    </message>
    <message>
        <source>不转换</source>
        <translation>Unchanged</translation>
    </message>
    <message>
        <source>全角→半角</source>
        <translation>Full-width → half-width</translation>
    </message>
    <message>
        <source>半角→全角</source>
        <translation>Half-width → full-width</translation>
    </message>
    <message>
        <source>转为大写</source>
        <translation>Upper case</translation>
    </message>
    <message>
        <source>转为小写</source>
        <translation>Lower case</translation>
    </message>
    <message>
        <source>移除空格</source>
        <translation>Remove spaces</translation>
    </message>
    <message>
        <source>下划线→空格</source>
        <translation>Underscores → spaces</translation>
    </message>
    <message>
        <source>空格→下划线</source>
        <translation>Spaces → underscores</translation>
    </message>
    <message>
        <source>移除括号内容</source>
        <translation>Remove bracketed text</translation>
    </message>
    <message>
        <source>Unicode规范化</source>
        <translation>Unicode normalisation</translation>
    </message>
    <message>
        <source>转换选项</source>
        <translation>Conversion Options</translation>
    </message>
    <message>
        <source>全角/半角</source>
        <translation>Full/Half Width</translation>
    </message>
    <message>
        <source>大小写</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>特殊字符</source>
        <translation>Special Characters</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>预览转换</source>
        <translation>Preview Conversion</translation>
    </message>
    <message>
        <source>应用转换</source>
        <translation>Apply Conversion</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>请先选择要转换的文件</source>
        <translation>Select the files to convert first</translation>
    </message>
    <message>
        <source>正在加载，请等加载结束或取消加载</source>
        <translation>Loading; wait until it ends or cancel it</translation>
    </message>
    <message>
        <source>条目很多</source>
        <translation>Many Entries</translation>
    </message>
    <message>
        <source>已找到 %1 个条目，继续加载吗？</source>
        <translation>%1 entries found so far. Go on loading?</translation>
    </message>
    <message>
        <source>名称无效: </source>
        <translation>Invalid name: </translation>
    </message>
    <message>
        <source>编辑新名称</source>
        <translation>Edit New Name</translation>
    </message>
    <message>
        <source>已清除 %1 个手动名称</source>
        <translation>Manual names cleared: %1</translation>
    </message>
    <message>
        <source>手动名称</source>
        <translation>Manual Name</translation>
    </message>
    <message>
        <source>规则已更改，保留手动名称吗？</source>
        <translation>The rules have changed. Keep the manual names?</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>已取消所有选择</source>
        <translation>Everything deselected</translation>
    </message>
    <message>
        <source>已点击 %1 个文件，点击&apos;确认选择&apos;确认 | 已确认选择: %2 个</source>
        <translation>Files clicked: %1; click &apos;Confirm Selection&apos; to confirm | Confirmed: %2</translation>
    </message>
    <message>
        <source>已确认选择: %1 个文件</source>
        <translation>Files confirmed: %1</translation>
    </message>
    <message>
        <source>请先点击要选择的文件</source>
        <translation>Click the files to select first</translation>
    </message>
    <message>
        <source>剪贴板为空</source>
        <translation>The clipboard is empty</translation>
    </message>
    <message>
        <source>正在排序...</source>
        <translation>Sorting...</translation>
    </message>
    <message>
        <source>排序失败: </source>
        <translation>Sorting failed: </translation>
    </message>
    <message>
        <source>已按%1 %2排序</source>
        <translation>Sorted by %1, %2</translation>
    </message>
    <message>
        <source>升序 ↑</source>
        <translation>ascending ↑</translation>
    </message>
    <message>
        <source>降序 ↓</source>
        <translation>descending ↓</translation>
    </message>
    <message>
        <source>已按%1排序</source>
        <translation>Sorted by %1</translation>
    </message>
    <message>
        <source>已随机排序</source>
        <translation>Sorted at random</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>更新错误</source>
        <translation>Update Error</translation>
    </message>
    <message>
        <source>检查更新</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>检查更新失败: %1</source>
        <translation>The update check failed: %1</translation>
    </message>
    <message>
        <source>当前版本: %1

您使用的是最新版本！</source>
        <translation>Current version: %1

You are using the latest version!</translation>
    </message>
    <message>
        <source>发现新版本 %1，但更新包信息不完整，暂时无法更新。</source>
        <translation>Version %1 is available, but its package details are incomplete, so it cannot be installed for now.</translation>
    </message>
    <message>
        <source>无法启动更新程序: %1</source>
        <translation>The updater could not be started: %1</translation>
    </message>
    <message>
        <source>正在保存撤消批处理</source>
        <translation>Saving the undo batch</translation>
    </message>
    <message>
        <source>已取消保存撤消批处理，未写入任何文件</source>
        <translation>Saving the undo batch cancelled; nothing was written</translation>
    </message>
    <message>
        <source>正则</source>
        <translation>RegEx</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>自动日期</source>
        <translation>Auto Date</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>Numbering</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>移动/复制</source>
        <translation>Move/Copy</translation>
    </message>
    <message>
        <source>文件夹名</source>
        <translation>Folder Name</translation>
    </message>
    <message>
        <source> - 已取消, %1 个未处理</source>
        <translation> - cancelled, %1 not processed</translation>
    </message>
    <message>
        <source>保存失败: </source>
        <translation>Saving failed: </translation>
    </message>
    <message>
        <source>
……另有 %1 项</source>
        <translation>
… and %1 more</translation>
    </message>
    <message>
        <source>没有文件需要重命名</source>
        <translation>There are no files to rename</translation>
    </message>
    <message>
        <source>请先选择要重命名的文件

提示：点击文件行选中，或使用全选按钮</source>
        <translation>Select the files to rename first.

Tip: click a file&apos;s row to select it, or use Select All</translation>
    </message>
    <message>
        <source>新位置</source>
        <translation>New Location</translation>
    </message>
    <message>
        <source>未勾选模块</source>
        <translation>No Module Ticked</translation>
    </message>
    <message>
        <source>您尚未勾选任何重命名模块！

请先在下方规则面板中：
1. 配置需要的重命名规则
2. 勾选对应模块的复选框

只有勾选的模块才会在重命名时生效。

提示：如果只想移动文件，请勾选&apos;新位置(13)&apos;并填写目标路径。</source>
        <translation>You have not ticked any rename module!

In the rules panel below, first:
1. Set up the rename rules you need
2. Tick the check box of each of those modules

Only ticked modules take part in a rename.

Tip: to move files only, tick &apos;New Location (13)&apos; and fill in the target path.</translation>
    </message>
    <message>
        <source>确认重命名</source>
        <translation>Confirm Rename</translation>
    </message>
    <message>
        <source>正在重命名</source>
        <translation>Renaming</translation>
    </message>
    <message>
        <source>重命名完成: %1 成功, %2 失败</source>
        <translation>Rename finished: %1 succeeded, %2 failed</translation>
    </message>
    <message>
        <source>无法记录</source>
        <translation>Cannot Record</translation>
    </message>
    <message>
        <source>无法写入重命名记录（%1：%2）。

不留记录继续吗？没有记录的批次在崩溃后无法恢复，重启后也无法撤消。</source>
        <translation>The rename record cannot be written (%1: %2).

Go on without a record? A batch without a record cannot be recovered after a crash, nor undone after a restart.</translation>
    </message>
    <message>
        <source>没有可撤消的重命名操作</source>
        <translation>There is no rename to undo</translation>
    </message>
    <message>
        <source>撤消重命名</source>
        <translation>Undo Rename</translation>
    </message>
    <message>
        <source>正在撤消</source>
        <translation>Undoing</translation>
    </message>
    <message>
        <source>撤消完成</source>
        <translation>Undo Finished</translation>
    </message>
    <message>
        <source>撤消</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>恢复完成</source>
        <translation>Recovery Finished</translation>
    </message>
    <message>
        <source>没有重命名历史记录</source>
        <translation>There is no rename history</translation>
    </message>
    <message>
        <source>保存撤消批处理</source>
        <translation>Save Undo Batch</translation>
    </message>
    <message>
        <source>撤消批处理已保存到:
</source>
        <translation>The undo batch was saved to:
</translation>
    </message>
    <message numerus="yes">
        <source>正在加载… %n 个条目</source>
        <translation>
            <numerusform>Loading… %n entry</numerusform>
            <numerusform>Loading… %n entries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>确定要重命名选中的 %n 个文件吗？

将应用以下模块: %1</source>
        <translation>
            <numerusform>Rename the %n selected file?

These modules will be applied: %1</numerusform>
            <numerusform>Rename the %n selected files?

These modules will be applied: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

其中 %n 个条目使用手动名称。</source>
        <translation>
            <numerusform>

%n entry uses a manual name.</numerusform>
            <numerusform>

%n entries use manual names.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

其中 %n 个条目有冲突，将被跳过。</source>
        <translation>
            <numerusform>

%n entry has a conflict and will be skipped.</numerusform>
            <numerusform>

%n entries have conflicts and will be skipped.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

其中 %n 个已存在的目标将先移到回收站。</source>
        <translation>
            <numerusform>

%n existing target will be moved to the trash first.</numerusform>
            <numerusform>

%n existing targets will be moved to the trash first.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>撤消 %1 的 %n 个重命名？</source>
        <translation>
            <numerusform>Undo the %n rename of %1?</numerusform>
            <numerusform>Undo the %n renames of %1?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已撤消 %n 个文件的重命名</source>
        <translation>
            <numerusform>Undid the rename of %n file</numerusform>
            <numerusform>Undid the renames of %n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

以下 %n 项未能撤消，仍在现在的位置:</source>
        <translation>
            <numerusform>

This entry could not be undone and stays where it is now:</numerusform>
            <numerusform>

These %n entries could not be undone and stay where they are now:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>

以下 %n 项的新名字下已是别的文件，未撤消:</source>
        <translation>
            <numerusform>

This entry was not undone: another file now stands under its new name:</numerusform>
            <numerusform>

These %n entries were not undone: other files now stand under their new names:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>以下 %n 项需要查看:</source>
        <translation>
            <numerusform>This entry needs a look:</numerusform>
            <numerusform>These %n entries need a look:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已确认选择 %n 个文件，共选中 %1 个</source>
        <translation>
            <numerusform>Confirmed %n file; %1 selected in all</numerusform>
            <numerusform>Confirmed %n files; %1 selected in all</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已全选 %n 个文件</source>
        <translation>
            <numerusform>Selected the %n file</numerusform>
            <numerusform>Selected all %n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已反向选择，当前选中 %n 个文件</source>
        <translation>
            <numerusform>Selection inverted; %n file now selected</numerusform>
            <numerusform>Selection inverted; %n files now selected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>从剪贴板选择了 %n 个文件</source>
        <translation>
            <numerusform>Selected %n file from the clipboard</numerusform>
            <numerusform>Selected %n files from the clipboard</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个文件, </source>
        <translation>
            <numerusform>%n file, </numerusform>
            <numerusform>%n files, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个文件夹</source>
        <translation>
            <numerusform>%n folder</numerusform>
            <numerusform>%n folders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已跳过 %n 个名称不是有效 UTF-8 编码的条目: 无法安全地处理它们。</source>
        <translation>
            <numerusform>Skipped %n entry whose name is not valid UTF-8: it cannot be handled safely.</numerusform>
            <numerusform>Skipped %n entries whose names are not valid UTF-8: they cannot be handled safely.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已添加 %n 个文件</source>
        <translation>
            <numerusform>Added %n file</numerusform>
            <numerusform>Added %n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已载入 %n 个条目</source>
        <translation>
            <numerusform>Loaded %n entry</numerusform>
            <numerusform>Loaded %n entries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>上次的重命名没有完成（%1，%n 个条目已完成）。撤消已完成的部分吗？</source>
        <translation>
            <numerusform>The last rename did not finish (%1, %n entry done). Undo the part that was done?</numerusform>
            <numerusform>The last rename did not finish (%1, %n entries done). Undo the part that was done?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>过滤后显示 %n 个文件</source>
        <translation>
            <numerusform>%n file shown after filtering</numerusform>
            <numerusform>%n files shown after filtering</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已应用字符转换到 %n 个文件的预览</source>
        <translation>
            <numerusform>Character conversion applied to the preview of %n file</numerusform>
            <numerusform>Character conversion applied to the preview of %n files</numerusform>
        </translation>
    </message>
    <message>
        <source>正在准备重命名</source>
        <translation>Preparing the rename</translation>
    </message>
    <message>
        <source>已取消重命名，未改动任何文件</source>
        <translation>Rename cancelled; nothing was changed</translation>
    </message>
    <message>
        <source>正在排序，请等排序结束</source>
        <translation>Sorting; wait until it ends</translation>
    </message>
    <message>
        <source>正在检查上次未完成的重命名，请稍候</source>
        <translation>Checking for an unfinished rename from last time; please wait</translation>
    </message>
    <message>
        <source>正在恢复</source>
        <translation>Recovering</translation>
    </message>
    <message>
        <source>恢复已取消</source>
        <translation>Recovery Cancelled</translation>
    </message>
    <message numerus="yes">
        <source>已处理 %n 个条目，其余的下次启动时再询问。</source>
        <translation>
            <numerusform>1 entry was handled; you will be asked about the rest at the next start.</numerusform>
            <numerusform>%n entries were handled; you will be asked about the rest at the next start.</numerusform>
        </translation>
    </message>
    <message>
        <source>不是文件夹: </source>
        <translation>Not a folder: </translation>
    </message>
    <message numerus="yes">
        <source>上次的撤消没有完成（%1，%n 个条目已撤消）。完成撤消吗？</source>
        <translation>
            <numerusform>The last undo did not finish (%1, %n entry given back). Finish the undo?</numerusform>
            <numerusform>The last undo did not finish (%1, %n entries given back). Finish the undo?</numerusform>
        </translation>
    </message>
    <message>
        <source>完成撤消</source>
        <translation>Finish the undo</translation>
    </message>
    <message>
        <source>保留重命名</source>
        <translation>Keep the rename</translation>
    </message>
    <message numerus="yes">
        <source>

其中 %n 个被过滤隐藏的条目也将改名。</source>
        <translation>
            <numerusform>

%n entry hidden by the filter is renamed too.</numerusform>
            <numerusform>

%n entries hidden by the filter are renamed too.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorlin::PreviewConflicts</name>
    <message>
        <source>冲突: %1</source>
        <translation>Conflicts: %1</translation>
    </message>
</context>
<context>
    <name>quorlin::PreviewPass</name>
    <message>
        <source>读取中…</source>
        <translation>Reading…</translation>
    </message>
</context>
<context>
    <name>quorlin::ResetableGroupBox</name>
    <message>
        <source>点击显示/隐藏使用说明</source>
        <translation>Click to show or hide the instructions</translation>
    </message>
    <message>
        <source>重置：清除此模块的所有输入内容</source>
        <translation>Reset: clears every input of this module</translation>
    </message>
    <message>
        <source>模块应用状态：
• 已勾选：执行重命名时将应用此模块的配置

提示：点击 ? 按钮查看详细使用说明</source>
        <translation>Module state:
• Ticked: renaming applies this module&apos;s settings

Tip: click the ? button for detailed instructions</translation>
    </message>
</context>
<context>
    <name>quorlin::UpdateDialog</name>
    <message>
        <source>发现新版本</source>
        <translation>New Version Available</translation>
    </message>
    <message>
        <source>最新版本: %1</source>
        <translation>Latest version: %1</translation>
    </message>
    <message>
        <source>更新内容:</source>
        <translation>What&apos;s new:</translation>
    </message>
    <message>
        <source>稍后提醒</source>
        <translation>Remind Me Later</translation>
    </message>
    <message>
        <source>立即更新</source>
        <translation>Update Now</translation>
    </message>
</context>
<context>
    <name>quorlin::UserButton</name>
    <message>
        <source>登录</source>
        <translation>Log In</translation>
    </message>
    <message>
        <source>已登录</source>
        <translation>Logged in</translation>
    </message>
    <message>
        <source>确认退出登录</source>
        <translation>Confirm Log Out</translation>
    </message>
    <message>
        <source>确定要退出登录吗？</source>
        <translation>Do you really want to log out?</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>退出登录失败</source>
        <translation>Logging out failed</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>已退出登录</source>
        <translation>Logged out</translation>
    </message>
    <message>
        <source>刷新用户信息失败</source>
        <translation>The user details could not be refreshed</translation>
    </message>
    <message>
        <source>用户信息已刷新</source>
        <translation>User details refreshed</translation>
    </message>
</context>
<context>
    <name>quorlin::UserPanel</name>
    <message>
        <source>未登录</source>
        <translation>Not logged in</translation>
    </message>
    <message>
        <source>账户</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>登录状态:</source>
        <translation>Login status:</translation>
    </message>
    <message>
        <source>已登录</source>
        <translation>Logged in</translation>
    </message>
    <message>
        <source>刷新信息</source>
        <translation>Refresh Details</translation>
    </message>
    <message>
        <source>退出登录</source>
        <translation>Log Out</translation>
    </message>
    <message>
        <source>未知用户</source>
        <translation>Unknown user</translation>
    </message>
    <message>
        <source>账户: %1</source>
        <translation>Account: %1</translation>
    </message>
</context>
</TS>
