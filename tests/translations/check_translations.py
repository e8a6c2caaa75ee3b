"""Fails when the English translation is incomplete, or when a Chinese text
of the sources is not marked for translation.

usage: check_translations.py finished <source root>
       check_translations.py marked <source root>
"""

import os
import re
import sys
import xml.etree.ElementTree as ElementTree

TS_FILE = "translations/quorlin_en.ts"

# The source folders: each Chinese text in them goes through the translation
# or is listed in DATA.
CONVERTED = ["src", "updater"]

# Chinese literals that are data, not interface: (file, literal).
DATA = {
    # Each language under its own name, in every interface language.
    ("src/ui/main_window/language_menu.cpp", "中文"),
    # The date orders of an editable box, whose text is the rule's value.
    ("src/ui/main_window/main_window_rules_groups.cpp", "年月日"),
    ("src/ui/main_window/main_window_rules_groups.cpp", "日月年"),
    ("src/ui/main_window/main_window_rules_groups.cpp", "月日年"),
    # The source text itself, to tell whether a translation is installed.
    ("src/ui/main_window/main_window_rules_widgets.cpp", "无"),
    # The Chinese keys of the named date formats, which rule files hold, and
    # the start rules' format.
    *(
        ("src/core/engine/engine_auto_date.cpp", key)
        for key in (
            "日月年", "月日年", "年月日", "年日月", "日年月", "月年日", "日月年时分秒", "月日年时分秒",
            "年月日时分秒", "年", "月", "日", "年月", "月日", "时分秒", "时分", "时",
        )
    ),
    ("src/core/engine/rule_modules.cpp", "年月日"),
    # The undo script's own lines: a file written for later, not interface.
    ("src/core/batch/undo_script.cpp", "找不到，跳过: $1"),
    ("src/core/batch/undo_script.cpp", "原路径已被占用，跳过: $2"),
    ("src/core/batch/undo_script.cpp", "printf '%s\\\\n' '撤消完成!'\\n"),
    ("src/core/batch/undo_script.cpp", "echo 正在撤消重命名..."),
    ("src/core/batch/undo_script.cpp", "echo 撤消完成!"),
    # The error log's record of an entry an undo could not bring back.
    ("src/ui/main_window/main_window_rename.cpp", "撤消失败: "),
    # The operation log's lines, which other programs read.
    ("src/core/records/logger.cpp", "✓ 成功"),
    ("src/core/records/logger.cpp", "✗ 失败"),
    ("src/core/records/logger.cpp", "] 开始Quorlin - 共 "),
    ("src/core/records/logger.cpp", " 个文件"),
    ("src/core/records/logger.cpp", "] Quorlin完成 - 成功: "),
    ("src/core/records/logger.cpp", ", 失败: "),
    # The help's example of a name from Chinese music tags.
    ("src/core/base/help_content.cpp", "03 周杰伦 - 晴天.mp3"),
    # The online services' reasons that only console diagnostics and the
    # error log carry (the feedback failure's line is the error log's).
    *(
        (f"src/core/online/{file}", text)
        for file, texts in (
            ("auth_api.cpp", ("获取登录URL失败", "获取需求定制页面链接失败", "获取Token失败", "检查登录状态失败",
                "获取用户信息失败", "退出登录失败")),
            ("auth_token_file.cpp", ("数据文件夹不存在: ", "数据文件夹不属于当前用户或可被他人写入: ",
                "不是普通文件或过大: ", "不是JSON对象")),
            ("feedback_api.cpp", ("获取问题反馈链接失败",)),
            ("service_client.cpp", ("无效的JSON: ", "无效的JSON: 不是对象", "服务地址必须使用https", ": data 不是对象")),
        )
        for text in texts
    ),
    # The advertisement loader's reasons, which only the console shows.
    ("src/ui/account/adv_widget.cpp", "广告URL为空"),
    ("src/ui/account/adv_widget.cpp", "加载广告失败: "),
    ("src/ui/account/adv_widget.cpp", "下载广告失败: "),
    # The names of the icon files the build writes and the window looks for.
    ("src/app/icon/render_icon.cpp", "Quorlin工具.png"),
    ("src/app/icon/render_icon.cpp", "文件Quorlin.png"),
    ("src/ui/widgets/resource_files.cpp", "Quorlin工具.png"),
    ("src/ui/widgets/resource_files.cpp", "文件Quorlin.png"),
}

