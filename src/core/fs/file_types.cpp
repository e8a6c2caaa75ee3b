#include "core/fs/file_types.h"

#include "core/fs/paths.h"

#include <QCoreApplication>
#include <QHash>

namespace quorlin {

namespace {

// Lower-case extension with its dot -> the type shown in the table.
const struct {
    const char* extension;
    const char* type;
} FILE_TYPES[] = {
    {".jpg", QT_TRANSLATE_NOOP("FileType", "JPG 图片文件")},
    {".jpeg", QT_TRANSLATE_NOOP("FileType", "JPEG 图片文件")},
    {".png", QT_TRANSLATE_NOOP("FileType", "PNG 图片文件")},
    {".gif", QT_TRANSLATE_NOOP("FileType", "GIF 图片文件")},
    {".bmp", QT_TRANSLATE_NOOP("FileType", "BMP 图片文件")},
    {".ico", QT_TRANSLATE_NOOP("FileType", "ICO 图标文件")},
    {".svg", QT_TRANSLATE_NOOP("FileType", "SVG 矢量图")},
    {".webp", QT_TRANSLATE_NOOP("FileType", "WebP 图片文件")},
    {".tiff", QT_TRANSLATE_NOOP("FileType", "TIFF 图片文件")},
    {".tif", QT_TRANSLATE_NOOP("FileType", "TIF 图片文件")},
    {".psd", QT_TRANSLATE_NOOP("FileType", "PSD 图片文件")},
    {".raw", QT_TRANSLATE_NOOP("FileType", "RAW 图片文件")},
    {".txt", QT_TRANSLATE_NOOP("FileType", "文本文档")},
    {".doc", QT_TRANSLATE_NOOP("FileType", "DOC 文档")},
    {".docx", QT_TRANSLATE_NOOP("FileType", "DOCX 文档")},
    {".pdf", QT_TRANSLATE_NOOP("FileType", "PDF 文档")},
    {".rtf", QT_TRANSLATE_NOOP("FileType", "RTF 文档")},
    {".odt", QT_TRANSLATE_NOOP("FileType", "ODT 文档")},
    {".md", QT_TRANSLATE_NOOP("FileType", "Markdown 文档")},
    {".xls", QT_TRANSLATE_NOOP("FileType", "XLS 工作表")},
    {".xlsx", QT_TRANSLATE_NOOP("FileType", "XLSX 工作表")},
    {".csv", QT_TRANSLATE_NOOP("FileType", "CSV 文件")},
    {".ods", QT_TRANSLATE_NOOP("FileType", "ODS 工作表")},
    {".ppt", QT_TRANSLATE_NOOP("FileType", "PPT 演示文稿")},
    {".pptx", QT_TRANSLATE_NOOP("FileType", "PPTX 演示文稿")},
    {".odp", QT_TRANSLATE_NOOP("FileType", "ODP 演示文稿")},
    {".zip", QT_TRANSLATE_NOOP("FileType", "ZIP 压缩文件")},
    {".rar", QT_TRANSLATE_NOOP("FileType", "RAR 压缩文件")},
    {".7z", QT_TRANSLATE_NOOP("FileType", "7Z 压缩文件")},
    {".tar", QT_TRANSLATE_NOOP("FileType", "TAR 压缩文件")},
    {".gz", QT_TRANSLATE_NOOP("FileType", "GZ 压缩文件")},
    {".bz2", QT_TRANSLATE_NOOP("FileType", "BZ2 压缩文件")},
    {".mp3", QT_TRANSLATE_NOOP("FileType", "MP3 音频文件")},
    {".wav", QT_TRANSLATE_NOOP("FileType", "WAV 音频文件")},
    {".flac", QT_TRANSLATE_NOOP("FileType", "FLAC 音频文件")},
    {".aac", QT_TRANSLATE_NOOP("FileType", "AAC 音频文件")},
    {".ogg", QT_TRANSLATE_NOOP("FileType", "OGG 音频文件")},
    {".wma", QT_TRANSLATE_NOOP("FileType", "WMA 音频文件")},
    {".m4a", QT_TRANSLATE_NOOP("FileType", "M4A 音频文件")},
    {".mp4", QT_TRANSLATE_NOOP("FileType", "MP4 视频文件")},
    {".avi", QT_TRANSLATE_NOOP("FileType", "AVI 视频文件")},
    {".mkv", QT_TRANSLATE_NOOP("FileType", "MKV 视频文件")},
    {".mov", QT_TRANSLATE_NOOP("FileType", "MOV 视频文件")},
    {".wmv", QT_TRANSLATE_NOOP("FileType", "WMV 视频文件")},
    {".flv", QT_TRANSLATE_NOOP("FileType", "FLV 视频文件")},
    {".webm", QT_TRANSLATE_NOOP("FileType", "WebM 视频文件")},
    {".m4v", QT_TRANSLATE_NOOP("FileType", "M4V 视频文件")},
    {".rmvb", QT_TRANSLATE_NOOP("FileType", "RMVB 视频文件")},
    {".rm", QT_TRANSLATE_NOOP("FileType", "RM 视频文件")},
    {".exe", QT_TRANSLATE_NOOP("FileType", "应用程序")},
    {".msi", QT_TRANSLATE_NOOP("FileType", "MSI 安装包")},
    {".bat", QT_TRANSLATE_NOOP("FileType", "批处理文件")},
    {".cmd", QT_TRANSLATE_NOOP("FileType", "命令脚本")},
    {".ps1", QT_TRANSLATE_NOOP("FileType", "PowerShell 脚本")},
    {".sh", QT_TRANSLATE_NOOP("FileType", "Shell 脚本")},
    {".py", QT_TRANSLATE_NOOP("FileType", "Python 文件")},
    {".js", QT_TRANSLATE_NOOP("FileType", "JavaScript 文件")},
    {".ts", QT_TRANSLATE_NOOP("FileType", "TypeScript 文件")},
    {".html", QT_TRANSLATE_NOOP("FileType", "HTML 文件")},
    {".htm", QT_TRANSLATE_NOOP("FileType", "HTM 文件")},
    {".css", QT_TRANSLATE_NOOP("FileType", "CSS 样式表")},
    {".java", QT_TRANSLATE_NOOP("FileType", "Java 文件")},
    {".c", QT_TRANSLATE_NOOP("FileType", "C 源文件")},
    {".cpp", QT_TRANSLATE_NOOP("FileType", "C++ 源文件")},
    {".h", QT_TRANSLATE_NOOP("FileType", "C 头文件")},
    {".hpp", QT_TRANSLATE_NOOP("FileType", "C++ 头文件")},
    {".cs", QT_TRANSLATE_NOOP("FileType", "C# 文件")},
    {".go", QT_TRANSLATE_NOOP("FileType", "Go 文件")},
    {".rs", QT_TRANSLATE_NOOP("FileType", "Rust 文件")},
    {".php", QT_TRANSLATE_NOOP("FileType", "PHP 文件")},
    {".rb", QT_TRANSLATE_NOOP("FileType", "Ruby 文件")},
    {".swift", QT_TRANSLATE_NOOP("FileType", "Swift 文件")},
    {".kt", QT_TRANSLATE_NOOP("FileType", "Kotlin 文件")},
    {".sql", QT_TRANSLATE_NOOP("FileType", "SQL 文件")},
    {".json", QT_TRANSLATE_NOOP("FileType", "JSON 文件")},
    {".xml", QT_TRANSLATE_NOOP("FileType", "XML 文件")},
    {".yaml", QT_TRANSLATE_NOOP("FileType", "YAML 文件")},
    {".yml", QT_TRANSLATE_NOOP("FileType", "YAML 文件")},
    {".ini", QT_TRANSLATE_NOOP("FileType", "INI 配置文件")},
    {".cfg", QT_TRANSLATE_NOOP("FileType", "配置文件")},
    {".conf", QT_TRANSLATE_NOOP("FileType", "配置文件")},
    {".log", QT_TRANSLATE_NOOP("FileType", "日志文件")},
    {".db", QT_TRANSLATE_NOOP("FileType", "数据库文件")},
    {".sqlite", QT_TRANSLATE_NOOP("FileType", "SQLite 数据库")},
    {".lnk", QT_TRANSLATE_NOOP("FileType", "快捷方式")},
    {".url", QT_TRANSLATE_NOOP("FileType", "网址快捷方式")},
    {".ttf", QT_TRANSLATE_NOOP("FileType", "TTF 字体文件")},
    {".otf", QT_TRANSLATE_NOOP("FileType", "OTF 字体文件")},
    {".woff", QT_TRANSLATE_NOOP("FileType", "WOFF 字体文件")},
    {".woff2", QT_TRANSLATE_NOOP("FileType", "WOFF2 字体文件")},
    {".iso", QT_TRANSLATE_NOOP("FileType", "ISO 镜像文件")},
    {".img", QT_TRANSLATE_NOOP("FileType", "IMG 镜像文件")},
    {".dll", QT_TRANSLATE_NOOP("FileType", "DLL 动态库")},
    {".sys", QT_TRANSLATE_NOOP("FileType", "系统文件")},
    {".tmp", QT_TRANSLATE_NOOP("FileType", "临时文件")},
    {".bak", QT_TRANSLATE_NOOP("FileType", "备份文件")},
};

// Built on first use, when the interface language is installed.
const QHash<QString, QString>& file_type_map()
{
    static const QHash<QString, QString> map = [] {
        QHash<QString, QString> types;
        types.reserve(std::size(FILE_TYPES));
        for (const auto& [extension, type] : FILE_TYPES)
            types.insert(QLatin1StringView(extension), QCoreApplication::translate("FileType", type));
        return types;
    }();
    return map;
}

} // namespace

QString format_size(qint64 bytes)
{
    static const char* const units[] = {"B", "KB", "MB", "GB", "TB"};
    double value = double(bytes);
    int unit = 0;
    while (value >= 1024.0 && unit < 4) {
        value /= 1024.0;
        ++unit;
    }
    return QString::number(value, 'f', 1) + u' ' + QLatin1StringView(units[unit]);
}

QString get_file_type_description(const QString& name)
{
    static const QString PLAIN_FILE = QCoreApplication::translate("FileType", "文件");
    static const QString FILE_OF_EXTENSION = QCoreApplication::translate("FileType", "%1 文件");
    const QString ext = file_extension(name).toLower();
    if (ext.isEmpty())
        return PLAIN_FILE;
    const QHash<QString, QString>& types = file_type_map();
    const auto found = types.constFind(ext);
    if (found != types.constEnd())
        return *found;
    return FILE_OF_EXTENSION.arg(ext.mid(1).toUpper());
}

QStringList known_file_types()
{
    return file_type_map().values();
}

} // namespace quorlin
