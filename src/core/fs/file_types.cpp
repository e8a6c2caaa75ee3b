#include "core/fs/file_types.h"

#include "core/fs/paths.h"

using namespace Qt::StringLiterals;

namespace quorlin {

const QHash<QString, QString> FILE_TYPE_MAP = {
    {u".jpg"_s, u"JPG 图片文件"_s},
    {u".jpeg"_s, u"JPEG 图片文件"_s},
    {u".png"_s, u"PNG 图片文件"_s},
    {u".gif"_s, u"GIF 图片文件"_s},
    {u".bmp"_s, u"BMP 图片文件"_s},
    {u".ico"_s, u"ICO 图标文件"_s},
    {u".svg"_s, u"SVG 矢量图"_s},
    {u".webp"_s, u"WebP 图片文件"_s},
    {u".tiff"_s, u"TIFF 图片文件"_s},
    {u".tif"_s, u"TIF 图片文件"_s},
    {u".psd"_s, u"PSD 图片文件"_s},
    {u".raw"_s, u"RAW 图片文件"_s},
    {u".txt"_s, u"文本文档"_s},
    {u".doc"_s, u"DOC 文档"_s},
    {u".docx"_s, u"DOCX 文档"_s},
    {u".pdf"_s, u"PDF 文档"_s},
    {u".rtf"_s, u"RTF 文档"_s},
    {u".odt"_s, u"ODT 文档"_s},
    {u".md"_s, u"Markdown 文档"_s},
    {u".xls"_s, u"XLS 工作表"_s},
    {u".xlsx"_s, u"XLSX 工作表"_s},
    {u".csv"_s, u"CSV 文件"_s},
    {u".ods"_s, u"ODS 工作表"_s},
    {u".ppt"_s, u"PPT 演示文稿"_s},
    {u".pptx"_s, u"PPTX 演示文稿"_s},
    {u".odp"_s, u"ODP 演示文稿"_s},
    {u".zip"_s, u"ZIP 压缩文件"_s},
    {u".rar"_s, u"RAR 压缩文件"_s},
    {u".7z"_s, u"7Z 压缩文件"_s},
    {u".tar"_s, u"TAR 压缩文件"_s},
    {u".gz"_s, u"GZ 压缩文件"_s},
    {u".bz2"_s, u"BZ2 压缩文件"_s},
    {u".mp3"_s, u"MP3 音频文件"_s},
    {u".wav"_s, u"WAV 音频文件"_s},
    {u".flac"_s, u"FLAC 音频文件"_s},
    {u".aac"_s, u"AAC 音频文件"_s},
    {u".ogg"_s, u"OGG 音频文件"_s},
    {u".wma"_s, u"WMA 音频文件"_s},
    {u".m4a"_s, u"M4A 音频文件"_s},
    {u".mp4"_s, u"MP4 视频文件"_s},
    {u".avi"_s, u"AVI 视频文件"_s},
    {u".mkv"_s, u"MKV 视频文件"_s},
    {u".mov"_s, u"MOV 视频文件"_s},
    {u".wmv"_s, u"WMV 视频文件"_s},
    {u".flv"_s, u"FLV 视频文件"_s},
    {u".webm"_s, u"WebM 视频文件"_s},
    {u".m4v"_s, u"M4V 视频文件"_s},
    {u".rmvb"_s, u"RMVB 视频文件"_s},
    {u".rm"_s, u"RM 视频文件"_s},
    {u".exe"_s, u"应用程序"_s},
    {u".msi"_s, u"MSI 安装包"_s},
    {u".bat"_s, u"批处理文件"_s},
    {u".cmd"_s, u"命令脚本"_s},
    {u".ps1"_s, u"PowerShell 脚本"_s},
    {u".sh"_s, u"Shell 脚本"_s},
    {u".py"_s, u"Python 文件"_s},
    {u".js"_s, u"JavaScript 文件"_s},
    {u".ts"_s, u"TypeScript 文件"_s},
    {u".html"_s, u"HTML 文件"_s},
    {u".htm"_s, u"HTM 文件"_s},
    {u".css"_s, u"CSS 样式表"_s},
    {u".java"_s, u"Java 文件"_s},
    {u".c"_s, u"C 源文件"_s},
    {u".cpp"_s, u"C++ 源文件"_s},
    {u".h"_s, u"C 头文件"_s},
    {u".hpp"_s, u"C++ 头文件"_s},
    {u".cs"_s, u"C# 文件"_s},
    {u".go"_s, u"Go 文件"_s},
    {u".rs"_s, u"Rust 文件"_s},
    {u".php"_s, u"PHP 文件"_s},
    {u".rb"_s, u"Ruby 文件"_s},
    {u".swift"_s, u"Swift 文件"_s},
    {u".kt"_s, u"Kotlin 文件"_s},
    {u".sql"_s, u"SQL 文件"_s},
    {u".json"_s, u"JSON 文件"_s},
    {u".xml"_s, u"XML 文件"_s},
    {u".yaml"_s, u"YAML 文件"_s},
    {u".yml"_s, u"YAML 文件"_s},
    {u".ini"_s, u"INI 配置文件"_s},
    {u".cfg"_s, u"配置文件"_s},
    {u".conf"_s, u"配置文件"_s},
    {u".log"_s, u"日志文件"_s},
    {u".db"_s, u"数据库文件"_s},
    {u".sqlite"_s, u"SQLite 数据库"_s},
    {u".lnk"_s, u"快捷方式"_s},
    {u".url"_s, u"网址快捷方式"_s},
    {u".ttf"_s, u"TTF 字体文件"_s},
    {u".otf"_s, u"OTF 字体文件"_s},
    {u".woff"_s, u"WOFF 字体文件"_s},
    {u".woff2"_s, u"WOFF2 字体文件"_s},
    {u".iso"_s, u"ISO 镜像文件"_s},
    {u".img"_s, u"IMG 镜像文件"_s},
    {u".dll"_s, u"DLL 动态库"_s},
    {u".sys"_s, u"系统文件"_s},
    {u".tmp"_s, u"临时文件"_s},
    {u".bak"_s, u"备份文件"_s},
};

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
    const QString ext = file_extension(name).toLower();
    if (ext.isEmpty())
        return u"文件"_s;
    const auto found = FILE_TYPE_MAP.constFind(ext);
    if (found != FILE_TYPE_MAP.constEnd())
        return *found;
    return ext.mid(1).toUpper() + u" 文件"_s;
}

} // namespace quorlin