CJK = re.compile(r"[\u3000-\u303f\u3400-\u9fff\uff00-\uffef]")
LITERAL = re.compile(r'(?:u8?|L)?"((?:[^"\\\n]|\\.)*)"')
# What stands right before a marked literal: a translation call, and for
# the two-argument forms its context.
MARKED_BEFORE = re.compile(
    r'(?:\btr\(|\bQT_TR_NOOP\(|(?:\btranslate|\bQT_TRANSLATE_NOOP)\(\s*"[^"]*"\s*,)\s*$')
# What stands right before a diagnostic line of the console, which is a log
# like the error log and stays as it is.
LOGGED_BEFORE = re.compile(r'\bconsole_line\(\s*$')


def finished(translation):
    """Whether a translation is there, marked done, and has no empty text."""
    if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
        return False
    # A text with a number has a form for each grammatical number.
    forms = translation.findall("numerusform") or [translation]
    return all((form.text or "").strip() for form in forms)


def unfinished(ts_path):
    """Each source text without a finished translation, with its context."""
    faults = []
    for context in ElementTree.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            if not finished(message.find("translation")):
                faults.append(f"{name}: {message.findtext('source')!r}")
    return faults


def unmarked_literals(relative, text):
    """Chinese literals of one source file that no translation call holds."""
    text = re.sub(r"//[^\n]*", lambda m: " " * len(m.group(0)), text)
    faults = []
    # A literal right after a marked one continues it ("a" "b").
    previous_end, previous_marked = -1, False
    for literal in LITERAL.finditer(text):
        content = literal.group(1)
        continues = previous_marked and not text[previous_end : literal.start()].strip()
        before = text[max(0, literal.start() - 200) : literal.start()]
        marked = continues or bool(MARKED_BEFORE.search(before))
        previous_end, previous_marked = literal.end(), marked
        if marked or LOGGED_BEFORE.search(before) or not CJK.search(content) or (relative, content) in DATA:
            continue
        line = text.count("\n", 0, literal.start()) + 1
        faults.append(f"{relative}:{line}: {content!r}")
    return faults


def converted_files(root):
    for area in CONVERTED:
        for folder, _, names in os.walk(os.path.join(root, area)):
            for name in sorted(names):
                if name.endswith((".cpp", ".h")):
                    yield os.path.relpath(os.path.join(folder, name), root)


def check_marked(root):
    # The check must see a planted fault and pass a marked text and a console line.
    planted = unmarked_literals("planted.cpp", 'show(u"未标记"_s);\nshow(tr("已标记"));\nconsole_line(u"已记录"_s);\n')
    if len(planted) != 1:
        print("the check missed its planted fault:", planted)
        return 1
    faults = []
    for relative in converted_files(root):
        with open(os.path.join(root, relative), encoding="utf-8") as source:
            faults += unmarked_literals(relative, source.read())
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} Chinese text(s) not marked for translation (data texts go into DATA in {__file__})")
        return 1
    print("every Chinese text of the sources is marked for translation")
    return 0


def check_finished(root):
    faults = unfinished(os.path.join(root, TS_FILE))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} source text(s) without a finished English translation in {TS_FILE}")
        return 1
    print("every source text has its English translation")
    return 0


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("finished", "marked"):
        print(__doc__)
        return 2
    check = check_finished if sys.argv[1] == "finished" else check_marked
    return check(sys.argv[2])


if __name__ == "__main__":
    sys.exit(main())
