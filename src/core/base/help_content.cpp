#include "core/base/help_content.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

// The pages are built when shown, so that they speak the interface language.
QString help_text(const char* source)
{
    return QCoreApplication::translate("Help", source);
}

struct Entry {
    const char* title;
    const char* text;
};

QString bullet_list(const QStringList& items)
{
    QString html = u"<ul>"_s;
    for (const QString& item : items)
        html += u"<li>"_s + item + u"</li>"_s;
    return html + u"</ul>"_s;
}

template <std::size_t N> QString titled_list(const std::array<Entry, N>& entries)
{
    QStringList items;
    for (const Entry& entry : entries)
        items << u"<b>"_s + help_text(entry.title) + u"</b> - "_s + help_text(entry.text);
    return bullet_list(items);
}

} // namespace

QString tag_example_name()
{
    // Music tags in Chinese, the same in every language: the example shows
    // that such names come through as they are.
    return u"03 周杰伦 - 晴天.mp3"_s;
}

HelpMessage help_contents()
{
    static constexpr std::array<Entry, 11> modules = {{
        {QT_TRANSLATE_NOOP("Help", "正则(1)"), QT_TRANSLATE_NOOP("Help", "使用正则表达式进行高级匹配替换")},
        {QT_TRANSLATE_NOOP("Help", "文件(2)"),
            QT_TRANSLATE_NOOP("Help", "设置文件名处理模式，或按音乐标签、照片信息生成文件名")},
        {QT_TRANSLATE_NOOP("Help", "替换(3)"), QT_TRANSLATE_NOOP("Help", "简单的文本查找替换")},
        {QT_TRANSLATE_NOOP("Help", "大小写(4)"), QT_TRANSLATE_NOOP("Help", "转换文件名大小写")},
        {QT_TRANSLATE_NOOP("Help", "移除(5)"), QT_TRANSLATE_NOOP("Help", "移除指定字符或位置的内容")},
        {QT_TRANSLATE_NOOP("Help", "移动/复制(6)"),
            QT_TRANSLATE_NOOP("Help", "移动或复制文件名中的部分内容")},
        {QT_TRANSLATE_NOOP("Help", "添加(7)"), QT_TRANSLATE_NOOP("Help", "添加前缀、后缀或插入文本")},
        {QT_TRANSLATE_NOOP("Help", "自动日期(8)"),
            QT_TRANSLATE_NOOP("Help", "添加文件日期信息或照片的拍摄时间")},
        {QT_TRANSLATE_NOOP("Help", "文件夹名(9)"), QT_TRANSLATE_NOOP("Help", "添加父文件夹名称")},
        {QT_TRANSLATE_NOOP("Help", "编号(10)"), QT_TRANSLATE_NOOP("Help", "为文件添加序号")},
        {QT_TRANSLATE_NOOP("Help", "扩展名(11)"), QT_TRANSLATE_NOOP("Help", "处理文件扩展名")},
    }};
    static constexpr std::array<Entry, 11> options = {{
        {QT_TRANSLATE_NOOP("Help", "避免重复项"),
            QT_TRANSLATE_NOOP("Help",
                "（默认勾选）按计划的顺序重命名：链式改名先改空出名称的一项，互换或循环改名经过同一文件夹中的"
                "临"
                "时名称，"
                "文件夹中的条目先于文件夹本身；有冲突的条目不会被改动")},
        {QT_TRANSLATE_NOOP("Help", "用反序重命名"),
            QT_TRANSLATE_NOOP("Help", "按表格的相反顺序重命名；两项都不勾选时按表格顺序")},
        {QT_TRANSLATE_NOOP("Help", "覆盖目标文件"),
            QT_TRANSLATE_NOOP("Help",
                "新名称被批次之外的条目占用时，先把该条目移到回收站（不会直接覆盖），撤消时放回原处；"
                "确认框说明有几个条目将移到回收站")},
        {QT_TRANSLATE_NOOP("Help", "复制到新位置"),
            QT_TRANSLATE_NOOP("Help", "与新位置(13)的\"复制不移动\"相同")},
        {QT_TRANSLATE_NOOP("Help", "保持自动编号"),
            QT_TRANSLATE_NOOP("Help", "重命名后编号模块保留，下一批从上一批的最后编号加递增值开始")},
        {QT_TRANSLATE_NOOP("Help", "忽略隐藏文件"),
            QT_TRANSLATE_NOOP("Help", "加载和拖放时不列出以 \".\" 开头的条目（及隐藏文件夹中的内容）")},
        {QT_TRANSLATE_NOOP("Help", "冲突"),
            QT_TRANSLATE_NOOP("Help",
                "预览中无法实现的新名称显示为红色，状态列说明原因：重名、目标已存在、名称无效、名称过长；"
                "状态栏显示冲突数")},
        {QT_TRANSLATE_NOOP("Help", "例外（大小写(4)）"),
            QT_TRANSLATE_NOOP(
                "Help", "用 \";\" 或 \",\" 分隔的词，大小写转换后按输入的原样写出，如 iPhone;USB;of")},
        {QT_TRANSLATE_NOOP("Help", "包含扩展名（正则(1)）"),
            QT_TRANSLATE_NOOP("Help", "正则表达式作用于含扩展名的完整文件名")},
        {QT_TRANSLATE_NOOP("Help", "文件夹（编号(10)）"),
            QT_TRANSLATE_NOOP("Help", "每个文件夹中的条目各自从起始编号开始编号（加载子文件夹时）")},
        {QT_TRANSLATE_NOOP("Help", "自动选择条目、忽略扩展名、字空间、包含数字、包含符号"),
            QT_TRANSLATE_NOOP("Help", "暂无作用")},
    }};
    static constexpr std::array<const char*, 4> steps = {
        QT_TRANSLATE_NOOP("Help", "1. 在左侧文件夹树中选择目录，或直接拖放文件/文件夹到窗口"),
        QT_TRANSLATE_NOOP("Help", "2. 在下方规则面板中勾选并配置需要的重命名规则"),
        QT_TRANSLATE_NOOP("Help", "3. 实时预览新文件名（蓝色显示变化）"),
        QT_TRANSLATE_NOOP("Help", "4. 点击\"重命名\"按钮执行操作"),
    };
    QString html = u"<h2>"_s + help_text(QT_TRANSLATE_NOOP("Help", "VellionAIQuorlin - 帮助文档"))
        + u"</h2><h3>"_s + help_text(QT_TRANSLATE_NOOP("Help", "基本操作")) + u"</h3>"_s;
    for (const char* step : steps)
        html += u"<p>"_s + help_text(step) + u"</p>"_s;
    html += u"<h3>"_s + help_text(QT_TRANSLATE_NOOP("Help", "功能模块说明")) + u"</h3>"_s
        + titled_list(modules) + u"<h3>"_s + help_text(QT_TRANSLATE_NOOP("Help", "选项")) + u"</h3>"_s
        + titled_list(options);
    return {help_text(QT_TRANSLATE_NOOP("Help", "帮助内容")), html};
}

