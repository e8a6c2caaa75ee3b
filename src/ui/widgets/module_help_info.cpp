#include "ui/widgets/module_help_info.h"

#include "core/base/help_content.h"

#include <QCoreApplication>

#include <array>

namespace quorlin {

namespace {

struct ModuleHelpText {
    // The title the window gives the module's box, in the window's context.
    const char* module;
    const char* title;
    // "%1" stands for the tag template's example name.
    const char* content;
};

} // namespace

const QHash<QString, ModuleHelp>& module_help_info()
{
    static constexpr std::array<ModuleHelpText, 13> texts = {{
        {QT_TRANSLATE_NOOP("quorlin::MainWindow", "正则(1)"),
            QT_TRANSLATE_NOOP("ModuleHelp", "正则表达式模块"),
            QT_TRANSLATE_NOOP("ModuleHelp",
                "【功能介绍】\n使用正则表达式进行高级文件名匹配和替换。\n\n【基本操作】\n• "
                "匹配：输入正则表达式模式")},
        {QT_TRANSLATE_NOOP("quorlin::MainWindow", "文件(2)"), QT_TRANSLATE_NOOP("ModuleHelp", "文件名模块"),
            QT_TRANSLATE_NOOP("ModuleHelp",
                "【功能介绍】\n设置文件名的基本处理模式。\n\n【基本操作】\n• 保持：保持原文件名不变\n• "
                "移除：清空文件名（需配合其他模块）\n• 固定：将所有文件名替换为指定名称\n• "
                "反转：反转文件名字符顺序\n• "
                "标签模板：把固定名当作模板，花括号中的字段取自音乐标签或照片信息：{artist} {album} {title} "
                "{track}（{track:02} 补零） {year} {genre} {make} {model} {lens} {width} {height} "
                "{taken}（{taken:%Y-%m-%d}）；文件没有的字段为空，{{ 和 }} 表示花括号本身\n\n【示例】\n模式: "
                "固定  名称: 图片  → 所有文件改名为'图片'\n模式: 标签模板  固定名: {track:02} {artist} - "
                "{title}  → %1")},
        {QT_TRANSLATE_NOOP("quorlin::MainWindow", "替换(3)"), QT_TRANSLATE_NOOP("ModuleHelp", "替换模块"),
            QT_TRANSLATE_NOOP("ModuleHelp",
                "【功能介绍】\n简单的文本查找和替换功能。\n\n【基本操作】\n• 查找：输入要查找的文本\n• "
                "替换为：输入替换后的文本（留空则删除）\n• "
                "区分大小写：勾选后严格匹配大小写\n\n【示例】\n查找: 副本  替换为: (空)  → "
                "删除文件名中的'副本'")},
        {QT_TRANSLATE_NOOP("quorlin::MainWindow", "大小写(4)"), QT_TRANSLATE_NOOP("ModuleHelp", "大小写模块"),
            QT_TRANSLATE_NOOP("ModuleHelp",
                "【功能介绍】\n转换文件名的大小写格式。\n\n【基本操作】\n• 大写：全部转为大写字母\n• "
                "小写：全部转为小写字母\n• 首字母大写：每个单词首字母大写\n• 句首大写：仅首字母大写\n• "
                "反转：大小写互换\n\n【示例】\n模式: 首字母大写  → hello world → Hello World")},
        {QT_TRANSLATE_NOOP("quorlin::MainWindow", "移除(5)"), QT_TRANSLATE_NOOP("ModuleHelp", "移除模块"),
            QT_TRANSLATE_NOOP("ModuleHelp",
                "【功能介绍】\n移除文件名中的指定内容。\n\n【基本操作】\n• "
                "最初/最后：移除开头或结尾的N个字符\n• 从/到：移除指定位置范围的字符\n• "
                "字符/单词：移除指定的字符或单词\n• 裁切：根据指定文本裁切文件名\n• "
                "复选框：移除数字、汉字、符号等\n\n【示例】\n最初: 3  → 移除文件名开头3个字符")},
        {QT_TRANSLATE_NOOP("quorlin::MainWindow", "移动/复制(6)"),
            QT_TRANSLATE_NOOP("ModuleHelp", "移动/复制模块"),
            QT_TRANSLATE_NOOP("ModuleHelp",
                "【功能介绍】\n移动或复制文件名中的部分字符。\n\n【基本操作】\n• "
                "操作：选择复制/移动到开头或结尾\n• 从位置：开始提取的位置（从0开始）\n• "
                "字符数：要提取的字符数量\n• 分隔符：添加在移动/复制内容之间\n\n【示例】\n复制开始  从: 0  "
                "字符数: 3  → abc_abcdef")},
        {QT_TRANSLATE_NOOP("quorlin::MainWindow", "添加(7)"), QT_TRANSLATE_NOOP("ModuleHelp", "添加模块"),
            QT_TRANSLATE_NOOP("ModuleHelp",
                "【功能介绍】\n在文件名中添加前缀、后缀或插入文本。\n\n【基本操作】\n• "
                "前缀：在文件名开头添加文本\n• 后缀：在文件名结尾添加文本\n• 插入：在指定位置插入文本\n• "
                "位置：指定插入位置（从0开始）\n\n【示例】\n前缀: [2024]  → 在所有文件名前添加'[2024]'")},
        {QT_TRANSLATE_NOOP("quorlin::MainWindow", "自动日期(8)"),
            QT_TRANSLATE_NOOP("ModuleHelp", "自动日期模块"),
            QT_TRANSLATE_NOOP("ModuleHelp",
                "【功能介绍】\n自动添加文件的日期时间信息。\n\n【基本操作】\n• "
                "方式：选择日期添加位置（前缀/后缀/固定）\n• "
                "类型：选择日期来源（创建/修改/访问时间、当前时间、拍摄时间）\n• 拍摄时间：照片 EXIF/XMP "
                "中的拍摄时间（%f 为其亚秒）；没有时使用修改时间，新文件名以斜体显示\n• "
                "格式：选择日期格式（年月日/日月年等）\n• 分隔/连接：设置日期分隔符和连接符\n• "
                "定制：自定义strftime格式，如 %Y-%m-%d\n\n【示例】\n方式: 前缀  格式: 年月日  → "
                "20241208_文件名\n定制: %Y年%m月%d日  → 2024年12月08日_文件名\n类型: 拍摄时间  方式: 前缀  → "
                "IMG_4711.JPG → 20210704_IMG_4711.JPG")},
        {QT_TRANSLATE_NOOP("quorlin::MainWindow", "文件夹名(9)"),
            QT_TRANSLATE_NOOP("ModuleHelp", "文件夹名模块"),
            QT_TRANSLATE_NOOP("ModuleHelp",
                "【功能介绍】\n将父文件夹名称添加到文件名中。\n\n【基本操作】\n• "
                "位置：选择添加到前缀或后缀\n• 分隔符：文件夹名与文件名之间的分隔符\n• "
                "层级数：向上获取几级文件夹名\n\n【示例】\n位置: 前缀  层级: 1  → 文件夹名_文件名")},
        {QT_TRANSLATE_NOOP("quorlin::MainWindow", "编号(10)"), QT_TRANSLATE_NOOP("ModuleHelp", "编号模块"),
            QT_TRANSLATE_NOOP("ModuleHelp",
                "【功能介绍】\n为文件添加序号编号。\n\n【基本操作】\n• "
                "方式：选择编号位置（前缀/后缀/插入）\n• 开始/递增：设置起始值和递增步长\n• "
                "对齐：设置数字位数（补零）\n• 类型：十进制/十六进制/字母\n• "
                "罗马数：使用罗马数字编号\n\n【示例】\n方式: 前缀  开始: 1  对齐: 3  → 001_文件名")},
        {QT_TRANSLATE_NOOP("quorlin::MainWindow", "扩展名(11)"),
            QT_TRANSLATE_NOOP("ModuleHelp", "扩展名模块"),
            QT_TRANSLATE_NOOP("ModuleHelp",
                "【功能介绍】\n处理文件扩展名。\n\n【基本操作】\n• 相同：保持扩展名不变\n• "
                "小写/大写：转换扩展名大小写\n• 标题：扩展名首字母大写\n• 固定：替换为指定扩展名\n• "
                "额外：在原扩展名后添加\n• 移除：删除扩展名\n\n【示例】\n模式: 小写  → .TXT → .txt")},
        {QT_TRANSLATE_NOOP("quorlin::MainWindow", "选择(12)"),
            QT_TRANSLATE_NOOP("ModuleHelp", "选择过滤模块"),
            QT_TRANSLATE_NOOP("ModuleHelp",
                "【功能介绍】\n根据条件过滤和选择文件。\n\n【基本操作】\n• "
                "过滤：输入文件名过滤条件（支持通配符）\n• 区分大小写：勾选后严格匹配大小写\n• "
                "文件夹/文件：选择要显示的类型\n• 隐藏：是否显示隐藏文件\n• 名称长度：按文件名长度过滤\n• "
                "路径长度：按完整路径长度过滤\n\n【示例】\n过滤: *.jpg  → 只显示jpg文件")},
        {QT_TRANSLATE_NOOP("quorlin::MainWindow", "新位置(13)"),
            QT_TRANSLATE_NOOP("ModuleHelp", "新位置模块"),
            QT_TRANSLATE_NOOP("ModuleHelp",
                "【功能介绍】\n将重命名后的文件移动或复制到新位置。\n\n【基本操作】\n• "
                "路径：选择目标文件夹路径\n• 复制不移动：勾选后复制文件而非移动\n\n【注意事项】\n• "
                "如果目标路径不存在会自动创建\n• 移动操作会从原位置删除文件\n• "
                "复制操作保留原文件\n\n【示例】\n路径: D:\\整理  → 文件重命名后移动到D:\\整理")},
    }};
    static const QHash<QString, ModuleHelp> info = [] {
        QHash<QString, ModuleHelp> hash;
        for (const ModuleHelpText& text : texts) {
            QString content = QCoreApplication::translate("ModuleHelp", text.content);
            if (content.contains(QLatin1StringView("%1")))
                content = content.arg(tag_example_name());
            hash.insert(QCoreApplication::translate("quorlin::MainWindow", text.module),
                {QCoreApplication::translate("ModuleHelp", text.title), content});
        }
        return hash;
    }();
    return info;
}

} // namespace quorlin
