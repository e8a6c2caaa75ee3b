#include "core/base/help_content.h"

#include <array>

using namespace Qt::StringLiterals;

namespace quorlin {

namespace {

struct Entry {
    QString title;
    QString text;
};

QString bullet_list(const QStringList& items)
{
    QString html = u"<ul>"_s;
    for (const QString& item : items)
        html += u"<li>"_s + item + u"</li>"_s;
    return html + u"</ul>"_s;
}

} // namespace

HelpMessage help_contents()
{
    static const std::array<Entry, 11> modules = {{
        {u"正则(1)"_s, u"使用正则表达式进行高级匹配替换"_s},
        {u"文件(2)"_s, u"设置文件名处理模式，或按音乐标签、照片信息生成文件名"_s},
        {u"替换(3)"_s, u"简单的文本查找替换"_s},
        {u"大小写(4)"_s, u"转换文件名大小写"_s},
        {u"移除(5)"_s, u"移除指定字符或位置的内容"_s},
        {u"移动/复制(6)"_s, u"移动或复制文件名中的部分内容"_s},
        {u"添加(7)"_s, u"添加前缀、后缀或插入文本"_s},
        {u"自动日期(8)"_s, u"添加文件日期信息或照片的拍摄时间"_s},
        {u"文件夹名(9)"_s, u"添加父文件夹名称"_s},
        {u"编号(10)"_s, u"为文件添加序号"_s},
        {u"扩展名(11)"_s, u"处理文件扩展名"_s},
    }};
    QStringList items;
    for (const Entry& module : modules)
        items << u"<b>"_s + module.title + u"</b> - "_s + module.text;
    static const std::array<Entry, 10> options = {{
        {u"避免重复项"_s,
            u"（默认勾选）按计划的顺序重命名：链式改名先改空出名称的一项，互换或循环改名经过同一文件夹中的临"
            u"时名称，"
            u"文件夹中的条目先于文件夹本身；有冲突的条目不会被改动"_s},
        {u"用反序重命名"_s, u"按表格的相反顺序重命名；两项都不勾选时按表格顺序"_s},
        {u"覆盖目标文件"_s,
            u"新名称被批次之外的条目占用时，先把该条目移到回收站（不会直接覆盖），撤消时放回原处；"
            u"确认框说明有几个条目将移到回收站"_s},
        {u"复制到新位置"_s, u"与新位置(13)的\"复制不移动\"相同"_s},
        {u"保持自动编号"_s, u"重命名后编号模块保留，下一批从上一批的最后编号加递增值开始"_s},
        {u"忽略隐藏文件"_s, u"加载和拖放时不列出以 \".\" 开头的条目（及隐藏文件夹中的内容）"_s},
        {u"冲突"_s,
            u"预览中无法实现的新名称显示为红色，状态列说明原因：重名、目标已存在、名称无效、名称过长；"
            u"状态栏显示冲突数"_s},
        {u"例外（大小写(4)）"_s,
            u"用 \";\" 或 \",\" 分隔的词，大小写转换后按输入的原样写出，如 iPhone;USB;of"_s},
        {u"包含扩展名（正则(1)）"_s, u"正则表达式作用于含扩展名的完整文件名"_s},
        {u"自动选择条目、忽略扩展名、文件夹（编号(10)）、字空间、包含数字、包含符号"_s, u"暂无作用"_s},
    }};
    QStringList option_items;
    for (const Entry& option : options)
        option_items << u"<b>"_s + option.title + u"</b> - "_s + option.text;

    const QString html = u"<h2>VellionAIQuorlin - 帮助文档</h2>"_s
                         u"<h3>基本操作</h3>"_s
                         u"<p>1. 在左侧文件夹树中选择目录，或直接拖放文件/文件夹到窗口</p>"_s
                         u"<p>2. 在下方规则面板中勾选并配置需要的重命名规则</p>"_s
                         u"<p>3. 实时预览新文件名（蓝色显示变化）</p>"_s
                         u"<p>4. 点击\"重命名\"按钮执行操作</p>"_s
                         u"<h3>功能模块说明</h3>"_s
        + bullet_list(items) + u"<h3>选项</h3>"_s + bullet_list(option_items);
    return {u"帮助内容"_s, html};
}

HelpMessage help_index()
{
    // B names the rule-file save of the options menu, the program's backup;
    // P gives the rename command's real shortcut.
    static const std::array<Entry, 9> letters = {{
        {u"A"_s, u"添加前缀/后缀 - 添加(7)模块"_s},
        {u"B"_s, u"备份规则 - 选项菜单 › 配置 › 保存当前配置"_s},
        {u"D"_s, u"大小写转换 - 大小写(4)模块"_s},
        {u"K"_s, u"扩展名处理 - 扩展名(11)模块"_s},
        {u"P"_s, u"Quorlin - Ctrl+R快捷键"_s},
        {u"R"_s, u"日期添加 - 自动日期(8)模块"_s},
        {u"T"_s, u"替换文本 - 替换(3)模块"_s},
        {u"Y"_s, u"移除字符 - 移除(5)模块"_s},
        {u"Z"_s, u"正则表达式 - 正则(1)模块"_s},
    }};
    QString html = u"<h3>帮助索引</h3>"_s;
    for (const Entry& letter : letters)
        html += u"<p><b>"_s + letter.title + u"</b></p>"_s + bullet_list({letter.text});
    return {u"帮助索引"_s, html};
}

const QList<HelpTopic>& help_topics()
{
    static const QList<HelpTopic> topics = {
        {u"正则"_s, u"正则(1)模块：使用正则表达式进行高级匹配和替换。\n语法：使用标准正则表达式语法。"_s},
        {u"替换"_s, u"替换(3)模块：简单的文本查找替换功能。\n支持区分大小写选项。"_s},
        {u"移除"_s, u"移除(5)模块：移除文件名中的指定内容。\n可按位置、字符、数字等方式移除。"_s},
        {u"添加"_s, u"添加(7)模块：在文件名中添加内容。\n支持前缀、后缀和指定位置插入。"_s},
        {u"编号"_s, u"编号(10)模块：为文件添加序号。\n支持十进制、十六进制、字母和罗马数字。"_s},
        {u"大小写"_s, u"大小写(4)模块：转换文件名大小写。\n支持全大写、全小写、首字母大写等。"_s},
        {u"扩展名"_s, u"扩展名(11)模块：处理文件扩展名。\n可修改、移除或添加扩展名。"_s},
        {u"日期"_s,
            u"自动日期(8)模块：添加文件日期信息。\n可使用创建、修改、访问时间、当前时间或照片的拍摄时间"
            u"（EXIF/XMP，没有时使用修改时间）。\n例：类型: 拍摄时间  方式: 前缀  → 20210704_IMG_4711.JPG"_s},
        {u"标签"_s,
            u"文件(2)模块的标签模板：固定名中的 {artist} {album} {title} {track} {year} {genre} "
            u"{make} {model} {lens} {width} {height} {taken} 取自音乐标签或照片信息。\n"
            u"例：{track:02} {artist} - {title}  → 03 周杰伦 - 晴天.mp3"_s},
    };
    return topics;
}

HelpMessage help_search_prompt()
{
    return {u"搜索帮助"_s, u"请输入搜索关键词:"_s};
}

HelpMessage help_search(const QString& keyword)
{
    const QString wanted = keyword.toLower();
    for (const HelpTopic& topic : help_topics()) {
        if (topic.key.toLower().contains(wanted))
            return {u"搜索结果 - "_s + topic.key, topic.text};
    }
    return {u"搜索结果"_s, u"未找到与 '"_s + keyword + u"' 相关的帮助内容。"_s};
}

const QStringList& daily_tips()
{
    static const QStringList tips = {
        u"提示：使用 F5 可以快速刷新预览效果。"_s,
        u"提示：可以直接拖放文件或文件夹到窗口中。"_s,
        u"提示：勾选规则组的复选框才能启用该规则。"_s,
        u"提示：蓝色显示的文件名表示将被修改。"_s,
        u"提示：使用正则表达式可以实现复杂的匹配替换。"_s,
        u"提示：编号功能支持十进制、十六进制和罗马数字。"_s,
        u"提示：可以保存常用的规则配置以便复用。"_s,
        u"提示：按 Ctrl+R 可以快速执行重命名操作。"_s,
        u"提示：移除模块可以批量删除文件名中的数字或符号。"_s,
        u"提示：使用大小写模块可以统一文件名的大小写格式。"_s,
    };
    return tips;
}

QString daily_tip_title()
{
    return u"每日提示"_s;
}

} // namespace quorlin