HelpMessage help_index()
{
    // B names the rule-file save of the options menu, the program's backup;
    // P gives the rename command's real shortcut.
    static constexpr std::array<Entry, 9> letters = {{
        {QT_TRANSLATE_NOOP("Help", "A"), QT_TRANSLATE_NOOP("Help", "添加前缀/后缀 - 添加(7)模块")},
        {QT_TRANSLATE_NOOP("Help", "B"),
            QT_TRANSLATE_NOOP("Help", "备份规则 - 选项菜单 › 配置 › 保存当前配置")},
        {QT_TRANSLATE_NOOP("Help", "D"), QT_TRANSLATE_NOOP("Help", "大小写转换 - 大小写(4)模块")},
        {QT_TRANSLATE_NOOP("Help", "K"), QT_TRANSLATE_NOOP("Help", "扩展名处理 - 扩展名(11)模块")},
        {QT_TRANSLATE_NOOP("Help", "P"), QT_TRANSLATE_NOOP("Help", "Quorlin - Ctrl+R快捷键")},
        {QT_TRANSLATE_NOOP("Help", "R"), QT_TRANSLATE_NOOP("Help", "日期添加 - 自动日期(8)模块")},
        {QT_TRANSLATE_NOOP("Help", "T"), QT_TRANSLATE_NOOP("Help", "替换文本 - 替换(3)模块")},
        {QT_TRANSLATE_NOOP("Help", "Y"), QT_TRANSLATE_NOOP("Help", "移除字符 - 移除(5)模块")},
        {QT_TRANSLATE_NOOP("Help", "Z"), QT_TRANSLATE_NOOP("Help", "正则表达式 - 正则(1)模块")},
    }};
    // Each language files a subject under a letter of its own words.
    QList<std::pair<QString, QString>> entries;
    for (const Entry& letter : letters)
        entries.append({help_text(letter.title), help_text(letter.text)});
    std::stable_sort(
        entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const QString title = help_text(QT_TRANSLATE_NOOP("Help", "帮助索引"));
    QString html = u"<h3>"_s + title + u"</h3>"_s;
    for (const auto& [letter, text] : entries)
        html += u"<p><b>"_s + letter + u"</b></p>"_s + bullet_list({text});
    return {title, html};
}

QList<HelpTopic> help_topics()
{
    static constexpr std::array<Entry, 9> topics = {{
        {QT_TRANSLATE_NOOP("Help", "正则"),
            QT_TRANSLATE_NOOP(
                "Help", "正则(1)模块：使用正则表达式进行高级匹配和替换。\n语法：使用标准正则表达式语法。")},
        {QT_TRANSLATE_NOOP("Help", "替换"),
            QT_TRANSLATE_NOOP("Help", "替换(3)模块：简单的文本查找替换功能。\n支持区分大小写选项。")},
        {QT_TRANSLATE_NOOP("Help", "移除"),
            QT_TRANSLATE_NOOP(
                "Help", "移除(5)模块：移除文件名中的指定内容。\n可按位置、字符、数字等方式移除。")},
        {QT_TRANSLATE_NOOP("Help", "添加"),
            QT_TRANSLATE_NOOP("Help", "添加(7)模块：在文件名中添加内容。\n支持前缀、后缀和指定位置插入。")},
        {QT_TRANSLATE_NOOP("Help", "编号"),
            QT_TRANSLATE_NOOP(
                "Help", "编号(10)模块：为文件添加序号。\n支持十进制、十六进制、字母和罗马数字。")},
        {QT_TRANSLATE_NOOP("Help", "大小写"),
            QT_TRANSLATE_NOOP(
                "Help", "大小写(4)模块：转换文件名大小写。\n支持全大写、全小写、首字母大写等。")},
        {QT_TRANSLATE_NOOP("Help", "扩展名"),
            QT_TRANSLATE_NOOP("Help", "扩展名(11)模块：处理文件扩展名。\n可修改、移除或添加扩展名。")},
        {QT_TRANSLATE_NOOP("Help", "日期"),
            QT_TRANSLATE_NOOP("Help",
                "自动日期(8)模块：添加文件日期信息。\n可使用创建、修改、访问时间、当前时间或照片的拍摄时间"
                "（EXIF/XMP，没有时使用修改时间）。\n例：类型: 拍摄时间  方式: 前缀  → "
                "20210704_IMG_4711.JPG")},
        {QT_TRANSLATE_NOOP("Help", "标签"),
            QT_TRANSLATE_NOOP("Help",
                "文件(2)模块的标签模板：固定名中的 {artist} {album} {title} {track} {year} {genre} "
                "{make} {model} {lens} {width} {height} {taken} 取自音乐标签或照片信息。\n"
                "例：{track:02} {artist} - {title}  → %1")},
    }};
    QList<HelpTopic> list;
    for (const Entry& topic : topics)
        list.append({help_text(topic.title), help_text(topic.text)});
    list.last().text = list.last().text.arg(tag_example_name());
    return list;
}

HelpMessage help_search_prompt()
{
    return {help_text(QT_TRANSLATE_NOOP("Help", "搜索帮助")),
        help_text(QT_TRANSLATE_NOOP("Help", "请输入搜索关键词:"))};
}

HelpMessage help_search(const QString& keyword)
{
    const QString wanted = keyword.toLower();
    for (const HelpTopic& topic : help_topics()) {
        if (topic.key.toLower().contains(wanted))
            return {help_text(QT_TRANSLATE_NOOP("Help", "搜索结果 - %1")).arg(topic.key), topic.text};
    }
    return {help_text(QT_TRANSLATE_NOOP("Help", "搜索结果")),
        help_text(QT_TRANSLATE_NOOP("Help", "未找到与 '%1' 相关的帮助内容。")).arg(keyword)};
}

QStringList daily_tips()
{
    static constexpr std::array<const char*, 10> tips = {
        QT_TRANSLATE_NOOP("Help", "提示：使用 F5 可以快速刷新预览效果。"),
        QT_TRANSLATE_NOOP("Help", "提示：可以直接拖放文件或文件夹到窗口中。"),
        QT_TRANSLATE_NOOP("Help", "提示：勾选规则组的复选框才能启用该规则。"),
        QT_TRANSLATE_NOOP("Help", "提示：蓝色显示的文件名表示将被修改。"),
        QT_TRANSLATE_NOOP("Help", "提示：使用正则表达式可以实现复杂的匹配替换。"),
        QT_TRANSLATE_NOOP("Help", "提示：编号功能支持十进制、十六进制和罗马数字。"),
        QT_TRANSLATE_NOOP("Help", "提示：可以保存常用的规则配置以便复用。"),
        QT_TRANSLATE_NOOP("Help", "提示：按 Ctrl+R 可以快速执行重命名操作。"),
        QT_TRANSLATE_NOOP("Help", "提示：移除模块可以批量删除文件名中的数字或符号。"),
        QT_TRANSLATE_NOOP("Help", "提示：使用大小写模块可以统一文件名的大小写格式。"),
    };
    QStringList list;
    for (const char* tip : tips)
        list << help_text(tip);
    return list;
}

QString daily_tip_title()
{
    return help_text(QT_TRANSLATE_NOOP("Help", "每日提示"));
}

} // namespace quorlin
